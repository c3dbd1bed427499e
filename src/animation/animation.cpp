#include "animation/animation.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "worksheet/worksheet.h"
#include "lessons/lesson_file.h"
#include "core/numbers.h"
#include "stage/fonts.h"

using namespace orb;

Animation::Animation(Fond &fond)
    : af_jour(&fond, QString(), {1380, 855, 1740, 435}, comicFont(13.5), Qt::white),
      fond_(fond), fv_(fond),
      stepBack_(tr("Pas en arrière", "a command of the stage's menu: one step of the animation back")),
      step_(tr("Pas à pas", "a command of the stage: one step of the animation"))
{
    fond.addStageControl(af_jour);
    af_jour.hide();
    fond.go.onClick(this, &Animation::go_Click);
    fond.b_pas_a_pas.onClick(this, &Animation::b_pas_a_pas_Click);
    fond.b_init.onClick(this, &Animation::b_init_Click);
    fond.b_vitesses.onClick(this, &Animation::b_vitesses_Click);
    fond.Timer1.onTick(this, &Animation::Timer1_Timer);

    // Keys that no control of the stage takes (the scroll bar keeps its
    // arrows and pages, the buttons space and Enter), side by side on French
    // and English keyboards alike.
    stepBack_.setShortcut(QKeySequence(Qt::Key_Less));
    step_.setShortcut(QKeySequence(Qt::Key_Greater));
    // in the menu and by key, only where "Pas à pas" is on the stage
    auto usable = [this] { return fond_.worksheet().free() && current() && fond_.b_pas_a_pas.Visible(); };
    connect(&stepBack_, &QAction::triggered, this, [this, usable] {
        if (usable())
            stepBack();
    });
    connect(&step_, &QAction::triggered, this, [this, usable] {
        if (usable())
            b_pas_a_pas_Click();
    });
    fond.worksheet().addStageCommand(stepBack_);
    fond.addAction(&step_);
    // greyed in the menu where there is no step to take back
    QMenu &menu = fond.worksheet().menu();
    connect(&menu, &QMenu::aboutToShow, this, [this, usable] {
        const AnimatedMode *m = current();
        stepBack_.setEnabled(usable() && m && m->daysGone() > 0);
    });
    connect(&menu, &QMenu::aboutToHide, this, [this] { stepBack_.setEnabled(true); });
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
    if (AnimatedMode *m = current()) {
        m->step();
        showDays();
    }
}

void Animation::showDays()
{
    const AnimatedMode *m = current();
    const double days = m ? m->daysGone() : -1;
    if (days < 0 || !fond_.b_vitesses.Visible()) {
        af_jour.hide();
        return;
    }
    //: %1: the days since the start of the animation, a whole number
    af_jour.setCaption(tr("Jour %1").arg(roundHalfEven(days)));
    Fond::place(af_jour, fond_.go.Top() - af_jour.Height() - 60, fond_.b_vitesses.Left());
}

void Animation::stepBack()
{
    fond_.Timer1.setEnabled(false);
    captions::go.setOff(fond_.go);
    if (AnimatedMode *m = current()) {
        m->stepBack();
        showDays();
    }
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
    if (AnimatedMode *m = current()) {
        m->step();
        showDays();
    }
}

// Puts the planets back at their start with the same choice, scale and speed,
// as the current mode resets them; in "Révolutions" the starting picture also
// closes the angle viewer.
void Animation::b_init_Click()
{
    fond_.Timer1.setEnabled(false);
    fond_.EffaceFond();
    if (AnimatedMode *m = current()) {
        m->reset();
        showDays();
    }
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
    situation.insert(QStringLiteral("vitesse"), FV::speedWords().at(fv_.speed()));
    situation.insert(QStringLiteral("en_marche"), captions::go.isOn(fond_.go));
}

AnimationLesson Animation::readLesson(LessonFields &fields)
{
    AnimationLesson lesson;
    lesson.speed = std::max(0, fields.word(QStringLiteral("vitesse"), FV::speedWords(),
                                           tr("la vitesse", "names the field in a lesson file's fault")));
    lesson.running = fields.flag(QStringLiteral("en_marche"));
    return lesson;
}

void Animation::openLesson(const AnimationLesson &lesson)
{
    fv_.setSpeed(lesson.speed);
    stop();
}
