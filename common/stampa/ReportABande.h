#pragma once

#include "Documento.h"
#include "Errore.h"
#include "db/Recordset.h"

#include <QMarginsF>
#include <array>
#include <functional>

// A banded report laid out from the rows of a recordset: report header, page
// header, one detail band per row, page footer and report footer, each band a
// list of controls placed in millimetres from the band's top-left corner.
// The code-built layouts and the template engine both sit on it.
//
// Controls: fixed labels (a caption may hold "%p", the page number, and "%P",
// the number of pages), fields bound to a column with a pattern or a format
// callback that may replace the text printed, lines, boxes, pictures and
// Code 39 barcodes bound to a column. The report header reads the first row,
// a page header the first row of its page, the page footer the last row of
// its page and the report footer the last row.
class ReportABande
{
public:
    enum class TipoSezione { IntestazioneReport, IntestazionePagina, Dettaglio, PiedePagina, PiedeReport };

    // A field's format callback: gets the field's value and the current row,
    // returns the text printed.
    using Formattatore = std::function<QString(const Valore &valore, const Recordset &riga)>;

    struct Controllo {
        enum class Tipo { Etichetta, Campo, Linea, Riquadro, Immagine, CodiceBarre39 };
        Tipo tipo = Tipo::Etichetta;
        QString nome;
        QRectF area;  // a line runs from the top-left to the bottom-right corner
        QString testo;
        QString campo;
        QString formato;
        Formattatore formattatore;
        Pagine::Carattere carattere;
        Pagine::Allineamento allineamento = Pagine::Allineamento::Sinistra;
        bool aCapo = false;
        QImage immagine;
        double spessore = 0.2;
    };

    struct Sezione {
        QString nome;
        double altezza = 0;
        bool visibile = true;
        std::vector<Controllo> controlli;

        // The control of that name (letter case ignored); error 5 when missing.
        Controllo &controllo(const QString &nome);
        bool haControllo(const QString &nome) const;
    };

    // Error number of a layout cancelled from the duration question.
    static constexpr long StampaAnnullata = NumeroErrore::InterruzioneUtente;

    explicit ReportABande(QString titolo = {});

    QString titolo;
    QSizeF formato{210.0, 297.0};
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    QMarginsF margini{10, 10, 10, 10};

    // Called after each band with the seconds spent laying out; returning
    // true cancels the layout with error StampaAnnullata.
    std::function<bool(int secondi)> durata;

    Sezione &sezione(TipoSezione tipo) { return m_sezioni[size_t(tipo)]; }
    const Sezione &sezione(TipoSezione tipo) const { return m_sezioni[size_t(tipo)]; }
    // The section of that name (letter case ignored); error 5 when missing.
    Sezione &sezione(const QString &nome);

    // Building helpers; each returns the control added.
    Controllo &etichetta(TipoSezione s, const QString &nome, const QRectF &area, const QString &testo,
                         const Pagine::Carattere &carattere = {},
                         Pagine::Allineamento allineamento = Pagine::Allineamento::Sinistra);
    Controllo &campo(TipoSezione s, const QString &nome, const QRectF &area, const QString &campo,
                     const QString &formato = {}, const Pagine::Carattere &carattere = {},
                     Pagine::Allineamento allineamento = Pagine::Allineamento::Sinistra);
    Controllo &linea(TipoSezione s, const QString &nome, QPointF da, QPointF a, double spessore = 0.2);
    Controllo &riquadro(TipoSezione s, const QString &nome, const QRectF &area, double spessore = 0.2);
    Controllo &immagine(TipoSezione s, const QString &nome, const QRectF &area);
    Controllo &codiceBarre39(TipoSezione s, const QString &nome, const QRectF &area, const QString &campo,
                             const Pagine::Carattere &carattere = {});

    // Lays the rows out on pages. An empty recordset gives the headers and
    // footers only.
    Pagine::Documento genera(Recordset dati) const;

private:
    Controllo &aggiungi(TipoSezione s, Controllo c);

    std::array<Sezione, 5> m_sezioni;
};

// The question a long print asks: first after 20 seconds, then every further
// 20 seconds; a reported time lower than the last one starts a new count.
class AvvisoDurata
{
public:
    bool daChiedere(int secondi);

private:
    int m_ultimo = 0;
};
