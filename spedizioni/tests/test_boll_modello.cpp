#include "aiuto_boll.h"
#include "ldv/MessaggiCampo.h"
#include "importo/PrezzoServizio.h"
#include "ldv/ModelloBollettazione.h"

#include "db/Valore.h"

#include <gtest/gtest.h>

namespace spedizioni {

using aiuto_boll::Ditta;
using C = CampoBollettazione;
using I = Avviso::Icona;
using StatoBollettazione::Azione;
using StatoBollettazione::Stato;

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

// A note with every mandatory field filled.
NuovaLdv notaCompleta()
{
    NuovaLdv n;
    note_demo::destinatarioRoma(n);
    n.rifMitt = QStringLiteral("DDT 45");
    n.dataRifMitt = QStringLiteral("09/03/2026");
    n.naturaMerce = ModelloBollettazione::NaturaPredefinita;
    n.pesoKg = QStringLiteral("250,5");
    n.colli = QStringLiteral("10");
    n.lineaCli = QStringLiteral("RM");
    return n;
}

// A model on the demo company with client 1 confirmed and a new note open.
struct NotaAperta {
    Ditta ditta;
    ModelloBollettazione modello{ditta.contesto};
    NotaAperta()
    {
        modello.clienteScelto(QStringLiteral("1"), 0);
        modello.stato().statoMaschera = Stato::NuovaLdv;
    }
};

} // namespace

// The checks of the fields without lookups: what fails, with which message, what is upper-cased, and which
// are silent while checks are suspended.
TEST(BollModello, ControlliDeiCampi)
{
    struct Caso {
        C campo;
        const char *testo;
        bool sospeso;
        bool valido;
        int indice;          // field message, 0 for none or a fixed text
        const char *fisso;   // fixed text, empty for none
        bool maiuscolo;
    } casi[] = {
        {C::Destinatario, "", false, false, MessaggiCampo::Destinatario, "", false},
        {C::Destinatario, "", true, true, 0, "", false},
        {C::Destinatario, "rossi", false, true, 0, "", true},
        {C::Destinatario, "rossi", true, true, 0, "", false},
        {C::RifMitt, "", false, false, MessaggiCampo::RifMitt, "", false},
        {C::RifMitt, "", true, true, 0, "", false},
        {C::RifMitt, "ddt 4", false, true, 0, "", false},
        {C::NaturaMerce, "", false, false, MessaggiCampo::Natura, "", false},
        {C::NaturaMerce, "", true, true, 0, "", false},
        {C::NaturaMerce, "vedi ddt", false, true, 0, "", true},
        {C::DataRifMitt, "__/__/____", false, false, MessaggiCampo::DataRifMitt, "", false},
        {C::DataRifMitt, "__/__/____", true, false, MessaggiCampo::DataRifMitt, "", false},
        {C::DataRifMitt, "12/03/____", false, false, MessaggiCampo::DataRifMitt, "", false},
        {C::DataRifMitt, "31/04/2026", false, false, MessaggiCampo::DataRifMitt, "", false},
        {C::DataRifMitt, "29/02/2028", false, true, 0, "", false},
        {C::DataCons, "__/__/____", false, true, 0, "", false},
        {C::DataCons, "", false, true, 0, "", false},
        {C::DataCons, "30/02/2026", false, false, 0, "Inserire una data valida.", false},
        {C::DataCons, "1/3/2026", false, false, 0, "Inserire una data valida.", false},
        {C::DataCons, "01/03/2026", false, true, 0, "", false},
        {C::PesoKg, "12kg", false, false, MessaggiCampo::Peso, "", false},
        {C::PesoKg, "", true, false, MessaggiCampo::Peso, "", false},
        {C::PesoKg, "1.250,5", false, true, 0, "", false},
        {C::Colli, "1.5", false, false, MessaggiCampo::Colli, "", false},
        {C::Colli, "3", false, true, 0, "", false},
        {C::Mittente, "bianchi", false, true, 0, "", true},
        {C::Mittente, "bianchi", true, true, 0, "", false},
        {C::Mittente, "", false, true, 0, "", false},
        {C::IndMitt, "via po", true, true, 0, "", true},
        {C::LocMitt, "città", false, true, 0, "", true},
        {C::ProvMitt, "mi", false, true, 0, "", true},
        {C::IndDestinatario, "via roma", true, true, 0, "", true},
        {C::ProvDest, "rm", false, true, 0, "", true},
    };
    ContestoLibreria contesto;
    ModelloBollettazione modello(contesto);
    for (const Caso &c : casi) {
        modello.stato().saltaControlli = c.sospeso;
        const Controllo esito = modello.controlla(c.campo, s(c.testo));
        const std::string nome = std::to_string(int(c.campo)) + " \"" + c.testo + "\"" + (c.sospeso ? " sospeso" : "");
        EXPECT_EQ(esito.valido, c.valido) << nome;
        EXPECT_EQ(esito.maiuscolo, c.maiuscolo) << nome;
        EXPECT_FALSE(esito.svuota) << nome;
        EXPECT_FALSE(esito.didascalia) << nome;
        if (c.indice == 0 && !*c.fisso) {
            EXPECT_FALSE(esito.avviso) << nome;
            continue;
        }
        ASSERT_TRUE(esito.avviso) << nome;
        EXPECT_EQ(*esito.avviso, (c.indice ? Avviso::campo(c.indice) : Avviso::fisso(s(c.fisso)))) << nome;
    }
}

// Before a note is issued the mandatory fields are tested in the clerk's order: the first that fails is named.
TEST(BollModello, PrimoCampoObbligatorioMancante)
{
    EXPECT_FALSE(ModelloBollettazione::primoObbligatorioMancante(notaCompleta()));

    struct Caso {
        QString NuovaLdv::*membro;
        const char *testo;
        C atteso;
    } casi[] = {
        {&NuovaLdv::destinatario, "", C::Destinatario},
        {&NuovaLdv::localitaDest, "", C::LocalitaDest},
        {&NuovaLdv::rifMitt, "", C::RifMitt},
        {&NuovaLdv::dataRifMitt, "__/__/____", C::DataRifMitt},
        {&NuovaLdv::dataRifMitt, "32/01/2026", C::DataRifMitt},
        {&NuovaLdv::naturaMerce, "", C::NaturaMerce},
        {&NuovaLdv::pesoKg, "", C::PesoKg},
        {&NuovaLdv::pesoKg, "12kg", C::PesoKg},
        {&NuovaLdv::colli, "dieci", C::Colli},
        {&NuovaLdv::lineaCli, "R", C::LineaCli},
        {&NuovaLdv::lineaCli, "", C::LineaCli},
    };
    for (const Caso &c : casi) {
        NuovaLdv n = notaCompleta();
        n.*c.membro = s(c.testo);
        EXPECT_EQ(ModelloBollettazione::primoObbligatorioMancante(n), c.atteso) << int(c.atteso) << " " << c.testo;
    }

    // Several missing: the earliest in the order speaks, whatever the later ones hold.
    NuovaLdv n = notaCompleta();
    n.lineaCli.clear();
    n.pesoKg.clear();
    n.rifMitt.clear();
    EXPECT_EQ(ModelloBollettazione::primoObbligatorioMancante(n), C::RifMitt);
    n.localitaDest.clear();
    EXPECT_EQ(ModelloBollettazione::primoObbligatorioMancante(n), C::LocalitaDest);
    // A blank is not empty for the text fields, as for the clerk's boxes.
    n = notaCompleta();
    n.destinatario = QStringLiteral(" ");
    EXPECT_FALSE(ModelloBollettazione::primoObbligatorioMancante(n));
}

// The working date is a date: today at opening and after a clearing; "Cambia" without a choice keeps it.
TEST(BollModello, DataLavoro)
{
    Sistema::impostaOggi(QDate(2026, 3, 10));
    ContestoLibreria contesto;
    ModelloBollettazione modello(contesto);
    EXPECT_EQ(modello.dataLavoro(), QDate(2026, 3, 10));
    EXPECT_EQ(modello.testoDataLavoro(), QStringLiteral("10/03/2026"));

    modello.impostaDataLavoro(QDate(2025, 12, 31));
    EXPECT_EQ(modello.testoDataLavoro(), QStringLiteral("31/12/2025"));
    modello.impostaDataLavoro(QDate());
    EXPECT_EQ(modello.dataLavoro(), QDate(2025, 12, 31));
    modello.dataLavoroOggi();
    EXPECT_EQ(modello.dataLavoro(), QDate(2026, 3, 10));

    modello.impostaDataLavoro(QDate(2026, 3, 1));
    modello.clienteScelto(QStringLiteral("7"), 2);
    modello.resetta();
    EXPECT_EQ(modello.dataLavoro(), QDate(2026, 3, 10));
    EXPECT_TRUE(modello.stato().saltaControlli);
    EXPECT_FALSE(modello.clienteConfermato());
    // The current client and its print mode survive the clearing: the next note is the same client's.
    EXPECT_EQ(modello.codiceClienteCorrente(), QStringLiteral("7"));
    EXPECT_EQ(modello.modoStampa(), 2);
    Sistema::impostaOggi(std::nullopt);
}

// The client code: letters or an unknown code give their message; a known one is confirmed once, with its
// print mode, until the next clearing.
TEST(BollModello, CodiceCliente)
{
    Ditta ditta;
    ModelloBollettazione modello(ditta.contesto);

    auto esito = modello.controllaCodiceCliente(QStringLiteral("1A"));
    EXPECT_EQ(esito.avviso, Avviso::fisso(QStringLiteral("Codice cliente assente o errato"), I::Esclamazione));
    EXPECT_EQ(modello.codiceClienteCorrente(), QStringLiteral("1A"));
    EXPECT_EQ(modello.controllaCodiceCliente(QString()).avviso, esito.avviso);

    esito = modello.controllaCodiceCliente(QStringLiteral("999"));
    EXPECT_EQ(esito.avviso, Avviso::fisso(QStringLiteral("Codice Cliente Inesistente"), I::Informazione));
    EXPECT_FALSE(esito.cliente);
    EXPECT_FALSE(modello.clienteConfermato());

    esito = modello.controllaCodiceCliente(QStringLiteral("2"));
    ASSERT_TRUE(esito.cliente);
    EXPECT_FALSE(esito.avviso);
    EXPECT_EQ(esito.cliente->ragioneSociale, QStringLiteral("VERDI ALIMENTARI SRL"));
    EXPECT_EQ(modello.modoStampa(), 1);
    EXPECT_TRUE(modello.clienteConfermato());
    EXPECT_EQ(modello.stato().azioneMaschera, Azione::ClienteScelto);

    // Confirmed: the check does nothing, the current client stays.
    esito = modello.controllaCodiceCliente(QStringLiteral("xx"));
    EXPECT_FALSE(esito.avviso);
    EXPECT_FALSE(esito.cliente);
    EXPECT_EQ(modello.codiceClienteCorrente(), QStringLiteral("2"));

    modello.resetta();
    EXPECT_EQ(modello.controllaCodiceCliente(QStringLiteral("1")).cliente->codice, QStringLiteral("1"));
}

// "&Cerca" after typing a code only absorbs the typing; the next click searches, and a cancelled search
// leaves the client unconfirmed.
TEST(BollModello, RicercaCliente)
{
    ContestoLibreria contesto;
    ModelloBollettazione modello(contesto);
    modello.codiceClienteCambiato(QStringLiteral("1"));
    EXPECT_FALSE(modello.apriRicercaCliente());
    EXPECT_FALSE(modello.clienteConfermato());
    EXPECT_TRUE(modello.apriRicercaCliente());
    EXPECT_TRUE(modello.clienteConfermato());
    EXPECT_EQ(modello.stato().azioneMaschera, Azione::ClienteScelto);
    modello.ricercaClienteAnnullata();
    EXPECT_FALSE(modello.clienteConfermato());

    modello.codiceClienteCambiato(QStringLiteral("1"));
    modello.codiceClienteCambiato(QString());
    EXPECT_TRUE(modello.apriRicercaCliente());
    modello.clienteScelto(QStringLiteral("12"), 3);
    EXPECT_EQ(modello.codiceClienteCorrente(), QStringLiteral("12"));
    EXPECT_EQ(modello.modoStampa(), 3);
    EXPECT_TRUE(modello.clienteConfermato());
}

// Print modes 0 to 3 have their status-bar text; any other has none.
TEST(BollModello, TestoModoStampa)
{
    const std::pair<int, const char *> casi[] = {
        {0, "Modo stampa: Stampa Lettera di Vettura + Etichetta"},
        {1, "Modo stampa: Stampa solo Lettera di vettura"},
        {2, "Modo stampa: Stampa solo Etichetta"},
        {3, "Modo stampa: non Stampare"},
        {4, ""},
        {-1, ""},
    };
    for (const auto &[modo, testo] : casi)
        EXPECT_EQ(ModelloBollettazione::testoModoStampa(modo), s(testo)) << modo;
}

// The consignee's name: typing one by hand locks its search; emptying the box opens both buttons again; a
// consignee from the register keeps the search as it is.
TEST(BollModello, PulsantiDestinatario)
{
    ContestoLibreria contesto;
    ModelloBollettazione modello(contesto);
    using P = ModelloBollettazione::PulsantiDestinatario;
    auto uguali = [](const P &a, const P &b) { return a.cerca == b.cerca && a.salva == b.salva; };
    EXPECT_TRUE(uguali(modello.destinatarioCambiato(QStringLiteral("R")), P{false, std::nullopt}));
    EXPECT_TRUE(uguali(modello.destinatarioCambiato(QString()), P{true, true}));
    modello.destinatarioDaAnagrafica();
    EXPECT_TRUE(uguali(modello.destinatarioCambiato(QStringLiteral("ROSSI SRL")), P{}));
    EXPECT_TRUE(uguali(modello.destinatarioCambiato(QString()), P{true, true}));
    EXPECT_TRUE(uguali(modello.destinatarioCambiato(QStringLiteral("R")), P{false, std::nullopt}));

    // The consignee buttons act on a new note only; the note search on a new or a saved one.
    const std::tuple<Stato, bool, bool> stati[] = {
        {Stato::LdvEmessa, false, false},
        {Stato::AttesaCliente, false, false},
        {Stato::NuovaLdv, true, true},
        {Stato::VariazioneLdv, false, true},
    };
    for (const auto &[stato, destinatario, ricerca] : stati) {
        modello.stato().statoMaschera = stato;
        EXPECT_EQ(modello.destinatarioModificabile(), destinatario) << int(stato);
        EXPECT_EQ(modello.ricercaSpedizioniAmmessa(), ricerca) << int(stato);
    }
}

// A VAT number is tested only when typed; a wrong one asks whether to keep it.
TEST(BollModello, PartitaIva)
{
    const Avviso domanda = Avviso::fisso(QStringLiteral("Iva errata utilizzare il valore anche se errato?"), I::Domanda);
    const std::pair<const char *, bool> casi[] = {
        {"", false}, {"12345670157", false}, {"12345670158", true}, {"1234567015", true}, {"00000000000", true},
    };
    for (const auto &[testo, chiede] : casi)
        EXPECT_EQ(ModelloBollettazione::controllaPartitaIva(s(testo)), chiede ? std::optional(domanda) : std::nullopt)
            << testo;
}

// The region line: exactly three characters once trimmed, and a number.
TEST(BollModello, CodiceRegione)
{
    const std::pair<const char *, std::optional<int>> casi[] = {
        {"012", 12}, {" 045 ", 45}, {"45", std::nullopt}, {"0450", std::nullopt}, {"04A", std::nullopt},
        {"", std::nullopt}, {"   ", std::nullopt}, {"-12", -12},
    };
    for (const auto &[testo, atteso] : casi) {
        const auto codice = ModelloBollettazione::codiceRegione(s(testo));
        ASSERT_EQ(codice.has_value(), atteso.has_value()) << testo;
        if (atteso) {
            EXPECT_EQ(codice->intero(), *atteso) << testo;
        }
    }

    Ditta ditta;
    ModelloBollettazione modello(ditta.contesto);
    EXPECT_EQ(modello.controllaLineaRegione(QStringLiteral(" 012 ")).didascalia, QStringLiteral("LAZIO"));
    // A code with no region empties the caption, without a message.
    const Controllo senza = modello.controllaLineaRegione(QStringLiteral("045"));
    EXPECT_TRUE(senza.valido);
    EXPECT_EQ(senza.didascalia, QString());
    EXPECT_FALSE(senza.avviso);
    const Controllo errato = modello.controllaLineaRegione(QStringLiteral("12"));
    EXPECT_FALSE(errato.valido);
    EXPECT_FALSE(errato.didascalia);
    ASSERT_TRUE(errato.avviso);
    EXPECT_EQ(errato.avviso->testo, QStringLiteral("Inserire in \"Linea regione\" un valore numerico di tre caratteri "
                                                   "o premere F12 e attivare la ricerca"));
}

// The client line: empty, not a zone, a zone without the client's tariff and a zone with it; the line
// always goes to the carrier line, the captions only for a zone with a tariff.
TEST(BollModello, LineaCliente)
{
    NotaAperta b;
    ModelloBollettazione &m = b.modello;

    auto vuota = m.controllaLinea(QString());
    EXPECT_FALSE(vuota.controllo.valido);
    EXPECT_EQ(vuota.controllo.avviso, Avviso::campo(MessaggiCampo::LineaVuota));
    EXPECT_FALSE(vuota.lineaVettore);
    EXPECT_FALSE(vuota.controllo.didascalia);

    auto ignota = m.controllaLinea(QStringLiteral("ZZ"));
    EXPECT_FALSE(ignota.controllo.valido);
    EXPECT_EQ(ignota.controllo.avviso,
              Avviso::campo(MessaggiCampo::LineaInesistente, I::Critica, true));
    EXPECT_EQ(ignota.controllo.didascalia, QString());
    EXPECT_EQ(ignota.lineaVettore, QStringLiteral("ZZ"));
    EXPECT_TRUE(m.lineaInesistente());

    // Client 1 has no tariff on zone 003: silent, captions emptied.
    auto senzaTariffa = m.controllaLinea(QStringLiteral("003"));
    EXPECT_TRUE(senzaTariffa.controllo.valido);
    EXPECT_FALSE(senzaTariffa.controllo.avviso);
    EXPECT_EQ(senzaTariffa.controllo.didascalia, QString());
    EXPECT_FALSE(senzaTariffa.controllo.maiuscolo);
    EXPECT_EQ(senzaTariffa.lineaVettore, QStringLiteral("003"));
    EXPECT_FALSE(m.lineaInesistente());
    EXPECT_TRUE(m.tariffaZonaAssente());

    auto conTariffa = m.controllaLinea(QStringLiteral("rm"));
    EXPECT_TRUE(conTariffa.controllo.valido);
    EXPECT_EQ(conTariffa.controllo.didascalia, QStringLiteral("ROMA CITTA"));
    EXPECT_TRUE(conTariffa.controllo.maiuscolo);
    EXPECT_EQ(conTariffa.lineaVettore, QStringLiteral("rm"));
    EXPECT_FALSE(m.tariffaZonaAssente());

    // Suspended checks write nothing and keep the last results.
    m.controllaLinea(QStringLiteral("ZZ"));
    m.stato().saltaControlli = true;
    const auto sospesa = m.controllaLinea(QString());
    EXPECT_TRUE(sospesa.controllo.valido);
    EXPECT_FALSE(sospesa.controllo.avviso);
    EXPECT_FALSE(sospesa.lineaVettore);
    EXPECT_TRUE(m.lineaInesistente());

    EXPECT_FALSE(ModelloBollettazione::lineaDaControllareSubito(QStringLiteral("R")));
    EXPECT_TRUE(ModelloBollettazione::lineaDaControllareSubito(QStringLiteral("RM")));
    EXPECT_TRUE(ModelloBollettazione::lineaDaControllareSubito(QStringLiteral("MIP")));
}

// The destination locality: its data and the line derived from it, the default carrier, and the outcome
// that the last line and tariff checks decide.
TEST(BollModello, LocalitaDestinazione)
{
    NotaAperta b;
    ModelloBollettazione &m = b.modello;

    const std::tuple<const char *, const char *, const char *> localita[] = {
        {"roma", "RM", "RM"},
        {"SESTO SAN GIOVANNI", "MI", "MIP"},
        {"MILANO", "MI", "MI"},
        {"L'AQUILA", "AQ", "AQ"},
    };
    for (const auto &[nome, provincia, linea] : localita) {
        const auto c = m.controllaLocalita(s(nome));
        ASSERT_TRUE(c && c->localita) << nome;
        EXPECT_EQ(c->localita->provincia, s(provincia)) << nome;
        EXPECT_EQ(c->localita->linea(), s(linea)) << nome;
        EXPECT_TRUE(c->controllo.valido) << nome;
        EXPECT_TRUE(c->controllo.maiuscolo) << nome;
        EXPECT_FALSE(c->controllo.avviso) << nome;
        ASSERT_TRUE(c->vettore) << nome;
        EXPECT_EQ(c->vettore->codice, QStringLiteral("100"));
    }

    const auto ignota = m.controllaLocalita(QStringLiteral("atlantide"));
    ASSERT_TRUE(ignota);
    EXPECT_FALSE(ignota->localita);
    EXPECT_TRUE(ignota->controllo.valido);
    EXPECT_EQ(ignota->controllo.avviso,
              Avviso::fisso(QStringLiteral("Località inesistente inserirla nella tabella località"), I::Esclamazione));
    EXPECT_TRUE(ignota->vettore);
    EXPECT_TRUE(ignota->controllo.maiuscolo);

    const auto vuota = m.controllaLocalita(QString());
    ASSERT_TRUE(vuota);
    EXPECT_FALSE(vuota->controllo.valido);
    EXPECT_EQ(vuota->controllo.avviso, Avviso::campo(MessaggiCampo::Destinatario));
    EXPECT_FALSE(vuota->vettore);

    // The outcome after the lines were written: tariff missing, line missing, both fine.
    m.controllaLinea(QStringLiteral("RM"));
    EXPECT_TRUE(m.esitoLocalita(true).controllo.valido);
    EXPECT_FALSE(m.esitoLocalita(true).svuotaLinee);
    EXPECT_FALSE(m.esitoLocalita(false).controllo.valido);

    m.controllaLinea(QStringLiteral("003"));
    auto esito = m.esitoLocalita(true);
    EXPECT_FALSE(esito.controllo.valido);
    EXPECT_EQ(esito.controllo.avviso,
              Avviso::campo(MessaggiCampo::TariffaZonaAssente, I::Critica, true));
    EXPECT_FALSE(esito.svuotaLinee);

    m.controllaLinea(QStringLiteral("ZZ"));
    esito = m.esitoLocalita(true);
    EXPECT_FALSE(esito.controllo.valido);
    EXPECT_TRUE(esito.svuotaLinee);

    m.stato().saltaControlli = true;
    EXPECT_FALSE(m.controllaLocalita(QStringLiteral("ROMA")));
}

// The tariff code needs a zone tariff of the client on the line; an empty code is the standard tariff.
TEST(BollModello, CodiceTariffa)
{
    NotaAperta b;
    ModelloBollettazione &m = b.modello;
    const std::tuple<const char *, const char *, bool> casi[] = {
        {"", "001", true}, {"SP", "001", true}, {"SP", "002", false}, {"", "003", false}, {"ZZ", "MI", false},
    };
    for (const auto &[codice, linea, valido] : casi) {
        const Controllo c = m.controllaCodiceTariffa(s(codice), s(linea));
        EXPECT_EQ(c.valido, valido) << codice << " " << linea;
        EXPECT_EQ(m.tariffaZonaAssente(), !valido) << codice << " " << linea;
        EXPECT_EQ(c.avviso.has_value(), !valido) << codice << " " << linea;
        if (c.avviso) {
            EXPECT_EQ(*c.avviso, Avviso::campo(MessaggiCampo::TariffaZonaAssente));
        }
        EXPECT_EQ(c.didascalia, *codice ? std::nullopt : std::optional(ModelloBollettazione::TariffaNormale));
    }
}

// The carrier: a lone zero disappears as typed, letters empty the box with a message, a code shows the
// carrier's name on a new note only.
TEST(BollModello, Vettore)
{
    const Controllo zero = ModelloBollettazione::vettoreCambiato(QStringLiteral("0"));
    EXPECT_TRUE(zero.svuota);
    EXPECT_EQ(zero.didascalia, QString());
    EXPECT_EQ(ModelloBollettazione::vettoreCambiato(QString()).didascalia, QString());
    EXPECT_FALSE(ModelloBollettazione::vettoreCambiato(QStringLiteral("00")).svuota);
    EXPECT_FALSE(ModelloBollettazione::vettoreCambiato(QStringLiteral("10")).didascalia);

    NotaAperta b;
    ModelloBollettazione &m = b.modello;
    const Controllo lettere = m.controllaVettore(QStringLiteral("1A"));
    EXPECT_FALSE(lettere.valido);
    EXPECT_TRUE(lettere.svuota);
    EXPECT_EQ(lettere.avviso, Avviso::campo(MessaggiCampo::Vettore));
    EXPECT_TRUE(m.controllaVettore(QString()).valido);
    EXPECT_EQ(m.controllaVettore(QStringLiteral("100")).didascalia, QStringLiteral("TRASPORTI ROSSI SRL"));
    // An unknown carrier leaves the caption as it was.
    EXPECT_FALSE(m.controllaVettore(QStringLiteral("7")).didascalia);
    m.stato().statoMaschera = Stato::VariazioneLdv;
    const Controllo salvata = m.controllaVettore(QStringLiteral("100"));
    EXPECT_TRUE(salvata.valido);
    EXPECT_FALSE(salvata.didascalia);
}

// A field message is read from the settings file when it is due; a fixed text is itself.
TEST(BollModello, TestoDegliAvvisi)
{
    Ditta ditta;
    ModelloBollettazione modello(ditta.contesto);
    EXPECT_EQ(modello.testo(Avviso::campo(MessaggiCampo::Peso)),
              MessaggiCampo::MessaggioCampo(ditta.contesto.PercorsoFileIni, 6));
    IniSettings::scrivi(ditta.contesto.PercorsoFileIni, QStringLiteral("FRMBOLLCARICHIINT"), QStringLiteral("VETTORE"),
                        QStringLiteral("Vettore?"));
    EXPECT_EQ(modello.testo(Avviso::campo(MessaggiCampo::Vettore)), QStringLiteral("Vettore?"));
    EXPECT_EQ(modello.testo(Avviso::fisso(QStringLiteral("Inserire una data valida."))),
              QStringLiteral("Inserire una data valida."));
}

// The note in hand: a chosen note of this branch becomes a saved note when it loads, else the screen stays a
// new note; a note stored but not printed is held as a saved note; a clearing forgets its quantities.
TEST(BollModello, LdvInMano)
{
    Ditta ditta;
    ModelloBollettazione m(ditta.contesto);
    m.leggiCodiceFiliale();
    m.stato().statoMaschera = Stato::NuovaLdv;

    m.ldvScelta(QStringLiteral("57"), 2026);
    m.ldvCaricata(false, QStringLiteral("9"), QStringLiteral("9"));
    EXPECT_EQ(m.stato().statoMaschera, Stato::NuovaLdv);
    EXPECT_FALSE(m.variazione());
    EXPECT_EQ(m.ldvInMano().filiale, QStringLiteral("01"));
    EXPECT_EQ(m.ldvInMano().numero, QStringLiteral("57"));
    EXPECT_EQ(m.ldvInMano().anno, QStringLiteral("2026"));
    EXPECT_TRUE(m.ldvInMano().pallett.isEmpty());

    m.ldvCaricata(true, QStringLiteral("3"), QStringLiteral("1"));
    EXPECT_TRUE(m.variazione());
    EXPECT_EQ(m.ldvInMano().colli, QStringLiteral("3"));
    EXPECT_EQ(m.ldvInMano().pallett, QStringLiteral("1"));

    m.resetta();
    EXPECT_TRUE(m.ldvInMano().colli.isEmpty());
    EXPECT_TRUE(m.ldvInMano().pallett.isEmpty());
    EXPECT_EQ(m.ldvInMano().numero, QStringLiteral("57"));

    m.stato().statoMaschera = Stato::NuovaLdv;
    EsitoLdv esito;
    esito.filiale = QStringLiteral("02");
    esito.numero = 812;
    esito.anno = 2027;
    m.ldvEmessaNonStampata(esito, QStringLiteral("10"), QStringLiteral("2"));
    EXPECT_TRUE(m.variazione());
    EXPECT_EQ(m.ldvInMano().filiale, QStringLiteral("02"));
    EXPECT_EQ(m.ldvInMano().numero, QStringLiteral("812"));
    EXPECT_EQ(m.ldvInMano().anno, QStringLiteral("2027"));
    EXPECT_EQ(m.ldvInMano().pallett, QStringLiteral("2"));
}

// The freight terms of a saved note: LEPORT picks its item of the list; a code outside it picks none.
TEST(BollModello, PortoDellaNotaCaricata)
{
    const std::tuple<Valore, int, int> casi[] = {
        {Valore(1), 3, 0}, {Valore(3), 3, 2}, {Valore(4), 3, -1}, {Valore(0), 3, -1},
        {Valore(), 3, -1}, {Valore(1), 0, -1}, {Valore(-2), 3, -1},
    };
    for (const auto &[porto, voci, atteso] : casi)
        EXPECT_EQ(ModelloBollettazione::indicePorto(porto, voci), atteso) << porto.testo().toStdString() << " " << voci;

    const std::pair<const char *, const char *> quantita[] = {
        {"12,5", "12,5"}, {"", "0"}, {"abc", "0"}, {"1.250", "1.250"}, {"1.5", "0"},
    };
    for (const auto &[testo, atteso] : quantita)
        EXPECT_EQ(NumeroOZero(s(testo)), s(atteso)) << testo;
}

} // namespace spedizioni
