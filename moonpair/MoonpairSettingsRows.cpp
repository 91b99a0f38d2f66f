// moonpair's settings rows: twinsun's rows with moonpair's texts, bars and
// limits, read against the table of moonpair's panel.
#include <array>

#include "moonpair/MoonpairSettingsRows.h"

namespace moonpair {

namespace {

using namespace twinsun;

// Holds one bit for a frame number, so a row can name several frames in one field; << binds
// tighter than |, so the shifts are done before the bits are joined.
constexpr unsigned InBodyFrames = 1u << FrameLighter | 1u << FrameHeavier;

const std::array<orv::ParameterRow, SettingsRowCount> kRows = [] {
    std::array<orv::ParameterRow, SettingsRowCount> r;
    // Copying comes first: the blocks below overwrite single fields, and whatever they don't name,
    // such as the bar of the mass or the limits of the planet's radius, stays as in twinsun's row.
    for (int i = 0; i < SettingsRowCount; ++i) r[i] = SettingsRowOf(SettingsRow(i));

    orv::ParameterRow& mass = r[RowMass];
    mass.text = "0.33";
    mass.caption = "Mass of the Planet:";
    mass.units = "(in units of the star's mass)";
    mass.tip = " Ratio m/M (mass of the planet to the mass of the star) ";
    mass.lowIn = {};  // every frame takes any ratio
    mass.quantity = "the ratio of the planet's mass to the star's";

    orv::ParameterRow& velpl = r[RowVelpl];
    velpl.caption = "Velocity of the Planet:";
    velpl.units = "(in units of the circular velocity)";
    velpl.tip = " Initial transverse velocity of the planet (in units of the circular velocity)";
    velpl.quantity = "the velocity of the planet";

    orv::ParameterRow& distance = r[RowDistance];
    // The bar counts in steps of 1/10000: 500 stands for 0.05, the start at 2500 for 0.25 and the
    // end at 30000 for 3. Values between 3 and the limit of 3.5 have to be typed.
    distance.barMin = 500;
    distance.barMax = 30000;
    distance.barValue = 2500;
    distance.factor = 10000;
    distance.caption = "Satellite--Planet Distance:";
    distance.units = "(in units of planet--star distance)";
    distance.tip = " Distance of the satellite (ratio to the planet-star distance) ";
    distance.frameFormat = "#0.0########";
    // Assigning a braced value replaces the whole limit, so a field left out here takes its
    // default and not twinsun's setting.
    distance.low = {.value = 0,
                    .message = "Admissible values are between 0 and 3.5 (in units of the Planet "
                               "-- Star distance)."};
    distance.high = {.value = 3.5,
                     .message = "Admissible values of distance should not exceed 3.5 (in units "
                                "of the Planet -- Star distance)."};
    // A body's frame: the change waits for a distance of 0.05; the check
    // holds the distance at the body's radius.
    distance.lowIn = {.contexts = InBodyFrames,
                      .limit = {.value = 0.05,
                                .message = "Admissible values are between 0.05 and 3.5 (in units "
                                           "of the Planet -- Star distance)."},
                      .quantity = "the satellite's distance from the body"};
    // The wording for a frame outside lowIn.contexts; for the two body frames lowIn has a quantity
    // of its own.
    distance.quantity = "the satellite's distance from the centre of mass";

    orv::ParameterRow& angle = r[RowAngle];
    angle.caption = "Satellite's Angular Position:";
    angle.units = "(degrees from the line star--planet)";
    angle.tip = " Angular position of the satellite ";
    angle.quantity = "the satellite's angular position";

    orv::ParameterRow& velsat = r[RowVelsat];
    velsat.caption = "Satellite's Initial Velocity:";
    velsat.units = "(in units of the planet's circ. veloc.)";
    velsat.tip = " Initial velocity of the satellite ";
    velsat.frameFormat = "#0.0########";
    velsat.quantity = "the satellite's velocity";

    orv::ParameterRow& angvel = r[RowAngvel];
    angvel.tip = " Direction of the initial velocity ";
    angvel.quantity = "the direction of the satellite's velocity";

    orv::ParameterRow& star = r[RowStarRadius];
    star.caption = "Radius of the Star:";
    star.units = "(in units of planet--star distance)";
    star.tip = " Radius of the star (ratio to the planet-star distance) ";
    // Both ends get one text and keep their copied values, so the range named in the sentence has
    // to be kept in step with twinsun's limits.
    star.low.message = star.high.message =
        "Admissible values are between 0.01 and 0.1 (in units of the Planet -- Satellite "
        "StarRadius).";
    star.quantity = "the radius of the star";

    orv::ParameterRow& planet = r[RowPlanetRadius];
    planet.caption = "Radius of the Planet:";
    planet.units = "in units of planet--star distance)";
    planet.tip = " Radius of the planet (ratio to the star-planet distance) ";
    planet.quantity = "the radius of the planet";
    return r;
}();

}  // namespace

// The span refers to kRows itself, which lives until the program ends, so callers may keep it
// without copying the rows.
std::span<const orv::ParameterRow, SettingsRowCount> MoonpairSettingsRows() { return kRows; }

}  // namespace moonpair
