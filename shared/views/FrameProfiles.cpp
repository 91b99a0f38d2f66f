// Every single-window program's row of the frame's differences.
#include "shared/views/FrameProfile.h"

namespace orv {

namespace {

using C = ContextItem;
using R = ExitRoute;
using S = StartState;

// Builds one entry of a row's toggles. An entry's place in the list is its Toggle value, so an
// item the program lacks must be written as {} to hold its place: velcurve leaves the second and
// fourth empty, which keeps its Predicted Curve at index 4. Dropping such a {} would give every
// later caption to the wrong flag. An empty entry has a null caption, which is what marks the item
// as absent. Rows pass NotCheck only where the new state is to come from the menu's check, as
// velcurve and ellipselaw do for Stars.
constexpr ToggleSpec On(const char* caption, NewState from = NewState::NotFlag) {
    // The caption is kept as a pointer, so it must be a literal or otherwise last as long as the
    // tables. The startToggles lists run in the same order but may stop early: the places left out
    // become Kept, the first StartState, as with thrustlab's Auto Launch, where seven of eight are
    // given.
    return {caption, from};
}

// Each row states only what differs from FrameProfile's defaults.
// Toggles in Toggle's order: Stars, Traces, Thick Curves, Time Marks,
// Predicted Curve, Dark Sky, Sounds, Auto Launch.
const FrameProfile kProfiles[] = {
    {.program = SingleWindowProgram::Ballistic,
     .name = "ballistic",
     .fileExit = R::Examples,
     .topExit = R::Examples,
     .topExitCaption = "&Exit",
     .contextExit = R::Examples,
     .closeBox = R::Examples,
     .context = {C::StartPause, C::RestartNext, C::Zoom, C::Examples, C::Input, C::Exit},
     .startHelp = 5,
     .physicsHelp = FrameProfile::kHelpTopic,
     .activateSetsHelpTopic = true,
     .toggles = {On("Stars on the S&ky"), On("Tra&ces"), On("Thick &Curves"),
                 On("&Time Marks "), On("&Predicted Curve"), On("&Dark Sky"), On("S&ounds"),
                 On("Auto &Launch")},
     .startToggles = {S::On, S::On, S::Off, S::On, S::On, S::On, S::Kept, S::Off},
     .starFactor = 120,
     .minWidth = 5310, .minHeight = 4000, .minHeightWithPanel = 8055,
     .pictureLessHeight = 1440,
     .left = 0.025, .top = 0.025, .width = 0.475, .height = 0.95},
    {.program = SingleWindowProgram::Thrustlab,
     .name = "thrustlab",
     .fileExit = R::Examples,
     .topExit = R::Examples,
     .topExitCaption = "&Close",
     .contextExit = R::Examples,
     .closeBox = R::Examples,
     .context = {C::StartPause, C::Restart, C::Erase, C::Zoom, C::Examples, C::Input, C::Exit},
     .surfaces = OnPicture1 | OnSignalPicture2,
     .startHelp = 10,
     .physicsHelp = FrameProfile::kHelpTopic,
     .activateSetsHelpTopic = true,
     .toggles = {On("Stars on the S&ky"), On("Tra&ces"), On("Thick &Curves"),
                 On("&Time Marks "), On("&Predicted Curve"), On("&Dark Sky"), On("&Sounds"), {}},
     .startToggles = {S::On, S::On, S::Off, S::Kept, S::Kept, S::On, S::On},
     .enter = EnterTarget::Own,  // Go from the atmosphere and drag, Restart from the others
     .starFactor = 120,
     .minWidth = 5900, .minHeight = 7000,
     .pictureLessHeight = 2620,
     .left = 0.01, .top = 0.02, .width = 0.48, .height = 0.92,
     // A command-line example's dialog stands over the relative window,
     // which follows this one.
     .placeBeforeLoadSteps = true},
    {.program = SingleWindowProgram::Binstar,
     .name = "binstar",
     .context = {C::StartPause, C::Restart, C::Input, C::Exit},
     .surfaces = OnPicture3,
     .startHelp = 7,
     .physicsHelp = 7,
     .speedMin = 100,
     .toggles = {On("&Stars on the Sky"), On("Tr&ace"), On("&Thick Curves"), On("Time &Marks "),
                 On("&Predicted Curve"), On("&Dark Sky"), {}, {}},
     .startToggles = {S::On, S::On, S::Off, S::On, S::On, S::On},
     .enter = EnterTarget::Own,
     .stars = StarBasis::FormWidth, .starFactor = 100,
     .minWidth = 5280, .minHeight = 4000,
     .minHeightWithPanel = 7100,  // the whole input panel over the picture
     .pictureLessHeight = 1940},
    {.program = SingleWindowProgram::Velcurve,
     .name = "velcurve",
     .closeBoxUserOnly = true,
     .context = {C::StartPause, C::Restart, C::Exit},
     .surfaces = OnPicture1 | OnPicture2,
     .startHelp = 4,
     .physicsHelp = 4,
     .toggles = {On("&Stars on the Sky", NewState::NotCheck), {}, On("&Thick Curves"), {},
                 On("&Predicted Curve"), On("&Dark Background"), {}, {}},
     .startToggles = {S::On, S::Kept, S::On, S::Kept, S::On, S::On},
     .darkSky = DarkSkyStyle::BackgroundBox,
     .stars = StarBasis::FormWidthPlusHeight, .starFactor = 50,
     .minWidth = 8500, .minHeight = 6000,
     .width = 0.85},
    {.program = SingleWindowProgram::Oblatorb,
     .name = "oblatorb",
     .fileExit = R::Quit,
     .topExit = R::Quit,
     .contextExit = R::Quit,
     .closeBox = R::Quit,
     .context = {C::StartPause, C::Restart, C::Erase, C::Input, C::Exit},
     .startHelp = 6,
     .physicsHelp = 6,
     .speedMin = 100,
     .toggles = {On("&Stars on the Sky"), {}, On("Thick &Curves"), On("&Time Marks "),
                 On("&Unperturbed Curve"), On("&Dark Sky"), {}, {}},
     .startToggles = {S::On, S::Kept, S::Off, S::On, S::On, S::On},
     .starFactor = 100,
     .minWidth = 5280, .minHeight = 6000,
     .pictureLessHeight = 1880,
     .left = 0.02, .top = 0.02, .width = 0.55, .height = 0.9},
    {.program = SingleWindowProgram::Ellipselaw,
     .name = "ellipselaw",
     .context = {C::StartPause, C::Restart, C::Erase, C::Exit},
     .surfaces = OnPicture1 | OnPicture2 | OnPicture3,
     .startHelp = 1,
     .physicsHelp = 1,
     .speedMin = 200, .speedSmall = 2, .speedLarge = 20,
     .toggles = {On("&Stars on the Sky", NewState::NotCheck), {}, On("&Thick Curves"), {},
                 On("&Predicted Curve"), On("&Dark Sky"), {}, {}},
     .startToggles = {S::On, S::Kept, S::On, S::Kept, S::On, S::On},
     .darkSky = DarkSkyStyle::BackgroundBox,
     .enter = EnterTarget::Go,
     .stars = StarBasis::FormWidthPlusHeight, .starFactor = 40,
     .minWidth = 8600, .minHeight = 6000,
     .pictureLessHeight = 1650,
     .width = 0.8, .height = 0.8},
    {.program = SingleWindowProgram::Arealaw,
     .name = "arealaw",
     .fileExitCaption = "&Exit",
     .context = {C::StartPause, C::Restart, C::Exit},
     .startHelp = 2,
     .physicsHelp = 2,
     .speedMin = 200,
     .toggles = {On("&Stars on the Sky"), {}, On("&Thick Curve"), {}, On("&Predicted Curve"),
                 On("&Dark Sky"), {}, {}},
     .startToggles = {S::On, S::Kept, S::On, S::Kept, S::On, S::On},
     .darkSky = DarkSkyStyle::BackgroundBox,
     .stars = StarBasis::PictureWidthPlusHeight, .starFactor = 100,
     .minWidth = 5280, .minHeight = 4000,
     .pictureLessHeight = 2000,
     .width = 0.5, .height = 0.9},
    // The single-orbit window FormM; the list windows' rows are below.
    {.program = SingleWindowProgram::Periodlaw,
     .name = "periodlaw",
     .context = {C::StartPause, C::Restart, C::Help, C::Exit},
     .startHelp = 3,
     .physicsHelp = 3,
     .speedMin = 120,
     .toggles = {On("&Stars on the Sky"), On("&Traces"), On("Thick &Curves"), On("Time &Marks "),
                 On("&Predicted Curve"), On("&Dark Sky"), {}, {}},
     .startToggles = {S::On, S::On, S::Off, S::On, S::On, S::On, S::Kept, S::Kept},
     .darkSky = DarkSkyStyle::BackgroundBox,
     .stars = StarBasis::Own,
     .minWidth = 5568, .minHeight = 4000,
     .pictureLessHeight = 1880},
};

// periodlaw's list windows: the module's flags (stars, traces, dark sky) are
// kept, each window's own options start as its menu shows them; the
// sequential windows have Autolaunch and a Dark box beside Dark Sky.
constexpr FrameProfile PeriodlawList(const char* name, ContextItem third, int speedMin,
                                     bool sequential, double minWidth,
                                     double pictureLessHeight) {
    // The four list windows share these values and differ by the arguments. The third context item
    // is the caller's choice, and the three places after Exit stay None. The sequential flag
    // decides two fields together: the caption of the last toggle and the Dark Sky style; without
    // it the last toggle is an empty ToggleSpec, so the list keeps its eight places. Fields not
    // named here keep FrameProfile's defaults, among them ExitRoute::End for the exits and a
    // speedMax of 1. The initialisers must follow the order in which FrameProfile declares its
    // fields, or the code does not compile.
    return {.program = SingleWindowProgram::Periodlaw,
            .name = name,
            .context = {C::StartPause, C::Restart, third, C::Close, C::Exit},
            .startHelp = 3,
            .physicsHelp = 3,
            .speedMin = speedMin,
            .toggles = {On("&Stars on the Sky"), {}, On("Thick &Curves"), On("&Time Marks "),
                        On("&Predicted Curve"), On("&Dark Sky"), {},
                        sequential ? On("&Autolaunch") : ToggleSpec{}},
            .startToggles = {S::Kept, S::Kept, S::Off, S::On, S::On, S::Kept, S::Kept, S::Off},
            .darkSky = sequential ? DarkSkyStyle::BackgroundBox : DarkSkyStyle::Redraw,
            .stars = StarBasis::Own,
            .minWidth = minWidth, .minHeight = 4000,
            .pictureLessHeight = pictureLessHeight,
            .left = 0.07, .top = 0.07};
}

// These rows all carry the program value Periodlaw, so only their name or their position tells
// them apart; keep the order in step with the one the header gives for PeriodlawListProfiles. As
// an example, the third row gets the menu Start/Pause, Restart, Help, Close, Exit, a speed bar
// from 120 to 1 ms, an Autolaunch item, the BackgroundBox style and a picture 1880 twips lower
// than its window.
const FrameProfile kPeriodlawLists[] = {
    PeriodlawList("periodlaw Form_CPseq", C::Input, 100, true, 5280, 1880),
    PeriodlawList("periodlaw Form_CPsim", C::Input, 100, false, 5200, 1400),
    PeriodlawList("periodlaw Form_ARseq", C::Help, 120, true, 5280, 1880),
    PeriodlawList("periodlaw Form_ARsim", C::Help, 100, false, 5280, 1440),
};

}  // namespace

// The span views the static table without copying it and takes its length from the array, so a row
// added there is seen here at once. The list windows of periodlaw are not among these rows.
std::span<const FrameProfile> FrameProfiles() { return kProfiles; }

// The enum's number is the index into the table, and the row's own program field is not looked at.
// A new program therefore needs its row at the same position as its enumerator; a row inserted
// elsewhere would shift the rows after it to the wrong programs. For Periodlaw this gives the
// single-orbit window's row. The reference stays valid for the whole run.
const FrameProfile& FrameProfileOf(SingleWindowProgram p) { return kProfiles[int(p)]; }

// Kept apart from kProfiles because four more rows with the same program value would break the one
// row per enumerator that FrameProfileOf relies on.
std::span<const FrameProfile> PeriodlawListProfiles() { return kPeriodlawLists; }

}  // namespace orv
