#include "core/zodiac.h"

#include "core/geometry.h"
#include "core/numbers.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace orb::zodiac {

namespace {
constexpr double kPi = std::numbers::pi;

// Beyond this many degrees a boundary means nothing any more (the offset itself has
// no whole years left in single precision); it is held there so that turning it
// into an integer stays defined whatever offset arrives.
constexpr double kBoundaryLimit = 9007199254740992.0; // 2^53

std::int64_t wholeNumber(double v)
{
    if (!(std::fabs(v) < kBoundaryLimit))
        v = std::copysign(kBoundaryLimit, v);
    return roundHalfEven(v);
}
} // namespace

Rings rings(double stageWidth, double stageHeight)
{
    const double h = drawingHeight(stageWidth, stageHeight);
    Rings r{};
    r.centre = sunPlace(stageWidth, h);
    r.earthOrbit = static_cast<double>(roundHalfEven(h / 7));
    const double calendar = toSingle(h / 4);
    r.calendarOuter = calendar;
    r.calendarInner = calendar - 300;
    r.dayTickInner = calendar - 90;
    r.monthLabels = 0.9 * (calendar - 300);
    r.signsOuter = h / 2.5;
    r.signsInner = 0.95 * h / 2.5;
    r.signLabels = 0.85 * h / 2.5;
    r.constellationsOuter = h / 2.2;
    r.constellationsInner = 0.95 * h / 2.2;
    r.constellationLabelsX = 1.07 * h / 2.2;
    r.constellationLabelsY = 1.05 * h / 2.2;
    return r;
}

QPointF constellationLabelPoint(const Rings &r, double degrees)
{
    const double a = radians(degrees);
    return {r.centre.x() + r.constellationLabelsX * std::cos(a), r.centre.y() - r.constellationLabelsY * std::sin(a)};
}

namespace {
// A boundary in whole degrees brought onto the circle, so that far years keep
// their precision once turned into radians.
double onCircle(std::int64_t degrees)
{
    return double(degrees % 360);
}
} // namespace

Ring calendarRing(const Rings &r)
{
    Ring ring{r.centre, r.calendarOuter, r.calendarInner, {}, {}};
    for (int a = 1; a <= kDaysInYear; ++a)
        ring.ticks.push_back({dayAngle(a), r.dayTickInner});
    for (const Month &m : kMonths) {
        ring.ticks.push_back({dayAngle(m.startDay), r.calendarInner});
        ring.labels.push_back(polar(r.centre, r.monthLabels, monthLabelAngle(m)));
    }
    return ring;
}

Ring signsRing(const Rings &r)
{
    Ring ring{r.centre, r.signsOuter, r.signsInner, {}, {}};
    for (int i = 0; i < kSignCount; ++i) {
        ring.ticks.push_back({radians(signBoundary(i)), r.signsInner});
        ring.labels.push_back(polar(r.centre, r.signLabels, radians(signLabelAngle(i))));
    }
    return ring;
}

Ring constellationsRing(const Rings &r, const Constellations &turned)
{
    Ring ring{r.centre, r.constellationsOuter, r.constellationsInner, {}, {}};
    for (int i = 0; i < kConstellationCount; ++i) {
        ring.ticks.push_back({radians(onCircle(turned.boundary[std::size_t(i)])), r.constellationsInner});
        ring.labels.push_back(constellationLabelPoint(r, onCircle(turned.labelAngle(i))));
    }
    return ring;
}

double dayAngle(int day)
{
    return kPi * 2 * day / kDaysInYear - kPi;
}

double monthLabelAngle(const Month &m)
{
    return kPi * (2 * m.startDay + 30) / kDaysInYear - kPi;
}

float precessionShift(float yearOffset)
{
    return toSingle(static_cast<double>(yearOffset) * 360 / kPrecessionYears);
}

Constellations constellations(float yearOffset)
{
    const double e = precessionShift(yearOffset);
    Constellations c{};
    for (int i = 0; i < kConstellationCount; ++i)
        c.boundary[i] = wholeNumber(e + kBoundaries2000[i]);
    return c;
}

std::int64_t Constellations::labelAngle(int i) const
{
    if (i == kConstellationCount - 1)
        return boundary[i] + 17;
    return (boundary[i] + boundary[i + 1]) / 2; // integer division truncates towards zero
}

std::int64_t Constellations::end(int i) const
{
    return i == kConstellationCount - 1 ? boundary[0] + 360 : boundary[i + 1];
}

QString yearCaption(float yearOffset)
{
    const double year = static_cast<double>(yearOffset) + 2000;
    return QCoreApplication::translate("Zodiac", "année %1",
                                       "the year shown over the zodiac; %1 the year, -500 for 500 BC")
        .arg(static_cast<qint64>(wholeNumber(year)));
}

double earthScreenAngle(float angTerre)
{
    return kPi * angTerre / 180 - kPi;
}

EarthLine earthLine(const Rings &r, float angTerre)
{
    const double theta = earthScreenAngle(angTerre);
    const double reach = r.constellationsOuter;
    EarthLine l;
    l.earth = polar(r.centre, r.earthOrbit, theta);
    const QPointF end = polar(r.centre, -reach, theta); // through the Sun, beyond it
    l.end = {end.x(), static_cast<double>(roundHalfEven(end.y()))};
    return l;
}

} // namespace orb::zodiac
