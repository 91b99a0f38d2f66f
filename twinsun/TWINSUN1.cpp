// twinsun's module: start-up defaults, reset, colour sets, the About and
// Print Info boxes, view check and exit.
#include "twinsun/TWINSUN1.h"

#include <filesystem>
#include <system_error>

#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace twinsun {

// Sets options and step counts but none of the eight parameters; those, and the constants derived
// from them, must be filled in before ResetState can give a meaningful start.
void TWINSUN1::StartUpDefaults(const std::string& programDir) {
    DecimalComma = tk::DecimalSignTest();
    if (!programDir.empty()) {
        std::error_code ec;  // a folder that cannot be entered leaves the current one
        std::filesystem::current_path(programDir, ec);
    }
    StarsOn = true;
    DarkSkyOn = true;
    TracesOn = true;
    OsculatingOrbitOn = true;
    MarksPerRevolution = 12;
    SoundsOn = true;
    LighterWindowOn = false;
    HeavierWindowOn = false;
    InitialFrameCom = true;
    CurveWidth = 1;
    TicksPerMonth = 150;
    MonthsPerYear = 12;
    SubstepsPerTick = 85;
}

// Copies the start values without computing them, so PrimaryVelocity, the SatInit values and both
// mass fractions must be current. The extents are left as they are.
void TWINSUN1::ResetState() {
    MotionDirection = 1;
    HitLighter = false;
    HitHeavier = false;
    GoneFar = false;
    OsculYear = 0;
    OsculMonth = 0;
    OsculTick = 0;
    MonthCount = 0;
    TickCount = 0;
    YearCount = 0;
    ComputeTimeStep();
    // The stars start one unit apart along y with a purely transverse relative velocity.
    PairX = 0;
    PairY = 1;
    PairVX = PrimaryVelocity;
    PairVY = 0;
    SatX = SatInitX;
    SatY = SatInitY;
    SatVX = SatInitVX;
    SatVY = SatInitVY;
    SatLighterX = SatInitX;
    // The start is relative to the centre of mass, with the lighter star at y = HeavierFraction
    // and the heavier at y = -LighterFraction. With fractions 0.75 and 0.25, a planet at y = 1.25
    // is 0.5 from the lighter star and 1.5 from the heavier.
    SatLighterY = SatInitY - HeavierFraction;
    SatHeavierX = SatInitX;
    SatHeavierY = SatInitY + LighterFraction;
    // The heavier star itself moves at -PrimaryVelocity * LighterFraction along x, so taking its
    // velocity away adds the term.
    SatHeavierVX = SatInitVX + PrimaryVelocity * LighterFraction;
    SatHeavierVY = SatInitVY;
}

// Values are 0xBBGGRR, so 0xFF0000 is blue and 0x0000FF red.
void TWINSUN1::ApplySkyColors() {
    LighterBodyColor = 0xFF0000;
    SatColor = 0x0000FF;
    XorPenColor = 0xFFFFFF;
    BrightHeadColor = 0xFFFFFF;
    if (DarkSkyOn) {
        BackgroundColor = 0x000000;
        HeavierBodyColor = 0x00FFFF;
        EndRingColor = 0xFFFFFF;
        MarkOutlineColor = 0xC0C0C0;
        MarkFillColor = 0x000080;
        TraceColors = {0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF00FF, 0xC0C0C0, 0x0000FF};
        LighterTraceColor = 0xFFFF00;
        SatTraceColor = 0x00FFFF;
        CurveColor = 0x808080;
    } else {
        BackgroundColor = 0xFFFFFF;
        HeavierBodyColor = 0xFFFFFF;
        EndRingColor = 0x000000;
        MarkOutlineColor = 0x808080;
        MarkFillColor = 0xFFFF00;
        TraceColors = {0x008080, 0x008000, 0x808000, 0xFF00FF, 0x808080, 0x000080};
        LighterTraceColor = 0x808080;
        SatTraceColor = 0x000000;
        CurveColor = 0xC0C0C0;
    }
    // Comes last so that the windows see the complete new set; Windows is null until a window
    // layer is installed.
    if (Windows) Windows->ApplyPictureColors();
}

void TWINSUN1::ShowAbout() { orv::ShowAbout(); }

void TWINSUN1::ShowPrintInfo() {
    const std::string text = std::string("To print out the trajectories, choose in menu <Wiew> a single ") +
                             "reference frame for which you would like to have a hard copy, " +
                             "execute the simulation during the time you wish to be displayed, " +
                             "and then click on the menu item <Print>. ";
    tk::MsgBox(text, tk::vbInformation, "Print Info");
}

// Only raises the flag, never clears it.
void TWINSUN1::CheckViewChosen() {
    if (!HelioViewChosen && !PlanetViewChosen && !CenViewChosen && !HelCenViewChosen &&
        !HelGeoViewChosen && !GeoCenViewChosen)
        ShowSettingsOnClose = true;
}

void TWINSUN1::ExitProgram() {
    // The callback captures this, so the module must still exist when it runs.
    orv::ExitProgram([this] {
        if (Windows) Windows->UnloadExamples();
    });
}

}  // namespace twinsun
