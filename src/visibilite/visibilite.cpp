/*
 * Runs the "Visibilité" mode on the shared stage. The constructor registers the mode and its five
 * labels with the stage, hides the labels, and routes the date dialog's "Ok" to apply(). apply()
 * stores the choice, derives the Earth's angle and the scale r, then redraws through
 * Placer_Planetes. Placer_Planetes draws the Earth and each chosen planet through drawBody, then
 * TraceFondPosition draws the Sun, the protractor and the direction labels. situationTitle and
 * sightingCaption describe that state in words, and horizonShown puts the caption on the stage.
 */
#include "visibilite/visibilite.h"

#include "fond/fond.h"
#include "core/calendar.h"
#include "core/geometry.h"
#include "core/orbits.h"
#include "core/visibility.h"
#include "protractor/protractor.h"

#include <QLabel>
#include "fond/captions.h"
#include "stage/fonts.h"
#include "stage/services.h"

using namespace orb;

namespace {
// Right-aligned and vertically centred, for the three degree labels whose text starts with a
// space.
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
} // namespace

Visibilite::Visibilite(Fond &fond, Rotation &rotation)
    : af_90(&fond, QStringLiteral(" 90°"), {780, 6660, 375, 255}, serifFont(9.75), Qt::white, QColor(), kRight),
      af_180(&fond, QStringLiteral(" 180°"), {1320, 6660, 495, 255}, serifFont(9.75), Qt::white, QColor(), kRight),
      af_270(&fond, QStringLiteral(" 270°"), {2040, 6660, 435, 255}, serifFont(9.75), Qt::white, QColor(), kRight),
      gamma(&fond, QStringLiteral("γ"), {180, 6480, 255, 495}, serifFont(15.75), Qt::white),
      af_visibles(&fond, QString(), {60, 1470, 5625, 1020}, comicFont(12), Qt::white),
      fond_(fond), rotation_(rotation), f_date_(&fond)
{
    fond.addMode(*this);
    // The caption can list several planets, so it wraps within the width horizonShown gives it.
    af_visibles.label()->setWordWrap(true);
    // All five labels start hidden: TraceFondPosition shows the four direction labels, and
    // horizonShown shows the caption.
    for (Label *l : {&af_90, &af_180, &af_270, &gamma, &af_visibles}) {
        fond.addStageControl(*l);
        l->hide();
    }
    // The dialog hands over its choice only on "Ok", so the mode's state changes only through
    // apply().
    f_date_.onOk([this](const SkyChoice &choice) { apply(choice); });
}

QString Visibilite::situationTitle() const
{
    // Until a first "Ok", choice_ holds defaults, so the title gives only the mode's name.
    if (!applied_)
        return name();
    // While the visibility caption is off the hour is taken as 0, so the title reads "0 h 00"
    // whatever the rotation's turn.
    const bool turned = captions::visibility.isOn(fond_.b_visibilite);
    const ClockTexts clock = clockTexts(turned ? rotation_.turn().heure : 0);
    QString title = tr("%1 — %2, %3 h %4", "%1 the mode's name, %2 the date, %3 h %4 the observer's hour and minutes")
                        .arg(name(), dateText(choice_.day, choice_.month, choice_.year), clock.hours, clock.minutes);
    if (choice_.exact)
        title = tr("%1 (positions exactes)", "%1 the title so far; the planets placed at their true longitudes")
                    .arg(title);
    if (turned)
        title = tr("%1 — %2", "%1 the title so far, %2 the planets visible").arg(title, sightingCaption());
    return title;
}

QString Visibilite::sightingCaption() const
{
    QStringList visible, onHorizon;
    const Observer &o = rotation_.observer();
    // Planets left out of the choice are neither drawn nor named.
    for (Planet p : kNakedEyePlanets) {
        if (!chosen(p))
            continue;
        const Picture &picture = fond_.picture(p);
        // The centre is the top-left corner plus half the size, and half the width and height go
        // to sighting() as the picture's extent.
        const QPointF centre(picture.Left() + halfSize(picture.Width()), picture.Top() + halfSize(picture.Height()));
        const QString name = planetName(p);
        switch (sighting(o, centre, picture.Width() / 2, picture.Height() / 2)) {
        case Sighting::Visible: visible << name; break;
        case Sighting::OnHorizon: onHorizon << name; break;
        case Sighting::Hidden: break;
        }
    }
    // no planet is seen while the observer's Sun is up
    const Picture &sun = fond_.Soleil;
    const QPointF sunCentre(sun.Left() + halfSize(sun.Width()), sun.Top() + halfSize(sun.Height()));
    // The Sun's own sighting, with the observer's hour, decides through observerLight whether the
    // lists are given as seen or not.
    const Sighting sunSighting = sighting(o, sunCentre, sun.Width() / 2, sun.Height() / 2);
    return sightingText(visible, onHorizon, observerLight(sunSighting, rotation_.turn().heure));
}

// Under "Tourner" and the clock's button, as wide as from "Sommaire" to the
// clock's right edge: left of every orbit on a 4:3 stage.
void Visibilite::horizonShown(bool shown)
{
    if (!shown) {
        af_visibles.hide();
        return;
    }
    Fond &f = fond_;
    af_visibles.setCaption(sightingCaption());
    // The clock's right edge is b_visibilite's right edge plus 120 and h_bord's width; the caption
    // spans from b_sommaire's left edge to there.
    const double clockRight = f.b_visibilite.Left() + f.b_visibilite.Width() + 120 + f.h_bord.Width();
    af_visibles.setWidth(clockRight - f.b_sommaire.Left());
    // The caption goes 120 below the bottom of b_tourne, level with b_sommaire's left edge.
    Fond::place(af_visibles, f.b_tourne.Top() + f.b_tourne.Height() + 120, f.b_sommaire.Left());
}

// The stage starts with the Earth still and the clock hidden; the dialog keeps
// the previous choices, and its "Ok" hands them to apply().
void Visibilite::enter()
{
    // Turning is stopped before the dialog opens, so a new choice starts from a still Earth.
    rotation_.resetTurningButtons();
    fond_.centreOnStage(f_date_);
    f_date_.open();
}

void Visibilite::apply(const SkyChoice &choice)
{
    Fond &f = fond_;
    choice_ = choice;
    // From here on situationTitle describes the choice rather than giving the bare name.
    applied_ = true;
    // Only the exact path uses the year; otherwise the angle depends on the day and month alone.
    angle_Terre = choice.exact ? exactEarthAngle(choice.day, choice.month, choice.year)
                               : earthAngle(daysSince21March(choice.day, choice.month));
    f.placeSun();
    // The scale depends on the drawing's height and on whether Saturne or Jupiter is chosen, so
    // the outermost orbit drawn sets the size.
    r = positionScale(f.drawingHeight(), chosen(Planet::Saturne), chosen(Planet::Jupiter));
    drawStage();
    f.Montre_bouton_sommaire();
    f.Montre_bouton_planetes();
    f.Montre_bouton_visibilite();
    f.Montre_bouton_quitter();
}

bool Visibilite::chosen(Planet p) const
{
    return choice_.chosen[std::size_t(nakedEyeIndex(p))];
}

void Visibilite::Placer_Planetes()
{
    // the whole stage is kept
    fond_.setAutoRedraw(true);
    // The Earth is drawn whatever the choice; the other planets only when chosen.
    Placer_Terre();
    if (chosen(Planet::Mercure))
        Placer_Mercure();
    if (chosen(Planet::Mars))
        Placer_mars();
    if (chosen(Planet::Venus))
        Placer_Venus();
    if (chosen(Planet::Jupiter))
        Placer_jupiter();
    if (chosen(Planet::Saturne))
        Placer_saturne();
    // The Sun, protractor and labels come last, after the orbits and planets.
    TraceFondPosition();
}

// On 21 March the Earth stands left of the Sun, opposite the vernal point.
void Visibilite::Placer_Terre()
{
    // Adding 180 puts the Earth opposite its own direction from the Sun: at an angle of 0 it is
    // drawn at 180°.
    drawBody(Planet::Terre, double(angle_Terre) + 180);
}

void Visibilite::placeBody(Planet p)
{
    drawBody(p, choice_.longitude[std::size_t(nakedEyeIndex(p))]);
}

void Visibilite::drawBody(Planet p, double degrees)
{
    Fond &f = fond_;
    // Each orbit's radius is the planet's distance times r, so every orbit keeps the same
    // proportions to the Earth's.
    const double radius = facts(p).distance * r;
    f.Circle(f.X, f.Y, radius, QBColor(4));
    // The picture is centred at the point on that circle, at the given angle in degrees, around
    // the Sun's centre (f.X, f.Y).
    const QPointF at = polar({f.X, f.Y}, radius, radians(degrees));
    Picture &picture = f.picture(p);
    Fond::centre(picture, at.x(), at.y());
    picture.show();
}

void Visibilite::TraceFondPosition()
{
    Fond &f = fond_;
    // The labels' distance from the Sun grows with the drawing's height.
    const double a = directionLabelDistance(f.drawingHeight());
    f.placeSun();
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    Montre_Rapporteur(f, f.X, f.Y);
    // Each label is placed 60 beyond distance a from the Sun: γ to the right, 90° above, 180° to
    // the left and 270° below, with each one centred across its axis.
    gamma.move(f.X + a + 60, f.Y - gamma.Height() / 2);
    af_90.move(f.X - af_90.Width() / 2, f.Y - a - af_90.Height() - 60);
    af_180.move(f.X - a - af_180.Width() - 60, f.Y - af_180.Height() / 2);
    af_270.move(f.X - af_270.Width() / 2, f.Y + a + 60);
    for (Label *l : {&gamma, &af_90, &af_180, &af_270})
        l->show();
}
