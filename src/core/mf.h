// Module MF: the angle between two directions drawn on the stage, as
// "Positions particulières" shows it at the Earth between the Sun and a planet.
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

namespace MF {

// Arc cosine in radians. Inside (-1, 1) it is atan(-x / sqrt(1 - x^2)) + 2 atan(1);
// a cosine at or past 1 gives 0 and one at or past -1 gives pi, so that exactly
// aligned vectors, or a rounding just past the bounds, never yield a NaN.
double ArcCos(double x);
double ProduitScalaire(double x1, double y1, double x2, double y2);
double Norme(double x, double y);
// Unsigned angle between (x1, y1) and (x2, y2) in degrees, 0 to 180, rounded by
// Arrondi to tenths of a degree when `precision` is 10, to whole degrees for
// any other value. A zero-length vector has no direction: the result is then 0.
double AngleVecteurs(double x1, double y1, double x2, double y2, std::int16_t precision);
// Rounds half up, towards plus infinity: 2.5 -> 3, -2.5 -> -2, -2.6 -> -3.
std::int16_t Arrondi(double v);

// The shortest decimal text of an angle with the degree sign, its decimal
// separator the one of `locale`: 0 -> "0°", 22.8 -> "22,8°" in French (the
// program's own language, whatever the system's locale) and "22.8°" in
// English, 180 -> "180°". The mode passes the locale of the language the
// program speaks, QLocale().
QString degreesText(double degrees, const QLocale &locale = QLocale(QLocale::French, QLocale::France));

} // namespace MF
