// The captions of the stage's toggle buttons: each button's state is its caption.
#pragma once

#include "stage/toggle.h"

namespace captions {
inline constexpr orb::Toggle go{"Go !", "Pause"};
inline constexpr orb::Toggle angles{"Voir les angles", "Cacher les angles"};
inline constexpr orb::Toggle visibility{"Visibilité", "cacher"};
inline constexpr orb::Toggle clock{"Voir l'horloge", "Cacher l'horloge"};
inline constexpr orb::Toggle ancientZodiac{"Zodiaque antique", "Cacher"};
} // namespace captions
