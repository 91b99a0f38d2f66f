// binstar's panel inputs: their rules, values and defaults, and the command line.
#include "binstar/BinstarInputs.h"

#include "toolkit/basic.h"

namespace binstar {

namespace {

// An end whose passing puts the bar to that end and the box to the value.
constexpr orv::BoundEnd Clamp(double value, const char* message, const char* format) {
    // The one value serves as both the limit that is tested and the number written back to the
    // box, so the two cannot differ.
    return {.active = true,
            .value = value,
            .message = {message},
            .barToEnd = true,
            .textFormat = {format},
            .textValue = {value}};
}

// These texts spell the limits out by hand; a change to MaxMassRatio, MinVelocity, MaxVelocity or
// MaxCenterVelocity has to be repeated here, or the warning quotes a range the setters no longer
// use.
constexpr const char* kMassRange = "Admissible values are between 0 and 100";
constexpr const char* kVelocityRange = "Admissible values are between 0.4 and 1.3";
constexpr const char* kVelcenRange = "Admissible values are between 0 and 2.0";
constexpr const char* kAngleRange = "Admissible values are between -180 and 180 degrees.";

// Keeps an input's bar and box rules together with the getter and setter of the module value it
// edits, so one index finds both.
struct PanelRow {
    orv::BoundedRow row;
    orv::ModuleField<BINSTAR_GLB> field;
};

// The key filters let no "-" into the first three boxes; a negative value
// that comes in all the same (pasted) goes to the bar's low end. The module's
// setters take a value only inside the admissible range.
const PanelRow kRows[kPanelInputs] = {
    {.row = {.title = "Ratio of the masses m/M",
             .barMin = 0, .barMax = 10000, .smallChange = 10, .largeChange = 100,
             .barScale = 1000,
             .barFormat = {"0.000"},
             .checkFormat = {"#0.0########"},
             .emptyFormat = {"0.0#####"},
             .low = Clamp(0, kMassRange, "0.0#####"),
             .high = Clamp(MaxMassRatio, kMassRange, "0.0#####")},
     .field = {[](const BINSTAR_GLB& M) { return M.MassRatio; },
               [](BINSTAR_GLB& M, double v) { return M.SetMassRatio(v); }}},
    {.row = {.title = "Transverse relative velocity",
             .barMin = 4000, .barMax = 13000, .smallChange = 10, .largeChange = 100,
             .barScale = 10000,
             .barFormat = {"0.0####"},
             .checkFormat = {"0.0######"},
             .emptyFormat = {"0.0#####"},
             .low = Clamp(MinVelocity, kVelocityRange, "0.0######"),
             .high = Clamp(MaxVelocity, kVelocityRange, "0.0######")},
     .field = {[](const BINSTAR_GLB& M) { return M.RelativeVelocity; },
               [](BINSTAR_GLB& M, double v) { return M.SetRelativeVelocity(v); }}},
    {.row = {.title = "Center-of-mass velocity",
             .barMin = 0, .barMax = 20000, .smallChange = 10, .largeChange = 100,
             .barScale = 10000,
             .barFormat = {"0.0####"},
             .checkFormat = {"0.0#####"},
             .emptyFormat = {"0.0####"},
             .low = Clamp(0, kVelcenRange, "0.0#####"),
             .high = Clamp(MaxCenterVelocity, kVelcenRange, "0.0#####")},
     .field = {[](const BINSTAR_GLB& M) { return M.CenterVelocityInput; },
               [](BINSTAR_GLB& M, double v) { return M.SetCenterVelocity(v); }}},
    {.row = {.title = "Direction of center-of-mass velocity",
             .barMin = -18000, .barMax = 18000, .smallChange = 10, .largeChange = 100,
             .barScale = 100,
             .angle = true,
             .barFormat = {"##0.0####"},
             .checkFormat = {"##0.0###"},
             .emptyFormat = {"##0.0###"},
             .low = {.active = true, .value = -180, .message = {kAngleRange}, .barToEnd = false},
             .high = {.active = true, .value = 180, .message = {kAngleRange}, .barToEnd = false}},
     .field = {[](const BINSTAR_GLB& M) { return M.Direction; },
               [](BINSTAR_GLB& M, double v) { return M.SetDirection(v); }}},
};

// Bar positions, not values: divided by each row's barScale they are 500 / 1000 = 0.5, 12200 /
// 10000 = 1.22, 2000 / 10000 = 0.2 and -3000 / 100 = -30. These equal what
// BINSTAR_GLB::SetDefaultInputs sets, so a new default must be entered in both places.
constexpr int kDefaultBars[kPanelInputs] = {500, 12200, 2000, -3000};

}  // namespace

// The enum value is the index into kRows, so the rows must stay in PanelInput order; kPanelInputs
// is the count and no valid argument. The reference points into a constant table that lasts as
// long as the program.
const orv::BoundedRow& PanelRowOf(PanelInput input) { return kRows[input].row; }

const orv::ModuleField<BINSTAR_GLB>& PanelFieldOf(PanelInput input) { return kRows[input].field; }

int DefaultBar(PanelInput input) { return kDefaultBars[input]; }

// Reads through the row's getter, so after a refused entry this still gives the value accepted
// before it.
double InputValue(const BINSTAR_GLB& M, PanelInput input) { return kRows[input].field.Get(M); }

// The result is the module setter's own verdict, and the setter's side effects come with it: a new
// velocity also recomputes the relative orbit, and an angle outside the half turn is folded back
// rather than refused.
bool SetInputValue(BINSTAR_GLB& M, PanelInput input, double v) {
    return kRows[input].field.Set(M, v);
}

StartChoice CommandLineChoice(const std::string& argument) {
    StartChoice c;
    if (argument.empty()) return c;
    // Kept as a double and compared exactly, so a number such as 1.5 selects nothing.
    const double n = tk::Val(argument);
    // 3 appears in both tests, which is how it turns on both choices; 1 sets just the first and 2
    // just the second.
    c.movingFrame = n == 1 || n == 3;
    c.frameOfm = n == 2 || n == 3;
    return c;
}

}  // namespace binstar
