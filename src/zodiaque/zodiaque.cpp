// The zodiac stage's rings, and the moves through the centuries.
#include "zodiaque/zodiaque.h"

#include "app/captions.h"
#include "app/fond.h"
#include "core/zodiac.h"
#include "stage/services.h"

using namespace orb;

namespace {
const QColor kCalendarColour = RGB(100, 100, 100);
const QColor kSignsColour = RGB(255, 255, 200);
const QColor kConstellationsColour = RGB(255, 100, 100);

// Places a label so that its centre falls on a point, and shows it.
void centreLabel(Label &label, QPointF at)
{
    label.move(at.x() - label.Width() / 2, at.y() - label.Height() / 2);
    label.show();
}

// A boundary in whole degrees brought onto the circle, so that far years keep
// their precision once turned into radians.
double onCircle(std::int64_t degrees)
{
    return double(degrees % 360);
}

// The rings of the stage, round the centre held in the stage's X and Y.
zodiac::Rings stageRings(const Fond &f)
{
    zodiac::Rings r = zodiac::rings(f.Width(), f.Height());
    r.centre = {f.X, f.Y};
    return r;
}
} // namespace

Zodiaque::Zodiaque(Fond &fond, Rotation &rotation) : fond_(fond), rotation_(rotation), f_date2_(fond, *this)
{
    fond.setMode(kChoix, *this);
    rotation.serve(kChoix, *this);
    fond.b_zod.onClick(this, &Zodiaque::b_zod_Click);
    fond.b_avance.onClick(this, &Zodiaque::b_avance_Click);
    fond.b_recul.onClick(this, &Zodiaque::b_recul_Click);
}

// The day and month are chosen in F_Date2, whose "Ok" draws the stage.
void Zodiaque::enter()
{
    rotation_.resetTurningButtons();
    f_date2_.open();
}

void Zodiaque::redrawStage()
{
    f_date2_.Placer_Terre(zodiac::yearToDraw(fond_.recul, fond_.année_af));
}

void Zodiaque::horizonShown(bool shown)
{
    fond_.b_zod.setVisible(!shown);
}

void Zodiaque::TraceFondZodiaque(float décalage_années)
{
    Fond &f = fond_;
    const zodiac::Rings r = zodiac::rings(f.Width(), f.Height());
    f.X = r.centre.x();
    f.Y = r.centre.y();
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    Montre_Calendrier();
    Montre_Zodiaque_Vrai(décalage_années);
    f.setAutoRedraw(true);
}

void Zodiaque::Montre_Calendrier()
{
    Fond &f = fond_;
    const zodiac::Rings r = stageRings(f);
    const QPointF c = r.centre;
    f.Circle(c.x(), c.y(), r.calendarOuter, kCalendarColour);
    f.Circle(c.x(), c.y(), r.calendarInner, kCalendarColour);
    for (int a = 1; a <= zodiac::kDaysInYear; ++a) {
        const QPointF from = zodiac::pointAtRadians(c, r.calendarOuter, zodiac::dayAngle(a));
        const QPointF to = zodiac::pointAtRadians(c, r.dayTickInner, zodiac::dayAngle(a));
        f.Line(from.x(), from.y(), to.x(), to.y(), kCalendarColour);
    }
    for (const zodiac::Month &m : zodiac::kMonths) {
        const QPointF from = zodiac::pointAtRadians(c, r.calendarOuter, zodiac::dayAngle(m.startDay));
        const QPointF to = zodiac::pointAtRadians(c, r.calendarInner, zodiac::dayAngle(m.startDay));
        f.Line(from.x(), from.y(), to.x(), to.y(), kCalendarColour);
        centreLabel(*f.mois[std::size_t(m.label)], zodiac::pointAtRadians(c, r.monthLabels, zodiac::monthLabelAngle(m)));
    }
}

void Zodiaque::Montre_Zodiaque_Faux()
{
    Fond &f = fond_;
    const zodiac::Rings r = stageRings(f);
    const QPointF c = r.centre;
    f.Circle(c.x(), c.y(), r.signsOuter, kSignsColour);
    f.Circle(c.x(), c.y(), r.signsInner, kSignsColour);
    for (int i = 0; i < zodiac::kSignCount; ++i) {
        const QPointF from = zodiac::pointAt(c, r.signsOuter, zodiac::signBoundary(i));
        const QPointF to = zodiac::pointAt(c, r.signsInner, zodiac::signBoundary(i));
        f.Line(from.x(), from.y(), to.x(), to.y(), kSignsColour);
        centreLabel(*f.zodF[std::size_t(i)], zodiac::pointAt(c, r.signLabels, zodiac::signLabelAngle(i)));
    }
}

void Zodiaque::Montre_Zodiaque_Vrai(float décalage_années)
{
    Fond &f = fond_;
    const zodiac::Rings r = stageRings(f);
    const QPointF c = r.centre;
    const zodiac::Constellations turned = zodiac::constellations(décalage_années);
    f.Circle(c.x(), c.y(), r.constellationsOuter, kConstellationsColour);
    f.Circle(c.x(), c.y(), r.constellationsInner, kConstellationsColour);
    for (int i = 0; i < zodiac::kConstellationCount; ++i) {
        const double at = onCircle(turned.boundary[std::size_t(i)]);
        const QPointF from = zodiac::pointAt(c, r.constellationsOuter, at);
        const QPointF to = zodiac::pointAt(c, r.constellationsInner, at);
        f.Line(from.x(), from.y(), to.x(), to.y(), kConstellationsColour);
        centreLabel(*f.zod[std::size_t(i)], zodiac::constellationLabelPoint(r, onCircle(turned.labelAngle(i))));
    }
}

void Zodiaque::Montre_Année()
{
    Fond &f = fond_;
    f.année_bord.setTop(f.b_zod.Top() + f.b_zod.Height() + 600);
    f.année_bord.setLeft(600);
    f.af_année.setTop(f.année_bord.Top() + 75);
    f.af_année.setLeft(f.année_bord.Left() + 75);
    f.af_année.show();
    f.af_année.setCaption(zodiac::yearCaption(0));
    f.année_bord.show();
}

void Zodiaque::b_zod_Click()
{
    Fond &f = fond_;
    if (!captions::ancientZodiac.isOn(f.b_zod)) {
        f.recul = true;
        f.année_af = 0;
        Montre_Zodiaque_Faux(); // over the current picture, which stays
        captions::ancientZodiac.setOn(f.b_zod);
        f.b_visibilité.setEnabled(false);
        Montre_Année();
        f.Montre_bouton_reculer();
        f.Montre_bouton_avancer();
        return;
    }
    f.recul = false;
    f.EffaceFond();
    f_date2_.Placer_Terre(0);
    // drawn again now that AutoRedraw is on, so that they reach the kept picture
    Montre_Calendrier();
    Montre_Zodiaque_Vrai(0);
    f.b_visibilité.setEnabled(true);
    f.setAutoRedraw(true);
    for (Control *c : std::initializer_list<Control *>{&f.af_année, &f.année_bord, &f.b_recul, &f.b_avance})
        c->hide();
}

void Zodiaque::b_avance_Click()
{
    step(zodiac::kYearStep);
}

void Zodiaque::b_recul_Click()
{
    step(-zodiac::kYearStep);
}

// A hundred years on or back: the whole stage again with the constellations
// turned, the ancient signs staying where they are.
void Zodiaque::step(float years)
{
    Fond &f = fond_;
    f.année_af += years;
    f.EffaceFond();
    f_date2_.Placer_Terre(f.année_af);
    // the background and the signs again, now with AutoRedraw on, so that all of
    // it reaches the kept picture
    TraceFondZodiaque(f.année_af);
    Montre_Zodiaque_Faux();
    f.b_visibilité.setEnabled(false);
    f.af_année.setCaption(zodiac::yearCaption(f.année_af));
}
