#include "stage.h"

#include "numbers.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace orb {

namespace {

// Repainted areas are cut in bands of this many pixels, on a fixed grid.
constexpr int kBand = 32;
// How many intact shapes a layer remembers: a step draws about twenty.
constexpr std::size_t kRemembered = 64;

// The area a circle's outline covers, `margin` pixels either side of it, so
// that only the ring is repainted and not the disc inside. It is made of
// horizontal bands on a fixed grid, one or two spans in each: the rings of
// concentric circles share their bands, so the union of several stays a short
// list of rectangles, cheap to build, merge and repaint.
QRegion ringArea(QPointF c, double radius, int margin)
{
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

// The area a line covers, `margin` pixels around it. A long oblique line gets a
// chain of small boxes, one per band across its longer direction, rather than
// its whole bounding box.
QRegion lineArea(QPointF a, QPointF b, int margin)
{
    const QRect whole = QRectF(a, b).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    if (whole.width() <= 2 * kBand || whole.height() <= 2 * kBand)
        return QRegion(whole);
    // u runs along the longer direction, v across it
    const bool wide = std::abs(b.x() - a.x()) >= std::abs(b.y() - a.y());
    auto u = [wide](QPointF p) { return wide ? p.x() : p.y(); };
    auto v = [wide](QPointF p) { return wide ? p.y() : p.x(); };
    const double u0 = std::min(u(a), u(b)), u1 = std::max(u(a), u(b));
    const double slope = (v(b) - v(a)) / (u(b) - u(a));
    auto vAt = [&](double at) { return v(a) + (at - u(a)) * slope; };
    QRegion area;
    for (double s = std::floor(u0 / kBand) * kBand; s < u1; s += kBand) {
        const double lo = std::max(s, u0), hi = std::min(s + kBand, u1);
        const double vlo = std::min(vAt(lo), vAt(hi)), vhi = std::max(vAt(lo), vAt(hi));
        const int uFrom = int(std::floor(lo)) - margin, uTo = int(std::ceil(hi)) + margin;
        const int vFrom = int(std::floor(vlo)) - margin, vTo = int(std::ceil(vhi)) + margin;
        area += wide ? QRect(QPoint(uFrom, vFrom), QPoint(uTo, vTo)) : QRect(QPoint(vFrom, uFrom), QPoint(vTo, uTo));
    }
    return area;
}

double length(QPointF d)
{
    return std::hypot(d.x(), d.y());
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double squared = QPointF::dotProduct(d, d);
    const double t = squared > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / squared, 0.0, 1.0) : 0.0;
    return length(p - (a + t * d));
}

bool segmentsCross(QPointF a, QPointF b, QPointF c, QPointF d)
{
    auto side = [](QPointF o, QPointF p, QPointF q) {
        const double cross = (p.x() - o.x()) * (q.y() - o.y()) - (p.y() - o.y()) * (q.x() - o.x());
        return (cross > 0) - (cross < 0);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

double segmentsDistance(QPointF a, QPointF b, QPointF c, QPointF d)
{
    if (segmentsCross(a, b, c, d))
        return 0;
    return std::min({distanceToSegment(a, c, d), distanceToSegment(b, c, d), distanceToSegment(c, a, b),
                     distanceToSegment(d, a, b)});
}

} // namespace

// ---- what a shape may touch

namespace {
// How far from its geometric line the pixels of a shape may lie: half the pen,
// its square caps, the pixel's own size, and for a circle the small departure
// of the drawn curve from the true circle; with room to spare.
template <class S>
double reach(const S &s)
{
    return s.pen + 2 + (s.kind == Drawn::Circle ? 1e-3 * s.radius : 0.0);
}
} // namespace

bool Stage::Stroke::operator==(const Stroke &o) const
{
    // QPointF compares fuzzily: the coordinates are compared one by one
    return kind == o.kind && a.x() == o.a.x() && a.y() == o.a.y() && b.x() == o.b.x() && b.y() == o.b.y()
           && radius == o.radius && colour == o.colour && pen == o.pen;
}

bool Stage::Stroke::mayTouch(const Stroke &other) const
{
    const double room = reach(*this) + reach(other);
    if (kind == Drawn::Line && other.kind == Drawn::Line)
        return segmentsDistance(a, b, other.a, other.b) <= room;
    if (kind == Drawn::Circle && other.kind == Drawn::Circle) {
        // two rings meet unless they lie apart or one lies in the other's hole
        const double d = length(a - other.a);
        return d <= radius + other.radius + room && radius + d + room >= other.radius
               && other.radius + d + room >= radius;
    }
    const Stroke &line = kind == Drawn::Line ? *this : other;
    const Stroke &circle = kind == Drawn::Line ? other : *this;
    const double nearest = distanceToSegment(circle.a, line.a, line.b);
    const double farthest = std::max(length(line.a - circle.a), length(line.b - circle.a));
    return nearest <= circle.radius + room && farthest >= circle.radius - room;
}

// ---- a layer and the shapes it holds

bool Stage::Layer::holds(const Stroke &shape)
{
    // Searched from the most recently used; a shape found moves there, so that
    // shapes drawn at every step outlast those drawn once.
    const auto found = std::find(intact.rbegin(), intact.rend(), shape);
    if (found == intact.rend())
        return false;
    std::rotate(found.base() - 1, found.base(), intact.end());
    return true;
}

void Stage::Layer::paint(const Stroke &shape)
{
    if (image.isNull())
        return;
    {
        // Without antialiasing, so that the same shape drawn again in black
        // covers exactly the pixels it had lit.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(QColor::fromRgb(shape.colour), shape.pen);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (shape.kind == Drawn::Line)
            p.drawLine(shape.a, shape.b);
        else
            p.drawEllipse(shape.a, shape.radius, shape.radius);
    }
    // The shapes of another colour it may have drawn over are no longer intact;
    // those of its own colour keep every pixel as it was.
    intact.erase(std::remove_if(intact.begin(), intact.end(),
                                [&](const Stroke &s) { return s.colour != shape.colour && s.mayTouch(shape); }),
                 intact.end());
    if (intact.size() == kRemembered)
        intact.erase(intact.begin());
    intact.push_back(shape);
}

void Stage::Layer::clear()
{
    image.fill(Qt::black);
    intact.clear();
}

// ---- the stage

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

Stage::Layer &Stage::screenLayerHolder()
{
    return screenShared_ ? persistent_ : screen_;
}

const Stage::Layer &Stage::screenLayerHolder() const
{
    return screenShared_ ? persistent_ : screen_;
}

void Stage::draw(const Stroke &shape)
{
    bool screenChanged = false;
    if (screenShared_) {
        if (!persistent_.holds(shape)) {
            if (!autoRedraw_) {
                // The first transient shape: the screen gets a layer of its own,
                // the persistent picture with this shape on top.
                if (screen_.image.size() != persistent_.image.size())
                    screen_.image = persistent_.image.copy();
                else if (!persistent_.image.isNull())
                    std::memcpy(screen_.image.bits(), persistent_.image.constBits(),
                                std::size_t(persistent_.image.sizeInBytes()));
                screen_.intact = persistent_.intact;
                screenShared_ = false;
            }
            screenLayerHolder().paint(shape);
            screenChanged = true;
        }
    } else {
        if (autoRedraw_ && !persistent_.holds(shape))
            persistent_.paint(shape);
        if (!screen_.holds(shape)) {
            screen_.paint(shape);
            screenChanged = true;
        }
    }
    if (!screenChanged)
        return;
    const int margin = shape.pen + 2;
    update(shape.kind == Drawn::Line ? lineArea(shape.a, shape.b, margin)
                                     : ringArea(shape.a, shape.radius, margin));
}

void Stage::Line(double x1, double y1, double x2, double y2, QColor colour)
{
    if (journal_)
        journal_->push_back({Drawn::Line, x1, y1, x2, y2, colour.rgb(), autoRedraw_});
    draw({Drawn::Line, QPointF(pixelsFromTwips(x1), pixelsFromTwips(y1)),
          QPointF(pixelsFromTwips(x2), pixelsFromTwips(y2)), 0, colour.rgb(), drawWidth_});
}

void Stage::Circle(double x, double y, double radius, QColor colour)
{
    if (journal_)
        journal_->push_back({Drawn::Circle, x, y, radius, 0, colour.rgb(), autoRedraw_});
    draw({Drawn::Circle, QPointF(pixelsFromTwips(x), pixelsFromTwips(y)), QPointF(),
          pixelsFromTwips(std::abs(radius)), colour.rgb(), drawWidth_});
}

void Stage::Cls()
{
    if (journal_)
        journal_->push_back({Drawn::Cls, 0, 0, 0, 0, QColor(Qt::black).rgb(), autoRedraw_});
    if (autoRedraw_)
        persistent_.clear();
    dropTransient();
}

// The screen shows the persistent picture alone again. The screen layer's
// image is kept for the next transient drawing.
void Stage::dropTransient()
{
    screenShared_ = true;
    screen_.intact.clear();
    update();
}

void Stage::paintEvent(QPaintEvent *event)
{
    const QImage &screen = screenLayerHolder().image;
    QPainter p(this);
    for (const QRect &r : event->region())
        p.drawImage(r.topLeft(), screen, r);
}

void Stage::resizeEvent(QResizeEvent *)
{
    if (persistent_.image.size() == size())
        return;
    // The persistent picture keeps what it holds, in its top-left corner.
    QImage bigger(size(), QImage::Format_RGB32);
    bigger.fill(Qt::black);
    if (!persistent_.image.isNull())
        QPainter(&bigger).drawImage(0, 0, persistent_.image);
    persistent_.image = bigger;
    persistent_.intact.clear();
    screen_.image = QImage();
    dropTransient();
}

void Stage::showEvent(QShowEvent *)
{
    dropTransient();
}

} // namespace orb
