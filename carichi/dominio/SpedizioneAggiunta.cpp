/*
 * Checks a typed shipment, converts it into the columns and values of a movement, and saves it
 * under a fresh number. The steps build on one another: primoCampoNonValido points at a field to
 * correct, movimento converts the texts or throws, and salva takes the number, puts it into the
 * movement and hands that to the editor's transaction. The number is committed on a separate
 * connection, so its fate does not depend on that transaction.
 */
#include "SpedizioneAggiunta.h"

#include "Contatori.h"
#include "Decimale.h"
#include "Errore.h"
#include "IniSettings.h"
#include "ModificaFoglio.h"
#include "ValoriDigitati.h"
#include "db/Connessione.h"
#include "db/FonteConnessioni.h"

#include <QDate>
#include <limits>

namespace carichi::SpedizioneAggiunta {

namespace {

const QString Sezione = QStringLiteral("FRMBOLLCARICHIINT");

} // namespace

QString chiave(Messaggio messaggio)
{
    switch (messaggio) {
    case Messaggio::RifMitt:
        return QStringLiteral("RIFMITT");
    case Messaggio::DataRifMitt:
        return QStringLiteral("DATARIFMITT");
    case Messaggio::Destinatario:
        return QStringLiteral("DESTINATARIO");
    case Messaggio::Natura:
        return QStringLiteral("NATURA");
    case Messaggio::Peso:
        return QStringLiteral("PESO");
    case Messaggio::CodLinea:
        return QStringLiteral("CODLINEA");
    case Messaggio::CodLinea1:
        return QStringLiteral("CODLINEA1");
    }
    return {};
}

QString testo(const QString &percorsoFileIni, Messaggio messaggio)
{
    return IniSettings::leggi(percorsoFileIni, Sezione, chiave(messaggio));
}

// Answers only whether the trimmed text can be read; the value itself is converted again in
// movimento.
bool numero(const QString &testo)
{
    return Decimale::daTestoItaliano(testo.trimmed()).has_value();
}

// Callers must tell 0 from no value: blank text gives 0, which is stored as it is, while no value
// means the text is wrong and makes movimento throw.
std::optional<qint64> codiceCliente(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return 0;
    // Only the digits 0 to 9 pass, so "-5", "1.000" and "12 3" are all refused; "0012" passes and
    // gives 12.
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 codice = t.toLongLong(&ok);
    // toLongLong fails on digits beyond 64 bits; the second test keeps the code within 32 bits, so
    // 2147483647 is accepted and 2147483648 is not.
    if (!ok || codice > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return codice;
}

// The order of the tests decides which field is reported when several are wrong. The plain texts
// are tested untrimmed, so a blank space counts as filled in.
std::optional<Campo> primoCampoNonValido(const SpedizioneDigitata &s)
{
    if (s.destinatario.isEmpty())
        return Campo::Destinatario;
    if (s.localitaDest.isEmpty())
        return Campo::LocalitaDest;
    if (s.rifMitt.isEmpty())
        return Campo::RifMitt;
    if (!ValoriDigitati::dataCompleta(s.dataRifMitt).isValid())
        return Campo::DataRifMitt;
    if (s.naturaMerce.isEmpty())
        return Campo::NaturaMerce;
    if (!numero(s.peso))
        return Campo::Peso;
    if (!numero(s.colli))
        return Campo::Colli;
    if (s.linea.size() < 2)
        return Campo::Linea;
    return std::nullopt;
}

// The number lives in two places, the key and the LENRLV value, and both must agree. The movement
// must come from movimento: without LENRLV in colonne, indexOf gives -1 and the index falls
// outside valori.
void Movimento::numera(qint64 numero)
{
    chiave.numero = numero;
    valori[size_t(colonne.indexOf(QStringLiteral("LENRLV")))] = numero;
}

Movimento movimento(const SpedizioneDigitata &s)
{
    using namespace ValoriDigitati;
    // The sheet's date supplies the year of the movement's key as well as LEANLV and LEDTLV, so
    // nothing can be built without a valid one.
    const QDate dataFoglio = dataCompleta(s.dataFoglio);
    if (!dataFoglio.isValid())
        throw Errore(NumeroErrore::TipoNonCorrispondente, OrigineAssegnaCampi,
                     QStringLiteral("La data del foglio viaggio non è valida."));
    const auto cliente = codiceCliente(s.cliente);
    if (!cliente)
        throw Errore(NumeroErrore::TipoNonCorrispondente, OrigineAssegnaCampi, TestoCodiceCliente);
    // A blank delivery date becomes an empty Valore; the vuoto test comes first because the result
    // of data is dereferenced.
    const Valore consegna = vuoto(s.dataCons) ? Valore() : Valore(*data(QStringLiteral("Data Cons."), s.dataCons));
    const std::optional<QDate> rifMitt = data(QStringLiteral("Data rif. mitt."), s.dataRifMitt);
    // Unlike parcels and weight, pallets never raise an error here: a text that cannot be read is
    // stored as 0.
    const auto pallet = Decimale::daTestoItaliano(s.pallet.trimmed(), 0);

    Movimento m;
    // The 0 holds the place until numera is called; the same 0 stands in valori for LENRLV.
    m.chiave = {0, dataFoglio.year()};
    m.colonne = {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEANLV"), QStringLiteral("LECODI"),
                 QStringLiteral("LEDTLV"), QStringLiteral("LEDEST"), QStringLiteral("LEINDD"), QStringLiteral("LECAPD"),
                 QStringLiteral("LELOCD"), QStringLiteral("LEPROD"), QStringLiteral("LELIN1"), QStringLiteral("LENATU"),
                 QStringLiteral("LERIFE"), QStringLiteral("LERIFD"), QStringLiteral("LEPORT"), QStringLiteral("LECOLL"),
                 QStringLiteral("LEPESO"), QStringLiteral("LEPALL"), QStringLiteral("LEDTCO"), QStringLiteral("LEDESO"),
                 QStringLiteral("LEINDO"), QStringLiteral("LECAPO"), QStringLiteral("LELOCO"), QStringLiteral("LEPROC"),
                 QStringLiteral("LENOTE"), QStringLiteral("LECDS1"), QStringLiteral("LEIMS1"), QStringLiteral("Km"),
                 QStringLiteral("DocCommittente")};
    // These values match colonne one for one, 29 of each, so a column added or moved there must be
    // added or moved here too. testo and numero are qualified because this namespace's own
    // functions of those names hide the ones from the using directive.
    m.valori = {
        ValoriDigitati::testo(QStringLiteral("Filiale"), s.filiale),
        qint64(0),
        qint64(dataFoglio.year()),
        *cliente,
        dataFoglio,
        ValoriDigitati::testo(QStringLiteral("Rag.Sociale"), s.destinatario),
        ValoriDigitati::testo(QStringLiteral("Indirizzo"), s.indDestinatario),
        ValoriDigitati::testo(QStringLiteral("Cap"), s.capDestinatario),
        ValoriDigitati::testo(QStringLiteral("Località"), s.localitaDest),
        ValoriDigitati::testo(QStringLiteral("Provincia"), s.provDest),
        ValoriDigitati::testo(QStringLiteral("Linea 1"), s.linea),
        ValoriDigitati::testo(QStringLiteral("Natura Merce"), s.naturaMerce),
        ValoriDigitati::testo(QStringLiteral("Rif. Mittente"), s.rifMitt),
        rifMitt ? Valore(*rifMitt) : Valore(),
        qint64(s.porto),
        intero(QStringLiteral("Colli"), s.colli, false),
        ValoriDigitati::numero(QStringLiteral("Peso in kg."), s.peso, false, 3),
        pallet ? pallet->intero() : qint64(0),
        consegna,
        ValoriDigitati::testo(QStringLiteral("Rag.Sociale"), s.mittente),
        ValoriDigitati::testo(QStringLiteral("Indirizzo"), s.indMitt),
        ValoriDigitati::testo(QStringLiteral("Cap"), s.capMitt),
        ValoriDigitati::testo(QStringLiteral("Località"), s.locMitt),
        ValoriDigitati::testo(QStringLiteral("Provincia"), s.provMitt),
        ValoriDigitati::testo(QStringLiteral("Note"), s.note),
        ValoriDigitati::testo(QStringLiteral("Servizio Aggiuntivo"), s.servizio),
        ValoriDigitati::numero(QStringLiteral("Servizio Aggiuntivo"), s.importoServizio, true, 2),
        intero(QStringLiteral("Km percorrenza"), s.km, true),
        ValoriDigitati::testo(QStringLiteral("Doc. Committente"), s.docCommittente),
    };
    return m;
}

// The pallet text goes through the same reading as in movimento, so the row shows "0" exactly
// where 0 was stored, and the typed text otherwise.
QStringList risultato(const SpedizioneDigitata &s, qint64 numero)
{
    return {QString::number(numero),
            s.cliente + QStringLiteral(" - ") + s.nomeCliente,
            s.destinatario,
            s.dataFoglio,
            s.peso,
            s.colli,
            Decimale::daTestoItaliano(s.pallet.trimmed(), 0) ? s.pallet : QStringLiteral("0"),
            s.linea};
}

// Once conferma has run, a rollback of the editor's transaction does not give the number back: a
// later failure leaves a gap in the sequence instead of a number that could be handed out twice.
qint64 prendiNumero(const FonteConnessioni &fonte)
{
    Connessione conn = fonte.apri();
    Transazione t(conn);
    const qint64 numero = Contatori::prendi(conn, Contatori::Contatore::MovimentoFoglio);
    t.conferma();
    return numero;
}

// The movement is taken by value, so numbering it leaves the caller's object at 0 unless it was
// moved in. numera must come before aggiungiMovimento, which receives the number both among the
// values and in the key. If that call throws, no row is returned and the number is spent.
QStringList salva(const FonteConnessioni &fonte, ModificaFoglio &modifica, const SpedizioneDigitata &s,
                  Movimento m)
{
    const qint64 numero = prendiNumero(fonte);
    m.numera(numero);
    modifica.aggiungiMovimento(m.colonne, m.valori, m.chiave);
    return risultato(s, numero);
}

} // namespace carichi::SpedizioneAggiunta
