// The rows of the initial-configuration window.
#include "multiorb/InputTable.h"

#include <array>

namespace multiorb {

namespace {

// Holds one constant row per input field, joining its bar, its texts and number formats, and its
// admissible limits, and hands the whole table out through InputRows. A bar position is the
// field's value times the row's factor, so a mass of 0.25 stands at 2500. Bar range and limits are
// separate settings, and a bar may cover less than the field admits. The messages repeat the
// limits as plain text, so a changed limit needs its message changed too; the two angle rows,
// limited to -180 and 180, carry none.
constexpr const char* MassMessage = "Admissible values of mass ratio m/M are between 0 and 1.";
// Serves both ends of the distance row, whose limits are 0.2 and 40. The bar starts at the same
// lower limit (400 / 2000 = 0.2) but ends at 20000 / 2000 = 10 AU, so larger distances can be
// typed but lie beyond the bar.
constexpr const char* DistanceMessage =
    "Admissible values of distance are between 0.2 and 40 astronomical units.";
// The bar covers only part of this range: 13000 / 10000 = 1.3, while the field's upper limit is 3.
// Widening the bar means changing barMax, not the limit or this text.
constexpr const char* VelocityMessage =
    "Admissible values are between 0.0 and 3.0 units of the unperturbed circular velocity.";
constexpr const char* RadiusMessage =
    "Admissible values of the planet radius are between 0.05 and 1.0 of the star radius.";
// Here the limits are lengths in AU, and the bar covers them exactly: 1000 / 100000 = 0.01 and
// 5000 / 100000 = 0.05. Changing a limit therefore means changing the bar's end as well to keep
// the two together.
constexpr const char* SunRadiusMessage =
    "Admissible values of the star (sun) radius are between 0.01 and 0.05 astronomical units.";

// focusFormat: the texts with all their digits (the activation, a planet
// loaded from the list); emptyFormat: an empty angle field (or "-") gets its
// last value back. A row that does not correct (corrects = false) moves its
// bar to the end the value passed, and the bar's value is the field's.
const std::array<orv::ParameterRow, InputRowCount> kRows = {{
    {.parameter = "InputMass", .record = RowMass,
     .barMin = 0, .barMax = 10000, .factor = 10000, .smallChange = 1, .largeChange = 100,
     .caption = "Mass (ratio to the sun)", .units = "", .tip = " Mass of the planet (ratio to the sun) ",
     .barFormat = "0.0####", .checkFormat = "0.0######", .focusFormat = "0.0#########",
     .correctedFormat = "0.0####",
     .title = "Mass Ratio",
     .low = {.value = 0, .message = MassMessage}, .high = {.value = 1, .message = MassMessage},
     .quantity = "the mass ratio of a planet"},
    {.parameter = "InputDistance", .record = RowDistance,
     .barMin = 400, .barMax = 20000, .factor = 2000, .smallChange = 10, .largeChange = 200,
     .caption = "Initial Distance:", .units = "(astronomical units)",
     .tip = " Initial distance from the star ",
     .barFormat = "#0.0###", .checkFormat = "#0.0#####", .focusFormat = "#0.0##########",
     .title = "Distance",
     .low = {.value = 0.2, .message = DistanceMessage},
     .high = {.value = 40, .message = DistanceMessage},
     .corrects = false,
     .quantity = "the initial distance of a planet", .unit = " AU"},
    {.parameter = "InputPosition", .record = RowPosition,
     .barMin = -18000, .barMax = 18000, .factor = 100, .smallChange = 100, .largeChange = 1000,
     .keys = orv::BoxKeys::Angle,
     .caption = "Angular Position:", .units = "(in degrees)",
     .tip = " Initial angular position of the planet ",
     .barFormat = "##0.0", .checkFormat = "##0.0###", .focusFormat = "##0.0#####",
     .emptyFormat = "##0.0###",
     .title = "Angular Position",
     .low = {.value = -180}, .high = {.value = 180}, .corrects = false,
     .quantity = "the angular position of a planet", .unit = " degrees"},
    {.parameter = "InputVelocity", .record = RowVelocity,
     .barMin = 0, .barMax = 13000, .factor = 10000, .smallChange = 10, .largeChange = 200,
     .caption = "Initial Velocity:", .units = "(units of the circular veloc.)",
     .tip = " Initial velocity (in units of the circular velocity) ",
     .barFormat = "0.000", .checkFormat = "0.0#####", .focusFormat = "0.0##########",
     .correctedFormat = "0.0",
     .title = "Initial Velocity:",
     .low = {.value = 0, .message = VelocityMessage},
     .high = {.value = 3, .message = VelocityMessage},
     .quantity = "the initial velocity of a planet"},
    {.parameter = "InputDirection", .record = RowDirection,
     .barMin = -18000, .barMax = 18000, .factor = 100, .smallChange = 100, .largeChange = 1000,
     .keys = orv::BoxKeys::Angle,
     .caption = "Direction of Velocity:", .units = "(degrees from the radius)",
     .tip = " Direction of the initial velocity ",
     .barFormat = "0.000", .checkFormat = "##0.0###", .focusFormat = "##0.0#####",
     .emptyFormat = "##0.0###",
     .title = "Direction of Velocity",
     .low = {.value = -180}, .high = {.value = 180}, .corrects = false,
     .quantity = "the direction of a planet's velocity", .unit = " degrees"},
    {.parameter = "InputRadiusRatio", .record = RowRadius,
     .barMin = 500, .barMax = 5000, .factor = 10000, .smallChange = 10, .largeChange = 100,
     .caption = "Radius of the Planet:", .units = "(ratio to the sun radius)",
     .tip = " Radius of the planet (ratio to the radius of the star) ",
     .barFormat = "0.0###", .checkFormat = "0.0####", .focusFormat = "##0.0#####",
     .correctedFormat = "0.0###",
     .title = "Radius of the planet",
     .low = {.value = 0.05, .message = RadiusMessage},
     .high = {.value = 1, .message = RadiusMessage},
     .quantity = "the radius of a planet (ratio to the star's)"},
    {.parameter = "StarRadius", .record = -1,
     .barMin = 1000, .barMax = 5000, .factor = 100000, .smallChange = 10, .largeChange = 100,
     .caption = "Radius of the Sun:", .units = "(astronomical units)",
     .tip = " Radius of the star ",
     .barFormat = "0.0####", .checkFormat = "0.00###", .focusFormat = "##0.0#####",
     .title = "Radius of the star",
     .low = {.value = 0.01, .message = SunRadiusMessage},
     .high = {.value = 0.05, .message = SunRadiusMessage},
     .corrects = false,
     .quantity = "the radius of the star", .unit = " AU"},
}};

}  // namespace

// The span refers to the one constant table and copies nothing, so it stays valid while the
// program runs. Rows stand in the order mass, distance, position, velocity, direction, planet
// radius, star radius, which a caller picking a row by index depends on. A larger InputRowCount
// without a new row would still compile and leave a default row at the end.
std::span<const orv::ParameterRow, InputRowCount> InputRows() { return kRows; }

}  // namespace multiorb
