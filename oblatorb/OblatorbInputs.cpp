// oblatorb's panel read-outs, Ok's checks, examples and command line.
#include "oblatorb/OblatorbInputs.h"

#include <algorithm>
#include <cmath>

#include "toolkit/platform.h"

namespace oblatorb {

namespace {

// An end whose passing puts the bar there; the bar's Change rewrites the box
// and the value.
constexpr orv::BoundEnd End(double value, const char* message) {
    return {.active = true, .value = value, .message = {message}, .barToEnd = true};
}

struct PanelRow {
    orv::BoundedRow row;
    orv::ModuleField<OBLATORB_GLB> field;
};

constexpr const char* kOblatRange = "Admissible values are between -1 and 1";
constexpr const char* kDistanceRange = "Admissible values are between 1 and 20";
constexpr const char* kVelocityRange = "Admissible values are between 0.35 and 1.35";

// Indexed by PanelInput, so the rows keep the enum's order. A bar position divided by barScale is
// the value, and the bar's ends land on the row's limits: 3500 / 10000 = 0.35 and 13500 / 10000 =
// 1.35. A new limit therefore needs its constant, bar end and message changed together.
const PanelRow kRows[kPanelInputs] = {
    {.row = {.title = "Oblateness of the Planet",
             .barMin = -20000, .barMax = 20000, .barScale = 20000,
             .barFormat = {"0.0####"}, .checkFormat = {"0.0####"}, .emptyFormat = {"0.0##"},
             .low = End(MinOblateness, kOblatRange), .high = End(MaxOblateness, kOblatRange)},
     .field = orv::MemberField<OBLATORB_GLB, &OBLATORB_GLB::Oblateness>()},
    {.row = {.title = "Initial Distance",
             .barMin = 1000, .barMax = 20000, .barScale = 1000,
             .barFormat = {"#0.0####"}, .checkFormat = {"#0.0####"}, .emptyFormat = {"0.0##"},
             .low = End(MinDistanceInput, kDistanceRange),
             .high = End(MaxDistanceInput, kDistanceRange)},
     .field = orv::MemberField<OBLATORB_GLB, &OBLATORB_GLB::InitialDistance>()},
    {.row = {.title = "Initial Velocity",
             .barMin = 3500, .barMax = 13500, .barScale = 10000,
             .barFormat = {"0.0####"}, .checkFormat = {"0.0####"}, .emptyFormat = {"0.0##"},
             .low = End(MinVelocityInput, kVelocityRange),
             .high = End(MaxVelocityInput, kVelocityRange)},
     .field = orv::MemberField<OBLATORB_GLB, &OBLATORB_GLB::InitialVelocity>()},
};

// In the order of kRows and in bar units: 10000 / 20000 = 0.5, 8000 / 1000 = 8, 5500 / 10000 =
// 0.55, the same values OBLATORB_GLB starts with.
constexpr int kDefaultBars[kPanelInputs] = {10000, 8000, 5500};

}  // namespace

const orv::BoundedRow& PanelRowOf(PanelInput input) { return kRows[input].row; }

const orv::ModuleField<OBLATORB_GLB>& PanelFieldOf(PanelInput input) { return kRows[input].field; }

int DefaultBar(PanelInput input) { return kDefaultBars[input]; }

// Changes nothing in the module and shows no message, so half-typed values are harmless here. For
// an invalid start the velocities read 0.0000 and the distances stay hidden.
PanelReadOuts ReadOutsOf(double b, double r0, double V) {
    PanelReadOuts out;
    const Characteristics ch = CharacteristicVelocities(b, r0);
    out.circular = VelocityText(ch.CircularVelocity);
    out.escape = VelocityText(ch.EscapeVelocity);
    out.minimalShown = b > 0;
    out.minimal = VelocityText(ch.MinimalVelocity);
    if (ch.valid && V > ch.MinimalVelocity && V < ch.EscapeVelocity) {
        if (const std::optional<double> r1 = OtherApsis(b, r0, V)) {
            out.distancesShown = true;
            // The start is itself an apsis, but either one: below the circular velocity it is the
            // far point, above it the near one.
            out.maxDistance = LargerDistanceText(std::max(r0, *r1));
            out.minDistance = SmallerDistanceText(std::min(r0, *r1));
        }
    }
    return out;
}

// Beyond the bar's range only the position is held, not V itself: 1.4 would give 14000 and becomes
// 13500.
int VelocityBar(double V) { return std::clamp<int>(tk::CLng(V * 10000), 3500, 13500); }

// The order matters: the force is judged first, because the velocity limits mean nothing without a
// valid attracting start, and the other apsis is computed only for a V between those limits. The
// first check that fails ends the call, so one acceptance shows at most one message.
PanelCheck CheckPanel(OBLATORB_GLB& M) {
    PanelCheck out;
    const std::string title = "Settings";
    const double b = M.Oblateness, r0 = M.InitialDistance;
    const Characteristics ch = CharacteristicVelocities(b, r0);
    const double circ = ch.CircularVelocity, esc = ch.EscapeVelocity, vmin = ch.MinimalVelocity;
    // Repulsion (or no pull at all) at r0; a circular velocity equal to the
    // minimal one (b = r0^2) is an attracting force.
    if (!ch.valid || circ >= esc || circ <= 0 || circ < vmin) {
        // b = -1 with r0 = 1 ends here although ch.valid is true: 1 + b / r0^2 is 0, so the
        // circular velocity is 0.
        tk::MsgBox(std::string("You have chosen inadmissible values (corresponding to the force of "
                               "repulsion). ") +
                       "Please choose different values of parameters.",
                   tk::vbCritical, title);
        return out;
    }
    const double V = M.InitialVelocity;
    if (V >= esc) {
        tk::MsgBox(std::string("The initial velocity should not exceed the escape velocity.  ") +
                       "(The program deals only with finite motions of the satellite.)",
                   tk::vbCritical, title);
        // With b = -0.5 and r0 = 1 the escape velocity is about 1.291, so V = 1.3 becomes about
        // 1.281 and the bar goes to 12810.
        M.InitialVelocity = esc - 0.01;
        out.velocityBar = VelocityBar(M.InitialVelocity);
        return out;
    }
    if (V <= vmin) {
        const std::string n = tk::Format(vmin, "0.000");
        tk::MsgBox("At the initial velocity smaller than " + n +
                       " the satellite falls towards the center of force. " +
                       "However, for small distances from the center the " +
                       "adopted mathematical model of the force is irrelevant. " +
                       "You should choose the initial velocity greater than " + n + ".",
                   tk::vbCritical, title);
        // The corrected value is not accepted yet; the next acceptance runs every check again. For
        // b = 0.5 and r0 = 8 the limit is about 0.446, so V = 0.4 becomes 0.456, which still
        // brings up the question about falling on the planet.
        M.InitialVelocity = vmin + 0.01;
        out.velocityBar = VelocityBar(M.InitialVelocity);
        return out;
    }
    // No real turning point on the far side means the orbit does not come back.
    const std::optional<double> r1 = OtherApsis(b, r0, V);
    // 40 is twice the largest start distance. With b = 0 and r0 = 20, V = 1.2 gives about 51.4 and
    // is refused, while 1.15 gives about 39.0 and passes.
    if (!r1 || *r1 > 40) {
        tk::MsgBox(std::string("At such value of the initial velocity the maximal distance is too "
                               "large ") +
                       "to display the orbital motion properly.  Please choose a smaller " +
                       "value of the initial velocity.",
                   tk::vbCritical, title);
        return out;
    }
    if (*r1 <= 1) {
        const int answer = tk::MsgBox(
            std::string("At such value of the initial velocity the satellite will fall on the "
                        "planet. ") +
                "For relevant values of the initial velocity the minimal distance should " +
                "exceed 1.0 (in units of the planet's radius). ",
            tk::vbOKCancel | tk::vbInformation, title);
        // Unlike the refusals above, this is the user's choice: any answer but Cancel accepts a
        // start whose orbit reaches the planet.
        if (answer == tk::vbCancel) return out;
    }
    out.accepted = true;
    return out;
}

// The position in this list is the index that ApplyExample and CommandLineExample use, so
// reordering it changes both. The oblateness 0.49366 would need bar position 9873.2, which is not
// a whole number, and its bar entry is nullopt.
const std::array<Example, kExamples>& Examples() {
    static const std::array<Example, kExamples> list = {{
        {"&Spherical Symmetry", 8, 0.5, 0, "0.0##", 8000, 0, 10000},
        {"&Oblate Spheroid", 8, 0.5, 0.5, "0.0##", 8000, 10000, 10000},
        {"&Dilate Spheroid", 8, 0.5, -0.5, "0.0##", 8000, -10000, 10000},
        {"&Closed Orbit (b > 0)", 8, 0.5, 0.49366, "0.0##", 8000, std::nullopt, 10000},
        {"C&losed Orbit (b < 0)", 8, 0.4056, -1, "0.0####", 8000, -20000, std::nullopt},
    }};
    return list;
}

// An index outside the list leaves the module unchanged. Only the three inputs are written; the
// values derived from them are not recomputed here.
void ApplyExample(OBLATORB_GLB& M, int index) {
    if (index < 0 || index >= kExamples) return;
    const Example& e = Examples()[std::size_t(index)];
    M.InitialDistance = e.distance;
    M.InitialVelocity = e.velocity;
    M.Oblateness = e.oblateness;
}

// The numbers are not menu indexes: "1" gives index 2, and index 1, the Oblate Spheroid, has no
// number.
std::optional<int> CommandLineExample(const std::string& argument) {
    if (argument.empty()) return std::nullopt;
    const double n = tk::Val(argument);
    // Larger numbers are turned away before the conversion to an integer. 4.7 passes this test but
    // rounds to 5 and ends in the default case.
    if (!(n < 5)) return std::nullopt;
    switch (tk::CInt(n)) {
    case 1: return 2;
    case 2: return 0;
    case 3: return 3;
    case 4: return 4;
    default: return std::nullopt;
    }
}

}  // namespace oblatorb
