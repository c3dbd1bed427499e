#include "stage/stage.h"

#include "core/numbers.h"

#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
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
            update(screen_.paint(stroke, need, numberOf(stroke.colour)));
        return;
    }
    if (screenIs_ == Screen::Persistent) {
        const Need need = persistent_.need(stroke);
        if (need.nothing())
            return;
        const std::uint8_t number = numberOf(stroke.colour);
        if (autoRedraw_) {
            update(persistent_.paint(stroke, need, number));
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
    update(drawn);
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

void Stage::Line(double x1, double y1, double x2, double y2, QColor colour)
{
    if (journal_)
        journal_->push_back({Drawn::Line, x1, y1, x2, y2, colour.rgb(), autoRedraw_, drawWidth_});
    draw({Stroke::Line, QPointF(pixelsFromTwips(x1), pixelsFromTwips(y1)),
          QPointF(pixelsFromTwips(x2), pixelsFromTwips(y2)), 0, colour.rgb(), drawWidth_});
}

void Stage::Circle(double x, double y, double radius, QColor colour)
{
    if (journal_)
        journal_->push_back({Drawn::Circle, x, y, radius, 0, colour.rgb(), autoRedraw_, drawWidth_});
    draw({Stroke::Circle, QPointF(pixelsFromTwips(x), pixelsFromTwips(y)), QPointF(),
          pixelsFromTwips(std::abs(radius)), colour.rgb(), drawWidth_});
}

void Stage::Cls()
{
    ++drawing_;
    if (journal_)
        journal_->push_back({Drawn::Cls, 0, 0, 0, 0, QColor(Qt::black).rgb(), autoRedraw_, drawWidth_});
    if (autoRedraw_)
        persistent_.clear();
    dropTransient();
}

// The screen shows the persistent picture alone again. The screen's own
// picture, if it had one, is kept for the next time it needs one.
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
    update();
}

namespace {
// The window's own picture behind the painter, when the stage can write its
// colours straight into it: a picture of 32-bit colours on which the stage
// stands at whole pixels, unscaled. `offset` is where the stage's top-left
// pixel stands on it.
QImage *windowPicture(QPainter &p, QPoint &offset)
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
    if (t.type() > QTransform::TxTranslate || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
        return nullptr;
    offset = QPoint(int(t.dx()), int(t.dy()));
    return picture;
}
} // namespace

void Stage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QImage &base = screenIs_ == Screen::Own ? screen_.image : persistent_.image;
    // The colours go straight into the window's picture where it can take
    // them; elsewhere they go through a band of colours the painter copies.
    QPoint offset;
    QImage *window = windowPicture(p, offset);
    for (const QRect &area : event->region()) {
        QRect r = area & base.rect();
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
            if (!window)
                p.drawImage(within.topLeft(), colours);
        }
    }
}

void Stage::resizeEvent(QResizeEvent *)
{
    if (persistent_.image.size() == size())
        return;
    ++drawing_;
    // The persistent picture keeps what it holds, in its top-left corner.
    QImage bigger(size(), Layer::kFormat);
    std::memset(bigger.bits(), 0, std::size_t(bigger.sizeInBytes()));
    const QImage &old = persistent_.image;
    const int rows = std::min(old.height(), bigger.height()), columns = std::min(old.width(), bigger.width());
    for (int y = 0; y < rows; ++y)
        std::memcpy(bigger.scanLine(y), old.constScanLine(y), std::size_t(columns));
    persistent_.image = bigger;
    persistent_.forget();
    screen_.image = QImage();
    spare_ = QImage();
    dropTransient();
}

void Stage::showEvent(QShowEvent *)
{
    dropTransient();
}

} // namespace orb
