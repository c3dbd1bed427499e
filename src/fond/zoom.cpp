/*
 * Zoom offers three stage commands with keys, filters the wheel on the stage window and sets that
 * window's zoom step. It keeps no factor of its own: it reads the factor back from the window's
 * view each time. Each change follows the same order: apply the step, re-place the following
 * controls, run the changed callback, then refresh which commands are enabled.
 */
#include "fond/zoom.h"

#include "core/zoom.h"
#include "stage/controls.h"
#include "stage/services.h"
#include "stage/stage.h"

#include <QEvent>
#include <QKeySequence>
#include <QWheelEvent>

namespace orb {

Zoom::Zoom(ZoomStage &stage)
    : stage_(stage),
      closer_(tr("Zoom avant", "the drawing seen closer")),
      further_(tr("Zoom arrière", "the drawing seen from further away")),
      whole_(tr("Vue entière", "the drawing seen whole again, not zoomed"))
{
    // The three commands share this check, so none acts without a drawing to zoom or while a title
    // or dialog is up.
    const auto mayAct = [this] { return available(); };
    makeStageCommand(closer_, {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}, mayAct, [this] { closer(); });
    makeStageCommand(further_, {QKeySequence(Qt::Key_Minus)}, mayAct, [this] { further(); });
    makeStageCommand(whole_, {QKeySequence(Qt::Key_0)}, mayAct, [this] { set(zoom::kWhole); });
    stage_.addStageCommand(closer_);
    stage_.addStageCommand(further_);
    stage_.addStageCommand(whole_);
    Stage &window = stage_.zoomWindow();
    // The centre is asked for at each drawing, so it follows whichever mode is shown.
    window.setZoomCentre([this] { return stage_.zoomCentre(); });
    window.installEventFilter(this);
    offer();
}

double Zoom::factor() const
{
    return stage_.zoomWindow().zoomView().factor();
}

bool Zoom::available() const
{
    return stage_.commandMayAct() && stage_.zoomCentre().has_value();
}

void Zoom::set(double factor)
{
    // Rounding to a step first lets a request near the current factor compare equal and redraw
    // nothing.
    const double step = stage_.zoomCentre() ? zoom::nearest(factor) : zoom::kWhole;
    if (step != this->factor()) {
        stage_.zoomWindow().setZoom(step);
        follow();
        if (changed_)
            changed_();
    }
    offer();
}

void Zoom::closer()
{
    set(zoom::closer(factor()));
}

void Zoom::further()
{
    set(zoom::further(factor()));
}

void Zoom::setForNextDrawing(double factor)
{
    // Unlike set, this passes false, so nothing is drawn until the next drawing.
    stage_.zoomWindow().setZoom(zoom::nearest(factor), false);
    follow();
    if (changed_)
        changed_();
    offer();
}

void Zoom::follow()
{
    for (Control *control : stage_.zoomFollowers())
        control->followView();
}

void Zoom::offer()
{
    const double f = factor();
    closer_.setEnabled(f < zoom::kMost);
    // The whole view is the smallest factor, so both going further and going back to it are
    // disabled there.
    further_.setEnabled(f > zoom::kWhole);
    whole_.setEnabled(f > zoom::kWhole);
}

bool Zoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &stage_.zoomWindow() || event->type() != QEvent::Wheel)
        return false;
    auto *wheel = static_cast<QWheelEvent *>(event);
    // Left unconsumed, the wheel reaches the window as usual.
    if (!available())
        return false;
    // a turn away from the user brings the drawing closer, as in maps
    const int steps = zoom::wheelSteps(wheel_, wheel->angleDelta().y());
    // Each whole notch moves one step from the current factor, for example +2 gives
    // closer(closer(f)); returning true consumes the wheel.
    double f = factor();
    for (int i = 0; i < steps; ++i)
        f = zoom::closer(f);
    for (int i = 0; i > steps; --i)
        f = zoom::further(f);
    set(f);
    return true;
}

} // namespace orb
