// The launch panel's inputs, read-outs and the launch table's edits.
#include "ballistic/LaunchInputs.h"

#include <cmath>

namespace ballistic {

namespace {

// Describes the launch panel's inputs in one table and reads, writes, converts and prints the
// values behind them. A PanelInput is the index into that table, so the rows must stay in the
// enum's order. The module holds heights in radii and speeds in local circular speeds whichever
// units are chosen; M.NaturalUnits decides only how they are shown. The read-out functions take
// these values, turn them into km or km/s where needed and return text. Adding and removing
// launches keeps the module's count and its launch table in step.
constexpr double kKmPerRadius = 6370;
// Circular speed at height 0 in km/s, the base of both the speed conversion and the period clock.
constexpr double kCircularKms = 7.905;
constexpr const char* kAngleRange = "Admissible values are between -180 and 180 degrees";

// Serves the low and high ends of both angle rows. One message is enough, as degrees are the same
// in both unit systems.
constexpr orv::BoundEnd AngleEnd(double value) {
    return {.active = true, .value = value, .message = {kAngleRange}, .barToEnd = false};
}

// The atmosphere's height, and the height above which there is no drag.
bool SetAtmosphere(BALLISTIC_AIR1& M, double v) {
    // The two fields belong together: a height of 0.01 gives a cutoff of 1.1. Writing
    // AtmosphereHeight alone would leave the old cutoff in force.
    M.AtmosphereHeight = v;
    M.DragCutoff = 1 + 10 * v;
    return true;
}

// Where a text or format comes in a pair, the first is for natural units and the second for SI. A
// bar position is the value times barScale, so barMax / barScale has to agree with the high end:
// 20000 / 1000 = 20 radii for the height, which is the 127 400 km of its SI message.
const PanelInputSpec kInputs[kPanelInputs] = {
    {.row = {.title = "Angular Position",
             .barMin = -18000, .barMax = 18000, .smallChange = 10, .largeChange = 100,
             .barScale = 100,
             .angle = true,
             .barFormat = {"##0.0##"},
             .checkFormat = {"##0.0####"},
             .emptyFormat = {"##0.0####"},
             .low = AngleEnd(-180),
             .high = AngleEnd(180)},
     .fillFormat = {"##0.0##"},
     .field = orv::MemberField<BALLISTIC_AIR1, &BALLISTIC_AIR1::EditPosition>()},
    {.row = {.title = "Initial Height",
             .barMin = 0, .barMax = 20000, .smallChange = 10, .largeChange = 100,
             .barScale = 1000,
             .barFormat = {"#0.0#####", "####0"},
             .checkFormat = {"0.0###", "###0"},
             .emptyFormat = {"0.0###", "###0"},
             .low = {.active = true, .value = 0,
                     .message = {"Admissible values are between 0 and 20.0",
                                 "Admissible values are between 0 and 127 400"}},
             .high = {.active = true, .value = 20,
                      .message = {"Admissible values are between 0 and 20.0",
                                  "Admissible values are between 0 and 127 400"}}},
     .fillFormat = {"#0.0###", "####0"},
     .field = orv::MemberField<BALLISTIC_AIR1, &BALLISTIC_AIR1::EditHeight>()},
    {.row = {.title = "Initial Velocity:",
             .barMin = 0, .barMax = 20000, .smallChange = 10, .largeChange = 100,
             .barScale = 10000,
             .barFormat = {"0.0###", "#0.0###"},
             .checkFormat = {"0.0####", "0.0###"},
             .emptyFormat = {"0.0####", "0.0###"},
             .low = {.active = true, .value = 0,
                     .message = {"Admissible values are between 0.0 and 2.0",
                                 "Admissible values are between 0.0 and 15.0 km/s"}},
             // The SI clamp is 15 km/s but never beyond the bar's 2 circular speeds.
             .high = {.active = true, .value = 2,
                      .message = {"Admissible values are between 0.0 and 2.0",
                                  "Admissible values are between 0.0 and 15.0 km/s"},
                      .textFormat = {"0.0####", "#0.0####"},
                      .textValue = {2, 15},
                      .textWithinBar = true}},
     .fillFormat = {"0.0#####", "#0.0###"},
     .field = orv::MemberField<BALLISTIC_AIR1, &BALLISTIC_AIR1::EditSpeed>()},
    {.row = {.title = "Initial Angle",
             .barMin = -18000, .barMax = 18000, .smallChange = 10, .largeChange = 100,
             .barScale = 100,
             .angle = true,
             .barFormat = {"0.000"},
             .checkFormat = {"##0.0####"},
             .emptyFormat = {"##0.0####"},
             .low = AngleEnd(-180),
             .high = AngleEnd(180)},
     .fillFormat = {"##0.0##"},
     .field = orv::MemberField<BALLISTIC_AIR1, &BALLISTIC_AIR1::EditAngle>()},
    {.row = {.title = "Air Resistance:",
             .barMin = 0, .barMax = 30000, .smallChange = 30, .largeChange = 300,
             .barScale = 3000,
             .barFormat = {"0.0##"},
             .checkFormat = {"0.0#"},
             .emptyFormat = {"0.0###"},
             .emptySetsBar = true,
             .low = {.active = true, .value = 0,
                     .message = {"Admissible values are between 0 and 10."}},
             .high = {.active = true, .value = 10,
                      .message = {"Admissible values are between 0 and 10."}}},
     .fillFormat = {"0.00##"},
     .field = orv::MemberField<BALLISTIC_AIR1, &BALLISTIC_AIR1::EditDrag>()},
    {.row = {.title = "Height of the Atmosphere",
             .barMin = 0, .barMax = 20000, .smallChange = 100, .largeChange = 1000,
             .barScale = 20000,
             .barFormat = {"#0.0#####", "###0"},
             .emptyFormat = {"0.00##", "###0"},
             .low = {.active = true, .value = 0,
                     .message = {"Admissible values are between 0 and 1.0",
                                 "Admissible values are between 0 and 6370 km"}},
             .high = {.active = true, .value = 1,
                      .message = {"Admissible values are between 0 and 1.0",
                                  "Admissible values are between 0 and 6370 km"}}},
     .fillFormat = {"0.0###", "###0"},
     .field = {[](const BALLISTIC_AIR1& M) { return M.AtmosphereHeight; }, SetAtmosphere}},
};

}  // namespace

// There is no range check: the input must be one of the table's rows.
const PanelInputSpec& PanelInputOf(PanelInput input) { return kInputs[input]; }

// Falls with the square root of the distance from the centre, 1 + h in radii: h = 3 gives 7.905 /
// 2 = 3.9525 km/s. h must stay above -1.
double CircularSpeedKms(double h) { return kCircularKms / std::sqrt(1 + h); }

double UnitFactor(const BALLISTIC_AIR1& M, PanelInput input) {
    // The factor turns a stored value into the shown one. For the velocity it depends on the
    // height being edited, so it has to be fetched again after a height change. Angles and air
    // resistance have no unit to convert.
    if (M.NaturalUnits) return 1;
    switch (input) {
        case InputHeight:
        case InputAtmosphere: return kKmPerRadius;
        case InputVelocity: return CircularSpeedKms(M.EditHeight);
        default: return 1;
    }
}

double InputValue(const BALLISTIC_AIR1& M, PanelInput input) {
    return kInputs[input].field.Get(M);
}

void SetInputValue(BALLISTIC_AIR1& M, PanelInput input, double v) {
    // Goes through the row's own setter, so that a new atmosphere height also moves the drag
    // cutoff.
    kInputs[input].field.Set(M, v);
}

std::string PeriodClock(double periods) {
    // Low-orbit periods of 40000 / 7.905 seconds.
    const double seconds = std::round(periods * 40000 / kCircularKms);
    // Infinite, undefined and negative times show as zero; converting the first two to an integer
    // would be undefined.
    if (!std::isfinite(seconds) || seconds < 0) return "00:00:00";
    // The cap keeps the conversion within the integer's range. One period gives 5060 s, shown as
    // 01:24:20; hours are padded to two digits but may grow longer.
    const long long total = seconds > 9e15 ? 9000000000000000LL : (long long)seconds;
    auto two = [](long long v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    return two(total / 3600) + ":" + two(total / 60 % 60) + ":" + two(total % 60);
}

OrbitReadout OrbitReadoutOf(const BALLISTIC_AIR1& M) {
    const double h = M.EditHeight, v = M.EditSpeed;
    const LaunchElements el = ComputeLaunchElements(h, v, M.EditAngle);
    OrbitReadout out;
    // An open path has no apogee or period, so its orbit fields keep their defaults; height and
    // velocity are filled in either way.
    const bool open = el.SemiAxis >= kOpenSemiAxis;
    if (M.NaturalUnits) {
        if (!open) {
            out.major = tk::Format(el.SemiAxis, "#0.000");
            out.perigee = tk::Format(el.Perigee, "#0.000");
            out.apogee = tk::Format(el.Apogee, "#0.000");
            out.period = tk::Format(el.Period, "#0.000");
            out.periodUnitsShown = true;
        }
        // Height and velocity are given in the system that is not selected, as a cross-check for
        // the input: 0.1 radii reads 637 km here, while the SI branch shows radii and circular
        // speeds.
        out.height = tk::Format(kKmPerRadius * h, "####0");
        out.velocity = tk::Format(v * CircularSpeedKms(h), "#0.000");
    } else {
        if (!open) {
            out.major = tk::Format(kKmPerRadius * el.SemiAxis, "#000");
            out.perigee = tk::Format(kKmPerRadius * el.Perigee, "#000");
            out.apogee = tk::Format(kKmPerRadius * el.Apogee, "#000");
            // SI shows the period as a clock time, so periodUnitsShown is set only in the natural
            // branch.
            out.period = PeriodClock(el.Period);
        }
        out.height = tk::Format(h, "#0.000");
        out.velocity = tk::Format(v, "0.000");
    }
    return out;
}

UnitLabels FillLabels(const BALLISTIC_AIR1& M) {
    const double h = M.EditHeight, H = M.AtmosphereHeight, v = M.EditSpeed;
    // Again the other system's values, in the order height, atmosphere, velocity.
    if (M.NaturalUnits)
        return {tk::Format(kKmPerRadius * h, "####0"), tk::Format(kKmPerRadius * H, "###0"),
                tk::Format(v * CircularSpeedKms(h), "#0.0##")};
    return {tk::Format(h, "#0.0###"), tk::Format(H, "0.0##"), tk::Format(v, "0.0##")};
}

std::string AtmosphereLabel(const BALLISTIC_AIR1& M) {
    const double H = M.AtmosphereHeight;
    // Finer in km than the atmosphere text of FillLabels: 0.01 radii reads 63.7 here and 64 there.
    return M.NaturalUnits ? tk::Format(kKmPerRadius * H, "##0.0") : tk::Format(H, "#0.0##");
}

bool AddLaunch(BALLISTIC_AIR1& M) {
    // A full table is left unchanged and the caller gets false.
    if (M.LaunchCount >= kMaxLaunches) return false;
    M.LaunchCount = Integer(M.LaunchCount + 1);
    M.RedimLaunches(M.LaunchCount);
    // The new launch is the last one; its place must exist before its orbit is computed, hence the
    // resize first.
    M.ComputeLaunchOrbit(M.LaunchCount);
    return true;
}

bool RemoveLaunch(BALLISTIC_AIR1& M, int i) {
    // At least one launch always remains, and launches count from 1, so 0 (no selection) is
    // refused. The size test keeps the erase inside the vector.
    if (M.LaunchCount < 2 || i < 1 || i > M.LaunchCount || std::size_t(i) >= M.Launch.size())
        return false;
    // Element 0 is no launch, so launch i sits exactly i places after begin().
    M.Launch.erase(M.Launch.begin() + i);
    // Compares with the old count and so must precede the decrement: with 5 launches and the fifth
    // current, launch 1 becomes current, as number 5 no longer exists.
    if (M.CurrentLaunch == M.LaunchCount) M.CurrentLaunch = 1;
    M.LaunchCount = Integer(M.LaunchCount - 1);
    M.RedimLaunches(M.LaunchCount);
    return true;
}

}  // namespace ballistic
