#pragma once

#include "Documento.h"
#include "db/Recordset.h"

#include <QString>

namespace spedizioni {

// Prints consignment notes on a carrier's pre-printed form: every field of the
// layout at its stored place, each note on a form of its own. Layout rows
// carry Campo (the field's name on the form), Altezza, Larghezza,
// DistDaBordoSin, DistMargSup (tenths of a millimetre from the form's top-left
// corner) and CampoDB (the note column printed there); the form's size is in
// centimetres. Values print as stored (dates dd/mm/yyyy, decimal comma).
//
// Set the members in this order, then Stampa().
class PreprintedFormPrinter
{
public:
    void NomeStampante(const QString &stampante) { m_stampante = stampante; }
    void NomeCarattere(const QString &carattere) { m_carattere.famiglia = carattere; }
    void DimensioneCarattere(int punti) { m_carattere.punti = punti; }
    // 1 bold, 2 italic, 4 underlined, added together.
    void StileCarattere(int stile);
    void Anteprima(bool anteprima) { m_anteprima = anteprima; }
    void CampiModulo(const Recordset &campi) { m_campi = campi; }
    void Note(const Recordset &note) { m_note = note; }
    void AltezzaModulo(double cm) { m_altezza = cm; }
    void LarghezzaModulo(double cm) { m_larghezza = cm; }
    // 1 portrait, 2 landscape.
    void Orientamento(int orientamento) { m_orientamento = orientamento; }
    // On: a value longer than its field is cut at the field's edge; off: it runs on to the form's edge.
    void TagliaAlCampo(bool taglia) { m_taglia = taglia; }

    // The forms as they will print, one page per note.
    Pagine::Documento componi() const;
    // Prints on the printer named (the default when empty) or shows the preview.
    void Stampa() const;

private:
    QString m_stampante;
    Pagine::Carattere m_carattere{QStringLiteral("Courier New"), 10};
    bool m_anteprima = false;
    Recordset m_campi;
    Recordset m_note;
    double m_altezza = 29.7;
    double m_larghezza = 21.0;
    int m_orientamento = 1;
    bool m_taglia = false;
};

} // namespace spedizioni
