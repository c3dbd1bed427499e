#include "core/zodiac.h"

#include "core/numbers.h"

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

QPointF pointAtRadians(QPointF centre, double radius, double radians)
{
    return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

QPointF pointAt(QPointF centre, double radius, double degrees)
{
    return pointAtRadians(centre, radius, kPi * degrees / 180);
}

Rings rings(double stageWidth, double stageHeight)
{
    const double h = stageHeight;
    Rings r{};
    r.centre = {stageWidth - 0.52 * h, h / 2};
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
    const double a = kPi * degrees / 180;
    return {r.centre.x() + r.constellationLabelsX * std::cos(a), r.centre.y() - r.constellationLabelsY * std::sin(a)};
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
    return QStringLiteral("année ") + QString::number(static_cast<qint64>(wholeNumber(year)));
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
    l.earth = pointAtRadians(r.centre, r.earthOrbit, theta);
    l.end = {r.centre.x() - reach * std::cos(theta),
             static_cast<double>(roundHalfEven(r.centre.y() + reach * std::sin(theta)))};
    return l;
}

} // namespace orb::zodiac
