#include "AiutiProve.h"
#include "CatturaStampe.h"
#include "MessaggiAttesi.h"
#include "NoteDiProva.h"
#include "cModuliStampa.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace stampe {

namespace {

const IntestazioneDitta Intestazione{QStringLiteral("TRASPORTI E SPEDIZIONI"), QStringLiteral("Via dell'Industria 12"),
                                     QStringLiteral("Tel. 02 1234567"), QStringLiteral("P. IVA 12345670157")};

std::unique_ptr<cModuliStampa> moduloLdv(const NoteDiProva &a)
{
    auto m = std::make_unique<cModuliStampa>();
    m->setConnessioneDatabase(a.contesto.PercorsoDatabase);
    m->setParametri(RichiestaLdv{Intestazione});
    m->setPercorsoIni(a.contesto.PercorsoFileIni);
    m->setPercorsoLogo(a.contesto.PercorsoLogoIntestazione);
    m->setQualeStampa(cModuliStampa::LDV);
    return m;
}

QStringList codiciBarre(const Pagine::Documento &d)
{
    QStringList r;
    for (const Pagine::Pagina &p : d.pagine)
        for (const Pagine::CodiceBarre39 *c : p.codiciBarre())
            r << c->dati;
    return r;
}

// A note prints with its number, client, consignee, amounts, heading lines and barcode, readable in the PDF.
TEST(LettereVettura, ContenutoDelDocumento)
{
    NoteDiProva a;
    a.nota(1234, {{"LENOTE", Valore(QStringLiteral("CONSEGNA ENTRO LE 12"))}, {"LEDTTA", Valore(QDate(2026, 3, 12))}});
    CatturaStampe cattura;
    MessaggiAttesi messaggi;
    auto m = moduloLdv(a);
    m->Stampa(QString(), true);
    EXPECT_TRUE(m->EsitoStampa());
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &lavoro = cattura.lavori()[0];
    EXPECT_EQ(lavoro.dati.destinazione, ServizioStampa::Destinazione::Stampante);
    EXPECT_EQ(lavoro.dati.stampanteRichiesta, QString());
    EXPECT_EQ(lavoro.documento.titolo, QStringLiteral("Lettera di Vettura"));
    const QString testo = lavoro.testo();
    for (const QString &atteso :
         {QStringLiteral("1234"), QStringLiteral("10/03/2026"), QStringLiteral("BIANCHI LOGISTICA SPA"),
          QStringLiteral("VIA TORINO 8"), QStringLiteral("SUPERMERCATI ESPOSITO SRL"), QStringLiteral("VIA TIBURTINA 500"),
          QStringLiteral("ROMA"), QStringLiteral("FRANCO"), QStringLiteral("SEDE DI MILANO"),
          QStringLiteral("TRASPORTI ROSSI SRL"), QStringLiteral("MARIO"), QStringLiteral("120,5"),
          QStringLiteral("1.012,30"), QStringLiteral("222,70"), QStringLiteral("€ 1.234,50"), QStringLiteral("100,00"),
          QStringLiteral("€ 1.334,50"), QStringLiteral("2,50"), QStringLiteral("12/03/2026"),
          QStringLiteral("CONSEGNA ENTRO LE 12"), QStringLiteral("TRASPORTI E SPEDIZIONI"),
          QStringLiteral("P. IVA 12345670157"), QStringLiteral("N° Spedizione"), QStringLiteral("Totale Incasso:"),
          QStringLiteral("Timbro e Firma leggibile Destinatario"), QStringLiteral("*0112342026*")})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    EXPECT_EQ(codiciBarre(lavoro.documento), QStringList{QStringLiteral("0112342026")});
    EXPECT_EQ(testiDi(lavoro.documento, QStringLiteral("lblLogo1")), QStringList{Intestazione.ragioneSociale});
    EXPECT_EQ(testiDi(lavoro.documento, QStringLiteral("lblLogo4")), QStringList{Intestazione.riga4});
}

// Each note is repeated NumeroCopie times, its copies together; two notes fit on an A4 sheet.
TEST(LettereVettura, CopieDiOgniNota)
{
    NoteDiProva a;
    a.nota(7);
    a.nota(8, {{"LEDEST", Valore(QStringLiteral("FERRAMENTA COLOMBO SNC"))}});
    a.ini(QStringLiteral("LetteraVettura"), QStringLiteral("NumeroCopie"), QStringLiteral("2"));
    CatturaStampe cattura;
    moduloLdv(a)->Stampa();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const Pagine::Documento &d = cattura.lavori()[0].documento;
    const QStringList codici = codiciBarre(d);
    ASSERT_EQ(codici.size(), 4);
    EXPECT_EQ(codici[0], codici[1]);
    EXPECT_EQ(codici[2], codici[3]);
    EXPECT_EQ(QSet<QString>(codici.begin(), codici.end()),
              (QSet<QString>{QStringLiteral("0172026"), QStringLiteral("0182026")}));
    EXPECT_EQ(d.pagine.size(), 2u);
}

// NumeroCopie 0 prints nothing and says nothing; a NumeroCopie that is no number is reported.
TEST(LettereVettura, NumeroCopieZeroONonValido)
{
    NoteDiProva a;
    a.nota(7);
    CatturaStampe cattura;
    a.ini(QStringLiteral("LetteraVettura"), QStringLiteral("NumeroCopie"), QStringLiteral("0"));
    {
        MessaggiAttesi nessuno;
        moduloLdv(a)->Stampa();
    }
    EXPECT_TRUE(cattura.lavori().empty());
    a.ini(QStringLiteral("LetteraVettura"), QStringLiteral("NumeroCopie"), QStringLiteral("due"));
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("13 Tipo non corrispondente: il numero di copie \"due\" non è un numero."));
    auto m = moduloLdv(a);
    m->Stampa();
    EXPECT_FALSE(m->EsitoStampa());
    EXPECT_TRUE(cattura.lavori().empty());
}

// An empty work table, or notes that pass no join, give error 515 in the library's own box.
TEST(LettereVettura, Errore515)
{
    NoteDiProva a;
    CatturaStampe cattura;
    {
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("515 Non ci sono Lettere  di vettura da Stampare"));
        moduloLdv(a)->Stampa();
        EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Moduli stampa"));
        EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    }
    // Client 2 has no invoicing terms for tariff "SP": the note is left out.
    a.nota(5, {{"LECODI", Valore(2)}, {"LECMPE", Valore(QStringLiteral("SP"))}});
    {
        MessaggiAttesi messaggi;
        messaggi.attendi(QStringLiteral("515 Non ci sono Lettere  di vettura da Stampare"));
        moduloLdv(a)->Stampa();
    }
    EXPECT_TRUE(cattura.lavori().empty());
    // The work table is left as it was.
    EXPECT_EQ(a.righe(), 1);
}

// Blank-unless-above-0 fields, amount formats and the second extra charge's description.
TEST(LettereVettura, FormatiDeiCampi)
{
    NoteDiProva a;
    a.nota(1, {{"LEVOLU", Valore(dec("0.4"))}, {"LEPALL", Valore(0)}, {"LENRFT", Valore(0)},
               {"LEIMS1", Valore(dec("0.40"))}, {"LEIMS2", Valore(dec("0.40"))}, {"LESPES", Valore(dec("0.5"))},
               {"LECDS2", Valore(QStringLiteral("CON"))}, {"LECDS1", Valore(QStringLiteral("ASS"))}});
    a.nota(2, {{"LEVOLU", Valore(dec("0.6"))}, {"LEPALL", Valore(2)}, {"LENRFT", Valore(77)},
               {"LEIMS1", Valore(dec("0"))}, {"LEIMS2", Valore(dec("1234.5"))}, {"LESPES", Valore(dec("1234.6"))},
               {"LECDS2", Valore(QStringLiteral("XYZ"))}, {"LECDVE", Valore(999)}});
    a.nota(3, {{"LECDS2", Valore(QString(""))}, {"LESPES", Valore(dec("0.6"))}, {"LEDTLV", Valore()}});
    CatturaStampe cattura;
    moduloLdv(a)->Stampa();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const Pagine::Documento &d = cattura.lavori()[0].documento;
    // One band per note in the order the query gave; find each by its number.
    std::map<QString, int> indice;
    const QStringList numeri = testiDi(d, QStringLiteral("TextBox3"));
    for (int i = 0; i < numeri.size(); ++i)
        indice[numeri[i]] = i;
    ASSERT_EQ(indice.size(), 3u);
    auto campo = [&](const char *nome, const char *numero) {
        return testiDi(d, QString::fromLatin1(nome)).value(indice.at(QString::fromLatin1(numero)));
    };
    EXPECT_EQ(campo("txtVolume", "1"), QString());
    EXPECT_EQ(campo("txtVolume", "2"), QStringLiteral("0,6"));
    EXPECT_EQ(campo("txtPallets", "1"), QString());
    EXPECT_EQ(campo("txtPallets", "2"), QStringLiteral("2"));
    EXPECT_EQ(campo("txtNumFatt", "1"), QString());
    EXPECT_EQ(campo("txtNumFatt", "2"), QStringLiteral("77"));
    EXPECT_EQ(campo("txtAddebiti1", "1"), QStringLiteral("0,40"));
    EXPECT_EQ(campo("txtAddebiti1", "2"), QString());
    EXPECT_EQ(campo("txtAddebiti2", "1"), QString());
    EXPECT_EQ(campo("txtAddebiti2", "2"), QStringLiteral("1.234,50"));
    EXPECT_EQ(campo("txtNolo", "1"), QString());
    EXPECT_EQ(campo("txtNolo", "2"), QStringLiteral("1234,60"));
    EXPECT_EQ(campo("txtNolo", "3"), QStringLiteral(",60"));
    EXPECT_EQ(campo("txtSpes2", "1"), QStringLiteral("CON  CONSEGNA AL PIANO"));
    EXPECT_EQ(campo("txtSpes2", "2"), QStringLiteral("XYZ"));
    EXPECT_EQ(campo("txtSpes2", "3"), QString());
    EXPECT_EQ(campo("descrSpese1", "1"), QStringLiteral("ASSICURAZIONE MERCE"));
    // A note whose carrier is missing is printed with the carrier's fields empty.
    EXPECT_EQ(campo("VettRagSoc", "1"), QStringLiteral("TRASPORTI ROSSI SRL"));
    EXPECT_EQ(campo("VettRagSoc", "2"), QString());
    EXPECT_EQ(campo("FADIRF", "1"), QStringLiteral("2,50"));
    // A note without a date has no year in its barcode.
    EXPECT_TRUE(codiciBarre(d).contains(QStringLiteral("013")));
}

// With Anteprima the document goes to the preview; a printer not installed leaves the default.
TEST(LettereVettura, AnteprimaEStampante)
{
    NoteDiProva a;
    a.nota(1);
    CatturaStampe cattura;
    auto m = moduloLdv(a);
    m->setAnteprima(true);
    m->Stampa();
    m->setAnteprima(false);
    m->setStampante(QStringLiteral("Stampante Che Non Esiste"));
    m->Stampa();
    ASSERT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(cattura.lavori()[0].dati.destinazione, ServizioStampa::Destinazione::Anteprima);
    EXPECT_EQ(cattura.lavori()[1].dati.destinazione, ServizioStampa::Destinazione::Stampante);
    EXPECT_EQ(cattura.lavori()[1].dati.stampanteRichiesta, QString());
    if (!ServizioStampa::trovaStampante(QStringLiteral("PDF")).isEmpty()) {
        m->setStampante(QStringLiteral("PDF"));
        m->Stampa();
        ASSERT_EQ(cattura.lavori().size(), 3u);
        EXPECT_EQ(cattura.lavori()[2].dati.stampanteRichiesta, QStringLiteral("PDF"));
    }
}

// The logo comes from an existing picture file; a missing file gives no logo; a file that is no picture is reported.
TEST(LettereVettura, Logo)
{
    NoteDiProva a;
    a.nota(1);
    CatturaStampe cattura;
    auto immagini = [](const Pagine::Documento &d) {
        int n = 0;
        for (const Pagine::Elemento &e : d.pagine[0].elementi)
            n += std::holds_alternative<Pagine::Immagine>(e);
        return n;
    };
    auto m = moduloLdv(a);
    m->Stampa();
    const QString png = a.cartella.filePath(QStringLiteral("logo.png"));
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    logo.save(png);
    m->setPercorsoLogo(png);
    m->Stampa();
    ASSERT_EQ(cattura.lavori().size(), 2u);
    EXPECT_EQ(immagini(cattura.lavori()[0].documento), 0);
    EXPECT_EQ(immagini(cattura.lavori()[1].documento), 1);

    const QString finto = a.cartella.filePath(QStringLiteral("finto.bmp"));
    QFile f(finto);
    f.open(QIODevice::WriteOnly);
    f.write("non sono un'immagine");
    f.close();
    MessaggiAttesi messaggi;
    messaggi.attendi(QStringLiteral("481 Immagine non valida: \"%1\".").arg(finto));
    m->setPercorsoLogo(finto);
    m->Stampa();
    EXPECT_EQ(cattura.lavori().size(), 2u);
}

// Names that fit their columns print whole in their boxes (over a box too short for them at a legible size), read
// back from the PDF; the first extra charge's code and its description stay apart.
TEST(LettereVettura, TestiInteri)
{
    NoteDiProva a;
    a.nota(1, {{"LESIGL", Valore(QStringLiteral("Niccolò D'Amico"))},
               {"LENATU", Valore(QStringLiteral("BEVANDE IN BOTTIGLIA"))},
               {"LECDS1", Valore(QStringLiteral("CON"))}});
    CatturaStampe cattura;
    moduloLdv(a)->Stampa();
    ASSERT_EQ(cattura.lavori().size(), 1u);
    const CatturaStampe::Lavoro &l = cattura.lavori()[0];
    const QString testo = l.testo();
    for (const char *campo : {"LESIGL", "LENATU", "LECDS1", "descrSpese1"}) {
        const Pagine::Testo *t = l.documento.pagine[0].testiDi(QString::fromLatin1(campo)).back();
        EXPECT_TRUE(l.interoDoveDisegnato(*t)) << campo << "\n" << testo.toStdString();
    }
    EXPECT_TRUE(testo.contains(QRegularExpression(QStringLiteral("\\bCON\\s+CONSEGNA AL PIANO"))))
        << testo.toStdString();
}

// A failure of the print job itself is shown by the report as "Error #" and the description.
TEST(LettereVettura, ErroreDelLavoro)
{
    NoteDiProva a;
    // A branch code Code 39 cannot carry makes the job fail when it is drawn.
    a.conn->esegui(QStringLiteral("INSERT INTO filiali (Codice, Descrizione) VALUES ('a;', 'PROVA')"));
    a.nota(1, {{"LEFILI", Valore(QStringLiteral("a;"))}});
    CatturaStampe cattura;
    RigheNuoveDelRegistro registro;
    MessaggiAttesi messaggi;
    messaggi.rispondi();
    auto m = moduloLdv(a);
    m->Stampa();
    EXPECT_FALSE(m->EsitoStampa());
    EXPECT_TRUE(messaggi.ultimo().testo.startsWith(QStringLiteral("Error #5\n"))) << messaggi.ultimo().testo.toStdString();
    EXPECT_EQ(messaggi.ultimo().titolo, QStringLiteral("Moduli stampa"));
    EXPECT_EQ(messaggi.ultimo().icona, Messaggi::Icona::Critica);
    // The job's failure reaches the log too.
    const QStringList righe = registro.righe();
    ASSERT_EQ(righe.size(), 1);
    EXPECT_TRUE(righe[0].contains(QStringLiteral("Stampa \"Moduli stampa\" -- "))) << righe[0].toStdString();
    EXPECT_TRUE(righe[0].contains(QStringLiteral("errore 5 "))) << righe[0].toStdString();
}

} // namespace

} // namespace stampe
