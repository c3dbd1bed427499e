#include "fond/touch.h"

#include "fond/zoom.h"
#include "core/zoom.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <QWidget>

#include <algorithm>

namespace orb {

namespace {
// Whether a finger at `at` lands on a control of the stage (a button, a bar, a
// list), which then takes it as a mouse, rather than on the drawing.
bool onControl(QWidget &stage, QPointF at)
{
    for (QWidget *w = stage.childAt(at.toPoint()); w && w != &stage; w = w->parentWidget())
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w) || qobject_cast<QComboBox *>(w))
            return true;
    return false;
}
} // namespace

Touch::Touch(QWidget &stage, Zoom &zoom) : stage_(stage), zoom_(zoom)
{
    stage_.setAttribute(Qt::WA_AcceptTouchEvents);
    stage_.installEventFilter(this);
    hold_.setSingleShot(true);
    connect(&hold_, &QTimer::timeout, this, [this] { held(); });
}

int Touch::holdMs()
{
    return QGuiApplication::styleHints()->mousePressAndHoldInterval();
}

double Touch::dragDistance()
{
    // a finger is less still than a mouse: at least 12 pixels, 1 cm on a board
    return std::max(12, QGuiApplication::styleHints()->startDragDistance());
}

bool Touch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &stage_)
        return false;
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touched(*static_cast<QTouchEvent *>(event));
    default:
        return false;
    }
}

bool Touch::touched(QTouchEvent &event)
{
    const QList<QEventPoint> &points = event.points();
    if (event.type() == QEvent::TouchBegin && points.size() == 1 && onControl(stage_, points.front().position())) {
        // the control's: the toolkit hands it on as a mouse
        event.ignore();
        return true;
    }
    event.accept();
    if (event.type() == QEvent::TouchCancel) {
        hold_.stop();
        if (gesture_ == Gesture::Dragging)
            mouse(QEvent::MouseButtonRelease, last_);
        gesture_ = Gesture::None;
        return true;
    }
    QList<QPointF> down;
    for (const QEventPoint &p : points)
        if (p.state() != QEventPoint::Released)
            down << p.position();
    if (down.size() >= 2) {
        const double span = QLineF(down[0], down[1]).length();
        if (gesture_ != Gesture::Pinching) {
            hold_.stop();
            if (gesture_ == Gesture::Dragging)
                mouse(QEvent::MouseButtonRelease, last_);
            gesture_ = Gesture::Pinching;
            pinchFrom_ = zoom_.factor();
            spanFrom_ = span;
        } else if (const std::optional<double> f = zoom::pinched(pinchFrom_, spanFrom_, span);
                   f && *f != zoom_.factor() && zoom_.available()) {
            zoom_.set(*f);
        }
        return true;
    }
    const QPointF at = points.front().position();
    if (event.type() == QEvent::TouchBegin) {
        gesture_ = Gesture::Pending;
        start_ = last_ = at;
        hold_.start(holdMs());
        return true;
    }
    if (event.type() == QEvent::TouchEnd) {
        hold_.stop();
        if (gesture_ == Gesture::Pending) {
            // a tap: a click where the finger came down
            mouse(QEvent::MouseButtonPress, start_);
            mouse(QEvent::MouseButtonRelease, start_);
        } else if (gesture_ == Gesture::Dragging) {
            mouse(QEvent::MouseButtonRelease, at);
        }
        gesture_ = Gesture::None;
        return true;
    }
    // one finger moving; a pinch's finger left alone does nothing more
    if (gesture_ == Gesture::Pending && QLineF(start_, at).length() >= dragDistance()) {
        hold_.stop();
        gesture_ = Gesture::Dragging;
        mouse(QEvent::MouseButtonPress, start_);
    }
    if (gesture_ == Gesture::Dragging && at != last_)
        mouse(QEvent::MouseMove, at);
    last_ = at;
    return true;
}

void Touch::mouse(int type, QPointF at)
{
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent e(QEvent::Type(type), at, stage_.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage_, &e);
}

void Touch::held()
{
    if (gesture_ != Gesture::Pending)
        return;
    gesture_ = Gesture::Held;
    // the stage's menu, as a right click opens it where the finger rests
    QContextMenuEvent e(QContextMenuEvent::Mouse, start_.toPoint(), stage_.mapToGlobal(start_.toPoint()));
    QCoreApplication::sendEvent(&stage_, &e);
}

} // namespace orb
