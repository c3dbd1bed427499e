// The zodiac stage: the Earth and its line through the Sun, the rings, and the
// moves through the centuries.
#include "zodiaque/zodiaque.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "core/calendar.h"
#include "core/zodiac.h"
#include "stage/fonts.h"
#include "stage/ring.h"
#include "stage/services.h"

#include <cmath>

using namespace orb;

namespace {
const QColor kCalendarColour = RGB(100, 100, 100);
const QColor kSignsColour = RGB(255, 255, 200);
const QColor kConstellationsColour = RGB(255, 100, 100);

// The rings' labels: caption (marked for translation, with the comment that
// tells a sign from a constellation of the same French name), left and width in
// twips, as they lie before the zodiac first places them.
struct ZodiacLabel {
    struct {
        const char *source;
        const char *comment;
    } caption;
    double left, width;
};
constexpr std::array<ZodiacLabel, 12> kSigns{{
    {QT_TRANSLATE_NOOP3("Zodiaque", "Bélier", "an ancient sign, astrological use"), 120, 675},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Taureau", "an ancient sign, astrological use"), 900, 855},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Gémeaux", "an ancient sign, astrological use"), 1860, 855},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Cancer", "an ancient sign, astrological use"), 2820, 735},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Lion", "an ancient sign, astrological use"), 3660, 495},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Vierge", "an ancient sign, astrological use"), 4320, 675},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Balance", "an ancient sign, astrological use"), 5100, 855},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Scorpion", "an ancient sign, astrological use"), 6000, 915},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Sagittaire", "an ancient sign, astrological use"), 7020, 975},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Capricorne", "an ancient sign, astrological use"), 8100, 1155},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Verseau", "an ancient sign, astrological use"), 9300, 915},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Poissons", "an ancient sign, astrological use"), 10260, 915},
}};
constexpr std::array<ZodiacLabel, 13> kConstellations{{
    {QT_TRANSLATE_NOOP3("Zodiaque", "Bélier", "a constellation, Latin name"), 120, 675},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Taureau", "a constellation, Latin name"), 900, 855},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Gémeaux", "a constellation, Latin name"), 1860, 855},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Cancer", "a constellation, Latin name"), 2820, 735},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Lion", "a constellation, Latin name"), 3660, 495},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Vierge", "a constellation, Latin name"), 4320, 675},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Balance", "a constellation, Latin name"), 5100, 855},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Scorpion", "a constellation, Latin name"), 6000, 915},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Ophiuchus", "a constellation, Latin name"), 6960, 975},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Sagittaire", "a constellation, Latin name"), 7980, 975},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Capricorne", "a constellation, Latin name"), 9060, 1155},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Verseau", "a constellation, Latin name"), 10260, 915},
    {QT_TRANSLATE_NOOP3("Zodiaque", "Poissons", "a constellation, Latin name"), 11220, 915},
}};
constexpr std::array<ZodiacLabel, 12> kMonthLabels{{
    {QT_TRANSLATE_NOOP3("Zodiaque", "janv.", "a month (not the planet) on the calendar ring, abbreviated"), 120, 315},
    {QT_TRANSLATE_NOOP3("Zodiaque", "févr.", "a month (not the planet) on the calendar ring, abbreviated"), 480, 315},
    {QT_TRANSLATE_NOOP3("Zodiaque", "mars", "a month (not the planet) on the calendar ring, abbreviated"), 900, 375},
    {QT_TRANSLATE_NOOP3("Zodiaque", "avr.", "a month (not the planet) on the calendar ring, abbreviated"), 1380, 315},
    {QT_TRANSLATE_NOOP3("Zodiaque", "mai", "a month (not the planet) on the calendar ring, abbreviated"), 1800, 315},
    {QT_TRANSLATE_NOOP3("Zodiaque", "juin", "a month (not the planet) on the calendar ring, abbreviated"), 2220, 315},
    {QT_TRANSLATE_NOOP3("Zodiaque", "juil.", "a month (not the planet) on the calendar ring, abbreviated"), 2580, 315},
    {QT_TRANSLATE_NOOP3("Zodiaque", "août", "a month (not the planet) on the calendar ring, abbreviated"), 2940, 315},
    {QT_TRANSLATE_NOOP3("Zodiaque", "sept.", "a month (not the planet) on the calendar ring, abbreviated"), 3360, 315},
    {QT_TRANSLATE_NOOP3("Zodiaque", "oct.", "a month (not the planet) on the calendar ring, abbreviated"), 3780, 375},
    {QT_TRANSLATE_NOOP3("Zodiaque", "nov.", "a month (not the planet) on the calendar ring, abbreviated"), 4200, 375},
    {QT_TRANSLATE_NOOP3("Zodiaque", "déc.", "a month (not the planet) on the calendar ring, abbreviated"), 4740, 315},
}};

// A row of labels of the stage, hidden until placed.
std::unique_ptr<Label> makeLabel(Fond &fond, const ZodiacLabel &l, double top, QColor colour)
{
    auto label = std::make_unique<Label>(&fond, Zodiaque::tr(l.caption.source, l.caption.comment),
                                         TwipRect{l.left, top, l.width, 255},
                                         serifFont(11.25), colour, QColor(), Qt::AlignCenter);
    fond.addStageControl(*label);
    label->hide();
    return label;
}
} // namespace

Zodiaque::Zodiaque(Fond &fond, Rotation &rotation)
    : b_zod(&fond, captions::ancientZodiac.off(), {120, 3180, 1215, 615}, buttonFont()),
      b_recul(&fond, tr("Reculer", "a hundred years back"), {1380, 3180, 1215, 615}, buttonFont()),
      b_avance(&fond, tr("Avancer", "a hundred years on"), {2640, 3180, 1215, 615}, buttonFont()),
      af_annee(&fond, QString(), {6720, 660, 2175, 495}, comicFont(15.75), Qt::black, kPaleYellow, Qt::AlignCenter),
      annee_bord(&fond, Shape::RectangleOutline, {6660, 600, 2295, 615}, kLightGrey, 6),
      fond_(fond), rotation_(rotation), f_date2_(&fond)
{
    fond.addMode(*this);
    for (Control *c : std::initializer_list<Control *>{&b_zod, &b_recul, &b_avance, &af_annee, &annee_bord}) {
        fond.addStageControl(*c);
        c->hide();
    }
    for (std::size_t i = 0; i < kSigns.size(); ++i)
        zodF[i] = makeLabel(fond, kSigns[i], 4440, kPaleYellow);
    for (std::size_t i = 0; i < kConstellations.size(); ++i)
        zod[i] = makeLabel(fond, kConstellations[i], 4800, QColor(0xFF, 0x80, 0x80));
    for (std::size_t i = 0; i < kMonthLabels.size(); ++i)
        mois[i + 1] = makeLabel(fond, kMonthLabels[i], 5160, kLightGrey);
    f_date2_.onOk([this](int day, int month) { apply(day, month); });
    b_zod.onClick(this, &Zodiaque::b_zod_Click);
    b_avance.onClick(this, &Zodiaque::b_avance_Click);
    b_recul.onClick(this, &Zodiaque::b_recul_Click);
}

QString Zodiaque::situationTitle() const
{
    if (month_ == 0)
        return name();
    if (!ancientSigns)
        return tr("%1 — %2", "%1 the mode's name, %2 the day and the month")
            .arg(name(), dayAndMonthText(day_, month_));
    // the year as its label writes it, with a true minus sign
    const int year = 2000 + int(std::lround(yearsAfter2000));
    const QString shown = (year < 0 ? QStringLiteral("\u2212") : QString()) + QString::number(std::abs(year));
    return tr("%1 — %2, année %3, signes antiques",
              "%1 the mode's name, %2 the day and the month, %3 the year of the ancient zodiac shown")
        .arg(name(), dayAndMonthText(day_, month_), shown);
}

void Zodiaque::Montre_bouton_zodiaque_antique()
{
    Fond::place(b_zod, 60, fond_.b_visibilite.Left() + b_zod.Width() + 45);
}

void Zodiaque::Montre_bouton_reculer()
{
    Fond::place(b_recul, annee_bord.Top() + annee_bord.Height() + 180, annee_bord.Left() - 90);
}

void Zodiaque::Montre_bouton_avancer()
{
    Fond::place(b_avance, annee_bord.Top() + annee_bord.Height() + 180, b_recul.Left() + b_recul.Width() + 60);
}

// The day and month are chosen in F_Date2, whose "Ok" hands them to apply().
void Zodiaque::enter()
{
    rotation_.resetTurningButtons();
    fond_.centreOnStage(f_date2_);
    f_date2_.open();
}

void Zodiaque::apply(int day, int month)
{
    day_ = day;
    month_ = month;
    angle_Terre = earthAngle(daysSince21March(day, month));
    drawOnClearedStage();
}

void Zodiaque::drawOnClearedStage()
{
    pen_ = fond_.DrawWidth();
    drawStage();
}

void Zodiaque::drawStage()
{
    Placer_Terre(zodiac::yearToDraw(ancientSigns, yearsAfter2000));
}

bool Zodiaque::redraw()
{
    const bool signsOver = signsOver_;
    const int pen = fond_.DrawWidth();
    fond_.setDrawWidth(pen_);
    rotation_.redraw(*this);
    fond_.setDrawWidth(pen);
    if (signsOver) {
        Montre_Zodiaque_Faux(zodiac::rings(fond_.Width(), fond_.Height()));
        signsOver_ = true;
    }
    return true;
}

void Zodiaque::horizonShown(bool shown)
{
    b_zod.setVisible(!shown);
}

void Zodiaque::Placer_Terre(float yearsAfter2000)
{
    Fond &f = fond_;
    // the whole stage is kept
    f.setAutoRedraw(true);
    signsOver_ = false;
    const zodiac::Rings rings = zodiac::rings(f.Width(), f.Height());
    f.Montre_bouton_sommaire();
    f.b_visibilite.setEnabled(true);
    f.Montre_bouton_visibilite();
    f.Montre_bouton_change_date();
    f.Montre_bouton_quitter();
    if (ancientSigns) {
        af_annee.show();
        annee_bord.show();
        Montre_bouton_reculer();
        Montre_bouton_avancer();
        Montre_Zodiaque_Faux(rings);
    } else {
        captions::ancientZodiac.setOff(b_zod);
    }
    Montre_bouton_zodiaque_antique();

    TraceFondZodiaque(rings, yearsAfter2000);
    f.Circle(rings.centre.x(), rings.centre.y(), rings.earthOrbit, QBColor(4));

    // The Earth on its orbit, and the thick line from it through the Sun to the
    // constellations: where the Sun is seen that day.
    const zodiac::EarthLine line = zodiac::earthLine(rings, angle_Terre);
    Fond::centre(f.Terre, line.earth.x(), line.earth.y());
    f.setDrawWidth(3);
    f.Line(line.earth.x(), line.earth.y(), line.end.x(), line.end.y(), QBColor(7));
    f.Terre.show();
    // from now on every drawing of every mode is one pixel wide
    f.setDrawWidth(1);
    if (captions::ancientZodiac.isOn(b_zod))
        f.b_visibilite.setEnabled(false);
}

void Zodiaque::TraceFondZodiaque(const zodiac::Rings &rings, float yearsAfter2000)
{
    Fond &f = fond_;
    f.X = rings.centre.x();
    f.Y = rings.centre.y();
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    Montre_Calendrier(rings);
    Montre_Zodiaque_Vrai(rings, yearsAfter2000);
}

void Zodiaque::Montre_Calendrier(const zodiac::Rings &rings)
{
    const Ring ring = zodiac::calendarRing(rings);
    drawRing(fond_, ring, kCalendarColour);
    for (std::size_t k = 0; k < zodiac::kMonths.size(); ++k)
        centreOn(*mois[std::size_t(zodiac::kMonths[k].label)], ring.labels[k]);
}

void Zodiaque::Montre_Zodiaque_Faux(const zodiac::Rings &rings)
{
    const Ring ring = zodiac::signsRing(rings);
    drawRing(fond_, ring, kSignsColour);
    for (std::size_t i = 0; i < zodF.size(); ++i)
        centreOn(*zodF[i], ring.labels[i]);
}

void Zodiaque::Montre_Zodiaque_Vrai(const zodiac::Rings &rings, float yearsAfter2000)
{
    const Ring ring = zodiac::constellationsRing(rings, zodiac::constellations(yearsAfter2000));
    drawRing(fond_, ring, kConstellationsColour);
    for (std::size_t i = 0; i < zod.size(); ++i)
        centreOn(*zod[i], ring.labels[i]);
}

void Zodiaque::Montre_Annee()
{
    annee_bord.setTop(b_zod.Top() + b_zod.Height() + 600);
    annee_bord.setLeft(600);
    af_annee.setTop(annee_bord.Top() + 75);
    af_annee.setLeft(annee_bord.Left() + 75);
    af_annee.show();
    af_annee.setCaption(zodiac::yearCaption(0));
    annee_bord.show();
}

void Zodiaque::b_zod_Click()
{
    Fond &f = fond_;
    if (!captions::ancientZodiac.isOn(b_zod)) {
        ancientSigns = true;
        yearsAfter2000 = 0;
        // over the current picture, which stays
        Montre_Zodiaque_Faux(zodiac::rings(f.Width(), f.Height()));
        signsOver_ = true;
        captions::ancientZodiac.setOn(b_zod);
        f.b_visibilite.setEnabled(false);
        Montre_Annee();
        Montre_bouton_reculer();
        Montre_bouton_avancer();
        return;
    }
    // "Cacher": the stage of today's sky again, without the signs
    ancientSigns = false;
    f.EffaceFond();
    drawOnClearedStage();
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
    yearsAfter2000 += years;
    f.EffaceFond();
    drawOnClearedStage();
    af_annee.setCaption(zodiac::yearCaption(yearsAfter2000));
}
