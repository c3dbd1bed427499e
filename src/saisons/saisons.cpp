#include "saisons/saisons.h"

#include "fond/captions.h"
#include "fond/fond.h"
#include "core/calendar.h"
#include "saisons/places.h"
#include "stage/fonts.h"
#include "stage/services.h"

#include <QLabel>
#include <QLocale>
#include <cmath>
#include <numbers>
#include <utility>

using namespace orb;
using namespace saisons;

namespace {
constexpr double kDegree = std::numbers::pi / 180;

// The stage is laid out on a 15360 x 11520-twip plan (a 1024 x 768 screen),
// enlarged evenly to the stage and centred across it.
struct Plan {
    double s = 1, x0 = 0, y0 = 0;
    explicit Plan(const Fond &f)
    {
        s = std::min(f.Width() / 15360, f.Height() / 11520);
        x0 = (f.Width() - 15360 * s) / 2;
        y0 = (f.Height() - 11520 * s) / 2;
    }
    double x(double v) const { return x0 + v * s; }
    double y(double v) const { return y0 + v * s; }
    double len(double v) const { return v * s; }
    TwipRect rect(double l, double t, double w, double h) const { return {x(l), y(t), len(w), len(h)}; }
};

// the orbit seen from above and a little aside: an ellipse
constexpr double kOrbitX = 5900, kOrbitY = 2950, kOrbitA = 2700, kOrbitB = 1150;
// the Earth seen from the side
constexpr double kSideX = 13000, kSideY = 3350, kSideR = 2000;
// the curve's box
constexpr double kCurveL = 7700, kCurveT = 6450, kCurveW = 7100, kCurveH = 4150;
constexpr double kFiguresL = 450;

const QColor kOrbit = QColor(0x55, 0x55, 0xFF);
const QColor kDayFill(0x2E, 0x6C, 0xC0), kNightFill(0x10, 0x16, 0x3C);
const QColor kPlaceDay(0xFF, 0xFF, 0x55), kPlaceNight(0x90, 0x90, 0x90);
const QColor kCompared(0x55, 0xFF, 0xFF);

// The screen angle of the Earth on its orbit: the December solstice on the
// right, the March equinox at the back (top), the Earth going anticlockwise.
QPointF earthOnOrbit(const Plan &p, double sunLongitude)
{
    const double a = (sunLongitude + 180 - 90) * kDegree; // the Earth's heliocentric longitude, turned
    return {p.x(kOrbitX + kOrbitA * std::cos(a)), p.y(kOrbitY - kOrbitB * std::sin(a))};
}

QFont display(const Plan &p, double points) { return comicFont(points * p.s); }
QFont small(const Plan &p, double points, bool bold = false) { return sansFont(points * p.s, bold); }

void setFont(Label &l, const QFont &font)
{
    if (l.ownFont() != font) // a step moves labels, it need not lay out their text again
        l.setOwnFont(font);
}
} // namespace

Saisons::Saisons(Fond &fond, Animation &animation)
    : l_mars(&fond, tr("Équinoxe de mars"), {0, 0, 2400, 330}, sansFont(9.75), Qt::white, QColor(), Qt::AlignHCenter),
      l_juin(&fond, tr("Solstice de juin"), {0, 0, 2400, 330}, sansFont(9.75), Qt::white, QColor(), Qt::AlignRight),
      l_septembre(&fond, tr("Équinoxe de septembre"), {0, 0, 2400, 330}, sansFont(9.75), Qt::white, QColor(),
                  Qt::AlignHCenter),
      l_decembre(&fond, tr("Solstice de décembre"), {0, 0, 2400, 330}, sansFont(9.75), Qt::white, QColor(),
                 Qt::AlignLeft),
      l_distance(&fond, QString(), {0, 0, 6000, 360}, sansFont(11, true), Qt::white, QColor(), Qt::AlignHCenter),
      l_vue(&fond, tr("La Terre vue de côté"), {0, 0, 4400, 360}, sansFont(11, true), Qt::white, QColor(),
            Qt::AlignHCenter),
      l_lumiere(&fond, tr("Lumière du Soleil"), {0, 0, 1900, 330}, sansFont(9), QColor(0xFF, 0xFF, 0x80), QColor(),
                Qt::AlignHCenter),
      l_jour(&fond, tr("jour"), {0, 0, 1000, 330}, sansFont(10, true), Qt::white, QColor(), Qt::AlignHCenter),
      l_nuit(&fond, tr("nuit"), {0, 0, 1000, 330}, sansFont(10, true), Qt::white, QColor(), Qt::AlignHCenter),
      l_nord(&fond, tr("N", "the North Pole's end of the axis"), {0, 0, 400, 330}, sansFont(10, true), Qt::white),
      l_lieu(&fond, QString(), {0, 0, 3000, 330}, sansFont(9.75, true), kPlaceDay, QColor(), Qt::AlignRight),
      l_date(&fond, QString(), {0, 0, 7000, 500}, comicFont(16), Qt::white),
      l_place(&fond, QString(), {0, 0, 7000, 500}, comicFont(14), kPlaceDay),
      l_duree(&fond, QString(), {0, 0, 7000, 600}, comicFont(20), Qt::white),
      l_hauteur(&fond, QString(), {0, 0, 7000, 600}, comicFont(20), Qt::white),
      l_polaire(&fond, QString(), {0, 0, 7000, 600}, comicFont(20), QColor(0xFF, 0x80, 0x80)),
      l_courbe(&fond, tr("Durée du jour au fil de l'année"), {0, 0, 4200, 360}, sansFont(11, true), Qt::white),
      l_legende(&fond, QString(), {0, 0, 3400, 330}, sansFont(9.75, true), kPlaceDay, QColor(), Qt::AlignRight),
      l_legende2(&fond, QString(), {0, 0, 3400, 330}, sansFont(9.75, true), kCompared, QColor(), Qt::AlignRight),
      fond_(fond), animation_(animation), f_saisons_(&fond)
{
    fond.addMode(*this);
    for (int h = 0; h <= 24; h += 6)
        l_heures.push_back(std::make_unique<Label>(&fond, tr("%1 h", "hours on the curve's scale").arg(h),
                                                   TwipRect{0, 0, 700, 300}, sansFont(9), Qt::white, QColor(),
                                                   Qt::AlignRight));
    // the months under the curve, short
    static const char *const kMonths[12] = {
        QT_TR_NOOP("janv."), QT_TR_NOOP("févr."), QT_TR_NOOP("mars"), QT_TR_NOOP("avr."),
        QT_TR_NOOP("mai"),   QT_TR_NOOP("juin"),  QT_TR_NOOP("juil."), QT_TR_NOOP("août"),
        QT_TR_NOOP("sept."), QT_TR_NOOP("oct."),  QT_TR_NOOP("nov."), QT_TR_NOOP("déc.")};
    // in large text, where the short names do not fit: their initials
    struct Initial {
        const char *source, *comment;
    };
    static const Initial kInitials[12] = {
        QT_TRANSLATE_NOOP3("Saisons", "J", "janvier"), QT_TRANSLATE_NOOP3("Saisons", "F", "février"),
        QT_TRANSLATE_NOOP3("Saisons", "M", "mars"),    QT_TRANSLATE_NOOP3("Saisons", "A", "avril"),
        QT_TRANSLATE_NOOP3("Saisons", "M", "mai"),     QT_TRANSLATE_NOOP3("Saisons", "J", "juin"),
        QT_TRANSLATE_NOOP3("Saisons", "J", "juillet"), QT_TRANSLATE_NOOP3("Saisons", "A", "août"),
        QT_TRANSLATE_NOOP3("Saisons", "S", "septembre"), QT_TRANSLATE_NOOP3("Saisons", "O", "octobre"),
        QT_TRANSLATE_NOOP3("Saisons", "N", "novembre"), QT_TRANSLATE_NOOP3("Saisons", "D", "décembre")};
    for (std::size_t m = 0; m < 12; ++m) {
        l_mois.push_back(std::make_unique<Label>(&fond, tr(kMonths[m]), TwipRect{0, 0, 600, 300}, sansFont(8.25),
                                                 Qt::white, QColor(), Qt::AlignHCenter));
        l_mois.back()->setShortCaption(tr(kInitials[m].source, kInitials[m].comment));
    }
    std::vector<Label *> all{&l_mars, &l_juin,  &l_septembre, &l_decembre, &l_distance, &l_vue,    &l_lumiere,
                             &l_jour, &l_nuit,  &l_nord,      &l_lieu,     &l_date,     &l_place,  &l_duree,
                             &l_hauteur, &l_polaire, &l_courbe, &l_legende, &l_legende2};
    for (auto &l : l_heures)
        all.push_back(l.get());
    for (auto &l : l_mois)
        all.push_back(l.get());
    for (Label *l : all) {
        fond.addStageControl(*l);
        l->hide();
    }
    f_saisons_.onOk([this](const SeasonChoice &c) { apply(c); });
}

Saisons::~Saisons() = default;

void Saisons::enter()
{
    animation_.stop();
    fond_.centreOnStage(f_saisons_);
    f_saisons_.open();
}

void Saisons::apply(const SeasonChoice &c)
{
    choice_ = c;
    date_ = c.date;
    entered_ = true;
    animation_.stop();
    drawStage();
}

void Saisons::drawStage()
{
    Fond &f = fond_;
    f.Cls();
    moving_.clear();
    drawPicture();
    f.Montre_boutons_animation();
    f.b_planetes.hide();
    f.Montre_bouton_change_date();
    captions::go.setOff(f.go);
}

void Saisons::reset()
{
    date_ = choice_.date;
    drawStage();
}

bool Saisons::redraw()
{
    if (!entered_)
        return false;
    moving_.clear();
    drawPicture();
    return true;
}

void Saisons::step()
{
    if (date_ >= QDate(F_Saisons::kLastYear, 12, 31))
        return;
    newDate(date_.addDays(1));
}

bool Saisons::stepBack()
{
    if (date_ <= choice_.date || date_ <= QDate(F_Saisons::kFirstYear, 1, 1))
        return false;
    newDate(date_.addDays(-1));
    return true;
}

void Saisons::newDate(const QDate &date)
{
    if (date.year() != date_.year()) { // the curves of another year
        fond_.Cls();
        moving_.clear();
    }
    date_ = date;
    drawPicture();
}

QString Saisons::durationText(double hours)
{
    const int minutes = wholeMinutes(hours);
    return tr("%1 h %2 min", "a length of day: 8 h 05 min")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString Saisons::placeName() const
{
    if (const Place *p = placeNamed(choice_.place))
        return shownName(*p);
    return tr("latitude %1", "a place given by its latitude: latitude 45,5° N").arg(latitudeText(choice_.latitude));
}

QString Saisons::situationTitle() const
{
    if (!entered_)
        return name();
    const Daylight d = day();
    const QString length = d.kind == DayKind::PolarDay     ? tr("jour polaire")
                           : d.kind == DayKind::PolarNight ? tr("nuit polaire")
                                                           : tr("jour de %1").arg(durationText(d.hours));
    //: the situation's title: %1 the mode's name, %2 the place, %3 the date, %4 the day's length
    return tr("%1 — %2, %3 : %4")
        .arg(name(), placeName(), dateText(date_.day(), date_.month(), date_.year()), length);
}

void Saisons::draw(const Stroke &s, bool keep)
{
    Fond &f = fond_;
    const int pen = f.DrawWidth();
    f.setDrawWidth(s.pen);
    if (s.circle)
        f.Circle(s.x1, s.y1, s.x2, s.colour);
    else
        f.Line(s.x1, s.y1, s.x2, s.y2, s.colour);
    f.setDrawWidth(pen);
    if (keep)
        moving_.push_back(s);
}

const std::vector<double> &Saisons::curve(double latitude, int year, std::vector<double> &cache,
                                          double &cachedLatitude, int &cachedYear) const
{
    if (cachedLatitude != latitude || cachedYear != year) {
        cache.clear();
        const int days = QDate(year, 1, 1).daysInYear();
        for (int n = 0; n < days; ++n)
            cache.push_back(sunDay(QDate(year, 1, 1).addDays(n), latitude).hours);
        cachedLatitude = latitude;
        cachedYear = year;
    }
    return cache;
}

void Saisons::drawPicture()
{
    Fond &f = fond_;
    f.setAutoRedraw(true);
    const Plan p(f);
    const int pen = f.DrawWidth();
    // what the date before drew, erased
    for (Stroke s : std::exchange(moving_, {})) {
        s.colour = Qt::black;
        draw(s, false);
    }
    auto line = [&](double x1, double y1, double x2, double y2, QColor c, bool moving = false, int width = 0) {
        draw({x1, y1, x2, y2, false, c, width > 0 ? width : pen}, moving);
    };
    auto circle = [&](double x, double y, double r, QColor c, bool moving = false) {
        draw({x, y, r, 0, true, c, pen}, moving);
    };

    // ---- the orbit from above, the Sun in the middle
    const SunPlace sun = sunAt(daysFromJ2000(date_, 12));
    f.X = p.x(kOrbitX);
    f.Y = p.y(kOrbitY);
    Fond::centre(f.Soleil, f.X, f.Y);
    f.Soleil.show();
    const int sides = 144;
    for (int i = 0; i < sides; ++i) {
        const double a1 = 2 * std::numbers::pi * i / sides, a2 = 2 * std::numbers::pi * (i + 1) / sides;
        line(p.x(kOrbitX + kOrbitA * std::cos(a1)), p.y(kOrbitY - kOrbitB * std::sin(a1)),
             p.x(kOrbitX + kOrbitA * std::cos(a2)), p.y(kOrbitY - kOrbitB * std::sin(a2)), kOrbit);
    }
    // the four marks: the Sun's longitude 0, 90, 180, 270
    for (int k = 0; k < 4; ++k) {
        const QPointF m = earthOnOrbit(p, 90.0 * k);
        circle(m.x(), m.y(), p.len(55), Qt::white);
    }
    const QPointF earth = earthOnOrbit(p, sun.longitude);
    line(f.X, f.Y, earth.x(), earth.y(), QColor(0x80, 0x80, 0x40), true);
    // the axis leans towards the December solstice's side of the stage... the
    // June Earth (left) leans its North Pole towards the Sun: to the right
    const double axis = p.len(650);
    const QPointF north(earth.x() + axis * std::sin(kTilt * kDegree), earth.y() - axis * std::cos(kTilt * kDegree));
    line(2 * earth.x() - north.x(), 2 * earth.y() - north.y(), north.x(), north.y(), Qt::white, true);
    Fond::centre(f.Terre, earth.x(), earth.y());
    f.Terre.show();

    // ---- the Earth from the side: the Sun's light from the left, the axis in
    // the picture's plane, leaning towards the Sun by the declination
    const double cx = p.x(kSideX), cy = p.y(kSideY), R = p.len(kSideR);
    for (double dy = -R + 7.5; dy < R; dy += 15) {
        const double w = std::sqrt(R * R - dy * dy);
        line(cx - w, cy + dy, cx, cy + dy, kDayFill, false, 1);
        line(cx, cy + dy, cx + w, cy + dy, kNightFill, false, 1);
    }
    circle(cx, cy, R, QColor(0xC0, 0xC0, 0xC0));
    for (int k = -1; k <= 1; k += 2) { // the light's arrows
        const double y = cy + k * R * 0.72, x1 = cx - R - p.len(1500), x2 = cx - R * 0.72 - p.len(120);
        line(x1, y, x2, y, QColor(0xFF, 0xFF, 0x80));
        line(x2 - p.len(150), y - p.len(90), x2, y, QColor(0xFF, 0xFF, 0x80));
        line(x2 - p.len(150), y + p.len(90), x2, y, QColor(0xFF, 0xFF, 0x80));
    }
    const double d = sunDay(date_, choice_.latitude).declination * kDegree;
    const QPointF up(-std::sin(d), -std::cos(d)); // the axis towards the North Pole, screen directions
    const QPointF across(std::cos(d), -std::sin(d));
    line(cx - up.x() * R * 1.25, cy - up.y() * R * 1.25, cx + up.x() * R * 1.25, cy + up.y() * R * 1.25, Qt::white,
         true);
    // a circle of latitude seen edge on: a chord across the axis
    auto chord = [&](double latitude, QColor c, int width) {
        const double phi = latitude * kDegree;
        const QPointF mid(cx + up.x() * R * std::sin(phi), cy + up.y() * R * std::sin(phi));
        const double half = R * std::cos(phi);
        line(mid.x() - across.x() * half, mid.y() - across.y() * half, mid.x() + across.x() * half,
             mid.y() + across.y() * half, c, true, width);
    };
    chord(0, QColor(0xFF, 0x55, 0x55), pen);
    for (double t : {kTilt, -kTilt})
        chord(t, QColor(0x55, 0xFF, 0x55), pen);
    for (double t : {kPolarCircle, -kPolarCircle})
        chord(t, QColor(0x55, 0xFF, 0xFF), pen);
    // the place's circle: its part in the light (left of the middle) and in the night
    const double phi = choice_.latitude * kDegree;
    const QPointF mid(cx + up.x() * R * std::sin(phi), cy + up.y() * R * std::sin(phi));
    const double half = R * std::cos(phi);
    const QPointF a(mid.x() - across.x() * half, mid.y() - across.y() * half); // towards the Sun: noon
    const QPointF b(mid.x() + across.x() * half, mid.y() + across.y() * half); // midnight
    const int thick = std::max(3, pen * 2);
    if (half > 1) {
        if (a.x() >= cx) // all in the night
            line(a.x(), a.y(), b.x(), b.y(), kPlaceNight, true, thick);
        else if (b.x() <= cx) // all in the light
            line(a.x(), a.y(), b.x(), b.y(), kPlaceDay, true, thick);
        else {
            const double t = (cx - a.x()) / (b.x() - a.x());
            const QPointF cut(cx, a.y() + t * (b.y() - a.y()));
            line(a.x(), a.y(), cut.x(), cut.y(), kPlaceDay, true, thick);
            line(cut.x(), cut.y(), b.x(), b.y(), kPlaceNight, true, thick);
        }
    }
    circle(a.x(), a.y(), p.len(70), QColor(0xFF, 0x40, 0x40), true);
    circle(a.x(), a.y(), p.len(35), QColor(0xFF, 0x40, 0x40), true);

    // ---- the curve of the day's length through the year
    const double L = p.x(kCurveL), T = p.y(kCurveT), W = p.len(kCurveW), H = p.len(kCurveH);
    line(L, T, L + W, T, QColor(0x80, 0x80, 0x80));
    line(L, T + H, L + W, T + H, QColor(0xC0, 0xC0, 0xC0));
    line(L, T, L, T + H, QColor(0xC0, 0xC0, 0xC0));
    line(L + W, T, L + W, T + H, QColor(0x80, 0x80, 0x80));
    for (int h = 6; h < 24; h += 6)
        line(L, T + H * (1 - h / 24.0), L + W, T + H * (1 - h / 24.0), QColor(0x50, 0x50, 0x50));
    const int year = date_.year();
    const int days = QDate(year, 1, 1).daysInYear();
    auto dayX = [&](double n) { return L + W * n / days; };
    auto hoursY = [&](double h) { return T + H * (1 - h / 24); };
    for (int m = 2; m <= 12; ++m) {
        const double x = dayX(QDate(year, m, 1).dayOfYear() - 1);
        line(x, T + H, x, T + H - p.len(120), QColor(0xC0, 0xC0, 0xC0));
    }
    for (QPointF corner : {QPointF(L, T), QPointF(L + W, T), QPointF(L, T + H), QPointF(L + W, T + H)})
        circle(corner.x(), corner.y(), p.len(20), QColor(0xC0, 0xC0, 0xC0));
    auto trace = [&](const std::vector<double> &hours, QColor c, bool moving) {
        for (int n = 0; n + 1 < int(hours.size()); ++n)
            line(dayX(n + 0.5), hoursY(hours[std::size_t(n)]), dayX(n + 1.5), hoursY(hours[std::size_t(n + 1)]), c,
                 moving);
    };
    // the curves stand for the year: a new year clears the stage first (newDate)
    if (const Place *other = placeNamed(choice_.compared))
        trace(curve(other->latitude, year, curve2_, curve2Latitude_, curve2Year_), kCompared, false);
    trace(curve(choice_.latitude, year, curve_, curveLatitude_, curveYear_), kPlaceDay, false);
    const double n = date_.dayOfYear() - 0.5;
    const double hours = curve_[std::size_t(date_.dayOfYear() - 1)];
    line(dayX(n), T + H, dayX(n), hoursY(hours), QColor(0xFF, 0x40, 0x40), true);
    circle(dayX(n), hoursY(hours), p.len(70), QColor(0xFF, 0x40, 0x40), true);

    showFigures();
    placeLabels();
}

void Saisons::showFigures()
{
    const Daylight d = day();
    const SunPlace sun = sunAt(daysFromJ2000(date_, 12));
    const QLocale here;
    l_distance.setCaption(tr("Distance Terre – Soleil : %1 millions de km").arg(here.toString(sun.distanceKm / 1e6, 'f', 1)));
    l_date.setCaption(dateText(date_.day(), date_.month(), date_.year()));
    l_place.setCaption(choice_.place.isEmpty() ? placeName() : tr("%1 (%2)", "a place and its latitude: Paris (48,86° N)")
                                                                   .arg(placeName(), latitudeText(choice_.latitude)));
    l_duree.setCaption(tr("Durée du jour : %1").arg(durationText(d.hours)));
    QString height = here.toString(d.noonHeight, 'f', 1) + QChar(0xB0);
    height.replace(QLatin1Char('-'), QChar(0x2212)); // the minus sign, as the stage writes years before 0
    l_hauteur.setCaption(tr("Hauteur du Soleil à midi : %1").arg(height));
    l_polaire.setCaption(d.kind == DayKind::PolarDay     ? tr("Jour polaire")
                         : d.kind == DayKind::PolarNight ? tr("Nuit polaire")
                                                         : QString());
    l_lieu.setCaption(choice_.place.isEmpty() ? latitudeText(choice_.latitude) : placeName());
    l_legende.setCaption(placeName());
    const Place *other = placeNamed(choice_.compared);
    l_legende2.setCaption(other ? shownName(*other) : QString());
}

void Saisons::placeLabels()
{
    const Plan p(fond_);
    auto put = [&](Label &l, TwipRect r, const QFont &font, bool shown = true) {
        setFont(l, font);
        l.move(r.left, r.top);
        l.setWidth(r.width);
        l.setHeight(r.height);
        l.setVisible(shown);
    };
    const QFont mark = small(p, 9.75);
    put(l_mars, p.rect(kOrbitX - 1500, kOrbitY - kOrbitB - 420, 3000, 330), mark);
    put(l_septembre, p.rect(kOrbitX - 1500, kOrbitY + kOrbitB + 110, 3000, 330), mark);
    put(l_juin, p.rect(kOrbitX - kOrbitA - 2900, kOrbitY - 165, 2750, 330), mark);
    put(l_decembre, p.rect(kOrbitX + kOrbitA + 150, kOrbitY - 165, 2750, 330), mark);
    put(l_distance, p.rect(kOrbitX - 3500, kOrbitY + kOrbitB + 560, 7000, 360), small(p, 11, true));
    // above the axis's end, clear of "Fin" in the corner
    put(l_vue, p.rect(kSideX - 2700, kSideY - kSideR - 1100, 3600, 360), small(p, 11, true));
    put(l_lumiere, p.rect(kSideX - kSideR - 1850, kSideY - 200, 1900, 330), small(p, 9));
    put(l_jour, p.rect(kSideX - 1100, kSideY + kSideR * 0.55, 800, 330), small(p, 10, true));
    put(l_nuit, p.rect(kSideX + 300, kSideY + kSideR * 0.55, 800, 330), small(p, 10, true));
    const double d = day().declination * kDegree;
    const double nx = kSideX - std::sin(d) * kSideR * 1.25, ny = kSideY - std::cos(d) * kSideR * 1.25;
    put(l_nord, p.rect(nx + 60, ny - 250, 400, 330), small(p, 10, true));
    // the place, beside its mark (at noon, on the side of the Sun)
    const double phi = choice_.latitude * kDegree;
    const double ax = kSideX - std::sin(d) * kSideR * std::sin(phi) - std::cos(d) * kSideR * std::cos(phi);
    const double ay = kSideY - std::cos(d) * kSideR * std::sin(phi) + std::sin(d) * kSideR * std::cos(phi);
    put(l_lieu, p.rect(ax - 3150, ay - (ay < kSideY ? 330 : 0), 3000, 330), small(p, 9.75, true));

    put(l_date, p.rect(kFiguresL, 5650, 7000, 520), display(p, 16));
    put(l_place, p.rect(kFiguresL, 6250, 7000, 480), display(p, 14));
    put(l_duree, p.rect(kFiguresL, 7150, 7000, 600), display(p, 20));
    put(l_hauteur, p.rect(kFiguresL, 7950, 7000, 600), display(p, 20));
    put(l_polaire, p.rect(kFiguresL, 8750, 7000, 600), display(p, 20), !l_polaire.Caption().isEmpty());

    put(l_courbe, p.rect(kCurveL, kCurveT - 760, 4200, 360), small(p, 11, true));
    put(l_legende, p.rect(kCurveL + kCurveW - 3400, kCurveT - 760, 3400, 330), small(p, 9.75, true));
    put(l_legende2, p.rect(kCurveL + kCurveW - 3400, kCurveT - 420, 3400, 330), small(p, 9.75, true),
        !l_legende2.Caption().isEmpty());
    for (std::size_t i = 0; i < l_heures.size(); ++i) {
        const double y = kCurveT + kCurveH * (1 - double(i) / 4);
        put(*l_heures[i], p.rect(kCurveL - 800, y - 150, 700, 300), small(p, 9));
    }
    const int year = date_.year();
    const int days = QDate(year, 1, 1).daysInYear();
    for (int m = 1; m <= 12; ++m) {
        const double middle = (QDate(year, m, 1).dayOfYear() - 1 + QDate(year, m, 1).daysInMonth() / 2.0) / days;
        put(*l_mois[std::size_t(m - 1)], p.rect(kCurveL + kCurveW * middle - 300, kCurveT + kCurveH + 60, 600, 300),
            small(p, 8.25));
    }
}
