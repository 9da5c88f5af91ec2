#pragma once

#include "Documento.h"
#include "Errore.h"
#include "db/Recordset.h"

#include <QMarginsF>
#include <array>
#include <functional>

// A banded report laid out from the rows of a recordset: report header, page
// header, group header, one detail band per row, group footer, page footer
// and report footer, each band a list of controls placed in millimetres from
// the band's top-left corner (mmDaTwip for layouts measured in twips). The
// code-built layouts and the template engine both sit on it.
//
// Controls: fixed labels (a caption may hold "%p", the page number, and "%P",
// the number of pages), fields bound to a column with a pattern or a format
// callback that may replace the text printed, lines, boxes, pictures and
// Code 39 barcodes bound to a column. The report header reads the first row,
// a page header the first row of its page, the page footer the last row of
// its page and the report footer the last row.
//
// Master and detail: the rows may come in groups, a master row with its
// detail rows (relaziona pairs them in memory); the group header and footer
// read the master row, and a field of the group footer marked `somma` prints
// the sum of its column over the group's detail rows. A band is never split
// across pages; a field marked `cresce` wraps and makes its band as tall as
// its text needs.
class ReportABande
{
public:
    enum class TipoSezione {
        IntestazioneReport,
        IntestazionePagina,
        IntestazioneGruppo,
        Dettaglio,
        PiedeGruppo,
        PiedePagina,
        PiedeReport
    };

    // Millimetres of a measure in twips (1440 to the inch).
    static constexpr double mmDaTwip(double twip) { return twip * 25.4 / 1440.0; }
    static constexpr QRectF rettangoloTwip(double sinistra, double cima, double larghezza, double altezza)
    {
        return QRectF(mmDaTwip(sinistra), mmDaTwip(cima), mmDaTwip(larghezza), mmDaTwip(altezza));
    }

    // A master row (the current row of `testata`) and its detail rows.
    struct Gruppo {
        Recordset testata;
        Recordset righe;
    };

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
        bool cresce = false;  // wraps and grows downwards, its band with it
        bool somma = false;   // in a group footer: the sum of `campo` over the group's rows
        QImage immagine;
        double spessore = 0.2;
    };

    struct Sezione {
        QString nome;
        double altezza = 0;
        bool visibile = true;
        bool nuovaPagina = false;  // starts a new page (a group header)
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

    // The picture of control `nome` of section `sezione` from the file
    // `percorso` when that file exists (no file, no picture); a file that is no
    // picture raises error 481.
    void caricaImmagine(const QString &sezione, const QString &nome, const QString &percorso);

    // Lays the rows out on pages, as one group whose master row is the first
    // row. An empty recordset gives the headers and footers only.
    Pagine::Documento genera(Recordset dati) const;
    // Lays the groups out in order, each its header, detail rows and footer.
    Pagine::Documento genera(const std::vector<Gruppo> &gruppi) const;

    // One group for each row of `testate`, with the rows of `dettagli` whose
    // columns `chiaviDettaglio` hold the master row's `chiaviTestata` (values
    // compared as text, letter case ignored), in their order.
    static std::vector<Gruppo> relaziona(const Recordset &testate, const Recordset &dettagli,
                                         const QStringList &chiaviTestata, const QStringList &chiaviDettaglio);

private:
    Controllo &aggiungi(TipoSezione s, Controllo c);

    std::array<Sezione, 7> m_sezioni;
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
