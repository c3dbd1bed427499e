#include "animation/animation.h"

#include "app/captions.h"
#include "app/fond.h"
#include "app/lesson_file.h"
#include "core/numbers.h"

using namespace orb;

Animation::Animation(Fond &fond) : fond_(fond), fv_(fond)
{
    fond.go.onClick(this, &Animation::go_Click);
    fond.b_pas_a_pas.onClick(this, &Animation::b_pas_a_pas_Click);
    fond.b_init.onClick(this, &Animation::b_init_Click);
    fond.b_vitesses.onClick(this, &Animation::b_vitesses_Click);
    fond.Timer1.onTick(this, &Animation::Timer1_Timer);
}

AnimatedMode *Animation::current() const
{
    return dynamic_cast<AnimatedMode *>(fond_.currentMode());
}

void Animation::stop()
{
    fond_.Timer1.setEnabled(false);
    captions::go.setOff(fond_.go);
    fond_.setAutoRedraw(true);
}

void Animation::chosenFromMenu()
{
    captions::go.setOff(fond_.go);
    fond_.go.setEnabled(false);
}

void Animation::Timer1_Timer()
{
    if (AnimatedMode *m = current())
        m->step();
}

// "Go !" / "Pause". The animation draws on the transient layer; the first
// step comes one interval after the click.
void Animation::go_Click()
{
    fond_.setAutoRedraw(false);
    if (captions::go.isOn(fond_.go)) {
        captions::go.setOff(fond_.go);
        fond_.Timer1.setEnabled(false);
    } else {
        captions::go.setOn(fond_.go);
        fond_.Timer1.setEnabled(true);
    }
}

// Stops the animation and makes one step, on whichever layer is current.
void Animation::b_pas_a_pas_Click()
{
    fond_.Timer1.setEnabled(false);
    captions::go.setOff(fond_.go);
    if (AnimatedMode *m = current())
        m->step();
}

// Puts the planets back at their start with the same choice, scale and speed,
// as the current mode resets them; in "Révolutions" the starting picture also
// closes the angle viewer.
void Animation::b_init_Click()
{
    fond_.Timer1.setEnabled(false);
    fond_.EffaceFond();
    if (AnimatedMode *m = current())
        m->reset();
}

// Opens "Choix de la vitesse" beside its button; the animation pauses while it
// is open and FV starts it again if "go" still reads "Pause".
void Animation::b_vitesses_Click()
{
    fond_.Timer1.setEnabled(false);
    fond_.setAutoRedraw(true);
    const QPoint origin = fond_.geometry().topLeft();
    fv_.setLeft(twipsFromPixels(origin.x()) + fond_.b_vitesses.Left() + fond_.b_vitesses.Width() + 60);
    fv_.setTop(twipsFromPixels(origin.y()) + fond_.b_vitesses.Top());
    fv_.showModal();
}

void Animation::writeLesson(QJsonObject &situation) const
{
    situation.insert(QStringLiteral("vitesse"), FV::speedNames().at(fv_.speed()));
    situation.insert(QStringLiteral("en_marche"), captions::go.isOn(fond_.go));
}

AnimationLesson Animation::readLesson(LessonFields &fields)
{
    AnimationLesson lesson;
    lesson.speed = std::max(0, fields.word(QStringLiteral("vitesse"), FV::speedNames(), QStringLiteral("la vitesse")));
    lesson.running = fields.flag(QStringLiteral("en_marche"));
    return lesson;
}

void Animation::openLesson(const AnimationLesson &lesson)
{
    fv_.setSpeed(lesson.speed);
    stop();
}
