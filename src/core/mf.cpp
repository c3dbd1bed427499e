#include "core/mf.h"

#include <cmath>

namespace MF {


double ArcCos(double x)
{
    if (x >= 1)
        return 0;
    if (x <= -1)
        return 4 * std::atan(1.0);
    const double s = std::sqrt(-x * x + 1);
    return std::atan(-x / s) + 2 * std::atan(1.0);
}

double ProduitScalaire(double x1, double y1, double x2, double y2)
{
    return x1 * x2 + y1 * y2;
}

double Norme(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

double AngleVecteurs(double x1, double y1, double x2, double y2, std::int16_t precision)
{
    const double l1 = Norme(x1, y1);
    const double l2 = Norme(x2, y2);
    if (l1 == 0 || l2 == 0)
        return 0;
    const double q = ProduitScalaire(x1, y1, x2, y2) / (l2 * l1);
    const double d = ArcCos(q) * 180 / (4 * std::atan(1.0));
    if (precision == 10)
        return double(static_cast<float>(Arrondi(d * 10)) / 10.0f);
    return Arrondi(d);
}

std::int16_t Arrondi(double v)
{
    const double f = std::floor(v);
    return static_cast<std::int16_t>(v - f < 0.5 ? f : f + 1);
}

QString degreesText(double degrees, const QLocale &locale)
{
    // 'g' with enough digits gives the shortest text that reads back as the value
    // (22.8f widened to double prints as 22.8 at 7 significant digits). An angle
    // is at most 360°: no thousands separator ever shows.
    return locale.toString(degrees, 'g', 7) + QStringLiteral("°");
}

} // namespace MF
