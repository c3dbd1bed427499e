// "Mode d'essai", a mode made for the tests only: the Moon goes round the
// Earth beside the Sun. It shows what a new mode of the program is: this folder,
// its CMake fragment and one line where a program is assembled. It has a body
// of its own (the Moon's picture, drawn here), a control of its own ("Pleine
// lune"), and moves with the animation that "Révolutions" and "Positions
// particulières" share, whose "Réinitialiser" puts the Moon back.
#pragma once

#include "animation/animation.h"
#include "stage/controls.h"

#include <QCoreApplication>
#include <QObject>

class Fond;

class Essai : public QObject, public AnimatedMode {
    Q_DECLARE_TR_FUNCTIONS(Essai)

public:
    Essai(Fond &fond, Animation &animation);

    QString name() const override { return tr("Mode d'essai", "the mode's name"); }
    void chosenFromMenu() override { animation_.chosenFromMenu(); }
    // No dialog: the stage at once, the Moon between the Earth and the Sun.
    void enter() override;
    void drawStage() override;
    void reset() override;
    bool redraw() override;
    // The Moon a twelfth of a turn on, and back.
    void step() override;
    bool stepBack() override;
    // "Mode d'essai — pleine lune" and the like: the phase shown.
    QString situationTitle() const override;

    // lessons: { "angle": 180, "vitesse": "Moyenne", "en_marche": false };
    // essai.orbelune beside this file is one, kept as the mode's example
    QString lessonName() const override { return QStringLiteral("essai"); }
    QJsonObject lesson() const override;
    LessonReading readLesson(const QJsonObject &situation) const override;
    void openLesson(const std::any &state) override;

private:
    struct LessonState;

public:

    // "Pleine lune": the Moon opposite the Sun.
    void b_pleine_Click();

    // Degrees from the direction of the Sun, anticlockwise: 0 new moon, 180 full moon.
    int angle() const { return angle_; }

    orb::Picture lune;
    orb::Button b_pleine;

private:
    // The Sun, the Earth, the Moon's orbit and the Moon where it stands.
    void drawPicture();

    Fond &fond_;
    Animation &animation_;
    int angle_ = 0;
    int steps_ = 0; // since the stage was entered or reset, for "Pas en arrière"
    bool entered_ = false;
};
