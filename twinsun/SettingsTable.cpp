/*
 * Holds the settings panel's eight parameters as one constant table, so the controls, the checks
 * and the example-record check take a limit or a text from the same row. Each row joins the key
 * and record field of a value to its start text, scroll bar range, number formats and low and high
 * limits. A limit carries its own message, and lowIn adds a stricter lower limit that applies in
 * the frames named by its bit mask. Nothing here computes or changes state; SettingsRows hands out
 * a view of the table, and SettingsRowOf in the header indexes it by SettingsRow.
 */
#include "twinsun/SettingsTable.h"

#include <array>

#include "twinsun/TwinsunExamples.h"

namespace twinsun {

namespace {

// One bit per InitialFrame value: 1u << 0 | 1u << 1 gives 3, and the centre-of-mass frame's bit,
// 1u << 2 = 4, stays clear. The distance row uses this mask to demand 0.05 when the distance is
// measured from a star, while about the centre of mass its ordinary lower limit of 0 holds.
// Renumbering InitialFrame changes the mask along with it.
constexpr unsigned InStarFrames = 1u << FrameLighter | 1u << FrameHeavier;

// Shared by both limits of the mass ratio, so a value below 0 and one above 1 get the same text.
// Neighbouring literals are joined without a separator, so the space before each closing quote
// must stay.
constexpr const char* MassMessage =
    "Admissible values are between 0 and 1 (in the latter case the mass of the planet equals "
    "the mass of the star).";
// Message of the mass row's lowIn limit, which holds in the lighter star's frame alone; in the
// other two frames the ratio may go down to 0. The row's reason text repeats this sentence, so the
// two must be changed together.
constexpr const char* LighterFrameMessage =
    "You can use this frame of reference if the ratio of masses exceeds 0.01.";
// These bounds lie inside what ComputePairConstants accepts: 1.3 squared is 1.69, below the 2 at
// which the orbit stops being an ellipse, and 0.3 keeps clear of the fall at 0. Widening them past
// about 1.414 would let a value through that ends in a ModelError.
constexpr const char* VelplMessage =
    "Admissible values are between 0.3 and 1.3 units of the unperturbed circular velocity.";
// The limit reaches further than the planet's velocity bar: barMax 15000 over factor 10000 is 1.5,
// while values up to 10 are admissible.
constexpr const char* VelsatMessage =
    "Admissible values are between 0 and 10 units of the unperturbed circular velocity.";
// Serves both limits of the two angle rows. The range is the one WrapDegrees brings angles into,
// and the bars agree with it: 18000 / 100 = 180.
constexpr const char* AngleMessage = "Admissible values are between -180 and 180 degrees";
// The numbers here repeat the row's limits and bar ends: 1000 / 100000 = 0.01 and 10000 / 100000 =
// 0.1. A change to one of them has to be made in all three places.
constexpr const char* StarRadiusMessage =
    "Admissible values are between 0.01 and 0.1 (in units of the Star -- Star distance).";
constexpr const char* PlanetRadiusMessage =
    "Admissible values are between 0.005 and 0.1 (in units of the Planet -- Satellite "
    "planetRadius).";

// Rows must stand in the order of SettingsRow, because SettingsRowOf picks them by position and
// nothing compares the parameter name with the enumerator. A surplus row does not compile, but a
// missing one leaves a default-filled row at the end. Fields must follow their order of
// declaration in ParameterRow, and a field left out takes its default there. Bar numbers are whole
// and scaled by factor: the direction row's 9000 / 100 is its start text 90, and the heavier
// star's 2500 / 100000 is 0.025.
const std::array<orv::ParameterRow, SettingsRowCount> kRows = {{
    {.parameter = "MassRatio", .record = ExMassRatio,
     .text = "0.33", .barMin = 0, .barMax = 10000, .barValue = 1500, .factor = 10000,
     .caption = "Ratio of Stars' Masses:", .units = "(the lighter star to heavier one)",
     .tip = " Ratio of masses m/M (lighter star to heavier) ",
     .barFormat = "0.0###", .checkFormat = "0.0####", .focusFormat = "0.0####",
     .correctedFormat = "0.0#####", .cancelFormat = "#0.0##", .emptyFormat = "0.0#####",
     .title = "Mass of the Planet",
     // A negative ratio can only be pasted; it is refused like one above 1.
     .low = {.value = 0, .message = MassMessage},
     .high = {.value = 1, .message = MassMessage},
     // The lighter star's frame needs a ratio of at least 0.01, as its option does.
     .lowIn = {.contexts = 1u << FrameLighter,
               .limit = {.value = 0.01, .message = LighterFrameMessage, .title = "Reference Frame"},
               .reason = "gives the planet's start relative to the lighter star: You can use this "
                         "frame of reference if the ratio of masses exceeds 0.01."},
     .quantity = "the ratio of the stars' masses"},
    {.parameter = "PrimaryVelocity", .record = ExPrimaryVelocity,
     .text = "1.08", .barMin = 3000, .barMax = 13000, .barValue = 11000, .factor = 10000,
     .caption = "Velocity of the Stars:", .units = "(in units of the circular velocity)",
     .tip = " Initial transverse velocity (in units of the circular velocity) ",
     .barFormat = "##0.0##", .checkFormat = "0.0##", .focusFormat = "0.0###",
     .correctedFormat = "0.0##", .cancelFormat = "0.0##",
     .title = "Velocity of the Planet",
     .low = {.value = 0.3, .message = VelplMessage},
     .high = {.value = 1.3, .message = VelplMessage},
     .quantity = "the velocity of the stars"},
    {.parameter = "SatDistance", .record = ExSatDistance,
     .text = "0.3", .barMin = 0, .barMax = 30000, .barValue = 2500, .factor = 1000,
     .caption = "Planet -- C-of-M Distance:", .units = "(in units of the star--star distance)",
     .tip = "  Distance of the planet (ratio to star-star distance) ",
     .barFormat = "##0.0####", .checkFormat = "#0.0########", .focusFormat = "#0.0########",
     .correctedFormat = "#0.0########", .cancelFormat = "0.0##", .frameFormat = "#0.0#####",
     .title = "Distance of the Satellite",
     // Only a pasted distance is negative.
     .low = {.value = 0,
             .message = "Admissible values are between 0 and 10 (in units of the Planet -- Star "
                        "distance)."},
     .high = {.value = 10,
              .message = "Admissible values of distance should not exceed 10 (in units of the "
                         "Planet -- Star distance).",
              .moveBar = false},
     .lowIn = {.contexts = InStarFrames,
               .limit = {.value = 0.05,
                         .message = "Admissible values are between 0.05 and 10 (in units of the "
                                    "Planet -- Star distance)."},
               .quantity = "the planet's distance from the star"},
     .quantity = "the planet's distance from the centre of mass"},
    {.parameter = "SatAngle", .record = ExSatAngle,
     .text = "0.0", .barMin = -18000, .barMax = 18000, .barValue = 0, .factor = 100,
     .keys = orv::BoxKeys::Angle,
     .caption = "Planet's Angular Position:", .units = "(degrees from the line star--star)",
     .tip = " Angular position of the planet relative star-star line  ",
     .barFormat = "##0.0", .checkFormat = "##0.0", .focusFormat = "##0.0",
     .correctedFormat = "##0.0", .cancelFormat = "##0.0", .frameFormat = "##0.0",
     .emptyFormat = "##0.0###",
     .title = "Angular Position of the Satellite",
     .low = {.value = -180, .message = AngleMessage},
     .high = {.value = 180, .message = AngleMessage},
     .corrects = false,
     .quantity = "the planet's angular position", .unit = " degrees"},
    {.parameter = "SatVelocity", .record = ExSatVelocity,
     .text = "1.0", .barMin = 0, .barMax = 15000, .barValue = 10000, .factor = 10000,
     .caption = "Planet's Initial Velocity:", .units = "(in units of the circular velocity)",
     .tip = " Initial velocity of the planet ",
     .barFormat = "##0.0##", .checkFormat = "#0.0########", .focusFormat = "#0.0########",
     .correctedFormat = "#0.0########", .cancelFormat = "0.0##", .frameFormat = "#0.0#####",
     .title = "Velocity of the Satellite",
     // Only a pasted speed is negative.
     .low = {.value = 0, .message = VelsatMessage},
     .high = {.value = 10, .message = VelsatMessage},
     .quantity = "the planet's velocity"},
    {.parameter = "SatDirection", .record = ExSatDirection,
     .text = "90", .barMin = -18000, .barMax = 18000, .barValue = 9000, .factor = 100,
     .keys = orv::BoxKeys::Angle,
     .caption = "Direction of the Velocity:", .units = "(in degrees from the radius) ",
     .tip = " Direction of the initial velocity of the planet ",
     .barFormat = "##0.0", .checkFormat = "##0.0", .focusFormat = "##0.0",
     .correctedFormat = "##0.0", .cancelFormat = "##0.0", .frameFormat = "##0.0",
     .emptyFormat = "##0.0###",
     .title = "Direction of the Velocity",
     .low = {.value = -180, .message = AngleMessage},
     .high = {.value = 180, .message = AngleMessage},
     .corrects = false,
     .quantity = "the direction of the planet's velocity", .unit = " degrees"},
    {.parameter = "StarRadius", .record = ExStarRadius,
     .text = "0.025", .barMin = 1000, .barMax = 10000, .barValue = 2500, .factor = 100000,
     .caption = "Radius of the Heavier Star:", .units = "(in units of the star--star distance)",
     .tip = " Radius of the heavier star (ratio to star-star distance) ",
     .barFormat = "0.0####", .checkFormat = "0.0####", .focusFormat = "0.0####",
     .correctedFormat = "0.0####", .cancelFormat = "0.0##", .cancelSetsBar = false,
     .title = "Radius of the Star",
     .low = {.value = 0.01, .message = StarRadiusMessage},
     .high = {.value = 0.1, .message = StarRadiusMessage},
     .quantity = "the radius of the heavier star"},
    {.parameter = "PlanetRadius", .record = ExPlanetRadius,
     .text = "0.015", .barMin = 500, .barMax = 10000, .barValue = 1500, .factor = 100000,
     .caption = "Radius of the Lighter Star:", .units = "in units of the star--star distance)",
     .tip = " Radius of the lighter star (ratio to star-star distance) ",
     .barFormat = "0.0####", .checkFormat = "0.0####", .focusFormat = "0.0####",
     .correctedFormat = "0.0####", .cancelFormat = "0.0##", .cancelSetsBar = false,
     .title = "Radius of the Planet",
     .low = {.value = 0.005, .message = PlanetRadiusMessage},
     .high = {.value = 0.1, .message = PlanetRadiusMessage},
     .quantity = "the radius of the lighter star"},
}};

}  // namespace

// The span points into the table and copies nothing, so it stays valid after the call. Its length
// is part of the type, which ties the table to SettingsRowCount; indexing is unchecked, so
// SettingsRowCount itself must not be used as a row.
std::span<const orv::ParameterRow, SettingsRowCount> SettingsRows() { return kRows; }

}  // namespace twinsun
