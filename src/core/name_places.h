// Where the names of the bodies stand on the stage: each beside its picture, on
// the side turned away from the Sun, and turned round its picture, then moved
// further out, when it would cover another picture, another name or what must
// stay clear (the controls), or leave the stage. Pure geometry, in any one unit
// of length (the stage draws it in logical pixels), y downwards.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace orb {

// A body to name: the box of its picture and the size of its name.
struct NameToPlace {
    QRectF body;
    QSizeF name;
};

// The names' places, in the order of `bodies`. A name is tried first straight
// out from the Sun through its body's centre (straight down for the Sun's own,
// and for a body whose centre lies within its picture's half-size of the Sun),
// `gap` from the picture's edge; then at angles turned further and further
// from there on either side, 20 degrees at a time, all round; then all round
// again, one name's height further out each time, four times. The first place
// that covers nothing and stands nearer its own picture than any other is
// taken; where there is none, the one that covers least, and of those the one
// that stands near fewest other pictures. The names are
// placed in the order given, each keeping clear of those placed before it.
struct NamePlace {
    QRectF box;
    bool beside = true; // false when pushed further out than `gap` from its picture
};
std::vector<NamePlace> placeNames(QPointF sun, const std::vector<NameToPlace> &bodies,
                                  const std::vector<QRectF> &keepClear, const QRectF &stage, double gap);

} // namespace orb
