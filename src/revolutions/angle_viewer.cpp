// The angle viewer of "Révolutions": a red ray from the rim of the Sun, set
// with the scroll bar from 0° to 360°, read against the protractor's ring. Its
// direction is counted in whole degrees from straight above the Sun,
// anticlockwise on the screen, the way the planets turn from their common
// start: 0 up, 90 to the left, 180 down, 270 to the right.
#include "fond/captions.h"
#include "fond/fond.h"
#include "protractor/protractor.h"
#include "revolutions/revolutions.h"
#include "stage/services.h"

#include "core/geometry.h"
#include "core/numbers.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

using namespace orb;

namespace {
QString degreesCaption(int degrees)
{
    return QString::number(degrees) + QStringLiteral("°");
}
} // namespace

void Revolutions::b_angle_Click()
{
    Fond &f = fond_;
    if (!captions::angles.isOn(b_angle)) {
        f.placeSun();
        R_ang = 0.41 * f.drawingHeight();
        debut = true;
        Montre_curseur_angle();
        Retrace_Planetes();
        debut = false;
        captions::angles.setOn(b_angle);
        showProtractor();
        protractor_ = true;
        return;
    }
    captions::angles.setOff(b_angle);
    for (Control *c : std::initializer_list<Control *>{&HSAngle, &af_angle, &af_0, &af_360})
        c->hide();
    af_angle.setCaption(QString());
    f.Line(Xa1, Ya1, Xang, Yang, QBColor(0));
    // The ray went away in black over the orbits and start marks it crossed:
    // they are drawn again where they stand (the protractor lies beyond its tip).
    Retrace_Planetes();
}

// Shows the bar at 180° and draws the ray there.
void Revolutions::Montre_curseur_angle()
{
    Fond &f = fond_;
    ang_rev = 180;
    showAngleBar();
    const QPointF start = rayPoint(f.Soleil.Width() / 2);
    const QPointF tip = rayPoint(R_ang);
    Xa1 = start.x();
    Ya1 = start.y();
    Xang = tip.x();
    Yang = tip.y();
    f.Line(Xa1, Ya1, Xang, Yang, QBColor(4));
}

void Revolutions::showAngleBar()
{
    HSAngle.show();
    {
        // The bar is set without its change handler: the ray is drawn below,
        // and the handler would first erase a ray that is not there.
        const QSignalBlocker quiet(HSAngle.bar());
        HSAngle.setMin(0);
        HSAngle.setMax(360);
        HSAngle.setLargeChange(10);
        HSAngle.setSmallChange(1);
        HSAngle.setValue(ang_rev);
    }
    af_0.show();
    af_360.show();
    af_angle.show();
    af_angle.setCaption(degreesCaption(ang_rev));
}

// Runs for every new value of the bar, the thumb's drag included, so that the
// ray follows the thumb: the old ray goes away in black, then the stage is
// redrawn with the new one.
void Revolutions::HSAngle_Change()
{
    Fond &f = fond_;
    af_angle.setCaption(degreesCaption(HSAngle.Value()));
    const QPointF start = rayPoint(f.Soleil.Width() / 2);
    Xa1 = start.x();
    Ya1 = start.y();
    f.Line(Xa1, Ya1, Xang, Yang, QBColor(0));
    ang_rev = HSAngle.Value();
    Retrace_Planetes();
}

void Revolutions::Retrace_Planetes()
{
    Place_Planetes();
}

void Revolutions::turnRayToward(QPointF point)
{
    // the bar's change handler turns the ray, when the direction is new
    HSAngle.setValue(rayDegreesToward({fond_.X, fond_.Y}, point));
}

bool Revolutions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &fond_)
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF at = mouse->position() * double(twipsFromPixels(1));
    if (type == QEvent::MouseButtonPress) {
        draggingRay_ = mouse->button() == Qt::LeftButton && fond_.currentMode() == this
                       && captions::angles.isOn(b_angle);
        if (draggingRay_)
            turnRayToward(at);
        return draggingRay_;
    }
    if (!draggingRay_)
        return false;
    if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton) && captions::angles.isOn(b_angle))
        turnRayToward(at);
    else if (type == QEvent::MouseButtonRelease)
        draggingRay_ = false;
    return true;
}
