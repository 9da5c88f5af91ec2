/*
 * Answers questions about the page model, listing texts and barcodes in element order, and works
 * out the sheet's size and layout for printing.
 */
#include "Documento.h"

#include <QPageSize>

namespace Pagine {

QString testoLeggibile39(const QString &dati)
{
    // The asterisks are only for reading; the encoder receives the bare data.
    return u'*' + dati + u'*';
}

QStringList Pagina::testi() const
{
    QStringList r;
    for (const Elemento &e : elementi) {
        if (auto t = std::get_if<Testo>(&e))
            r << t->testo;
        else if (auto c = std::get_if<CodiceBarre39>(&e); c && c->testoLeggibile)
            r << testoLeggibile39(c->dati);
    }
    return r;
}

std::vector<const Testo *> Pagina::testiDi(const QString &nome) const
{
    // The pointers lead into `elementi` and hold only until that list changes.
    std::vector<const Testo *> r;
    for (const Elemento &e : elementi)
        if (auto t = std::get_if<Testo>(&e); t && t->nome.compare(nome, Qt::CaseInsensitive) == 0)
            r.push_back(t);
    return r;
}

std::vector<const CodiceBarre39 *> Pagina::codiciBarre() const
{
    std::vector<const CodiceBarre39 *> r;
    for (const Elemento &e : elementi)
        if (auto c = std::get_if<CodiceBarre39>(&e))
            r.push_back(c);
    return r;
}

QSizeF Documento::dimensioniPagina() const
{
    // The format may come either way round: 297 x 210 gives 210 x 297 in portrait and 297 x 210 in
    // landscape.
    const QSizeF verticale(qMin(formato.width(), formato.height()), qMax(formato.width(), formato.height()));
    return orientamento == QPageLayout::Landscape ? verticale.transposed() : verticale;
}

QPageLayout Documento::impaginazione() const
{
    const QSizeF verticale(qMin(formato.width(), formato.height()), qMax(formato.width(), formato.height()));
    // Qt wants the upright size and turns it itself according to the orientation. ExactMatch keeps
    // it from snapping to a nearby standard size.
    const QPageSize dimensione(verticale, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(dimensione, orientamento, QMarginsF(), QPageLayout::Millimeter);
}

} // namespace Pagine
