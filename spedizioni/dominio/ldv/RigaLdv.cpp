/*
 * Keeps a note's row as two parallel lists, column names and values, where the same index means
 * the same column. Columns are appended first, with placeholders where a value is not known yet;
 * later steps replace those values in place, so the order of writing stays as it was built. Text
 * is checked on each way in, by adding and by replacing, and the caption lookup names the
 * offending field in words the clerk knows.
 */
#include "ldv/RigaLdv.h"

#include "ValoriDigitati.h"

#include <QHash>
#include <stdexcept>

namespace spedizioni {

namespace {

// A text no column can store stops the save with a message naming the field.
void verifica(const QString &colonna, const Valore &valore)
{
    // Called only for the error it throws; the result is not used, and the text is stored as it
    // was given. Numbers, dates and nulls are not checked here.
    if (valore.eTesto())
        ValoriDigitati::testo(DidascaliaColonna(colonna), valore.testo());
}

} // namespace

// The caller must add each column once: nothing here looks for a duplicate, and a second entry of
// the same name would be out of reach of imposta and valore, which stop at the first.
void RigaLdv::aggiungi(const QString &colonna, Valore valore)
{
    // Checked before either list grows, so a refused text leaves names and values the same length.
    verifica(colonna, valore);
    m_colonne << colonna;
    m_valori.push_back(std::move(valore));
}

// Compares without regard to case, so "lealiq" finds "LEALIQ". The -1 for an absent column is what
// contiene tests for, while imposta and valore turn it into an exception.
qsizetype RigaLdv::indice(const QString &colonna) const
{
    for (qsizetype i = 0; i < m_colonne.size(); ++i)
        if (m_colonne.at(i).compare(colonna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Changes the value only, never the column's place. SalvataggioLdv relies on this to fill the
// invoice amounts into a copy of the row that was built with zeros.
void RigaLdv::imposta(const QString &colonna, Valore valore)
{
    const qsizetype i = indice(colonna);
    // An absent column is a mistake in the calling code, not in what the clerk typed, hence a
    // logic_error and not an Errore with a message for the window.
    if (i < 0)
        throw std::logic_error("colonna non presente nella riga: " + colonna.toStdString());
    // A refused text throws here, while the old value is still in place.
    verifica(colonna, valore);
    m_valori[size_t(i)] = std::move(valore);
}

// The reference points into the row itself: use it before the next aggiungi, which may move the
// values, or imposta, which may overwrite this one.
const Valore &RigaLdv::valore(const QString &colonna) const
{
    const qsizetype i = indice(colonna);
    if (i < 0)
        throw std::logic_error("colonna non presente nella riga: " + colonna.toStdString());
    return m_valori[size_t(i)];
}

QString DidascaliaColonna(const QString &colonna)
{
    // Built once, at the first call, and shared by later ones. Keys must be written in capitals,
    // because the lookup capitalises the name it is given. The last three entries are counters,
    // not columns of the note.
    static const QHash<QString, QString> didascalie = {
        {QStringLiteral("LEFILI"), QStringLiteral("Filiale")},
        {QStringLiteral("LENRLV"), QStringLiteral("Numero lettera di vettura")},
        {QStringLiteral("LEANLV"), QStringLiteral("Anno lettera di vettura")},
        {QStringLiteral("LECODI"), QStringLiteral("Cliente")},
        {QStringLiteral("LEDTLV"), QStringLiteral("Data Lavoro")},
        {QStringLiteral("LESIGL"), QStringLiteral("Utente")},
        {QStringLiteral("LEDEST"), QStringLiteral("Ragione Sociale destinatario")},
        {QStringLiteral("LEINDD"), QStringLiteral("Indirizzo destinatario")},
        {QStringLiteral("LECAPD"), QStringLiteral("CAP destinatario")},
        {QStringLiteral("LELOCD"), QStringLiteral("Località destinatario")},
        {QStringLiteral("LEPROD"), QStringLiteral("Provincia destinatario")},
        {QStringLiteral("LEDFIS"), QStringLiteral("P. Iva destinatario")},
        {QStringLiteral("LECDVE"), QStringLiteral("Vettore")},
        {QStringLiteral("LEREGI"), QStringLiteral("Linea regione")},
        {QStringLiteral("LELIN1"), QStringLiteral("Linea cliente")},
        {QStringLiteral("LELIN2"), QStringLiteral("Linea vettore")},
        {QStringLiteral("LENATU"), QStringLiteral("Natura Merce")},
        {QStringLiteral("LESEGD"), QStringLiteral("Segnacollo dal")},
        {QStringLiteral("LESEGA"), QStringLiteral("Segnacollo al")},
        {QStringLiteral("LERIFE"), QStringLiteral("Riferimento mittente")},
        {QStringLiteral("LERIFD"), QStringLiteral("Data Rif.mittente")},
        {QStringLiteral("LEPORT"), QStringLiteral("Porto")},
        {QStringLiteral("LECOLL"), QStringLiteral("Colli")},
        {QStringLiteral("LEPESO"), QStringLiteral("Peso in Kg")},
        {QStringLiteral("LEVOLU"), QStringLiteral("Volume")},
        {QStringLiteral("LEPALL"), QStringLiteral("Pallett")},
        {QStringLiteral("LECAAP"), QStringLiteral("Capi Appesi")},
        {QStringLiteral("LECADI"), QStringLiteral("Capi distesi")},
        {QStringLiteral("LECNSS"), QStringLiteral("Contrassegno")},
        {QStringLiteral("LECMPE"), QStringLiteral("Cod. Tariffa")},
        {QStringLiteral("LEPAIA"), QStringLiteral("Paia")},
        {QStringLiteral("LEDTCO"), QStringLiteral("Data Consegna")},
        {QStringLiteral("LEDESO"), QStringLiteral("Mittente")},
        {QStringLiteral("LEINDO"), QStringLiteral("Indirizzo mittente")},
        {QStringLiteral("LECAPO"), QStringLiteral("CAP mittente")},
        {QStringLiteral("LELOCO"), QStringLiteral("Località mittente")},
        {QStringLiteral("LEPROC"), QStringLiteral("Provincia mittente")},
        {QStringLiteral("LEFISC"), QStringLiteral("P. Iva mittente")},
        {QStringLiteral("LEIMSP"), QStringLiteral("Costo")},
        {QStringLiteral("LENOTE"), QStringLiteral("Note")},
        {QStringLiteral("LECDS1"), QStringLiteral("Servizio Aggiuntivo")},
        {QStringLiteral("LEIMS1"), QStringLiteral("Importo servizio aggiuntivo")},
        {QStringLiteral("LEVAME"), QStringLiteral("Valore Merce")},
        {QStringLiteral("LETOIM"), QStringLiteral("Imponibile porto assegnato")},
        {QStringLiteral("LETOIV"), QStringLiteral("IVA porto assegnato")},
        {QStringLiteral("LEALIQ"), QStringLiteral("Aliquota IVA")},
        {QStringLiteral("LEIMPA"), QStringLiteral("Importo da incassare")},
        {QStringLiteral("LENRFT"), QStringLiteral("Numero fattura immediata")},
        {QStringLiteral("LEDTFT"), QStringLiteral("Data fattura immediata")},
        {QStringLiteral("LERFGI"), QStringLiteral("Numero giacenza")},
        {QStringLiteral("LEANGI"), QStringLiteral("Anno giacenza")},
        {QStringLiteral("LERICO"), QStringLiteral("Riconsegna")},
        {QStringLiteral("ULTIMONUMLDV"), QStringLiteral("Ultimo numero lettera di vettura")},
        {QStringLiteral("ULTIMONUMSEGNACOLLO"), QStringLiteral("Ultimo numero segnacollo")},
        {QStringLiteral("ULTIMONUMFATPA"), QStringLiteral("Ultimo numero fattura immediata")},
    };
    // A name without a caption comes back exactly as passed, in its own case: "LERITI", which has
    // no entry, is shown as "LERITI".
    return didascalie.value(colonna.toUpper(), colonna);
}

} // namespace spedizioni
