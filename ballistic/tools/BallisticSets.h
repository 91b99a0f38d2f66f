// The example sets that come with ballistic: the basic set (typical cases)
// and the extended set (unusual ones). make_ballistic_sets writes them
// beside the program; the tests run each one and check what its comment says.
#pragma once

#include <string>
#include <vector>

#include "ballistic/BallisticExamples.h"
#include "shared/dialogs/ShippedSets.h"

namespace ballistic {

// How one launch of an example ends when it runs on its own.
enum class Flight {
    Lands,    // back on the surface
    Orbits,   // still flying when the run reaches its step limit
    Escapes,  // beyond the stop radius
};

// What one launch is expected to do. Naming the flight alone, as in {F::Lands}, leaves farthest at
// 0 and so claims nothing about distance. Distances are in Earth radii from the centre, not from
// the surface: a missile that rises 0.47 above the ground is claimed with 1.4706.
struct LaunchClaim {
    Flight flight;
    double farthest = 0;  // greatest distance from the Earth's centre (0: not claimed)
};

// How the distances flown round the Earth go from one launch to the next.
enum class Ranges {
    NotClaimed,
    Growing,
    Shrinking,
    // Fits vertical shots, whose ranges neither grow nor shrink from one launch to the next.
    BackToStart,  // each one lands where it started
};

// One example together with the claims that its text makes. The sets fill it with designated
// initializers, which must follow the order of declaration, so moving a member breaks the lists
// below. Members left out keep their defaults, and those stand for no claim.
struct AuthoredExample {
    orv::ExampleRecord Record;
    // One entry for each launch, in the order of the launches in Record. Nothing here compares the
    // two counts, so a launch added to an example needs its claim added by hand.
    std::vector<LaunchClaim> Launches;
    Ranges ranges = Ranges::NotClaimed;
    // The first launch's time for one revolution, in the units shown
    // (low-orbit periods or days; 0: not claimed).
    double revolution = 0;
    // The launch (from 1) that flies farthest round the Earth (0: not claimed).
    int longest = 0;
    // The launches make a family whose paths stay within its envelope; the
    // first ones (this many) touch it before they land, the others do not.
    int touchingEnvelope = 0;
    // The first launch lands after this time and before that one, in
    // revolutions of its start orbit (0: not claimed).
    double landsAfter = 0, landsBefore = 0;
};

using AuthoredSet = orv::AuthoredSet<AuthoredExample>;

namespace authored {

struct Launch {
    double position, angle, height, speed, drag;
};

// The options an example is shown with. The defaults suit most single shots, so an example names
// only what differs, such as {.sequential = false} for missiles fired together or {.natural =
// false} for km and km/s.
struct Show {
    bool sequential = true, marks = false, natural = true;
    bool predicted = true, autoScaling = true, brightHead = true;
};

// Packs an example into the two flat lists of an ExampleRecord, where a value is known only by its
// place. H is the height of the atmosphere in Earth radii and is stored even when every launch has
// a drag of 0.
inline orv::ExampleRecord Record(const std::string& name, const std::string& comment, double H,
                                 const std::vector<Launch>& launches, const Show& v = {}) {
    // On is stored as -1, with all bits set, and not as 1.
    auto flag = [](bool on) -> tk::Integer { return on ? -1 : 0; };
    orv::ExampleRecord r;
    r.Name = name;
    r.Comment = comment;
    // The number of launches comes first, then the flags in an order that differs from the one in
    // Show. Swapping two of them would still compile and would quietly exchange two options.
    r.Integers = {tk::Integer(launches.size()), flag(v.autoScaling), flag(v.brightHead),
                  flag(v.predicted),            flag(v.natural),     flag(v.sequential),
                  flag(v.marks),                5};
    // H takes place 0 and each launch the next five places, so launch i, counted from 0, starts at
    // 1 + 5i. An example with five launches has 26 values, and its third launch begins at place
    // 11.
    r.Reals = {H};
    for (const Launch& l : launches)
        for (double x : {l.position, l.angle, l.height, l.speed, l.drag}) r.Reals.push_back(x);
    return r;
}

}  // namespace authored

// Builds the set anew at each call. The launch values, the text and the claims of an example
// describe the same flight three times, so a change to one of them has to be carried into the
// other two.
inline AuthoredSet BallisticBasicSet() {
    using namespace authored;
    using F = Flight;
    // The claimed numbers follow from the launch values. A launch from distance r at speed v has
    // the semiaxis a = r / (2 - v * v). For r = 1.1 and v = 1.2 that is 1.964, and the far end of
    // the ellipse lies at 2a - r = 2.829. A circle at 1.1 takes 1.1 to the power 1.5, or 1.154
    // low-orbit periods. The day-long orbit has natural off, so its revolution of 0.99766 is in
    // days.
    return {"Basic Examples", {
        {.Record = Record("Missiles at 45 degrees",
                "Five missiles fired from the surface at 45 degrees from the vertical, at 0.5 to "
                "0.9 of the circular velocity, without air resistance. Each one flies on a piece "
                "of an ellipse with a focus at the Earth's centre and falls back; the faster the "
                "missile, the farther it lands.",
                0.02, {{0, 45, 0, 0.5, 0}, {0, 45, 0, 0.6, 0}, {0, 45, 0, 0.7, 0},
                       {0, 45, 0, 0.8, 0}, {0, 45, 0, 0.9, 0}}),
         .Launches = {{F::Lands}, {F::Lands}, {F::Lands}, {F::Lands}, {F::Lands}},
         .ranges = Ranges::Growing},
        {.Record = Record("One speed, five angles",
                "Five missiles at 0.8 of the circular velocity, fired together at 15, 30, 45, 60 "
                "and 75 degrees from the vertical, without an atmosphere. The steep ones rise "
                "high and come down near the launch point; the one at 60 degrees flies farthest: "
                "on the round Earth the longest shot is flatter than 45 degrees. The red curve "
                "is the envelope of the family.",
                0, {{0, 15, 0, 0.8, 0}, {0, 30, 0, 0.8, 0}, {0, 45, 0, 0.8, 0},
                    {0, 60, 0, 0.8, 0}, {0, 75, 0, 0.8, 0}},
                {.sequential = false}),
         .Launches = {{F::Lands}, {F::Lands}, {F::Lands}, {F::Lands}, {F::Lands}},
         .longest = 4},
        {.Record = Record("A circular orbit",
                "A satellite launched horizontally at the circular velocity from 0.1 Earth radius "
                "(637 km) above the surface, without air resistance. It stays on its circle; one "
                "revolution takes 1.154 low-orbit periods, and a time mark falls at the end of "
                "every low-orbit period.",
                0.02, {{0, 90, 0.1, 1, 0}}, {.marks = true}),
         .Launches = {{F::Orbits, 1.1}}, .revolution = 1.154},
        {.Record = Record("Orbital and suborbital velocities",
                "Horizontal launches from 0.1 Earth radius at 0.8, 0.9, 1, 1.1 and 1.2 of the "
                "circular velocity, without air resistance. The two slower ones fall to the "
                "Earth; the circular velocity keeps the circle; the faster ones go round on "
                "ellipses with their perigee at the launch point (the fastest one reaches 2.83 "
                "Earth radii from the centre).",
                0.02, {{0, 90, 0.1, 0.8, 0}, {0, 90, 0.1, 0.9, 0}, {0, 90, 0.1, 1, 0},
                       {0, 90, 0.1, 1.1, 0}, {0, 90, 0.1, 1.2, 0}}),
         .Launches = {{F::Lands}, {F::Lands}, {F::Orbits, 1.1}, {F::Orbits}, {F::Orbits, 2.829}}},
        {.Record = Record("Air resistance against none",
                "Two missiles fired away from each other from two points 10 degrees apart, "
                "both at 0.7 of the circular velocity and 45 degrees from the vertical: in a "
                "vacuum their paths would be mirror images. The first one flies without air "
                "resistance, the second one with the coefficient 3 in an atmosphere of 0.02 "
                "Earth radius (127 km). The air brakes the second one in the dense layers near "
                "the ground, and it lands well short of the first.",
                0.02, {{5, 45, 0, 0.7, 0}, {-5, -45, 0, 0.7, 3}}),
         .Launches = {{F::Lands}, {F::Lands}}, .ranges = Ranges::Shrinking},
        {.Record = Record("The escape velocity",
                "Two missiles at 45 degrees from the surface without air resistance: at 1.3 "
                "times the circular velocity the first one flies out on a long ellipse to 6 Earth "
                "radii from the centre and still comes back to the Earth; at 1.5 times, above the "
                "square root of 2, the second one leaves the Earth for good.",
                0.02, {{0, 45, 0, 1.3, 0}, {0, 45, 0, 1.5, 0}}),
         .Launches = {{F::Lands, 5.997}, {F::Escapes}}},
        {.Record = Record("A day-long orbit",
                "A satellite at 35 786 km above the equator with the circular velocity of 3.07 "
                "km/s (km and km/s are shown). It goes round once in 23 hours 56 minutes, the "
                "time the Earth takes to turn once: seen from the ground it would stand still.",
                0.02, {{0, 90, 5.6179, 1, 0}}, {.natural = false}),
         .Launches = {{F::Orbits, 6.6179}}, .revolution = 0.99766},
    }};
}

inline AuthoredSet BallisticExtendedSet() {
    using namespace authored;
    using F = Flight;
    // In the family, touchingEnvelope counts from the first launch, so the flattest path, which
    // does not touch, has to stay last. The vertical shots reach 2a = 2 / (2 - v * v), which gives
    // 1.1429 for 0.5 and 3.5714 for 1.2. The two atmosphere examples differ only in H: ten heights
    // are 0.05 in one and 0.5 in the other, and the orbit at 0.1 lies above the first limit and
    // below the second.
    return {"Extended Examples", {
        {.Record = Record("The envelope of a family",
                "Eight missiles at 0.9 of the circular velocity, fired together at 10 to 80 "
                "degrees from the vertical, without an atmosphere. The red curve is the envelope "
                "of the family: an ellipse with foci at the Earth's centre and at the launch "
                "point, which no path crosses; the seven steeper paths touch it before they "
                "land, the flattest one lands first. The second foci of the paths lie on the "
                "magenta circle.",
                0, {{0, 10, 0, 0.9, 0}, {0, 20, 0, 0.9, 0}, {0, 30, 0, 0.9, 0}, {0, 40, 0, 0.9, 0},
                    {0, 50, 0, 0.9, 0}, {0, 60, 0, 0.9, 0}, {0, 70, 0, 0.9, 0}, {0, 80, 0, 0.9, 0}},
                {.sequential = false}),
         .Launches = {{F::Lands}, {F::Lands}, {F::Lands}, {F::Lands}, {F::Lands}, {F::Lands}, {F::Lands},
          {F::Lands}}, .touchingEnvelope = 7},
        {.Record = Record("Straight up",
                "Vertical launches at 0.5, 0.8, 1 and 1.2 of the circular velocity, without air "
                "resistance. Each missile rises along the launch radius to 0.14, 0.47, 1 and "
                "2.57 Earth radii above the surface and falls back to its launch point.",
                0.02, {{0, 0, 0, 0.5, 0}, {0, 0, 0, 0.8, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 1.2, 0}}),
         .Launches = {{F::Lands, 1.1429}, {F::Lands, 1.4706}, {F::Lands, 2}, {F::Lands, 3.5714}},
         .ranges = Ranges::BackToStart},
        {.Record = Record("A low atmosphere",
                "A satellite on a circle 0.1 Earth radius above the surface with the air "
                "resistance 1, in a thin atmosphere of 0.005 Earth radius (32 km). The air acts "
                "only below 10 heights of the atmosphere, 0.05 Earth radius: the satellite "
                "never meets it and keeps its orbit.",
                0.005, {{0, 90, 0.1, 1, 1}}, {.marks = true}),
         .Launches = {{F::Orbits, 1.1}}},
        {.Record = Record("A high atmosphere",
                "The same satellite in an atmosphere of 0.05 Earth radius (318 km). Now it flies "
                "through the air: it loses height fast and falls to the Earth before it has gone "
                "a quarter of the way round.",
                0.05, {{0, 90, 0.1, 1, 1}}, {.marks = true}),
         .Launches = {{F::Lands}}, .landsBefore = 0.25},
        {.Record = Record("A decaying orbit",
                "A satellite on a circle 0.1 Earth radius above the surface in the usual "
                "atmosphere of 0.02 Earth radius, with the small air resistance 0.02. The thin "
                "air at its height takes a little energy at each revolution: the orbit sinks "
                "slowly, faster and faster as the air grows denser, until the satellite falls "
                "after about ten revolutions.",
                0.02, {{0, 90, 0.1, 1, 0.02}}, {.marks = true}),
         .Launches = {{F::Lands}}, .landsAfter = 9, .landsBefore = 11},
        {.Record = Record("Just below the escape velocity",
                "A missile at 1.35 times the circular velocity at 45 degrees, without air "
                "resistance: a long ellipse that reaches 10.8 Earth radii from the centre "
                "before the missile falls back to the Earth.",
                0.02, {{0, 45, 0, 1.35, 0}}),
         .Launches = {{F::Lands, 10.79}}},
        {.Record = Record("Escape in every direction",
                "Four missiles above the escape velocity, at 1.45 to 1.6 times the circular "
                "velocity, fired at 0, 30, 60 and 90 degrees from the vertical without air "
                "resistance. Whatever the direction, each one leaves the Earth for good.",
                0.02, {{0, 0, 0, 1.45, 0}, {0, 30, 0, 1.5, 0}, {0, 60, 0, 1.55, 0},
                       {0, 90, 0, 1.6, 0}}),
         .Launches = {{F::Escapes}, {F::Escapes}, {F::Escapes}, {F::Escapes}}},
    }};
}

}  // namespace ballistic
