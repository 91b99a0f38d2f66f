// The settings panel's rows and rules.
#include "thrustlab/ThrustlabInputs.h"

#include <cmath>

namespace thrustlab {

namespace {

// The impulse's SI clamp is the bar's end, one circular speed at the
// station's height, whatever that is in km/s.
constexpr double kBeyondAnyBar = 1e9;

// Holds the limits, bars and texts of the panel's inputs and turns module values into what the
// panel shows. Rows are indexed by PanelInput, so their order must follow that enum; paired
// entries are indexed by UnitSystem, natural units first and SI second. The module's values are in
// natural units: UnitFactor leads from them to the displayed number, and barScale to the bar
// position, so a height of 5 * 2000 lands on the bar's end, 10000. FillOf combines row, value and
// factor for the whole panel.
const PanelInputSpec kInputs[kPanelInputs] = {
    {.row = {.title = "Initial Height",
             .barMin = 0, .barMax = 10000, .smallChange = 20, .largeChange = 200,
             .barScale = 2000,
             .barFormat = {"#0.000", "####0"},
             .checkFormat = {"0.0###", "####0"},
             .low = {.active = true, .value = 0.01,
                     .message = {"Admissible values are between 0.01 and 5.0",
                                 "Admissible values are between 63.7 and 31 850"},
                     .textFormat = {"0.0##", "##0.0#"},
                     .textValue = {0.01, 63.7}},
             .high = {.active = true, .value = 5,
                      .message = {"Admissible values are between 0.01 and 5.0",
                                  "Admissible values are between 63.7 and 31 850"},
                      .textFormat = {"0.0##", "####0"},
                      .textValue = {5, 31850}}},
     .fillFormat = {"#0.00##", "#000.0#"}},
    {.row = {.title = "Maximal Height",
             .barMin = 200, .barMax = 10000, .smallChange = 20, .largeChange = 200,
             .barScale = 1000,
             .barFormat = {"#0.000", "####0"},
             .checkFormat = {"0.0###", "####0"},
             .low = {.active = true, .value = 0.01,
                     .message = {"Admissible values are between 0.01 and 10",
                                 "Admissible values are between 63.7 and 63 700"},
                     .textFormat = {"0.0##", "##0.0#"},
                     .textValue = {0.01, 63.7}},
             .high = {.active = true, .value = 10,
                      .message = {"Admissible values are between 0.01 and 10",
                                  "Admissible values are between 63.7 and 63 700"},
                      .textFormat = {"#0.0##", "####0"},
                      .textValue = {10, 63700}}},
     .fillFormat = {"#0.00##", "#000"}},
    {.row = {.title = "Initial Velocity:",
             .barMin = 0, .barMax = 20000, .smallChange = 20, .largeChange = 200,
             .barScale = 20000,
             .barFormat = {"0.000", "0.000"},
             .checkFormat = {"0.0###", "0.0###"},
             .low = {.active = true, .value = 0,
                     .message = {"Admissible values are between 0.0 and 1.0"},
                     .textFormat = {"0.0###", "0.0###"},
                     .textValue = {0, 0}},
             .high = {.active = true, .value = 1.0001,
                      .message = {"Admissible values are between 0.0 and 1.0"},
                      .textFormat = {"0.0###", "0.0###"},
                      .textValue = {1, kBeyondAnyBar},
                      .textWithinBar = true}},
     .fillFormat = {"#0.00##", "#0.00##"}},
    {.row = {.title = "Height of the Atmosphere",
             .barMin = 0, .barMax = 10000, .smallChange = 10, .largeChange = 100,
             .barScale = 100000,
             .barFormat = {"0.000", "###0"},
             .checkFormat = {"0.0###", "####0"},
             .low = {.active = true, .value = 0,
                     .message = {"Admissible values are between 0 and 0.1",
                                 "Admissible values are between 0 and 637 km"},
                     .textFormat = {"0.0##", "###0"},
                     .textValue = {0, 0}},
             .high = {.active = true, .value = 0.1,
                      .message = {"Admissible values are between 0 and 0.1",
                                  "Admissible values are between 0 and 637 km"},
                      .textFormat = {"0.0##", "###0"},
                      .textValue = {0.1, 637}}},
     .fillFormat = {"0.00##", "#000.0#"}},
    {.row = {.title = "Air resistance:",
             .barMin = 0, .barMax = 10000, .smallChange = 10, .largeChange = 100,
             .barScale = 1000,
             .barFormat = {"0.000", "0.000"},
             .checkFormat = {"#0.0#", "#0.0#"},
             .low = {.active = true, .value = 0,
                     .message = {"Admissible values are between 0 and 10"},
                     .textFormat = {"#0.0#", "#0.0#"},
                     .textValue = {0, 0}},
             .high = {.active = true, .value = 10,
                      .message = {"Admissible values are between 0 and 10"},
                      .textFormat = {"#0.0#", "#0.0#"},
                      .textValue = {10, 10}}},
     .fillFormat = {"0.00##", "0.00##"}},
};

}  // namespace

// The count kPanelInputs is no row; passing it would index past the table.
const PanelInputSpec& PanelInputOf(PanelInput input) { return kInputs[input]; }

// Drag falls to the default and keeps factor 1 in SI too. The velocity factor follows the
// station's height, so it has to be fetched again after that height changes.
double UnitFactor(const THRUSTLAB2& M, PanelInput input) {
    if (M.NaturalUnits) return 1;
    switch (input) {
    case InputHeight:
    case InputMaxHeight:
    case InputAtmosphere: return PlanetRadiusKm;
    case InputVelocity: return M.KmsPerUnit();
    default: return 1;
    }
}

// For the velocity this reads M.Impulse, not the list's last entry, which FillOf shows instead.
double InputValue(const THRUSTLAB2& M, PanelInput input) {
    switch (input) {
    case InputHeight: return M.StationHeight;
    case InputMaxHeight: return M.MaxHeight;
    case InputVelocity: return M.Impulse;
    case InputAtmosphere: return M.AtmosphereHeight;
    case InputResistance: return M.DragCoefficient;
    case kPanelInputs: break;
    }
    return 0;
}

// Stores v unchecked and in natural units; applying the limits is left to the caller.
void SetInputValue(THRUSTLAB2& M, PanelInput input, double v) {
    switch (input) {
    case InputHeight: M.StationHeight = v; break;
    case InputMaxHeight: M.MaxHeight = v; break;
    case InputVelocity: M.Impulse = v; break;
    case InputAtmosphere: M.AtmosphereHeight = v; break;
    case InputResistance: M.DragCoefficient = v; break;
    case kPanelInputs: break;
    }
    // Has to come after the store, because DragOn and DragCutoff are renewed from the new values.
    if (input == InputAtmosphere || input == InputResistance) M.UpdateDrag();
}

std::string HighLimitMessage(const THRUSTLAB2& M, PanelInput input) {
    // The SI limit moves with the station's height, so no fixed text in the table can name it; at
    // 7.5 km/s per unit the message ends in 7.5 km/s.
    if (input == InputVelocity && !M.NaturalUnits)
        return "Admissible values are between 0.0 and " + tk::Format(M.KmsPerUnit(), "0.0###") +
               " km/s";
    return orv::BoundedRow::Message(kInputs[input].row.high, UnitSystem(M));
}

std::string HeightLabel(const THRUSTLAB2& M) {
    if (M.NaturalUnits) return tk::Format(PlanetRadiusKm * M.StationHeight, "####0") + " km";
    return tk::Format(M.StationHeight, "#0.000");
}

std::string MaxHeightLabel(const THRUSTLAB2& M) {
    if (M.NaturalUnits) return tk::Format(PlanetRadiusKm * M.MaxHeight, "####0") + " km";
    // The last two decimals are optional here, so 1.5 stays 1.5 where HeightLabel gives 1.500.
    return tk::Format(M.MaxHeight, "#0.0##");
}

std::string VelocityLabel(const THRUSTLAB2& M) {
    // Blank from 10 upward; the negated comparison also blanks a NaN.
    if (!(M.Impulse < 10)) return "";
    if (M.NaturalUnits) return tk::Format(M.Impulse * M.KmsPerUnit(), "#0.000") + " km/s";
    return tk::Format(M.Impulse, "0.000");
}

std::string AtmosphereLabel(const THRUSTLAB2& M) {
    // Blank from one planet radius upward, and for a NaN as well.
    if (!(M.AtmosphereHeight < 1)) return "";
    if (M.NaturalUnits) return tk::Format(PlanetRadiusKm * M.AtmosphereHeight, "##0.0") + " km";
    return tk::Format(M.AtmosphereHeight, "#0.0##");
}

bool RaiseMaxHeight(THRUSTLAB2& M) {
    // Equal heights change nothing and give false. A maximal height of 0.5 with the station at 0.8
    // becomes 0.8; the station's height is not touched.
    if (!(M.MaxHeight < M.StationHeight)) return false;
    M.MaxHeight = M.StationHeight;
    return true;
}

void ImpulseFromKms(THRUSTLAB2& M, double kms) { M.Impulse = kms / M.KmsPerUnit(); }

PanelFill FillOf(const THRUSTLAB2& M) {
    PanelFill f;
    const int unit = UnitSystem(M);
    // The list must not be empty here; ApplyExampleToModule leaves at least one entry in it.
    const double last = M.Maneuvers.back().Impulse;
    for (int i = 0; i < kPanelInputs; ++i) {
        const auto input = PanelInput(i);
        const PanelInputSpec& spec = kInputs[i];
        const double v = input == InputVelocity ? last : InputValue(M, input);
        // The bar works from the natural value in both unit systems, so switching units changes
        // the text but not the bar: 0.5 in the height row gives 1000.
        f.bar[i] = tk::CInt(v * spec.row.barScale);
        // Shown receives the natural value together with the factor, and the fill's own format
        // instead of one from the row.
        f.text[i] = spec.row.Shown(spec.fillFormat, unit, v, UnitFactor(M, input));
    }
    return f;
}

}  // namespace thrustlab
