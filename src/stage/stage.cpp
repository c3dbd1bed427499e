#include "stage/stage.h"

#include "core/numbers.h"

#include <QPaintEvent>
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
} // namespace

void Stage::draw(const Stroke &stroke)
{
    if (screenIs_ == Screen::Own) {
        if (autoRedraw_) {
            const Need need = persistent_.need(stroke);
            if (!need.nothing())
                persistent_.paint(stroke, need);
        }
        const Need need = screen_.need(stroke);
        if (!need.nothing())
            update(screen_.paint(stroke, need));
        return;
    }
    if (screenIs_ == Screen::Persistent) {
        const Need need = persistent_.need(stroke);
        if (need.nothing())
            return;
        if (autoRedraw_) {
            update(persistent_.paint(stroke, need));
            return;
        }
        // The first transient shape: the screen remembers what the persistent
        // picture holds, and this shape lies over it.
        screen_.rememberAs(persistent_);
        screenIs_ = Screen::Overlaid;
        lay(stroke);
        return;
    }
    if (autoRedraw_) {
        const Need need = persistent_.need(stroke);
        if (!need.nothing())
            persistent_.paint(stroke, need);
    }
    if (!screen_.need(stroke).nothing())
        lay(stroke);
}

// Lays a shape over the screen, whole: where it stands intact, drawing it again
// changes nothing.
void Stage::lay(const Stroke &stroke)
{
    const QRegion drawn = screen_.paint(stroke, Need{}); // the memory only: the screen has no picture here
    if (!persistent_.image.isNull()) {
        Layer::Runs runs = Layer::litPixels(stroke, persistent_.image.size());
        overlayRuns_ += runs->size();
        overlay_.push_back({stroke.colour, stroke.bounds(), std::move(runs)});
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
        Layer::setPixels(image, *laid.runs, laid.colour, laid.bounds);
    overlay_.clear();
    overlayRuns_ = 0;
    screenIs_ = Screen::Own;
}

const QImage &Stage::screenLayer() const
{
    if (screenIs_ == Screen::Own)
        return screen_.image;
    if (screenIs_ == Screen::Persistent)
        return persistent_.image;
    composed_ = persistent_.image.copy();
    for (const Laid &laid : overlay_)
        Layer::setPixels(composed_, *laid.runs, laid.colour, laid.bounds);
    return composed_;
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
    if (!screen_.image.isNull())
        spare_.swap(screen_.image);
    screen_.image = QImage();
    screenIs_ = Screen::Persistent;
    screen_.forget();
    overlay_.clear();
    overlayRuns_ = 0;
    update();
}

void Stage::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QImage &base = screenIs_ == Screen::Own ? screen_.image : persistent_.image;
    for (const QRect &r : event->region()) {
        if (screenIs_ != Screen::Overlaid || base.isNull()) {
            p.drawImage(r.topLeft(), base, r);
            continue;
        }
        // the persistent picture with the transient shapes over it, in the order drawn
        QImage patch = base.copy(r);
        for (const Laid &laid : overlay_)
            if (laid.bounds.intersects(r))
                Layer::setPixels(patch, *laid.runs, laid.colour, r, r.topLeft());
        p.drawImage(r.topLeft(), patch);
    }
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
