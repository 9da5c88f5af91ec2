// A shipment added to a saved travel sheet, below its dialog: the movement's
// values, the number taken apart, the add's both-or-neither inside the
// editing transaction and without one, against the real server.

#include "aiuto_carichi.h"

#include "AiutiProve.h"
#include "Contatori.h"
#include "ModificaFoglio.h"
#include "SpedizioneAggiunta.h"
#include "db/ErroreDatabase.h"

using namespace carichi;
using namespace aiuto_carichi;

namespace {

const QDate Data(2025, 2, 3);

SpedizioneDigitata spedizione()
{
    SpedizioneDigitata s;
    s.filiale = QStringLiteral("01");
    s.dataFoglio = QStringLiteral("03/02/2025");
    s.cliente = QStringLiteral("1");
    s.destinatario = QStringLiteral("L'ANGOLO DEL CAFFE'");
    s.localitaDest = QStringLiteral("ROMA");
    s.linea = QStringLiteral("RM");
    s.rifMitt = QStringLiteral("DDT 9");
    s.dataRifMitt = QStringLiteral("01/02/2025");
    s.naturaMerce = QStringLiteral("VEDI DDT");
    s.peso = QStringLiteral("1.200,5");
    s.colli = QStringLiteral("4");
    s.mittente = QStringLiteral("MAGAZZINO NORD");
    s.dataCons = QStringLiteral("__/__/____");
    return s;
}

struct SpedizioneAggiuntaProva : DittaCarichi {
    qint64 contatore() { return Contatori::leggi(conn, Contatori::Contatore::MovimentoFoglio); }
    qint64 movimenti(qint64 numero)
    {
        return conta(conn, QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV = ?"), {numero});
    }
    qint64 legami(qint64 numero)
    {
        return conta(conn, QStringLiteral("SELECT COUNT(*) FROM coll_foglio_movimenti WHERE ldv = ?"), {numero});
    }
    QString peso502()
    {
        return conn.scalare(QStringLiteral("SELECT LEPESO FROM movfviaggio WHERE LENRLV = 502")).decimale().testo(1);
    }
    // Movement 502's weight changed in the editing transaction.
    static void modifica502(ModificaFoglio &m)
    {
        QStringList testi(21, QString());
        testi[9] = QStringLiteral("1250,5");
        ASSERT_TRUE(m.modificaMovimento(502, Data, testi));
    }
};

} // namespace

// The values a typed shipment gives its columns: pallets that are no number,
// empty kilometres and service amount are 0; a delivery date never typed is
// NULL, one typed its date; an empty client code is no client; the year is
// the sheet's; an apostrophe is kept. The row handed back shows pallets as stored.
TEST(SpedizioneAggiunta, ValoriDelMovimento)
{
    struct Caso {
        const char *nome;
        std::function<void(SpedizioneDigitata &)> cambia;
        const char *colonna;
        Valore atteso;
    };
    const Caso casi[] = {
        {"pallet non numerici", [](auto &s) { s.pallet = QStringLiteral("due"); }, "LEPALL", qint64(0)},
        {"pallet", [](auto &s) { s.pallet = QStringLiteral("6"); }, "LEPALL", qint64(6)},
        {"km vuoti", [](auto &) {}, "Km", qint64(0)},
        {"km", [](auto &s) { s.km = QStringLiteral("600"); }, "Km", qint64(600)},
        {"importo vuoto", [](auto &) {}, "LEIMS1", Decimale(0)},
        {"importo", [](auto &s) { s.importoServizio = QStringLiteral("3,5"); }, "LEIMS1", *Decimale::daTesto(u"3.50")},
        {"consegna mai toccata", [](auto &) {}, "LEDTCO", Valore()},
        {"consegna", [](auto &s) { s.dataCons = QStringLiteral("05/02/2025"); }, "LEDTCO", QDate(2025, 2, 5)},
        {"cliente vuoto", [](auto &s) { s.cliente = QString(); }, "LECODI", qint64(0)},
        {"cliente", [](auto &) {}, "LECODI", qint64(1)},
        {"anno del foglio", [](auto &s) { s.dataFoglio = QStringLiteral("30/12/2024"); }, "LEANLV", qint64(2024)},
        {"apostrofo", [](auto &) {}, "LEDEST", QStringLiteral("L'ANGOLO DEL CAFFE'")},
        {"peso", [](auto &) {}, "LEPESO", *Decimale::daTesto(u"1200.500")},
        {"riferimento", [](auto &) {}, "LERIFD", QDate(2025, 2, 1)},
    };
    for (const Caso &c : casi) {
        SpedizioneDigitata s = spedizione();
        c.cambia(s);
        SpedizioneAggiunta::Movimento m = SpedizioneAggiunta::movimento(s);
        m.numera(42);
        const auto i = m.colonne.indexOf(QString::fromLatin1(c.colonna));
        ASSERT_GE(i, 0) << c.nome;
        EXPECT_EQ(m.valori[size_t(i)], c.atteso) << c.nome;
        EXPECT_EQ(m.valori[size_t(m.colonne.indexOf(QStringLiteral("LENRLV")))], Valore(qint64(42))) << c.nome;
        EXPECT_EQ(m.chiave.numero, 42) << c.nome;
    }
    SpedizioneDigitata s = spedizione();
    s.pallet = QStringLiteral("due");
    s.nomeCliente = QStringLiteral("BIANCHI LOGISTICA SPA");
    EXPECT_EQ(SpedizioneAggiunta::risultato(s, 42),
              QStringList({"42", "1 - BIANCHI LOGISTICA SPA", "L'ANGOLO DEL CAFFE'", "03/02/2025", "1.200,5", "4",
                           "0", "RM"}));
    // A client code or kilometres no column takes: error 13, before any number.
    s.cliente = QStringLiteral("5a");
    EXPECT_EQ(numeroErrore([&] { SpedizioneAggiunta::movimento(s); }), NumeroErrore::TipoNonCorrispondente);
    s = spedizione();
    s.km = QStringLiteral("molti");
    EXPECT_EQ(numeroErrore([&] { SpedizioneAggiunta::movimento(s); }), NumeroErrore::TipoNonCorrispondente);
}

// The checks Save runs again, in its order; the line needs two characters.
TEST(SpedizioneAggiunta, PrimoCampoNonValido)
{
    using C = SpedizioneAggiunta::Campo;
    struct Caso {
        std::function<void(SpedizioneDigitata &)> cambia;
        std::optional<C> atteso;
    };
    const Caso casi[] = {
        {[](auto &) {}, std::nullopt},
        {[](auto &s) { s.destinatario.clear(); s.rifMitt.clear(); }, C::Destinatario},
        {[](auto &s) { s.localitaDest.clear(); }, C::LocalitaDest},
        {[](auto &s) { s.rifMitt.clear(); s.peso = QStringLiteral("x"); }, C::RifMitt},
        {[](auto &s) { s.dataRifMitt = QStringLiteral("31/02/2025"); }, C::DataRifMitt},
        {[](auto &s) { s.naturaMerce.clear(); }, C::NaturaMerce},
        {[](auto &s) { s.peso = QStringLiteral("12,x"); }, C::Peso},
        {[](auto &s) { s.colli = QString(); }, C::Colli},
        {[](auto &s) { s.linea = QStringLiteral("R"); }, C::Linea},
    };
    for (size_t i = 0; i < std::size(casi); ++i) {
        SpedizioneDigitata s = spedizione();
        casi[i].cambia(s);
        EXPECT_EQ(SpedizioneAggiunta::primoCampoNonValido(s), casi[i].atteso) << i;
    }
    EXPECT_EQ(SpedizioneAggiunta::codiceCliente(QString()), 0);
    EXPECT_EQ(SpedizioneAggiunta::codiceCliente(QStringLiteral(" 5 ")), 5);
    EXPECT_FALSE(SpedizioneAggiunta::codiceCliente(QStringLiteral("5a")));
    EXPECT_FALSE(SpedizioneAggiunta::codiceCliente(QStringLiteral("-5")));
    EXPECT_FALSE(SpedizioneAggiunta::codiceCliente(QStringLiteral("99999999999")));
}

// The counter at 41 gives 42 and keeps it, whatever becomes of the editor;
// two adds in a row get consecutive numbers.
TEST_F(SpedizioneAggiuntaProva, NumeroPresoSubito)
{
    Contatori::imposta(conn, Contatori::Contatore::MovimentoFoglio, 41);
    {
        ModificaFoglio m(ditta.contesto.connessioni(), foglio.id);
        SpedizioneDigitata s = spedizione();
        s.idFoglio = QString::number(foglio.id);
        EXPECT_EQ(SpedizioneAggiunta::salva(ditta.contesto.connessioni(), m, s, SpedizioneAggiunta::movimento(s))
                      .value(0),
                  QStringLiteral("42"));
        EXPECT_EQ(contatore(), 42);
        EXPECT_EQ(movimenti(42), 0);
        EXPECT_EQ(SpedizioneAggiunta::salva(ditta.contesto.connessioni(), m, s, SpedizioneAggiunta::movimento(s))
                      .value(0),
                  QStringLiteral("43"));
    }
    EXPECT_EQ(contatore(), 43);
    EXPECT_EQ(movimenti(42) + movimenti(43), 0);
}

// The sheet deleted by another workstation while it is edited: the link is
// refused, the movement goes back with it to the savepoint, and the editing
// transaction stays alive with its earlier change, which its Save stores.
TEST_F(SpedizioneAggiuntaProva, FoglioEliminatoNelFrattempo)
{
    ModificaFoglio m(ditta.contesto.connessioni(), foglio.id);
    modifica502(m);
    conn.esegui(QStringLiteral("DELETE FROM foglioviaggio WHERE IdBorderau = ?"), {foglio.id});
    SpedizioneDigitata s = spedizione();
    SpedizioneAggiunta::Movimento mov = SpedizioneAggiunta::movimento(s);
    mov.numera(900);
    try {
        m.aggiungiMovimento(mov.colonne, mov.valori, mov.chiave);
        ADD_FAILURE() << "the link was not refused";
    } catch (const ErroreDatabase &e) {
        EXPECT_EQ(e.numero(), 1452);
    }
    EXPECT_TRUE(m.viva());
    EXPECT_EQ(m.connessione().scalare(QStringLiteral("SELECT COUNT(*) FROM movfviaggio WHERE LENRLV = 900")).intero(),
              0);
    EXPECT_TRUE(m.conferma());
    EXPECT_EQ(movimenti(900), 0);
    EXPECT_EQ(peso502(), QStringLiteral("1250.5"));
}

// With the editing transaction dead (a failed change), the movement and its
// link are stored at once, together; a refused link stores neither.
TEST_F(SpedizioneAggiuntaProva, SenzaTransazioneVivaSubitoEInsieme)
{
    ModificaFoglio m(ditta.contesto.connessioni(), foglio.id);
    modifica502(m);
    m.annulla();
    ASSERT_FALSE(m.viva());
    SpedizioneAggiunta::Movimento mov = SpedizioneAggiunta::movimento(spedizione());
    mov.numera(901);
    m.aggiungiMovimento(mov.colonne, mov.valori, mov.chiave);
    EXPECT_EQ(movimenti(901), 1);
    EXPECT_EQ(legami(901), 1);
    EXPECT_FALSE(m.viva());
    EXPECT_EQ(peso502(), QStringLiteral("950.5"));

    conn.esegui(QStringLiteral("INSERT INTO coll_foglio_movimenti (foglio, ldv, anno) VALUES (?, 902, 2025)"),
                {foglio.id});
    mov.numera(902);
    EXPECT_EQ(numeroErrore([&] { m.aggiungiMovimento(mov.colonne, mov.valori, mov.chiave); }), 1062);
    EXPECT_EQ(movimenti(902), 0);
}
