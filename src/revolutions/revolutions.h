// "Révolutions": the chosen planets go round the Sun, each at its own speed;
// the angle viewer's ray and the protractor measure how far they have turned.
// The mode owns its dialog FP, the choice FP hands it, the angle viewer's state
// and its controls ("Voir les angles", the bar, its display and its scale); the
// animation's buttons are the Animation's.
#pragma once

#include "animation/animation.h"
#include "core/orbits.h"
#include "revolutions/fp.h"
#include "stage/controls.h"
#include "stage/toggle.h"

#include <QCoreApplication>
#include <QObject>
#include <memory>
#include <vector>

class Fond;

namespace captions {
// the angle viewer's button
inline constexpr orb::Toggle angles{QT_TRANSLATE_NOOP("Toggles", "Voir les angles"),
                                    QT_TRANSLATE_NOOP("Toggles", "Cacher les angles")};
} // namespace captions

class Revolutions : public QObject, public AnimatedMode {
    Q_DECLARE_TR_FUNCTIONS(Revolutions)

public:
    Revolutions(Fond &fond, Animation &animation);

    QString name() const override { return tr("Révolutions", "the mode's name"); }
    void chosenFromMenu() override { animation_.chosenFromMenu(); }
    void enter() override;
    // The planets back at the top of their orbits, the viewer closed.
    void reset() override;
    // "Révolutions — Mercure, Vénus, la Terre, Mars": the planets chosen.
    QString situationTitle() const override;
    // FP's "Ok": the stage's centre, unit, steps per half turn and angles follow from
    // the choice; then the starting picture.
    void apply(const orb::PlanetChoice &chosen);
    // The starting picture: the chosen planets straight above the Sun, and the
    // mode's buttons.
    void drawStage() override;
    // The picture as it stands: the starting one, or the planets at their
    // angles with the viewer's ray and the protractor when the angles are shown.
    bool redraw() override;
    void step() override { Avance_Planetes(); }
    // The planets one step back, the picture drawn afresh as it stood then:
    // at the start, the starting picture, unless the angle viewer has been
    // shown since.
    bool stepBack() override;
    double daysGone() const override { return orbits_.days(); }
    // lessons (revolutions_lesson.cpp)
    QString lessonName() const override { return QStringLiteral("revolutions"); }
    QJsonObject lesson() const override;
    LessonReading readLesson(const QJsonObject &situation) const override;
    void openLesson(const std::any &state) override;
    // The steps taken since "Ok" or "Réinitialiser".
    qint64 steps() const { return orbits_.steps; }

    void Avance_Planetes();
    void Place_Planetes();
    // the angle viewer
    void b_angle_Click();
    void HSAngle_Change();
    // The viewer's bar at ang_rev, its scale and its value shown; the ray is
    // not drawn.
    void showAngleBar();
    void Montre_curseur_angle();
    void Retrace_Planetes();
    // The ray by hand: pressed and dragged on the stage while the angles are
    // shown, the ray turns to the pointer's direction from the Sun (a point
    // in twips), the bar and its display following.
    void turnRayToward(QPointF point);
    // The viewer's group low on the left, lifted on a short stage; shows its button.
    void Montre_bouton_angle();

    FP &fp() { return fp_; }
    const orb::PlanetChoice &chosen() const { return chosen_; }
    // The scale, the steps per half turn and the planets' angles.
    const OrbitMotion &orbits() const { return orbits_; }
    // Puts a planet at an angle of its orbit, as steps would have taken it; the
    // next drawing shows it there.
    void setAngle(orb::Planet p, orb::GrowingAngle angle) { orbits_.angleOf(p) = angle; }

    // the angle viewer's controls, in the order they lie on the stage
    orb::Button b_angle;
    orb::ScrollBar HSAngle;
    orb::Label af_angle, af_0, af_360;
    // "Orbites pas à l'échelle": under the drawing while the orbits from
    // Mars's outwards are evenly spaced, not at the planets' distances
    orb::Label af_echelle;
    // The protractor's numbers, 0° to 330° every 30°, counted as the viewer
    // counts, from the planets' start round their way; shown with it.
    const std::vector<std::unique_ptr<orb::Label>> &protractorNumbers() const { return degrees_; }

    // The angle viewer as it stands: its direction (whole degrees), the length
    // of its ray, whether it is being switched on, and the ray's tip (twips).
    int angRev() const { return ang_rev; }
    double rayLength() const { return R_ang; }
    bool switchingOn() const { return debut; }
    QPointF rayTip() const { return {Xang, Yang}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool draggingRay_ = false;
    // The angle viewer: direction (whole degrees), length, switching-on flag,
    // tip and start of its ray (twips).
    int ang_rev = 0;
    double R_ang = 0;
    bool debut = false;
    double Xang = 0, Yang = 0, Xa1 = 0, Ya1 = 0;

    // The point of the viewer's ray at `distance` from the Sun, in its direction.
    QPointF rayPoint(double distance) const;
    // The starting picture without the buttons.
    void drawStartingPicture();
    // The protractor round the Sun, with its numbers.
    void showProtractor();
    std::vector<std::unique_ptr<orb::Label>> degrees_;

    Fond &fond_;
    Animation &animation_;
    FP fp_;
    orb::PlanetChoice chosen_{};
    OrbitMotion orbits_;
    bool moved_ = false;      // drawn by Place_Planetes since the starting picture
    bool protractor_ = false; // the protractor drawn since, which stays when the viewer is hidden
    struct LessonState;
    void open(const LessonState &lesson);
};
