/*
 * Finds the value and type of an extra charge and works out its amount for a shipment. valuta()
 * relies on cerca(), which tries the cache, then the client's own row, then the general one. The
 * two statements are prepared at first use on the connection given, which must outlive this
 * object; dimentica() empties the caches but keeps the statements.
 */
#include "importo/CatalogoSpese.h"

#include "importo/RigaSorgente.h"

#include "Errore.h"

CatalogoSpese::CatalogoSpese(Connessione &conn) : m_conn(conn) {}

CatalogoSpese::~CatalogoSpese() = default;

std::optional<CatalogoSpese::Voce> CatalogoSpese::cerca(const QString &codiceCliente, const QString &codiceSpesa)
{
    // The separator keeps client "1" with code "23" apart from client "12" with code "3".
    const QString chiave = codiceCliente + u'\n' + codiceSpesa;
    // A stored nullopt is a hit as well, so a code found nowhere is not queried again.
    if (auto it = m_perCliente.constFind(chiave); it != m_perCliente.cend())
        return *it;

    auto leggi = [](const Recordset &r) -> std::optional<Voce> {
        // No row gives nullopt, which valuta() prices at 0; a row without an amount still gives a
        // Voce, which makes valuta() raise its error.
        if (r.vuoto())
            return std::nullopt;
        return Voce{ValoriSorgente::decimale(r.campo(QStringLiteral("importo"))),
                    RegoleImporto::tipoSpesa(r.campo(QStringLiteral("TipoSpesa")).testo())};
    };

    std::optional<Voce> voce;
    // Client codes are numbers; any other text has no charges of its own.
    bool numero = false;
    const qint64 cliente = codiceCliente.trimmed().toLongLong(&numero);
    if (numero) {
        if (!m_cliente)
            m_cliente = std::make_unique<Istruzione>(
                m_conn, QStringLiteral("SELECT s.importo, s.TipoSpesa FROM spesepersonalizzate s "
                                       "JOIN clien c ON c.Codice = s.CodClien "
                                       "WHERE s.CodClien = ? AND s.CodiceSpesa = ? LIMIT 1"));
        voce = leggi(m_cliente->interroga({cliente, codiceSpesa}));
    }
    // The general value serves only when the client has no row: a client's row with a NULL amount
    // still wins.
    if (!voce) {
        if (auto it = m_generali.constFind(codiceSpesa); it != m_generali.cend()) {
            voce = *it;
        } else {
            if (!m_generale)
                m_generale = std::make_unique<Istruzione>(
                    m_conn, QStringLiteral("SELECT importo, TipoSpesa FROM speseaggiuntive WHERE Codice = ? LIMIT 1"));
            voce = leggi(m_generale->interroga({codiceSpesa}));
            // Kept by code alone, so the next client without a value of its own needs no second
            // general query.
            m_generali.insert(codiceSpesa, voce);
        }
    }
    m_perCliente.insert(chiave, voce);
    return voce;
}

void CatalogoSpese::dimentica()
{
    m_perCliente.clear();
    m_generali.clear();
}

Decimale CatalogoSpese::valuta(const QString &codiceCliente, const QString &codiceSpesa, Decimale nolo,
                               qint64 pesoKg)
{
    const std::optional<Voce> voce = cerca(codiceCliente, codiceSpesa);
    if (!voce)
        return {};
    if (!voce->importo)
        throw Errore(RegoleImporto::ErroreValoreNullo, QStringLiteral("SpeseVarie"),
                     QStringLiteral("Utilizzo non valido di Null: manca l'importo della spesa %1.").arg(codiceSpesa));
    return RegoleImporto::ImportoSpesa(voce->tipo, *voce->importo, nolo, pesoKg);
}
