/*
 * Supplies the fixed contents of the main window's menu bar, tool bar and side bar as plain data;
 * no widget is created here. Each list is built on its first call, and later calls return a
 * reference to the same constant object. An entry says what to do through its Comando; for a menu
 * form it also carries the form's name and, in the menu bar, the number of the form's entry to
 * run. The form names are plain strings, so a misspelt one still compiles.
 */
#include "BarraMenu.h"

namespace redizovov {

namespace BarraMenu {
namespace {

// Builds an entry that shows a form and runs one of its entries. The object and form names are
// ASCII, so fromLatin1 reads them correctly; the text comes as a QString because captions such as
// "Tabella Località" hold accented letters, which fromLatin1 would garble if given UTF-8 bytes.
Voce menu(const char *nome, const QString &testo, const char *form, int indice)
{
    return {QString::fromLatin1(nome), testo, Comando::MenuForm, QString::fromLatin1(form), indice};
}

// Builds an entry for a command that needs no form, so form is empty and indice is -1. The braces
// fill Voce by position: if the order of its fields changes, this function and menu must change
// with it.
Voce comando(const char *nome, const QString &testo, Comando c)
{
    return {QString::fromLatin1(nome), testo, c, QString(), -1};
}

Voce separatore(const char *nome)
{
    // Only the name is set, so testo stays empty, which is what marks a separator. The comando
    // keeps its default, MenuForm, with an empty form: a reader of the list must test testo before
    // comando, or it would take the separator for a form without a name.
    Voce v;
    v.nome = QString::fromLatin1(nome);
    return v;
}

} // namespace

const QList<Menu> &menuBarra()
{
    // The last argument of menu is the form's own number for the entry, not the position in the
    // menu. In Tabelle the order on screen gives 0, 1, 3, 2, 4, 5, 6, 13, then 8 to 12, then 7, so
    // a line that is moved must keep its number. Numbers can also be missing: Giacenze has 0, 1, 3
    // and 4, Carichi 0 and 3, and Spedizioni starts at 1. In a Qt menu the "&" of "&Foglio
    // Viaggio" makes the letter after it the keyboard mnemonic.
    static const QList<Menu> m{
        {QStringLiteral("mnuAnagrafici"), QStringLiteral("Anagrafiche"),
         {
             menu("mnuAnagraficiClienti", QStringLiteral("Anagrafica Clienti"), "frmMenuAnagrafica", 0),
             menu("mnuAnagraficiFornitori", QStringLiteral("Anagrafici Fornitori"), "frmMenuAnagrafica", 1),
             menu("mnuAnagraficiDestinatari", QStringLiteral("Anagrafici Destinatari"), "frmMenuAnagrafica", 2),
             separatore("mnuSepara"),
             menu("mnuAnagraficiPrintClienti", QStringLiteral("Stampa Anagrafica Clienti"), "frmMenuAnagrafica", 3),
             menu("mnuanAgraficiPrintForni", QStringLiteral("Stampa Anagrafica Fornitori"), "frmMenuAnagrafica", 4),
             menu("mnuAnagraficiPrintDest", QStringLiteral("Stampa Anagrafica Destinatari"), "frmMenuAnagrafica", 5),
         }},
        {QStringLiteral("mnuTabelle"), QStringLiteral("Tabelle"),
         {
             menu("mnuTabelleGen", QStringLiteral("Tabella Generale"), "frmMenuTabelle", 0),
             separatore("mnuTabelleTr1"),
             menu("mnuTabelleFatClie", QStringLiteral("Tabella Fatturazione Clienti"), "frmMenuTabelle", 1),
             menu("mnuTabelleTarClie", QStringLiteral("Tabella Tariffe Clienti"), "frmMenuTabelle", 3),
             separatore("mnuTabelleTr2"),
             menu("mnuTabelleFatFor", QStringLiteral("Tabella Fatturazione Fornitori"), "frmMenuTabelle", 2),
             menu("mnuTabelleTarFor", QStringLiteral("Tabelle Tariffe Fornitori"), "frmMenuTabelle", 4),
             separatore("mnuTabelleTr3"),
             menu("mnuTabelleValute", QStringLiteral("Tabella Valute"), "frmMenuTabelle", 5),
             menu("mnuTabelleFiliali", QStringLiteral("Tabella Filiali"), "frmMenuTabelle", 6),
             menu("mnuTabelleLocalita", QStringLiteral("Tabella Località"), "frmMenuTabelle", 13),
             separatore("mnuTabelleTr4"),
             menu("mnuTabelleCodTar", QStringLiteral("Tabella Codici Tariffa"), "frmMenuTabelle", 8),
             menu("mnuTabelleCodReg", QStringLiteral("Tabella Codici Regione"), "frmMenuTabelle", 9),
             menu("mnuTabelleCodPag", QStringLiteral("Tabella Codici Pagamento"), "frmMenuTabelle", 10),
             menu("mnuTabelleCodCap", QStringLiteral("Tabella Codici Cap"), "frmMenuTabelle", 11),
             menu("mnuTabelleCodZona", QStringLiteral("Tabella Codici Zona"), "frmMenuTabelle", 12),
             separatore("mnuTabelleTr5"),
             menu("mnuTabellePgm", QStringLiteral("Tabella pgm Bolle Fatture"), "frmMenuTabelle", 7),
         }},
        {QStringLiteral("mnuSpedizione"), QStringLiteral("Spedizioni"),
         {
             menu("mnuSpedizioneCarichi", QStringLiteral("Bollettazione Ldv"), "frmMenuSpedizioni", 1),
             menu("mnuSpedizioneRicVarBoll", QStringLiteral("Ric./var. rimessa giro spedizioni"), "frmMenuSpedizioni", 2),
         }},
        {QStringLiteral("mnuBordero"), QStringLiteral("Borderò"),
         {
             menu("mnuBorderoRifMitt", QStringLiteral("Borderò  Rif.Mitt. / LDV"), "frmMenuBordero", 0),
         }},
        {QStringLiteral("mnuGiacenze"), QStringLiteral("Giacenze"),
         {
             menu("mnuGiacenzeInserisci", QStringLiteral("Immissione giacenza"), "frmMenuGiacenza", 0),
             menu("mnuGiacenzaRicerca", QStringLiteral("Consultazione giacenza"), "frmMenuGiacenza", 1),
             separatore("mnuGiacenza_"),
             menu("mnuGiacenzaRiconsegna", QStringLiteral("Riconsegna a destinatario"), "frmMenuGiacenza", 3),
             menu("mnuGiacenzaReso", QStringLiteral("Reso a mittente"), "frmMenuGiacenza", 4),
         }},
        {QStringLiteral("mnuFatturazione"), QStringLiteral("Fatturazione"),
         {
             menu("mnuFatturazioneCarichiInt", QStringLiteral("Fatturazione Totale"), "frmMenuFatturazione", 0),
             menu("mnuFatturazioneRicons", QStringLiteral("Fatturazione Riconsegne"), "frmMenuFatturazione", 1),
             menu("mnuFatturazioneSoste", QStringLiteral("Fatturazione Soste"), "frmMenuFatturazione", 2),
             menu("mnuFatturazioneSosteRicons", QStringLiteral("Fatturazione Soste e Riconsegne"),
                  "frmMenuFatturazione", 3),
         }},
        {QStringLiteral("mnuIncassi"), QStringLiteral("Gestione Incassi"),
         {
             menu("mnuIncassiControllo", QStringLiteral("Incasso / Controllo contrassegni"), "frmMenuIncassi", 0),
             menu("mnuIncassiRimessa", QStringLiteral("Rimessa Contrassegni"), "frmMenuIncassi", 1),
         }},
        {QStringLiteral("mnuCarichi"), QStringLiteral("Carichi Completi"),
         {
             menu("mnuCarichiFoglio", QStringLiteral("&Foglio Viaggio"), "frmMenuCarichi", 0),
             menu("mnuCarichiModifica", QStringLiteral("&Modifica / Ristampa Foglio V."), "frmMenuCarichi", 3),
         }},
        {QStringLiteral("mnuStampe"), QStringLiteral("Stampe"),
         {
             menu("mnuStampeTariffeCli", QStringLiteral("Stampa Tariffe Clienti"), "frmMenuStampeTariffe", 0),
             menu("mnuStampeTariffeFor", QStringLiteral("Stampe Tariffe Fornitori"), "frmMenuStampeTariffe", 3),
         }},
        {QStringLiteral("mnuImposta"), QStringLiteral("Impostazioni"),
         {
             comando("mnuImpostaDitta", QStringLiteral("Imposta Ditta"), Comando::Impostazione),
             comando("mnuImpostaIva", QStringLiteral("Imposta imponibile IVA"), Comando::AliquotaIva),
             separatore("mnuImposta_"),
             comando("mnuImpostaStampante", QStringLiteral("Imposta Stampante Predefinita"), Comando::Stampante),
         }},
    };
    return m;
}

// This entry is not among the ten menus of menuBarra, so the code that fills the menu bar has to
// add it as a separate step. Its name starts with a capital M, unlike the other entries, and Qt
// compares object names with regard to case.
Voce voceEsci()
{
    return comando("MnuEsci", QStringLiteral("Esci"), Comando::Esci);
}

const QList<Pulsante> &pulsantiBarra()
{
    // Nine buttons show a form and four run a command. A button has no entry number, so it can
    // name a form but not one of the form's entries. The key is kept apart from the tooltip: key
    // "Bordero" goes with the tooltip "Borderò", so a tooltip can be reworded while the key stays
    // the same. The icons are just enum values, which a QStyle turns into pictures.
    static const QList<Pulsante> p{
        {QStringLiteral("Anagrafica"), QStringLiteral("Anagrafica"), Comando::MenuForm,
         QStringLiteral("frmMenuAnagrafica"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("Tabelle"), QStringLiteral("Tabelle"), Comando::MenuForm, QStringLiteral("frmMenuTabelle"),
         QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("Spedizioni"), QStringLiteral("Spedizioni"), Comando::MenuForm,
         QStringLiteral("frmMenuSpedizioni"), QStyle::SP_FileIcon},
        {QStringLiteral("Fatturazione"), QStringLiteral("Fatturazione"), Comando::MenuForm,
         QStringLiteral("frmMenuFatturazione"), QStyle::SP_FileDialogListView},
        {QStringLiteral("Bordero"), QStringLiteral("Borderò"), Comando::MenuForm, QStringLiteral("frmMenuBordero"),
         QStyle::SP_DirIcon},
        {QStringLiteral("Giacenze"), QStringLiteral("Giacenze"), Comando::MenuForm,
         QStringLiteral("frmMenuGiacenza"), QStyle::SP_DriveHDIcon},
        {QStringLiteral("Incassi"), QStringLiteral("Incassi"), Comando::MenuForm, QStringLiteral("frmMenuIncassi"),
         QStyle::SP_DialogSaveButton},
        {QStringLiteral("Carichi"), QStringLiteral("Carichi completi"), Comando::MenuForm,
         QStringLiteral("frmMenuCarichi"), QStyle::SP_ArrowForward},
        {QStringLiteral("Impostazioni"), QStringLiteral("Imposta Ditta"), Comando::Impostazione, QString(),
         QStyle::SP_ComputerIcon},
        {QStringLiteral("Stampante"), QStringLiteral("Imposta Stampante"), Comando::Stampante, QString(),
         QStyle::SP_DriveNetIcon},
        {QStringLiteral("IVA"), QStringLiteral("Imposta Aliquota Iva"), Comando::AliquotaIva, QString(),
         QStyle::SP_FileDialogInfoView},
        {QStringLiteral("StampaTariffe"), QStringLiteral("Stampa Tariffe Clienti Fornitori"), Comando::MenuForm,
         QStringLiteral("frmMenuStampeTariffe"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("Uscita"), QStringLiteral("Uscita dal Programma"), Comando::Esci, QString(),
         QStyle::SP_DialogCloseButton},
    };
    return p;
}

// Offers the same thirteen actions as the tool bar, with the same icon for each, in four groups of
// eight, three, one and one. The two lists are written out separately, so a form or icon changed
// in one must be changed in the other to keep them matching.
const QList<Gruppo> &gruppiLaterali()
{
    // Entries have neither a key nor an object name, so a number identifies one only together with
    // its group: "Giacenze" is number 5 of the first group, at index 4 of voci, and every group
    // has a number 1. Inserting a line shifts the numbers after it in that group. A group and an
    // entry can share a text, as "Uscita" does, so the text alone does not tell which of the two
    // is meant.
    static const QList<Gruppo> g{
        {QStringLiteral("Menu Principale"),
         {
             {QStringLiteral("Anagrafiche"), Comando::MenuForm, QStringLiteral("frmMenuAnagrafica"),
              QStyle::SP_FileDialogContentsView},
             {QStringLiteral("Tabelle Generali"), Comando::MenuForm, QStringLiteral("frmMenuTabelle"),
              QStyle::SP_FileDialogDetailedView},
             {QStringLiteral("Spedizioni"), Comando::MenuForm, QStringLiteral("frmMenuSpedizioni"),
              QStyle::SP_FileIcon},
             {QStringLiteral("Borderò"), Comando::MenuForm, QStringLiteral("frmMenuBordero"), QStyle::SP_DirIcon},
             {QStringLiteral("Giacenze"), Comando::MenuForm, QStringLiteral("frmMenuGiacenza"),
              QStyle::SP_DriveHDIcon},
             {QStringLiteral("Fatturazione"), Comando::MenuForm, QStringLiteral("frmMenuFatturazione"),
              QStyle::SP_FileDialogListView},
             {QStringLiteral("Incassi"), Comando::MenuForm, QStringLiteral("frmMenuIncassi"),
              QStyle::SP_DialogSaveButton},
             {QStringLiteral("Carichi Completi"), Comando::MenuForm, QStringLiteral("frmMenuCarichi"),
              QStyle::SP_ArrowForward},
         }},
        {QStringLiteral("Impostazioni"),
         {
             {QStringLiteral("Imposta Ditta"), Comando::Impostazione, QString(), QStyle::SP_ComputerIcon},
             {QStringLiteral("Stamp.Predefinita"), Comando::Stampante, QString(), QStyle::SP_DriveNetIcon},
             {QStringLiteral("Aliquota Iva"), Comando::AliquotaIva, QString(), QStyle::SP_FileDialogInfoView},
         }},
        {QStringLiteral("Stampe"),
         {
             {QStringLiteral("Tariffe"), Comando::MenuForm, QStringLiteral("frmMenuStampeTariffe"),
              QStyle::SP_FileDialogNewFolder},
         }},
        {QStringLiteral("Uscita"),
         {
             {QStringLiteral("Uscita"), Comando::Esci, QString(), QStyle::SP_DialogCloseButton},
         }},
    };
    return g;
}

} // namespace BarraMenu

} // namespace redizovov
