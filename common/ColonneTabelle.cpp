/*
 * Holds the column lists in one map from table name to names, built at first use and unchanged
 * afterwards. Most lists are written here as text split at blanks, while two are taken from the
 * archive classes that own them. di() is the lookup, and elenco() goes through it to produce the
 * text of a SELECT, so a table without a list raises an error before any statement is made.
 */
#include "ColonneTabelle.h"

#include "ArchivioGiacenze.h"
#include "ArchivioLdv.h"
#include "Errore.h"
#include "IdentificatoriSql.h"

#include <map>

namespace ColonneTabelle {

namespace {

// Keys written here must be lower case, because di() lowers the name before searching; a key with
// a capital would never be found.
const std::map<QString, QStringList> &elenchi()
{
    static const std::map<QString, QStringList> e = [] {
        std::map<QString, QStringList> m;
        // Splits at every single blank, so the text must have exactly one between names. Two in a
        // row would add an empty name, and a literal without its closing blank would fuse its last
        // name with the first of the next line. Adding the same table again replaces its list.
        const auto aggiungi = [&m](const char *tabella, const char *colonne) {
            m[QString::fromLatin1(tabella)] = QString::fromLatin1(colonne).split(u' ');
        };
        aggiungi("clien",
                 "idclien Codice RagioneSociale Indirizzo Localita clCap Provincia Iva ClFisc clTlf clFax clTlx Email "
                 "clBanc clAbi clCab ContoCorrente Cin IBAN clFlgc clFlOc ClCont clftco CLSTAM clpaga clFili clagen "
                 "clrifm");
        aggiungi("forni",
                 "IdForni Codice RagioneSociale Indirizzo Localita Cap Provincia Iva CodiceFiscale Telefono Fax Telex "
                 "Email Banca Abi Cab ContoCorrente Cin IBAN FlagPersonalizzato FlagOccasionale CodicePianoConti "
                 "FlagFatturaSuConsegnato");
        aggiungi("destinatari",
                 "Codice RagioneSociale DEINDI Localita Provincia DECAP Iva DEFISC DETLF DEFAX DETLX Email");
        // CondizioniFatturazione takes its columns from this entry, so a name added here also
        // enters its read of a whole row and becomes one that its writes accept.
        aggiungi("tabfatturazione",
                 "FALCOD FACODI FACMPE FADEFA FATIPF FAARRO FARAVO FADIRF FAPRCO FAQTMA FAQTMI FAQTFI FAPRPA FAQMAP "
                 "FAQMIP FAQTFP FAPEMI FAIMME FAIVA FAESEN FATGIG FADFGI FAMIGI FAFRGI FASPFO FACOCO FACODP FAMAPE "
                 "FAMATA FASCTA FASCAL");
        aggiungi("giace00f",
                 "GINRGI GIANGI GIFILI GINRLV GIANLV GICODI GIFIGI GIDTGI GIDES1 GINRAV GIDTAV GIDTBF GIGGSO "
                 "FissoGiacenza GIIMGI GINRFA GIDTFA GICOFA GIVNRG GIVDTG");
        aggiungi("tabzo00f",
                 "TZTIPF TZCODI TZFILI TZZONA TZPAGI TZCMPE TZPES1 TZTAR1 TZARR1 TZPES2 TZTAR2 TZARR2 TZPES3 TZTAR3 "
                 "TZARR3 TZPES4 TZTAR4 TZARR4 TZPES5 TZTAR5 TZARR5 TZPES6 TZTAR6 TZARR6 TZPES7 TZTAR7 TZARR7 TZPES8 "
                 "TZTAR8 TZARR8 TZPES9 TZTAR9 TZARR9 TZPES0 TZTAR0 TZARR0 TZFAS TZPART TZARRI TZC1KG TZSFUS TZINOL "
                 "TZSPED TZGIOC");
        // Contatori spells the counter columns of this table itself, so renaming one here does not
        // reach its statements.
        aggiungi("ekolvexfzn_tabge00f",
                 "idTabella CodFiliale CodVettore UltimoNumLDV UltimoNumFatPA UltimoNumSegnacollo "
                 "UltimoNrFoglioViaggio DataFoglioViaggio UltNrMovFoglio UltimoNumFattura UltimoNumBordereau "
                 "DataBorderau UltimoNumGiacenza UltimoNumDistVersam UltimoCodCliente UltimoCodVettore "
                 "UltimoNumArchiviazione UltimoNumAccredito UltimoNumAbbonamento CodRicavVendite CodIncassoContrass "
                 "CodificaAutomaticaCliente CodificaAutomaticaVettore StampanteLDV ScegliModuloLDV AnteprimaStampaLDV "
                 "DirezioneStampaLDV AltezzaModuloLDV LarghezzaModuloLDV CarattereStampaLDV DimensioneCarattereLDV "
                 "StileCarattereLDV StampaAutomBolle StampanteSegnacolli StampanteFoglioViaggio FlagLibero4 "
                 "FlagLibero5 AnteprimaStampaBorde FlagIntestazioneAzien FlagRigheIndirizzoBorde FlagRiepilogoBorde "
                 "FlagPrintNaturaMerce FlagPrintSegnacollo FlagPrintCompetPadroncino IstrSuAvvGiac StampanteFatture "
                 "FlagIntestazGiacenza FlagIntAziendFattLibera FlagIntestoRimesse FlagGestAutomezzi PolliciPerFattura "
                 "StampanteRitiri PolliciPerRitiri PolliciSegnacolli TAPO26 TAPR26 PgmStampaFattDifferita");
        aggiungi("porto", "idPorto Descrizione");
        aggiungi("speseaggiuntive", "Codice Descrizione importo TipoSpesa");
        aggiungi("regioni", "Codice Descrizione");
        // Brings together names that also stand in the lists of letve00f, tabfatturazione and
        // tabzo00f, plus PrezzoF and DescrSpese, which are in none of those.
        aggiungi("vfoglio_fattura",
                 "LEFILI LENRLV LEANLV LEDTLV LECODI LEDEST LELOCD LEPROD LEDESO LERICO LERIFE LERIFD LECOLL LEPESO "
                 "LEVOLU LENOTE LEPORT LEIMSP LECDS1 LEIMS1 LECNSS LETOIM LENRBR LEDTBD PrezzoF DescrSpese FADIRF "
                 "FACODP FAIVA FAARRO FAPEMI FARAVO FAPRCO FAQTMI FAQTMA FAPRPA FAQMIP FAQMAP TZFILI TZPAGI TZFAS "
                 "TZPES1 TZTAR1 TZARR1 TZPES2 TZTAR2 TZARR2 TZPES3 TZTAR3 TZARR3 TZPES4 TZTAR4 TZARR4 TZPES5 TZTAR5 "
                 "TZARR5 TZPES6 TZTAR6 TZARR6 TZPES7 TZTAR7 TZARR7 TZPES8 TZTAR8 TZARR8 TZPES9 TZTAR9 TZARR9 TZPES0 "
                 "TZTAR0 TZARR0");
        // These two lists stay with their classes and are only copied in, so that di() and
        // tabelle() cover them like the others.
        m[ArchivioLdv::Archivio] = ArchivioLdv::colonne();
        m[ArchivioGiacenze::Archivio] = ArchivioGiacenze::colonne();
        return m;
    }();
    return e;
}

} // namespace

QStringList tabelle()
{
    QStringList t;
    // The map is sorted by key, so the names come out in that order and not in the order they were
    // added.
    for (const auto &[nome, colonne] : elenchi())
        t << nome;
    return t;
}

// Blanks around the name are ignored, so " Clien " finds clien. The reference points into the
// static map and stays valid while the program runs.
const QStringList &di(const QString &tabella)
{
    const auto trovata = elenchi().find(tabella.trimmed().toLower());
    if (trovata == elenchi().end())
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("ColonneTabelle"),
                     QStringLiteral("La tabella \"%1\" non ha un elenco di colonne da leggere.").arg(tabella));
    return trovata->second;
}

QString elenco(const QString &tabella, const QString &alias)
{
    // The alias goes in as given, without quoting, and must match the one in the caller's FROM
    // clause. With alias p, both columns of porto come out preceded by "p.".
    const QString prefisso = alias.isEmpty() ? QString() : alias + u'.';
    QStringList nomi;
    for (const QString &c : di(tabella))
        nomi << prefisso + IdentificatoriSql::IdentificatoreSql(c);
    return nomi.join(QStringLiteral(", "));
}

} // namespace ColonneTabelle
