// The example sets that come with thrustlab: the basic set (typical
// maneuvers) and the extended set (unusual ones). make_thrustlab_sets writes
// them beside the program; the tests run each one and check what its comment
// says. Each example's view bounds come from a dry run of its flight, as a
// user's Create New Example takes them after running it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "shared/dialogs/ShippedSets.h"
#include "thrustlab/ManeuverRun.h"
#include "thrustlab/ThrustlabExamples.h"

namespace thrustlab {

// How the flight stands at the claimed step.
enum class FlightEnd {
    Flying,   // still under way
    Surface,  // stopped at the surface before the step
    FarAway,  // stopped far away before the step
};

// Record uses just the step, as the end of its dry run; the other fields travel beside the record
// for a later check. The sets count 1800 steps to a station period: a meeting at 4.5 periods is
// claimed at step 8100, one at 2.6 periods at step 4680.
struct FlightClaim {
    long step = 0;  // the run goes to this step (or its stop)
    FlightEnd end = FlightEnd::Flying;
    // At the step (0: not claimed): the probe within this distance of the
    // station; its distance along the station's track (RelX, with the
    // tolerance); a circular orbit of this radius.
    double nearStation = 0;
    // Signed: negative is behind the station, positive ahead of it. A claim of -0.195 with
    // tolerance 0.003 covers -0.198 to -0.192. Since 0 means no claim, a probe back beside the
    // station is claimed through nearStation instead.
    double relX = 0, relXTolerance = 0;
    // Counted in radii of the station's orbit, not of the planet: 1.5 is one and a half times the
    // station's distance from the centre.
    double circularRadius = 0;
};

// The claim's step is also the step at which the dry run behind the record ended, so the two
// belong together; a changed step needs the record built anew.
struct AuthoredExample {
    orv::ExampleRecord Record;
    FlightClaim Claim;
};

using AuthoredSet = orv::AuthoredSet<AuthoredExample>;

namespace authored {

struct Burn {
    // Zero is a timed burn at the very start, not a manual one; SetFlight tests for values below
    // zero.
    double time;  // station periods; negative: manual
    // In units of the station's circular speed, so 0.42 Forward at the start gives 1.42 times that
    // speed. The sets write it positive and leave the sense to the direction: a braking burn is
    // 0.03 with Backward, not -0.03.
    double impulse;
    Integer direction;
    Integer orientation = LocalVerticalOrientation;
};

// Heights are in planet radii above the surface, while the orbit radii in the example texts count
// the station's orbit as 1. With h = 1 that orbit is 2 planet radii from the centre, so the far
// point at radius 3 of the bi-elliptic transfer has height 3 * 2 - 1 = 5, which its maxHeight of
// 5.5 covers.
struct Station {
    double h = 1, maxHeight = 1.094, k = 0, H = 0;
};

// An example that gives no Show gets the relative window in its global view and the predicted
// orbit, without time marks.
struct Show {
    Integer relMode = 0;  // -1 local, 0 global, 1 hidden
    bool marks = false, predicted = true, brightHead = false;
};

// The module set to an example's flight (bounds aside).
inline void SetFlight(THRUSTLAB2& M, const Station& st, const std::vector<Burn>& burns,
                      const Show& v) {
    M.StationHeight = st.h;
    M.MaxHeight = st.maxHeight;
    M.DragCoefficient = st.k;
    M.AtmosphereHeight = st.H;
    // Both updates run after the four station values are stored, so that they work from this
    // example's values and not from those the module held before.
    M.UpdateDrag();
    M.UpdateSurfaceRadius();
    M.BrightHead = v.brightHead;
    M.PredictedOn = v.predicted;
    M.TimeMarksOn = v.marks;
    M.NaturalUnits = true;
    // One number sets two flags: -1 gives window on and local, 0 gives on and not local, 1 gives
    // off and not local.
    M.RelWindowOn = v.relMode <= 0;
    M.RelLocal = v.relMode < 0;
    M.HelpTopic = 10;
    // The module may already hold maneuvers; without the clear, the example's burns would be added
    // to them.
    M.Maneuvers.clear();
    for (const Burn& b : burns) {
        Maneuver m;
        m.Step = b.time < 0 ? ManualStep : M.TimeToStep(b.time);
        m.Impulse = b.impulse;
        m.Direction = b.direction;
        m.Orientation = b.orientation;
        M.Maneuvers.push_back(m);
    }
    // Called once, when the list is complete, so that it covers every burn.
    M.FormatManeuvers();
}

// The record of a flight after a dry run to the claimed step: the bounds
// hold the probe's path, the station's orbit and the planet.
inline orv::ExampleRecord Record(const std::string& name, const std::string& comment,
                                 const Station& st, const std::vector<Burn>& burns,
                                 const FlightClaim& claim, const Show& v = {}) {
    // Each record gets a module and a run of its own, so no setting or flight state passes from
    // one example to the next.
    THRUSTLAB2 M;
    ManeuverRun run(M);
    run.StartUp();
    M.SoundsOn = false;
    // Comes after StartUp, so that the example's values replace the starting ones and not the
    // other way round.
    SetFlight(M, st, burns, v);
    run.FitViewToMaxHeight();
    // The bounds start as a square just larger than the station's orbit: radius 1 plus a margin of
    // 0.05 on each side. They are set after the fit, which would otherwise have the last word, and
    // before the flight whose bounds the record takes.
    M.ViewXMax = M.ViewYMax = 1.05f;
    M.ViewXMin = M.ViewYMin = -1.05f;
    run.ResetRun();
    // A copy, taken before Go, because the run changes the module's own list.
    const std::vector<Maneuver> list = M.Maneuvers;
    // The timer's handler is called directly, so the flight needs no event loop and takes no real
    // time between steps. The loop ends at the claimed step, or earlier when the run stops by
    // itself, as it does at the surface or far away.
    run.Command_Go_Click();
    while (M.Running && M.StepCount < claim.step) run.Timer1_Timer();
    // The list as authored, without the manual entry the run appends.
    M.Maneuvers = list;
    // Captured last, with the bounds as the flight left them and the authored burns put back in
    // the module.
    orv::ExampleRecord r = CaptureExampleFromModule(M);
    // The stored name begins with a space: "Escape" is kept as " Escape", which matters to code
    // that compares names.
    r.Name = " " + name;
    r.Comment = comment;
    return r;
}

}  // namespace authored

// Every call flies all the examples again, since each record comes from its own dry run; keep the
// result if it is needed twice.
inline AuthoredSet ThrustlabBasicSet() {
    using namespace authored;
    // Passes the same claim to the dry run and into the example, so the two cannot name different
    // steps.
    auto example = [](const std::string& name, const std::string& comment, const Station& st,
                      const std::vector<Burn>& burns, const FlightClaim& claim,
                      const Show& v = {}) {
        return AuthoredExample{Record(name, comment, st, burns, claim, v), claim};
    };
    // The texts repeat the numbers of the burns and claims, so change them together. In the
    // phasing example the orbit lasts 1.5 periods, which sets the burn times: 0.1 + 1.5 = 1.6 and
    // 3.0 + 1.5 = 4.5. In the Hohmann transfer the ellipse has a half axis of (1 + 1.5) / 2 =
    // 1.25, half its period is 1.25^1.5 / 2 = 0.699, and the second burn falls at 0.1 + 0.699 =
    // 0.799.
    return {"Basic Set of Examples",
            {example("Phasing: a second meeting",
                     "The station and the probe start together at a height of one planet radius. "
                     "Forward 0.11214 at 0.1 period puts the probe on an orbit of 1.5 periods; "
                     "it comes back to the same point at 1.6 periods, when the station is on "
                     "the far side, and Backward makes its orbit circular again. The second "
                     "pair does the same once more, and at 4.5 periods the probe meets the "
                     "station (within 0.01 radii).",
                     {}, {{0.1, 0.11214, Forward}, {1.6, 0.11214, Backward},
                          {3.0, 0.11198, Forward}, {4.5, 0.11198, Backward}},
                     {.step = 8100, .nearStation = 0.01}),
             example("Hohmann transfer to 1.5 radii",
                     "Two Forward impulses move the probe from the station's orbit (radius 1) "
                     "to a circular orbit of radius 1.5: 0.09545 at 0.1 period starts the "
                     "transfer ellipse, 0.0862 at its far end (0.799 periods) makes the orbit "
                     "circular.",
                     {.maxHeight = 2.2}, {{0.1, 0.09545, Forward}, {0.799, 0.0862, Forward}},
                     {.step = 5000, .circularRadius = 1.5}),
             example("Up: a loop round the station",
                     "An impulse of 0.01 Up at the start. Seen from the station (local view of "
                     "the relative window) the probe draws a loop: 0.04 radii behind the "
                     "station after half a period, and back beside the station after a whole "
                     "one.",
                     {}, {{0, 0.01, Up}}, {.step = 1800, .nearStation = 0.002},
                     {.relMode = -1}),
             example("Forward: falling behind",
                     "An impulse of 0.01 Forward at the start raises the probe's orbit, and a "
                     "higher orbit is a slower one: after one period the probe is 0.195 radii "
                     "behind the station.",
                     {}, {{0, 0.01, Forward}},
                     {.step = 1800, .relX = -0.195, .relXTolerance = 0.003}, {.relMode = -1}),
             example("Backward: running ahead",
                     "An impulse of 0.01 Backward at the start lowers the probe's orbit, and a "
                     "lower orbit is a faster one: after one period the probe is 0.18 radii "
                     "ahead of the station.",
                     {}, {{0, 0.01, Backward}},
                     {.step = 1800, .relX = 0.18, .relXTolerance = 0.003}, {.relMode = -1}),
             example("Braking in the atmosphere",
                     "The station flies at 0.25 planet radii above an atmosphere of 0.02 radii "
                     "(drag coefficient 0.5). Backward 0.03 at 0.1 period lowers the probe's "
                     "perigee into the air; each pass through it takes some speed away, and "
                     "within three periods the probe reaches the surface.",
                     {.h = 0.25, .maxHeight = 0.3, .k = 0.5, .H = 0.02},
                     {{0.1, 0.03, Backward}}, {.step = 5400, .end = FlightEnd::Surface})}};
}

inline AuthoredSet ThrustlabExtendedSet() {
    using namespace authored;
    auto example = [](const std::string& name, const std::string& comment, const Station& st,
                      const std::vector<Burn>& burns, const FlightClaim& claim,
                      const Show& v = {}) {
        return AuthoredExample{Record(name, comment, st, burns, claim, v), claim};
    };
    // Burn times follow from the orbits, and the lists may carry more digits than the texts. For
    // the bi-elliptic transfer the half axes are 2 and 2.25: half periods of 2^1.5 / 2 = 1.414214
    // and 2.25^1.5 / 2 = 1.6875 put the burns at 1.514214 and 3.201714. Moving the first burn
    // moves the later ones by the same amount.
    return {"Extended Set of Examples",
            {example("Escape",
                     "Forward 0.42 at the start gives the probe 1.42 times the circular speed, "
                     "more than the escape speed (1.414): there is no predicted orbit, and the "
                     "probe leaves for good.",
                     {}, {{0, 0.42, Forward}}, {.step = 9000, .end = FlightEnd::FarAway}),
             example("Straight down to the surface",
                     "Backward 0.3 at 0.1 period leaves the probe too little speed to stay in "
                     "orbit: its perigee lies inside the planet, and it reaches the surface "
                     "within half a period.",
                     {}, {{0.1, 0.3, Backward}}, {.step = 1080, .end = FlightEnd::Surface}),
             example("Transfer down to 0.8 radii",
                     "Two Backward impulses take the probe to a lower circular orbit of radius "
                     "0.8: 0.0572 at the start, 0.0605 half a transfer ellipse later (0.4269 "
                     "periods). The station, higher and slower, falls behind.",
                     {}, {{0, 0.0572, Backward}, {0.4269, 0.0605, Backward}},
                     {.step = 2700, .circularRadius = 0.8}),
             example("Along the velocity vector",
                     "Impulses taken along the velocity vector instead of the local vertical: "
                     "Up 0.05 at the start, then Forward 0.05 at a quarter period, when the "
                     "velocity is no longer horizontal. The probe stays in orbit.",
                     {}, {{0, 0.05, Up, VelocityOrientation},
                          {0.25, 0.05, Forward, VelocityOrientation}},
                     {.step = 3600}),
             example("A rendezvous from behind",
                     "The probe first drops back: Forward 0.01 at the start and Backward 0.01 "
                     "when it comes round again (1.031 periods) leave it on the station's "
                     "orbit, 0.19 radii behind the station. Backward 0.01064 at 1.5 periods "
                     "puts it on a lower, faster orbit of 0.969 periods; when it comes round "
                     "(2.469 periods) it has caught the station up, and Forward 0.01064 keeps "
                     "it there: at 2.6 periods the probe is beside the station (within 0.01 "
                     "radii).",
                     {}, {{0, 0.01, Forward}, {1.0309, 0.01, Backward},
                          {1.5, 0.01064, Backward}, {2.4691, 0.01064, Forward}},
                     {.step = 4680, .nearStation = 0.01}, {.relMode = -1}),
             example("Bi-elliptic transfer to 1.5 radii",
                     "Three impulses take the probe to a circular orbit of radius 1.5 by way "
                     "of radius 3: Forward 0.22475 at 0.1 period, Forward 0.06316 at the far "
                     "end of the first ellipse (1.514 periods), Backward 0.12631 at the near "
                     "end of the second (3.202 periods). It takes 0.414 in all, against 0.182 "
                     "for the Hohmann transfer of the basic set: the detour pays only for far "
                     "larger changes of radius.",
                     {.maxHeight = 5.5},
                     {{0.1, 0.22475, Forward}, {1.514214, 0.063157, Forward},
                      {3.201714, 0.126312, Backward}},
                     {.step = 6400, .circularRadius = 1.5})}};
}

}  // namespace thrustlab
