/*
 * Turns notes and a form layout into a document and hands it to preview or printer. The setters
 * only store values; componi() reads them all afresh at each Stampa(), building one page per note
 * row and one text element per layout row. Nothing is checked here: with no notes the document
 * simply has no pages.
 */
#include "PreprintedFormPrinter.h"

#include "Formato.h"
#include "ServizioStampa.h"

namespace spedizioni {

void PreprintedFormPrinter::StileCarattere(int stile)
{
    // Each bit sets one flag and a call replaces all three: 5 gives bold and underlined, 0 clears
    // them.
    m_carattere.grassetto = stile & 1;
    m_carattere.corsivo = stile & 2;
    m_carattere.sottolineato = stile & 4;
}

Pagine::Documento PreprintedFormPrinter::componi() const
{
    Pagine::Documento documento;
    documento.titolo = QStringLiteral("Lettera di Vettura");
    // Centimetres become millimetres: the default 21.0 by 29.7 gives 210 by 297.
    documento.formato = QSizeF(m_larghezza * 10, m_altezza * 10);
    documento.orientamento = m_orientamento == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    const double larghezzaFoglio = documento.dimensioniPagina().width();

    for (const std::vector<Valore> &nota : m_note.righe()) {
        Recordset riga(m_note.nomiCampi(), {nota});
        Pagine::Pagina pagina;
        for (int i = 0; i < m_campi.conteggio(); ++i) {
            const auto decimi = [&](const char *colonna) {
                return m_campi.valore(i, QString::fromLatin1(colonna)).decimale().comeDouble() / 10.0;
            };
            // Tenths become millimetres, so a stored 150 lies 15 mm from the edge.
            QRectF area(decimi("DistDaBordoSin"), decimi("DistMargSup"), decimi("Larghezza"), decimi("Altezza"));
            // Widens only: qMax keeps a field already reaching past the sheet.
            if (!m_taglia)
                area.setRight(qMax(area.right(), larghezzaFoglio));
            const QString colonna = m_campi.valore(i, QStringLiteral("CampoDB")).testo();
            pagina.elementi.push_back(Pagine::Testo{m_campi.valore(i, QStringLiteral("Campo")).testo(), area,
                                                    Formato::comeMemorizzato(riga.campo(colonna)), m_carattere,
                                                    Pagine::Allineamento::Sinistra, false});
        }
        documento.pagine.push_back(std::move(pagina));
    }
    return documento;
}

void PreprintedFormPrinter::Stampa() const
{
    const Pagine::Documento documento = componi();
    if (m_anteprima)
        ServizioStampa::anteprima(documento);
    else
        ServizioStampa::stampa(documento, m_stampante);
}

} // namespace spedizioni
