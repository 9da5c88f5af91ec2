/*
 * Draws the page model, measured in millimetres, on any painter. disegnaDocumento goes through the
 * sheets, disegna through a page's elements, and Pittore draws each according to its type. Texts
 * first pass through disponi, which chooses font, lines and area with the metrics of the device
 * being drawn on, so the same text may break differently on another device. A text that outgrows
 * its area is then moved by the page's disponi, which looks at the other elements for free room.
 */
#include "Disegno.h"

#include "CodiceBarre.h"

#include <QFont>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <limits>
#include <optional>
#include <type_traits>

namespace Pagine {

namespace {

// Rounding of the measures, in device units.
constexpr double Tolleranza = 0.01;

QFont font(const Carattere &c)
{
    QFont f(c.famiglia);
    // Qt accepts only sizes above zero, so a missing or negative one becomes 8.25 points.
    f.setPointSizeF(c.punti > 0 ? c.punti : 8.25);
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    f.setUnderline(c.sottolineato);
    return f;
}

Qt::Alignment allineamento(Allineamento a)
{
    switch (a) {
    case Allineamento::Centro:
        return Qt::AlignHCenter;
    case Allineamento::Destra:
        return Qt::AlignRight;
    case Allineamento::Sinistra:
        break;
    }
    return Qt::AlignLeft;
}

// Lines of `testo` wrapped at `larghezza` (at word boundaries, inside a word
// only when it is wider than a line); nothing when a line is still wider,
// unless `comunque`.
std::optional<QStringList> righeACapo(const QString &testo, const QFont &f, const QPaintDevice *d, double larghezza,
                                      bool comunque = false)
{
    // QTextLayout breaks at the line separator, not at a newline. The swap is one character for
    // one, so positions stay the same.
    QTextLayout layout(QString(testo).replace(u'\n', QChar::LineSeparator), f, d);
    QTextOption opzioni;
    opzioni.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opzioni);
    const QFontMetricsF m(f, d);
    QStringList righe;
    bool entra = true;
    layout.beginLayout();
    for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
        riga.setLineWidth(larghezza);
        QString parte = layout.text().mid(riga.textStart(), riga.textLength());
        // Blanks at the end of a line, the separator included, do not print and must not make it
        // count as too wide. A blank line stays in the list as an empty string.
        while (!parte.isEmpty() && parte.back().isSpace())
            parte.chop(1);
        righe << parte;
        entra = entra && m.horizontalAdvance(parte) <= larghezza + Tolleranza;
    }
    layout.endLayout();
    if (!entra && !comunque)
        return std::nullopt;
    return righe;
}

QRectF inUnita(const QRectF &r, double k)
{
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

QPen penna(double spessoreMm, double k)
{
    QPen p(Qt::black);
    // At least one device unit, so thin lines do not fade: 0.02 mm at 600 dpi would be about 0.47
    // units and becomes 1.
    p.setWidthF(qMax(spessoreMm * k, 1.0));
    return p;
}

// Whether the segment from `a` to `b` passes through the inside of `r`.
bool attraversa(const QRectF &r, QPointF a, QPointF b)
{
    // Compares the segment's extent with strict signs, so one running exactly along a side of `r`
    // does not count. QRectF::intersects would not do here: it is false for a rectangle without
    // width or height, which is what a straight line has.
    return qMin(a.x(), b.x()) < r.right() && qMax(a.x(), b.x()) > r.left() && qMin(a.y(), b.y()) < r.bottom()
           && qMax(a.y(), b.y()) > r.top();
}

// The height `righe` lines take in font `f`, in device units.
double altezzaRighe(const QFont &f, qsizetype righe, const QPaintDevice *dispositivo)
{
    const QFontMetricsF m(f, dispositivo);
    // Line spacing counts only between lines: three lines with spacing 12 and height 11 take 35.
    return m.lineSpacing() * double(righe - 1) + m.height();
}

// The band of its area that the letters of text `t` cover, in mm (empty when none).
QRectF inchiostro(const Testo &t, const QPaintDevice *dispositivo, double unitaPerMm)
{
    // Uses the layout that ignores the page. The page's disponi calls libera, which calls this
    // function, so two overflowing texts would recurse without end.
    const Disposizione d = disponi(t, dispositivo, unitaPerMm);
    const QFontMetricsF m(d.carattere, dispositivo);
    QRectF coperta;
    for (qsizetype i = 0; i < d.righe.size(); ++i) {
        const QRectF lettere = m.tightBoundingRect(d.righe[i]);
        if (lettere.isEmpty())
            continue;
        // tightBoundingRect measures from the baseline, with letters above it at negative heights,
        // hence the ascent added to the line's top.
        const double base = (d.area.top() + double(i) * d.passo) * unitaPerMm + m.ascent();
        coperta |= QRectF(d.area.left(), (base + lettere.top()) / unitaPerMm, d.area.width(),
                          lettere.height() / unitaPerMm);
    }
    return coperta;
}

// Whether `r` is free for text `t` of `pagina`: no line or box edge crosses it,
// no letters of another text, no picture or barcode lie in it.
bool libera(const QRectF &r, const Testo &t, const Pagina &pagina, const QPaintDevice *dispositivo, double unitaPerMm)
{
    for (const Elemento &e : pagina.elementi) {
        const bool occupata = std::visit(
            [&](const auto &x) {
                using T = std::decay_t<decltype(x)>;
                // `t` is recognised by its address, so it must be the page's own element: a copy
                // would find its original in the way. For a box only the four edges count, which
                // leaves a text free to lie wholly inside it.
                if constexpr (std::is_same_v<T, Testo>)
                    return &x != &t && !x.testo.isEmpty() && inchiostro(x, dispositivo, unitaPerMm).intersects(r);
                else if constexpr (std::is_same_v<T, Linea>)
                    return attraversa(r, x.da, x.a);
                else if constexpr (std::is_same_v<T, Riquadro>)
                    return attraversa(r, x.area.topLeft(), x.area.topRight())
                           || attraversa(r, x.area.bottomLeft(), x.area.bottomRight())
                           || attraversa(r, x.area.topLeft(), x.area.bottomLeft())
                           || attraversa(r, x.area.topRight(), x.area.bottomRight());
                else
                    return x.area.intersects(r);
            },
            e);
        if (occupata)
            return false;
    }
    return true;
}

// Visitor with one overload for each kind of element; `k` is the number of device units in a
// millimetre. Overloads that change pen, font, brush or clip restore the painter, so no element
// affects the next.
struct Pittore {
    QPainter &p;
    const Pagina &pagina;
    double k;

    void operator()(const Testo &t) const
    {
        if (t.testo.isEmpty())
            return;
        const Disposizione d = disponi(t, pagina, p.device(), k);
        const QRectF area = inUnita(d.area, k);
        const QFontMetricsF m(d.carattere, p.device());
        p.save();
        p.setFont(d.carattere);
        p.setPen(Qt::black);
        // Cuts a wrapping text at the bottom of its area. A text allowed to run over is not cut,
        // because its area has already been made taller.
        p.setClipRect(area);
        // The line breaks are already decided, so each line is drawn alone and must not be wrapped
        // again.
        const int flags = int(allineamento(t.allineamento)) | Qt::AlignTop | Qt::TextSingleLine;
        double y = area.top();
        for (const QString &riga : d.righe) {
            p.drawText(QRectF(area.left(), y, area.width(), m.height()), flags, riga);
            y += d.passo * k;
        }
        p.restore();
    }

    void operator()(const Linea &l) const
    {
        p.save();
        p.setPen(penna(l.spessore, k));
        p.drawLine(l.da * k, l.a * k);
        p.restore();
    }

    void operator()(const Riquadro &r) const
    {
        p.save();
        p.setPen(penna(r.spessore, k));
        p.setBrush(Qt::NoBrush);
        p.drawRect(inUnita(r.area, k));
        p.restore();
    }

    void operator()(const Immagine &i) const
    {
        if (i.immagine.isNull())
            return;
        const QRectF area = inUnita(i.area, k);
        // Keeps the proportions and stays at the top left: a 200 x 100 picture in a 100 x 100 area
        // takes 100 x 50.
        QSizeF s = QSizeF(i.immagine.size()).scaled(area.size(), Qt::KeepAspectRatio);
        p.drawImage(QRectF(area.topLeft(), s), i.immagine);
    }

    void operator()(const CodiceBarre39 &c) const
    {
        // Raises an error for data that cannot be encoded, before the painter is touched. Its
        // result has at least one module, so the division below is sound.
        const Barre39 barre = codifica39(c.dati);
        const QRectF area = inUnita(c.area, k);
        const QFont f = font(c.carattere);
        const double altezzaTesto = c.testoLeggibile ? QFontMetricsF(f, p.device()).height() : 0.0;
        // A narrow module of a third of a millimetre, less when the area is too short.
        const double modulo = qMin(0.33 * k, area.width() / barre.moduli);
        // The bars keep at least half the height. In 10 mm with a text of 4 they get 6; in 6 mm
        // they get 3, and the text ends 1 mm below the area.
        const double altezzaBarre = qMax(area.height() - altezzaTesto, area.height() / 2);
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (const auto &[x, larghezza] : barre.barre)
            p.drawRect(QRectF(area.x() + x * modulo, area.y(), larghezza * modulo, altezzaBarre));
        if (c.testoLeggibile) {
            p.setFont(f);
            p.setPen(Qt::black);
            // As wide as the bars, not as the area, so that the text is centred under the symbol.
            const QRectF sotto(area.x(), area.y() + altezzaBarre, barre.moduli * modulo, altezzaTesto);
            p.drawText(sotto, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, testoLeggibile39(c.dati));
        }
        p.restore();
    }
};

} // namespace

// Tries the text's own size on one line, then ever smaller sizes on one line or wrapped, and
// returns the first that fits. At the smallest size it returns a layout in any case.
Disposizione disponi(const Testo &t, const QPaintDevice *dispositivo, double unitaPerMm)
{
    QFont f = font(t.carattere);
    // The lines in font `c`, and the area they are drawn in.
    const auto disposizione = [&](const QFont &c, QStringList righe) {
        const QFontMetricsF m(c, dispositivo);
        QRectF area = t.area;
        double passo = m.lineSpacing() / unitaPerMm;
        if (!t.aCapo && righe.size() > 1
            && altezzaRighe(c, righe.size(), dispositivo) > area.height() * unitaPerMm + Tolleranza) {
            // At 6 points the lines are 6 * 1.2 * 25.4 / 72 = 2.54 mm apart, unless the font's own
            // spacing is smaller. If this alone makes them fit, the area stays as it was.
            passo = qMin(passo, c.pointSizeF() * 1.2 * 25.4 / 72);
            const double altezza = passo * double(righe.size() - 1) + m.height() / unitaPerMm;
            // Centred on its own area; the page's disponi may move it below or above.
            if (altezza > area.height())
                area = QRectF(area.left(), area.center().y() - altezza / 2, area.width(), altezza);
        }
        return Disposizione{c, std::move(righe), area, passo};
    };
    if (t.testo.isEmpty())
        return disposizione(f, {});
    const double larghezza = t.area.width() * unitaPerMm;
    const double altezza = t.area.height() * unitaPerMm;
    const bool unaRiga = !t.aCapo && !t.testo.contains(u'\n');
    // Only the width decides here: a single line is not shrunk for being taller than its area.
    if (unaRiga && QFontMetricsF(f, dispositivo).horizontalAdvance(t.testo) <= larghezza + Tolleranza)
        return disposizione(f, {t.testo});

    // Line breaks written in the text count towards the two lines.
    const qsizetype massimoRighe = t.aCapo ? std::numeric_limits<qsizetype>::max() : 2;
    // A font already below CorpoMinimo is never enlarged: at 5 points only that size is tried.
    const double minimo = qMin(f.pointSizeF(), CorpoMinimo);
    // From 8.25 the sizes go 8, 7.75 and so on to 6. The loop has no condition of its own: qMax
    // stops exactly at `minimo`, where the body always returns.
    for (double punti = f.pointSizeF();; punti = qMax(punti - 0.25, minimo)) {
        f.setPointSizeF(punti);
        const QFontMetricsF m(f, dispositivo);
        if (unaRiga && m.horizontalAdvance(t.testo) <= larghezza + Tolleranza)
            return disposizione(f, {t.testo});
        const std::optional<QStringList> righe = righeACapo(t.testo, f, dispositivo, larghezza);
        if (righe && righe->size() <= massimoRighe
            && altezzaRighe(f, righe->size(), dispositivo) <= altezza + Tolleranza)
            return disposizione(f, *righe);
        if (punti <= minimo) {
            // No lines means that even a single character is wider than the area; the text then
            // stays in one piece.
            if (t.aCapo)
                return disposizione(f, righe.value_or(QStringList{t.testo}));
            return disposizione(f, righeACapo(t.testo, f, dispositivo, larghezza, true).value_or(QStringList{t.testo}));
        }
    }
}

Disposizione disponi(const Testo &t, const Pagina &pagina, const QPaintDevice *dispositivo, double unitaPerMm)
{
    Disposizione d = disponi(t, dispositivo, unitaPerMm);
    // An unchanged area means that the text does not run over, so the page need not be searched.
    if (d.area == t.area)
        return d;
    const double altezza = d.area.height();
    // Only the vertical position changes, so font and lines stay valid. For an area from 100 to
    // 104 mm and a text 8 mm high, centred it covers 98 to 106; the attempts are 100 to 108, then
    // 96 to 104.
    for (const QRectF &r : {QRectF(t.area.left(), t.area.top(), t.area.width(), altezza),
                            QRectF(t.area.left(), t.area.bottom() - altezza, t.area.width(), altezza)})
        if (libera(r, t, pagina, dispositivo, unitaPerMm)) {
            d.area = r;
            break;
        }
    return d;
}

double altezzaACapo(const Testo &t)
{
    // Measured finely, with a little room for the coarser metrics of a printer or PDF.
    QImage misura(1, 1, QImage::Format_Mono);
    constexpr double Dpi = 1200;
    // The one-pixel image is never drawn on; it only gives the font metrics a resolution.
    misura.setDotsPerMeterX(int(Dpi / 0.0254));
    misura.setDotsPerMeterY(int(Dpi / 0.0254));
    const double k = Dpi / 25.4;
    const QFont f = font(t.carattere);
    // With `comunque` set righeACapo always returns lines, so the result can be used unchecked.
    const qsizetype righe =
        t.testo.isEmpty() ? 1 : qMax<qsizetype>(1, righeACapo(t.testo, f, &misura, t.area.width() * k, true)->size());
    if (righe == 1)
        return t.area.height();
    // Three lines that measure 12 mm give 12.36; the result is never below the area's own height.
    return qMax(t.area.height(), altezzaRighe(f, righe, &misura) / k * 1.03);
}

void disegna(QPainter &p, const Pagina &pagina, double unitaPerMm)
{
    const Pittore pittore{p, pagina, unitaPerMm};
    // Elements are painted in list order, so later ones cover earlier ones.
    for (const Elemento &e : pagina.elementi)
        std::visit(pittore, e);
}

void disegnaDocumento(QPainter &p, QPagedPaintDevice &dispositivo, const Documento &documento)
{
    const double unitaPerMm = dispositivo.logicalDpiX() / 25.4;
    bool prima = true;
    for (const Pagina &pagina : documento.pagine) {
        // The device already has its first page open once the painter has begun; a newPage there
        // would leave a blank sheet in front.
        if (!prima)
            dispositivo.newPage();
        prima = false;
        disegna(p, pagina, unitaPerMm);
    }
}

} // namespace Pagine
