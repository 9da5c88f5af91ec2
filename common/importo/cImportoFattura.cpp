#include "importo/cImportoFattura.h"

#include "importo/CatalogoSpese.h"
#include "importo/PrezzaturaNote.h"
#include "importo/RegoleImporto.h"
#include "importo/RigaSorgente.h"
#include "importo/TabellaFattura.h"

#include "ArchivioLdv.h"
#include "Errore.h"
#include "RegistroErrori.h"
#include "Sistema.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"

#include <QHash>
#include <QSet>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

using namespace RegoleImporto;

namespace {

const QString Origine = QStringLiteral("cImportoFattura");
// Source rows of a `strSql` run held as values at a time.
constexpr int RighePerBlocco = 5000;

// The terms and tariff columns a run reads, in one list.
QString colonneTariffa()
{
    QStringList c = {QStringLiteral("f.FAARRO"), QStringLiteral("f.FAPEMI"), QStringLiteral("f.FARAVO"),
                     QStringLiteral("f.FADIRF"), QStringLiteral("f.FACODP"), QStringLiteral("f.FAIVA"),
                     QStringLiteral("f.FAPRCO"), QStringLiteral("f.FAQTMI"), QStringLiteral("f.FAQTMA"),
                     QStringLiteral("f.FAPRPA"), QStringLiteral("f.FAQMIP"), QStringLiteral("f.FAQMAP"),
                     QStringLiteral("z.TZFILI"), QStringLiteral("z.TZPAGI"), QStringLiteral("z.TZFAS")};
    for (int k = 1; k <= NumeroFasce; ++k) {
        const int n = k % 10;
        c << QStringLiteral("z.TZPES%1").arg(n) << QStringLiteral("z.TZTAR%1").arg(n)
          << QStringLiteral("z.TZARR%1").arg(n);
    }
    return c.join(QStringLiteral(", "));
}

[[noreturn]] void nonNumerico(const QString &cosa, const QString &testo)
{
    throw Errore(NumeroErrore::TipoNonCorrispondente, Origine,
                 QStringLiteral("Tipo non corrispondente: %1 \"%2\" non è un numero.").arg(cosa, testo));
}

// Read into the places of the note's column, with one rounding.
Decimale numeroItaliano(const QString &cosa, const QString &testo, int decimali)
{
    const auto d = Decimale::daTestoItaliano(testo, decimali);
    if (!d)
        nonNumerico(cosa, testo);
    return *d;
}

const Decimale &richiesto(const std::optional<Decimale> &v, const char *colonna)
{
    if (!v)
        throw Errore(ErroreValoreNullo, Origine,
                     QStringLiteral("Utilizzo non valido di Null: manca il valore di %1.").arg(QLatin1String(colonna)));
    return *v;
}

// The columns a row takes from the invoicing terms whatever the run.
void condizioniInRiga(const CondizioniFatturazione &c, TabellaFattura::Riga &f)
{
    const Decimale &diritto = richiesto(c.dirittoFisso, "FADIRF");
    f.dirittoFisso = diritto.zero() ? Valore() : Valore(Colonna2(diritto));
    if (c.codicePagamento && *c.codicePagamento != u"000")
        f.codPagamento = *c.codicePagamento;
    f.aliqIva = richiesto(c.aliquotaIva, "FAIVA").arrotonda(2);
}

struct Prezzo {
    qint64 pesoTassato = 0;
    Decimale nolo;
};

// How the two runs differ on a priced row.
struct PoliticaRiga {
    // `strSql`: the VAT is taken on the freight at four decimals, with the charge
    // valued again on the note's actual weight; `Dati`: on the freight and charge as priced.
    bool ivaSulNoloAQuattroDecimali = false;
    // `strSql`: the commissions on the note's cash on delivery and freight-collect
    // amount; `Dati`: none.
    bool provvigioni = false;
    // The invoice runs: the service is the note's own amount (LEIMS1), and the
    // VAT is taken on the freight as stored, the service and the fixed fee.
    bool servizioDellaNota = false;
};

// The bases of the two commissions (LECNSS, LETOIM), read only when the policy asks.
struct BasiProvvigione {
    std::optional<Decimale> contrassegno;
    std::optional<Decimale> portoAssegnato;
};

// The total run's invoice policy, which the engine's own runs price by too.
const PoliticaFattura PoliticaTotale;

// A priced row: `f` holds the note's own columns, the rest comes from the price,
// the terms, the tariff page and the charge of `spesa` for `cliente`.
TabellaFattura::Riga rigaPrezzata(TabellaFattura::Riga f, const RigaTariffa &t, const Prezzo &prezzo,
                                  const Merce &merce, const QString &cliente, const QString &spesa,
                                  const BasiProvvigione &basi, CatalogoSpese &spese, const PoliticaRiga &politica,
                                  const std::optional<Decimale> &servizioNota = std::nullopt,
                                  const PoliticaFattura &fattura = PoliticaTotale)
{
    // Stored unrounded: the column's two decimals, halves away from zero.
    const auto comeColonna = [](Decimale v) { return v.arrotonda(2, Arrotondamento::MetaSu); };
    const bool arrotonda = fattura.arrotonda;
    f.pesoTassato = prezzo.pesoTassato;
    f.costoSped = arrotonda ? Colonna2(prezzo.nolo) : comeColonna(prezzo.nolo);
    condizioniInRiga(t.condizioni, f);
    f.tzPagina = t.pagina.pagina;

    const Decimale servizio = politica.servizioDellaNota
                                  ? servizioNota.value_or(Decimale())
                                  : spese.valuta(cliente, spesa, prezzo.nolo, prezzo.pesoTassato);
    f.impServ = Colonna2(servizio);
    if (politica.servizioDellaNota) {
        const Decimale &diritto = *t.condizioni.dirittoFisso;
        f.totIva = arrotonda ? CalcoloIva(f.costoSped + f.impServ + diritto, *t.condizioni.aliquotaIva, 2)
                             : CalcoloIva(prezzo.nolo + servizio + diritto, *t.condizioni.aliquotaIva, 2,
                                          Arrotondamento::MetaSu);
    } else if (politica.ivaSulNoloAQuattroDecimali) {
        const Decimale nolo4 = prezzo.nolo.arrotonda(4);
        const Decimale servizioIva = spese.valuta(cliente, spesa, nolo4, PesoIntero(merce.peso));
        f.totIva = CalcoloIva(nolo4 + servizioIva + *t.condizioni.dirittoFisso, *t.condizioni.aliquotaIva, 2);
    } else {
        f.totIva = CalcoloIva(prezzo.nolo + servizio + *t.condizioni.dirittoFisso, *t.condizioni.aliquotaIva, 2);
    }
    if (politica.provvigioni && fattura.provvigioni) {
        const int decimali = arrotonda ? 2 : Decimale::Decimali;
        const Decimale assegno = CalcoloProvvigione(
            basi.contrassegno, fattura.percentualeDaQuota ? t.condizioni.contrassegnoQuota : t.condizioni.contrassegno,
            fattura.massimoContrassegno, decimali);
        const Decimale porto = fattura.provvigionePortoAssegnato
                                   ? CalcoloProvvigione(basi.portoAssegnato, t.condizioni.portoAssegnato,
                                                        Massimo::SoloSePositivo, decimali)
                                   : Decimale();
        if (!arrotonda) {
            // The sum of the commissions as computed, before their columns round them.
            f.provvAss = comeColonna(assegno);
            f.provvPortoAss = comeColonna(porto);
            f.varie = comeColonna(servizio + assegno + porto);
            return f;
        }
        f.provvAss = assegno;
        f.provvPortoAss = porto;
    }
    f.varie = f.impServ + f.provvAss + f.provvPortoAss;
    return f;
}

constexpr PoliticaRiga PoliticaStringaSql{true, true};
constexpr PoliticaRiga PoliticaDati{false, false};
constexpr PoliticaRiga PoliticaRigaFattura{false, true, true};

// The columns a run writes with one constant in every row: the note's own texts
// of a `Dati` run are empty, its terms of carriage prepaid.
const std::map<QString, QString> CostantiStringaSql;
const std::map<QString, QString> CostantiDati = {
    {QStringLiteral("Destinatario"), QStringLiteral("''")}, {QStringLiteral("Destinazione"), QStringLiteral("''")},
    {QStringLiteral("ProvDest"), QStringLiteral("''")},     {QStringLiteral("Mittente"), QStringLiteral("''")},
    {QStringLiteral("RifMitt"), QStringLiteral("''")},      {QStringLiteral("Note"), QStringLiteral("''")},
    {QStringLiteral("Porto"), QStringLiteral("'1'")},
};

// After a failure that is not the server's: the rows priced before it are
// written; a failure to write them goes to the log beside the first one.
void conservaPrezzate(TabellaFattura::Scrittore &scrittore)
{
    try {
        scrittore.scarica();
    } catch (const std::exception &e) {
        RegistroErrori::scrivi(Origine, e);
    }
}

// Taxable weight and freight from the tariff page; the band may replace the weight.
Prezzo prezzoDaTariffa(const RigaTariffa &t, const Merce &merce, qint64 &limiteRiportato,
                       const RegolaTariffa &regola = {})
{
    const qint64 peso = CalcoloPeso(merce, t.condizioni.peso);
    const EsitoTariffa e = CalcoloTariffa(t.pagina, merce, t.condizioni.peso, peso, limiteRiportato, regola);
    return {e.peso, e.nolo};
}

// Runs the query on `conn` in a thread of its own and hands its rows to `blocco`
// on the caller's thread, a block of at most `righe` at a time, reading up to two
// blocks ahead: the server's reply and the reading of the next block go on while
// the caller works on the last. An error of the reading reaches the caller after
// the blocks read before it; an error of `blocco` stops the reading.
qint64 scorriInAnticipo(Connessione &conn, const QString &sql, const Parametri &parametri, int righe,
                        const std::function<void(const Recordset &)> &blocco)
{
    constexpr size_t InAnticipo = 2;
    struct Interrotta {};
    std::mutex mutex;
    std::condition_variable cambiato;
    std::deque<Recordset> letti;
    bool finita = false;
    bool fermata = false;
    std::exception_ptr errore;
    qint64 righeLette = 0;

    std::thread lettore([&] {
        qint64 n = 0;
        std::exception_ptr e;
        try {
            n = Istruzione(conn, sql, Istruzione::UnaVolta{}).scorri(parametri, righe, [&](const Recordset &r) {
                std::unique_lock attesa(mutex);
                cambiato.wait(attesa, [&] { return fermata || letti.size() < InAnticipo; });
                if (fermata)
                    throw Interrotta{};
                letti.push_back(r);
                cambiato.notify_all();
            });
        } catch (const Interrotta &) {
        } catch (...) {
            e = std::current_exception();
        }
        std::lock_guard fine(mutex);
        righeLette = n;
        errore = e;
        finita = true;
        cambiato.notify_all();
    });

    try {
        for (;;) {
            std::unique_lock attesa(mutex);
            cambiato.wait(attesa, [&] { return finita || !letti.empty(); });
            if (letti.empty())
                break;
            const Recordset r = std::move(letti.front());
            letti.pop_front();
            cambiato.notify_all();
            attesa.unlock();
            blocco(r);
        }
    } catch (...) {
        {
            std::lock_guard ferma(mutex);
            fermata = true;
        }
        cambiato.notify_all();
        lettore.join();
        throw;
    }
    lettore.join();
    if (errore)
        std::rethrow_exception(errore);
    return righeLette;
}

} // namespace

// The connection of an instance with the statements it keeps prepared.
struct cImportoFattura::Sessione {
    explicit Sessione(const ContestoLibreria &contesto)
        : stringa(contesto.PercorsoDatabase), conn(contesto.connessioni().apri()), spese(conn)
    {
    }

    const QString stringa;
    Connessione conn;
    // The workstation's table, held while a run prices.
    std::optional<TabellaFattura::Uso> uso;
    // The `strSql` run reads its statement here while `conn` writes.
    std::unique_ptr<Connessione> lettura;
    CatalogoSpese spese;
    std::unique_ptr<Istruzione> tariffe;
    // The writers of the two runs, [true] the `strSql` one, and the one of the run in progress.
    std::map<bool, std::unique_ptr<TabellaFattura::Scrittore>> scrittori;
    TabellaFattura::Scrittore *scrittore = nullptr;
};

cImportoFattura::cImportoFattura(const ContestoLibreria &contesto, QObject *parent)
    : QObject(parent), m_contesto(contesto)
{
}

cImportoFattura::Sessione &cImportoFattura::sessione()
{
    if (m_sessione && m_sessione->stringa != m_contesto.PercorsoDatabase)
        m_sessione.reset();
    if (!m_sessione)
        m_sessione = std::make_unique<Sessione>(m_contesto);
    return *m_sessione;
}

template<class F> decltype(auto) cImportoFattura::suSessione(F &&lavoro)
{
    try {
        return lavoro(sessione());
    } catch (const ErroreDatabase &) {
        // The connection may be gone: the next call opens a new one.
        m_sessione.reset();
        throw;
    }
}

cImportoFattura::~cImportoFattura() = default;

qint64 cImportoFattura::PesoTassato(qint64 lngNumero, qint64 lngArrotondamento)
{
    return RegoleImporto::PesoTassato(lngNumero, lngArrotondamento);
}

QString cImportoFattura::NumeroAmericano(const QString &strNum)
{
    QString s = strNum;
    if (const qsizetype i = s.indexOf(u','); i >= 0)
        s[i] = u'.';
    return s;
}

void cImportoFattura::setStringaSQL(const QString &sql, const Parametri &parametri)
{
    m_sql = sql;
    m_parametriSql = parametri;
}

QString cImportoFattura::ColonneSorgente()
{
    // The note's columns in the archive's spelling (an unknown one is refused).
    static const QStringList nota = ArchivioLdv::verificate(
        QStringLiteral("LEFILI LENRLV LEANLV LEDTLV LECODI LEDEST LELOCD LEPROD LEDESO LERIFE LERIFD LECOLL LEPESO LEVOLU "
                       "LEIMSP LEPORT LECDS1 LENOTE LECNSS LETOIM")
            .split(u' '));
    QStringList c;
    for (const QString &colonna : nota)
        c << QStringLiteral("l.") + colonna;
    return c.join(QStringLiteral(", ")) + QStringLiteral(", ") + colonneTariffa();
}

std::pair<QString, Parametri> cImportoFattura::SelezioneNota(qint64 numero, qint64 anno)
{
    // Every branch's note of that number and year, with its client's terms and
    // the zone tariff of its first line.
    return {QStringLiteral("SELECT %1 FROM %2 l "
                           "JOIN tabfatturazione f ON f.FACODI = l.LECODI AND f.FACMPE = l.LECMPE AND f.FALCOD = 'C' "
                           "JOIN tabzo00f z ON z.TZCODI = l.LECODI AND z.TZCMPE = l.LECMPE AND z.TZTIPF = 'C' "
                           "AND z.TZZONA = l.LELIN1 "
                           "WHERE %3 "
                           "ORDER BY l.LEDTLV, l.LENRLV, l.LEFILI, z.TZFILI, z.TZPAGI")
                .arg(ColonneSorgente(), ArchivioLdv::Archivio,
                     ArchivioLdv::condizioneChiave(QStringLiteral("l"), false)),
            {numero, anno}};
}

ValoriImporto cImportoFattura::OttieniValore()
{
    if (!m_tabella)
        throw Errore(ErroreInterno, Origine,
                     QStringLiteral("Nessun importo da leggere: il calcolo non è stato eseguito o non è riuscito."));
    return suSessione([&](Sessione &s) {
        const ValoriImporto v = TabellaFattura::Leggi(s.conn, m_tabella->nome());
        m_tabella->svuota(s.conn);
        return v;
    });
}

Decimale cImportoFattura::SpeseVarie(const QString &strCodCli, const QString &strCodSpesa,
                                     Decimale dblCostoSpedizione, qint64 lngPesoKg)
{
    return suSessione([&](Sessione &s) {
        s.spese.dimentica();
        return s.spese.valuta(strCodCli, strCodSpesa, dblCostoSpedizione, lngPesoKg);
    });
}

void cImportoFattura::GeneraImporto(int StrODati)
{
    esegui(StrODati, nullptr);
}

void cImportoFattura::GeneraImporto(const std::vector<SpedizioneDaPrezzare> &spedizioni)
{
    esegui(Dati, &spedizioni);
}

SpedizioneDaPrezzare cImportoFattura::spedizioneDaProprieta() const
{
    SpedizioneDaPrezzare s;
    s.codiceCliente = m_codiceCliente;
    s.codTariffa = m_codTariffa;
    s.linea = m_linea;
    s.peso = numeroItaliano(QStringLiteral("il peso"), m_peso, 3);
    s.volume = numeroItaliano(QStringLiteral("il volume"), m_volume, 3);
    const qint64 colli = numeroItaliano(QStringLiteral("il numero di colli"), m_colli, 0).intero();
    if (colli < -32768 || colli > 32767)
        throw Errore(NumeroErrore::Overflow, Origine,
                     QStringLiteral("Overflow: il numero di colli %1 è fuori dell'intervallo ammesso.").arg(m_colli));
    s.colli = colli;
    // Only the text "0" asks for the tariff; any other text is an imposed amount.
    if (m_impSpediz != u"0")
        s.importoImposto = Decimale::daTestoItaliano(m_impSpediz).value_or(Decimale());
    s.codSpesa = m_codSpeseVarie;
    return s;
}

void cImportoFattura::esegui(int modo, const std::vector<SpedizioneDaPrezzare> *spedizioni)
{
    m_tabella.reset();
    m_modo = modo;
    const TabellaLavoro tabella = TabellaFattura::Tabella();
    const QString &nome = tabella.nome();
    Sessione &s = suSessione([&](Sessione &aperta) -> Sessione & {
        // Created, or brought up to its model, outside the run's transaction; an
        // existing table is emptied by the run, never dropped: an invoice run of
        // this workstation may be using it; while one is, the run is refused.
        if (!aperta.uso)
            aperta.uso.emplace(aperta.conn, QStringLiteral("Il calcolo dell'importo non è possibile: è in corso una "
                                                           "fatturazione su questa postazione."));
        tabella.prepara(aperta.conn);
        std::unique_ptr<TabellaFattura::Scrittore> &scrittore = aperta.scrittori[modo == strSql];
        if (!scrittore || scrittore->nome() != nome)
            scrittore = std::make_unique<TabellaFattura::Scrittore>(aperta.conn, nome,
                                                                    modo == strSql ? CostantiStringaSql : CostantiDati);
        aperta.scrittore = scrittore.get();
        return aperta;
    });

    try {
        std::vector<SpedizioneDaPrezzare> daProprieta;
        if (modo != strSql && !spedizioni) {
            daProprieta.push_back(spedizioneDaProprieta());
            spedizioni = &daProprieta;
        }
        s.spese.dimentica();
        // Each block of rows is committed as it is written: a run that stops
        // leaves the rows priced before the failure.
        tabella.svuota(s.conn);
        const qint64 sorgenti = modo == strSql ? CreaFattura(s) : CreaFatturaDati(s, *spedizioni);
        if (sorgenti == 0)
            throw Errore(ErroreNessunMovimento, Origine,
                         QStringLiteral("Non ci sono movimenti da fatturare, controllare il periodo selezionato."));
        s.scrittore->scarica();
        s.uso.reset();
        m_tabella = tabella;
    } catch (const Errore &e) {
        if (!dynamic_cast<const ErroreDatabase *>(&e))
            conservaPrezzate(*s.scrittore);
        s.scrittore->scarta();
        s.uso.reset();
        if (e.numero() == ErroreNessunMovimento)
            throw;
        // The message below hides the cause: the log keeps it (a server's number and SQLSTATE).
        RegistroErrori::scrivi(Origine, e);
        // The connection may be gone: the next call opens a new one.
        if (dynamic_cast<const ErroreDatabase *>(&e))
            m_sessione.reset();
        if (modo == strSql)
            throw Errore(ErroreInterno, Origine, QStringLiteral("Errore Interno."));
        throw Errore(ErroreInterno, e.origine(), e.descrizione());
    } catch (const std::exception &e) {
        conservaPrezzate(*s.scrittore);
        s.scrittore->scarta();
        s.uso.reset();
        RegistroErrori::scrivi(Origine, e);
        throw Errore(ErroreInterno, Origine,
                     modo == strSql ? QStringLiteral("Errore Interno.") : QString::fromLocal8Bit(e.what()));
    }
}

// The `strSql` run: every row of the statement is one note with its terms and one
// tariff page.
qint64 cImportoFattura::CreaFattura(Sessione &s)
{
    TabellaFattura::Scrittore &scrittore = *s.scrittore;
    PrezzaturaNote prezzatura(s.spese, m_corsa);
    if (!s.lettura)
        s.lettura = m_contesto.connessioni().apriDaTenere();
    // The rows are priced block by block as they are read.
    return scorriInAnticipo(*s.lettura, m_sql, m_parametriSql, RighePerBlocco, [&](const Recordset &r) {
        prezzatura.prezza(r, [&](const TabellaFattura::Riga &f) { scrittore.aggiungi(f); });
    });
}

// --- PrezzaturaNote (here, beside the rules it shares with the engine's runs) ---

const PoliticaFattura PrezzaturaNote::PoliticaBorderau{
    .conversione = [](const QString &) { return Decimale(100); },
    .massimoContrassegno = Massimo::Sempre,
    .provvigionePortoAssegnato = false,
    .percentualeDaQuota = true,
};

PrezzaturaNote::PrezzaturaNote(CatalogoSpese &spese, Corsa corsa, PoliticaFattura politica)
    : m_spese(spese), m_corsa(corsa), m_politica(corsa == Corsa::Borderau ? PoliticaBorderau : std::move(politica))
{
}

PrezzaturaNote::~PrezzaturaNote() = default;

void PrezzaturaNote::prezza(const Recordset &r, const std::function<void(const TabellaFattura::Riga &)> &scrivi)
{
    if (r.vuoto())
        return;
    if (!m_nota) {
        m_nota = std::make_unique<ColonneNota>(r);
        m_tariffa = std::make_unique<ColonneTariffa>(r);
        if (m_politica.foglio)
            m_foglio = std::make_unique<ColonneFoglio>(r);
    }
    // The invoice runs write one line per note.
    const bool unaPerNota = m_corsa == Corsa::Fattura;
    const ColonneNota &n = *m_nota;
    for (const std::vector<Valore> &v : r.righe()) {
        const RigaTariffa t = m_tariffa->leggi(v);
        Parametri nota = {v[size_t(n.lenrlv)], v[size_t(n.ledtlv)], v[size_t(n.lecodi)]};
        if (n.lefili >= 0)
            nota.push_back(v[size_t(n.lefili)]);
        if (n.leanlv >= 0)
            nota.push_back(v[size_t(n.leanlv)]);
        if (unaPerNota && nota == m_notaScritta)
            continue;
        // A continuation page starts from the page before it of the same note and branch only.
        Parametri pagina = nota;
        pagina.push_back(t.filiale);
        if (pagina != m_paginaPrecedente)
            m_limiteRiportato = 0;
        m_paginaPrecedente = std::move(pagina);

        const Merce merce{ValoriSorgente::decimale(v[size_t(n.lepeso)]), ValoriSorgente::decimale(v[size_t(n.levolu)])};
        const std::optional<Decimale> imposto = ValoriSorgente::decimale(v[size_t(n.leimsp)]);
        Prezzo prezzo;
        if (imposto && imposto->zero()) {
            RegolaTariffa regola;
            if (m_politica.conversione) {
                regola.aPeso = PrezzoAPeso::SoloFasciaAperta;
                regola.divisore = m_politica.conversione(t.condizioni.tipoTariffa.value_or(QString()));
            }
            prezzo = prezzoDaTariffa(t, merce, m_limiteRiportato, regola);
        } else {
            // An imposed freight counts once per note, whatever its tariff pages.
            if (m_corsa != Corsa::Fattura) {
                QStringList chiave;
                for (const Valore &campo : nota)
                    chiave << campo.testo();
                const QString chiaveNota = chiave.join(u'\x1f');
                if (m_noteImposte.contains(chiaveNota))
                    continue;
                m_noteImposte.insert(chiaveNota);
            }
            prezzo.pesoTassato = PesoIntero(merce.peso);
            prezzo.nolo = imposto.value_or(Decimale());
        }

        TabellaFattura::Riga f;
        f.numeroLdv = v[size_t(n.lenrlv)];
        f.dataLdv = v[size_t(n.ledtlv)];
        f.codiceCliente = v[size_t(n.lecodi)];
        f.destinatario = v[size_t(n.ledest)];
        f.destinazione = v[size_t(n.lelocd)];
        f.provDest = v[size_t(n.leprod)];
        f.mittente = v[size_t(n.ledeso)];
        f.rifMitt = v[size_t(n.lerife)];
        if (n.lerico >= 0 && v[size_t(n.lerico)].testo() == u"R")
            f.rifMitt = TabellaFattura::RifMittSegnato(f.rifMitt.testo(), QStringLiteral(" -  R"));
        f.dataRifMitt = v[size_t(n.lerifd)];
        f.colli = v[size_t(n.lecoll)];
        f.peso = merce.peso ? Valore(merce.peso->intero()) : Valore();
        f.volume = merce.volume ? Valore(merce.volume->arrotonda(3)) : Valore();
        f.porto = v[size_t(n.leport)];
        f.codServ = v[size_t(n.lecds1)];
        f.note = v[size_t(n.lenote)];
        if (n.lefili >= 0)
            f.filialeLdv = v[size_t(n.lefili)];
        if (n.leanlv >= 0)
            f.annoLdv = v[size_t(n.leanlv)];
        const BasiProvvigione basi{ValoriSorgente::decimale(v[size_t(n.lecnss)]),
                                   ValoriSorgente::decimale(v[size_t(n.letoim)])};
        // The invoice runs and the bordereau value take the note's own service and their policy.
        const bool propria = m_corsa != Corsa::Importo;
        const std::optional<Decimale> servizioNota =
            propria && n.leims1 >= 0 ? ValoriSorgente::decimale(v[size_t(n.leims1)]) : std::nullopt;
        f = rigaPrezzata(std::move(f), t, prezzo, merce, v[size_t(n.lecodi)].testo(), v[size_t(n.lecds1)].testo(),
                         basi, m_spese, propria ? PoliticaRigaFattura : PoliticaStringaSql, servizioNota,
                         propria ? m_politica : PoliticaTotale);
        if (m_foglio) {
            f.nrFoglio = ValoriSorgente::intero(v[size_t(m_foglio->lenrbr)]).value_or(0);
            f.dataFoglio = v[size_t(m_foglio->ledtbd)];
            f.costoF = Colonna2(ValoriSorgente::decimale(v[size_t(m_foglio->prezzof)]).value_or(Decimale()));
            if (!f.costoF.zero()) {
                // Charged at the sheet's price: what else the line carries is spread away.
                f.codServ = Valore();
                f.impServ = Decimale();
                f.varie = Decimale();
                f.totIva = CalcoloIva(f.costoF, *t.condizioni.aliquotaIva, 2);
            }
        }
        if (f.costoSped.zero() && f.costoF.zero())
            continue;
        if (unaPerNota)
            m_notaScritta = std::move(nota);
        scrivi(f);
    }
}

// The `Dati` run: each shipment against every tariff page of its client, tariff
// table and line (any branch), pages in ascending order.
qint64 cImportoFattura::CreaFatturaDati(Sessione &sessione, const std::vector<SpedizioneDaPrezzare> &spedizioni)
{
    CatalogoSpese &spese = sessione.spese;
    TabellaFattura::Scrittore &scrittore = *sessione.scrittore;
    if (!sessione.tariffe)
        sessione.tariffe = std::make_unique<Istruzione>(
            sessione.conn, QStringLiteral("SELECT %1 FROM tabfatturazione f "
                                          "JOIN tabzo00f z ON z.TZCODI = f.FACODI AND z.TZTIPF = 'C' "
                                          "AND z.TZCMPE = f.FACMPE "
                                          "WHERE f.FALCOD = 'C' AND f.FACODI = ? AND f.FACMPE = ? AND z.TZZONA = ? "
                                          "ORDER BY z.TZFILI, z.TZPAGI")
                               .arg(colonneTariffa()));
    Istruzione &lettura = *sessione.tariffe;
    QHash<QString, std::shared_ptr<const std::vector<RigaTariffa>>> tariffe;
    auto tariffa = [&](const SpedizioneDaPrezzare &s) {
        const QString chiave = s.codiceCliente + u'\n' + s.codTariffa + u'\n' + s.linea;
        if (auto it = tariffe.constFind(chiave); it != tariffe.cend())
            return *it;
        auto righe = std::make_shared<std::vector<RigaTariffa>>();
        bool numero = false;
        const qint64 cliente = s.codiceCliente.trimmed().toLongLong(&numero);
        if (numero) {
            const Recordset r = lettura.interroga({cliente, s.codTariffa, s.linea});
            if (!r.vuoto()) {
                const ColonneTariffa colonne(r);
                for (const auto &v : r.righe())
                    righe->push_back(colonne.leggi(v));
            }
        }
        std::shared_ptr<const std::vector<RigaTariffa>> condivise = std::move(righe);
        tariffe.insert(chiave, condivise);
        return condivise;
    };

    const QDate oggi = Sistema::oggi();
    qint64 sorgenti = 0;
    for (const SpedizioneDaPrezzare &s : spedizioni) {
        const auto righe = tariffa(s);
        const Merce merce{s.peso, s.volume};
        const qint64 pesoReale = PesoIntero(merce.peso);
        qint64 limiteRiportato = 0;
        Valore filialePrecedente;
        bool impostoScritto = false;
        for (const RigaTariffa &t : *righe) {
            ++sorgenti;
            if (t.filiale != filialePrecedente)
                limiteRiportato = 0;
            filialePrecedente = t.filiale;
            // An imposed freight counts once per shipment, whatever its tariff pages.
            if (s.importoImposto && std::exchange(impostoScritto, true))
                continue;

            const Prezzo prezzo = s.importoImposto ? Prezzo{pesoReale, *s.importoImposto}
                                                   : prezzoDaTariffa(t, merce, limiteRiportato);
            TabellaFattura::Riga f;
            f.numeroLdv = s.numeroLdv;
            f.dataLdv = oggi;
            f.codiceCliente = s.codiceCliente.trimmed().toLongLong();
            f.dataRifMitt = oggi;
            f.colli = s.colli;
            f.peso = pesoReale;
            f.volume = s.volume.arrotonda(3);
            f.codServ = s.codSpesa;
            f = rigaPrezzata(std::move(f), t, prezzo, merce, s.codiceCliente, s.codSpesa, {}, spese, PoliticaDati);
            if (!f.costoSped.zero())
                scrittore.aggiungi(f);
        }
    }
    return sorgenti;
}
