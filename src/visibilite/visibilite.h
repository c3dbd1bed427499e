// "Visibilité": the planets at their longitudes on a chosen date, seen from above,
// with the vernal point γ to the right of the Sun; the Earth's rotation (shared
// with "Zodiaque") then shows which of them stand above the observer's horizon.
// The mode owns its dialog F_Date, the date and planets F_Date hands it, and the
// drawing of its stage, which the rotation draws again.
#pragma once

#include "rotation/rotation.h"
#include "stage/controls.h"
#include "visibilite/f_date.h"

#include <QCoreApplication>
#include <QObject>

class Fond;

class Visibilite : public QObject, public TurningMode {
    Q_DECLARE_TR_FUNCTIONS(Visibilite)

public:
    Visibilite(Fond &fond, Rotation &rotation);

    QString name() const override { return tr("Visibilité", "the mode's name"); }
    MenuEntry menuEntry() const override { return {name(), {570, 30, 3315, 330}}; }
    // "Visibilité" may have been left disabled by "Zodiaque antique".
    void chosenFromMenu() override { rotation_.enableVisibility(); }
    void enter() override;
    // "Visibilité — 14 décembre 2026, 0 h 00 (positions exactes)": the date, the
    // observer's hour, and how the planets were placed.
    QString situationTitle() const override;
    // F_Date's "Ok": the Earth's angle follows from the date (by the days since
    // 21 March, or from the Earth's true longitude with "Positions exactes"),
    // the scale from the outermost planet chosen; then the stage and the
    // mode's buttons.
    void apply(const SkyChoice &choice);
    // The whole stage: Placer_Planetes.
    void drawStage() override { Placer_Planetes(); }
    // The horizon shown, or turned: the planets the observer sees, in words,
    // under the clock; hidden with the horizon.
    void horizonShown(bool shown) override;
    // "Visibles : Jupiter, Saturne — à l'horizon : Mars" for the observer as it
    // stands (core/visibility.h), the planets chosen only.
    QString sightingCaption() const;
    // The stage with the horizon, as it stands.
    bool redraw() override
    {
        rotation_.redraw(*this);
        return true;
    }

    // lessons (visibilite_lesson.cpp)
    QString lessonName() const override { return QStringLiteral("visibilite"); }
    QJsonObject lesson() const override;
    LessonReading readLesson(const QJsonObject &situation) const override;
    void openLesson(const std::any &state) override;

    // The Earth, the orbits and pictures of the chosen planets, then the Sun,
    // the protractor and the direction labels.
    void Placer_Planetes();
    void Placer_Terre();
    void Placer_Mercure() { placeBody(orb::Planet::Mercure); }
    void Placer_Venus() { placeBody(orb::Planet::Venus); }
    void Placer_mars() { placeBody(orb::Planet::Mars); }
    void Placer_jupiter() { placeBody(orb::Planet::Jupiter); }
    void Placer_saturne() { placeBody(orb::Planet::Saturne); }
    // The Sun, the protractor and the labels of the directions 0° (γ), 90°, 180°, 270°.
    void TraceFondPosition();

    F_Date &f_date() { return f_date_; }
    const SkyChoice &choice() const { return choice_; }

    // the labels of the directions 90°, 180°, 270° and 0° (γ) round the Sun
    orb::Label af_90, af_180, af_270, gamma;
    // what the observer sees, in words
    orb::Label af_visibles;

    // Set by "Ok": the Earth's angle from 21 March (degrees) and the radius of
    // the Earth's orbit (twips).
    float angle_Terre = 0;
    double earthOrbitDegrees() const override { return angle_Terre; }
    double r = 0;

private:
    bool chosen(orb::Planet p) const;
    // Draws a planet's orbit and centres its picture at its chosen longitude.
    void placeBody(orb::Planet p);
    void drawBody(orb::Planet p, double degrees);

    Fond &fond_;
    Rotation &rotation_;
    F_Date f_date_;
    SkyChoice choice_;
    bool applied_ = false; // a choice was handed by "Ok"
    struct LessonState;
    void open(const SkyChoice &choice, const RotationLesson &rotation);
};
