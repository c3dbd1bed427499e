/*
 * A test-only mode in which the Moon circles the Earth beside the Sun. It registers its Moon
 * picture and its "Pleine lune" button with the Fond in its constructor and keeps them hidden
 * until the mode is entered. `angle_` is the only state that moves the Moon: enter, reset, step,
 * stepBack, the button and openLesson each change it and then redraw the whole picture. Lessons
 * store the angle next to the animation's own fields and are checked in readLesson before
 * openLesson receives them.
 */
#include "essai/essai.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "lessons/lesson_file.h"
#include "core/geometry.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QPainter>

using namespace orb;

namespace {
// The one radius that both the orbit circle and the Moon's distance from the Earth use, so the
// Moon always sits on its drawn orbit.
constexpr double kMoonOrbit = 900; // twips

// The Moon: a pale grey disc on a clear ground, at the pixels it is shown at.
QPixmap moonPicture(double ratio)
{
    // The side follows the device pixel ratio: at ratio 2 the image is 24 pixels wide, and
    // setDevicePixelRatio keeps it 12 logical pixels, which at 15 twips a pixel fills the 180-twip
    // box the constructor gives.
    const int side = int(std::lround(12 * ratio));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0xD8, 0xD0));
    p.drawEllipse(QRectF(0, 0, side, side));
    p.end();
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}
} // namespace

Essai::Essai(Fond &fond, Animation &animation)
    : lune(&fond, moonPicture, {0, 0, 180, 180}),
      b_pleine(&fond, tr("Pleine lune", "the button that puts the Moon opposite the Sun"), {120, 3180, 1215, 615},
               buttonFont()),
      fond_(fond), animation_(animation)
{
    // Every part is registered with the Fond here and then hidden, so nothing of the mode shows
    // until enter() draws the stage.
    fond.addMode(*this);
    fond.addBody(lune, tr("Satellite", "the Moon's name beside its picture"));
    fond.addStageControl(b_pleine);
    lune.hide();
    b_pleine.hide();
    b_pleine.onClick(this, &Essai::b_pleine_Click);
}

void Essai::enter()
{
    // Any running animation is stopped before the angle returns to 0.
    animation_.stop();
    entered_ = true;
    fond_.placeSun();
    angle_ = 0;
    steps_ = 0;
    drawStage();
}

void Essai::drawStage()
{
    Fond &f = fond_;
    drawPicture();
    f.Montre_boutons_animation();
    // The button goes 60 twips below "Pas à pas", lined up with the left edge of the menu button.
    Fond::place(b_pleine, f.b_pas_a_pas.Top() + f.b_pas_a_pas.Height() + 60, f.b_sommaire.Left());
    captions::go.setOff(f.go);
}

void Essai::reset()
{
    angle_ = 0;
    steps_ = 0;
    drawStage();
}

bool Essai::redraw()
{
    drawPicture();
    return true;
}

void Essai::step()
{
    // Wraps around: 330 + 30 gives 0, back at new moon.
    angle_ = (angle_ + 30) % 360;
    ++steps_;
    drawPicture();
}

bool Essai::stepBack()
{
    // steps_ counts only the steps since the last enter, reset or full moon, so the Moon cannot be
    // walked back past that starting point.
    if (steps_ == 0)
        return false;
    --steps_;
    // Adding 330 rather than subtracting 30 keeps the result non-negative: 0 goes to 330, not −30.
    angle_ = (angle_ + 330) % 360;
    drawPicture();
    return true;
}

void Essai::b_pleine_Click()
{
    // The stage is cleared and steps_ is zeroed, so "Pas en arrière" cannot walk back from the
    // full moon.
    fond_.Cls();
    angle_ = 180;
    steps_ = 0;
    drawPicture();
}

QString Essai::situationTitle() const
{
    // Before the mode is first entered, the title is the mode's name alone.
    if (!entered_)
        return name();
    const QString phase = angle_ == 0     ? tr("nouvelle lune")
                          : angle_ == 180 ? tr("pleine lune")
                                          : tr("%1°", "an angle in degrees").arg(angle_);
    return name() + QStringLiteral(" — ") + phase;
}

void Essai::drawPicture()
{
    Fond &f = fond_;
    f.setAutoRedraw(true);
    // The Sun sits at (X, Y) and the Earth one third of the drawing height to its left, so the
    // Moon's orbit is drawn around the Earth, not the Sun.
    const double R = f.drawingHeight() / 3;
    const QPointF earth(f.X - R, f.Y);
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    f.Circle(f.X, f.Y, R, QBColor(4));
    Fond::centre(f.Terre, earth.x(), earth.y());
    f.Terre.show();
    f.Circle(earth.x(), earth.y(), kMoonOrbit, QBColor(8));
    // the Sun's direction from the Earth is 0 degrees
    const QPointF moon = polar(earth, kMoonOrbit, radians(angle_));
    Fond::centre(lune, moon.x(), moon.y());
    lune.show();
}

QJsonObject Essai::lesson() const
{
    QJsonObject o;
    o.insert(QStringLiteral("angle"), angle_);
    // The animation writes its own fields into the same object, next to "angle".
    animation_.writeLesson(o);
    return o;
}

// The situation a lesson file gives the mode, read and checked.
struct Essai::LessonState {
    int angle = 0;
    AnimationLesson animation;
};

LessonReading Essai::readLesson(const QJsonObject &situation) const
{
    LessonFields fields(situation);
    // The angle must be a whole number from 0 to 359.
    const int angle = int(fields.whole(QStringLiteral("angle"), 0, 359));
    const AnimationLesson animation = Animation::readLesson(fields);
    // The multiple-of-30 rule is checked only while nothing else has been refused: 210 passes, 45
    // is in range but refused.
    if (fields.ok() && angle % 30 != 0)
        fields.refuse(tr("« angle » vaut %1 : le satellite avance de 30° en 30°").arg(angle));
    if (!fields.ok())
        return {fields.fault(), {}};
    return {QString(), LessonState{angle, animation}};
}

void Essai::openLesson(const std::any &state)
{
    // The state must come from this mode's readLesson; any other type makes the reference any_cast
    // throw.
    const auto &lesson = std::any_cast<const LessonState &>(state);
    animation_.openLesson(lesson.animation);
    entered_ = true;
    fond_.placeSun();
    angle_ = lesson.angle;
    steps_ = 0;
    drawStage();
}
