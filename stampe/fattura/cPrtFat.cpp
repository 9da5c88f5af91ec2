/*
 * Turns an invoice's heading values, footer values and shipment rows into landscape pages and
 * prints them. pagine() checks the counts, fills a model page with what repeats, then copies it
 * for each page while one cursor runs through the rows. The helpers above it turn raw values into
 * cell texts. The data must be set before pagine() or AvviaStampa() is called, as both work from
 * the members.
 */
#include "cPrtFat.h"

#include "Errore.h"
#include "Formato.h"
#include "IniSettings.h"
#include "ServizioStampa.h"
#include "frmPage.h"

#include <QDate>
#include <QFileInfo>
#include <QImageReader>

namespace stampe {

namespace {

const QString Origine = QStringLiteral("Stampa fattura");

Errore incompleta(const QString &descrizione)
{
    return Errore(NumeroErrore::ArgomentoNonValido, Origine, descrizione);
}

// A value handed over as a Variant: numbers exact (a text with a decimal point
// counts as a number), an invalid or null Variant empty.
Valore daVariant(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Valore(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // Six decimals of text strip the binary noise of a double: 0.1 + 0.2 is read as 0.300000.
        if (const auto d = Decimale::daTesto(QString::number(v.toDouble(), 'f', 6)))
            return Valore(*d);
        return Valore(v.toString());
    case QMetaType::QDate:
        return Valore(v.toDate());
    default:
        // Spaces are trimmed only for the number test; a text that is not a number is kept with
        // its spaces.
        if (const auto d = Decimale::daTesto(v.toString().trimmed()))
            return Valore(*d);
        return Valore(v.toString());
    }
}

// Null counts as zero, and so does a text such as "0.00"; dates and texts that are not numbers do
// not.
bool zero(const Valore &v)
{
    if (v.nullo())
        return true;
    if (v.eIntero() || v.eDecimale())
        return v.decimale().zero();
    if (v.eTesto()) {
        const auto d = Decimale::daTesto(v.testo().trimmed());
        return d && d->zero();
    }
    return false;
}

// A cell: empty when 0 (if asked), else through its pattern.
QString cella(const Valore &v, const QString &schema = {}, bool vuotaSeZero = false)
{
    if (v.nullo() || (vuotaSeZero && zero(v)))
        return {};
    return Formato::applica(v, schema);
}

// The position is the cell's index in frmPage::Riga, and riga() picks each format by that index,
// so moving a name means changing riga() as well.
const char *const ColonneRighe[frmPage::Colonne] = {
    "DataRifMitt", "RifMitt", "Mittente", "Destinatario", "Note",     "Destinazione", "ProvDest", "colli",
    "peso",        "Volume",  "Nolo",     "CodVarie",     "Varie",    "Giacenza",     "GGGiac",   "GiacDirFis",
};

frmPage::Riga riga(const Recordset &r)
{
    const auto valore = [&](int c) { return r.campo(QString::fromLatin1(ColonneRighe[c])); };
    frmPage::Riga riga;
    // Cells 0 to 8, DataRifMitt to peso, have no pattern and are not blanked when zero.
    for (int c = 0; c <= 8; ++c)
        riga[size_t(c)] = cella(valore(c));
    riga[9] = cella(valore(9), QStringLiteral("###0.00"), true);
    riga[10] = cella(valore(10), QStringLiteral("#,##0.00"), true);
    riga[11] = valore(11).testo().isEmpty() ? QString() : valore(11).testo();
    riga[12] = cella(valore(12), QStringLiteral("#,##0.00"), true);
    riga[13] = cella(valore(13), QStringLiteral("#,##0.00"), true);
    // Days in storage: 3 prints as "gg.3", while zero or null leaves the cell empty.
    riga[14] = zero(valore(14)) ? QString() : QStringLiteral("gg.") + Formato::comeMemorizzato(valore(14));
    riga[15] = cella(valore(15), QStringLiteral("#,##0.00"), true);
    return riga;
}

} // namespace

cPrtFat::cPrtFat(QObject *parent) : QObject(parent)
{
}

Pagine::Documento cPrtFat::pagine() const
{
    // The fixed indexes used below, up to 9 in the footer, rely on this check.
    if (m_intestazione.size() < 9 || m_piede.size() < 10)
        throw incompleta(QStringLiteral("Dati della fattura incompleti: servono 9 valori di intestazione e 10 di piede "
                                        "pagina (ricevuti %1 e %2).")
                             .arg(m_intestazione.size())
                             .arg(m_piede.size()));
    const Valore spedizioni = daVariant(m_piede.at(0));
    // A missing shipment count is taken as 0, which gives a document without pages.
    const auto numero = spedizioni.nullo() ? std::optional<Decimale>(Decimale()) : std::optional(spedizioni.decimale());
    // The count is compared with its rounded self: 12.5 rounds to 12, differs and is refused,
    // while 12.00 passes.
    if (!numero || numero->intero(Arrotondamento::MetaPari) < 0 || !(*numero == Decimale::daIntero(numero->intero(Arrotondamento::MetaPari))))
        throw incompleta(QStringLiteral("Il numero di spedizioni \"%1\" non è un numero intero.").arg(m_piede.at(0).toString()));
    const qint64 righe = numero->intero(Arrotondamento::MetaPari);
    // Too few rows is an error, but extra ones are ignored: a count of 5 with 7 rows prints the
    // first five.
    if (righe > m_righe.conteggio())
        throw incompleta(QStringLiteral("La fattura ha %1 righe da stampare, ma i dati ne contengono %2.")
                             .arg(righe)
                             .arg(m_righe.conteggio()));

    // Holds what is the same on every page: logo, company lines, heading and totals.
    frmPage modello;
    if (!m_logo.isEmpty()) {
        modello.logo = QImageReader(m_logo).read();
        if (modello.logo.isNull())
            throw Errore(NumeroErrore::ImmagineNonValida, Origine,
                         QStringLiteral("Immagine non valida: \"%1\".").arg(m_logo));
    }
    for (int i = 0; i < 4; ++i)
        modello.ditta[size_t(i)] =
            IniSettings::leggi(m_percorsoIni, QStringLiteral("Bord"), QStringLiteral("CaptionLbl%1").arg(i + 1));
    modello.titoloCampoLibero = m_titoloCampoLibero;
    // Stops at index 7 because slot 8 takes the page numbering, known only inside the page loop.
    for (int i = 0; i < 8; ++i)
        modello.intestazione[size_t(i)] = Formato::comeMemorizzato(daVariant(m_intestazione.at(i)));
    const QString totale = QStringLiteral("#,##0.00");
    // The order follows the footer values. The first three carry no pattern, and zeros are kept
    // here, unlike in the amounts of the rows.
    modello.totali = {cella(daVariant(m_piede.at(0))), cella(daVariant(m_piede.at(1))), cella(daVariant(m_piede.at(2))),
                      cella(daVariant(m_piede.at(3)), totale),      cella(daVariant(m_piede.at(4)), totale),
                      cella(daVariant(m_piede.at(5)), totale),      cella(daVariant(m_piede.at(6)), totale),
                      cella(daVariant(m_piede.at(7)), totale),      cella(daVariant(m_piede.at(8)), totale),
                      cella(daVariant(m_piede.at(9)), QStringLiteral("€  #,##0.00"))};

    Pagine::Documento documento;
    documento.titolo = QStringLiteral("Fattura %1").arg(modello.intestazione[4]);
    documento.orientamento = QPageLayout::Landscape;
    // Rounds up: if a page held 20 rows, 40 rows would give 2 pages, 41 would give 3 and none
    // would give 0.
    const qint64 numeroPagine = (righe + frmPage::Righe - 1) / frmPage::Righe;
    // This method is const, so it moves the cursor of a local copy rather than that of the member.
    Recordset dati = m_righe;
    dati.primo();
    for (qint64 i = 1; i <= numeroPagine; ++i) {
        frmPage pagina = modello;
        pagina.intestazione[8] = QStringLiteral("%1 di %2").arg(i).arg(numeroPagine);
        // Ends when the page is full or the shipment count is reached. The cursor is not reset
        // between pages, so each page goes on from where the one before stopped.
        for (int r = 0; r < frmPage::Righe && dati.posizione() < righe; ++r, dati.successivo())
            pagina.righe[size_t(r)] = riga(dati);
        pagina.ultima = i == numeroPagine;
        documento.pagine.push_back(pagina.AssegnaValori());
    }
    return documento;
}

// The printer of exactly that device name (letter case counts); else the default.
QString cPrtFat::stampante() const
{
    if (ServizioStampa::ePredefinita(m_stampante))
        return {};
    // A name that is not among the installed printers falls back to the default without an error.
    return ServizioStampa::stampanti().contains(m_stampante) ? m_stampante : QString();
}

void cPrtFat::AvviaStampa()
{
    // The whole document is built first, so an error in the data is thrown before anything goes to
    // the printer.
    const Pagine::Documento documento = pagine();
    // With a count of 0 there are no pages, and no print job is started.
    if (!documento.pagine.empty())
        ServizioStampa::stampa(documento, stampante());
}

} // namespace stampe
