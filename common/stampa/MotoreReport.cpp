/*
 * Turns a loaded template, with its parameters, queries and connection strings, into a document
 * and sends it to preview or printer. A template must be loaded before its title, parameters,
 * connections or datasets can be set; printer and preview choice do not depend on it. To compose,
 * the template's sections become bands of a ReportABande, and the rows of the main dataset are
 * then laid out through them.
 */
#include "MotoreReport.h"

#include "Errore.h"
#include "Formato.h"
#include "ServizioStampa.h"
#include "db/Connessione.h"
#include "db/FonteConnessioni.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

const QString Origine = QStringLiteral("Motore report");

Errore nonDichiarato(const QString &cosa, const QString &nome)
{
    return Errore(NumeroErrore::ArgomentoNonValido, Origine,
                  QStringLiteral("Il modello non dichiara %1 \"%2\".").arg(cosa, nome));
}

QString componiTesto(const std::vector<ModelloReport::Parte> &parti, const ModelloReport &modello,
                     const Recordset &riga)
{
    // Away from a row, as with an empty result, fields print nothing while literals and parameters
    // still appear.
    const bool suRiga = !riga.eof() && !riga.bof();
    QString r;
    for (const ModelloReport::Parte &p : parti) {
        switch (p.tipo) {
        case ModelloReport::Parte::Tipo::Letterale:
            r += p.testo;
            break;
        case ModelloReport::Parte::Tipo::Parametro:
            // The value goes in as it is: braces inside it are not expanded again.
            for (const ModelloReport::Parametro &par : modello.parametri)
                if (par.nome.compare(p.testo, Qt::CaseInsensitive) == 0)
                    r += par.valore;
            break;
        case ModelloReport::Parte::Tipo::Campo:
            if (suRiga)
                r += Formato::applica(riga.campo(p.testo), p.formato);
            break;
        }
    }
    return r;
}

} // namespace

void MotoreReport::verificaCaricato() const
{
    if (!m_caricato)
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine, QStringLiteral("Nessun modello caricato."));
}

ModelloReport &MotoreReport::caricato()
{
    verificaCaricato();
    return m_modello;
}

const ModelloReport &MotoreReport::caricato() const
{
    verificaCaricato();
    return m_modello;
}

void MotoreReport::caricaModello(const QString &percorso)
{
    // If carica throws, the assignment does not happen and the former template stays in use with
    // its settings.
    m_modello = ModelloReport::carica(percorso);
    m_caricato = true;
    // Connection strings and query values are keyed by names of the old template, so they go with
    // it; the printer and preview choice stay.
    m_connessioni.clear();
    m_valoriDataset.clear();
}

void MotoreReport::impostaTitolo(const QString &titolo)
{
    caricato().titolo = titolo;
}

void MotoreReport::impostaParametro(const QString &nome, const QString &valore)
{
    ModelloReport::Parametro *p = caricato().trovaParametro(nome);
    if (!p)
        throw nonDichiarato(QStringLiteral("il parametro"), nome);
    p->valore = valore;
}

void MotoreReport::impostaConnessione(const QString &nome, const QString &stringaConnessione)
{
    if (!caricato().haConnessione(nome))
        throw nonDichiarato(QStringLiteral("la connessione"), nome);
    // Stored under the lower-case name because the template's look-ups ignore case; righe lowers
    // the dataset's connection name in the same way.
    m_connessioni.insert(nome.toLower(), stringaConnessione);
}

void MotoreReport::impostaSqlDataset(const QString &nome, const QString &sql, const Parametri &valori)
{
    ModelloReport::Dataset *d = caricato().trovaDataset(nome);
    if (!d)
        throw nonDichiarato(QStringLiteral("il dataset"), nome);
    // Changes the loaded copy of the template, so loading it again brings back the query from the
    // file.
    d->sql = sql;
    m_valoriDataset.insert(nome.toLower(), valori);
}

void MotoreReport::impostaStampante(const QString &stampante)
{
    m_stampante = stampante;
}

void MotoreReport::impostaAnteprima(bool anteprima)
{
    m_anteprima = anteprima;
}

Recordset MotoreReport::righe() const
{
    const ModelloReport &m = caricato();
    if (m.datasetPrincipale.isEmpty())
        return {};
    // The pointer is not tested because reading the template already refused a main dataset that
    // is not declared.
    const ModelloReport::Dataset &d = *m.trovaDataset(m.datasetPrincipale);
    const QString stringa = m_connessioni.value(d.connessione.toLower());
    if (stringa.isEmpty())
        throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                     QStringLiteral("Manca la stringa di connessione di \"%1\".").arg(d.connessione));
    Connessione conn = FonteConnessioni(stringa).apri();
    // A dataset whose query was not replaced has no stored values, so value() supplies an empty
    // set.
    return conn.interroga(d.sql, m_valoriDataset.value(d.nome.toLower()));
}

// Builds the bands from the template. The text formatters keep a reference to this engine's model,
// so the returned report must not outlive the engine.
ReportABande MotoreReport::report() const
{
    const ModelloReport &m = caricato();
    ReportABande r(m.titolo);
    r.formato = m.formato;
    r.orientamento = m.orientamento;
    r.margini = m.margini;
    // Bands start hidden, so one the template leaves out stays off; the loop below shows those it
    // declares.
    for (auto &s : {ReportABande::TipoSezione::IntestazioneReport, ReportABande::TipoSezione::IntestazionePagina,
                    ReportABande::TipoSezione::Dettaglio, ReportABande::TipoSezione::PiedePagina,
                    ReportABande::TipoSezione::PiedeReport})
        r.sezione(s).visibile = false;

    using Tipo = ModelloReport::Elemento::Tipo;
    for (const ModelloReport::Sezione &s : m.sezioni) {
        // Two sections of the same type fill the same band, and the height of the later one stays.
        ReportABande::Sezione &sezione = r.sezione(s.tipo);
        sezione.visibile = true;
        sezione.altezza = s.altezza;
        for (const ModelloReport::Elemento &e : s.elementi) {
            // The parts are copied into the formatter, which ignores the value it is handed and
            // composes its text from the row.
            const auto testo = [parti = e.testo, &m](const Valore &, const Recordset &riga) {
                return componiTesto(parti, m, riga);
            };
            switch (e.tipo) {
            case Tipo::Testo:
                r.campo(s.tipo, e.nome, e.area, QString(), QString(), e.carattere, e.allineamento).formattatore = testo;
                // The control just added is the last of the band.
                sezione.controlli.back().aCapo = e.aCapo;
                break;
            case Tipo::Barre39:
                r.codiceBarre39(s.tipo, e.nome, e.area, QString(), e.carattere).formattatore = testo;
                break;
            case Tipo::Riquadro:
                r.riquadro(s.tipo, e.nome, e.area, e.spessore);
                break;
            case Tipo::Linea:
                r.linea(s.tipo, e.nome, e.area.topLeft(), e.area.bottomRight(), e.spessore);
                break;
            case Tipo::Immagine: {
                // A relative path starts from the template's folder and an absolute one is kept. A
                // path from a parameter replaces it below and is used as given.
                QString file = QFileInfo(m.percorso).dir().filePath(e.file);
                if (!e.parametroFile.isEmpty()) {
                    file.clear();
                    for (const ModelloReport::Parametro &par : m.parametri)
                        if (par.nome.compare(e.parametroFile, Qt::CaseInsensitive) == 0)
                            file = par.valore;
                    // Leaves only the switch: this picture is skipped and the next element
                    // follows.
                    if (file.isEmpty())
                        break;
                }
                QImageReader lettore(file);
                QImage immagine = lettore.read();
                if (immagine.isNull())
                    throw Errore(NumeroErrore::ArgomentoNonValido, Origine,
                                 QStringLiteral("Impossibile leggere l'immagine \"%1\".").arg(file));
                r.immagine(s.tipo, e.nome, e.area).immagine = immagine;
                break;
            }
            }
        }
    }
    return r;
}

Pagine::Documento MotoreReport::componi() const
{
    // report() is evaluated before its argument under C++17 rules, so an unreadable picture raises
    // its error before the database is opened.
    return report().genera(righe());
}

void MotoreReport::esegui() const
{
    // Composed in full before any output, so a failing query or picture sends nothing to the
    // printer.
    const Pagine::Documento documento = componi();
    if (m_anteprima)
        ServizioStampa::anteprima(documento);
    else
        ServizioStampa::stampa(documento, m_stampante, 1);
}
