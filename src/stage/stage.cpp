#include "stage/stage.h"

#include "core/numbers.h"

#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTimer>
#include <QVector>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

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

namespace {
// Over so many transient shapes, or so many rows of their pixels, the screen
// gets a picture of its own: laying them all at every repaint would cost more.
constexpr std::size_t kLaidShapes = 16;
constexpr std::size_t kLaidRuns = 8000;
// The window is painted in bands of at most so many pixels, each turned from
// colour numbers into colours on its own: a full repaint needs no second
// picture of the whole stage.
constexpr int kBandPixels = 1 << 16;
// The side of the tiles that say where the window may show anything but black.
constexpr int kTile = 32;
// The tiles a rectangle of device pixels touches, as columns and rows.
QRect tilesOf(const QRect &r)
{
    return QRect(QPoint(r.left() / kTile, r.top() / kTile), QPoint(r.right() / kTile, r.bottom() / kTile));
}
} // namespace

void Stage::draw(const Stroke &stroke)
{
    ++drawing_;
    if (screenIs_ == Screen::Own) {
        if (autoRedraw_) {
            const Need need = persistent_.need(stroke);
            if (!need.nothing())
                persistent_.paint(stroke, need, numberOf(stroke.colour));
        }
        const Need need = screen_.need(stroke);
        if (!need.nothing())
            updateDevice(screen_.paint(stroke, need, numberOf(stroke.colour)));
        return;
    }
    if (screenIs_ == Screen::Persistent) {
        const Need need = persistent_.need(stroke);
        if (need.nothing())
            return;
        const std::uint8_t number = numberOf(stroke.colour);
        if (autoRedraw_) {
            updateDevice(persistent_.paint(stroke, need, number));
            return;
        }
        // The first transient shape: the screen remembers what the persistent
        // picture holds, and this shape lies over it.
        screen_.rememberAs(persistent_);
        screenIs_ = Screen::Overlaid;
        lay(stroke, number);
        return;
    }
    if (autoRedraw_) {
        const Need need = persistent_.need(stroke);
        if (!need.nothing())
            persistent_.paint(stroke, need, numberOf(stroke.colour));
    }
    if (!screen_.need(stroke).nothing())
        lay(stroke, numberOf(stroke.colour));
}

// The colour's number in the palette. When every number is taken, those of
// colours no longer on the stage are given back first; should 255 colours
// stand on it at once, the nearest of them stands in for a new one.
std::uint8_t Stage::numberOf(QRgb colour)
{
    if (const auto number = palette_.find(colour))
        return *number;
    if (const auto number = palette_.add(colour))
        return *number;
    std::array<bool, 256> inUse{};
    auto mark = [&inUse](const QImage &numbers) {
        for (int y = 0; y < numbers.height(); ++y) {
            const uchar *row = numbers.constScanLine(y);
            for (int x = 0; x < numbers.width(); ++x)
                inUse[row[x]] = true;
        }
    };
    mark(persistent_.image);
    if (screenIs_ == Screen::Own)
        mark(screen_.image);
    for (const Laid &laid : overlay_)
        inUse[laid.number] = true;
    palette_.keepOnly(inUse);
    if (const auto number = palette_.add(colour))
        return *number;
    return palette_.nearest(colour);
}

// Lays a shape over the screen, whole: where it stands intact, drawing it again
// changes nothing.
void Stage::lay(const Stroke &stroke, std::uint8_t number)
{
    // the memory only: the screen has no picture here
    const QRegion drawn = screen_.paint(stroke, Need{}, number);
    if (!persistent_.image.isNull()) {
        Layer::Runs runs = Layer::litPixels(stroke, persistent_.image.size());
        overlayRuns_ += runs->size();
        overlay_.push_back({number, stroke.bounds(), std::move(runs)});
    }
    updateDevice(drawn);
    if (overlay_.size() > kLaidShapes || overlayRuns_ > kLaidRuns)
        ownScreen();
}

// The screen gets a picture of its own: the persistent one with the laid shapes.
void Stage::ownScreen()
{
    QImage &image = screen_.image;
    image.swap(spare_);
    const QImage &base = persistent_.image;
    if (!image.isNull() && image.size() == base.size() && image.format() == base.format())
        std::memcpy(image.bits(), base.constBits(), std::size_t(base.sizeInBytes()));
    else
        image = base.copy();
    for (const Laid &laid : overlay_)
        Layer::setPixels(image, *laid.runs, laid.number, laid.bounds);
    overlay_.clear();
    overlayRuns_ = 0;
    screenIs_ = Screen::Own;
}

void Stage::colourIn(const QImage &numbers, bool overlaid, const QRect &within, QImage &to) const
{
    palette_.colourIn(numbers, within, to);
    // the transient shapes over the persistent picture, in the order drawn
    if (overlaid)
        for (const Laid &laid : overlay_)
            if (laid.bounds.intersects(within))
                Layer::setPixels(to, *laid.runs, palette_.colour(laid.number), within, within.topLeft());
}

QImage Stage::coloured(const QImage &numbers, bool overlaid) const
{
    QImage picture(numbers.size(), QImage::Format_RGB32);
    if (!numbers.isNull())
        colourIn(numbers, overlaid, numbers.rect(), picture);
    return picture;
}

const QImage &Stage::persistentLayer() const
{
    if (persistentShownAt_ != drawing_) {
        persistentShown_ = coloured(persistent_.image, false);
        persistentShownAt_ = drawing_;
    }
    return persistentShown_;
}

const QImage &Stage::screenLayer() const
{
    if (screenShownAt_ != drawing_) {
        screenShown_ = screenIs_ == Screen::Own ? coloured(screen_.image, false)
                                                : coloured(persistent_.image, screenIs_ == Screen::Overlaid);
        screenShownAt_ = drawing_;
    }
    return screenShown_;
}

namespace {
// A pen of `pixels` logical pixels at the device pixel ratio `ratio`: as many
// device pixels, rounded, at least one.
int penAt(int pixels, double ratio)
{
    if (ratio == 1)
        return pixels;
    return std::max(1, int(std::lround(pixels * ratio)));
}

// A line or a circle received in twips as the layers draw it at `ratio`.
Stroke strokeOf(const Drawn &shape, double ratio)
{
    auto device = [ratio](double twips) { return pixelsFromTwips(twips) * ratio; };
    if (shape.kind == Drawn::Line)
        return {Stroke::Line, QPointF(device(shape.x1), device(shape.y1)), QPointF(device(shape.x2), device(shape.y2)),
                0, shape.colour, penAt(shape.pen, ratio)};
    return {Stroke::Circle, QPointF(device(shape.x1), device(shape.y1)), QPointF(), device(std::abs(shape.x2)),
            shape.colour, penAt(shape.pen, ratio)};
}
} // namespace

void Stage::Line(double x1, double y1, double x2, double y2, QColor colour)
{
    if (view_.factor() != 1) {
        const QPointF from = unzoomed_ ? QPointF(x1, y1) + *unzoomed_ : view_.shown({x1, y1});
        const QPointF to = unzoomed_ ? QPointF(x2, y2) + *unzoomed_ : view_.shown({x2, y2});
        x1 = from.x(), y1 = from.y(), x2 = to.x(), y2 = to.y();
    }
    const Drawn shape{Drawn::Line, x1, y1, x2, y2, colour.rgb(), autoRedraw_, drawWidth_};
    if (journal_)
        journal_->push_back(shape);
    if (!recording_)
        draw(strokeOf(shape, ratio_));
}

void Stage::Circle(double x, double y, double radius, QColor colour)
{
    if (view_.factor() != 1 && unzoomed_) {
        x += unzoomed_->x(), y += unzoomed_->y();
    } else if (view_.zoomed()) {
        const QPointF centre = view_.shown({x, y});
        x = centre.x(), y = centre.y(), radius *= view_.factor();
    }
    const Drawn shape{Drawn::Circle, x, y, radius, 0, colour.rgb(), autoRedraw_, drawWidth_};
    if (journal_)
        journal_->push_back(shape);
    if (!recording_)
        draw(strokeOf(shape, ratio_));
}

void Stage::Cls()
{
    if (journal_)
        journal_->push_back({Drawn::Cls, 0, 0, 0, 0, QColor(Qt::black).rgb(), autoRedraw_, drawWidth_});
    if (recording_)
        return;
    ++drawing_;
    if (autoRedraw_)
        persistent_.clear();
    dropTransient();
    // a cleared persistent picture shows black all over
    if (autoRedraw_)
        std::fill(shownTiles_.begin(), shownTiles_.end(), false);
}

// The screen shows the persistent picture alone again. The screen's own
// picture, if it had one, is kept for the next time it needs one. What the
// screen showed lies within the marked tiles, and so does what it shows now.
void Stage::dropTransient()
{
    ++drawing_;
    if (!screen_.image.isNull())
        spare_.swap(screen_.image);
    screen_.image = QImage();
    screenIs_ = Screen::Persistent;
    screen_.forget();
    overlay_.clear();
    overlayRuns_ = 0;
    update(logical(shownArea()));
}

void Stage::showAfresh()
{
    markAllShown();
    dropTransient();
}

void Stage::markShown(const QRegion &area)
{
    for (const QRect &r : area) {
        const QRect tiles = tilesOf(r);
        const int left = std::max(0, tiles.left()), right = std::min(tileColumns_ - 1, tiles.right());
        const int top = std::max(0, tiles.top()), bottom = std::min(tileRows_ - 1, tiles.bottom());
        for (int row = top; row <= bottom; ++row)
            std::fill_n(shownTiles_.begin() + row * tileColumns_ + left, std::max(0, right + 1 - left), true);
    }
}

void Stage::markAllShown()
{
    const QSize size = deviceSize();
    tileColumns_ = (size.width() + kTile - 1) / kTile;
    tileRows_ = (size.height() + kTile - 1) / kTile;
    shownTiles_.assign(std::size_t(tileColumns_) * std::size_t(tileRows_), true);
}

QRegion Stage::shownArea() const
{
    // a rectangle for each run of marked tiles in a row: sorted and apart,
    // as a region is made of
    QVector<QRect> runs;
    for (int row = 0; row < tileRows_; ++row) {
        const auto first = shownTiles_.begin() + row * tileColumns_;
        for (int column = 0; column < tileColumns_;) {
            if (!first[column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < tileColumns_ && first[column])
                ++column;
            runs.append(QRect(start * kTile, row * kTile, (column - start) * kTile, kTile));
        }
    }
    QRegion area;
    area.setRects(runs.constData(), int(runs.size()));
    return area;
}

// ---- device pixels

int Stage::devicePen(int pixels) const
{
    return penAt(pixels, ratio_);
}

QSize Stage::deviceSize() const
{
    return QSize(int(std::lround(device(width()))), int(std::lround(device(height()))));
}

QRegion Stage::logical(const QRegion &area) const
{
    if (ratio_ == 1)
        return area;
    // At a fractional ratio the toolkit rounds a logical area to the nearest
    // device pixels, which may leave out a device pixel at its edges: one
    // logical pixel more all round keeps them in.
    const int more = ratio_ == std::floor(ratio_) ? 0 : 1;
    QRegion covered;
    for (const QRect &r : area) {
        const int left = int(std::floor(r.left() / ratio_)) - more, top = int(std::floor(r.top() / ratio_)) - more;
        const int right = int(std::ceil((r.right() + 1) / ratio_)) + more;
        const int bottom = int(std::ceil((r.bottom() + 1) / ratio_)) + more;
        // the rectangles may overlap once converted: united, not laid side by side
        covered += QRect(left, top, right - left, bottom - top);
    }
    return covered;
}

QRect Stage::deviceRect(const QRect &r) const
{
    if (ratio_ == 1)
        return r;
    const int left = int(std::floor(device(r.left()))), top = int(std::floor(device(r.top())));
    const int right = int(std::ceil(device(r.right() + 1))), bottom = int(std::ceil(device(r.bottom() + 1)));
    return QRect(left, top, right - left, bottom - top);
}

// The window is repainted over whole tiles: the areas of many small strokes
// (a ring's ticks, its labels' marks) become a few rectangles, each of which
// costs the window a request to the X server, while colouring a few more
// pixels costs little.
void Stage::updateDevice(const QRegion &area)
{
    QRegion tiles;
    for (const QRect &r : area) {
        const QRect t = tilesOf(r);
        tiles += QRect(t.x() * kTile, t.y() * kTile, t.width() * kTile, t.height() * kTile);
    }
    markShown(tiles);
    update(logical(tiles));
}

// The layers follow the window's ratio: when it is no longer theirs (the window
// went to a screen of another ratio), they are made again at the new size, with
// the old picture enlarged in them so that nothing is lost, and the whole
// picture is drawn again once the current event is over.
void Stage::followRatio()
{
    const double r = devicePixelRatioF();
    if (r == ratio_ || r <= 0)
        return;
    ratio_ = r;
    ++drawing_;
    if (!persistent_.image.isNull()) {
        QImage enlarged = persistent_.image.scaled(deviceSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (enlarged.format() != Layer::kFormat)
            enlarged = enlarged.convertToFormat(Layer::kFormat);
        persistent_.image = enlarged;
    }
    persistent_.forget();
    screen_.image = QImage();
    spare_ = QImage();
    showAfresh();
    if (!persistent_.image.isNull() && !redrawDue_) {
        redrawDue_ = true;
        QTimer::singleShot(0, this, &Stage::redrawWhole);
    }
}

void Stage::setZoom(double factor, bool redraw)
{
    if (factor == view_.factor())
        return;
    view_.setFactor(factor);
    if (redraw && !persistent_.image.isNull())
        redrawWhole();
}

void Stage::redrawWhole()
{
    redrawDue_ = false;
    if (!redraw_)
        return;
    const QImage kept = persistent_.image.copy();
    const bool autoRedraw = autoRedraw_;
    const int pen = drawWidth_;
    persistent_.clear();
    showAfresh();
    autoRedraw_ = true;
    const bool drawn = redraw_();
    autoRedraw_ = autoRedraw;
    drawWidth_ = pen;
    if (!drawn) {
        persistent_.image = kept;
        persistent_.forget();
        showAfresh();
    }
}

bool Stage::shapesAgain(std::vector<Drawn> &shapes)
{
    if (!redraw_)
        return false;
    std::vector<Drawn> *journal = journal_;
    const int pen = drawWidth_;
    const bool autoRedraw = autoRedraw_;
    journal_ = &shapes;
    recording_ = true;
    autoRedraw_ = true;
    const bool done = redraw_();
    recording_ = false;
    journal_ = journal;
    drawWidth_ = pen;
    autoRedraw_ = autoRedraw;
    return done;
}

QImage Stage::paintShapes(const std::vector<Drawn> &shapes, QSize size, double ratio)
{
    Layer layer;
    layer.image = QImage(QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio))),
                         Layer::kFormat);
    layer.image.fill(0);
    Palette palette;
    for (const Drawn &shape : shapes) {
        if (!shape.persistent)
            continue; // a transient shape is not part of the kept picture
        if (shape.kind == Drawn::Cls) {
            layer.clear();
            continue;
        }
        const Stroke stroke = strokeOf(shape, ratio);
        std::optional<std::uint8_t> number = palette.find(stroke.colour);
        if (!number)
            number = palette.add(stroke.colour);
        layer.paint(stroke, Need{}, number ? *number : palette.nearest(stroke.colour));
    }
    QImage picture(layer.image.size(), QImage::Format_RGB32);
    if (!layer.image.isNull())
        palette.colourIn(layer.image, layer.image.rect(), picture);
    return picture;
}

namespace {
// The window's own picture behind the painter, when the stage can write its
// colours straight into it: a picture of 32-bit colours on which the stage
// stands at whole device pixels, unscaled or scaled by `ratio` exactly.
// `offset` is where the stage's top-left pixel stands on it.
QImage *windowPicture(QPainter &p, double ratio, QPoint &offset)
{
    QPaintDevice *device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *picture = static_cast<QImage *>(device);
    const QImage::Format format = picture->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != ratio || t.m22() != ratio || t.dx() != std::round(t.dx())
        || t.dy() != std::round(t.dy()))
        return nullptr;
    offset = QPoint(int(t.dx()), int(t.dy()));
    return picture;
}
} // namespace

void Stage::paintEvent(QPaintEvent *event)
{
    followRatio();
    QPainter p(this);
    const QImage &base = screenIs_ == Screen::Own ? screen_.image : persistent_.image;
    // The colours go straight into the window's picture where it can take
    // them; elsewhere they go through a band of colours the painter copies.
    QPoint offset;
    QImage *window = windowPicture(p, ratio_, offset);
    QRegion area = event->region();
    if (ratio_ != 1) {
        // the device pixels of the area, no more than the painter may touch:
        // its clip keeps the controls above the stage out
        QRegion pixels;
        for (const QRect &r : area)
            pixels += deviceRect(r);
        const QRegion clip = p.paintEngine() ? p.paintEngine()->systemClip() : QRegion();
        if (!clip.isEmpty())
            pixels &= clip.translated(-offset);
        area = pixels;
    }
    for (const QRect &rect : area) {
        QRect r = rect & base.rect();
        if (window)
            r &= window->rect().translated(-offset);
        if (r.isEmpty())
            continue;
        const int rows = window ? r.height() : std::max(1, kBandPixels / r.width());
        if (!window)
            band_.resize(std::max(band_.size(), std::size_t(std::min(r.height(), rows)) * std::size_t(r.width())));
        for (int top = r.top(); top <= r.bottom(); top += rows) {
            const QRect within(r.left(), top, r.width(), std::min(rows, r.bottom() + 1 - top));
            QImage colours = window ? QImage(window->bits() + (within.top() + offset.y()) * window->bytesPerLine()
                                                 + (within.left() + offset.x()) * int(sizeof(QRgb)),
                                             within.width(), within.height(), window->bytesPerLine(),
                                             QImage::Format_RGB32)
                                    : QImage(reinterpret_cast<uchar *>(band_.data()), within.width(),
                                             within.height(), within.width() * int(sizeof(QRgb)),
                                             QImage::Format_RGB32);
            colourIn(base, screenIs_ == Screen::Overlaid, within, colours);
            if (!window) {
                if (ratio_ == 1) {
                    p.drawImage(within.topLeft(), colours);
                } else {
                    colours.setDevicePixelRatio(ratio_);
                    p.drawImage(QPointF(within.left() / ratio_, within.top() / ratio_), colours);
                }
            }
        }
    }
}

void Stage::resizeEvent(QResizeEvent *)
{
    followRatio();
    const QSize size = deviceSize();
    if (persistent_.image.size() == size)
        return;
    ++drawing_;
    // The persistent picture keeps what it holds, in its top-left corner.
    QImage bigger(size, Layer::kFormat);
    std::memset(bigger.bits(), 0, std::size_t(bigger.sizeInBytes()));
    const QImage &old = persistent_.image;
    const int rows = std::min(old.height(), bigger.height()), columns = std::min(old.width(), bigger.width());
    for (int y = 0; y < rows; ++y)
        std::memcpy(bigger.scanLine(y), old.constScanLine(y), std::size_t(columns));
    persistent_.image = bigger;
    persistent_.forget();
    screen_.image = QImage();
    spare_ = QImage();
    showAfresh();
}

void Stage::showEvent(QShowEvent *)
{
    if (!watchingScreen_ && window()->windowHandle()) {
        watchingScreen_ = true;
        connect(window()->windowHandle(), &QWindow::screenChanged, this, [this] { followRatio(); });
    }
    followRatio();
    showAfresh();
}

} // namespace orb
