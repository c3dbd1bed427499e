// The captions of the toggle buttons more than one mode shows: each button's
// state is its caption. A mode's own toggles are in its folder.
#pragma once

#include "stage/toggle.h"

namespace captions {
inline constexpr orb::Toggle go{"Go !", "Pause"};
inline constexpr orb::Toggle visibility{"Visibilité", "cacher"};
inline constexpr orb::Toggle clock{"Voir l'horloge", "Cacher l'horloge"};
} // namespace captions
