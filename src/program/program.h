// The one place that assembles the program: the stage, the homes of what two
// modes share (the animation, the Earth's rotation), and the modes, each of
// which registers itself with Fond as it is made: the menu offers them in the
// order of the lines below. main, the tests and the benchmarks all start the
// program through it.
#pragma once

#include "animation/animation.h"
#include "fond/fond.h"
#include "stage/mode.h"
#include "lune/lune.h"
#include "positions/positions.h"
#include "revolutions/revolutions.h"
#include "rotation/rotation.h"
#include "saisons/saisons.h"
#include "visibilite/visibilite.h"
#include "zodiaque/zodiaque.h"

#include <QRect>

// Sets what the program's windows expect of the application: the style and
// the font substitutes. Call once the QApplication exists.
void prepareApplication();

struct Program {
    // `screen` is the rectangle the stage covers: the primary screen by default.
    explicit Program(QRect screen = QRect()) : fond(screen) {}

    Fond fond;
    Animation animation{fond};
    Rotation rotation{fond};
    // the modes, in the menu's order: a new mode is one more line here
    Revolutions revolutions{fond, animation};
    Visibilite visibilite{fond, rotation};
    Positions positions{fond, animation};
    Zodiaque zodiaque{fond, rotation};
    Lune lune{fond, animation};
    Saisons saisons{fond, animation};
};
