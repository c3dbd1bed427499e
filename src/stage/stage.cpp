#include "stage.h"

#include "numbers.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orb {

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
    // Only the ring is repainted, not the disc inside it: the ring is covered by
    // the boxes of short arcs, about 24 pixels of circumference each.
    const int m = drawWidth_ + 2;
    const int arcs = std::max(8, int(2 * M_PI * rp / 24));
    QRegion dirty;
    QPointF prev(c.x() + rp, c.y());
    for (int i = 1; i <= arcs; ++i) {
        const double t = 2 * M_PI * i / arcs;
        const QPointF next(c.x() + rp * std::cos(t), c.y() + rp * std::sin(t));
        // an arc bulges out of its chord by at most rp (1 - cos(pi / arcs))
        const int bulge = int(std::ceil(rp * (1 - std::cos(M_PI / arcs))));
        dirty += QRectF(prev, next).normalized().toAlignedRect().adjusted(-m - bulge, -m - bulge, m + bulge,
                                                                            m + bulge);
        prev = next;
    }
    draw(dirty, colour, [&](QPainter &p) { p.drawEllipse(c, rp, rp); });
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
