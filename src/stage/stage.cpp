#include "stage/stage.h"

#include "core/numbers.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace orb {

namespace {

// The area a circle's outline covers, `margin` pixels either side of it, so
// that only the ring is repainted and not the disc inside. It is made of
// horizontal bands on a fixed grid, one or two spans in each: the rings of
// concentric circles share their bands, so the union of several stays a short
// list of rectangles, cheap to build, merge and repaint.
QRegion ringArea(QPointF c, double radius, int margin)
{
    constexpr int kBand = 32; // pixels
    const double outer = radius + margin;
    const double inner = std::max(0.0, radius - margin);
    QVector<QRect> spans;
    const int first = int(std::floor((c.y() - outer) / kBand)) * kBand;
    for (int top = first; top < c.y() + outer; top += kBand) {
        const double bottom = top + kBand;
        // the nearest and farthest the band comes to the centre's row
        const double near = (c.y() >= top && c.y() <= bottom) ? 0.0
                                                              : std::min(std::abs(top - c.y()), std::abs(bottom - c.y()));
        const double far = std::max(std::abs(top - c.y()), std::abs(bottom - c.y()));
        if (near >= outer)
            continue;
        const double out = std::sqrt(outer * outer - near * near);
        const double in = far < inner ? std::sqrt(inner * inner - far * far) : 0.0;
        const int left0 = int(std::floor(c.x() - out)), left1 = int(std::ceil(c.x() - in));
        const int right0 = int(std::floor(c.x() + in)), right1 = int(std::ceil(c.x() + out));
        if (right0 <= left1) {
            spans.push_back(QRect(left0, top, right1 - left0, kBand));
        } else {
            spans.push_back(QRect(left0, top, left1 - left0, kBand));
            spans.push_back(QRect(right0, top, right1 - right0, kBand));
        }
    }
    QRegion area;
    area.setRects(spans.constData(), int(spans.size()));
    return area;
}

} // namespace

Stage::Stage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

double Stage::Width() const
{
    return twipsFromPixels(width());
}

double Stage::Height() const
{
    return twipsFromPixels(height());
}

template <class DrawFn>
void Stage::draw(const QRegion &dirty, QColor colour, DrawFn fn)
{
    // Lines and circles are drawn without antialiasing, so that the same shape
    // drawn again in black covers exactly the pixels it had lit.
    QPen pen(colour, drawWidth_);
    pen.setCapStyle(Qt::SquareCap);
    auto paintOn = [&](QImage &image) {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        fn(p);
    };
    if (autoRedraw_)
        paintOn(persistent_);
    paintOn(screen_);
    update(dirty);
}

void Stage::Line(double x1, double y1, double x2, double y2, QColor colour)
{
    if (journal_)
        journal_->push_back({Drawn::Line, x1, y1, x2, y2, colour.rgb(), autoRedraw_});
    const QPointF a(pixelsFromTwips(x1), pixelsFromTwips(y1));
    const QPointF b(pixelsFromTwips(x2), pixelsFromTwips(y2));
    const int m = drawWidth_ + 2;
    const QRect dirty = QRectF(a, b).normalized().toAlignedRect().adjusted(-m, -m, m, m);
    draw(dirty, colour, [&](QPainter &p) { p.drawLine(a, b); });
}

void Stage::Circle(double x, double y, double radius, QColor colour)
{
    if (journal_)
        journal_->push_back({Drawn::Circle, x, y, radius, 0, colour.rgb(), autoRedraw_});
    const QPointF c(pixelsFromTwips(x), pixelsFromTwips(y));
    const double rp = pixelsFromTwips(std::abs(radius));
    draw(ringArea(c, rp, drawWidth_ + 2), colour, [&](QPainter &p) { p.drawEllipse(c, rp, rp); });
}

void Stage::Cls()
{
    if (journal_)
        journal_->push_back({Drawn::Cls, 0, 0, 0, 0, QColor(Qt::black).rgb(), autoRedraw_});
    if (autoRedraw_)
        persistent_.fill(Qt::black);
    dropTransient();
}

void Stage::dropTransient()
{
    screen_ = persistent_.copy();
    update();
}

void Stage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    for (const QRect &r : event->region())
        p.drawImage(r.topLeft(), screen_, r);
}

void Stage::resizeEvent(QResizeEvent *)
{
    if (persistent_.size() == size())
        return;
    QImage bigger(size(), QImage::Format_RGB32);
    bigger.fill(Qt::black);
    if (!persistent_.isNull())
        QPainter(&bigger).drawImage(0, 0, persistent_);
    persistent_ = bigger;
    dropTransient();
}

void Stage::showEvent(QShowEvent *)
{
    dropTransient();
}

} // namespace orb
