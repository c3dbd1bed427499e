// The date dialog of "Zodiaque" and the drawing of the whole zodiac stage.
#include "zodiaque/f_date2.h"

#include "app/captions.h"
#include "app/fond.h"
#include "core/calendar.h"
#include "core/zodiac.h"
#include "stage/date_lists.h"
#include "stage/fonts.h"
#include "stage/services.h"
#include "zodiaque/zodiaque.h"

#include <numbers>

using namespace orb;

F_Date2::F_Date2(Fond &fond, Zodiaque &zodiaque)
    : Form(&fond, QStringLiteral("Choix de la date"), 4680, 2625, kPaleYellow, false),
      Label1(this, QStringLiteral("Choisir le jour et le mois pour placer la Terre"), {0, 180, 4875, 315},
             sansFont(9.75, true), Qt::black, kPaleYellow),
      Label2(this, QStringLiteral("Jour"), {360, 600, 495, 255}, sansFont(9.75), Qt::black, kPaleYellow, kCentredCaption),
      Label3(this, QStringLiteral("Mois"), {1080, 600, 1275, 375}, sansFont(9.75), Qt::black, kPaleYellow, kCentredCaption),
      Combo1(this, {300, 960, 615, 360}, sansFont(9.75)),
      Combo2(this, {1080, 960, 1335, 360}, sansFont(9.75)),
      Date_jour(this, QStringLiteral("Aujourd'hui"), {2700, 720, 1635, 795}, sansFont(12, true)),
      Command1(this, QStringLiteral("Ok"), {3120, 1800, 735, 615}, sansFont(12, true), kPaleYellow),
      fond_(fond),
      zodiaque_(zodiaque)
{
    Date_jour.onClick(this, &F_Date2::Date_jour_Click);
    Command1.onClick(this, &F_Date2::Command1_Click);
}

void F_Date2::open()
{
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    fond_.centreOnStage(*this);
    showModal();
}

void F_Date2::Form_Load()
{
    const QDate now = today();
    fond_.EffaceFond();
    fond_.setAutoRedraw(true);
    fillDayAndMonthLists(Combo1, Combo2);
    Combo1.setListIndex(0);
    Combo2.setListIndex(0);
    Date_jour.setCaption(QStringLiteral("Aujourd'hui ") + formatDate(now, QStringLiteral("d/mm/yyyy")));
}

void F_Date2::Date_jour_Click()
{
    chooseDayAndMonth(Combo1, Combo2, today());
}

void F_Date2::Command1_Click()
{
    if (!dayAndMonthChosen(this, Combo1, Combo2))
        return;
    pi = std::numbers::pi;
    const int n = daysSince21March(Combo1.ListIndex() + 1, Combo2.ListIndex() + 1);
    angle_Terre = earthAngle(n);
    fond_.ang_terre = angle_Terre;
    hide();
    zodiaque_.redrawStage();
}

void F_Date2::Placer_Terre(float décalage_années)
{
    Fond &f = fond_;
    f.Montre_bouton_sommaire();
    f.b_visibilité.setEnabled(true);
    f.Montre_bouton_visibilité();
    f.Montre_bouton_change_date();
    f.Montre_bouton_quitter();
    if (f.recul) {
        f.af_année.show();
        f.année_bord.show();
        f.Montre_bouton_reculer();
        f.Montre_bouton_avancer();
        zodiaque_.Montre_Zodiaque_Faux();
    } else {
        captions::ancientZodiac.setOff(f.b_zod);
    }
    f.Montre_bouton_zodiaque_antique();

    const zodiac::Rings rings = zodiac::rings(f.Width(), f.Height());
    zodiaque_.TraceFondZodiaque(décalage_années);
    f.Circle(rings.centre.x(), rings.centre.y(), rings.earthOrbit, QBColor(4));

    // The Earth on its orbit, and the thick line from it through the Sun to the
    // constellations: where the Sun is seen that day.
    const zodiac::EarthLine line = zodiac::earthLine(rings, f.ang_terre);
    Fond::centre(f.Terre, line.earth.x(), line.earth.y());
    f.setDrawWidth(3);
    f.Line(line.earth.x(), line.earth.y(), line.end.x(), line.end.y(), QBColor(7));
    f.Terre.show();
    // from now on every drawing of every mode is one pixel wide
    f.setDrawWidth(1);
    if (captions::ancientZodiac.isOn(f.b_zod))
        f.b_visibilité.setEnabled(false);
}
