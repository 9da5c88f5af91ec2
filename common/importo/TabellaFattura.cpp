#include "importo/TabellaFattura.h"

#include "ModuloPrincipale.h"

namespace TabellaFattura {

namespace {

// Columns a pricing run writes, in table order; the others belong to the invoice runs.
const QStringList &colonneScritte()
{
    static const QStringList c = {
        QStringLiteral("NumeroLdv"),    QStringLiteral("DataLdv"),       QStringLiteral("CodiceCliente"),
        QStringLiteral("Destinatario"), QStringLiteral("Destinazione"),  QStringLiteral("ProvDest"),
        QStringLiteral("Mittente"),     QStringLiteral("RifMitt"),       QStringLiteral("DataRifMitt"),
        QStringLiteral("Colli"),        QStringLiteral("Peso"),          QStringLiteral("Volume"),
        QStringLiteral("PesoTassato"),  QStringLiteral("CostoSped"),     QStringLiteral("DirittoFisso"),
        QStringLiteral("CodPagamento"), QStringLiteral("TZPagina"),      QStringLiteral("Porto"),
        QStringLiteral("AliqIVA"),      QStringLiteral("TotIva"),        QStringLiteral("CodServ"),
        QStringLiteral("ImpServ"),      QStringLiteral("Note"),          QStringLiteral("ProvvAss"),
        QStringLiteral("ProvvPortoAss"), QStringLiteral("Varie"),
    };
    return c;
}

} // namespace

const QList<TabellaLavoro::Colonna> &Modello()
{
    // Text columns are as wide as the note columns they receive, amounts are exact.
    static const QList<TabellaLavoro::Colonna> colonne = {
        {QStringLiteral("NumeroLdv"), QStringLiteral("varchar(10)"), false, {}},
        {QStringLiteral("DataLdv"), QStringLiteral("date")},
        {QStringLiteral("NumFat"), QStringLiteral("mediumint(9)")},
        {QStringLiteral("DataFat"), QStringLiteral("date")},
        {QStringLiteral("CodiceCliente"), QStringLiteral("int(11)")},
        {QStringLiteral("Destinatario"), QStringLiteral("varchar(100)")},
        {QStringLiteral("Destinazione"), QStringLiteral("varchar(60)")},
        {QStringLiteral("ProvDest"), QStringLiteral("varchar(5)")},
        {QStringLiteral("Mittente"), QStringLiteral("varchar(80)")},
        {QStringLiteral("RifMitt"), QStringLiteral("varchar(40)")},
        {QStringLiteral("DataRifMitt"), QStringLiteral("date")},
        {QStringLiteral("Colli"), QStringLiteral("int(11)")},
        {QStringLiteral("Peso"), QStringLiteral("int(11)")},
        {QStringLiteral("Volume"), QStringLiteral("decimal(12,3)")},
        {QStringLiteral("PesoTassato"), QStringLiteral("int(11)")},
        {QStringLiteral("CostoSped"), QStringLiteral("decimal(15,2)")},
        {QStringLiteral("DirittoFisso"), QStringLiteral("decimal(15,2)")},
        {QStringLiteral("CodPagamento"), QStringLiteral("varchar(5)"), true, QStringLiteral("'000'")},
        {QStringLiteral("TZPagina"), QStringLiteral("smallint(6)")},
        {QStringLiteral("Porto"), QStringLiteral("char(1)")},
        {QStringLiteral("AliqIVA"), QStringLiteral("decimal(5,2)"), false, {}},
        {QStringLiteral("TotIva"), QStringLiteral("decimal(15,2)"), false, {}},
        {QStringLiteral("CodServ"), QStringLiteral("varchar(3)")},
        {QStringLiteral("ImpServ"), QStringLiteral("decimal(15,2)"), false, {}},
        {QStringLiteral("Note"), QStringLiteral("varchar(500)")},
        {QStringLiteral("ProvvAss"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("ProvvPortoAss"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("Varie"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("Giacenza"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("CodVarie"), QStringLiteral("varchar(3)")},
        {QStringLiteral("DescVarie"), QStringLiteral("varchar(60)")},
        {QStringLiteral("GGGiac"), QStringLiteral("smallint(6)"), false, QStringLiteral("0")},
        {QStringLiteral("GiacDirFis"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
        {QStringLiteral("NrFoglio"), QStringLiteral("int(10) unsigned"), false, QStringLiteral("0")},
        {QStringLiteral("DataFoglio"), QStringLiteral("date")},
        {QStringLiteral("CostoF"), QStringLiteral("decimal(15,2)"), false, QStringLiteral("0.00")},
    };
    return colonne;
}

TabellaLavoro Tabella()
{
    return TabellaLavoro(QStringLiteral("Fat"), Modello());
}

ValoriImporto Leggi(Connessione &conn, const QString &nome)
{
    Recordset r = conn.interroga(QStringLiteral("SELECT SUM(CostoSped), SUM(DirittoFisso), SUM(ImpServ), "
                                                "SUM(ProvvAss), SUM(Varie) FROM %1")
                                     .arg(ModuloPrincipale::IdentificatoreSql(nome)));
    ValoriImporto s;
    s.costo = r.campo(0).decimale();
    s.diritto = r.campo(1).decimale();
    s.servizi = r.campo(2).decimale();
    s.provvigioni = r.campo(3).decimale();
    s.altriCosti = r.campo(4).decimale();
    return s;
}

// --- Scrittore -------------------------------------------------------------------

Scrittore::Scrittore(Connessione &conn, const QString &nome)
    : m_conn(conn), m_nome(nome), m_identificatore(ModuloPrincipale::IdentificatoreSql(nome))
{
    m_valori.reserve(size_t(RighePerLotto) * size_t(colonneScritte().size()));
}

Scrittore::~Scrittore() = default;

QString Scrittore::testo(int righe) const
{
    const QStringList &colonne = colonneScritte();
    const QString riga = QStringLiteral("(?") + QStringLiteral(",?").repeated(colonne.size() - 1) + u')';
    QStringList tutte;
    tutte.reserve(righe);
    for (int n = 0; n < righe; ++n)
        tutte << riga;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(m_identificatore, colonne.join(u','), tutte.join(u','));
}

void Scrittore::aggiungi(const Riga &r)
{
    m_valori.insert(m_valori.end(),
                    {r.numeroLdv, r.dataLdv, r.codiceCliente, r.destinatario, r.destinazione, r.provDest,
                     r.mittente, r.rifMitt, r.dataRifMitt, r.colli, r.peso, r.volume, Valore(r.pesoTassato),
                     Valore(r.costoSped), r.dirittoFisso, Valore(r.codPagamento), r.tzPagina, r.porto,
                     Valore(r.aliqIva), Valore(r.totIva), r.codServ, Valore(r.impServ), r.note,
                     Valore(r.provvAss), Valore(r.provvPortoAss), Valore(r.varie)});
    if (++m_inAttesa == RighePerLotto)
        invia();
}

void Scrittore::scarica()
{
    if (m_inAttesa > 0)
        invia();
}

void Scrittore::scarta()
{
    m_inAttesa = 0;
    m_valori.clear();
}

void Scrittore::invia()
{
    // Full batches and single rows keep their statement; a last partial batch
    // of another size is prepared for its one use.
    if (m_inAttesa == RighePerLotto || m_inAttesa == 1) {
        std::unique_ptr<Istruzione> &i = m_istruzioni[m_inAttesa];
        if (!i)
            i = std::make_unique<Istruzione>(m_conn, testo(m_inAttesa));
        i->esegui(m_valori);
    } else {
        Istruzione(m_conn, testo(m_inAttesa)).esegui(m_valori);
    }
    scarta();
}

} // namespace TabellaFattura
