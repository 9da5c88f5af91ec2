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

private:
    ServizioStampa::Intercettatore *m_precedente;
    QTemporaryDir m_cartella;
    std::vector<Lavoro> m_lavori;
    QStringList m_mancanti;

    bool mancante(const QString &nome) const;
};
