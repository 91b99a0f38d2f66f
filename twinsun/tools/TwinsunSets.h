// The example sets that come with twinsun: the basic set (the most
// important and typical situations) and the extended set (unusual and
// complicated cases). make_twinsun_sets writes them beside the program.
#pragma once

#include <string>

#include "twinsun/TwinsunExamples.h"
#include "shared/dialogs/ShippedSets.h"

namespace twinsun {

// What a run of the example shows, checked by the tests.
enum class ExampleOutcome {
    Bound,        // stays with its star(s) for the revolutions checked
    Escapes,      // goes farther than 20 from both stars
    HitsHeavier,  // reaches the heavier star's surface
    HitsLighter,
    Exchange,     // leaves the lighter star for the heavier one and comes back
    Disrupted,    // torn from the heavier star by the lighter one
    LeavesL4,     // drifts away from the Lagrange point it starts at
    StaysAtL4,    // bound, and keeps within 15 degrees of the point L4
};

struct AuthoredExample {
    orv::ExampleRecord Record;
    ExampleOutcome Outcome;
    double Revolutions;  // within (or, for Bound, for) this many revolutions
    double StaysNearFor = 0;  // first within 2.5 of the centre of mass this long
};

using AuthoredSet = orv::AuthoredSet<AuthoredExample>;

namespace authored {

enum View : tk::Integer { Helio = 0, Planet = 1, Cen = 2, HelCen = 3, HelGeo = 4, GeoCen = 5 };
enum Frame : tk::Integer { Lighter = 0, Heavier = 1, Com = 2 };
enum Zoom : tk::Integer { NoZoom = 0, LighterZoom = 1, HeavierZoom = 2, BothZoom = 3 };

struct Start {
    double massRatio, starsVelocity;
    Frame frame;
    double distance, angle, velocity, direction;
    double lighterRadius = 0.015, heavierRadius = 0.015;
};

struct Show {
    View view;
    Zoom zoom = NoZoom;
    tk::Integer marks = 12;
    bool traces = true, osculating = false, brightHead = false;
};

// A record the way Create New Example makes one: the pre-run only for a
// planet within 2 of the centre of mass.
inline orv::ExampleRecord Make(const std::string& name, const std::string& comment, Start s,
                               Show v, double comDistance) {
    orv::ExampleRecord r;
    r.Name = " " + name;
    r.Comment = comment;
    const tk::Integer preRun = comDistance > 2 ? 0 : 1;
    r.Integers = {preRun,  static_cast<tk::Integer>(v.brightHead ? -1 : 0),
                  static_cast<tk::Integer>(v.traces ? -1 : 0),
                  static_cast<tk::Integer>(v.osculating ? -1 : 0),
                  v.marks, v.view, v.zoom, s.frame};
    r.Reals = {s.massRatio, s.starsVelocity, s.distance,      s.angle,
               s.velocity,  s.direction,     s.lighterRadius, s.heavierRadius};
    return r;
}

}  // namespace authored

inline AuthoredSet TwinsunBasicSet() {
    using namespace authored;
    AuthoredSet set;
    set.Name = "Basic Set of Examples";
    set.Examples = {
        {Make("Planet circling the lighter star",
              "The planet circles the lighter star close in, well inside the region the star "
              "controls. Watch its path about the lighter star stay a nearly round ring, while "
              "in the centre-of-mass frame it draws loops along the star's orbit. The heavier "
              "star only rocks the osculating ellipse a little.",
              {0.5, 1, Lighter, 0.12, 0, 1, 90}, {GeoCen, NoZoom, 12, true, true}, 0.79),
         ExampleOutcome::Bound, 20},
        {Make("Planet circling the heavier star",
              "The lighter star has a fifth of the heavier star's mass; the planet circles the "
              "heavier star at a quarter of the stars' separation. Watch the planet's orbit keep "
              "its size revolution after revolution: the lighter star's pull only makes the "
              "osculating ellipse wobble as the star goes round.",
              {0.2, 1, Heavier, 0.25, 0, 1, 90}, {HelCen, NoZoom, 12, true, true}, 0.08),
         ExampleOutcome::Bound, 20},
        {Make("Planet circling both stars far out",
              "A circumbinary planet: three times the stars' separation away from their centre "
              "of mass, it goes round the pair as if the two stars were one body of their total "
              "mass. Watch it take about five revolutions of the stars for one turn on a nearly "
              "circular path, while the stars whirl round each other in the middle.",
              {0.5, 1, Com, 3, 0, 1, 90}, {Cen, NoZoom, 2, true, false}, 3),
         ExampleOutcome::Bound, 20},
        {Make("Trojan planet at the Lagrange point L4",
              "The lighter star has only a hundredth of the heavier star's mass. The planet "
              "starts near the point that leads the lighter star by 60 degrees on its orbit, "
              "the Lagrange point L4. Watch it keep its place ahead of the lighter star "
              "revolution after revolution: it only swings slowly about the point, between "
              "about 54 and 67 degrees from the star.",
              {0.01, 1, Heavier, 1, 55, 1.005, 90, 0.01, 0.015}, {Helio, NoZoom, 12, true, false},
              0.99),
         ExampleOutcome::StaysAtL4, 30},
        {Make("Planet in an eccentric binary",
              "The stars move on an ellipse of eccentricity 0.44: they start at their closest "
              "and swing out to 2.6 times that distance. The planet circles the heavier star "
              "close in and survives. Watch its orbit keep its size and stay nearly round: the "
              "lighter star's pull is felt mainly at each close approach of the stars, where it "
              "gives the osculating ellipse a small nudge.",
              {0.3, 1.2, Heavier, 0.2, 0, 1, 90}, {HelCen, NoZoom, 12, true, true}, 0.03),
         ExampleOutcome::Bound, 20},
        {Make("Exchange between the stars",
              "The planet starts round the lighter star, but too far out to stay with it. "
              "Watch the heavier star capture it after about one revolution and the lighter "
              "star take it back a revolution later: the planet hops between the stars in an "
              "irregular, chaotic way until it falls onto one of them.",
              {0.5, 1, Lighter, 0.26, 0, 1, 90}, {GeoCen, NoZoom, 12, true, false}, 0.93),
         ExampleOutcome::Exchange, 3},
        {Make("Escape from the binary",
              "The planet starts round the lighter star half as fast again as a circular orbit "
              "would need: faster than it can escape from that star. Watch it leave the lighter "
              "star at once, before it has gone round it even once, and head out of the system "
              "on an almost straight path; it soon leaves the picture, and the run ends when it "
              "is 20 star separations away.",
              {0.5, 1, Lighter, 0.3, 0, 1.5, 90}, {Cen, NoZoom, 12, true, false}, 0.97),
         ExampleOutcome::Escapes, 4},
        {Make("Falling into the heavier star",
              "The planet starts below the heavier star (given a radius of 0.04 here), on the far "
              "side from the lighter star, almost at rest: a tenth of the circular velocity. "
              "Watch it fall nearly straight onto the heavier star; the run ends when it reaches "
              "the star's surface, within a fifth of a revolution.",
              {0.5, 1, Heavier, 0.8, 180, 0.1, 90, 0.015, 0.04}, {Helio, NoZoom, 12, true, false},
              1.13),
         ExampleOutcome::HitsHeavier, 0.2},
    };
    return set;
}

inline AuthoredSet TwinsunExtendedSet() {
    using namespace authored;
    AuthoredSet set;
    set.Name = "Extended Set of Examples";
    set.Examples = {
        {Make("Retrograde orbit: stable where a direct one is not",
              "The planet circles the lighter star against the stars' sense of revolution, at "
              "0.45 of their separation. A planet going the other way at this distance is lost "
              "within two revolutions (set the direction to 90 degrees to see it), but the "
              "retrograde one keeps going round the lighter star: watch its loops stay there.",
              {0.5, 1, Lighter, 0.45, 0, 1, -90}, {GeoCen, NoZoom, 12, true, true}, 1.12),
         ExampleOutcome::Bound, 30},
        {Make("Unstable Lagrange point of a massive binary",
              "The lighter star has a tenth of the heavier star's mass: too much for the "
              "Lagrange points L4 and L5 to hold a planet (they are stable only below about "
              "1/25). The planet starts one degree off L4. Watch it drift away from the point "
              "within two revolutions, wander chaotically near the stars and, after about four "
              "revolutions, fall onto the heavier star.",
              {0.1, 1, Heavier, 1, 59, 1.0488, 90, 0.01, 0.015}, {Helio, NoZoom, 12, true, false},
              0.95),
         ExampleOutcome::LeavesL4, 2},
        {Make("Planet torn away at periastron",
              "The stars start at their greatest distance and fall towards each other: at "
              "periastron they come within 0.47 of the starting separation. The planet circles "
              "the heavier star at a third of that separation. Watch the lighter star sweep past "
              "it at the first close approach, half a revolution after the start, tear it away "
              "from the heavier star and fling it out of the system: it soon leaves the picture, "
              "and the run ends when it is 20 star separations away.",
              {0.3, 0.8, Heavier, 0.33, 90, 1, 90}, {HelCen, NoZoom, 12, true, true}, 0.40),
         ExampleOutcome::Disrupted, 1},
        {Make("Distant planet of an eccentric binary",
              "A planet eight times the stars' starting separation away goes round an eccentric "
              "pair (eccentricity 0.44). Watch it orbit calmly on a nearly circular path while "
              "the stars stretch and shrink their orbit in the middle; one turn of the planet "
              "lasts about nine revolutions of the stars.",
              {0.3, 1.2, Com, 8, 0, 1, 90}, {Cen, NoZoom, 2, true, false}, 8),
         ExampleOutcome::Bound, 40},
        {Make("Hyperbolic flyby",
              "The planet comes from far away, faster than the escape velocity of the pair, and "
              "heads past the stars. Watch it swing round the binary, deflected by the stars' "
              "pull, and leave on a new course; the run ends when it is far away again.",
              {0.5, 1, Com, 10, -30, 1.6, 165}, {Cen, NoZoom, 2, true, false}, 10),
         ExampleOutcome::Escapes, 8},
        {Make("Circumbinary planet too close to the stars",
              "Two equal stars and a planet started on a circular path 1.8 times their "
              "separation from the centre of mass: inside the zone where orbits round a pair "
              "are unstable. Watch the stars' alternating pulls stretch and squeeze the "
              "planet's orbit for about six revolutions and then throw the planet out on a wide "
              "loop; when it swings back past the stars, after about ten revolutions, they fling "
              "it out of the system, and the run ends when it is 20 star separations away.",
              {1, 1, Com, 1.8, 0, 1, 90}, {Cen, NoZoom, 12, true, false}, 1.8),
         ExampleOutcome::Escapes, 15, 6},
    };
    return set;
}

}  // namespace twinsun
