#include "MessaggiAttesi.h"
#include "ProvaFinestre.h"
#include "aiuto_programma.h"
#include "db/Connessione.h"
#include "frmImpIva.h"

#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace redizovov {

using Messaggi::Icona;
using Messaggi::Pulsanti;
using Messaggi::Risposta;
using namespace ProvaUi;

namespace {

class ImpIva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        p.programma.StringaConnessione = p.db.stringaConnessione();
        c = p.db.connetti();
        f = new frmImpIva(p.programma);
        apri(f);
    }
    void TearDown() override { delete f; }

    void riga(const QString &tipo, int codice, int iva)
    {
        c->esegui(QStringLiteral("INSERT INTO tabfatturazione (FALCOD, FACODI, FACMPE, FAIVA) VALUES (?, ?, '', ?)"),
                  {tipo, codice, iva});
    }
    // The rates of the rows in key order, as "C1=20".
    QStringList aliquote() const
    {
        QStringList r;
        const Recordset rs = c->interroga(
            QStringLiteral("SELECT FALCOD, FACODI, FAIVA FROM tabfatturazione ORDER BY FALCOD, FACODI"));
        for (const auto &v : rs.righe())
            r << QStringLiteral("%1%2=%3").arg(v.at(0).testo()).arg(v.at(1).intero()).arg(v.at(2).decimale().testo());
        return r;
    }
    void aggiorna(const QString &vecchia, const QString &nuova)
    {
        controllo<QLineEdit>(f, QStringLiteral("txtOldIva"))->setText(vecchia);
        controllo<QLineEdit>(f, QStringLiteral("txtNewIva"))->setText(nuova);
        clicca(controllo(f, QStringLiteral("cmdAggiorna")));
        attendi();
    }
    bool aperta() const { return f && f->isVisible(); }

    ProgrammaDiProva p;
    std::unique_ptr<Connessione> c;
    QPointer<frmImpIva> f;
};

// Rates that are not numbers are refused, the old one first; the window stays with what was typed.
TEST_F(ImpIva, AliquoteMancanti)
{
    riga(QStringLiteral("C"), 1, 20);
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Manca la vecchia aliquota IVA."))
        .attendi(QStringLiteral("Manca la vecchia aliquota IVA."))
        .attendi(QStringLiteral("Manca la nuova aliquota IVA."));
    aggiorna(QString(), QStringLiteral("22"));
    aggiorna(QStringLiteral("venti"), QString());
    aggiorna(QStringLiteral("20"), QStringLiteral("x"));
    for (const auto &m : messaggi.ricevuti()) {
        EXPECT_EQ(m.icona, Icona::Informazione);
        EXPECT_EQ(m.titolo, QStringLiteral("KolvoPc"));
    }
    EXPECT_TRUE(aperta());
    EXPECT_EQ(controllo<QLineEdit>(f, QStringLiteral("txtNewIva"))->text(), QStringLiteral("x"));
    EXPECT_EQ(aliquote(), QStringList{QStringLiteral("C1=20")});
}

// With no invoicing terms at all the window says there is nobody to change.
TEST_F(ImpIva, NessunaTariffa)
{
    MessaggiAttesi messaggi;
    messaggi.attendi(
        QStringLiteral("Non è stato ancora inserito nessun cliente / fornitore a cui variare l'aliquota iva."));
    aggiorna(QStringLiteral("20"), QStringLiteral("22"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Esclamazione);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    EXPECT_TRUE(aperta());
}

// An old rate that no row has, as text, stops the change: "20,0" and "020" are not 20.
TEST_F(ImpIva, VecchiaAliquotaNonTrovata)
{
    riga(QStringLiteral("C"), 1, 20);
    riga(QStringLiteral("F"), 2, 4);
    MessaggiAttesi messaggi;
    for (const char *vecchia : {"20,0", "020", "21"})
        messaggi.attendi(QStringLiteral("Non è stato trovato l'imponibile iva al: %1% da sostituire con: 22%.\n"
                                        "La procedura viene interrotta.")
                             .arg(QString::fromLatin1(vecchia)));
    aggiorna(QStringLiteral("20,0"), QStringLiteral("22"));
    aggiorna(QStringLiteral("020"), QStringLiteral("22"));
    aggiorna(QStringLiteral("21"), QStringLiteral("22"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Esclamazione);
    EXPECT_TRUE(aperta());
    EXPECT_EQ(aliquote(), (QStringList{QStringLiteral("C1=20"), QStringLiteral("F2=4")}));
}

// Answering No closes the window and changes nothing.
TEST_F(ImpIva, RispostaNo)
{
    riga(QStringLiteral("C"), 1, 20);
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Applicare la variazione dell'aliquota iva dal 20% al 22%?"), Risposta::No);
    aggiorna(QStringLiteral("20"), QStringLiteral("22"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Domanda);
    EXPECT_EQ(messaggi.ultimo().pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    EXPECT_FALSE(aperta());
    EXPECT_EQ(aliquote(), QStringList{QStringLiteral("C1=20")});
}

// Yes changes every row with the old rate, clients and suppliers, and only those; then the window closes.
TEST_F(ImpIva, RispostaSi)
{
    riga(QStringLiteral("C"), 1, 20);
    riga(QStringLiteral("C"), 2, 10);
    riga(QStringLiteral("F"), 1, 20);
    riga(QStringLiteral("F"), 3, 4);
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Applicare la variazione dell'aliquota iva dal 20% al 22,5%?"), Risposta::Si);
    aggiorna(QStringLiteral("20"), QStringLiteral("22,5"));
    EXPECT_FALSE(aperta());
    EXPECT_EQ(aliquote(), (QStringList{QStringLiteral("C1=22.5"), QStringLiteral("C2=10"), QStringLiteral("F1=22.5"),
                                       QStringLiteral("F3=4")}));
}

// The same rate as old and new still asks and, on Yes, leaves the rows as they are.
TEST_F(ImpIva, StessaAliquota)
{
    riga(QStringLiteral("C"), 1, 20);
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("Applicare la variazione dell'aliquota iva dal 20% al 20%?"), Risposta::Si);
    aggiorna(QStringLiteral("20"), QStringLiteral("20"));
    EXPECT_FALSE(aperta());
    EXPECT_EQ(aliquote(), QStringList{QStringLiteral("C1=20")});
}

// A new rate the column cannot hold is refused before anything is read.
TEST_F(ImpIva, NuovaAliquotaFuoriMisura)
{
    riga(QStringLiteral("C"), 1, 20);
    const QString testo =
        QStringLiteral("La nuova aliquota IVA deve essere compresa tra 0 e 100, con al massimo due decimali.");
    MessaggiAttesi messaggi;
    messaggi.attendi(testo).attendi(testo).attendi(testo);
    aggiorna(QStringLiteral("20"), QStringLiteral("-4"));
    aggiorna(QStringLiteral("20"), QStringLiteral("1000"));
    aggiorna(QStringLiteral("20"), QStringLiteral("22,125"));
    EXPECT_TRUE(aperta());
    EXPECT_EQ(aliquote(), QStringList{QStringLiteral("C1=20")});
}

// A database that does not answer is reported with its error; the window stays open.
TEST_F(ImpIva, DatabaseNonRaggiungibile)
{
    p.programma.StringaConnessione = ProgrammaDiProva::stringaSenzaServer();
    MessaggiAttesi messaggi;
    messaggi.rispondi();
    aggiorna(QStringLiteral("20"), QStringLiteral("22"));
    EXPECT_EQ(messaggi.ultimo().icona, Icona::Critica);
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("KolvoPc"));
    EXPECT_FALSE(messaggi.ultimo().testo.contains(serverDiProva().password));
    EXPECT_FALSE(messaggi.ultimo().testo.contains(QStringLiteral("PWD=")));
    EXPECT_TRUE(aperta());
}

// Annulla closes the window and changes nothing.
TEST_F(ImpIva, Annulla)
{
    riga(QStringLiteral("C"), 1, 20);
    controllo<QLineEdit>(f, QStringLiteral("txtOldIva"))->setText(QStringLiteral("20"));
    controllo<QLineEdit>(f, QStringLiteral("txtNewIva"))->setText(QStringLiteral("22"));
    MessaggiAttesi messaggi;
    clicca(controllo(f, QStringLiteral("cmdAnnulla")));
    attendi();
    EXPECT_FALSE(aperta());
    EXPECT_EQ(aliquote(), QStringList{QStringLiteral("C1=20")});
}

} // namespace

} // namespace redizovov
