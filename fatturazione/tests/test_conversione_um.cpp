#include "importo_prove.h"

#include "ConversioneUM.h"

namespace fatturazione {
namespace {

class ConversioneUMDb : public ImportoDb
{
protected:
    void SetUp() override { conn->esegui(QStringLiteral("DELETE FROM tipofatturazione")); }
    void tipo(const char *codice, const char *valore)
    {
        conn->esegui(QStringLiteral("INSERT INTO tipofatturazione (Codice, Descrizione, ValoreConversioneUM) "
                                    "VALUES (?, 'PROVA', ?)"),
                     {QString::fromLatin1(codice), D(valore)});
    }
};

// The value as a whole number, 1 without a row; 0 (also once made whole) fails
// with the message naming the type instead of dividing by it.
TEST_F(ConversioneUMDb, ValoreDelTipo)
{
    tipo("M", "1000");
    tipo("V", "2.5");
    tipo("Z", "0");
    tipo("Q", "0.4");
    ConversioneUM conversione(*conn);
    const std::pair<const char *, const char *> validi[] = {{"M", "1000"}, {"V", "2"}, {"X", "1"}};
    for (const auto &[codice, atteso] : validi)
        EXPECT_EQ(conversione.valore(QString::fromLatin1(codice)), D(atteso)) << codice;
    for (const char *codice : {"Z", "Q"}) {
        QString descrizione;
        EXPECT_EQ(numeroErrore([&] { conversione.valore(QString::fromLatin1(codice)); }, &descrizione),
                  NumeroErrore::DatoNonValido)
            << codice;
        EXPECT_TRUE(descrizione.contains(QStringLiteral("tipo di fatturazione \"%1\"").arg(QString::fromLatin1(codice))))
            << descrizione.toStdString();
    }
}

// Each type is read once per run: a change made meanwhile is seen by the next run only.
TEST_F(ConversioneUMDb, LettoUnaVoltaPerCorsa)
{
    tipo("M", "1000");
    ConversioneUM corsa(*conn);
    EXPECT_EQ(corsa.valore(QStringLiteral("M")), D("1000"));
    conn->esegui(QStringLiteral("UPDATE tipofatturazione SET ValoreConversioneUM = 0 WHERE Codice = 'M'"));
    EXPECT_EQ(corsa.valore(QStringLiteral("M")), D("1000"));
    ConversioneUM seguente(*conn);
    EXPECT_EQ(numeroErrore([&] { seguente.valore(QStringLiteral("M")); }), NumeroErrore::DatoNonValido);
}

} // namespace
} // namespace fatturazione
