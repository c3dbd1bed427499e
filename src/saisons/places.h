// The places "Les saisons" offers, and latitudes typed by hand: read with the
// French decimal comma, written as the stage shows them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

namespace saisons {

struct Place {
    const char *name; // French, as lessons keep it; translated where it is shown
    double latitude;  // degrees, north positive
};

// Paris ... le pôle Nord, in the list's order.
const std::vector<Place> &places();
// The place of that French name, or none.
const Place *placeNamed(const QString &frenchName);
// The place's name in the language shown.
QString shownName(const Place &place);

// A latitude typed by a user: a number of degrees from -90 to 90, with a comma
// or a point, a minus sign or a hyphen: "48,86", "−20,88". Whole hundredths.
std::optional<double> readLatitude(const QString &typed);
// The latitude as a user types it back: "48,86", "-20,88", "0".
QString typedLatitude(double latitude);
// The latitude as the stage writes it: "48,86° N", "20,88° S", "0°".
QString latitudeText(double latitude);

} // namespace saisons
