/*
 * Parses the text of a report template line by line into a ModelloReport and stops at the first
 * mistake. The reader remembers which block was opened last, and properties and elements go to the
 * newest entry of that block, so the order of lines matters: a parameter must be declared above
 * the elements that mention it. Connections and the main dataset are checked after the last line,
 * so a dataset may stand above its connection. Look-ups by name ignore letter case.
 */
#include "ModelloReport.h"

#include "Errore.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

using Tipo = ModelloReport::Elemento::Tipo;

// One word of an element line, with its quotes and escapes already resolved.
struct Gettone {
    QString testo;
    // Set by a quote at the very start of the word, so nome="A B" is still an option and not the
    // element's text.
    bool traVirgolette = false;
};

// One reader serves one text: the line count and the open block are not reset when leggi starts.
class Lettore
{
public:
    Lettore(QString nomeFile) : m_file(std::move(nomeFile)) {}

    // Callers rely on this not returning: tipoSezione, for instance, dereferences its iterator
    // right after the check that calls it.
    [[noreturn]] void errore(const QString &messaggio) const
    {
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Modello report"),
                     QStringLiteral("Modello \"%1\", riga %2: %3").arg(m_file).arg(m_riga).arg(messaggio));
    }

    // Sorts each line by its form: comment, block heading, property, and whatever is left as an
    // element of the open section. The tests depend on this order, since an element has no mark of
    // its own.
    void leggi(const QString &testo, ModelloReport &m)
    {
        const QStringList righe = testo.split(u'\n');
        for (const QString &grezza : righe) {
            ++m_riga;
            // Trimming also removes the carriage return that splitting on '\n' leaves at the end
            // of a Windows line.
            const QString riga = grezza.trimmed();
            if (riga.isEmpty() || riga.startsWith(u'#') || riga.startsWith(u';'))
                continue;
            if (riga.startsWith(u'[')) {
                apriBlocco(riga, m);
                continue;
            }
            const qsizetype uguale = riga.indexOf(u'=');
            const QString chiave = uguale > 0 ? riga.left(uguale).trimmed() : QString();
            // A key is letters only, which keeps element lines apart from properties: in testo 10
            // 5 40 6 "A=B" the part before '=' holds blanks and digits, so the line goes on to
            // elemento.
            static const QRegularExpression nomeChiave(QStringLiteral("^[A-Za-z]+$"));
            if (uguale > 0 && nomeChiave.match(chiave).hasMatch()) {
                // Only property values have a trailing comment removed. An element line is split
                // whole, so a '#' after its options is refused as an invalid option.
                proprieta(chiave.toLower(), togliCommento(riga.mid(uguale + 1)).trimmed(), m);
                continue;
            }
            if (m_blocco != Blocco::Sezione)
                errore(QStringLiteral("riga non riconosciuta \"%1\"").arg(riga));
            m.sezioni.back().elementi.push_back(elemento(riga, m));
        }
        // These checks need the whole template, so an error raised here carries the number of the
        // last line.
        verifica(m);
    }

private:
    enum class Blocco { Nessuno, Modello, Connessione, Dataset, Parametro, Sezione };

    // A value may end with a comment after a blank; a '#' inside a query or a text is kept.
    static QString togliCommento(const QString &valore)
    {
        // Needs a blank before the '#' and no double quote after it: "12 # mm" becomes "12", while
        // "A#1" stays whole.
        static const QRegularExpression commento(QStringLiteral("\\s+#[^\"]*$"));
        QString v = valore;
        return v.remove(commento);
    }

    // Opens a block and, except for modello, appends its entry at once, so the properties that
    // follow can fill it. A repeated heading adds another entry and does not reopen the earlier
    // one.
    void apriBlocco(const QString &riga, ModelloReport &m)
    {
        if (!riga.endsWith(u']'))
            errore(QStringLiteral("intestazione di blocco non chiusa"));
        // simplified() folds runs of blanks, so "[ sezione   dettaglio ]" still splits into two
        // parts.
        const QStringList parti = riga.mid(1, riga.size() - 2).simplified().split(u' ');
        const QString tipo = parti.value(0).toLower();
        // value() gives an empty string when the name is missing, where an index would be out of
        // range; the next test then rejects the heading unless it is modello.
        const QString nome = parti.value(1);
        if (parti.size() > 2 || (tipo != QStringLiteral("modello") && nome.isEmpty()))
            errore(QStringLiteral("intestazione di blocco non valida \"%1\"").arg(riga));
        if (tipo == QStringLiteral("modello")) {
            m_blocco = Blocco::Modello;
        } else if (tipo == QStringLiteral("connessione")) {
            m_blocco = Blocco::Connessione;
            m.connessioni << nome;
        } else if (tipo == QStringLiteral("dataset")) {
            m_blocco = Blocco::Dataset;
            m.dataset.push_back({nome, {}, {}});
        } else if (tipo == QStringLiteral("parametro")) {
            m_blocco = Blocco::Parametro;
            m.parametri.push_back({nome, {}});
        } else if (tipo == QStringLiteral("sezione")) {
            m_blocco = Blocco::Sezione;
            ModelloReport::Sezione s;
            s.tipo = tipoSezione(nome);
            m.sezioni.push_back(s);
        } else {
            errore(QStringLiteral("blocco sconosciuto \"%1\"").arg(tipo));
        }
    }

    ReportABande::TipoSezione tipoSezione(const QString &nome) const
    {
        using T = ReportABande::TipoSezione;
        static const QMap<QString, T> tipi{{QStringLiteral("intestazione-report"), T::IntestazioneReport},
                                           {QStringLiteral("intestazione-pagina"), T::IntestazionePagina},
                                           {QStringLiteral("dettaglio"), T::Dettaglio},
                                           {QStringLiteral("piede-pagina"), T::PiedePagina},
                                           {QStringLiteral("piede-report"), T::PiedeReport}};
        const auto i = tipi.constFind(nome.toLower());
        if (i == tipi.cend())
            errore(QStringLiteral("sezione sconosciuta \"%1\"").arg(nome));
        return *i;
    }

    double numero(const QString &testo) const
    {
        bool ok = false;
        const double n = testo.trimmed().toDouble(&ok);
        if (!ok)
            errore(QStringLiteral("\"%1\" non è un numero").arg(testo));
        return n;
    }

    // Stores a property in the entry its block opened; the key arrives in lower case. Accepted
    // keys return from inside the switch, so the error at the end is reached only before the first
    // block or in a connection, which takes no properties.
    void proprieta(const QString &chiave, const QString &valore, ModelloReport &m)
    {
        // The back() calls below have an entry to refer to, because apriBlocco sets these block
        // states together with a push_back.
        switch (m_blocco) {
        case Blocco::Modello:
            if (chiave == QStringLiteral("titolo")) {
                m.titolo = valore;
            } else if (chiave == QStringLiteral("formato")) {
                // "210 x 297" splits into "210 " and " 297"; numero trims the blanks. Lowering the
                // case first lets a capital X separate them too.
                const QStringList d = valore.toLower().split(u'x');
                if (d.size() != 2)
                    errore(QStringLiteral("formato atteso come LARGHEZZA x ALTEZZA"));
                m.formato = QSizeF(numero(d[0]), numero(d[1]));
            } else if (chiave == QStringLiteral("orientamento")) {
                if (valore.compare(QStringLiteral("verticale"), Qt::CaseInsensitive) == 0)
                    m.orientamento = QPageLayout::Portrait;
                else if (valore.compare(QStringLiteral("orizzontale"), Qt::CaseInsensitive) == 0)
                    m.orientamento = QPageLayout::Landscape;
                else
                    errore(QStringLiteral("orientamento \"%1\" non valido").arg(valore));
            } else if (chiave == QStringLiteral("margini")) {
                const QStringList d = valore.simplified().split(u' ');
                if (d.size() != 4)
                    errore(QStringLiteral("margini attesi come SINISTRO ALTO DESTRO BASSO"));
                // QMarginsF takes left, top, right, bottom, the same order as the template line.
                m.margini = QMarginsF(numero(d[0]), numero(d[1]), numero(d[2]), numero(d[3]));
            } else if (chiave == QStringLiteral("dataset")) {
                m.datasetPrincipale = valore;
            } else {
                errore(QStringLiteral("proprietà sconosciuta \"%1\"").arg(chiave));
            }
            return;
        case Blocco::Dataset:
            if (chiave == QStringLiteral("connessione"))
                m.dataset.back().connessione = valore;
            else if (chiave == QStringLiteral("sql"))
                m.dataset.back().sql = valore;
            else
                errore(QStringLiteral("proprietà sconosciuta \"%1\"").arg(chiave));
            return;
        case Blocco::Parametro:
            if (chiave != QStringLiteral("valore"))
                errore(QStringLiteral("proprietà sconosciuta \"%1\"").arg(chiave));
            m.parametri.back().valore = valore;
            return;
        case Blocco::Sezione:
            if (chiave != QStringLiteral("altezza"))
                errore(QStringLiteral("proprietà sconosciuta \"%1\"").arg(chiave));
            m.sezioni.back().altezza = numero(valore);
            return;
        case Blocco::Connessione:
        case Blocco::Nessuno:
            break;
        }
        errore(QStringLiteral("proprietà \"%1\" fuori posto").arg(chiave));
    }

    // Splits an element line at the blanks outside quotes: testo 0 0 40 5 "Due parole" grassetto
    // gives seven words, of which the sixth is Due parole and is marked as quoted.
    std::vector<Gettone> gettoni(const QString &riga) const
    {
        std::vector<Gettone> r;
        qsizetype i = 0;
        while (i < riga.size()) {
            if (riga[i].isSpace()) {
                ++i;
                continue;
            }
            Gettone g;
            bool virgolette = false;
            g.traVirgolette = riga[i] == u'"';
            while (i < riga.size() && (virgolette || !riga[i].isSpace())) {
                const QChar c = riga[i++];
                if (c == u'"') {
                    // A quote switches the state wherever it stands in a word and is not kept, so
                    // an option's value can hold blanks as well.
                    virgolette = !virgolette;
                } else if (virgolette && c == u'\\' && i < riga.size()) {
                    // Between quotes a backslash takes the next character as it is: \" gives a
                    // quote, and a quoted path needs its backslashes doubled. Outside quotes it is
                    // an ordinary character.
                    g.testo += riga[i++];
                } else {
                    g.testo += c;
                }
            }
            if (virgolette)
                errore(QStringLiteral("virgolette non chiuse"));
            r.push_back(g);
        }
        return r;
    }

    // Cuts a text into parts in printing order: "N. {numero|0000} di {@ditta}" gives the literal
    // "N. ", the field numero with pattern 0000, the literal " di " and the parameter ditta.
    std::vector<ModelloReport::Parte> espressione(const QString &testo, const ModelloReport &m) const
    {
        std::vector<ModelloReport::Parte> parti;
        QString letterale;
        // Runs before each placeholder and once at the end, so literals keep their place among the
        // other parts; an empty run adds nothing.
        auto chiudiLetterale = [&] {
            if (!letterale.isEmpty())
                parti.push_back({ModelloReport::Parte::Tipo::Letterale, letterale, {}});
            letterale.clear();
        };
        for (qsizetype i = 0; i < testo.size(); ++i) {
            const QChar c = testo[i];
            // A doubled brace stands for the brace itself and must be tested before the single
            // ones: "{{x}}" prints {x}.
            if ((c == u'{' || c == u'}') && i + 1 < testo.size() && testo[i + 1] == c) {
                letterale += c;
                ++i;
                continue;
            }
            if (c == u'}')
                errore(QStringLiteral("graffa chiusa senza apertura"));
            if (c != u'{') {
                letterale += c;
                continue;
            }
            // The first closing brace ends the placeholder, so a pattern cannot contain one.
            const qsizetype fine = testo.indexOf(u'}', i);
            if (fine < 0)
                errore(QStringLiteral("graffa aperta senza chiusura"));
            const QString dentro = testo.mid(i + 1, fine - i - 1).trimmed();
            i = fine;
            chiudiLetterale();
            if (dentro.startsWith(u'@')) {
                const QString nome = dentro.mid(1).trimmed();
                if (!m.haParametro(nome))
                    errore(QStringLiteral("parametro non dichiarato \"%1\"").arg(nome));
                parti.push_back({ModelloReport::Parte::Tipo::Parametro, nome, {}});
            } else {
                // The first bar separates name and pattern; further bars belong to the pattern.
                // Field names are not checked against the query here, unlike parameters.
                const qsizetype barra = dentro.indexOf(u'|');
                const QString campo = (barra < 0 ? dentro : dentro.left(barra)).trimmed();
                if (campo.isEmpty())
                    errore(QStringLiteral("campo senza nome"));
                parti.push_back({ModelloReport::Parte::Tipo::Campo, campo,
                                 barra < 0 ? QString() : dentro.mid(barra + 1).trimmed()});
            }
        }
        chiudiLetterale();
        return parti;
    }

    // Reads one element: its type, four bare numbers, then options and at most one quoted text in
    // any order. The model is needed only to check that parameters are declared.
    ModelloReport::Elemento elemento(const QString &riga, const ModelloReport &m) const
    {
        const std::vector<Gettone> g = gettoni(riga);
        ModelloReport::Elemento e;
        // A first word exists because leggi passes on only trimmed lines that are not empty.
        const QString tipo = g.front().testo.toLower();
        static const QMap<QString, Tipo> tipi{{QStringLiteral("testo"), Tipo::Testo},
                                              {QStringLiteral("barre39"), Tipo::Barre39},
                                              {QStringLiteral("immagine"), Tipo::Immagine},
                                              {QStringLiteral("riquadro"), Tipo::Riquadro},
                                              {QStringLiteral("linea"), Tipo::Linea}};
        if (!tipi.contains(tipo))
            errore(QStringLiteral("elemento sconosciuto \"%1\"").arg(g.front().testo));
        e.tipo = tipi.value(tipo);
        // The size is tested first, since the range searched after it needs five words to exist.
        if (g.size() < 5 || std::any_of(g.begin() + 1, g.begin() + 5, [](const Gettone &t) { return t.traVirgolette; }))
            errore(QStringLiteral("posizione incompleta: servono quattro numeri"));
        const double a = numero(g[1].testo), b = numero(g[2].testo), c = numero(g[3].testo), d = numero(g[4].testo);
        // For a line the numbers are its two ends, for the rest a corner with width and height:
        // linea 10 20 110 20 gives an area 100 wide and 0 high, whose corners are read back when
        // the line is drawn.
        e.area = e.tipo == Tipo::Linea ? QRectF(QPointF(a, b), QPointF(c, d)) : QRectF(a, b, c, d);

        bool haTesto = false;
        for (size_t i = 5; i < g.size(); ++i) {
            const Gettone &t = g[i];
            if (t.traVirgolette) {
                if (haTesto)
                    errore(QStringLiteral("più di un testo sulla stessa riga"));
                haTesto = true;
                // A picture's text is either a path or one single parameter; the two cannot be
                // mixed as in other texts.
                if (e.tipo == Tipo::Immagine) {
                    const QString testo = t.testo.trimmed();
                    if (testo.startsWith(QStringLiteral("{@")) && testo.endsWith(u'}')) {
                        // Drops the two opening characters and the closing one: "{@logo}" is 7
                        // long, so 4 characters are taken from index 2, giving "logo".
                        e.parametroFile = testo.mid(2, testo.size() - 3).trimmed();
                        if (!m.haParametro(e.parametroFile))
                            errore(QStringLiteral("parametro non dichiarato \"%1\"").arg(e.parametroFile));
                    } else {
                        e.file = t.testo;
                    }
                } else
                    e.testo = espressione(t.testo, m);
                continue;
            }
            opzione(t.testo, e);
        }
        // What counts is that a quoted word was given, not what it holds: a testo with "" passes
        // and has no parts.
        const bool vuoleTesto = e.tipo == Tipo::Testo || e.tipo == Tipo::Barre39 || e.tipo == Tipo::Immagine;
        if (vuoleTesto && !haTesto)
            errore(QStringLiteral("manca il testo tra virgolette"));
        if (!vuoleTesto && haTesto)
            errore(QStringLiteral("questo elemento non ha testo"));
        return e;
    }

    // Switches are accepted only without '=', so grassetto=no is an error and not bold. Option
    // names ignore letter case, but the values of allinea must be in lower case.
    void opzione(const QString &testo, ModelloReport::Elemento &e) const
    {
        const qsizetype uguale = testo.indexOf(u'=');
        const QString chiave = (uguale < 0 ? testo : testo.left(uguale)).toLower();
        const QString valore = uguale < 0 ? QString() : testo.mid(uguale + 1);
        if (chiave == QStringLiteral("grassetto") && uguale < 0)
            e.carattere.grassetto = true;
        else if (chiave == QStringLiteral("corsivo") && uguale < 0)
            e.carattere.corsivo = true;
        else if (chiave == QStringLiteral("sottolineato") && uguale < 0)
            e.carattere.sottolineato = true;
        else if (chiave == QStringLiteral("acapo") && uguale < 0)
            e.aCapo = true;
        else if (chiave == QStringLiteral("nome") && !valore.isEmpty())
            e.nome = valore;
        else if (chiave == QStringLiteral("carattere") && !valore.isEmpty())
            e.carattere.famiglia = valore;
        else if (chiave == QStringLiteral("punti"))
            e.carattere.punti = numero(valore);
        else if (chiave == QStringLiteral("spessore"))
            e.spessore = numero(valore);
        else if (chiave == QStringLiteral("allinea") && valore == QStringLiteral("sinistra"))
            e.allineamento = Pagine::Allineamento::Sinistra;
        else if (chiave == QStringLiteral("allinea") && valore == QStringLiteral("centro"))
            e.allineamento = Pagine::Allineamento::Centro;
        else if (chiave == QStringLiteral("allinea") && valore == QStringLiteral("destra"))
            e.allineamento = Pagine::Allineamento::Destra;
        else
            errore(QStringLiteral("opzione non valida \"%1\"").arg(testo));
    }

    // Checks the links between blocks. A dataset with no connessione line fails too, because its
    // empty name matches no declared connection.
    void verifica(ModelloReport &m) const
    {
        for (const ModelloReport::Dataset &d : m.dataset)
            if (!m.haConnessione(d.connessione))
                errore(QStringLiteral("il dataset \"%1\" usa la connessione non dichiarata \"%2\"")
                           .arg(d.nome, d.connessione));
        if (!m.datasetPrincipale.isEmpty() && !m.trovaDataset(m.datasetPrincipale))
            errore(QStringLiteral("dataset \"%1\" non dichiarato").arg(m.datasetPrincipale));
        // A single dataset becomes the main one by itself. With several and none named the field
        // stays empty, and MotoreReport::righe then returns no rows.
        if (m.datasetPrincipale.isEmpty() && m.dataset.size() == 1)
            m.datasetPrincipale = m.dataset.front().nome;
    }

    QString m_file;
    int m_riga = 0;
    Blocco m_blocco = Blocco::Nessuno;
};

} // namespace

ModelloReport ModelloReport::carica(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Modello report"),
                     QStringLiteral("Impossibile aprire il modello \"%1\".").arg(percorso));
    // Messages from the reader name the file without its folder.
    ModelloReport m = leggi(QString::fromUtf8(file.readAll()), QFileInfo(percorso).fileName());
    // Kept because relative picture paths are resolved from the template's folder; a model read
    // straight from text has this empty.
    m.percorso = percorso;
    return m;
}

ModelloReport ModelloReport::leggi(const QString &testo, const QString &nomeFile)
{
    ModelloReport m;
    Lettore(nomeFile).leggi(testo, m);
    return m;
}

namespace {

// The element of that name (letter case ignored), or null.
template <typename Elenco>
auto trova(Elenco &elenco, const QString &nome) -> decltype(&*elenco.begin())
{
    // With duplicate names the first entry is found and later ones are out of reach by name.
    for (auto &e : elenco)
        if (e.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

} // namespace

// The pointer refers into the vector, so it must not be kept once datasets are added or removed.
ModelloReport::Dataset *ModelloReport::trovaDataset(const QString &nome)
{
    return trova(dataset, nome);
}

const ModelloReport::Dataset *ModelloReport::trovaDataset(const QString &nome) const
{
    return trova(dataset, nome);
}

ModelloReport::Parametro *ModelloReport::trovaParametro(const QString &nome)
{
    return trova(parametri, nome);
}

bool ModelloReport::haConnessione(const QString &nome) const
{
    return connessioni.contains(nome, Qt::CaseInsensitive);
}

bool ModelloReport::haParametro(const QString &nome) const
{
    return trova(parametri, nome) != nullptr;
}
