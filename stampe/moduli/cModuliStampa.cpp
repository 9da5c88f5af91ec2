/*
 * Prints the transport documents: Stampa picks a method by m_qualeStampa, and that method takes
 * its own request type out of m_parametri through richiesta. Two routes lead to paper.
 * MotoreReport runs a model file with parameters and SQL datasets over m_connessione; the rpt
 * classes lay out records already read into a Documento, which EventiReport::esegui previews or
 * prints. The request, printer, logo path, ini path and preview flag are shared members that must
 * be set before Stampa is called. Failures travel as exceptions up to Stampa, which reports them
 * and returns m_esito.
 */
#include "cModuliStampa.h"

#include "DuplicaRecord.h"
#include "Errore.h"
#include "EventiReport.h"
#include "FoglioDaStampare.h"
#include "IniSettings.h"
#include "Intestazione.h"
#include "MotoreReport.h"
#include "QueryNoteDaStampare.h"
#include "ServizioStampa.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "QueryGiacenza.h"
#include "QueryRimessa.h"
#include "rptGiacenza.h"
#include "rptLDV2.h"
#include "rptRimessaContr.h"
#include "rptRitiri.h"
#include "ui/ConfineErrori.h"
#include "ui/Messaggi.h"
#include "db/FonteConnessioni.h"

#include <QFileInfo>

namespace stampe {

cModuliStampa::cModuliStampa(QObject *parent) : QObject(parent)
{
}

// An empty m_stampante stands for the default printer, so the print methods can pass it on without
// testing the name again.
void cModuliStampa::setStampante(const QString &stampante)
{
    m_stampante = ServizioStampa::ePredefinita(stampante) ? QString() : stampante;
}

// The document number reaches only the storage and trip-sheet prints; the other kinds work from
// m_parametri and the work tables. The result is false after an exception, because m_esito turns
// true only as the last step of a print method or after that method has returned.
bool cModuliStampa::Stampa(const QString &strIdDocumento, bool)
{
    m_esito = false;
    try {
        switch (m_qualeStampa) {
        case LDV:
            StampaLettereVettura();
            break;
        case EtichettaTrasp:
            StampaSegnacollo();
            // StampaSegnacollo reports no outcome of its own, so coming back without an exception
            // counts as success; the trip sheet and the invoice do the same.
            m_esito = true;
            break;
        case AvvisoGiacenza:
        case BuonFineGiacenza:
            StampaGiacenza(strIdDocumento);
            break;
        case RimessaContrassegni:
            StampaRimessa();
            break;
        case Ritiri:
            StampaRitiri();
            break;
        case FoglioViaggio:
        case RistampaFoglioViaggio:
            StampaCaricoIntero(strIdDocumento);
            m_esito = true;
            break;
        case fattura:
            StampaFattura();
            m_esito = true;
            break;
        default:
            // Bordero and codes outside the table print nothing.
            break;
        }
    } catch (const Errore &e) {
        // A failure shown once in the series was logged then.
        if (EventiReport::SerieDiStampe::daMostrare(e))
            ConfineErrori::segnala(nullptr, dove(), e, QString::number(e.numero()) + u' ' + e.descrizione(), Titolo,
                                   Messaggi::Icona::Critica);
    } catch (const std::exception &e) {
        // These exceptions have no error number, so the message is their text alone.
        ConfineErrori::segnala(nullptr, dove(), e, QString::fromUtf8(e.what()), Titolo, Messaggi::Icona::Critica);
    }
    return m_esito;
}

QString cModuliStampa::dove() const
{
    return QStringLiteral("cModuliStampa \"%1\" (stampa %2)").arg(Titolo).arg(m_qualeStampa);
}

void cModuliStampa::StampaCaricoIntero(const QString &strIdDoc, bool)
{
    // Read first, for a preview too.
    const int copie = numeroCopie(QStringLiteral("Report"), QStringLiteral("NumCopieFoglio"));
    bool numerico = false;
    // Spaces around the number are accepted; an empty text or one such as 12a raises the type
    // error before the model is loaded.
    const qint64 id = strIdDoc.trimmed().toLongLong(&numerico);
    if (!numerico)
        throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("StampaCaricoIntero"),
                     QStringLiteral("Tipo non corrispondente: \"%1\" non è il numero di un foglio viaggio.").arg(strIdDoc));
    MotoreReport motore;
    motore.caricaModello(richiesta<RichiestaFoglioViaggio>().modello);
    motore.impostaTitolo(QStringLiteral("Scheda Rivireriv"));
    motore.impostaConnessione(QStringLiteral("CARICO"), m_connessione);
    motore.impostaSqlDataset(QStringLiteral("FOGLIOV"), FoglioDaStampare::sql(), {id});
    motore.impostaAnteprima(m_anteprima);
    // A preview runs once whatever the number of copies, and has no printer set.
    if (m_anteprima) {
        motore.esegui();
        return;
    }
    motore.impostaStampante(m_stampante);
    // Each copy is a full run of the report; with a number of copies of zero or less nothing runs
    // and Stampa still returns true.
    for (int i = 0; i < copie; ++i)
        motore.esegui();
}

// The reference points into m_parametri and holds until another request is stored there. A request
// of another type raises an error instead of printing with the wrong data.
template<class R> const R &cModuliStampa::richiesta() const
{
    if (const R *r = std::get_if<R>(&m_parametri))
        return *r;
    throw Errore(NumeroErrore::TipoNonCorrispondente, Titolo,
                 QStringLiteral("Tipo non corrispondente: i parametri non sono quelli della stampa %1.").arg(m_qualeStampa));
}

int cModuliStampa::numeroCopie(const QString &sezione, const QString &chiave) const
{
    const QString testo = IniSettings::leggi(m_percorsoIni, sezione, chiave);
    const auto n = Decimale::daTestoItaliano(testo.trimmed());
    if (!n)
        throw Errore(NumeroErrore::TipoNonCorrispondente, Titolo,
                     QStringLiteral("Tipo non corrispondente: il numero di copie \"%1\" non è un numero.").arg(testo));
    // MetaPari rounds a half to the even neighbour: 2,5 gives 2 copies and 3,5 gives 4.
    return int(n->intero(Arrotondamento::MetaPari));
}

// A printer name that is not installed leaves the job on the default printer.
QString cModuliStampa::stampanteDelDocumento() const
{
    // Prints made of pages resolve the name here; those run by MotoreReport receive m_stampante as
    // it stands.
    return m_stampante.isEmpty() ? QString() : ServizioStampa::trovaStampante(m_stampante);
}

// Shared by waybills and pickups, each with its own work table. Callers can count on at least one
// row, because an empty result is an error.
Recordset cModuliStampa::noteDaStampare(const TabellaLavoro &tabella) const
{
    const QueryNoteDaStampare query(tabella.nome());
    Recordset note;
    {
        // The inner block closes the connection as soon as the rows are read; the recordset is
        // used after that.
        Connessione conn = FonteConnessioni(m_connessione).apri();
        note = conn.interroga(query.sql, query.valori);
    }
    if (note.vuoto())
        throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa su report"),
                     QStringLiteral("Non ci sono Lettere  di vettura da Stampare"));
    return note;
}

void cModuliStampa::StampaLettereVettura()
{
    const int copie = numeroCopie(QStringLiteral("LetteraVettura"), QStringLiteral("NumeroCopie"));
    // The copies are repeated records in one document, not repeated print jobs.
    const Recordset copia = DuplicaRecord(noteDaStampare(TabellaLavoro::ldv()), copie);

    rptLDV2 report(m_connessione);
    report.report().durata = EventiReport::domandaDurata(Titolo);
    ApplicaIntestazione(report.report(), QStringLiteral("Dettaglio"), QStringLiteral("Logo"),
                        {QStringLiteral("lblLogo1"), QStringLiteral("lblLogo2"), QStringLiteral("lblLogo3"),
                         QStringLiteral("lblLogo4")},
                        m_percorsoLogo, richiesta<RichiestaLdv>().intestazione);
    // noteDaStampare gives at least one row, so an empty copia comes from the number of copies:
    // there is nothing to print, and that counts as success.
    if (copia.vuoto()) {
        m_esito = true;
        return;
    }
    Pagine::Documento documento;
    try {
        documento = report.genera(copia);
    } catch (const Errore &e) {
        // The clerk's cancel leaves m_esito false and shows no message; other errors go on to
        // Stampa.
        if (e.numero() == ReportABande::StampaAnnullata)
            return;
        throw;
    }
    m_esito = EventiReport::esegui(documento, m_anteprima, stampanteDelDocumento(), Titolo);
}

void cModuliStampa::StampaSegnacollo()
{
    const QString origine = QStringLiteral("Stampa segnacollo");
    const QString tabella = TabellaLavoro::ldv().nome();
    QueryNoteDaStampare query(tabella);
    // Rows of one note must be adjacent, because the loop below spots a repeated note by comparing
    // it with the previous row alone.
    query.inOrdineDiChiave();
    Recordset note;
    Recordset senzaFiliale;
    {
        Connessione conn = FonteConnessioni(m_connessione).apri();
        note = conn.interroga(query.sql, query.valori);
        senzaFiliale = conn.interroga(NoteSenzaFiliale(tabella));
    }
    // A note the query leaves out for want of its branch is named, never skipped unnoticed.
    QStringList saltate;
    // %1 stands twice in the text and both places take the branch, so the note reads as
    // branch/number/year.
    for (senzaFiliale.primo(); !senzaFiliale.eof(); senzaFiliale.successivo())
        saltate << QStringLiteral("la filiale \"%1\" della lettera di vettura %1/%2/%3 non è nell'archivio delle filiali")
                       .arg(senzaFiliale.campo(QStringLiteral("LEFILI")).testo())
                       .arg(senzaFiliale.campo(QStringLiteral("LENRLV")).intero())
                       .arg(senzaFiliale.campo(QStringLiteral("LEANLV")).intero());
    // Used at two moments: with nothing to print it gives the precise reason in place of the
    // general error, and after the loop it reports the notes left out once the others are printed.
    // In that second case Stampa returns false although labels have been sent.
    const auto segnalaSaltate = [&] {
        if (!saltate.isEmpty())
            throw Errore(NumeroErrore::OperazioneNonEseguibile, origine,
                         QStringLiteral("Segnacolli non stampati: ") + saltate.join(QStringLiteral("; ")) + u'.');
    };
    if (note.vuoto()) {
        segnalaSaltate();
        throw Errore(NumeroErrore::OperazioneNonEseguibile, origine, QStringLiteral("Non ci sono segnacolli da Stampare"));
    }

    MotoreReport motore;
    motore.caricaModello(richiesta<RichiestaSegnacolli>().modello);
    motore.impostaTitolo(QStringLiteral("Segnacollo"));
    motore.impostaConnessione(QStringLiteral("KOLVO"), m_connessione);
    motore.impostaStampante(m_stampante);
    // Labels go straight to the printer, whatever m_anteprima says.
    motore.impostaAnteprima(false);

    // Every note waiting in the work table gets its own labels, one note after
    // the other: a note whose labels failed earlier is still there.
    QString chiavePrecedente;
    for (note.primo(); !note.eof(); note.successivo()) {
        const QString filiale = note.campo(QStringLiteral("LEFILI")).testo();
        const qint64 numero = note.campo(QStringLiteral("LENRLV")).intero();
        const int anno = int(note.campo(QStringLiteral("LEANLV")).intero());
        const QString chiave = QStringLiteral("%1/%2/%3").arg(filiale).arg(numero).arg(anno);
        // Without this a note with several rows would have its whole series of labels printed once
        // per row.
        if (chiave == chiavePrecedente)
            continue;
        chiavePrecedente = chiave;

        QueryNoteDaStampare soloNota(tabella);
        soloNota.soloNota(filiale, numero, anno);
        // The same engine serves the whole loop: dataset and parameters are replaced for each note
        // before it runs.
        motore.impostaSqlDataset(QStringLiteral("SOVRACCOLLO"), soloNota.sql, soloNota.valori);
        const Valore pallet = note.campo(QStringLiteral("LEPALL"));
        const bool inPallet = !pallet.nullo() && pallet.decimale() > Decimale(0);
        motore.impostaParametro(QStringLiteral("DESCRIZIONECOLLO"),
                                inPallet ? QStringLiteral("Pallet n.") : QStringLiteral("Collo n."));
        const Valore dal = note.campo(QStringLiteral("LESEGD"));
        const Valore al = note.campo(QStringLiteral("LESEGA"));
        // The labels of the notes before this one have already been sent; the error stops those
        // that follow.
        if (dal.nullo() || al.nullo())
            throw Errore(NumeroErrore::UsoNonValidoDiNull, origine,
                         QStringLiteral("Uso non valido di Null: mancano i numeri dei segnacolli."));
        int conteggio = 0;
        // Both ends are included: from 101 to 103 gives three runs, with NSEGNACOLLO 101, 102, 103
        // and NCOLLO 1, 2, 3. An upper number below the lower one gives no run.
        for (qint64 n = dal.intero(); n <= al.intero(); ++n) {
            motore.impostaParametro(QStringLiteral("NSEGNACOLLO"), QString::number(n));
            motore.impostaParametro(QStringLiteral("NCOLLO"), QString::number(++conteggio));
            motore.esegui();
        }
    }
    segnalaSaltate();
}

namespace {

const std::array<QString, 4> EtichetteIntestazione{QStringLiteral("lblLogo1"), QStringLiteral("lblLogo2"),
                                                   QStringLiteral("lblLogo3"), QStringLiteral("lblLogo4")};

// The record's number and year from "number_year": the text before the first
// "_" and after the last one, both whole numbers.
std::optional<std::pair<int, int>> numeroEAnno(const QString &identificativo)
{
    // 12_2025 gives 12 and 2025, and so does 12_A_2025. Without this test a text with no
    // underscore, such as 12, would be taken both as number and as year.
    if (!identificativo.contains(u'_'))
        return std::nullopt;
    bool numeroOk = false;
    bool annoOk = false;
    const int numero = identificativo.section(u'_', 0, 0).trimmed().toInt(&numeroOk);
    const int anno = identificativo.section(u'_', -1).trimmed().toInt(&annoOk);
    if (!numeroOk || !annoOk)
        return std::nullopt;
    return std::pair{numero, anno};
}

// The layout of `genera`; none when the clerk cancelled it from the duration question.
template<class F> std::optional<Pagine::Documento> impagina(F genera)
{
    try {
        return genera();
    } catch (const Errore &e) {
        // The caller then finds no document and leaves m_esito false, so a cancel ends without a
        // message.
        if (e.numero() == ReportABande::StampaAnnullata)
            return std::nullopt;
        throw;
    }
}

Recordset leggi(Connessione &conn, const IstruzioneStampa &istruzione)
{
    return conn.interroga(istruzione.sql, istruzione.valori);
}

} // namespace

void cModuliStampa::StampaGiacenza(const QString &strIdDocumento)
{
    const bool avviso = m_qualeStampa == AvvisoGiacenza;
    // Built ahead because it is thrown at two points: for an identifier that does not parse and
    // for a record that is not found.
    const Errore impossibile =
        avviso ? Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa Avviso giacenza"),
                        QStringLiteral("Impossibile stampare l'avviso di giacenza"))
               : Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa buon fine giacenza"),
                        QStringLiteral("Impossibile stampare l'avviso di buon fine giacenza"));
    // The two kinds carry different request types, and the conditional evaluates just the one that
    // applies; asking for the other would raise the type error.
    const IntestazioneDitta intestazione =
        avviso ? richiesta<RichiestaGiacenza>().intestazione : richiesta<RichiestaBuonFine>().intestazione;
    // The notice passes true in every case; the good-outcome letter follows its request.
    const bool mostraCosti = avviso || richiesta<RichiestaBuonFine>().MostraCostiBuonFine;
    const auto chiave = numeroEAnno(strIdDocumento);
    if (!chiave)
        throw impossibile;

    Recordset testata;
    Recordset dettaglio;
    {
        Connessione conn = FonteConnessioni(m_connessione).apri();
        testata = leggi(conn, QueryGiacenza::testata(chiave->first, chiave->second));
        if (testata.vuoto())
            throw impossibile;
        // The held-goods records of the same note: its branch, number and year.
        dettaglio = leggi(conn, QueryGiacenza::dettaglio(testata[QStringLiteral("GIFILI")].testo(),
                                                         testata[QStringLiteral("GINRLV")].intero(),
                                                         int(testata[QStringLiteral("GIANLV")].intero())));
    }
    rptGiacenza report(avviso ? rptGiacenza::Documento::Avviso : rptGiacenza::Documento::BuonFine, m_connessione,
                       mostraCosti);
    report.report().durata = EventiReport::domandaDurata(Titolo);
    ApplicaIntestazione(report.report(), QStringLiteral("IntestazionePagina"), QStringLiteral("Logo"),
                        EtichetteIntestazione, m_percorsoLogo, intestazione);
    const auto documento = impagina([&] {
        // Each header gets the details with the same values in the ChiaveNota columns; the
        // connection is already closed here.
        return report.genera(
            ReportABande::relaziona(testata, dettaglio, QueryGiacenza::ChiaveNota, QueryGiacenza::ChiaveNota));
    });
    // Always in the preview, from which the clerk prints.
    if (documento)
        m_esito = EventiReport::esegui(*documento, true, stampanteDelDocumento(), Titolo);
}

TestataEDettaglio cModuliStampa::ShapeRimessaContr() const
{
    return QueryRimessa(richiesta<RichiestaRimessaContrassegni>(), TabellaLavoro::rimessa().nome());
}

void cModuliStampa::StampaRimessa()
{
    const RichiestaRimessaContrassegni &r = richiesta<RichiestaRimessaContrassegni>();
    const TestataEDettaglio query = ShapeRimessaContr();
    Recordset testata;
    Recordset dettaglio;
    {
        Connessione conn = FonteConnessioni(m_connessione).apri();
        testata = leggi(conn, query.testata);
        if (testata.vuoto())
            throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa Rimessa contrassegni."),
                         QStringLiteral("Impossibile stampare la rimessa contrassegni."));
        dettaglio = leggi(conn, query.dettaglio);
    }
    rptRimessaContr report;
    report.report().durata = EventiReport::domandaDurata(Titolo);
    // ApplicaIntestazione is not used here: it fills four labels with the company's lines, while
    // this layout takes three texts from the request.
    report.report().caricaImmagine(QStringLiteral("TestaRimessa_Intestazione"), QStringLiteral("imgLogo"),
                                   m_percorsoLogo);
    ReportABande::Sezione &testa = report.report().sezione(QStringLiteral("TestaRimessa_Intestazione"));
    testa.controllo(QStringLiteral("lblLibero1")).testo = r.lettera1;
    testa.controllo(QStringLiteral("lblLibero2")).testo = r.lettera2;
    testa.controllo(QStringLiteral("lblLibero3")).testo = r.lettera3;
    // The total arrives as ready text in the request and is not summed from the detail rows.
    report.report().sezione(QStringLiteral("TestaRimessa_PièDiPagina")).controllo(QStringLiteral("lblTotAssegni")).testo =
        r.totaleAssegni;
    const auto documento = impagina([&] {
        return report.report().genera(
            ReportABande::relaziona(testata, dettaglio, {QStringLiteral("Codice")}, {QStringLiteral("lecodi")}));
    });
    if (documento)
        m_esito = EventiReport::esegui(*documento, true, stampanteDelDocumento(), Titolo);
}

void cModuliStampa::StampaRitiri()
{
    // The request is read first, so a wrong type stops the print before the database is opened.
    const IntestazioneDitta intestazione = richiesta<RichiestaRitiri>().intestazione;
    const Recordset ritiri = noteDaStampare(TabellaLavoro::ritiri());
    rptRitiri report;
    report.report().durata = EventiReport::domandaDurata(Titolo);
    ApplicaIntestazione(report.report(), QStringLiteral("IntestazionePagina"), QStringLiteral("Logo"),
                        EtichetteIntestazione, m_percorsoLogo, intestazione);
    const auto documento = impagina([&] { return report.report().genera(DuplicaRecord(ritiri, 1)); });
    if (documento)
        m_esito = EventiReport::esegui(*documento, m_anteprima, stampanteDelDocumento(), Titolo);
}

void cModuliStampa::StampaFattura()
{
    const RichiestaFattura &r = richiesta<RichiestaFattura>();
    bool numero = false;
    // toShort accepts whole numbers up to 32767, so 2,5 or 40000 raises the error below, unlike
    // numeroCopie, which rounds a fraction.
    const short copie = r.numeroCopie.trimmed().toShort(&numero);
    if (!numero)
        throw Errore(NumeroErrore::TipoNonCorrispondente, Titolo,
                     QStringLiteral("Tipo non corrispondente: il numero di copie \"%1\" non è un numero.")
                         .arg(r.numeroCopie));
    MotoreReport motore;
    motore.caricaModello(r.modello);
    motore.impostaTitolo(QStringLiteral("Fattura"));
    // LOGO is set only for a file that exists; otherwise the report runs without this value.
    if (!m_percorsoLogo.isEmpty() && QFileInfo(m_percorsoLogo).isFile())
        motore.impostaParametro(QStringLiteral("LOGO"), m_percorsoLogo);
    motore.impostaParametro(QStringLiteral("ALTRO"), r.descrizioneAltro);
    motore.impostaParametro(QStringLiteral("DESCRALTRO"), r.intestazioneAltro);
    motore.impostaParametro(QStringLiteral("FTSIMULATA"), r.marcaProva);
    motore.impostaConnessione(QStringLiteral("FTTrasp"), m_connessione);
    motore.impostaSqlDataset(QStringLiteral("FATTURA"), r.queryDataset);
    motore.impostaParametro(QStringLiteral("RAGSOCDITTA"), r.ditta.ragioneSociale);
    motore.impostaParametro(QStringLiteral("INDIRIZZODITTA"), r.ditta.riga2);
    motore.impostaParametro(QStringLiteral("LOCALITADITTA"), r.ditta.riga3);
    motore.impostaParametro(QStringLiteral("IVADITTA"), r.ditta.riga4);
    motore.impostaStampante(m_stampante);
    motore.impostaAnteprima(m_anteprima);
    // Printer and preview are set once and hold for each run of the loop.
    for (short i = 0; i < copie; ++i)
        motore.esegui();
}

} // namespace stampe
