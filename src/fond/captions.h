// The captions of the toggle buttons more than one mode shows: each button's
// state is its caption. A mode's own toggles are in its folder.
#pragma once

#include "stage/toggle.h"

namespace captions {
inline constexpr orb::Toggle go{QT_TRANSLATE_NOOP("Toggles", "Go !"), QT_TRANSLATE_NOOP("Toggles", "Pause")};
inline constexpr orb::Toggle visibility{QT_TRANSLATE_NOOP("Toggles", "Visibilité"),
                                        //: hides what "Visibilité" showed
                                        QT_TRANSLATE_NOOP("Toggles", "Cacher")};
inline constexpr orb::Toggle clock{QT_TRANSLATE_NOOP("Toggles", "Voir l'horloge"),
                                   QT_TRANSLATE_NOOP("Toggles", "Cacher l'horloge")};
} // namespace captions
