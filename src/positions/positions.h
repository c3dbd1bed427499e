// "Positions particulières": the Earth and one planet move together, and the
// display shows the angle at the Earth between the Sun and the planet. The
// mode owns its dialog FP2, the planet FP2 hands it and the places of the
// lines it draws; the animation's buttons are the Animation's.
#pragma once

#include "animation/animation.h"
#include "positions/fp2.h"
#include "stage/controls.h"

#include <QCoreApplication>
#include <QObject>

class Fond;

class Positions : public QObject, public AnimatedMode {
    Q_DECLARE_TR_FUNCTIONS(Positions)

public:
    Positions(Fond &fond, Animation &animation);

    QString name() const override { return tr("Positions particulières", "the mode's name"); }
    MenuEntry menuEntry() const override { return {name(), {600, 45, 3315, 330}}; }
    void chosenFromMenu() override { animation_.chosenFromMenu(); }
    void enter() override;
    // The Earth and the planet back at the top of their orbits.
    void reset() override;
    // "Positions particulières — Mars, 180°": the planet and the angle shown.
    QString situationTitle() const override;
    // FP2's "Ok": the scale and steps per half turn follow from the planet, the angles
    // start again; then the starting picture.
    void apply(orb::Planet chosen);
    // The starting picture: the Earth at the top of its orbit and the planet on
    // the same vertical, with a red line from the Sun to each, and the buttons.
    void drawStage() override;
    // The picture as it stands: the starting one, or the two bodies where the
    // steps have taken them, with their lines.
    bool redraw() override;
    void step() override { Avance_Planetes2(); }
    // The Earth and the planet one step back, the picture drawn afresh as the
    // step that brought them there drew it; at the start, the starting picture.
    bool stepBack() override;
    double daysGone() const override { return orbits_.days(); }
    // lessons (positions_lesson.cpp)
    QString lessonName() const override { return QStringLiteral("positions"); }
    QJsonObject lesson() const override;
    LessonReading readLesson(const QJsonObject &situation) const override;
    void openLesson(const std::any &state) override;
    // The steps taken since "Ok" or "Réinitialiser".
    qint64 steps() const { return orbits_.steps; }

    void Montre_Angle();
    void Avance_Planetes2();
    void Place_Planetes2();
    // Keeps the centre of a body's picture as read back from its place,
    // Left + Width / 2 and Top + Height / 2, in single precision: the ends of
    // the lines the next step erases.
    void storeCentre(orb::Planet p);

    FP2 &fp2() { return fp2_; }

    // the angle display, its frame and its caption
    orb::Label af_ang;
    orb::Shape ang_bord;
    orb::Label af_ang_titre; // "Angle Soleil – Terre – Mars :"
    orb::Planet chosen() const { return chosen_; }
    // The scale, the steps per half turn and the angles of the Earth and the planet.
    const OrbitMotion &orbits() const { return orbits_; }

    // The kept centre of the Earth's or a naked-eye planet's picture at its
    // last drawing (twips).
    QPointF centreOf(orb::Planet p) const;

private:
    // The centres of the Earth's and the planets' pictures at their last drawing.
    float Xc_t = 0, Yc_t = 0, Xc_me = 0, Yc_me = 0, Xc_v = 0, Yc_v = 0, Xc_ma = 0, Yc_ma = 0, Xc_j = 0,
          Yc_j = 0, Xc_s = 0, Yc_s = 0;
    // The two vectors whose angle is shown: Sun to Earth and planet to Earth.
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    struct Centre {
        float &x, &y;
    };
    // The kept centre of the Earth or of a naked-eye planet.
    Centre lastCentre(orb::Planet p);
    // The starting picture without the buttons.
    void drawStartingPicture();
    // Puts the pictures of the Earth and the planet where the current angles
    // have them (where the starting picture has them before the first step)
    // and keeps their centres, drawing nothing.
    void keepCentres();
    Fond &fond_;
    Animation &animation_;
    FP2 fp2_;
    orb::Planet chosen_ = orb::Planet::Mercure;
    OrbitMotion orbits_;
    bool moved_ = false; // drawn by Place_Planetes2 since the starting picture
    struct LessonState;
    void open(orb::Planet planet, const AnimationLesson &animation, qint64 steps);
};
