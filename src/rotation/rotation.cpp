#include "rotation/rotation.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "lessons/lesson_file.h"
#include "core/numbers.h"
#include "core/orbits.h"
#include "stage/services.h"

#include <cmath>

using namespace orb;

Rotation::Rotation(Fond &fond) : fond_(fond)
{
    fond.b_visibilite.onClick(this, &Rotation::b_visibilite_Click);
    fond.b_tourne.onClick(this, &Rotation::b_tourne_Click);
    fond.b_horloge.onClick(this, &Rotation::b_horloge_Click);
}

TurningMode *Rotation::current() const
{
    return dynamic_cast<TurningMode *>(fond_.currentMode());
}

void Rotation::resetTurningButtons()
{
    Fond &f = fond_;
    f.setAutoRedraw(true);
    f.b_tourne.setCaption(tr("Tourner", "turns the Earth half an hour"));
    captions::visibility.setOff(f.b_visibilite);
    captions::clock.setOff(f.b_horloge);
}

void Rotation::enableVisibility()
{
    fond_.b_visibilite.setEnabled(true);
}

// Shows the horizon at midnight, or takes it away with the observer and the clock.
// Either way the observer starts again at midnight at the Earth's angle.
void Rotation::b_visibilite_Click()
{
    Fond &f = fond_;
    f.setAutoRedraw(true);
    XcentreT = f.Terre.Left() + halfSize(f.Terre.Width());
    YcentreT = f.Terre.Top() + halfSize(f.Terre.Height());
    TurningMode *mode = current();
    turn_.start(mode ? mode->earthOrbitDegrees() : 0);
    showClockTexts();
    observer_ = Observer{};

    if (captions::visibility.isOn(f.b_visibilite)) {
        captions::visibility.setOff(f.b_visibilite);
        f.b_tourne.hide();
        f.Cls(); // AutoRedraw is on: both layers
        f.Obs.hide();
        f.b_horloge.hide();
        f.Cache_horloge();
        if (captions::clock.isOn(f.b_horloge))
            captions::clock.setOff(f.b_horloge);
        if (mode) {
            mode->drawStage();
            mode->horizonShown(false);
        }
        return;
    }

    captions::visibility.setOn(f.b_visibilite);
    observer_ = observerAt(turn_.aA, XcentreT, YcentreT);
    drawSightLines(QBColor(3));
    drawHorizon(QBColor(7));
    placeObserver();
    f.Montre_bouton_tourne();
    f.Montre_bouton_horloge();
    if (mode)
        mode->horizonShown(true);
}

// Turns the Earth half an hour: the old lines are drawn again in black, the mode
// redraws what they crossed, and the observer, its lines and the clock move on.
void Rotation::b_tourne_Click()
{
    Fond &f = fond_;
    f.placeSun();
    drawHorizon(QBColor(0));
    drawSightLines(QBColor(0));
    TurningMode *mode = current();
    if (mode)
        mode->drawStage();
    turn_.turn();
    showClockTexts();
    observer_ = observerAt(turn_.aA, XcentreT, YcentreT);
    drawHorizon(QBColor(7));
    drawSightLines(QBColor(3));
    placeObserver();
    // told once the observer stands where the turn took it
    if (mode)
        mode->horizonShown(true);
}

void Rotation::redraw(TurningMode &mode)
{
    mode.drawStage();
    if (!captions::visibility.isOn(fond_.b_visibilite))
        return;
    // in the order they were last drawn, so that the one on top where they
    // meet stays on top: the horizon last when just shown, the sight lines
    // last after a turn
    if (turn_.heure > 0) {
        drawHorizon(QBColor(7));
        drawSightLines(QBColor(3));
    } else {
        drawSightLines(QBColor(3));
        drawHorizon(QBColor(7));
    }
    mode.horizonShown(true);
}

void Rotation::drawHorizon(QColor colour)
{
    fond_.Line(observer_.X1, observer_.Y1, observer_.X2, observer_.Y2, colour);
}

void Rotation::drawSightLines(QColor colour)
{
    for (int g = 0; g < kSightLines; ++g)
        fond_.Line(observer_.XA, observer_.YA, observer_.Vx[g], observer_.Vy[g], colour);
}

void Rotation::placeObserver()
{
    Shape &dot = fond_.Obs;
    dot.move(observer_.dot.x() - dot.Width() / 2, observer_.dot.y() - dot.Height() / 2);
    dot.show();
}

// The clock's texts follow the hour whether the clock is shown or not.
void Rotation::showClockTexts()
{
    const ClockTexts texts = clockTexts(turn_.heure);
    fond_.horloge.setCaption(texts.hours);
    fond_.horloge2.setCaption(texts.minutes);
}

void Rotation::b_horloge_Click()
{
    Fond &f = fond_;
    if (captions::clock.isOn(f.b_horloge)) {
        captions::clock.setOff(f.b_horloge);
        f.Cache_horloge();
    } else {
        captions::clock.setOn(f.b_horloge);
        Montre_horloge();
    }
}

// The clock's frame stands 120 twips right of "Visibilité", its three labels in a
// row 75 twips inside the frame.
void Rotation::Montre_horloge()
{
    Fond &f = fond_;
    f.h_bord.setTop(210);
    f.h_bord.setLeft(f.b_visibilite.Left() + f.b_visibilite.Width() + 120);
    f.horloge.setTop(f.h_bord.Top() + 75);
    f.horloge.setLeft(f.h_bord.Left() + 75);
    f.horloge1.setTop(f.horloge.Top());
    f.horloge1.setLeft(f.horloge.Left() + f.horloge.Width());
    f.horloge2.setTop(f.horloge.Top());
    f.horloge2.setLeft(f.horloge1.Left() + f.horloge1.Width());
    for (Control *c : std::initializer_list<Control *>{&f.h_bord, &f.horloge, &f.horloge1, &f.horloge2})
        c->show();
}

// A day of turns and more: far beyond what a lesson asks, and few enough that
// the turns are replayed one by one, as the clicks made them.
static constexpr int kMostHalfHours = 100000;

void Rotation::writeLesson(QJsonObject &situation) const
{
    const bool shown = captions::visibility.isOn(fond_.b_visibilite);
    situation.insert(QStringLiteral("observateur"), shown);
    situation.insert(QStringLiteral("demi_heures"), shown ? qint64(std::llround(turn_.heure * 2)) : 0);
    situation.insert(QStringLiteral("horloge"), shown && captions::clock.isOn(fond_.b_horloge));
}

RotationLesson Rotation::readLesson(LessonFields &fields)
{
    RotationLesson lesson;
    lesson.observer = fields.flag(QStringLiteral("observateur"));
    lesson.halfHours = int(fields.whole(QStringLiteral("demi_heures"), 0, kMostHalfHours));
    lesson.clock = fields.flag(QStringLiteral("horloge"));
    if (fields.ok() && !lesson.observer && (lesson.halfHours > 0 || lesson.clock))
        fields.refuse(tr("la Terre ne tourne et l'horloge ne se montre qu'avec l'observateur "
                         "(« observateur » vaut false)"));
    return lesson;
}

void Rotation::openLesson(TurningMode &mode, const RotationLesson &lesson)
{
    Fond &f = fond_;
    if (!lesson.observer)
        return;
    b_visibilite_Click();
    for (int i = 0; i < lesson.halfHours; ++i)
        turn_.turn();
    showClockTexts();
    observer_ = observerAt(turn_.aA, XcentreT, YcentreT);
    placeObserver();
    if (lesson.clock)
        b_horloge_Click();
    f.setAutoRedraw(true);
    f.Cls();
    mode.redraw();
}
