/*
 * Builds the table rows that describe a party window's controls, creating no widget itself. Each
 * row ties a control's name to the frmSoggetto member that holds it, with its place, texts and,
 * for data fields, its database column. conVerifiche then goes over a list of rows and attaches
 * the checks by control name.
 */
#include "CampiSoggetto.h"

namespace anagrafica::CampiSoggetto {

using F = frmSoggetto;

Campo testo(const char *nome, QLineEdit *F::*membro, int riga, int colonna, const char *didascalia,
            const char *colonnaDb, int limite, int colonne)
{
    // The caption takes the given column and the box the next: column 2 puts the caption in 2 and
    // the box in 3.
    return Campo{.nome = nome,
                 .controllo = membro,
                 .posto = {0, riga, colonna + 1, colonne},
                 .didascalia = {QString::fromUtf8(didascalia), colonna},
                 .limite = limite,
                 .colonna = QString::fromLatin1(colonnaDb)};
}

Campo spunta(const char *nome, QCheckBox *F::*membro, int riga, int colonna, const char *testo, const char *colonnaDb)
{
    // A check box carries its own text, so it starts in the caption's column.
    return Campo{.nome = nome,
                 .controllo = membro,
                 .posto = {0, riga, colonna, 2},
                 .testo = QString::fromUtf8(testo),
                 .colonna = QString::fromLatin1(colonnaDb)};
}

std::vector<Campo> iban(int riga)
{
    const std::pair<const char *, QLineEdit *F::*> caselle[] = {
        {"txtIban0", &F::txtIban0}, {"txtIban1", &F::txtIban1}, {"txtIban2", &F::txtIban2}, {"txtIban3", &F::txtIban3},
        {"txtIban4", &F::txtIban4}, {"txtIban5", &F::txtIban5}, {"txtIban6", &F::txtIban6}};
    std::vector<Campo> r;
    for (const auto &[nome, membro] : caselle) {
        // The seven boxes share one place and are listed in reading order. Six of 4 characters and
        // a last one of 3 make 27, the length of an Italian IBAN.
        Campo c{.nome = nome, .controllo = membro, .posto = {0, riga, 1, 5}, .limite = membro == &F::txtIban6 ? 3 : 4};
        if (membro == &F::txtIban0)
            c.didascalia = {QStringLiteral("IBAN :"), 0};
        r.push_back(std::move(c));
    }
    return r;
}

Campo modoStampa(const char *nome, QRadioButton *F::*membro, int colonna, const char *testo)
{
    // The mode in column 0 starts out selected, so a set of modes needs exactly one there.
    return Campo{.nome = nome,
                 .controllo = membro,
                 .posto = {1, 0, colonna},
                 .testo = QString::fromUtf8(testo),
                 .spuntato = colonna == 0};
}

std::vector<Campo> comandi(int riga, const char *suggerimentoAltro, const char *suggerimentoNuovo)
{
    const auto comando = [riga](const char *nome, QPushButton *F::*membro, int riquadro, int colonna,
                                const char *testo, const char *tip) {
        // `riga` matters for area 0 alone, where "&Contatti" sits; the other commands lie on row 0
        // of area 2.
        return Campo{.nome = nome,
                     .controllo = membro,
                     .posto = {riquadro, riquadro == 0 ? riga : 0, colonna},
                     .testo = QString::fromUtf8(testo),
                     .suggerimento = QString::fromUtf8(tip),
                     .conserva = true};
    };
    return {
        comando("cmdContact", &F::cmdContact, 0, 5, "&Contatti", ""),
        comando("cmdSalvaRec", &F::cmdSalvaRec, 2, 0, "&Salva", "Conferma la modifica del record"),
        comando("cmdElimina", &F::cmdElimina, 2, 1, "&Elimina", "Elimina il record selezionato"),
        comando("cmdAltro", &F::cmdAltro, 2, 2, "&Altro Record", suggerimentoAltro),
        comando("cmdInserisci", &F::cmdInserisci, 2, 3, "&Nuovo Record", suggerimentoNuovo),
        comando("cmd_uscita", &F::cmd_uscita, 2, 4, "&Esci", "Uscita"),
    };
}

std::vector<Campo> conVerifiche(std::vector<Campo> campi)
{
    // Names are matched exactly, so renaming a control silently drops its check. The IBAN check
    // hangs on the last box, when the others can already be filled.
    for (Campo &campo : campi) {
        const QString nome = QString::fromLatin1(campo.nome);
        if (nome == u"fofisc")
            campo.verifica = &F::verificaCodiceFiscale;
        else if (nome == u"fopiva")
            campo.verifica = &F::verificaPartitaIva;
        else if (nome == u"txtC_C")
            campo.verifica = &F::verificaCin;
        else if (nome == u"txtIban6")
            campo.verifica = &F::verificaIban;
        // Rows that arrive with a check of their own get this reaction too.
        if (campo.verifica)
            campo.seFallisce = ControlloCampi::SeFallisce::SelezionaTesto;
    }
    return campi;
}

} // namespace anagrafica::CampiSoggetto
