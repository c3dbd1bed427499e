// "La Lune": the Moon round the Earth, seen from above with the Sun's light
// coming from the left, and beside it the Moon as seen from the Earth (its lit
// part, the phase's name, how much of it is lit, the day of the lunation).
// Below, the Moon's tilted orbit seen edge-on, with its nodes: the Moon above
// or below the Sun–Earth line at new and full moon. In a corner, the Earth on
// its own orbit round the Sun: the Moon back in the same direction among the
// stars after 27,32 days, but facing the Sun again only after 29,53. Lines say
// which full moon, new moon and eclipse come next from the date shown.
//
// The stage always shows a real instant: the date chosen in F_Lune (TU), and
// six hours more for each step of the animation it shares with "Révolutions".
#pragma once

#include "animation/animation.h"
#include "lune/f_lune.h"
#include "lune/moon.h"
#include "stage/controls.h"

#include <QCoreApplication>
#include <QObject>
#include <vector>

class Fond;

class Lune : public QObject, public AnimatedMode {
    Q_DECLARE_TR_FUNCTIONS(Lune)

public:
    // The time one step of the animation covers, in days.
    static constexpr double kStepDays = 0.25;

    Lune(Fond &fond, Animation &animation);

    QString name() const override { return tr("La Lune", "the mode's name"); }
    void chosenFromMenu() override { animation_.chosenFromMenu(); }
    // The date dialog; its "Ok" draws the stage.
    void enter() override;
    // F_Lune's "Ok": the instant shown, the animation back at its start.
    void apply(const QDateTime &utc);
    void drawStage() override;
    // Back to the instant chosen.
    void reset() override;
    bool redraw() override;
    void step() override;
    bool stepBack() override;
    double daysGone() const override { return started_ ? steps_ * kStepDays : -1; }
    // "La Lune — 31 décembre 2028, 16 h 48 TU, pleine lune, éclipse de Lune".
    QString situationTitle() const override;

    // lessons (lune_lesson.cpp): { "annee", "mois", "jour", "heure", "minute",
    // "pas", "vitesse", "en_marche" }
    QString lessonName() const override { return QStringLiteral("lune"); }
    QJsonObject lesson() const override;
    LessonReading readLesson(const QJsonObject &situation) const override;
    void openLesson(const std::any &state) override;

    F_Lune &f_lune() { return f_lune_; }
    // The instant shown (Julian day, TU), and the one chosen.
    double shownInstant() const { return start_ + steps_ * kStepDays; }
    QDateTime chosenInstant() const { return chosen_; }
    long steps() const { return steps_; }

    // The texts of the stage, as they stand.
    QString phaseText(orb::moon::PhaseName name) const;
    QString nextFullMoonText() const { return l_pleine.Caption(); }

    // the bodies of the view from above
    orb::Picture terre, lune;
    // the Moon seen from the Earth, and the Moon in the view from the side
    orb::Picture vue, lune_cote;
    orb::Label l_date, l_vue, l_phase, l_eclairee, l_jour, l_pleine, l_nouvelle, l_eclipse, l_cote,
        l_noeud_a, l_noeud_d, l_sideral, l_synodique;

private:
    // A line or a circle drawn on the stage, kept to be erased in black.
    struct Stroke {
        bool circle;
        double x1, y1, x2, y2; // a circle's centre in (x1, y1), its radius in x2
        QColor colour;
    };
    // Where everything stands on this stage (twips).
    struct Layout {
        QPointF earth;       // the view from above: the Earth
        double orbit = 0;    // the Moon's orbit's radius
        QPointF sun;         // the Sun, at the stage's left edge
        QPointF seen;        // the Moon seen from the Earth: its centre
        double seenSize = 0; // and its diameter
        double sideY = 0;    // the view from the side: the Sun–Earth line
        QPointF inset;       // the Sun of the corner view
        double insetOrbit = 0, insetMoon = 0;
    };
    Layout layout() const;
    // The whole picture at the instant shown, the buttons apart.
    void drawPicture();
    // What moves: erased where it was, drawn where it is, the still strokes
    // drawn again over what the erasing crossed.
    void placeMoving();
    void drawStill(const Layout &l);
    void draw(const Stroke &s);
    void drawMoving(const Stroke &s);
    void eraseMoving();
    void showTexts(const orb::moon::Sky &sky);
    QPixmap seenPicture(double ratio) const;
    QString eclipseWords(orb::moon::EclipseKind kind) const;
    QString dayText(double jd) const;

    Fond &fond_;
    Animation &animation_;
    F_Lune f_lune_;
    QDateTime chosen_;
    double start_ = 0;
    long steps_ = 0;
    bool started_ = false;
    double startMoonLongitude_ = 0; // the Moon's direction among the stars at the start
    double phaseAngle_ = 180;       // at the Moon, between the Sun and the Earth (degrees)
    bool waxing_ = true;
    std::vector<Stroke> moving_;
    struct LessonState;
    void open(const LessonState &lesson);
};
