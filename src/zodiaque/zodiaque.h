// "Zodiaque": the Earth on its orbit for a day and a month, the calendar ring,
// the thirteen true constellations, and on request the twelve ancient signs with
// the moves through the centuries that turn the constellations away from them.
// The mode owns its dialog F_Date2, the Earth's angle, the year shown, the
// rings' labels and the drawing of its stage, which the rotation draws again; it
// wires "Zodiaque antique", "Avancer" and "Reculer".
#pragma once

#include "rotation/rotation.h"
#include "stage/controls.h"
#include "stage/toggle.h"
#include "zodiaque/f_date2.h"

#include <QCoreApplication>
#include <QObject>
#include <array>
#include <memory>

class Fond;
namespace captions {
// the ancient signs' button; translated where it is shown, as every toggle is
inline constexpr orb::Toggle ancientZodiac{QT_TRANSLATE_NOOP("Toggles", "Zodiaque antique"),
                                           //: hides the ancient signs that "Zodiaque antique" showed
                                           QT_TRANSLATE_NOOP("Toggles", "Cacher")};
} // namespace captions
namespace orb::zodiac {
struct Rings;
}

class Zodiaque : public QObject, public TurningMode {
    Q_DECLARE_TR_FUNCTIONS(Zodiaque)

public:
    Zodiaque(Fond &fond, Rotation &rotation);

    QString name() const override { return tr("Zodiaque", "the mode's name"); }
    MenuEntry menuEntry() const override { return {name(), {555, 15, 3255, 390}}; }
    void enter() override;
    // "Zodiaque — 21 mars, année −500, signes antiques": the date, and the year
    // shown with the ancient signs.
    QString situationTitle() const override;
    // F_Date2's "Ok": the Earth's angle for the day and the month; then the stage.
    void apply(int day, int month);
    // The whole stage for the year shown: the year of the ancient zodiac while
    // it is on, so that its label, the constellations drawn and the next
    // "Avancer" agree; 2000 otherwise.
    void drawStage() override;
    // The stage with the horizon, or with the signs laid over it, as it stands.
    bool redraw() override;
    // "Zodiaque antique" gives way to the horizon while it is shown.
    void horizonShown(bool shown) override;

    // lessons (zodiaque_lesson.cpp)
    QString lessonName() const override { return QStringLiteral("zodiaque"); }
    QJsonObject lesson() const override;
    LessonReading readLesson(const QJsonObject &situation) const override;
    void openLesson(const std::any &state) override;
    int lessonPen(int) const override { return pen_; }

    // The whole zodiac stage with the true constellations turned for
    // `yearsAfter2000` years after 2000, and the mode's buttons.
    void Placer_Terre(float yearsAfter2000);
    // the rings
    void TraceFondZodiaque(const orb::zodiac::Rings &rings, float yearsAfter2000);
    void Montre_Calendrier(const orb::zodiac::Rings &rings);
    void Montre_Zodiaque_Faux(const orb::zodiac::Rings &rings);
    void Montre_Zodiaque_Vrai(const orb::zodiac::Rings &rings, float yearsAfter2000);
    // the centuries
    void Montre_Annee();
    void b_zod_Click();
    void b_avance_Click();
    void b_recul_Click();
    // the buttons only this mode uses, placed as the stage's other buttons are
    void Montre_bouton_zodiaque_antique();
    void Montre_bouton_reculer();
    void Montre_bouton_avancer();

    F_Date2 &f_date2() { return f_date2_; }

    // "Zodiaque antique"/"Cacher", "Reculer", "Avancer", and the year shown in its frame
    orb::Button b_zod, b_recul, b_avance;
    orb::Label af_annee;
    orb::Shape annee_bord;

    float angle_Terre = 0; // set by "Ok": degrees from 21 March, 0 <= value < 360
    double earthOrbitDegrees() const override { return angle_Terre; }
    float yearsAfter2000 = 0;    // the year offset after 2000 of the ancient zodiac
    bool ancientSigns = false;    // the ancient zodiac is shown

    // The rings' labels on the stage: the ancient signs, the constellations and
    // the months (mois[1] janvier ... mois[12] décembre).
    std::array<std::unique_ptr<orb::Label>, 12> zodF;
    std::array<std::unique_ptr<orb::Label>, 13> zod;
    std::array<std::unique_ptr<orb::Label>, 13> mois;

private:
    void step(float years);
    // drawStage on a stage just cleared, remembering the pen it starts with
    void drawOnClearedStage();
    Fond &fond_;
    Rotation &rotation_;
    F_Date2 f_date2_;
    bool signsOver_ = false; // "Zodiaque antique" laid the signs over the stage drawn before
    int pen_ = 1;            // the pen of the last drawing on a cleared stage (2 the first time)
    int day_ = 0, month_ = 0; // the date "Ok" handed, 0 before
    struct LessonState;
    void open(const LessonState &lesson);
};
