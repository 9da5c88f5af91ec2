#include "ldv/RegistrazioneLdv.h"

#include "ColonneLdv.h"
#include "ErroriCampo.h"
#include "TabellaLavoro.h"
#include "db/Connessione.h"
#include "db/ErroreDatabase.h"
#include "ldv/RegoleLdv.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <thread>

namespace spedizioni {

namespace {

// The whole save as one statement: the note's values, bound once (v), go to
// RegistraLdv (gettone, data, segnacolli, fattura, then every column but LENRLV),
// which stores the note, and into the work table's row, whose numbers come from
// the function. The derived table r is filled once, before the row is made.
QString istruzioneRegistra(const TabellaLavoro &lavoro)
{
    QStringList riga, valori, argomenti, legati;
    for (const QString &c : RegistrazioneLdv::colonne()) {
        const QString membro = ColonneLdv::numeroPreso(c);
        if (membro.isEmpty()) {
            riga << QStringLiteral("r.") + c;
            valori << QStringLiteral("v.") + c;
        } else {
            riga << QStringLiteral("JSON_VALUE(r.numeri, '$.%1')").arg(membro);
        }
        if (c != u"LENRLV") {
            argomenti << QStringLiteral("v.") + c;
            legati << QStringLiteral("? AS ") + c;
        }
    }
    const QString virgola = QStringLiteral(", ");
    const QString righe =
        QStringLiteral("SELECT %1 FROM (SELECT %2, RegistraLdv(?, ?, ?, ?, %3) AS numeri FROM (SELECT %4) AS v "
                       "LIMIT 1) AS r")
            .arg(riga.join(virgola), valori.join(virgola), argomenti.join(virgola), legati.join(virgola));
    return ArchivioLdv(lavoro.nome()).istruzioneInserisci(RegistrazioneLdv::colonne(), righe) +
           QStringLiteral(" RETURNING LENRLV, LESEGD, LESEGA, LENRFT");
}

const QString Origine = QStringLiteral("Registrazione lettera di vettura");

// Longer than any text column of a note.
constexpr qsizetype TestoMassimo = 65'535;

// The function's own refusals (SQLSTATE 45000) by their error number.
constexpr long RifiutoDataLdv = NumeroErrore::DatoNonValido;
constexpr long RifiutoSenzaTabellaGenerale = NumeroErrore::NessunRecordCorrente;

// A value the server refused becomes a message naming the field; a duplicate
// number one naming the note. Anything else goes on unchanged.
[[noreturn]] void segnala(Connessione &conn, const ErroreDatabase &e, const RigaLdv &riga)
{
    if (e.sqlState() == u"45000" && e.numero() == RifiutoDataLdv)
        throw RegoleLdv::ErroreDataLdvNonValida();
    if (e.sqlState() == u"45000" && e.numero() == RifiutoSenzaTabellaGenerale)
        throw Errore(NumeroErrore::NessunRecordCorrente, RegoleLdv::OrigineAssegnaCampi,
                     QStringLiteral("Manca la riga della tabella generale (ekolvexfzn_tabge00f): impossibile "
                                    "numerare la lettera di vettura."));
    QString duplicato;
    if (e.chiaveDuplicata()) {
        // The function leaves the number it was writing in the session.
        const Valore numero = conn.scalare(QStringLiteral("SELECT @kolvex_ldv_numero"));
        duplicato = QStringLiteral("La lettera di vettura numero %1 dell'anno %2 (filiale %3) esiste già. "
                                   "Controllare l'ultimo numero lettera di vettura nella tabella generale")
                        .arg(numero.testo(), riga.valore(QStringLiteral("LEANLV")).testo(),
                             riga.valore(QStringLiteral("LEFILI")).testo());
    }
    // A value the function's parameter refused names the parameter: pLEDEST for
    // LEDEST; the labels asked for are the packages typed.
    const auto didascalia = [](const QString &nome) {
        if (nome.compare(u"pSegnacolli", Qt::CaseInsensitive) == 0)
            return DidascaliaColonna(QStringLiteral("LECOLL"));
        const bool parametro = nome.startsWith(u'p') && RegistrazioneLdv::colonne().contains(nome.mid(1));
        return DidascaliaColonna(parametro ? nome.mid(1) : nome);
    };
    if (auto campo = ErroriCampo::traduci(e, RegoleLdv::OrigineAssegnaCampi, didascalia, duplicato))
        throw *campo;
    throw e;
}

} // namespace

RegistrazioneLdv::RegistrazioneLdv(Connessione &conn) : m_conn(conn) {}

const QStringList &RegistrazioneLdv::colonne()
{
    return ColonneLdv::registrate();
}

NumeriPresi RegistrazioneLdv::registra(const QDate &dataNota, const TabellaLavoro &tabellaLavoro, const RigaLdv &riga,
                                       const NumeriLdv &richiesti, const QString &gettone)
{
    // Joining the caller's transaction: a failure is the caller's to handle, and
    // fails the caller's transaction.
    if (m_conn.inTransazione()) {
        Transazione transazione(m_conn);
        NumeriPresi presi = tentativo(gettone, dataNota, tabellaLavoro, riga, richiesti);
        transazione.conferma();
        return presi;
    }
    for (int tentativo = 1;; ++tentativo) {
        try {
            return this->tentativo(gettone, dataNota, tabellaLavoro, riga, richiesti);
        } catch (const ErroreDatabase &e) {
            if (!(e.attesaBloccoScaduta() || e.stallo()) || tentativo >= TentativiMassimi)
                throw;
            ++m_ripetizioni;
            // A short random pause so that the contenders do not meet again at once.
            std::this_thread::sleep_for(
                std::chrono::milliseconds(QRandomGenerator::global()->bounded(10, 50) * tentativo));
        }
    }
}

const std::vector<qsizetype> &RegistrazioneLdv::posizioni(const RigaLdv &riga)
{
    if (riga.colonne() == m_colonneRiga)
        return m_posizioni;
    std::vector<qsizetype> posizioni;
    QStringList mancanti;
    for (const QString &c : colonne()) {
        const auto trovata = std::find_if(riga.colonne().begin(), riga.colonne().end(),
                                          [&](const QString &n) { return n.compare(c, Qt::CaseInsensitive) == 0; });
        if (trovata == riga.colonne().end())
            mancanti << c;
        else
            posizioni.push_back(trovata - riga.colonne().begin());
    }
    if (!mancanti.isEmpty() || riga.colonne().size() != colonne().size())
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Le colonne della nuova lettera di vettura non sono quelle registrate "
                                    "(mancano: %1; ne sono date %2 su %3).")
                         .arg(mancanti.isEmpty() ? QStringLiteral("nessuna") : mancanti.join(QStringLiteral(", ")))
                         .arg(riga.colonne().size())
                         .arg(colonne().size()));
    m_colonneRiga = riga.colonne();
    m_posizioni = std::move(posizioni);
    return m_posizioni;
}

NumeriPresi RegistrazioneLdv::tentativo(const QString &gettone, const QDate &dataNota,
                                        const TabellaLavoro &tabellaLavoro, const RigaLdv &riga,
                                        const NumeriLdv &richiesti)
{
    const std::vector<qsizetype> &posizione = posizioni(riga);
    const auto valore = [&](qsizetype i) { return riga.valori()[size_t(posizione[size_t(i)])]; };
    // A text far longer than any column would not even reach the function: the
    // server closes a connection whose statement passes its packet limit, which
    // would look like a server that does not answer. Told as the server tells a
    // text a little too long.
    for (qsizetype i = 0; i < colonne().size(); ++i)
        if (valore(i).eTesto() && valore(i).testo().size() > TestoMassimo)
            segnala(m_conn,
                    ErroreDatabase(1406, QStringLiteral("22001"),
                                   QStringLiteral("Data too long for column '%1'").arg(colonne()[i]), {}, Origine),
                    riga);
    // The function's first four arguments, then the note's values.
    Parametri parametri = {gettone, dataNota, richiesti.segnacolli ? Valore(*richiesti.segnacolli) : Valore(),
                           richiesti.fatturaImmediata};
    parametri.reserve(size_t(4 + colonne().size()));
    for (qsizetype i = 0; i < colonne().size(); ++i)
        if (colonne()[i] != u"LENRLV")
            parametri.push_back(valore(i));

    if (m_lavoro != tabellaLavoro.nome()) {
        m_istruzione = istruzioneRegistra(tabellaLavoro);
        m_lavoro = tabellaLavoro.nome();
    }
    Recordset r;
    try {
        r = m_conn.preparata(m_istruzione).interroga(parametri);
    } catch (const ErroreDatabase &e) {
        if (e.attesaBloccoScaduta() || e.stallo() || e.serverNonRisponde())
            throw;
        // The same save sent before on a connection that was then lost went on
        // running on the server and stored its note: that note is this save's.
        if (SalvataggioUnico::gettoneDuplicato(e, gettone))
            if (const std::optional<NumeriPresi> salvata = cerca(m_conn, gettone))
                return *salvata;
        segnala(m_conn, e, riga);
    }

    NumeriPresi presi;
    presi.chiave = {riga.valore(QStringLiteral("LEFILI")).testo(), r.campo(QStringLiteral("LENRLV")).intero(),
                    int(riga.valore(QStringLiteral("LEANLV")).intero())};
    if (richiesti.segnacolli)
        presi.segnacolli = {r.campo(QStringLiteral("LESEGD")).intero(), r.campo(QStringLiteral("LESEGA")).intero()};
    if (richiesti.fatturaImmediata)
        presi.fatturaImmediata = r.campo(QStringLiteral("LENRFT")).intero();
    return presi;
}

std::optional<NumeriPresi> RegistrazioneLdv::cerca(Connessione &conn, const QString &gettone)
{
    const std::optional<QString> documento = SalvataggioUnico::cercaGettone(conn, TipoSalvataggio, gettone);
    if (!documento)
        return std::nullopt;
    return ritrovata(conn, *documento);
}

// RegistraLdv records the note's key as {"LEFILI": …, "LEANLV": …, "LENRLV": …}.
NumeriPresi RegistrazioneLdv::ritrovata(Connessione &conn, const QString &documento)
{
    const QJsonObject chiave = QJsonDocument::fromJson(documento.toUtf8()).object();
    NumeriPresi presi;
    // The server's function writes the numbers as text, a converted row as numbers.
    presi.chiave = {chiave.value(u"LEFILI").toString(), chiave.value(u"LENRLV").toVariant().toLongLong(),
                    chiave.value(u"LEANLV").toVariant().toInt()};
    const Recordset r = ArchivioLdv().leggi(conn, presi.chiave,
                                            {QStringLiteral("LESEGD"), QStringLiteral("LESEGA"), QStringLiteral("LENRFT")});
    // A note removed since keeps its key; its numbers are gone with it.
    if (r.vuoto())
        return presi;
    presi.segnacolli = {r.campo(QStringLiteral("LESEGD")).intero(), r.campo(QStringLiteral("LESEGA")).intero()};
    presi.fatturaImmediata = r.campo(QStringLiteral("LENRFT")).intero();
    return presi;
}

} // namespace spedizioni
