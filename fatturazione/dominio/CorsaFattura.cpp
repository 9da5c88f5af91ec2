#include "CorsaFattura.h"

#include "ArchivioFogliViaggio.h"
#include "ArchivioLdv.h"
#include "CarichiInteri.h"
#include "ConversioneUM.h"
#include "Contatori.h"
#include "Errore.h"
#include "IdentificatoriSql.h"
#include "NomiPostazione.h"
#include "SalvataggioUnico.h"
#include "Sistema.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "importo/CatalogoSpese.h"
#include "importo/PrezzaturaNote.h"
#include "importo/RegoleImporto.h"
#include "importo/TabellaFattura.h"
#include "importo/cImportoFattura.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace fatturazione {

namespace {

const QString Origine = QStringLiteral("Fatturazione");
constexpr int RighePerBlocco = 2000;
// The line-kind mark of a held-goods line, kept whole after the reference.
const QString SegnoGiacenza = QStringLiteral(" -  G");

// Nothing found for the client and period: the run changes nothing.
struct NienteDaFatturare {};
// A note read for the invoice was invoiced by another run before the write-back
// (one added after this run locked the period's notes): the run starts again.
struct NoteCambiate {};
constexpr int Tentativi = 3;

const QString CondizioneNote =
    QStringLiteral("LECODI = ? AND LEDTLV BETWEEN ? AND ? AND LEPORT = '1' AND LENRFT = 0");
// Only the redelivery notes (LERICO is the notes' column alone in every join).
const QString SoloRiconsegne = QStringLiteral(" AND LERICO = 'R'");
const QString CondizioneGiacenze = QStringLiteral("GICODI = ? AND GIDTGI BETWEEN ? AND ? AND GINRFA = 0");

// The client's notes of the period still to invoice (only the redeliveries
// when told) with their terms and every zone-tariff page that may price them:
// the rows of a note together, its pages by branch then page.
QString selezioneNote(bool riconsegne)
{
    return QStringLiteral("SELECT %1, l.LERICO, l.LEIMS1, f.FATIPF FROM %2 l "
                          "JOIN tabfatturazione f ON f.FACODI = l.LECODI AND f.FACMPE = l.LECMPE AND f.FALCOD = 'C' "
                          "JOIN tabzo00f z ON z.TZCODI = l.LECODI AND z.TZCMPE = l.LECMPE AND z.TZTIPF = 'C' "
                          "AND z.TZZONA = l.LELIN1 "
                          "WHERE l.LECODI = ? AND l.LEDTLV BETWEEN ? AND ? AND l.LEPORT = '1' AND l.LENRFT = 0%3 "
                          "ORDER BY l.LEDTLV, l.LENRLV, l.LEFILI, l.LEANLV, z.TZFILI, z.TZPAGI")
        .arg(cImportoFattura::ColonneSorgente(), ArchivioLdv::Archivio, riconsegne ? SoloRiconsegne : QString());
}

// The client's held-goods records of the period not yet invoiced, with the note
// they hold (a travel sheet's movement, `movimenti`) and the note's terms.
QString selezioneGiacenze(bool movimenti)
{
    const QStringList nota = {QStringLiteral("LEFILI"), QStringLiteral("LENRLV"), QStringLiteral("LEDTLV"),
                              QStringLiteral("LECODI"), QStringLiteral("LEDEST"), QStringLiteral("LELOCD"),
                              QStringLiteral("LEPROD"), QStringLiteral("LEDESO"), QStringLiteral("LERIFE"),
                              QStringLiteral("LERIFD"), QStringLiteral("LECOLL"), QStringLiteral("LEPESO"),
                              QStringLiteral("LEVOLU"), QStringLiteral("LEPORT"), QStringLiteral("LENOTE"),
                              QStringLiteral("LECDS1"), QStringLiteral("LERICO"), QStringLiteral("LERFGI"),
                              QStringLiteral("LEANGI")};
    using Fogli = ArchivioFogliViaggio;
    return QStringLiteral("SELECT %1, %2, f.FACODP, f.FAIVA FROM %3 g "
                          "JOIN %4 l ON %5 "
                          "JOIN tabfatturazione f ON f.FACODI = l.LECODI AND f.FACMPE = l.LECMPE AND f.FALCOD = 'C' "
                          "WHERE g.GICODI = ? AND g.GIDTGI BETWEEN ? AND ? AND g.GINRFA = 0 "
                          "ORDER BY l.LEDTLV, l.LENRLV, g.GIANGI, g.GINRGI")
        .arg(ArchivioGiacenze::elencoColonne({QStringLiteral("GINRGI"), QStringLiteral("GIANGI")}, QStringLiteral("g")),
             movimenti ? Fogli::elencoColonne(Fogli::Tabella::Movimenti, nota, QStringLiteral("l"))
                       : ArchivioLdv::elencoColonne(nota, QStringLiteral("l")),
             ArchivioGiacenze::Archivio,
             movimenti ? Fogli::nome(Fogli::Tabella::Movimenti) : ArchivioLdv::Archivio,
             ArchivioGiacenze::condizioneNota(QStringLiteral("g"), QStringLiteral("l")));
}

} // namespace

const QString CorsaFattura::NessunMovimento =
    QStringLiteral("Non ci sono movimenti da fatturare, controllare il periodo selezionato");
const QString CorsaFattura::Annullato = QStringLiteral("Procedimento annullato dall'utente");

CorsaFattura::CorsaFattura(FonteConnessioni fonte, Cedi cedi, const TipoCorsa &tipo)
    : m_fonte(std::move(fonte)), m_cedi(std::move(cedi)), m_tipo(tipo)
{
}

void CorsaFattura::cedi()
{
    if (m_cedi && m_cedi())
        throw Errore(NumeroErrore::DatoNonValido, Origine, Annullato);
}

CorsaFattura::Caricate CorsaFattura::carica(Connessione &conn, const RichiestaFattura &r, const QString &tabella)
{
    const Parametri periodo = {r.cliente, r.dal, r.al};
    const bool carichi = m_tipo.note == TipoCorsa::Note::CarichiInteri;
    const bool note = m_tipo.note != TipoCorsa::Note::Nessuna && !carichi;
    const bool riconsegne = m_tipo.note == TipoCorsa::Note::Riconsegne;
    // Locked before they are read: a second run of the same client waits here,
    // then finds them invoiced.
    if (carichi)
        ArchivioFogliViaggio::bloccaMovimentiDove(conn, CarichiInteri::CondizioneMovimenti, periodo);
    if (note)
        ArchivioLdv().bloccaDove(conn, CondizioneNote + (riconsegne ? SoloRiconsegne : QString()), periodo);
    if (m_tipo.giacenze)
        ArchivioGiacenze::bloccaDove(conn, CondizioneGiacenze, periodo);

    // Read on a connection of their own (what they read is locked, and this run
    // has written nothing yet), written here as they come.
    Connessione lettura = m_fonte.apri();
    Caricate c;
    CatalogoSpese spese(conn);
    TabellaFattura::Scrittore scrittore(conn, tabella);
    if (note) {
        ConversioneUM conversione(conn);
        PoliticaFattura politica{.arrotonda = m_tipo.arrotonda,
                                 .massimoContrassegno = m_tipo.massimoContrassegno,
                                 .provvigionePortoAssegnato = m_tipo.provvigionePortoAssegnato};
        if (m_tipo.conversione)
            politica.conversione = [&conversione](const QString &tipo) { return conversione.valore(tipo); };
        PrezzaturaNote prezzatura(spese, PrezzaturaNote::Corsa::Fattura, std::move(politica));
        const qint64 trovate = Istruzione(lettura, selezioneNote(riconsegne), Istruzione::UnaVolta{})
                                   .scorri(periodo, RighePerBlocco, [&](const Recordset &blocco) {
                                       prezzatura.prezza(blocco, [&](const TabellaFattura::Riga &riga) {
                                           scrittore.aggiungi(riga);
                                           cedi();
                                       });
                                   });
        c.trovate = trovate > 0;
    }
    if (carichi)
        c.trovate = CarichiInteri::Carica(conn, lettura, periodo, scrittore, spese, [this] { cedi(); });
    if (m_tipo.giacenze)
        c.trovate = caricaGiacenze(conn, lettura, periodo, scrittore, c.giacenze) || c.trovate;
    scrittore.scarica();
    // The notes' lines whose freight came to 0 were never written.
    TabellaFattura::DescriviVarie(conn, tabella);
    return c;
}

// One line per held-goods record of the client and period not yet invoiced,
// with the charge of the record its note points to when this run's hold of it
// took (`prese`); true when any record was found.
bool CorsaFattura::caricaGiacenze(Connessione &conn, Connessione &lettura, const Parametri &periodo,
                                  TabellaFattura::Scrittore &scrittore, std::vector<ChiaveGiacenza> &prese)
{
    const qint64 giacenze =
        Istruzione(lettura, selezioneGiacenze(m_tipo.note == TipoCorsa::Note::CarichiInteri), Istruzione::UnaVolta{})
            .scorri(periodo, RighePerBlocco, [&](const Recordset &blocco) {
                for (int i = 0; i < blocco.conteggio(); ++i) {
                    const auto v = [&](const char *nome) { return blocco.valore(i, QString::fromLatin1(nome)); };
                    TabellaFattura::Riga f;
                    f.numeroLdv = v("LENRLV");
                    f.dataLdv = v("LEDTLV");
                    f.codiceCliente = v("LECODI");
                    f.destinatario = v("LEDEST");
                    f.destinazione = v("LELOCD");
                    f.provDest = v("LEPROD");
                    f.mittente = v("LEDESO");
                    f.rifMitt = TabellaFattura::RifMittSegnato(v("LERIFE").testo(), SegnoGiacenza);
                    f.dataRifMitt = v("LERIFD");
                    f.colli = v("LECOLL");
                    f.peso = v("LEPESO").nullo() ? Valore() : Valore(RegoleImporto::PesoIntero(v("LEPESO").decimale()));
                    f.volume = v("LEVOLU");
                    f.dirittoFisso = Decimale();
                    if (const QString pagamento = v("FACODP").testo(); !v("FACODP").nullo() && pagamento != u"000")
                        f.codPagamento = pagamento;
                    f.tzPagina = 1;
                    f.porto = v("LEPORT");
                    f.aliqIva = v("FAIVA").decimale().arrotonda(2);
                    f.codServ = QStringLiteral("0");
                    f.note = v("LENOTE");
                    // The charge of the record the note points to, only for a note that is no
                    // redelivery and only when this run's hold of the record took.
                    const ChiaveGiacenza puntata{v("LERFGI").intero(), int(v("LEANGI").intero())};
                    const bool daPrendere = v("LERICO").testo().isEmpty() && puntata.numero != 0;
                    const bool presa =
                        daPrendere && ArchivioGiacenze::prendiPerFattura(conn, v("LEFILI").testo(), puntata);
                    // A record stored after this run locked the period's, read still free and
                    // invoiced by another run since: it belongs to that invoice.
                    if (daPrendere && !presa
                        && puntata == ChiaveGiacenza{v("GINRGI").intero(), int(v("GIANGI").intero())})
                        continue;
                    if (presa) {
                        prese.push_back(puntata);
                        const Recordset importi = ArchivioGiacenze::leggi(
                            conn, puntata,
                            {QStringLiteral("GIIMGI"), QStringLiteral("GIGGSO"), QStringLiteral("FissoGiacenza")});
                        f.giacenza = importi.campo(QStringLiteral("GIIMGI")).decimale();
                        f.ggGiac = importi.campo(QStringLiteral("GIGGSO")).intero();
                        f.giacDirFis = importi.campo(QStringLiteral("FissoGiacenza")).decimale();
                    }
                    f.totIva = RegoleImporto::CalcoloIva(f.giacenza + f.giacDirFis, f.aliqIva, 2,
                                                         m_tipo.arrotonda ? Arrotondamento::MetaPari
                                                                          : Arrotondamento::MetaSu);
                    scrittore.aggiungi(f);
                    cedi();
                }
            });
    return giacenze > 0;
}

EsitoFattura CorsaFattura::esegui(const RichiestaFattura &r, const Passi &passi)
{
    const TabellaLavoro tabella = TabellaFattura::Tabella();
    const QString &nome = tabella.nome();
    Connessione propria = m_fonte.apri();
    const TabellaFattura::Uso uso(propria, QStringLiteral("Una fatturazione o un calcolo dell'importo è già in corso "
                                                          "su questa postazione."));
    tabella.prepara(propria);
    tabella.svuota(propria);

    EsitoFattura esito;
    esito.data = Sistema::oggi();
    cedi();
    auto opera = [&](Connessione &conn) {
        const Caricate c = carica(conn, r, nome);
        if (!c.trovate)
            throw NienteDaFatturare{};
        esito.righe = TabellaFattura::Righe(conn, nome);
        esito.numero = 0;
        if (r.emissione) {
            // A set-based write-back would not notice an invoice without lines.
            if (esito.righe == 0)
                throw Errore(NumeroErrore::DatoNonValido, Origine, NessunMovimento);
            esito.numero = Contatori::prendi(conn, Contatori::Contatore::Fattura);
            TabellaFattura::Numera(conn, nome, esito.numero, esito.data);
            for (const ChiaveGiacenza &k : c.giacenze)
                ArchivioGiacenze::chiudiFattura(conn, k, esito.numero, esito.data);
            if (m_tipo.note != TipoCorsa::Note::Nessuna) {
                const qint64 noteRighe =
                    conn.scalare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FilialeLdv IS NOT NULL")
                                     .arg(IdentificatoriSql::IdentificatoreSql(nome)))
                        .intero();
                const qint64 riportate = m_tipo.note == TipoCorsa::Note::CarichiInteri
                                             ? ArchivioFogliViaggio::riportaFattura(conn, nome)
                                             : ArchivioLdv().riportaFattura(conn, nome);
                if (riportate != noteRighe)
                    throw NoteCambiate{};
            }
        } else {
            for (const ChiaveGiacenza &k : c.giacenze)
                ArchivioGiacenze::chiudiFattura(conn, k, 0, QDate());
        }
        if (passi.primaDelCommit)
            passi.primaDelCommit(conn);
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("numero"), esito.numero}}).toJson(QJsonDocument::Compact));
    };

    for (int tentativo = 1;; ++tentativo) {
        try {
            if (r.emissione) {
                // Lock waits and deadlocks are tried again by the block.
                SalvataggioUnico salvataggio(m_fonte, Tipo, SalvataggioUnico::fileSospeso(m_fonte, Tipo));
                salvataggio.salva(opera, [&](Connessione &conn, const QString &documento) {
                    // Stored before the connection was lost: its lines are in the table.
                    esito.numero = QJsonDocument::fromJson(documento.toUtf8())[QStringLiteral("numero")].toInteger();
                    esito.righe = TabellaFattura::Righe(conn, nome);
                });
            } else {
                Transazione t(propria);
                opera(propria);
                t.conferma();
            }
            break;
        } catch (const NienteDaFatturare &) {
            return esito;
        } catch (const NoteCambiate &) {
            if (tentativo >= Tentativi)
                throw Errore(NumeroErrore::DatoNonValido, Origine,
                             QStringLiteral("Le lettere di vettura del periodo sono state fatturate da un'altra "
                                            "postazione durante il calcolo: ripetere la fatturazione."));
        } catch (const ErroreDatabase &e) {
            // A count meeting an issue of another workstation on the same rows.
            if (r.emissione || !(e.attesaBloccoScaduta() || e.stallo()) || tentativo >= Tentativi)
                throw;
        }
    }
    esito.movimenti = true;
    if (passi.dopoIlCommit) {
        try {
            passi.dopoIlCommit(esito);
        } catch (...) {
            tabella.svuota(propria);
            throw;
        }
        tabella.svuota(propria);
    }
    return esito;
}

} // namespace fatturazione
