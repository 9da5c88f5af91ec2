#include "aiuto_boll_finestra.h"

#include "DatabaseDiProva.h"
#include "RegistroErrori.h"
#include "db/ErroreDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace spedizioni {

using aiuto_boll::Bollettazione;
using StatoBollettazione::Stato;

namespace {

const QString ServerSpento = QStringLiteral("Il server del database non risponde");

QString registroDa(qint64 da)
{
    QFile f(RegistroErrori::percorso());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    f.seek(da);
    return QString::fromUtf8(f.readAll());
}

} // namespace

// The server goes away while the clerk types a note: every read gives one
// message and the window stays up with the note as typed; issuing it writes
// nothing; once the server is back the same note is issued whole.
TEST(BollErrori, ServerPersoMentreSiDigitaLaNota)
{
    Bollettazione b;
    b.confermaCliente();
    b.compilaNota();
    ASSERT_EQ(b.testo("txtLineaCli"), QStringLiteral("RM"));
    const qint64 registroPrima = QFileInfo(RegistroErrori::percorso()).size();
    const StringaConnessione spento = serverSpento();
    b.spedizioni->setPercorsoDatabase(spento.componi());

    // The line is read as soon as it has two characters.
    b.messaggi.rispondi();
    b.scrivi("txtLineaCli", QStringLiteral("RM"));
    ASSERT_EQ(b.messaggi.conteggio(), 1);
    EXPECT_TRUE(b.messaggi.ultimo().testo.contains(ServerSpento)) << b.messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(b.messaggi.ultimo().titolo, QStringLiteral("Spedizioni"));
    EXPECT_EQ(b.messaggi.ultimo().icona, Messaggi::Icona::Critica);
    EXPECT_EQ(b.testo("txtLineaCli"), QStringLiteral("RM"));

    // Its check cannot run either: the message, and the focus stays in the box.
    b.messaggi.rispondi();
    b.esci("txtNote");
    ASSERT_EQ(b.messaggi.conteggio(), 2);
    EXPECT_TRUE(b.messaggi.ultimo().testo.contains(ServerSpento));
    EXPECT_TRUE(b.e("txtLineaCli")->hasFocus());

    // The server is back for a while: the box is left and typing goes on.
    b.spedizioni->setPercorsoDatabase(b.ditta.contesto.PercorsoDatabase);
    b.esci("txtNote");
    EXPECT_TRUE(b.c<QPlainTextEdit>("txtNote")->hasFocus());
    ProvaUi::digita(QStringLiteral("fragile"));
    EXPECT_EQ(b.messaggi.conteggio(), 2);
    b.spedizioni->setPercorsoDatabase(spento.componi());

    // "&Emetti documento" reports the failure in its own form and writes nothing.
    b.messaggi.rispondi();
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi();
    ASSERT_EQ(b.messaggi.conteggio(), 3);
    EXPECT_TRUE(b.messaggi.ultimo().testo.contains(ServerSpento));
    EXPECT_TRUE(b.messaggi.ultimo().titolo.startsWith(QStringLiteral("Bollettazione ("))) << b.messaggi.ultimo().titolo.toStdString();
    EXPECT_EQ(b.note(), 0);
    EXPECT_EQ(b.righeLavoro(), 0);
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::NuovaLdv);
    EXPECT_TRUE(b.c<QPushButton>("cmdEsegui")->isEnabled());

    // The log holds the server's number and SQLSTATE, never the password.
    const QString registro = registroDa(registroPrima);
    EXPECT_EQ(registro.count(u'\n'), 3) << registro.toStdString();
    EXPECT_TRUE(registro.contains(QRegularExpression(QStringLiteral("errore [1-9][0-9]* \\[[0-9A-Z]{5}\\]"))))
        << registro.toStdString();
    EXPECT_TRUE(registro.contains(QStringLiteral("frmBollCarichi \"Bollettazione\"")));
    EXPECT_FALSE(registro.contains(spento.password));
    EXPECT_FALSE(registro.contains(QStringLiteral("PWD"), Qt::CaseInsensitive));

    // The server is back: the note typed before is issued once, as typed.
    b.spedizioni->setPercorsoDatabase(b.ditta.contesto.PercorsoDatabase);
    ProvaUi::clicca(b.c<QPushButton>("cmdEsegui"));
    ProvaUi::attendi();
    EXPECT_EQ(b.messaggi.conteggio(), 3);
    ASSERT_EQ(b.note(), 1);
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LEDEST")).testo(), QStringLiteral("SUPERMERCATI ESPOSITO"));
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LELIN1")).testo(), QStringLiteral("RM"));
    EXPECT_EQ(b.colonnaNota(QStringLiteral("LENOTE")).testo(), QStringLiteral("fragile"));
    EXPECT_EQ(b.finestra->StatoMaschera(), Stato::LdvEmessa);
}

// The window reads nothing while it is built: the opening's reads run before it shows, so that a server that
// does not answer fails the member that opened it (its caller reports the error) and leaves no window behind.
TEST(BollErrori, AperturaColServerSpento)
{
    aiuto_boll::Ditta ditta;
    cSpedizioni spedizioni;
    spedizioni.setPercorsoDatabase(serverSpento().componi());
    spedizioni.setPercorsoFileIni(ditta.contesto.PercorsoFileIni);
    spedizioni.setPercorsoLogoIntestazione(ditta.contesto.PercorsoLogoIntestazione);
    spedizioni.setNomeSessione(ditta.contesto.NomeSessione);
    {
        frmBollCarichi costruita(libreriaSpedizioni());
        EXPECT_EQ(costruita.StatoMaschera(), Stato::LdvEmessa);
        EXPECT_TRUE(costruita.CodiceFiliale().isEmpty());
    }
    EXPECT_THROW(spedizioni.MostraFrmBollettazione(), ErroreDatabase);
    EXPECT_EQ(libreriaSpedizioni().finestra<frmBollCarichi>(), nullptr);
    EXPECT_TRUE(libreriaSpedizioni().finestreAperte().isEmpty());

    // With the server back the same member opens the window, read.
    spedizioni.setPercorsoDatabase(ditta.contesto.PercorsoDatabase);
    spedizioni.MostraFrmBollettazione();
    frmBollCarichi *finestra = libreriaSpedizioni().finestra<frmBollCarichi>();
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->CodiceFiliale(), QStringLiteral("01"));
    EXPECT_EQ(finestra->StatoMaschera(), Stato::AttesaCliente);
    finestra->close();
}

} // namespace spedizioni
