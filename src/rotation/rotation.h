// The Earth's rotation that "Visibilité" and "Zodiaque" share: "Visibilité"/"Cacher"
// puts an observer at midnight on the Earth with its horizon and five sight lines,
// "Tourner" turns the Earth half an hour, and the clock tells the observer's hour.
// It wires those buttons once; the stage under the horizon is redrawn by the
// current mode when that mode is a TurningMode.
#pragma once

#include "stage/mode.h"
#include "core/visibility.h"

#include <QCoreApplication>
#include <QObject>

class Fond;

// What the rotation asks of a mode. Its drawStage draws the whole stage on the
// persistent layer, leaving Terre where it is: after the stage was cleared, and
// over the lines a turn has just erased.
class TurningMode : public Mode {
public:
    // The Earth's angle on its orbit, degrees counted from 21 March: where the
    // observer starts at midnight.
    virtual double earthOrbitDegrees() const = 0;
    // The horizon has just been shown (true) or hidden (false), the stage
    // redrawn; after a turn too, the observer in its new place.
    virtual void horizonShown(bool shown) { (void)shown; }
};

// What the turning modes keep alike in a lesson: the observer shown or not,
// the half-hours the Earth turned since, and the clock shown.
struct RotationLesson {
    bool observer = false;
    int halfHours = 0;
    bool clock = false;
};
namespace orb {
class LessonFields;
}

class Rotation : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Rotation)

public:
    explicit Rotation(Fond &fond);

    // A mode the Earth turns in starts with the Earth still and the clock hidden:
    // the toggles read as switched off.
    void resetTurningButtons();
    // "Visibilité" may be clicked again, as on choosing "Visibilité" in the menu.
    void enableVisibility();

    void b_visibilite_Click();
    void b_tourne_Click();
    void b_horloge_Click();
    void Montre_horloge();
    // A turning mode's picture as it stands: its stage, and the horizon and the
    // sight lines where they were last drawn, when they are shown.
    void redraw(TurningMode &mode);

    // A lesson's "observateur", "demi_heures" and "horloge", written and read.
    void writeLesson(QJsonObject &situation) const;
    static RotationLesson readLesson(orb::LessonFields &fields);
    // After the mode's stage is drawn for a lesson with the Earth still: the
    // observer, the turns and the clock as the lesson has them, and the
    // picture drawn again as it stands.
    void openLesson(TurningMode &mode, const RotationLesson &lesson);

    // The observer's angle and hour, and the observer with its lines as last drawn.
    const orb::EarthTurn &turn() const { return turn_; }
    const orb::Observer &observer() const { return observer_; }

private:
    TurningMode *current() const;
    void drawHorizon(QColor colour);
    void drawSightLines(QColor colour);
    void placeObserver();
    void showClockTexts();

    Fond &fond_;
    orb::EarthTurn turn_;      // aA and heure
    orb::Observer observer_;   // XA, YA, the horizon's ends X1 ... Y2, the sight lines' ends Vx, Vy
    double XcentreT = 0, YcentreT = 0; // the Earth's centre when the horizon was shown
};
