// "Positions particulières" with one of its five planets.
#include "bench.h"

#include "fond/sommaire.h"

#include <QTimer>

namespace {
struct Choice {
    const char *name;
    orb::OptionButton FP2::*option;
};
constexpr Choice kChoices[] = {{"Mercure", &FP2::coche_mercure},
                               {"Vénus", &FP2::coche_venus},
                               {"Mars", &FP2::coche_mars},
                               {"Jupiter", &FP2::coche_jupiter},
                               {"Saturne", &FP2::coche_saturne}};
} // namespace

const char *bench::positionsPlanet(int planet)
{
    return kChoices[planet].name;
}

void bench::enterPositions(Program &program, int planet)
{
    FP2 &fp2 = program.positions.fp2();
    // the planet then "Ok", once the dialog is open
    QTimer::singleShot(0, &fp2, [&fp2, planet] {
        (fp2.*kChoices[planet].option).setValue(true);
        fp2.Valide_planetes.click();
    });
    program.fond.sommaire().choose(program.positions);
}
