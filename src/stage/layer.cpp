#include "stage/layer.h"

#include <QPainter>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace orb {

namespace {

// Areas are cut in bands of this many pixels, on a fixed grid.
constexpr int kBand = 32;
// How many strokes a layer remembers: a step draws about twenty, the
// protractor about five hundred once.
constexpr std::size_t kRemembered = 1024;
// How many places of damage a stroke may have before it is forgotten: a stroke
// covered in many places is cheaper to draw again whole.
constexpr std::size_t kDamagePlaces = 8;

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

// The area a line covers, `margin` pixels around it, in the same bands as a
// ring: in each band, the span of the line's columns there. A long oblique
// line gets a chain of small boxes rather than its whole bounding box.
QRegion lineArea(QPointF a, QPointF b, int margin)
{
    const double y0 = std::min(a.y(), b.y()), y1 = std::max(a.y(), b.y());
    const double dy = b.y() - a.y();
    auto xAt = [&](double y) { return a.x() + (y - a.y()) * (b.x() - a.x()) / dy; };
    const int top = int(std::floor(y0)) - margin, bottom = int(std::ceil(y1)) + margin;
    QVector<QRect> spans;
    for (int t = top; t < bottom;) {
        const int next = std::min(bottom, int(std::floor(double(t) / kBand) + 1) * kBand);
        // the rows of the line whose pixels may reach into this band
        const double from = std::min(std::max(y0, double(t - margin)), y1);
        const double to = std::max(std::min(y1, double(next + margin)), y0);
        double xa = std::min(a.x(), b.x()), xb = std::max(a.x(), b.x());
        if (dy != 0) {
            xa = std::min(xAt(from), xAt(to));
            xb = std::max(xAt(from), xAt(to));
        }
        spans.push_back(QRect(QPoint(int(std::floor(xa)) - margin, t), QPoint(int(std::ceil(xb)) + margin, next - 1)));
        t = next;
    }
    QRegion area;
    area.setRects(spans.constData(), int(spans.size()));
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

// Whether the segment a-b enters the rectangle (clipped as Liang and Barsky do).
bool segmentEnters(QPointF a, QPointF b, const QRectF &r)
{
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    auto clip = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    return clip(-dx, a.x() - r.left()) && clip(dx, r.right() - a.x()) && clip(-dy, a.y() - r.top())
           && clip(dy, r.bottom() - a.y());
}

} // namespace

// ---- the palette

Palette::Palette()
{
    given_[0] = true;
    numbers_[table_[0] = qRgb(0, 0, 0)] = 0;
}

std::optional<std::uint8_t> Palette::find(QRgb colour) const
{
    const auto found = numbers_.find(colour);
    if (found == numbers_.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::uint8_t> Palette::add(QRgb colour)
{
    const auto free = std::find(given_.begin(), given_.end(), false);
    if (free == given_.end())
        return std::nullopt;
    const auto number = std::uint8_t(free - given_.begin());
    given_[number] = true;
    table_[number] = colour;
    numbers_[colour] = number;
    return number;
}

std::uint8_t Palette::nearest(QRgb colour) const
{
    std::uint8_t best = 0;
    long bestDistance = -1;
    for (int n = 0; n < 256; ++n) {
        if (!given_[std::size_t(n)])
            continue;
        const QRgb c = table_[std::size_t(n)];
        const long dr = qRed(c) - qRed(colour), dg = qGreen(c) - qGreen(colour), db = qBlue(c) - qBlue(colour);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = std::uint8_t(n);
            bestDistance = distance;
        }
    }
    return best;
}

void Palette::keepOnly(const std::array<bool, 256> &inUse)
{
    for (std::size_t n = 1; n < 256; ++n)
        if (given_[n] && !inUse[n]) {
            given_[n] = false;
            numbers_.erase(table_[n]);
        }
}

void Palette::colourIn(const QImage &numbers, const QRect &from, QImage &to) const
{
    const int width = from.width(), height = from.height();
    const qsizetype inStride = numbers.bytesPerLine(), outStride = to.bytesPerLine();
    const uchar *inRow = numbers.constBits() + from.top() * inStride + from.left();
    uchar *outRow = to.bits();
    const QRgb *table = table_.data();
    QRgb blackEight[8];
    std::fill(std::begin(blackEight), std::end(blackEight), table[0]);
    for (int y = 0; y < height; ++y, inRow += inStride, outRow += outStride) {
        QRgb *out = reinterpret_cast<QRgb *>(outRow);
        int x = 0;
        // most of the stage is black: eight black pixels at a time
        for (; x + 8 <= width; x += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, inRow + x, sizeof eight);
            if (eight == 0) {
                std::memcpy(out + x, blackEight, sizeof blackEight);
                continue;
            }
            for (int i = x; i < x + 8; ++i)
                out[i] = table[inRow[i]];
        }
        for (; x < width; ++x)
            out[x] = table[inRow[x]];
    }
}

// ---- strokes

bool Stroke::operator==(const Stroke &o) const
{
    // QPointF compares fuzzily: the coordinates are compared one by one
    return kind == o.kind && a.x() == o.a.x() && a.y() == o.a.y() && b.x() == o.b.x() && b.y() == o.b.y()
           && radius == o.radius && colour == o.colour && pen == o.pen;
}

double Stroke::reach() const
{
    // half the pen, the square caps, the pixel's own size, and for a circle the
    // small departure of the drawn curve from the true circle; with room to spare
    return pen + 2 + (kind == Circle ? 1e-3 * radius : 0.0);
}

QRegion Stroke::area() const
{
    const int margin = int(std::ceil(reach()));
    return kind == Line ? lineArea(a, b, margin) : ringArea(a, radius, margin);
}

QRect Stroke::bounds() const
{
    const double room = reach() + (kind == Circle ? radius : 0.0);
    const QPointF far = kind == Line ? b : a;
    return QRectF(QPointF(std::min(a.x(), far.x()) - room, std::min(a.y(), far.y()) - room),
                  QPointF(std::max(a.x(), far.x()) + room, std::max(a.y(), far.y()) + room))
        .toAlignedRect();
}

bool Stroke::mayTouch(const Stroke &other) const
{
    const double room = reach() + other.reach();
    if (kind == Line && other.kind == Line)
        return segmentsDistance(a, b, other.a, other.b) <= room;
    if (kind == Circle && other.kind == Circle) {
        // two rings meet unless they lie apart or one lies in the other's hole
        const double d = length(a - other.a);
        return d <= radius + other.radius + room && radius + d + room >= other.radius
               && other.radius + d + room >= radius;
    }
    const Stroke &line = kind == Line ? *this : other;
    const Stroke &circle = kind == Line ? other : *this;
    const double nearest = distanceToSegment(circle.a, line.a, line.b);
    const double farthest = std::max(length(line.a - circle.a), length(line.b - circle.a));
    return nearest <= circle.radius + room && farthest >= circle.radius - room;
}

bool Stroke::mayTouch(const QRect &rect) const
{
    const double room = reach();
    const QRectF r = QRectF(rect).adjusted(-room, -room, room, room);
    if (kind == Line)
        return segmentEnters(a, b, r);
    // the ring meets the box unless the box lies beyond it or in its hole
    const double nx = std::clamp(a.x(), r.left(), r.right()), ny = std::clamp(a.y(), r.top(), r.bottom());
    const double fx = std::max(std::abs(a.x() - r.left()), std::abs(a.x() - r.right()));
    const double fy = std::max(std::abs(a.y() - r.top()), std::abs(a.y() - r.bottom()));
    return length(a - QPointF(nx, ny)) <= radius && std::hypot(fx, fy) >= radius;
}

// ---- the layer

std::size_t Layer::StrokeHash::operator()(const Stroke &s) const
{
    std::size_t h = std::size_t(s.kind) * 31 + s.colour;
    for (double v : {s.a.x(), s.a.y(), s.b.x(), s.b.y(), s.radius})
        h = h * 1000003u ^ std::hash<double>()(v);
    return h * 31 + std::size_t(s.pen);
}

Layer::Held *Layer::find(const Stroke &stroke)
{
    const auto found = index_.find(stroke);
    return found == index_.end() ? nullptr : &held_[found->second];
}

// Forgets the i-th stroke; the last one takes its place.
void Layer::drop(std::size_t i)
{
    index_.erase(held_[i].stroke);
    if (i + 1 != held_.size()) {
        held_[i] = std::move(held_.back());
        index_[held_[i].stroke] = i;
    }
    held_.pop_back();
}

void Layer::forget()
{
    held_.clear();
    index_.clear();
}

Need Layer::need(const Stroke &stroke)
{
    Held *h = find(stroke);
    if (!h)
        return {};
    h->used = ++clock_;
    Need need{false, QRegion()};
    for (const QRect &r : h->damage)
        need.part += r;
    return need;
}

namespace {
// Draws a stroke as every layer draws it, in `ink`: without antialiasing, so
// that the same stroke drawn again in black covers exactly the pixels it had
// lit, and a pixel takes the ink's value whole (a grey of n on a layer is the
// colour number n).
void paintStroke(QImage &image, const Stroke &stroke, QColor ink)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ink, stroke.pen);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (stroke.kind == Stroke::Line)
        p.drawLine(stroke.a, stroke.b);
    else
        p.drawEllipse(stroke.a, stroke.radius, stroke.radius);
}

// The toolkit fills the rows of a large shape on the threads of its global pool,
// a few dozen rows a task, and waits for them: for a stroke one or a few pixels
// wide, each row holds one or two short runs of pixels, and handing the rows
// over costs far more than filling them (a ring of the zodiac at ratio 2 made
// some thirty hand-offs). A stroke over kRowsHandedOver rows or more is drawn
// whole on one thread of that pool instead, where the toolkit fills it without
// handing it on: one hand-off a stroke. The pixels are the same on any thread.
constexpr int kRowsHandedOver = 48;

void drawStroke(QImage &image, const Stroke &stroke, QColor ink)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    if (stroke.bounds().height() < kRowsHandedOver || pool->contains(QThread::currentThread())) {
        paintStroke(image, stroke, ink);
        return;
    }
    QSemaphore done;
    pool->start([&] {
        paintStroke(image, stroke, ink);
        done.release();
    });
    done.acquire();
}
} // namespace

// The pixels a stroke lights on a layer of this size, found by drawing it on a
// blank mask of the same size: the same rasteriser at the same place lights the
// same pixels whatever the picture's format.
Layer::Runs Layer::litPixels(const Stroke &stroke, QSize size)
{
    static QImage mask; // blank between uses
    if (mask.size() != size) {
        // zeroed by the system, so that only the rows strokes reach take memory
        const int perLine = (size.width() + 3) & ~3;
        uchar *blank = static_cast<uchar *>(std::calloc(std::size_t(perLine) * std::size_t(size.height()), 1));
        mask = QImage(blank, size.width(), size.height(), perLine, QImage::Format_Alpha8, std::free, blank);
    }
    drawStroke(mask, stroke, Qt::black);
    auto runs = std::make_shared<std::vector<Run>>();
    for (const QRect &area : stroke.area()) {
        const QRect r = area & mask.rect();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            uchar *row = mask.scanLine(y);
            for (int x = r.left(); x <= r.right(); ++x) {
                if (!row[x])
                    continue;
                const int from = x;
                while (x < r.right() && row[x + 1])
                    ++x;
                runs->push_back({y, from, x});
            }
            std::fill(row + r.left(), row + r.right() + 1, uchar(0));
        }
    }
    std::sort(runs->begin(), runs->end(), [](const Run &a, const Run &b) { return a.y < b.y; });
    return runs;
}

void Layer::setPixels(QImage &image, const std::vector<Run> &runs, QRgb value, const QRect &within,
                      QPoint origin)
{
    const QRect r = within & image.rect().translated(origin);
    const bool numbers = image.depth() == 8;
    auto run = std::lower_bound(runs.begin(), runs.end(), r.top(), [](const Run &a, int y) { return a.y < y; });
    for (; run != runs.end() && run->y <= r.bottom(); ++run) {
        const int x0 = std::max(run->x0, r.left()) - origin.x(), x1 = std::min(run->x1, r.right()) - origin.x();
        if (x0 > x1)
            continue;
        uchar *row = image.scanLine(run->y - origin.y());
        if (numbers)
            std::fill(row + x0, row + x1 + 1, uchar(value));
        else
            std::fill(reinterpret_cast<QRgb *>(row) + x0, reinterpret_cast<QRgb *>(row) + x1 + 1, value);
    }
}

QRegion Layer::paint(const Stroke &stroke, const Need &need, std::uint8_t number)
{
    Held *mended = need.whole || image.isNull() ? nullptr : find(stroke);
    // A stroke mended for the first time is drawn whole again.
    const bool whole = need.whole || (mended && !mended->lit && mended->mended++ == 0);
    const QRegion drawn = whole ? stroke.area() : need.part;
    if (!image.isNull() && whole) {
        drawStroke(image, stroke, QColor(number, number, number));
    } else if (mended) {
        // Mended: its pixels set again where it may have been covered.
        Held &h = *mended;
        if (!h.lit)
            h.lit = litPixels(stroke, image.size());
        for (const QRect &damage : h.damage)
            setPixels(image, *h.lit, number, damage);
    }
    // Strokes of another colour may now be covered where it drew near them;
    // those of its own colour keep every pixel as it was.
    const QRect bounds = stroke.bounds();
    for (std::size_t i = 0; i < held_.size();) {
        Held *h = &held_[i];
        const bool apart = h->bounds.left() > bounds.right() || bounds.left() > h->bounds.right()
                           || h->bounds.top() > bounds.bottom() || bounds.top() > h->bounds.bottom();
        if (apart || h->stroke.colour == stroke.colour || !h->stroke.mayTouch(stroke)) {
            ++i;
            continue;
        }
        bool forget = false;
        for (const QRect &r : drawn) {
            if (!h->stroke.mayTouch(r)
                || std::any_of(h->damage.begin(), h->damage.end(), [&](const QRect &d) { return d.contains(r); }))
                continue;
            if (h->damage.size() == kDamagePlaces) {
                forget = true;
                break;
            }
            h->damage.push_back(r);
        }
        if (forget)
            drop(i);
        else
            ++i;
    }
    if (Held *h = find(stroke)) {
        h->damage.clear();
        h->used = ++clock_;
    } else {
        if (held_.size() >= kRemembered) {
            const auto oldest = std::min_element(held_.begin(), held_.end(),
                                                 [](const Held &a, const Held &b) { return a.used < b.used; });
            drop(std::size_t(oldest - held_.begin()));
        }
        held_.push_back({stroke, bounds, ++clock_, nullptr, 0, {}});
        index_[stroke] = held_.size() - 1;
    }
    return drawn;
}

void Layer::clear()
{
    if (!image.isNull())
        std::memset(image.bits(), 0, std::size_t(image.sizeInBytes()));
    forget();
}

void Layer::rememberAs(const Layer &other)
{
    held_ = other.held_;
    index_ = other.index_;
    clock_ = other.clock_;
}

} // namespace orb
