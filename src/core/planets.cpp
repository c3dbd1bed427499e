/*
 * Holds one row of facts per planet, selected by the Planet's index. The names are marked with
 * QT_TRANSLATE_NOOP, so translation tools collect the French source text that the table stores.
 * planetName translates that text in the "Planets" context, while frenchPlanetName returns it
 * unchanged.
 */
#include "core/planets.h"

#include <QCoreApplication>

namespace orb {

const PlanetFacts &facts(Planet p)
{
    static constexpr std::array<PlanetFacts, kPlanetCount> kTable{{
        {QT_TRANSLATE_NOOP("Planets", "Mercure"), "mercure", 2280, 5760, 180, 180, 0.24, 87.97, 0.39, 0.387},
        {QT_TRANSLATE_NOOP("Planets", "Vénus"), "venus", 2760, 5760, 300, 300, 0.615, 224.7, 0.72, 0.723},
        {QT_TRANSLATE_NOOP("Planets", "Terre"), "terre", 3360, 5760, 300, 300, 1, 365.256, 1, 1},
        //: the planet, not the month
        {QT_TRANSLATE_NOOP("Planets", "Mars"), "mars", 4200, 5760, 225, 225, 1.88, 686.98, 1.5, 1.524},
        {QT_TRANSLATE_NOOP("Planets", "Jupiter"), "jupiter", 4800, 5640, 495, 480, 11.86, 4331.865, 2.5, 5.203},
        {QT_TRANSLATE_NOOP("Planets", "Saturne"), "saturne", 5640, 5640, 900, 465, 29.46, 10760.265, 3.5, 9.539},
        {QT_TRANSLATE_NOOP("Planets", "Uranus"), "uranus", 6840, 5760, 330, 315, 84, 30685, 4.5, 19.18},
        {QT_TRANSLATE_NOOP("Planets", "Neptune"), "neptune", 7560, 5760, 330, 330, 164.78, 60190, 5.5, 30.06},
        {QT_TRANSLATE_NOOP("Planets", "Pluton"), "pluton", 8280, 5880, 180, 180, 247.67, 90560, 6.5, 39.44},
    }};
    // index(p) selects the row, so the rows must follow the order of the Planet enum.
    return kTable[index(p)];
}

QString planetName(Planet p)
{
    return QCoreApplication::translate("Planets", facts(p).name);
}

QString frenchPlanetName(Planet p)
{
    return QString::fromUtf8(facts(p).name);
}

} // namespace orb
