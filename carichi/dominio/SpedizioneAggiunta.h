#pragma once

#include "ArchivioFogliViaggio.h"
#include "db/Valore.h"

#include <QString>
#include <QStringList>
#include <optional>

class FonteConnessioni;

namespace carichi {

class ModificaFoglio;

// A shipment typed in the add-shipment dialog of a travel sheet open in the
// editor: the texts as its fields show them, and the sheet it goes to.
struct SpedizioneDigitata {
    // The sheet: branch code, key (IdBorderau) and date as the editor shows it.
    QString filiale;
    QString idFoglio;
    QString dataFoglio;

    QString cliente;      // the code box
    QString nomeCliente;  // the name its caption bar shows
    // Unloading place.
    QString destinatario;
    QString indDestinatario;
    QString capDestinatario;
    QString localitaDest;
    QString provDest;
    // Loading place.
    QString mittente;
    QString indMitt;
    QString capMitt;
    QString locMitt;
    QString provMitt;

    QString linea;
    QString km;
    QString rifMitt;
    QString dataRifMitt;
    int porto = 1;  // idPorto
    QString naturaMerce;
    QString docCommittente;
    QString peso;
    QString colli;
    QString pallet;
    QString dataCons;
    QString note;
    QString servizio;
    QString importoServizio;
};

// The rules of a shipment added to a saved travel sheet: its field messages,
// the checks its Save runs again, the movement and link it writes and the row
// it hands back to the editor.
namespace SpedizioneAggiunta {

// The field messages: keys of section [FRMBOLLCARICHIINT] of the settings file.
enum class Messaggio { RifMitt, DataRifMitt, Destinatario, Natura, Peso, CodLinea, CodLinea1 };
QString chiave(Messaggio messaggio);
// Read from the file at each call; a missing key gives an empty text.
QString testo(const QString &percorsoFileIni, Messaggio messaggio);

inline const QString TestoLuogoCarico = QStringLiteral("Luogo Carico assente.");
inline const QString TestoCodiceCliente = QStringLiteral("Codice cliente assente o errato");

// The fields Save checks again, in its order.
enum class Campo { Destinatario, LocalitaDest, RifMitt, DataRifMitt, NaturaMerce, Peso, Colli, Linea };
// The first field that fails; none when every one passes. The line needs two
// characters.
std::optional<Campo> primoCampoNonValido(const SpedizioneDigitata &s);

// A number as the clerk types it (decimal comma).
bool numero(const QString &testo);
// The client code: empty is no client (0), a whole number its code; none for
// anything else.
std::optional<qint64> codiceCliente(const QString &testo);

// The movement's columns and values, its number left to be given; a text no
// column can take raises error 13 naming its field.
struct Movimento {
    QStringList colonne;
    Parametri valori;
    ChiaveMovimento chiave;
    void numera(qint64 numero);
};
Movimento movimento(const SpedizioneDigitata &s);

// The row the editor lists: number, client code " - " name, unloading place,
// sheet date, weight and parcels as typed, pallets as stored, line.
QStringList risultato(const SpedizioneDigitata &s, qint64 numero);

// The next movement number (UltNrMovFoglio), taken and committed at once in a
// short transaction of a connection of its own: a number once taken stays taken.
qint64 prendiNumero(const FonteConnessioni &fonte);

// Save of the movement `m` made from `s` (movimento: no number is taken for a
// text no column takes): the number, then the movement and its link through
// the editor's transaction (ModificaFoglio::aggiungiMovimento). Returns the
// editor's row.
QStringList salva(const FonteConnessioni &fonte, ModificaFoglio &modifica, const SpedizioneDigitata &s,
                  Movimento m);

} // namespace SpedizioneAggiunta

} // namespace carichi
