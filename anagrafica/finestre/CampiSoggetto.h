#pragma once

#include "frmSoggetto.h"

// The rows of a party window's control table, as the kinds of party share them:
// the record frame is area 0 (caption in column c, box in c + 1), the print
// modes area 1, the commands area 2.
namespace anagrafica::CampiSoggetto {

using Campo = DescrizioneSoggetto::Campo;

Campo testo(const char *nome, QLineEdit *frmSoggetto::*membro, int riga, int colonna, const char *didascalia,
            const char *colonnaDb, int limite = 0, int colonne = 1);
Campo spunta(const char *nome, QCheckBox *frmSoggetto::*membro, int riga, int colonna, const char *testo,
             const char *colonnaDb);
// The seven IBAN boxes, on row `riga`.
std::vector<Campo> iban(int riga);
Campo modoStampa(const char *nome, QRadioButton *frmSoggetto::*membro, int colonna, const char *testo);
// "&Contatti" on row `riga` of the record frame, and the row of commands.
std::vector<Campo> comandi(int riga, const char *suggerimentoAltro, const char *suggerimentoNuovo);
// The checks on leaving the tax-code, VAT, account and last IBAN boxes.
std::vector<Campo> conVerifiche(std::vector<Campo> campi);

} // namespace anagrafica::CampiSoggetto
