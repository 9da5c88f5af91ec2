/*
 * Checks the report template on its way from text to printed job. The parser turns the text into
 * sections, elements and split text parts, or fails with a message that describes the fault. The
 * engine loads such a template from disk, takes a connection string, parameter values and possibly
 * another query, then composes pages or sends them to print. Loading has to come before the
 * settings, because names are checked against the loaded template.
 */
#include "CatturaStampe.h"
#include "DatabaseDiProva.h"
#include "Errore.h"
#include "ModelloReport.h"
#include "MotoreReport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests read these sections and elements by index, so their order matters. In txtDescrizione
// the doubled braces stand for literal ones around the parameter, and |000 pads idPorto to three
// digits, so 2 prints as 002. NOTA is declared with no valore line, which the parser accepts.
const char *Elenco = R"(# elenco dei porti
[modello]
titolo = Elenco porti
formato = 210 x 297
orientamento = verticale
margini = 10 10 10 10
dataset = PORTI

[connessione DATI]
[dataset PORTI]
connessione = DATI
sql = select idPorto, Descrizione from porto order by idPorto

[parametro INTESTAZIONE]
valore = Senza titolo
[parametro NOTA]

[sezione intestazione-pagina]
altezza = 12
testo 0 0 190 8 nome=lblTitolo punti=14 grassetto allinea=centro "{@INTESTAZIONE}"
linea 0 10 190 10 spessore=0.5

[sezione dettaglio]
altezza = 8
testo 0 0 20 6 nome=txtCodice "{idPorto|000}"
testo 25 0 100 6 nome=txtDescrizione "Porto {Descrizione} {{{@NOTA}}}"
barre39 130 0 60 8 nome=bcCodice "P{idPorto}"

[sezione piede-pagina]
altezza = 8
testo 0 0 190 6 nome=lblPagina allinea=destra "Pagina %p di %P"
)";

// QFile flushes and closes when f goes out of scope, so the caller can open the returned path at
// once. The folder belongs to the caller because QTemporaryDir deletes its contents when
// destroyed; it must outlive the use of the path.
QString scrivi(QTemporaryDir &cartella, const QString &nome, const QString &testo)
{
    const QString percorso = cartella.filePath(nome);
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    f.write(testo.toUtf8());
    return percorso;
}

// A template declares its connection, dataset and parameters and lays its bands out.
TEST(ModelloReport, LetturaDelModello)
{
    const ModelloReport m = ModelloReport::leggi(QString::fromUtf8(Elenco), QStringLiteral("elenco.rep"));
    EXPECT_EQ(m.titolo, QStringLiteral("Elenco porti"));
    EXPECT_EQ(m.connessioni, QStringList{QStringLiteral("DATI")});
    ASSERT_EQ(m.dataset.size(), 1u);
    EXPECT_EQ(m.dataset[0].sql, QStringLiteral("select idPorto, Descrizione from porto order by idPorto"));
    EXPECT_EQ(m.datasetPrincipale, QStringLiteral("PORTI"));
    ASSERT_EQ(m.parametri.size(), 2u);
    EXPECT_EQ(m.parametri[0].valore, QStringLiteral("Senza titolo"));
    ASSERT_EQ(m.sezioni.size(), 3u);
    const ModelloReport::Elemento &titolo = m.sezioni[0].elementi[0];
    EXPECT_EQ(titolo.nome, QStringLiteral("lblTitolo"));
    EXPECT_EQ(titolo.area, QRectF(0, 0, 190, 8));
    EXPECT_TRUE(titolo.carattere.grassetto);
    EXPECT_EQ(titolo.carattere.punti, 14);
    EXPECT_EQ(titolo.allineamento, Pagine::Allineamento::Centro);
    const ModelloReport::Elemento &descrizione = m.sezioni[1].elementi[1];
    // The text splits into five parts: "Porto ", the field Descrizione, " {", the parameter NOTA
    // and "}". The doubled opening brace joins the space before it, so part 2 is a literal of two
    // characters.
    ASSERT_EQ(descrizione.testo.size(), 5u);
    EXPECT_EQ(descrizione.testo[1].tipo, ModelloReport::Parte::Tipo::Campo);
    EXPECT_EQ(descrizione.testo[2].testo, QStringLiteral(" {"));
    EXPECT_EQ(descrizione.testo[3].tipo, ModelloReport::Parte::Tipo::Parametro);
}

// A malformed template fails with its file name and line number.
TEST(ModelloReport, ErroriConRiga)
{
    // Each text is paired with a piece of the message it must give. Lines count from 1, comments
    // and blank lines included, so the stray words after a comment and an empty line are at riga
    // 3. Three numbers before the quoted text make an incomplete position; four numbers without it
    // make a missing text.
    const struct {
        const char *testo;
        const char *frammento;
    } casi[] = {
        {"[modello]\nformato = 100\n", "riga 2: formato"},
        {"[sezione dettaglio]\ntesto 0 0 10 \"x\"\n", "riga 2: posizione incompleta"},
        {"[sezione dettaglio]\ntesto 0 0 10 5\n", "riga 2: manca il testo"},
        {"[sezione dettaglio]\ntesto 0 0 10 5 \"{@MANCA}\"\n", "parametro non dichiarato \"MANCA\""},
        {"[sezione dettaglio]\ntesto 0 0 10 5 colore=rosso \"x\"\n", "opzione non valida"},
        {"[sezione corpo]\n", "sezione sconosciuta"},
        {"[dataset D]\nconnessione = X\n", "connessione non dichiarata \"X\""},
        {"[modello]\ndataset = NESSUNO\n", "dataset \"NESSUNO\" non dichiarato"},
        {"# solo un commento\n\nfuori posto\n", "riga 3: riga non riconosciuta"},
        {"[sezione dettaglio]\ntesto 0 0 10 5 \"aperto\n", "virgolette non chiuse"},
        {"[sezione dettaglio]\ntesto 0 0 10 5 \"{CAMPO\"\n", "graffa aperta"},
    };
    for (const auto &c : casi) {
        try {
            ModelloReport::leggi(QString::fromUtf8(c.testo), QStringLiteral("rotto.rep"));
            // Reached when the parser accepts the text. ADD_FAILURE records that and lets the loop
            // go on, where FAIL would leave the test.
            ADD_FAILURE() << "nessun errore per: " << c.testo;
        } catch (const Errore &e) {
            EXPECT_EQ(e.numero(), NumeroErrore::ArgomentoNonValido);
            EXPECT_TRUE(e.descrizione().contains(QStringLiteral("rotto.rep"))) << e.descrizione().toStdString();
            EXPECT_TRUE(e.descrizione().contains(QString::fromUtf8(c.frammento))) << e.descrizione().toStdString();
        }
    }
    EXPECT_THROW(ModelloReport::carica(QStringLiteral("/non/esiste.rep")), Errore);
}

// The engine runs the dataset on the named connection and fills fields and parameters.
TEST(MotoreReport, DatiParametriEPagine)
{
    DatabaseDiProva db;
    QTemporaryDir cartella;
    MotoreReport motore;
    motore.caricaModello(scrivi(cartella, QStringLiteral("elenco.rep"), QString::fromUtf8(Elenco)));
    // The template declares DATI and NOTA in capitals; the lower-case names used here must still
    // find them.
    motore.impostaConnessione(QStringLiteral("dati"), db.stringaConnessione());
    motore.impostaParametro(QStringLiteral("INTESTAZIONE"), QStringLiteral("Porti in uso"));
    motore.impostaParametro(QStringLiteral("nota"), QStringLiteral("x"));
    const Pagine::Documento doc = motore.componi();
    ASSERT_EQ(doc.pagine.size(), 1u);
    EXPECT_EQ(doc.pagine[0].testiDi(QStringLiteral("lblTitolo"))[0]->testo, QStringLiteral("Porti in uso"));
    const auto descrizioni = doc.pagine[0].testiDi(QStringLiteral("txtDescrizione"));
    ASSERT_EQ(descrizioni.size(), 3u);
    // The doubled braces come out as a single pair around the value of NOTA.
    EXPECT_EQ(descrizioni[0]->testo, QStringLiteral("Porto FRANCO {x}"));
    EXPECT_EQ(descrizioni[2]->testo, QStringLiteral("Porto SERVIZIO {x}"));
    EXPECT_EQ(doc.pagine[0].testiDi(QStringLiteral("txtCodice"))[1]->testo, QStringLiteral("002"));
    // The element holds its data without asterisks; they appear in the printed text, checked below
    // as *P2*.
    EXPECT_EQ(doc.pagine[0].codiciBarre()[0]->dati, QStringLiteral("P1"));
    EXPECT_EQ(doc.pagine[0].testiDi(QStringLiteral("lblPagina"))[0]->testo, QStringLiteral("Pagina 1 di 1"));

    // A replaced query with bound values, then one run printed on the printer asked for.
    motore.impostaSqlDataset(QStringLiteral("PORTI"),
                             QStringLiteral("select idPorto, Descrizione from porto where idPorto = ?"), {Valore(2)});
    // The engine keeps its earlier settings: the connection and NOTA are not set again, yet the
    // next run needs both.
    motore.impostaStampante(QStringLiteral("Magazzino"));
    // Created before esegui so that it records the job, and kept for the preview run below, whose
    // job joins the same list at index 1.
    CatturaStampe cattura;
    motore.esegui();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    EXPECT_EQ(cattura.lavori()[0].dati.stampanteRichiesta, QStringLiteral("Magazzino"));
    const QString testo = cattura.lavori()[0].testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("Porto ASSEGNATO {x}"))) << testo.toStdString();
    EXPECT_FALSE(testo.contains(QStringLiteral("FRANCO")));
    EXPECT_TRUE(testo.contains(QStringLiteral("*P2*")));

    motore.impostaAnteprima(true);
    motore.esegui();
    ASSERT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(cattura.lavori()[1].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
}

// Names the template does not declare are refused; a connection without its string fails the run.
TEST(MotoreReport, NomiNonDichiarati)
{
    QTemporaryDir cartella;
    MotoreReport motore;
    // No template is loaded yet, so even a name that Elenco declares is refused.
    EXPECT_THROW(motore.impostaParametro(QStringLiteral("INTESTAZIONE"), QString()), Errore);
    motore.caricaModello(scrivi(cartella, QStringLiteral("elenco.rep"), QString::fromUtf8(Elenco)));
    EXPECT_THROW(motore.impostaParametro(QStringLiteral("ALTRO"), QString()), Errore);
    EXPECT_THROW(motore.impostaConnessione(QStringLiteral("KOLVO"), QString()), Errore);
    EXPECT_THROW(motore.impostaSqlDataset(QStringLiteral("FATTURA"), QString()), Errore);
    // Loading succeeded without a connection string; its absence shows when composing, and the
    // message names the connection.
    try {
        motore.componi();
        FAIL() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("DATI"))) << e.descrizione().toStdString();
    }
}

// A picture named by a parameter is drawn from the path the parameter holds,
// and left out while the parameter is empty; an undeclared one is refused.
TEST(MotoreReport, ImmagineDaParametro)
{
    DatabaseDiProva db;
    QTemporaryDir cartella;
    // QImage leaves new pixels uninitialised, hence the fill. RGB32 has no transparency and PNG is
    // lossless, so the colour can be compared exactly after saving and loading.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(cartella.filePath(QStringLiteral("logo.png"))));
    const QString testo = QStringLiteral("[modello]\ndataset = PORTI\n[connessione DATI]\n[dataset PORTI]\n"
                                         "connessione = DATI\nsql = select idPorto from porto\n[parametro LOGO]\n"
                                         "[sezione intestazione-report]\naltezza = 20\n"
                                         "immagine 0 0 40 20 nome=imgLogo \"{@LOGO}\"\n");
    // Copies the pictures out because the calls below pass a temporary document; pointers into it
    // would dangle once the statement ends. If there is no page, at(0) throws.
    const auto immagini = [](const Pagine::Documento &doc) {
        std::vector<Pagine::Immagine> r;
        for (const Pagine::Elemento &e : doc.pagine.at(0).elementi)
            if (const auto *i = std::get_if<Pagine::Immagine>(&e))
                r.push_back(*i);
        return r;
    };
    MotoreReport motore;
    motore.caricaModello(scrivi(cartella, QStringLiteral("logo.rep"), testo));
    motore.impostaConnessione(QStringLiteral("DATI"), db.stringaConnessione());
    EXPECT_TRUE(immagini(motore.componi()).empty());
    // Setting the value and composing again is enough; the template is not reloaded.
    motore.impostaParametro(QStringLiteral("LOGO"), cartella.filePath(QStringLiteral("logo.png")));
    const auto disegnate = immagini(motore.componi());
    ASSERT_EQ(disegnate.size(), 1u);
    EXPECT_EQ(disegnate[0].nome, QStringLiteral("imgLogo"));
    EXPECT_EQ(disegnate[0].immagine.pixelColor(0, 0), QColor(Qt::red));

    // The reference is checked while parsing, before an engine or a value is involved.
    try {
        ModelloReport::leggi(QStringLiteral("[sezione dettaglio]\naltezza = 5\nimmagine 0 0 5 5 \"{@MANCA}\"\n"),
                             QStringLiteral("rotto.rep"));
        ADD_FAILURE() << "nessun errore";
    } catch (const Errore &e) {
        EXPECT_TRUE(e.descrizione().contains(QStringLiteral("parametro non dichiarato \"MANCA\"")))
            << e.descrizione().toStdString();
    }
}

} // namespace
