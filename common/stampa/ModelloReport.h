#pragma once

#include "ReportABande.h"

#include <QMap>
#include <QString>
#include <vector>

// A report template (`.rep`) as read from its file; the format is described
// in Modelli.md beside this file.
struct ModelloReport {
    // A piece of an element's text: literal, a field (with its pattern) or a parameter.
    struct Parte {
        enum class Tipo { Letterale, Campo, Parametro };
        Tipo tipo = Tipo::Letterale;
        QString testo;    // the literal, the field or the parameter name
        QString formato;  // pattern of a field
    };

    struct Elemento {
        enum class Tipo { Testo, Barre39, Immagine, Riquadro, Linea };
        Tipo tipo = Tipo::Testo;
        QString nome;
        QRectF area;  // a line runs from the top-left to the bottom-right corner
        std::vector<Parte> testo;
        Pagine::Carattere carattere;
        Pagine::Allineamento allineamento = Pagine::Allineamento::Sinistra;
        bool aCapo = false;
        double spessore = 0.2;
        QString file;  // picture, relative to the template's folder
        QString parametroFile;  // or the parameter whose value is the picture's path (none drawn when empty)
    };

    struct Sezione {
        ReportABande::TipoSezione tipo = ReportABande::TipoSezione::Dettaglio;
        double altezza = 0;
        std::vector<Elemento> elementi;
    };

    struct Dataset {
        QString nome;
        QString connessione;
        QString sql;
    };

    struct Parametro {
        QString nome;
        QString valore;
    };

    QString percorso;
    QString titolo;
    QSizeF formato{210.0, 297.0};
    QPageLayout::Orientation orientamento = QPageLayout::Portrait;
    QMarginsF margini{10, 10, 10, 10};
    QString datasetPrincipale;
    QStringList connessioni;
    std::vector<Dataset> dataset;
    std::vector<Parametro> parametri;
    std::vector<Sezione> sezioni;

    // Reads and checks a template. A file that cannot be read or a malformed
    // line raises error 5 naming the file and the line.
    static ModelloReport carica(const QString &percorso);
    static ModelloReport leggi(const QString &testo, const QString &nomeFile);

    Dataset *trovaDataset(const QString &nome);
    const Dataset *trovaDataset(const QString &nome) const;
    Parametro *trovaParametro(const QString &nome);
    bool haConnessione(const QString &nome) const;
    bool haParametro(const QString &nome) const;
};
