/*
 * Saves the note-change screen and takes a note off its bordereaux. For a save, a table pairs each
 * database column with a screen field and a conversion rule; the rules turn the screen into a list
 * of columns and values, which then goes out as one update of the note, followed by the update of
 * its bordereaux. Taking a note off copies it to the history before its links and bordereau data
 * are cleared. Both operations confirm their transaction only after their last write.
 */
#include "SalvataggioVariazione.h"

#include "variazione/ArchivioStorico.h"

#include "ArchivioBorderaux.h"
#include "Errore.h"
#include "ErroriCampo.h"
#include "ValoriDigitati.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

#include <QTime>
#include <vector>

namespace spedizioni::SalvataggioVariazione {

namespace {

// How a field's text becomes the value of its column.
enum class Forma {
    Testo,          // as typed
    TestoRifilato,  // blanks trimmed at both ends
    Intero,         // a whole number as the locale shows it
    Decimale,       // an amount, weight or volume as the locale shows it
    Data,           // dd/mm/yyyy, only when a valid date
    Ora,            // hh:mm as typed, only when a valid time
    Spunta,         // a check box: 0, 1 or 2, always
    SpuntaTesto,    // a check box: "True" when ticked, else "False", always
    CodiceTesto,    // a list's code, as text, only with an entry chosen
    CodiceNumero,   // a list's code, as a number, only with an entry chosen
    InteroONullo,   // a whole number; empty is NULL, always
};

// One row of the save table. Exactly one of `testo` and `codice` is set: the two list forms read
// `codice`, the other forms read `testo`. A row with the wrong member would dereference a null
// member pointer or convert an empty text.
struct Scrittura {
    const char *colonna;
    Forma forma;
    QString SchermoVariazione::*testo = nullptr;
    int SchermoVariazione::*codice = nullptr;
    // Used by Forma::Decimale alone; weight and volume override it with 3.
    int decimali = 2;
};

using S = SchermoVariazione;

// The save's columns in the order of the screen.
const std::vector<Scrittura> &scritture()
{
    // Two things on the screen's side are easy to miss here: `dataConsegna` goes to LEDTTA, not to
    // LEDTCO, which this save leaves alone, and `consegna` has no row because Salva() passes it to
    // the bordereaux.
    static const std::vector<Scrittura> t = {
        {"LECODI", Forma::Intero, &S::codiceCli},
        {"LECBOR", Forma::TestoRifilato, &S::borCor},
        {"LECBOA", Forma::TestoRifilato, &S::annoBorCor},
        {"LEDTTA", Forma::Data, &S::dataConsegna},
        {"LEHHMM", Forma::Ora, &S::consegnaOra},
        {"LESTAT", Forma::TestoRifilato, &S::stato},
        {"LEDTLV", Forma::Data, &S::dataLdv},
        {"LECODE", Forma::TestoRifilato, &S::codDest},
        {"LEDEST", Forma::Testo, &S::destinatario},
        {"LEINDD", Forma::Testo, &S::indDestinatario},
        {"LECAPD", Forma::Testo, &S::capDestinatario},
        {"LELOCD", Forma::Testo, &S::localitaDest},
        {"LEPROD", Forma::Testo, &S::provDest},
        {"LECDVE", Forma::Intero, &S::vettore},
        {"LEFIAR", Forma::Data, &S::dataArrivo},
        {"LELIN1", Forma::Testo, &S::lineaCli},
        {"LELIN2", Forma::Testo, &S::lineaVett},
        {"LEADDC", Forma::Spunta, &S::rifLin},
        {"LERICO", Forma::Testo, &S::riconsegna},
        {"LENATU", Forma::Testo, &S::naturaMerce},
        {"LESEGD", Forma::Testo, &S::segnacollo1},
        {"LESEGA", Forma::Testo, &S::segnacollo2},
        {"LENOFA", Forma::Spunta, &S::noFatt},
        {"LERIFE", Forma::Testo, &S::rifMitt},
        {"LERIFD", Forma::Data, &S::dataRifMitt},
        {"LEPORT", Forma::CodiceTesto, nullptr, &S::porto},
        {"LERITI", Forma::Spunta, &S::rit},
        {"LECOLL", Forma::Intero, &S::colli},
        {"LEPESO", Forma::Decimale, &S::pesoKg, nullptr, 3},
        {"LEVOLU", Forma::Decimale, &S::volume, nullptr, 3},
        {"LEPALL", Forma::Intero, &S::pallett},
        {"LEVAME", Forma::Decimale, &S::valMerce},
        {"LEANPC", Forma::Decimale, &S::incassoXConto},
        {"LECNSS", Forma::Decimale, &S::contrassegno},
        {"LETAAB", Forma::Decimale, &S::tagliando},
        {"LECMPE", Forma::Testo, &S::codTar},
        {"LESIGL", Forma::Testo, &S::operatore},
        {"LEDESO", Forma::Testo, &S::mittente},
        {"LEINDO", Forma::Testo, &S::indMitt},
        {"LECAPO", Forma::Testo, &S::capMitt},
        {"LELOCO", Forma::Testo, &S::locMitt},
        {"LEPROC", Forma::Testo, &S::provMitt},
        {"LEFISC", Forma::Testo, &S::pivaMitt},
        {"LEIMSP", Forma::Decimale, &S::costo},
        {"LENOTE", Forma::Testo, &S::note},
        {"LECDS1", Forma::Testo, &S::ser1},
        {"LEIMS1", Forma::Decimale, &S::valServ1},
        {"LECDS2", Forma::Testo, &S::ser2},
        {"LEIMS2", Forma::Decimale, &S::valSer2},
        {"LERFLP", Forma::Testo, &S::rifLinCor1},
        {"LERFLA", Forma::Testo, &S::rifLinCor2},
        {"LERFGI", Forma::Testo, &S::rifGiac1},
        {"LEANGI", Forma::Testo, &S::rifGiac2},
        {"LEFLSC", Forma::Spunta, &S::contrInviato},
        {"LENDVC", Forma::Intero, &S::distVer},
        {"LEDTVC", Forma::Data, &S::dataDist},
        {"LEFLIC", Forma::CodiceNumero, nullptr, &S::invContr},
        {"LEFLSA", Forma::Spunta, &S::anticipoInv},
        {"LENDAP", Forma::Testo, &S::distVer2},
        {"LEDTAP", Forma::Data, &S::dataDist2},
        {"LEFLIA", Forma::CodiceNumero, nullptr, &S::invioAnt},
        {"LEFLBC", Forma::SpuntaTesto, &S::bordInv},
        {"LEFLPP", Forma::SpuntaTesto, &S::bordConf},
        {"LENRBR", Forma::InteroONullo, &S::numBor},
        {"LEDTBD", Forma::Data, &S::dataBor},
    };
    return t;
}

// The value written, or none when the column keeps what it holds.
std::optional<Valore> valore(const Scrittura &s, const SchermoVariazione &schermo)
{
    // The caption is what the conversion errors show to the clerk in place of the column's name.
    const QString colonna = QString::fromLatin1(s.colonna);
    const QString campo = DidascaliaColonna(colonna);
    // List rows have no text member, so the pointer is tested before it is used.
    const QString testo = s.testo ? schermo.*s.testo : QString();
    const QString rifilato = testo.trimmed();
    switch (s.forma) {
    case Forma::Testo:
        // Emptiness is tested on the untrimmed text: two blanks count as content here, while under
        // TestoRifilato they leave the column as it is.
        return testo.isEmpty() ? std::nullopt : std::optional<Valore>(ValoriDigitati::testo(campo, testo));
    case Forma::TestoRifilato:
        return rifilato.isEmpty() ? std::nullopt : std::optional<Valore>(ValoriDigitati::testo(campo, rifilato));
    case Forma::Intero:
        return rifilato.isEmpty() ? std::nullopt : std::optional<Valore>(ValoriDigitati::intero(campo, rifilato, false));
    case Forma::Decimale:
        return rifilato.isEmpty() ? std::nullopt
                                  : std::optional<Valore>(ValoriDigitati::numero(campo, rifilato, false, s.decimali));
    case Forma::Data: {
        // An empty or incomplete date gives no value, so emptying the box does not clear the
        // stored date.
        const QDate d = ValoriDigitati::dataCompleta(testo);
        return d.isValid() ? std::optional<Valore>(d) : std::nullopt;
    }
    case Forma::Ora:
        // The parse is only a check; what is written is the text itself. "14:30" is passed on as
        // typed, "25:00" is skipped.
        return QTime::fromString(testo, QStringLiteral("hh:mm")).isValid() ? std::optional<Valore>(testo)
                                                                          : std::nullopt;
    case Forma::Spunta:
        // An empty state converts to 0, the same as a clear box; the greyed state is kept as 2.
        return Valore(rifilato.toInt());
    case Forma::SpuntaTesto:
        // Only "1" counts as ticked, so a greyed box ("2") is written as "False".
        return Valore(rifilato == u'1' ? QStringLiteral("True") : QStringLiteral("False"));
    case Forma::CodiceTesto:
        // Code 0 is a valid choice; only a negative code means that no entry was chosen. Code 3 is
        // written as the text "3" here and as the number 3 in the next case.
        return schermo.*s.codice < 0 ? std::nullopt : std::optional<Valore>(QString::number(schermo.*s.codice));
    case Forma::CodiceNumero:
        return schermo.*s.codice < 0 ? std::nullopt : std::optional<Valore>(schermo.*s.codice);
    case Forma::InteroONullo:
        // An empty box returns a null Valore, not nullopt: the column is written as NULL instead
        // of being left out. This is how a bordereau number can be cleared from the screen.
        return rifilato.isEmpty() ? Valore() : Valore(ValoriDigitati::intero(campo, rifilato, false));
    }
    return std::nullopt;
}

// A value the server refused, as its field's message.
[[noreturn]] void rilancia(const ErroreDatabase &e)
{
    // A refusal that can be tied to a field is thrown as that field's error; any other goes on as
    // a database error.
    if (auto campo = ErroriCampo::traduci(e, Origine, DidascaliaColonna))
        throw *campo;
    throw e;
}

} // namespace

RigaLdv colonne(const SchermoVariazione &schermo)
{
    // The row is never empty, even for a blank screen, because the check boxes and LENRBR yield a
    // value in each case. The first text that cannot be converted throws out of the loop, and no
    // partial row reaches the caller.
    RigaLdv riga;
    for (const Scrittura &s : scritture())
        if (auto v = valore(s, schermo))
            riga.aggiungi(QString::fromLatin1(s.colonna), std::move(*v));
    return riga;
}

void Salva(Connessione &conn, const ChiaveLdv &chiave, const SchermoVariazione &schermo)
{
    // Every text is converted before anything is written.
    const RigaLdv riga = colonne(schermo);
    Transazione t(conn, Transazione::Partecipa{});
    try {
        // With no row updated, the throw comes before the bordereaux are touched, so they cannot
        // receive a delivery kind for a note that was not saved.
        if (ArchivioLdv().aggiorna(conn, chiave, riga.colonne(), riga.valori()) == 0)
            throw Errore(NumeroErrore::DatoMancante, Origine,
                         QStringLiteral("La lettera di vettura è stata variata o eliminata da un'altra postazione: "
                                        "nulla è stato salvato. Riaprirla dalla ricerca."));
        // Inside the same try block, so a refusal by this second update is translated like one by
        // the first.
        ArchivioBorderaux::aggiornaConsegna(conn, chiave.numero, chiave.anno, schermo.consegna);
    } catch (const ErroreDatabase &e) {
        rilancia(e);
    }
    t.conferma();
}

bool RimessaGiro(Connessione &conn, const ChiaveLdv &chiave)
{
    Transazione t(conn, Transazione::Partecipa{});
    // The history row must be copied first: the update below clears the bordereau number, its
    // date, the delivery date and the flag that the copy takes from the note. Run later, it would
    // record a note already off its bordereau.
    const bool trovata = ArchivioStorico::scrivi(conn, chiave) > 0;
    if (trovata) {
        ArchivioBorderaux::eliminaLegami(conn, chiave.numero, chiave.anno);
        // Columns and values pair by position: LEFLBC takes "False", and the three after it take
        // NULL.
        ArchivioLdv().aggiorna(conn, chiave,
                               {QStringLiteral("LEFLBC"), QStringLiteral("LENRBR"), QStringLiteral("LEDTBD"),
                                QStringLiteral("LEDTCO")},
                               {QStringLiteral("False"), Valore(), Valore(), Valore()});
    }
    t.conferma();
    return trovata;
}

} // namespace spedizioni::SalvataggioVariazione
