#include "stage/stage.h"

#include "core/numbers.h"

#include <QPaintEvent>
#include <QPainter>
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

void Stage::draw(const Stroke &stroke)
{
    if (screenShared_) {
        const Need need = persistent_.need(stroke);
        if (need.nothing())
            return;
        if (!autoRedraw_) {
            // The first transient shape: the screen gets a layer of its own,
            // the persistent picture with this shape on top.
            screen_.copyFrom(persistent_);
            screenShared_ = false;
        }
        update(screenLayerHolder().paint(stroke, need));
        return;
    }
    if (autoRedraw_) {
        const Need need = persistent_.need(stroke);
        if (!need.nothing())
            persistent_.paint(stroke, need);
    }
    const Need need = screen_.need(stroke);
    if (!need.nothing())
        update(screen_.paint(stroke, need));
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

// The screen shows the persistent picture alone again. The screen layer's
// picture is kept for the next transient drawing.
void Stage::dropTransient()
{
    screenShared_ = true;
    screen_.forget();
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
    persistent_.forget();
    screen_.image = QImage();
    dropTransient();
}

void Stage::showEvent(QShowEvent *)
{
    dropTransient();
}

} // namespace orb
