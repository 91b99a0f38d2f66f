// The example sets that come with multiorb: the basic set (the typical cases)
// and the extended set (unusual and more complicated ones), each example with
// what its run shows, which the tests check. make_multiorb_sets writes them
// beside the program.
#pragma once

#include <string>
#include <vector>

#include "multiorb/MultiorbExamples.h"
#include "shared/dialogs/ShippedSets.h"

namespace multiorb {

// What a run of an example shows. Planets are numbered as at the start.
enum class ExampleOutcome {
    Stable,       // no merge; planet `second` (0: every planet) stays within 10 % of
                  // its unperturbed orbit
    Resonance,    // no merge; planet `second` makes low..high revolutions per one of `first`
    KeptApart,    // no merge; `first` and `second` never come closer than low AU
    Trojan,       // no merge; `second` stays low..high degrees from `first` (seen from the star)
    Horseshoe,    // no merge; each of the two is in turn the inner and the outer one
    MoonStays,    // no merge; `second` stays within high AU of `first`
    Merges,       // planets merge until at most high are left
    FallsOnStar,  // planet `second` falls onto the star
    Ejected,      // planet `second` leaves for good (beyond 10 AU, unbound), before any merge
    SwingsOut,    // planet `second` reaches beyond low AU, still bound, with no merge
};

struct Expectation {
    ExampleOutcome outcome;
    double years;  // within (or, for the lasting ones, for) this many years
    int first = 1, second = 2;
    double low = 0, high = 0;
};

struct AuthoredExample {
    orv::ExampleRecord Record;
    std::vector<Expectation> Expect;
};

using AuthoredSet = orv::AuthoredSet<AuthoredExample>;

namespace authored {

// A planet as the initial-configuration window takes it; the radius as a
// ratio to the star's.
struct Planet {
    double mass, distance, position, velocity, direction, radiusRatio;
};

struct Show {
    tk::Integer frame = 1;
    tk::Integer marks = 6;
    bool osculating = true, traces = true;
    tk::Integer zoom = 0;
};

inline orv::ExampleRecord Make(const std::string& name, const std::string& comment,
                               double starRadius, const std::vector<Planet>& planets,
                               Show v = {}) {
    orv::ExampleRecord r;
    r.Name = " " + name;
    r.Comment = comment;
    r.Integers = {tk::Integer(planets.size()),
                  v.frame,
                  tk::Integer(v.osculating ? -1 : 0),
                  v.marks,
                  tk::Integer(v.traces ? -1 : 0),
                  9,
                  v.zoom};
    // Each value as the file gives it back (a radius in AU may need more
    // digits than the file keeps).
    auto filed = [](double x) { return tk::Val(tk::StrDouble(x)); };
    r.Reals = {filed(starRadius)};
    for (const Planet& p : planets)
        for (double x : {p.mass, p.distance, p.position, p.velocity, p.direction,
                         p.radiusRatio * starRadius})
            r.Reals.push_back(filed(x));
    return r;
}

}  // namespace authored

inline AuthoredSet MultiorbBasicSet() {
    using namespace authored;
    using O = ExampleOutcome;
    AuthoredSet set;
    set.Name = "Basic Set of Examples";
    set.Examples = {
        {Make("Two planets on circular orbits",
              "A giant planet at 1 AU and a lighter one at 1.83 AU, both on circular orbits.  "
              "Their pull on each other is small: over 30 years neither orbit changes by more "
              "than a few thousandths of an AU, and the system stays as it started.",
              0.02, {{0.001, 1, 0, 1, -90, 0.3}, {0.0003, 1.83, 120, 1, -90, 0.25}}),
         {{O::Stable, 30, 1, 0}}},
        {Make("Resonance 2:1",
              "A small planet on an eccentric orbit outside the giant planet 1, with twice its "
              "period.  They pass each other when the small planet is farthest from the star, "
              "and the giant's pulls keep it so: after a hundred years the small planet has "
              "still made exactly one revolution for every two of the giant.",
              0.02, {{0.003, 1, 0, 1, -90, 0.3}, {0.00001, 1.905, 0, 0.894, -90, 0.1}}),
         {{O::Resonance, 100, 1, 2, 0.495, 0.505}}},
        {Make("Trojan planet",
              "A small planet on the giant's orbit, 60 degrees ahead of it (at the Lagrange "
              "point L4), started a little outside it.  It does not drift along the orbit: for "
              "a hundred years it swings to and fro between about 45 and 85 degrees ahead of "
              "the giant.",
              0.02, {{0.001, 1, 0, 1, -90, 0.3}, {0.00001, 1.02, -60, 1, -90, 0.1}}),
         {{O::Trojan, 100, 1, 2, -88, -40}}},
        {Make("Collision and merging",
              "Planet 2 moves on an eccentric orbit that crosses the circular orbit of planet "
              "1.  After a few close passages the two planets touch, within about five years, "
              "and merge into one planet that keeps their total mass and momentum.",
              0.03, {{0.002, 1, 0, 1, -90, 0.4}, {0.001, 1.6, 40, 0.75, -90, 0.35}}),
         {{O::Merges, 8, 1, 2, 0, 1}}},
        {Make("A planet thrown out",
              "A light planet just outside the orbit of a heavy planet (ten times the mass of "
              "a giant).  Close passages by the heavy planet change its orbit again and again, "
              "until after about twenty years one of them flings it out of the system for good.",
              0.01, {{0.01, 1, 0, 1, -90, 0.15}, {0.00001, 1.35, -20, 1, -90, 0.05}}),
         {{O::Ejected, 30, 1, 2}}},
        {Make("A planet falls onto the star",
              "Planet 2 starts at 2 AU with a tenth of the circular velocity.  It falls almost "
              "straight towards the star and hits it within the first year; the star takes its "
              "mass, and planet 1 goes on round the star.",
              0.03, {{0.001, 1, 0, 1, -90, 0.3}, {0.0005, 2, 90, 0.1, -90, 0.2}}),
         {{O::FallsOnStar, 1, 1, 2}}},
    };
    return set;
}

inline AuthoredSet MultiorbExtendedSet() {
    using namespace authored;
    using O = ExampleOutcome;
    AuthoredSet set;
    set.Name = "Extended Set of Examples";
    // Twelve small planets 0.08 AU apart at scattered angles.
    std::vector<Planet> ring;
    const double distances[12] = {1, 1.08, 1.16, 1.24, 1.32, 1.4, 1.48, 1.56, 1.64, 1.72, 1.8, 1.88};
    const double positions[12] = {-180, -43, 94, -129, 8, 145, -78, 59, -164, -27, 110, -113};
    for (int i = 0; i < 12; ++i) ring.push_back({0.0005, distances[i], positions[i], 1, -90, 0.5});
    set.Examples = {
        {Make("Twelve planets merge",
              "Twelve small planets on circular orbits from 1 to 1.88 AU, too close to each "
              "other to keep apart.  They collide and merge one pair after another: within "
              "twenty years no more than four planets are left.",
              0.03, ring),
         {{O::Merges, 20, 1, 2, 0, 4}}},
        {Make("A moon on a retrograde orbit",
              "Planet 2 is a moon of planet 1: it starts 0.05 AU from it and goes round it in "
              "the sense opposite to the planets' motion about the star.  Seen in the "
              "geocentric frame it circles planet 1, and it stays within 0.1 AU of it for the "
              "fifty years of the run.",
              0.02, {{0.003, 1, 0, 1, -90, 0.3}, {0.0003, 1.05, 0, 0.786, -90, 0.2}},
              {.frame = 5}),
         {{O::MoonStays, 50, 1, 2, 0, 0.1}}},
        {Make("Horseshoe orbits",
              "Two small planets on nearly the same orbit, on opposite sides of the star.  The "
              "inner one, a little faster, catches up the outer one; before they meet they "
              "exchange their orbits and fall back from each other.  They take turns being the "
              "inner planet and never come closer than 0.4 AU.",
              0.02, {{0.00005, 1, 0, 1, -90, 0.1}, {0.00005, 1.004, 180, 1, -90, 0.1}}),
         {{O::Horseshoe, 100}, {O::KeptApart, 100, 1, 2, 0.4}}},
        {Make("Crossing orbits kept apart",
              "The small planet 2 crosses the orbit of the giant planet 1 (its distance from "
              "the star goes between about 0.97 and 1.7 AU), yet they never meet: with three "
              "revolutions of the giant for two of its own, the small planet is always far "
              "away when the giant passes.  In 150 years they come no closer than 0.6 AU.",
              0.02, {{0.003, 1, 0, 1, -90, 0.3}, {0.00001, 1.638, 0, 0.866, -90, 0.1}}),
         {{O::Resonance, 150, 1, 2, 0.66, 0.673}, {O::KeptApart, 150, 1, 2, 0.6}}},
        {Make("A comet-like planet",
              "Planet 2 moves on a very elongated orbit, from 0.6 AU out to about 6 AU, across "
              "the orbit of the giant planet 1 at 2 AU.  The giant's pull changes its orbit "
              "from passage to passage; within twenty years it swings out beyond 9 AU, still "
              "bound to the star.",
              0.02, {{0.003, 2, 0, 1, -90, 0.3}, {0.00001, 0.6, 90, 1.35, -90, 0.05}}),
         {{O::SwingsOut, 20, 1, 2, 9}}},
        {Make("A second star",
              "Planet 1 is a small star of 0.3 solar masses at 3 AU.  The planet close to the "
              "main star (0.4 AU) keeps its orbit, but the one at 1.4 AU is pulled about by "
              "the second star and thrown out of the system within ten years.",
              0.02,
              {{0.3, 3, 0, 0.9, -90, 1}, {0.00001, 0.4, 90, 1, -90, 0.05},
               {0.00001, 1.4, -160, 1, -90, 0.05}},
              {.frame = 4}),
         {{O::Ejected, 10, 1, 3}, {O::Stable, 10, 1, 2}}},
    };
    return set;
}

}  // namespace multiorb
