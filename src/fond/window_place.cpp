#include "fond/window_place.h"

#include <algorithm>

namespace orb {

QRect windowPlace(const QRect &available, const QMargins &frame)
{
    const QRect room = available.marginsRemoved(frame);
    // Whole multiples of 4 x 3, so that the stage keeps exactly the shape of a 1024 x 768 one.
    const int unit = std::max(1, std::min({kWindowSize.width() / 4, room.width() / 4, room.height() / 3}));
    QRect inside(QPoint(), QSize(4 * unit, 3 * unit));
    inside.moveCenter(room.center());
    return inside;
}

} // namespace orb
