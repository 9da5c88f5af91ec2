#pragma once

#include "ModelloReport.h"
#include "db/Valore.h"

#include <QMap>

// Runs a report template: the caller names the template, gives the connection
// strings of its named connections, may replace the query of a dataset, sets
// parameters, chooses printer or preview, then runs it; each run lays the
// document out afresh and prints (or shows) it once.
class MotoreReport
{
public:
    // Loads the template; errors as ModelloReport::carica.
    void caricaModello(const QString &percorso);
    void impostaTitolo(const QString &titolo);
    // Error 5 for a parameter, connection or dataset the template does not declare.
    void impostaParametro(const QString &nome, const QString &valore);
    void impostaConnessione(const QString &nome, const QString &stringaConnessione);
    void impostaSqlDataset(const QString &nome, const QString &sql, const Parametri &valori = {});
    // The printer the runs go to; empty or "(Predefinita)" means the system default.
    void impostaStampante(const QString &stampante);
    void impostaAnteprima(bool anteprima);

    const ModelloReport &modello() const { return m_modello; }

    // Runs the query of the main dataset and lays the document out.
    Pagine::Documento componi() const;
    // Lays out and prints, or shows the preview.
    void esegui() const;

private:
    void verificaCaricato() const;
    ModelloReport &caricato();
    const ModelloReport &caricato() const;
    Recordset righe() const;
    ReportABande report() const;

    bool m_caricato = false;
    ModelloReport m_modello;
    QMap<QString, QString> m_connessioni;  // lower-case name -> connection string
    QMap<QString, Parametri> m_valoriDataset;
    QString m_stampante;
    bool m_anteprima = false;
};
