#pragma once

#include "LettureTabelle.h"
#include "LocalitaScarico.h"
#include "db/FonteConnessioni.h"

#include <QList>
#include <QString>
#include <optional>

namespace spedizioni {

// The reads of the entry window: code tables, the client, localities, the
// settings row, a saved note. The reads share one connection from the
// library's source, opened at the first read, kept by the copies of this object
// and opened again at once when it was lost (a server that cannot be reached is
// reported at once); every value is bound.
class LettureBollettazione
{
public:
    explicit LettureBollettazione(FonteConnessioni fonte)
        : m_conn(std::make_shared<ConnessioneTenuta>(std::move(fonte), ConnessioneTenuta::Ripresa::Riapri))
    {
    }

    const FonteConnessioni &fonte() const { return m_conn->fonte(); }

    struct Cliente {
        QString codice;
        QString ragioneSociale;
        int modoStampa = 0;  // CLSTAM
        // The client's premises: where a pickup collects the goods.
        QString indirizzo;
        QString cap;  // CLCAP
        QString localita;
        QString provincia;
        QString iva;
    };
    // The client whose Codice equals the code read as a number; none when the
    // text is no number or no client has it.
    std::optional<Cliente> cliente(const QString &codice) const;

    // descrizione of the codicizona row, none when the line does not exist.
    std::optional<QString> descrizioneZona(const QString &linea) const;

    // A client zone tariff exists for client and line (and tariff table when given).
    bool tariffaZonaPresente(const QString &cliente, const QString &linea,
                             const std::optional<QString> &codiceTariffa) const;

    using Localita = LettureTabelle::Localita;
    std::optional<Localita> localita(const QString &nome) const;
    // What the unloading locality of a full-load movement fills.
    std::optional<LocalitaScarico> localitaScarico(const QString &nome) const;

    // The kilometres of a zone line (codicizona); 0 for a line that does not exist.
    Decimale kmZona(const QString &linea) const;

    struct Vettore {
        QString codice;
        QString ragioneSociale;
    };
    // The default carrier of the settings row, when it is a known supplier.
    std::optional<Vettore> vettorePredefinito() const;

    // descrizione of the region with that numeric code.
    std::optional<QString> descrizioneRegione(Decimale codice) const;
    // RagioneSociale of the supplier with that numeric code.
    std::optional<QString> ragioneSocialeFornitore(Decimale codice) const;

    // CodFiliale of the settings row; error when the row is missing.
    QString codiceFiliale() const;

    using Porto = LettureTabelle::Porto;
    QList<Porto> porti() const;

    // A saved note of the client by its full key, with the carrier's name
    // (vettore), the extra charge's description (SpeseAggiuntive) and the tariff's
    // description (DescrizioneTariffa). Empty when the note is missing or the
    // client's invoicing terms do not cover its tariff code.
    Recordset ldvCliente(const QString &filiale, const QString &numero, const QString &anno,
                         const QString &cliente) const;

    // Statements with their values for the table-lookup dialog.
    struct Interrogazione {
        QString sql;
        Parametri parametri;
    };
    // The localities from the typed one on, the first 200 (every one when `tutte`).
    static Interrogazione ricercaLocalita(const QString &testoDigitato, bool tutte = false);
    static Interrogazione ricercaCodiciTariffa(const QString &cliente);
    static Interrogazione ricercaSpeseAggiuntive();
    static Interrogazione ricercaRegioni();

private:
    std::shared_ptr<ConnessioneTenuta> m_conn;
};

// A number as a clerk types it (decimal comma), for the "is it numeric" checks.
std::optional<Decimale> numeroDigitato(const QString &testo);

} // namespace spedizioni
