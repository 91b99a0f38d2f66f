// The example sets that come with moonpair: the basic set (typical cases)
// and the extended set (unusual ones). make_moonpair_sets writes them
// beside the program; the tests run each one and check what its comment says.
#pragma once

#include <string>
#include <vector>

#include "moonpair/MoonpairExamples.h"
#include "shared/dialogs/ShippedSets.h"

namespace moonpair {

// What a run of the example shows.
enum class ExampleOutcome {
    StaysWithPlanet,  // never farther from the planet than its sphere of influence
    LeavesPlanet,     // goes beyond that sphere, no end of the run
    HitsPlanet,       // reaches the planet's surface
    HitsStar,         // reaches the star's surface
    Escapes,          // goes farther than 20
    OrbitsStar,       // keeps its distance from the star within 10 %, far from the planet
    // The tadpole example fits: it swings between 50 and about 72 degrees, 10 below and 12 above
    // the point, inside the 20 allowed.
    StaysAtL4,        // keeps within 20 degrees of the point 60 degrees ahead of the planet
    CirclesPlanetAtL4,  // that, at the star's distance from the planet, once round it a year
    LeavesL4,         // drifts more than 30 degrees from that point
};

// Pairs the record that goes into the set with the result its run should give. The fall onto the
// planet carries HitsPlanet and 0.5: the hit has to come within half a revolution. The circular
// moon carries StaysWithPlanet and 10: it has to stay for ten.
struct AuthoredExample {
    orv::ExampleRecord Record;
    ExampleOutcome Outcome;
    double Revolutions;  // within (or, for the lasting outcomes, for) this many revolutions
};

using AuthoredSet = orv::AuthoredSet<AuthoredExample>;

namespace authored {

// The numbers go into the example record as they are, so renumbering would change what a written
// set means. With tk::Integer as the underlying type, the unscoped values enter the integer list
// without a cast.
enum View : tk::Integer { Helio = 0, Planet = 1, Cen = 2, HelCen = 3, HelGeo = 4, GeoCen = 5 };
// Tells from where the start's distance and angle are measured: 0.05 with FromPlanet is a close
// moon. The unit of velocity changes with it: 1 with FromPlanet is the circular velocity about the
// planet, 1 with FromStar at distance 1 is the planet's own.
enum Frame : tk::Integer { FromPlanet = 0, FromStar = 1, FromCom = 2 };
// PlanetZoom and StarZoom are separate bits, and BothZoom is their sum.
enum Zoom : tk::Integer { NoZoom = 0, PlanetZoom = 1, StarZoom = 2, BothZoom = 3 };

// The sets fill this by position, so the order of the fields matters. Angles are in degrees; a
// direction of 90 starts a moon in the planet's sense and -90 against it. The radii may be left
// out: a start ending in "90, 0.02" sets the planet's radius and keeps 0.025 for the star.
struct Start {
    double massRatio, planetVelocity;
    Frame frame;
    double distance, angle, velocity, direction;
    double planetRadius = 0.005, starRadius = 0.025;
};

// Also filled by position: to reach a later switch, the earlier ones must be written out. {Planet,
// NoZoom, true, true, true} turns the osculating orbit on and leaves the bright head off.
struct Show {
    View view;
    Zoom zoom = NoZoom;
    bool marks = true, traces = true, osculating = false, brightHead = false;
};

inline orv::ExampleRecord Record(const std::string& name, const std::string& comment,
                                 const Start& s, const Show& v) {
    orv::ExampleRecord r;
    r.Name = name;
    r.Comment = comment;
    // True is stored as -1, the Basic value of True, not as 1.
    auto flag = [](bool on) -> tk::Integer { return on ? -1 : 0; };
    // The settings are told apart by their place in the list. {Planet, BothZoom} with a start
    // FromPlanet gives 0, -1, 0, 8, -1, 1, 3, 0.
    r.Integers = {flag(v.brightHead), flag(v.traces), flag(v.osculating), 8,
                  flag(v.marks),      v.view,         v.zoom,             s.frame};
    // The frame isn't here but at the end of the integers, though it decides how distance, angle
    // and velocity are read.
    r.Reals = {s.massRatio, s.planetVelocity, s.distance,     s.angle,
               s.velocity,  s.direction,      s.planetRadius, s.starRadius};
    return r;
}

}  // namespace authored

// The numbers follow from two-body motion: a start at distance r with v times the circular
// velocity has its other turning point at r * v^2 / (2 - v^2). The fall from 0.1 with 0.2 comes to
// 0.1 * 0.04 / 1.96, about 0.002, well inside the planet's radius of 0.02.
inline AuthoredSet MoonpairBasicSet() {
    using namespace authored;
    using O = ExampleOutcome;
    return {"Basic Examples", {
        {Record("A moon on a circular orbit",
                "A planet of a hundredth of the star's mass and a moon close to it, started with "
                "the circular velocity about the planet. Seen from the planet the moon keeps a "
                "circle; seen from the star it loops along the planet's orbit.",
                {0.01, 1, FromPlanet, 0.05, 0, 1, 90}, {Planet, BothZoom}),
         O::StaysWithPlanet, 10},
        {Record("An eccentric moon",
                "The same moon started 10 % faster than the circular velocity: it moves on an "
                "ellipse about the planet, which the star's attraction slowly turns. Switch on "
                "the osculating orbit to follow the ellipse.",
                {0.01, 1, FromPlanet, 0.05, 0, 1.1, 90}, {Planet, NoZoom, true, true, true}),
         O::StaysWithPlanet, 10},
        {Record("The moon falls onto the planet",
                "Started at 0.1 with a fifth of the circular velocity, the moon moves on a narrow "
                "ellipse whose nearest point lies inside the planet: it reaches the surface within "
                "the first month.",
                {0.01, 1, FromPlanet, 0.1, 0, 0.2, 90, 0.02}, {HelGeo}),
         O::HitsPlanet, 0.5},
        {Record("Faster than the escape velocity",
                "At 1.5 times the circular velocity (above the square root of 2) the moon leaves "
                "the planet at once and goes round the star on an orbit of its own, coming back "
                "near the planet from time to time.",
                {0.01, 1, FromPlanet, 0.05, 0, 1.5, 90}, {Cen}),
         O::LeavesPlanet, 1},
        {Record("Outside the sphere of influence",
                "At 0.3 from the planet, twice the radius of the region where the planet's "
                "attraction prevails, a circular start is no orbit about the planet: the star "
                "takes the satellite away on a long ellipse about itself.",
                {0.01, 1, FromPlanet, 0.3, 0, 1, 90}, {HelGeo}),
         O::LeavesPlanet, 0.5},
        {Record("A Trojan at the Lagrange point L4",
                "The satellite starts 60 degrees ahead of the planet, at the same distance from the "
                "star, moving with the planet: the three bodies keep an equilateral triangle. "
                "Seen from the planet, the satellite goes round it once a year together with the "
                "star, always 60 degrees away from it; in the centre-of-mass frame it shares the "
                "planet's orbit, 60 degrees ahead.",
                {0.001, 1, FromStar, 1, 60, 1, 90}, {GeoCen}),
         O::CirclesPlanetAtL4, 20},
        {Record("A moon of a massive planet",
                "A planet of a third of the star's mass on an eccentric orbit; its moon at 0.15 is "
                "well inside its sphere of influence and stays with it, its ellipse disturbed at "
                "every passage of the planet near the star.",
                {0.33333, 1.08, FromPlanet, 0.15, 0, 1, 90, 0.015}, {HelGeo}),
         O::StaysWithPlanet, 10},
    }};
}

// Two texts can be checked by hand. A planet started with 1.2 has the eccentricity 1.2^2 - 1 =
// 0.44. At 1.5 from the centre of mass the escape velocity is about sqrt(2 / 1.5) = 1.15 times the
// planet's, below the 1.6 given.
inline AuthoredSet MoonpairExtendedSet() {
    using namespace authored;
    using O = ExampleOutcome;
    // The inner planet's 1.4071 is about sqrt(2 / 1.01), the circular velocity at half the
    // distance; the 1.01 is star plus planet, which fixes the planet's velocity, the unit here.
    // Another mass ratio needs another number.
    return {"Extended Examples", {
        {Record("Retrograde: stable farther out",
                "A moon at 0.1, two thirds of the way to the edge of the planet's sphere of "
                "influence, moving against the planet's sense of revolution. It stays: retrograde "
                "orbits are stable much farther from the planet than direct ones (compare the next "
                "example).",
                {0.01, 1, FromPlanet, 0.1, 0, 1, -90}, {Planet, BothZoom}),
         O::StaysWithPlanet, 10},
        {Record("Direct: torn away",
                "The same start as the retrograde moon, but moving in the planet's sense of "
                "revolution: within half a year the star pulls the moon out of the planet's "
                "sphere of influence.",
                {0.01, 1, FromPlanet, 0.1, 0, 1, 90}, {Planet, BothZoom}),
         O::LeavesPlanet, 1},
        {Record("Tadpole orbit about L4",
                "Started 50 instead of 60 degrees ahead of the planet, a Trojan does not keep its "
                "place in the triangle: it swings about the point L4, between 50 and about 72 "
                "degrees ahead of the planet (in a frame turning with the planet its path would "
                "have the shape of a tadpole).",
                {0.001, 1, FromStar, 1, 50, 1, 90}, {GeoCen}),
         O::StaysAtL4, 30},
        {Record("L4 of a too massive planet",
                "With a planet of a tenth of the star's mass the Lagrange point L4 is unstable (it "
                "is stable only below about 1/25): the satellite started there drifts away and, "
                "years later, reaches the star.",
                {0.1, 1, FromStar, 1, 60, 1, 90, 0.015}, {GeoCen}),
         O::LeavesL4, 20},
        {Record("An inner planet of the star",
                "A body at half the planet's distance from the star with the circular velocity "
                "about the star: an inner planet, which the outer one hardly disturbs.",
                {0.01, 1, FromStar, 0.5, 180, 1.4071, 90}, {Helio}),
         O::OrbitsStar, 10},
        {Record("A fall into the star",
                "A satellite at rest at 0.3 from the star falls straight into it.",
                {0.01, 1, FromStar, 0.3, 90, 0, 90}, {Helio}),
         O::HitsStar, 0.1},
        {Record("Escape from the system",
                "Started at 1.5 from the centre of mass with 1.6 times the planet's velocity, above "
                "the escape velocity there: the body leaves the star and the planet for good.",
                {0.01, 1, FromCom, 1.5, 90, 1.6, 90}, {Cen}),
         O::Escapes, 5},
        {Record("A moon of an eccentric planet",
                "The planet's orbit about the star has the eccentricity 0.44; its close moon stays "
                "with it, nearer and farther from the star in turn.",
                {0.01, 1.2, FromPlanet, 0.05, 0, 1, 90}, {HelGeo}),
         O::StaysWithPlanet, 10},
        {Record("A moon lost, then a crash",
                "At 1.15 times the circular velocity the moon's ellipse reaches beyond the "
                "planet's sphere of influence: the star takes it away within the first year; it "
                "keeps meeting the planet and finally reaches its surface.",
                {0.01, 1, FromPlanet, 0.05, 0, 1.15, 90}, {HelGeo}),
         O::HitsPlanet, 12},
    }};
}

}  // namespace moonpair
