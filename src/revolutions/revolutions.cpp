// The revolutions: entering the mode, the starting picture, the step and the
// redrawing.
#include "revolutions/revolutions.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "core/geometry.h"
#include "core/numbers.h"
#include "core/ring.h"
#include "protractor/protractor.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <algorithm>
#include <numbers>

using namespace orb;

Revolutions::Revolutions(Fond &fond, Animation &animation)
    : b_angle(&fond, captions::angles.off(), {120, 7140, 1215, 615}, buttonFont()),
      HSAngle(&fond, {120, 7860, 2475, 315}),
      af_angle(&fond, QString(), {1620, 7260, 915, 435}, comicFont(12), Qt::black, kPaleYellow, Qt::AlignCenter),
      af_0(&fond, QStringLiteral("0°"), {180, 8220, 315, 315}, sansFont(9.75), Qt::white, Qt::black,
           Qt::AlignCenter),
      af_360(&fond, QStringLiteral("360°"), {2160, 8220, 615, 315}, sansFont(9.75), Qt::white, Qt::black,
             Qt::AlignCenter),
      af_echelle(&fond, tr("Orbites pas à l'échelle", "the orbits evenly spaced, not at the planets' distances"),
                 {0, 0, 2400, 300}, sansFont(9.75), QColor(0xC0, 0xC0, 0xC0), QColor(), Qt::AlignRight | Qt::AlignBottom),
      fond_(fond), animation_(animation), fp_(&fond)
{
    fond.addMode(*this);
    fond.addStageControl(b_angle);
    fond.addStageControl(HSAngle);
    fond.addStageControl(af_angle);
    // the bar's scale is what one works the viewer with, not part of the picture
    fond.addStageControl(af_0, Fond::Use::Working);
    fond.addStageControl(af_360, Fond::Use::Working);
    fond.addStageControl(af_echelle);
    // read from the back of the room on a 1080-line screen: 16 pixels
    for (int degrees = 0; degrees < 360; degrees += 30) {
        degrees_.push_back(std::make_unique<Label>(&fond, QStringLiteral("%1°").arg(degrees), TwipRect{0, 0, 720, 360},
                                                   sansFont(12, true), QBColor(7), QColor(), Qt::AlignCenter));
        fond.addStageControl(*degrees_.back());
        degrees_.back()->hide();
    }
    for (Control *c : std::initializer_list<Control *>{&b_angle, &HSAngle, &af_angle, &af_0, &af_360, &af_echelle})
        c->hide();
    fp_.onOk([this](const PlanetChoice &chosen) { apply(chosen); });
    fond.installEventFilter(this);
    b_angle.onClick(this, &Revolutions::b_angle_Click);
    HSAngle.onChange(this, &Revolutions::HSAngle_Change);
}

void Revolutions::reset()
{
    orbits_.restart();
    drawStage();
}

QString Revolutions::situationTitle() const
{
    QStringList planets;
    for (Planet p : kAllPlanets)
        if (chosen_[index(p)])
            planets << (p == Planet::Terre ? tr("la Terre", "the Earth in the list of the planets chosen")
                                           : planetName(p));
    if (planets.isEmpty())
        return name();
    return name() + QStringLiteral(" — ") + planets.join(QStringLiteral(", "));
}

// The angle viewer's group (the button, its bar, the display and the bar's two
// end labels) keeps its places low on the left, unless the stage is too short
// for it: then the whole group moves up together until its lowest control ends
// 60 twips above the stage's bottom. The stage keeps its size for the whole run,
// so a group moved once is already in place the next time.
void Revolutions::Montre_bouton_angle()
{
    const std::initializer_list<Control *> group{&b_angle, &HSAngle, &af_angle, &af_0, &af_360};
    double bottom = 0;
    for (const Control *c : group)
        bottom = std::max(bottom, c->Top() + c->Height());
    const double lift = bottom - (fond_.Height() - 60);
    if (lift > 0)
        for (Control *c : group)
            c->setTop(c->Top() - lift);
    b_angle.show();
}

// The planets are chosen in FP, whose "Ok" hands them to apply().
void Revolutions::enter()
{
    animation_.stop();
    fond_.centreOnStage(fp_);
    fp_.showModal();
}

void Revolutions::apply(const PlanetChoice &chosen)
{
    Fond &f = fond_;
    chosen_ = chosen;
    f.placeSun();
    const RevolutionScale scale = revolutionScale(chosen_, f.Width(), f.Height());
    orbits_.r = scale.r;
    orbits_.stepsPerHalfTurn = scale.stepsPerHalfTurn;
    orbits_.restart();
    f.Cls();
    drawStage();
}

void Revolutions::drawStage()
{
    Fond &f = fond_;
    drawStartingPicture();
    f.Montre_boutons_animation();
    Montre_bouton_angle();
    captions::angles.setOff(b_angle);
    captions::go.setOff(f.go);
    animation_.showDays();
}

bool Revolutions::redraw()
{
    if (!moved_) {
        drawStartingPicture();
        return true;
    }
    Place_Planetes();
    if (protractor_)
        showProtractor();
    return true;
}

void Revolutions::showProtractor()
{
    Fond &f = fond_;
    Montre_Rapporteur(f, f.X, f.Y);
    // just outside the ring, each number on the ray of its angle
    const double distance = protractorRing({f.X, f.Y}, drawingHeight(f.Width(), f.Height())).outer + 270;
    for (std::size_t i = 0; i < degrees_.size(); ++i) {
        Label &number = *degrees_[i];
        const QPointF at = polar({f.X, f.Y}, distance, fromRayDegrees(int(30 * i)));
        number.setLeft(at.x() - number.Width() / 2);
        number.setTop(at.y() - number.Height() / 2);
        number.show();
    }
}

void Revolutions::drawStartingPicture()
{
    Fond &f = fond_;
    moved_ = false;
    protractor_ = false;
    for (const auto &number : degrees_)
        number->hide();
    // the unit as the starting picture has always drawn it, in single precision
    const double r = toSingle(orbits_.r);

    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    for (Planet p : kAllPlanets)
        f.picture(p).hide();
    // Every planet starts straight above the Sun, at the top of its orbit.
    for (Planet p : kAllPlanets) {
        if (!chosen_[index(p)])
            continue;
        const double radius = revolutionPlace(p, r, std::numbers::pi).radius;
        Fond::centre(f.picture(p), f.X, f.Y - radius);
        f.Circle(f.X, f.Y, radius, QBColor(4));
        f.picture(p).show();
    }
    f.Soleil.show();

    // Mercure, Vénus, la Terre and Mars stand at their distances; from Mars
    // outwards the orbits are evenly spaced, which the stage says under the
    // drawing's right-hand side, within the stage
    bool evenlySpaced = false;
    double outermost = 0;
    for (Planet p : kAllPlanets)
        if (chosen_[index(p)]) {
            evenlySpaced = evenlySpaced || index(p) > index(Planet::Mars);
            outermost = std::max(outermost, revolutionPlace(p, r, std::numbers::pi).radius);
        }
    af_echelle.setLeft(std::min(f.X + outermost, f.Width() - 120) - af_echelle.Width());
    af_echelle.setTop(std::min(f.Y + outermost + 60, f.Height() - af_echelle.Height() - 60));
    af_echelle.setVisible(evenlySpaced);
}

void Revolutions::Avance_Planetes()
{
    for (Planet p : kAllPlanets)
        if (chosen_[index(p)])
            orbits_.angleOf(p).advance(revolutionStep(p, orbits_.stepsPerHalfTurn));
    ++orbits_.steps;
    Place_Planetes();
}

bool Revolutions::stepBack()
{
    if (orbits_.steps == 0)
        return false;
    for (Planet p : kAllPlanets)
        if (chosen_[index(p)])
            orbits_.angleOf(p).retreat();
    --orbits_.steps;
    Fond &f = fond_;
    // the whole picture again, on both layers: the strokes of the step taken
    // back (the start marks, on the first) go with the rest
    f.setAutoRedraw(true);
    f.Cls();
    if (orbits_.steps == 0 && !protractor_ && !captions::angles.isOn(b_angle))
        drawStartingPicture();
    else
        redraw();
    return true;
}

QPointF Revolutions::rayPoint(double distance) const
{
    return polar({fond_.X, fond_.Y}, distance, fromRayDegrees(ang_rev));
}

// Redraws the Sun, the viewer's ray and the chosen planets at their current
// angles. Nothing is erased: the pictures move, and the orbits and start marks
// are drawn again over themselves.
void Revolutions::Place_Planetes()
{
    Fond &f = fond_;
    const QColor red = QBColor(4);
    moved_ = true;
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();

    const QPointF tip = rayPoint(R_ang);
    Xang = tip.x();
    Yang = tip.y();
    // While the viewer is being switched on it draws its ray itself.
    if (captions::angles.isOn(b_angle) && !debut) {
        const QPointF start = rayPoint(f.Soleil.Width() / 2);
        Xa1 = start.x();
        Ya1 = start.y();
        f.Line(Xa1, Ya1, Xang, Yang, red);
        f.Soleil.show();
    }

    for (Planet p : kAllPlanets) {
        if (!chosen_[index(p)])
            continue;
        const OrbitPlace place = revolutionPlace(p, orbits_.r, orbits_.angleOf(p));
        f.Circle(f.X, f.Y, place.radius, red);
        // the start mark, 240 twips across the top of the orbit
        f.Line(f.X, f.Y - place.tick - 120, f.X, f.Y - place.tick + 120, red);
        Fond::centre(f.picture(p), f.X + place.dx, f.Y + place.dy);
        f.picture(p).show();
    }
}
