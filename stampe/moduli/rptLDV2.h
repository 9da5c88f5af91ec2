#pragma once

#include "ReportABande.h"

#include <memory>
#include <optional>

class Connessione;

namespace stampe {

// The consignment-note report: one note per detail band (140.5 mm, two on an
// A4 sheet), a ruled frame mirroring the paper note, the company logo and
// heading lines in the band, and a Code 39 barcode of branch, number and year
// under each note. Eleven fields have format callbacks, named as in the
// layout (TextBox42, TextBox3, TextBox4, txtCode39, txtNumFatt, txtPallets,
// txtVolume, txtAddebiti1, txtAddebiti2, txtNolo, txtSpes2).
//
// The report library prints it as it is; the shipments library's copy
// formats the extra-charge amounts without thousands separators, centres
// the heading lines, left-aligns the first extra-charge amount and has a
// frame 2 mm wider.
class rptLDV2
{
public:
    enum class Variante { ModuliStampa, Spedizioni };

    // `stringaConnessione` serves the look-up of the second extra charge's description.
    explicit rptLDV2(QString stringaConnessione, Variante variante = Variante::ModuliStampa);
    ~rptLDV2();
    rptLDV2(const rptLDV2 &) = delete;
    rptLDV2 &operator=(const rptLDV2 &) = delete;

    ReportABande &report() { return m_report; }

    // Lays the rows out (the query's columns: see QueryNoteDaStampare).
    Pagine::Documento genera(const Recordset &dati);

private:
    void disegnaCornice(double larghezza);
    void aggiungiFormattatori(Variante variante);
    std::optional<QString> descrizioneSpesa(const QString &codice);

    QString m_stringaConnessione;
    ReportABande m_report;
    std::unique_ptr<Connessione> m_connessione;
    // Branch, number and year of the note being laid out, for its barcode.
    QString m_filiale;
    QString m_numero;
    QString m_anno;
};

} // namespace stampe
