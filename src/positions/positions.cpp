// "Positions particulières": entering the mode, the starting picture, the joint
// step of the Earth and the planet, and the angle at the Earth between the Sun
// and the planet.
#include "positions/positions.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "core/geometry.h"
#include "core/mf.h"
#include "core/numbers.h"
#include "core/orbits.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <numbers>

using namespace orb;

namespace {
constexpr std::array<Planet, 6> kMoving{Planet::Terre, Planet::Mars, Planet::Venus, Planet::Mercure, Planet::Jupiter,
                                        Planet::Saturne};
} // namespace

Positions::Positions(Fond &fond, Animation &animation)
    : af_ang(&fond, QString(), {4380, 1740, 1635, 735}, comicFont(24), Qt::black, kPaleYellow, Qt::AlignCenter),
      ang_bord(&fond, Shape::RectangleOutline, {4320, 1680, 1755, 855}, kLightGrey, 6),
      af_ang_titre(&fond, QString(), {4320, 1260, 3855, 375}, comicFont(12), Qt::white),
      fond_(fond), animation_(animation), fp2_(&fond)
{
    fond.addMode(*this);
    fond.addStageControl(af_ang);
    fond.addStageControl(ang_bord);
    fond.addStageControl(af_ang_titre);
    af_ang.hide();
    ang_bord.hide();
    af_ang_titre.hide();
    fp2_.onOk([this](Planet chosen) { apply(chosen); });
}

void Positions::reset()
{
    orbits_.restart();
    drawStage();
}

QString Positions::situationTitle() const
{
    if (af_ang.Caption().isEmpty())
        return name();
    return QStringLiteral("%1 — %2, %3").arg(name(), planetName(chosen_), af_ang.Caption());
}

// The planet is chosen in FP2, which opens on Mercure and whose "Ok" hands it
// to apply().
void Positions::enter()
{
    animation_.stop();
    fond_.centreOnStage(fp2_);
    fp2_.open();
}

void Positions::apply(Planet chosen)
{
    Fond &f = fond_;
    chosen_ = chosen;
    f.placeSun();
    orbits_.r = positionsUnit(chosen_, f.Width(), f.Height());
    orbits_.stepsPerHalfTurn = positionsScale(chosen_).stepsPerHalfTurn;
    orbits_.restart();
    f.Cls();
    drawStage();
}

// The planet stands in conjunction (Mercure, Vénus) or opposition (the others).
void Positions::drawStage()
{
    Fond &f = fond_;
    drawStartingPicture();
    f.Montre_boutons_animation();
    Montre_Angle();
    captions::go.setOff(f.go);
    animation_.showDays();
}

bool Positions::redraw()
{
    if (moved_)
        Place_Planetes2();
    else
        drawStartingPicture();
    return true;
}

void Positions::drawStartingPicture()
{
    Fond &f = fond_;
    moved_ = false;
    const QColor red = QBColor(4);
    const PositionsScale &scale = positionsScale(chosen_);

    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    for (Planet p : {Planet::Mercure, Planet::Venus, Planet::Terre, Planet::Mars, Planet::Jupiter, Planet::Saturne})
        f.picture(p).hide();

    Fond::centre(f.Terre, f.X, f.Y - orbits_.r);
    f.Circle(f.X, f.Y, orbits_.r, red);
    storeCentre(Planet::Terre);
    f.Line(f.X, f.Y, Xc_t, Yc_t, red);
    f.Terre.show();

    Picture &planet = f.picture(chosen_);
    const Centre centre = lastCentre(chosen_);
    const double k = facts(chosen_).distance;
    Fond::centre(planet, f.X, f.Y - k * orbits_.r);
    f.Circle(f.X, f.Y, k * orbits_.r, red);
    storeCentre(chosen_);
    af_ang.setCaption(QString::fromUtf8(scale.startText));
    f.Line(f.X, f.Y, centre.x, centre.y, red);
    planet.show();
    f.Soleil.show();
}

Positions::Centre Positions::lastCentre(Planet p)
{
    switch (p) {
    case Planet::Venus: return {Xc_v, Yc_v};
    case Planet::Terre: return {Xc_t, Yc_t};
    case Planet::Mars: return {Xc_ma, Yc_ma};
    case Planet::Jupiter: return {Xc_j, Yc_j};
    case Planet::Saturne: return {Xc_s, Yc_s};
    default: break;
    }
    return {Xc_me, Yc_me}; // Mercure; the outer three are never measured
}

QPointF Positions::centreOf(Planet p) const
{
    const Centre c = const_cast<Positions *>(this)->lastCentre(p);
    return {c.x, c.y};
}

void Positions::storeCentre(Planet p)
{
    const Picture &picture = fond_.picture(p);
    const Centre centre = lastCentre(p);
    centre.x = toSingle(picture.Left() + picture.Width() / 2);
    centre.y = toSingle(picture.Top() + picture.Height() / 2);
}

// The angle display, to the right of the first row of buttons.
void Positions::Montre_Angle()
{
    Fond &f = fond_;
    ang_bord.setTop(600);
    ang_bord.setLeft(f.b_planetes.Left() + f.b_planetes.Width() + 600);
    af_ang.setTop(ang_bord.Top() + 75);
    af_ang.setLeft(ang_bord.Left() + 75);
    af_ang.show();
    ang_bord.show();
    // its caption just above the frame: the angle's vertex is the Earth
    //: %1: the planet's name; the angle's vertex is the Earth
    af_ang_titre.setCaption(tr("Angle Soleil – Terre – %1 :").arg(planetName(chosen_)));
    Fond::place(af_ang_titre, ang_bord.Top() - af_ang_titre.Height() - 45, ang_bord.Left());
}

// One step: the Earth turns pi / Angle, the chosen planet pi / (Angle T).
void Positions::Avance_Planetes2()
{
    orbits_.angleOf(Planet::Terre).advance(std::numbers::pi / orbits_.stepsPerHalfTurn);
    orbits_.angleOf(chosen_).advance(std::numbers::pi / (orbits_.stepsPerHalfTurn * period(chosen_)));
    ++orbits_.steps;
    Place_Planetes2();
}

bool Positions::stepBack()
{
    if (orbits_.steps == 0)
        return false;
    Fond &f = fond_;
    f.setAutoRedraw(true);
    f.Cls();
    auto back = [this] {
        orbits_.angleOf(Planet::Terre).retreat();
        orbits_.angleOf(chosen_).retreat();
        --orbits_.steps;
    };
    back();
    if (orbits_.steps == 0) {
        drawStartingPicture();
        return true;
    }
    // The step that led here erased the lines of the one before, from the
    // centres kept then: those centres first, then that step again.
    back();
    keepCentres();
    Avance_Planetes2();
    return true;
}

void Positions::keepCentres()
{
    Fond &f = fond_;
    const QPointF sun(f.X, f.Y);
    const double R = facts(chosen_).distance * orbits_.r;
    Picture &planet = f.picture(chosen_);
    if (orbits_.steps == 0) {
        Fond::centre(f.Terre, f.X, f.Y - orbits_.r);
        Fond::centre(planet, f.X, f.Y - R);
    } else {
        const QPointF earth = polar(sun, orbits_.r, fromOrbital(orbits_.angleOf(Planet::Terre)));
        const QPointF at = polar(sun, R, fromOrbital(orbits_.angleOf(chosen_)));
        Fond::centre(f.Terre, earth.x(), earth.y());
        Fond::centre(planet, at.x(), at.y());
    }
    storeCentre(Planet::Terre);
    storeCentre(chosen_);
}

// Redraws the two bodies at their angles. The lines of the previous drawing are
// erased by drawing them again in black, from the centres kept at that drawing;
// the orbits and start marks are drawn again in red at every step.
void Positions::Place_Planetes2()
{
    Fond &f = fond_;
    moved_ = true;
    const QColor red = QBColor(4);
    const QColor black = QBColor(0);
    Picture &planet = f.picture(chosen_);
    const Centre centre = lastCentre(chosen_);
    const QPointF sun(f.X, f.Y);
    const double X = f.X, Y = f.Y, r = orbits_.r;
    const double R = facts(chosen_).distance * r;

    f.Terre.hide();
    f.Soleil.hide();
    Fond::centre(f.Soleil, X, Y);
    f.Circle(X, Y, r, red);
    f.Line(X, Y, Xc_t, Yc_t, black);
    f.Line(X, Y - r - 120, X, Y - r + 120, red);
    const QPointF earth = polar(sun, r, fromOrbital(orbits_.angleOf(Planet::Terre)));
    Fond::centre(f.Terre, earth.x(), earth.y());

    planet.hide();
    f.Line(Xc_t, Yc_t, centre.x, centre.y, black);
    storeCentre(Planet::Terre);
    f.Line(X, Y, Xc_t, Yc_t, red);
    f.Circle(X, Y, R, red);
    f.Line(X, Y - R - 120, X, Y - R + 120, red);
    const QPointF at = polar(sun, R, fromOrbital(orbits_.angleOf(chosen_)));
    Fond::centre(planet, at.x(), at.y());
    storeCentre(chosen_);
    f.Line(Xc_t, Yc_t, centre.x, centre.y, red);

    // the angle at the Earth between the directions of the Sun and of the planet
    X1 = Xc_t - X;
    Y1 = Yc_t - Y;
    X2 = Xc_t - centre.x;
    Y2 = Yc_t - centre.y;
    // tenths with the decimal separator of the language the program speaks
    af_ang.setCaption(
        MF::degreesText(MF::AngleVecteurs(X1, Y1, X2, Y2, positionsScale(chosen_).precision), QLocale()));
    planet.show();

    f.Terre.show();
    f.Soleil.show();
}
