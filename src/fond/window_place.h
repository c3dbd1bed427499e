// Where --fenetre puts the stage's window: a pure rule of the screen's
// available area (the work area, without the panels) and of the window
// manager's frame, tested without windows.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace orb {

// The size of the stage in a window where the screen has room for it, in pixels.
inline constexpr QSize kWindowSize(1024, 768);

// The inside of the window: 1024 x 768 or, where `available` less the `frame`
// (title bar and borders, none before the window manager has framed it) is
// smaller, the largest 4:3 size that fits it; centred so that the framed
// window lies inside `available`.
QRect windowPlace(const QRect &available, const QMargins &frame = {});

} // namespace orb
