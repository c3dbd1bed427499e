// "Positions particulières": what the starting picture and the step share about
// the planet that moves with the Earth.
#pragma once

#include "fond.h"
#include "numbers.h"
#include "orbits.h"

namespace positions {

// The chosen planet as the stage holds it: its picture, the centre of that
// picture at its last drawing (the end of the lines the next step erases) and
// its orbital angle.
struct CompanionBody {
    orb::Picture &picture;
    float &xc, &yc;
    orb::GrowingAngle &angle;
};

inline CompanionBody companionBody(Fond &f, orb::Companion c)
{
    switch (c) {
    case orb::Companion::Venus: return {f.Vénus, f.Xc_v, f.Yc_v, f.a_venus};
    case orb::Companion::Mars: return {f.Mars, f.Xc_ma, f.Yc_ma, f.a_mars};
    case orb::Companion::Jupiter: return {f.jupiter, f.Xc_j, f.Yc_j, f.a_jupiter};
    case orb::Companion::Saturne: return {f.saturne, f.Xc_s, f.Yc_s, f.a_saturne};
    case orb::Companion::Mercure: break;
    }
    return {f.Mercure, f.Xc_me, f.Yc_me, f.a_mercure};
}

// Stores the centre of a picture as read back from its place, Left + Width / 2
// and Top + Height / 2, in the stage's single-precision centre variables.
inline void storeCentre(const orb::Picture &p, float &xc, float &yc)
{
    xc = orb::toSingle(p.Left() + p.Width() / 2);
    yc = orb::toSingle(p.Top() + p.Height() / 2);
}

} // namespace positions
