/*
 * Selects collected notes for a remittance, registers it, describes its print and cancels it.
 * SelezioneRimessa gives the keys that `registra` later locks and checks again, since another
 * workstation may have taken a note in between. The work table must exist before `registra` runs,
 * so preparaTabella comes first, and eliminaTabella belongs after the print that reads the rows.
 * Number, stamped notes, copied rows and payment share one transaction, and AnnullaRimessa undoes
 * notes and payment by number and date.
 */
#include "RimessaContrassegni.h"

#include "Contatori.h"
#include "FormatoNumero.h"
#include "db/Connessione.h"

#include <algorithm>

namespace incassi {

namespace {

const QString Vista = QStringLiteral("vdaticontrassegni");

// A note of the selection was remitted or sent on meanwhile.
struct GiaRimessa {};

// Orders by branch, number, year, the same order SelezioneRimessa asks of the server. `registra`
// locks notes in this order, so two workstations with overlapping selections wait for one another
// instead of deadlocking.
bool primaInChiave(const ChiaveLdv &a, const ChiaveLdv &b)
{
    return std::tie(a.filiale, a.numero, a.anno) < std::tie(b.filiale, b.numero, b.anno);
}

} // namespace

const QStringList &CodiciIncasso()
{
    // The position in the list is the stored code, so an entry inserted or moved would change the
    // meaning of codes already saved.
    static const QStringList codici{QString(), QStringLiteral("In Cassa"), QStringLiteral("Invio assegno mitt."),
                                    QStringLiteral("Invio ns assegno"), QStringLiteral("Bonifico Bancario")};
    return codici;
}

bool PagatoDallaDitta(int tipo)
{
    return tipo == 3 || tipo == 4;
}

std::vector<ChiaveLdv> SelezioneRimessa(Connessione &conn, const CriteriRimessa &c)
{
    // The conditions on LENDVC and LEFLSC are the ones `registra` repeats under lock: a note
    // qualifies while both are 0. The code is bound as text, and BETWEEN takes in both end dates.
    const Recordset rs = conn.preparata(QStringLiteral("SELECT LEFILI, LENRLV, LEANLV FROM %1 "
                                                       "WHERE LECODI = ? AND LEFLIC = ? AND LEFLSC = 0 "
                                                       "AND LEDTIN BETWEEN ? AND ? AND LENDVC = 0 "
                                                       "ORDER BY LEFILI, LENRLV, LEANLV")
                                            .arg(Vista))
                             .interroga({c.cliente, QString::number(c.tipo), c.dal, c.al});
    std::vector<ChiaveLdv> note;
    for (int i = 0; i < rs.conteggio(); ++i)
        note.push_back({rs.valore(i, "LEFILI").testo(), rs.valore(i, "LENRLV").intero(),
                        int(rs.valore(i, "LEANLV").intero())});
    return note;
}

QString MessaggioNessunIncasso(const CriteriRimessa &c)
{
    // `value` gives an empty text for a code outside the list, where `at` would fail.
    return QStringLiteral("Non ci sono incassi di tipo: '%1' nel periodo dal %2 al %3.")
        .arg(CodiciIncasso().value(c.tipo), c.dal.toString(QStringLiteral("dd/MM/yyyy")),
             c.al.toString(QStringLiteral("dd/MM/yyyy")));
}

RichiestaRimessaContrassegni RichiestaRimessa(const CriteriRimessa &c, const PagamentoRimessa &pagamento,
                                             const ChiaveLdv &primaNota, bool registrata)
{
    RichiestaRimessaContrassegni r;
    r.codiceCliente = c.cliente;
    // A registered remittance is read from the work table and needs no criteria; a preview carries
    // code and period so that the rows can be selected afresh.
    if (registrata)
        r.righe = RigheRimessaRegistrata{};
    else
        r.righe = RigheRimessaDaRegistrare{QString::number(c.tipo), c.dal, c.al};
    // Kinds 3 and 4 quote the firm's payment over three lines, and just kind 3 adds the line on
    // the enclosed cheque. With kind 4, for example, the letter names the transfer and
    // totaleAssegni is left unset. Other kinds get the two-line letter and ignore `pagamento`.
    if (PagatoDallaDitta(c.tipo)) {
        r.lettera1 = QStringLiteral("In allegato vi trasmettiamo assegno/bonifico nr. %1 emesso a Vs. ordine,")
                         .arg(pagamento.riferimento);
        r.lettera2 = QStringLiteral("tratto su: %1 per l'importo di %2")
                         .arg(pagamento.banca, FormatoNumero::testo(pagamento.importo, QStringLiteral("€ #,##0.00")));
        r.lettera3 = QStringLiteral("relativo ai contrassegni incassati a fronte delle seguenti spedizioni:");
        if (c.tipo == 3)
            r.totaleAssegni = QStringLiteral("Allegato n.1 assegno bancario");
    } else {
        r.lettera1 = QStringLiteral("In allegato vi trasmettiamo i sottoelencati assegni incassati per Vs. conto.");
        r.lettera2 = QStringLiteral("L'occasione è gradita per porgerVi cordiali saluti.");
    }
    r.filialeNota = primaNota.filiale;
    r.numeroNota = primaNota.numero;
    r.annoNota = primaNota.anno;
    return r;
}

// `fonte` is copied into m_fonte before it is moved into m_salvataggio. This relies on the
// members' declaration order, which decides the order of initialisation: m_salvataggio must stay
// declared after m_fonte.
RegistrazioneRimessa::RegistrazioneRimessa(FonteConnessioni fonte, const QString &percorsoFileIni)
    : m_fonte(fonte), m_tabella(TabellaLavoro::rimessa(percorsoFileIni)), m_salvataggio(std::move(fonte), Tipo)
{
}

void RegistrazioneRimessa::preparaTabella()
{
    Connessione conn = m_fonte.apri();
    m_tabella.prepara(conn);
    m_tabella.svuota(conn);
}

void RegistrazioneRimessa::eliminaTabella()
{
    Connessione conn = m_fonte.apri();
    m_tabella.elimina(conn);
}

std::optional<qint64> RegistrazioneRimessa::registra(const std::vector<ChiaveLdv> &note, int tipo,
                                                    const PagamentoRimessa &pagamento, const QDate &oggi)
{
    std::vector<ChiaveLdv> ordinate = note;
    std::sort(ordinate.begin(), ordinate.end(), primaInChiave);
    std::optional<qint64> numero;
    // Takes the number from the document text of a save found already stored, so the caller gets
    // the original number and not a new one. It parses what the work below returns with
    // QString::number.
    const auto ritrovato = [&numero](Connessione &, const QString &documento) { numero = documento.toLongLong(); };
    try {
        m_salvataggio.salva(
            [&](Connessione &conn) {
                const ArchivioLdv archivio;
                // Every note is locked and checked before the counter is touched, so one missing,
                // remitted or sent note ends the save before a number is taken.
                for (const ChiaveLdv &k : ordinate) {
                    const Recordset n = archivio.blocca(conn, k, {QStringLiteral("LENDVC"), QStringLiteral("LEFLSC")});
                    if (n.vuoto() || n["LENDVC"].intero() != 0 || n["LEFLSC"].intero() != 0)
                        throw GiaRimessa{};
                }
                const qint64 n = Contatori::prendi(conn, Contatori::Contatore::DistintaVersamento);
                const QStringList colonne = m_tabella.colonne(conn);
                // Rows of an earlier remittance would otherwise be printed with this one.
                m_tabella.svuota(conn);
                for (const ChiaveLdv &k : ordinate) {
                    if (archivio.rimetti(conn, k, n, oggi) != 1)
                        throw GiaRimessa{};
                    // The copy follows the stamping because the view is read in the same
                    // transaction: the copied row then already carries the new number and date for
                    // the print.
                    m_tabella.copia(conn, Vista, colonne, ArchivioLdv::condizioneChiave(),
                                    ArchivioLdv::parametriChiave(k));
                }
                // The caller's payment is copied and given the remittance's number and date, so
                // whatever it held in those two fields is replaced. The work table rows get the
                // same values, which lets the print show the payment.
                if (PagatoDallaDitta(tipo)) {
                    PagamentoRimessa p = pagamento;
                    p.numero = n;
                    p.data = oggi;
                    ArchivioContrassegni::registra(conn, p, int(ordinate.size()));
                    m_tabella.aggiorna(conn,
                                       {QStringLiteral("NrDistinta"), QStringLiteral("DataDistinta"),
                                        QStringLiteral("Riferimento"), QStringLiteral("Banca"), QStringLiteral("Importo")},
                                       {p.numero, p.data, p.riferimento, p.banca, p.importo});
                }
                numero = n;
                return QString::number(n);
            },
            ritrovato);
    } catch (const GiaRimessa &) {
        // GiaRimessa has left the save's work before its end, so the refusal becomes an empty
        // result; other exceptions go on to the caller.
        return std::nullopt;
    }
    return numero;
}

EsitoAnnullamento AnnullaRimessa(Connessione &conn, qint64 numero, const QDate &data)
{
    EsitoAnnullamento esito;
    // Notes and payment rows are confirmed together after both steps, so a failure in the second
    // cannot leave notes set back with their payment still recorded.
    Transazione t(conn);
    esito.note = ArchivioLdv().annullaRimessa(conn, numero, data);
    esito.pagamenti = ArchivioContrassegni::elimina(conn, numero, data);
    t.conferma();
    return esito;
}

} // namespace incassi
