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

TabellaLavoro Tabella()
{
    return TabellaLavoro(QStringLiteral("Fat"));
}

void Crea(Connessione &conn, const QString &nome)
{
    // Text columns are as wide as the note columns they receive, amounts are exact.
    conn.esegui(QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS %1 ("
                    " NumeroLdv VARCHAR(10) NOT NULL,"
                    " DataLdv DATE NULL,"
                    " NumFat MEDIUMINT NULL,"
                    " DataFat DATE NULL,"
                    " CodiceCliente INT NULL,"
                    " Destinatario VARCHAR(100) NULL,"
                    " Destinazione VARCHAR(60) NULL,"
                    " ProvDest VARCHAR(5) NULL,"
                    " Mittente VARCHAR(80) NULL,"
                    " RifMitt VARCHAR(40) NULL,"
                    " DataRifMitt DATE NULL,"
                    " Colli INT NULL,"
                    " Peso INT NULL,"
                    " Volume DECIMAL(12,3) NULL,"
                    " PesoTassato INT NULL,"
                    " CostoSped DECIMAL(15,2) NULL,"
                    " DirittoFisso DECIMAL(15,2) NULL,"
                    " CodPagamento VARCHAR(5) NULL DEFAULT '000',"
                    " TZPagina SMALLINT NULL,"
                    " Porto CHAR(1) NULL,"
                    " AliqIVA DECIMAL(5,2) NOT NULL,"
                    " TotIva DECIMAL(15,2) NOT NULL,"
                    " CodServ VARCHAR(3) NULL,"
                    " ImpServ DECIMAL(15,2) NOT NULL,"
                    " Note VARCHAR(500) NULL,"
                    " ProvvAss DECIMAL(15,2) NOT NULL DEFAULT 0.00,"
                    " ProvvPortoAss DECIMAL(15,2) NOT NULL DEFAULT 0.00,"
                    " Varie DECIMAL(15,2) NOT NULL DEFAULT 0.00,"
                    " Giacenza DECIMAL(15,2) NOT NULL DEFAULT 0.00,"
                    " CodVarie VARCHAR(3) NULL,"
                    " DescVarie VARCHAR(60) NULL,"
                    " GGGiac SMALLINT NOT NULL DEFAULT 0,"
                    " GiacDirFis DECIMAL(15,2) NOT NULL DEFAULT 0.00,"
                    " NrFoglio INT UNSIGNED NOT NULL DEFAULT 0,"
                    " DataFoglio DATE NULL,"
                    " CostoF DECIMAL(15,2) NOT NULL DEFAULT 0.00"
                    ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci")
                    .arg(ModuloPrincipale::IdentificatoreSql(nome)));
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
