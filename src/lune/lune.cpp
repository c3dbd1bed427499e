// "La Lune": entering the mode, its picture, its step and its texts.
#include "lune/lune.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "core/calendar.h"
#include "core/geometry.h"
#include "core/planets.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>
#include <cmath>

using namespace orb;
using namespace orb::moon;

namespace {
const QColor kLit{0xF0, 0xF0, 0xE0};
const QColor kNight{0x50, 0x50, 0x58};
const QColor kSea{0x30, 0x70, 0xFF};
const QColor kEarthNight{0x18, 0x28, 0x60};
constexpr double kTilt = 5.145;      // the Moon's orbit on the Earth's, degrees
constexpr double kSideStretch = 3;   // the view from the side's heights, stretched
constexpr int kSideSegments = 48;    // the edge-on orbit's segments
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;

// A disc half lit from the left, at the device pixels of `twips` across.
QPixmap halfLit(double twips, double ratio, QColor lit, QColor night)
{
    const int side = std::max(2, int(std::lround(twips / 15 * ratio)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(night);
    p.drawEllipse(QRectF(0, 0, side, side));
    p.setBrush(lit);
    p.drawPie(QRectF(0, 0, side, side), 90 * 16, 180 * 16);
    p.end();
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

QPixmap disc(double twips, double ratio, QColor colour)
{
    return halfLit(twips, ratio, colour, colour);
}

double radiansOf(double degrees)
{
    return degrees * std::numbers::pi / 180;
}
} // namespace

Lune::Lune(Fond &fond, Animation &animation)
    : terre(&fond, [this](double r) { return halfLit(terre.Width(), r, kSea, kEarthNight); }, {0, 0, 600, 600}),
      lune(&fond, [this](double r) { return halfLit(lune.Width(), r, kLit, kNight); }, {0, 0, 300, 300}),
      vue(&fond, [this](double r) { return seenPicture(r); }, {0, 0, 3000, 3000}),
      lune_cote(&fond, [this](double r) { return disc(lune_cote.Width(), r, kLit); }, {0, 0, 180, 180}),
      l_date(&fond, QString(), {0, 0, 6000, 435}, comicFont(13.5), Qt::white, QColor(), Qt::AlignCenter),
      l_vue(&fond, tr("La Lune vue de la Terre"), {0, 0, 5000, 375}, sansFont(12, true), QBColor(7), QColor(),
            Qt::AlignCenter),
      l_phase(&fond, QString(), {0, 0, 6000, 600}, comicFont(21), Qt::white, QColor(), Qt::AlignCenter),
      l_eclairee(&fond, QString(), {0, 0, 6000, 435}, comicFont(13.5), Qt::white, QColor(), Qt::AlignCenter),
      l_jour(&fond, QString(), {0, 0, 6000, 435}, comicFont(13.5), Qt::white, QColor(), Qt::AlignCenter),
      l_pleine(&fond, QString(), {0, 0, 9000, 300}, sansFont(9.75, true), Qt::white, QColor(), kRight),
      l_nouvelle(&fond, QString(), {0, 0, 9000, 300}, sansFont(9.75, true), Qt::white, QColor(), kRight),
      l_eclipse(&fond, QString(), {0, 0, 9000, 300}, sansFont(9.75, true), QBColor(14), QColor(), kRight),
      l_cote(&fond, tr("Vue de côté : l'orbite de la Lune est inclinée de 5,1° sur celle de la Terre (hauteurs × 3)"),
             {0, 0, 12000, 300}, sansFont(9.75), QBColor(7)),
      l_noeud_a(&fond, tr("nœud", "where the Moon's orbit crosses the Earth's"), {0, 0, 900, 270}, sansFont(8.25),
                QBColor(7), QColor(), Qt::AlignCenter),
      l_noeud_d(&fond, tr("nœud", "where the Moon's orbit crosses the Earth's"), {0, 0, 900, 270}, sansFont(8.25),
                QBColor(7), QColor(), Qt::AlignCenter),
      l_sideral(&fond, tr("Mois sidéral : 27,32 jours"), {0, 0, 4000, 300}, sansFont(9.75, true), QBColor(12),
                QColor(), kRight),
      l_synodique(&fond, tr("Mois synodique : 29,53 jours"), {0, 0, 4000, 300}, sansFont(9.75, true), QBColor(14),
                  QColor(), kRight),
      fond_(fond), animation_(animation), f_lune_(&fond)
{
    fond.addMode(*this);
    fond.addBody(terre, planetName(Planet::Terre));
    fond.addBody(lune, tr("Lune", "the Moon's name beside its picture"));
    for (Control *c : std::initializer_list<Control *>{&vue, &lune_cote, &l_date, &l_vue, &l_phase, &l_eclairee,
                                                       &l_jour, &l_pleine, &l_nouvelle, &l_eclipse, &l_cote,
                                                       &l_noeud_a, &l_noeud_d, &l_sideral, &l_synodique}) {
        fond.addStageControl(*c);
        c->hide();
    }
    terre.hide();
    lune.hide();
    f_lune_.onOk([this](const QDateTime &utc) { apply(utc); });
}

void Lune::enter()
{
    animation_.stop();
    fond_.centreOnStage(f_lune_);
    f_lune_.open();
}

void Lune::apply(const QDateTime &utc)
{
    chosen_ = utc.toTimeZone(QTimeZone::utc());
    start_ = julianDay(chosen_.date(), chosen_.time().hour() + chosen_.time().minute() / 60.0);
    steps_ = 0;
    started_ = true;
    startMoonLongitude_ = skyAt(start_).moonLongitude;
    fond_.Cls();
    drawStage();
}

void Lune::drawStage()
{
    Fond &f = fond_;
    f.Montre_boutons_animation();
    // "Changer la date" where "Choix des planètes" stands in "Révolutions"
    f.b_planetes.hide();
    f.Montre_bouton_change_date();
    captions::go.setOff(f.go);
    drawPicture();
    animation_.showDays();
}

void Lune::reset()
{
    steps_ = 0;
    drawStage();
}

bool Lune::redraw()
{
    if (!started_)
        return false;
    drawPicture();
    return true;
}

void Lune::step()
{
    ++steps_;
    placeMoving();
}

bool Lune::stepBack()
{
    if (steps_ == 0)
        return false;
    --steps_;
    placeMoving();
    return true;
}

Lune::Layout Lune::layout() const
{
    const double W = fond_.Width(), H = fond_.Height();
    const double h = drawingHeight(W, H);
    Layout l;
    l.earth = {std::max(0.38 * W, 0.19 * W + 0.30 * h), 0.40 * H};
    l.orbit = 0.25 * h;
    l.sun = {fond_.Soleil.Width() / 2 + 60, l.earth.y()};
    l.seenSize = 0.30 * h;
    l.seen = {0.79 * W, 0.08 * H + 0.20 * h};
    l.sideY = 0.84 * H;
    l.insetOrbit = 0.085 * h;
    l.insetMoon = 0.03 * h;
    l.inset = {W - l.insetOrbit - l.insetMoon - 300, H - l.insetOrbit - l.insetMoon - 200};
    return l;
}

void Lune::drawPicture()
{
    Fond &f = fond_;
    const Layout l = layout();
    f.setAutoRedraw(true);
    moving_.clear();
    // the Sun at the stage's left edge, where the names look for it
    f.X = l.sun.x();
    f.Y = l.sun.y();
    Fond::centre(f.Soleil, l.sun.x(), l.sun.y());
    f.Soleil.show();
    terre.setWidth(0.05 * drawingHeight(f.Width(), f.Height()));
    terre.setHeight(terre.Width());
    lune.setWidth(0.025 * drawingHeight(f.Width(), f.Height()));
    lune.setHeight(lune.Width());
    Fond::centre(terre, l.earth.x(), l.earth.y());
    terre.show();
    vue.setWidth(l.seenSize);
    vue.setHeight(l.seenSize);
    Fond::centre(vue, l.seen.x(), l.seen.y());

    // the texts' places: under the Moon seen from the Earth, and by the views
    const double textLeft = l.seen.x() - 3000, below = l.seen.y() + l.seenSize / 2;
    Fond::place(l_vue, l.seen.y() - l.seenSize / 2 - 450, l.seen.x() - 2500);
    Fond::place(l_phase, below + 120, textLeft);
    Fond::place(l_eclairee, below + 780, textLeft);
    Fond::place(l_jour, below + 1200, textLeft);
    Fond::place(l_date, 150, l.earth.x() - 3000);
    // the next phases and eclipse under them, against the stage's right edge
    const double right = f.Width() - 120;
    Fond::place(l_pleine, below + 1740, right - l_pleine.Width());
    Fond::place(l_nouvelle, below + 2040, right - l_nouvelle.Width());
    Fond::place(l_eclipse, below + 2340, right - l_eclipse.Width());
    const double sideTop = l.sideY - l.orbit * kSideStretch * std::sin(radiansOf(kTilt));
    Fond::place(l_cote, sideTop - 480, 300);
    // the months beside the corner view, on its left
    const double besideInset = l.inset.x() - l.insetOrbit - l.insetMoon - 150;
    Fond::place(l_sideral, l.inset.y() - 330, besideInset - l_sideral.Width());
    Fond::place(l_synodique, l.inset.y() + 30, besideInset - l_synodique.Width());
    vue.show();
    lune.show();
    lune_cote.show();
    drawStill(l);
    placeMoving();
}

void Lune::draw(const Stroke &s)
{
    if (s.circle)
        fond_.Circle(s.x1, s.y1, s.x2, s.colour);
    else
        fond_.Line(s.x1, s.y1, s.x2, s.y2, s.colour);
}

void Lune::drawMoving(const Stroke &s)
{
    draw(s);
    moving_.push_back(s);
}

void Lune::eraseMoving()
{
    for (Stroke s : moving_) {
        s.colour = Qt::black;
        draw(s);
    }
    moving_.clear();
}

// The strokes that stand still: the Sun's rays and the Moon's orbit from
// above; the Sun–Earth line and the Earth from the side; the Sun and the
// Earth's orbit in the corner.
void Lune::drawStill(const Layout &l)
{
    const QColor yellow = QBColor(14), grey = QBColor(8), blue = QBColor(9);
    const double rayEnd = l.earth.x() - l.orbit - 300;
    for (int k = -2; k <= 2; ++k) {
        const double y = l.earth.y() + k * l.orbit * 0.3;
        draw({false, l.sun.x() + fond_.Soleil.Width() / 2 + 120, y, rayEnd, y, yellow});
        // an arrow's head on each ray
        draw({false, rayEnd - 150, y - 90, rayEnd, y, yellow});
        draw({false, rayEnd - 150, y + 90, rayEnd, y, yellow});
    }
    draw({true, l.earth.x(), l.earth.y(), l.orbit, 0, grey});
    // from the side: the Sun, the line from it through the Earth, the Earth
    draw({false, l.sun.x(), l.sideY, l.earth.x() + l.orbit + 600, l.sideY, QBColor(6)});
    draw({true, l.sun.x(), l.sideY, 120, 0, yellow});
    draw({true, l.earth.x(), l.sideY, 150, 0, blue});
    // the corner: the Sun and the Earth's orbit
    draw({true, l.inset.x(), l.inset.y(), l.insetOrbit, 0, blue});
    draw({true, l.inset.x(), l.inset.y(), 90, 0, yellow});
}

void Lune::placeMoving()
{
    Fond &f = fond_;
    const Layout l = layout();
    const double jd = shownInstant();
    const Sky sky = skyAt(jd);
    f.setAutoRedraw(true);
    eraseMoving();
    drawStill(l);

    // from above: the Sun to the left, the Moon anticlockwise from it by its
    // longitude less the Sun's
    const double phase = radiansOf(sky.phase);
    const QPointF moon = polar(l.earth, l.orbit, std::numbers::pi + phase);
    Fond::centre(lune, moon.x(), moon.y());

    // from the side: the Moon's height above the Earth's orbit, and its orbit
    // seen edge-on, which crosses the line at the nodes
    const double node = radiansOf(sky.ascendingNode - sky.sunLongitude);
    auto sidePoint = [&](double angle, double latitude) {
        return QPointF(l.earth.x() - l.orbit * std::cos(angle), l.sideY - l.orbit * kSideStretch * std::sin(radiansOf(latitude)));
    };
    QPointF previous;
    for (int n = 0; n <= kSideSegments; ++n) {
        const double a = 2 * std::numbers::pi * n / kSideSegments;
        const QPointF p = sidePoint(a, kTilt * std::sin(a - node));
        if (n > 0)
            drawMoving({false, previous.x(), previous.y(), p.x(), p.y(), QBColor(7)});
        previous = p;
    }
    const QPointF ascending = sidePoint(node, 0), descending = sidePoint(node + std::numbers::pi, 0);
    drawMoving({true, ascending.x(), ascending.y(), 60, 0, QBColor(7)});
    drawMoving({true, descending.x(), descending.y(), 60, 0, QBColor(7)});
    Fond::place(l_noeud_a, ascending.y() + 120, ascending.x() - l_noeud_a.Width() / 2);
    Fond::place(l_noeud_d, descending.y() + 120, descending.x() - l_noeud_d.Width() / 2);
    const QPointF side = sidePoint(phase, sky.moonLatitude);
    Fond::centre(lune_cote, side.x(), side.y());

    // the corner: the Earth on its orbit, the Moon round it, the direction of
    // the Sun and the Moon's direction at the start
    const QPointF earth = polar(l.inset, l.insetOrbit, radiansOf(sky.sunLongitude + 180));
    const QPointF moonThere = polar(earth, l.insetMoon, radiansOf(sky.moonLongitude));
    drawMoving({true, earth.x(), earth.y(), l.insetMoon, 0, QBColor(8)});
    drawMoving({false, earth.x(), earth.y(), l.inset.x(), l.inset.y(), QBColor(6)});
    const QPointF startDirection = polar(earth, l.insetMoon * 1.8, radiansOf(startMoonLongitude_));
    drawMoving({false, earth.x(), earth.y(), startDirection.x(), startDirection.y(), QBColor(12)});
    drawMoving({true, earth.x(), earth.y(), 45, 0, QBColor(9)});
    drawMoving({true, moonThere.x(), moonThere.y(), 30, 0, QBColor(15)});

    // the Moon seen from the Earth
    const double psi = radiansOf(sky.elongation);
    const double sunKm = 149597870.7 * sky.sunDistance;
    phaseAngle_ = std::atan2(sunKm * std::sin(psi), sky.moonDistance - sunKm * std::cos(psi)) * 180 / std::numbers::pi;
    waxing_ = sky.phase < 180;
    vue.setPicture(seenPicture(vue.widget()->devicePixelRatioF()));
    showTexts(sky);
}

// The Moon's disc as seen from the Earth, its lit limb towards the Sun (to
// the right while it waxes, seen from the northern hemisphere), the terminator
// an ellipse half as wide as the cosine of the phase angle.
QPixmap Lune::seenPicture(double ratio) const
{
    const int side = std::max(2, int(std::lround(vue.Width() / 15 * ratio)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = side / 2.0 - 1;
    p.translate(side / 2.0, side / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kNight);
    p.drawEllipse(QPointF(0, 0), r, r);
    const double w = -r * std::cos(radiansOf(phaseAngle_)); // the terminator's half width
    QPainterPath lit;
    const int n = 90;
    for (int k = 0; k <= n; ++k) { // the lit limb, top to bottom
        const double t = std::numbers::pi * k / n;
        const QPointF q(r * std::sin(t), -r * std::cos(t));
        k == 0 ? lit.moveTo(q) : lit.lineTo(q);
    }
    for (int k = n; k >= 0; --k) { // the terminator, bottom to top
        const double t = std::numbers::pi * k / n;
        lit.lineTo(QPointF(w * std::sin(t), -r * std::cos(t)));
    }
    lit.closeSubpath();
    if (!waxing_)
        p.scale(-1, 1);
    p.setBrush(kLit);
    p.drawPath(lit);
    p.end();
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(image);
}

QString Lune::phaseText(PhaseName name) const
{
    switch (name) {
    case PhaseName::New: return tr("Nouvelle lune");
    case PhaseName::WaxingCrescent: return tr("Premier croissant");
    case PhaseName::FirstQuarter: return tr("Premier quartier");
    case PhaseName::WaxingGibbous: return tr("Gibbeuse croissante");
    case PhaseName::Full: return tr("Pleine lune");
    case PhaseName::WaningGibbous: return tr("Gibbeuse décroissante");
    case PhaseName::LastQuarter: return tr("Dernier quartier");
    case PhaseName::WaningCrescent: return tr("Dernier croissant");
    }
    return {};
}

QString Lune::eclipseWords(EclipseKind kind) const
{
    switch (kind) {
    case EclipseKind::SolarTotal: return tr("éclipse totale de Soleil");
    case EclipseKind::SolarAnnular: return tr("éclipse annulaire de Soleil");
    case EclipseKind::SolarPartial: return tr("éclipse partielle de Soleil");
    case EclipseKind::LunarTotal: return tr("éclipse totale de Lune");
    case EclipseKind::LunarPartial: return tr("éclipse partielle de Lune");
    case EclipseKind::LunarPenumbral: return tr("éclipse de Lune par la pénombre");
    case EclipseKind::None: break;
    }
    return {};
}

QString Lune::dayText(double jd) const
{
    const QDate d = dayOf(jd);
    return dateText(d.day(), d.month(), d.year());
}

void Lune::showTexts(const Sky &sky)
{
    const double jd = shownInstant();
    const QDate day = dayOf(jd);
    const int minutes = int(std::lround(hourOf(jd) * 60)) % (24 * 60);
    //: the instant shown: %1 a date, %2 the hour, %3 the minutes
    l_date.setCaption(tr("%1, %2 h %3 TU").arg(dateText(day.day(), day.month(), day.year()))
                          .arg(minutes / 60)
                          .arg(minutes % 60, 2, 10, QLatin1Char('0')));
    l_phase.setCaption(phaseText(phaseName(jd)));
    //: %1 the lit part of the Moon's disc, in whole percent
    l_eclairee.setCaption(tr("éclairée à %1 %").arg(std::lround(sky.litFraction * 100)));
    //: %1 the Moon's age in whole days since the new moon
    l_jour.setCaption(tr("Jour %1 de la lunaison").arg(int(std::floor(age(jd)))));

    // what comes next from the start of the day shown
    const double from = julianDay(day, 0);
    const double full = nextPhase(from, Principal::Full), newMoon = nextPhase(from, Principal::New);
    const Eclipse atFull = eclipseAtPhase(full, Principal::Full), atNew = eclipseAtPhase(newMoon, Principal::New);
    auto line = [&](const QString &text, double when, const Eclipse &e) {
        return e.kind == EclipseKind::None ? text.arg(dayText(when))
                                           : tr("%1 — %2", "a next phase — its eclipse").arg(text.arg(dayText(when)), eclipseWords(e.kind));
    };
    //: %1 a date
    l_pleine.setCaption(line(tr("Prochaine pleine lune : %1"), full, atFull));
    //: %1 a date
    l_nouvelle.setCaption(line(tr("Prochaine nouvelle lune : %1"), newMoon, atNew));
    const Eclipse next = nextEclipse(from);
    l_eclipse.setCaption(isSolar(next.kind) ? tr("Prochaine éclipse : Soleil, %1").arg(dayText(next.jd))
                                            : tr("Prochaine éclipse : Lune, %1").arg(dayText(next.jd)));
}

QString Lune::situationTitle() const
{
    if (!started_)
        return name();
    const double jd = shownInstant();
    const QDate day = dayOf(jd);
    const int minutes = int(std::lround(hourOf(jd) * 60)) % (24 * 60);
    const PhaseName phase = phaseName(jd);
    //: the situation's title: %1 the mode, %2 a date, %3 the hour, %4 the minutes, %5 the phase's name
    QString title = tr("%1 — %2, %3 h %4 TU, %5")
                        .arg(name(), dateText(day.day(), day.month(), day.year()))
                        .arg(minutes / 60)
                        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                        .arg(phaseText(phase).toLower());
    if (phase == PhaseName::New || phase == PhaseName::Full) {
        const Principal principal = phase == PhaseName::New ? Principal::New : Principal::Full;
        const Eclipse e = eclipseAtPhase(nextPhase(julianDay(day, 0), principal), principal);
        if (e.kind != EclipseKind::None)
            title += isSolar(e.kind) ? tr(", éclipse de Soleil") : tr(", éclipse de Lune");
    }
    return title;
}
