#pragma once

#include "importo/PrezzaturaNote.h"
#include "importo/ValoriImporto.h"

#include "ContestoLibreria.h"
#include "Decimale.h"
#include "Errore.h"
#include "TabellaLavoro.h"
#include "db/Valore.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Connessione;

class CatalogoSpese;

namespace TabellaFattura { class Scrittore; }

// One shipment of a `Dati` run, with its values already read.
struct SpedizioneDaPrezzare {
    QString codiceCliente;                   // FACODI
    QString codTariffa;                      // FACMPE, empty for the standard tariff
    QString linea;                           // TZZONA
    Decimale peso;                           // kg
    Decimale volume;                         // m3
    qint64 colli = 0;
    std::optional<Decimale> importoImposto;  // none: the freight is priced from the tariff
    QString codSpesa;                        // extra-charge code
    QString numeroLdv = QStringLiteral("1");
};

// The freight-amount engine. A run prices its source rows into the workstation's
// `Fat` work table; OttieniValore() returns the five sums and empties the table.
//
//   `Dati` run: set CodiceCliente, CodTariffa, Linea, Peso, Volume, Colli,
//   ImpSpediz ("0" = price from the tariff) and CodSpeseVarie, call
//   GeneraImporto(Dati), read OttieniValore().servizi for the extra service.
//   `strSql` run: set the statement (with its bound values) that selects notes
//   joined with their terms and zone tariff, call GeneraImporto(strSql).
//
// Statements run on the library's connection string, read at each call; the
// instance keeps one connection and its prepared statements while it lives.
class cImportoFattura : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString StringaSQL READ StringaSQL WRITE setStringaSQL)
    Q_PROPERTY(QString CodiceCliente READ CodiceCliente WRITE setCodiceCliente)
    Q_PROPERTY(QString Peso READ Peso WRITE setPeso)
    Q_PROPERTY(QString Volume READ Volume WRITE setVolume)
    Q_PROPERTY(QString Linea READ Linea WRITE setLinea)
    Q_PROPERTY(QString CodTariffa READ CodTariffa WRITE setCodTariffa)
    Q_PROPERTY(QString ImpSpediz READ ImpSpediz WRITE setImpSpediz)
    Q_PROPERTY(QString Colli READ Colli WRITE setColli)
    Q_PROPERTY(QString CodSpeseVarie READ CodSpeseVarie WRITE setCodSpeseVarie)
    Q_PROPERTY(QString NrLDV READ NrLDV WRITE setNrLDV)
    Q_PROPERTY(QString AnnoLdv READ AnnoLdv WRITE setAnnoLdv)

public:
    enum StringaODati { strSql = 1, Dati = 2 };
    Q_ENUM(StringaODati)

    static constexpr long ErroreNessunMovimento = NumeroErrore::ImportoNessunMovimento;
    static constexpr long ErroreInterno = NumeroErrore::ImportoErroreInterno;

    explicit cImportoFattura(const ContestoLibreria &contesto, QObject *parent = nullptr);
    ~cImportoFattura() override;

    // The weight rounded up to the next multiple of the step (at least one step).
    static qint64 PesoTassato(qint64 lngNumero, qint64 lngArrotondamento);
    // The text with its first comma replaced by a point; nothing else changes.
    static QString NumeroAmericano(const QString &strNum);

    // The five sums of the work table of the last run, then the table is emptied.
    // Fails when no run has completed on this instance.
    ValoriImporto OttieniValore();

    // One extra charge of a client: the client's own value, else the general one.
    Decimale SpeseVarie(const QString &strCodCli, const QString &strCodSpesa, Decimale dblCostoSpedizione,
                        qint64 lngPesoKg);

    // Prices the source rows of the mode into the work table: 1 the statement,
    // any other value the shipment of the properties. Errors: ErroreNessunMovimento
    // when there is nothing to price, ErroreInterno for any other failure.
    void GeneraImporto(int StrODati);
    // A `Dati` run over many shipments at once; shipments without invoicing terms
    // for their client, tariff and line are left out.
    void GeneraImporto(const std::vector<SpedizioneDaPrezzare> &spedizioni);

    QString StringaSQL() const { return m_sql; }
    void setStringaSQL(const QString &sql) { setStringaSQL(sql, {}); }
    // The statement of the `strSql` run with the values bound to its markers.
    void setStringaSQL(const QString &sql, const Parametri &parametri);

    // The rules a `strSql` run prices with (the freight dialog's by default;
    // the bordereau value's selection delivers LEIMS1 and FAQTFI too).
    void setCorsa(PrezzaturaNote::Corsa corsa) { m_corsa = corsa; }

    // The columns a `strSql` statement must deliver (note l, terms f, tariff z),
    // for callers that select no more than the run reads.
    static QString ColonneSorgente();
    // The selection that prices one stored note (by number and year) with its
    // client's invoicing terms and zone tariff for the note's first line.
    static std::pair<QString, Parametri> SelezioneNota(qint64 numero, qint64 anno);

    QString CodiceCliente() const { return m_codiceCliente; }
    void setCodiceCliente(const QString &v) { m_codiceCliente = v; }
    QString Peso() const { return m_peso; }
    void setPeso(const QString &v) { m_peso = v; }
    QString Volume() const { return m_volume; }
    void setVolume(const QString &v) { m_volume = v; }
    QString Linea() const { return m_linea; }
    void setLinea(const QString &v) { m_linea = v; }
    QString CodTariffa() const { return m_codTariffa; }
    void setCodTariffa(const QString &v) { m_codTariffa = v; }
    QString ImpSpediz() const { return m_impSpediz; }
    void setImpSpediz(const QString &v) { m_impSpediz = v; }
    QString Colli() const { return m_colli; }
    void setColli(const QString &v) { m_colli = v; }
    QString CodSpeseVarie() const { return m_codSpeseVarie; }
    void setCodSpeseVarie(const QString &v) { m_codSpeseVarie = v; }
    QString NrLDV() const { return m_nrLdv; }
    void setNrLDV(const QString &v) { m_nrLdv = v; }
    QString AnnoLdv() const { return m_annoLdv; }
    void setAnnoLdv(const QString &v) { m_annoLdv = v; }

    // Mode of the last GeneraImporto.
    int modo() const { return m_modo; }

private:
    struct Sessione;
    Sessione &sessione();
    // Runs the work on the session; a database error closes the session.
    template<class F> decltype(auto) suSessione(F &&lavoro);
    SpedizioneDaPrezzare spedizioneDaProprieta() const;
    void esegui(int modo, const std::vector<SpedizioneDaPrezzare> *spedizioni);
    qint64 CreaFattura(Sessione &s);
    qint64 CreaFatturaDati(Sessione &s, const std::vector<SpedizioneDaPrezzare> &spedizioni);

    const ContestoLibreria &m_contesto;
    QString m_sql;
    Parametri m_parametriSql;
    QString m_codiceCliente, m_peso, m_volume, m_linea, m_codTariffa, m_impSpediz, m_colli, m_codSpeseVarie;
    QString m_nrLdv, m_annoLdv;
    int m_modo = 0;
    PrezzaturaNote::Corsa m_corsa = PrezzaturaNote::Corsa::Importo;
    std::optional<TabellaLavoro> m_tabella;  // work table of the last completed run
    std::unique_ptr<Sessione> m_sessione;
};
