#pragma once

#include "ServizioStampa.h"

#include <QTemporaryDir>
#include <vector>

// Collects the jobs of the print service while it lives, instead of sending
// them to printers or previews: each job as its page model and as a PDF file
// that can be read back. For tests.
class CatturaStampe : public ServizioStampa::Intercettatore
{
public:
    struct Lavoro {
        Pagine::Documento documento;
        ServizioStampa::Lavoro dati;
        QString pdf;

        // The PDF's text as pdftotext reads it, layout kept.
        QString testo() const;
        // Whether every word of `testo` is printed whole inside `area` (mm
        // from the sheet's top-left corner) on one page of the PDF.
        bool interoNelRiquadro(const QString &testo, const QRectF &area) const;
        // The same for text `t`, an element of the job's document, inside the
        // area it is drawn in: its own, or a taller one when it runs over it.
        bool interoDoveDisegnato(const Pagine::Testo &t) const;
    };

    // A word of a PDF as pdftotext places it: page (from 0) and box in mm.
    struct Parola {
        int pagina;
        QString testo;
        QRectF area;
    };

    CatturaStampe();
    ~CatturaStampe() override;
    CatturaStampe(const CatturaStampe &) = delete;
    CatturaStampe &operator=(const CatturaStampe &) = delete;

    void ricevi(const Pagine::Documento &documento, const ServizioStampa::Lavoro &lavoro) override;

    // Jobs for the printer `nome` (empty or "(Predefinita)": the default) fail
    // with error 482, as on a workstation where it is not installed.
    void togliStampante(const QString &nome) { m_mancanti << nome; }

    const std::vector<Lavoro> &lavori() const { return m_lavori; }
    void svuota() { m_lavori.clear(); }

    // Text of a PDF file through pdftotext (empty when it cannot be read).
    static QString testoPdf(const QString &percorso);
    static std::vector<Parola> paroleDelPdf(const QString &percorso);

private:
    ServizioStampa::Intercettatore *m_precedente;
    QTemporaryDir m_cartella;
    std::vector<Lavoro> m_lavori;
    QStringList m_mancanti;

    bool mancante(const QString &nome) const;
};
