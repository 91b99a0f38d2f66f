// twinsun's module: start-up defaults, reset, colour sets, its message boxes
// and the exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/twinsun/model_start.h"
#include "toolkit/platform.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {
namespace {

// Records what the module asks of the windows, and the colours at that moment.
class FakeWindows : public TwinsunWindows {
public:
    // Registers itself with the module and withdraws in the destructor, so the module never keeps
    // a pointer to a dead object. The module must outlive it: declare the TWINSUN1 first.
    explicit FakeWindows(TWINSUN1& m) : M(m) { M.Windows = this; }
    ~FakeWindows() override { M.Windows = nullptr; }
    void ApplyPictureColors() override {
        calls.push_back("colors");
        // Copied during the call, because checking the module's variables afterwards could not
        // show whether they were set before or after the windows were told. The initial 1 matches
        // no expected colour, so a missing call is noticed too.
        backgroundSeen = M.BackgroundColor;
        foregroundSeen = M.EndRingColor;
    }
    void UnloadExamples() override { calls.push_back("unload"); }
    TWINSUN1& M;
    std::vector<std::string> calls;
    Color backgroundSeen = 1, foregroundSeen = 1;
};

TEST(TwinsunModule, StartUpDefaults) {
    // The decimal sign is shared by the whole process. It is put back after the loop, or later
    // tests would run with the last sign tried.
    const char savedSign = tk::DecimalSign();
    for (char sign : {',', '.'}) {
        tk::SetDecimalSign(sign);
        TWINSUN1 M;
        M.StartUpDefaults("");
        EXPECT_EQ(M.DecimalComma, sign == ',');
        EXPECT_TRUE(M.StarsOn && M.DarkSkyOn && M.TracesOn && M.OsculatingOrbitOn && M.SoundsOn);
        EXPECT_FALSE(M.LighterWindowOn || M.HeavierWindowOn || M.BrightHead);
        EXPECT_TRUE(M.InitialFrameCom);
        EXPECT_EQ(M.MarksPerRevolution, 12);
        EXPECT_EQ(M.CurveWidth, 1);
        EXPECT_EQ(M.TicksPerMonth, 150);
        EXPECT_EQ(M.MonthsPerYear, 12);
        // With 12 months of 150 ticks of 85 substeps, one period of the stars takes 153000
        // substeps until other counts are set.
        EXPECT_EQ(M.SubstepsPerTick, 85);
    }
    tk::SetDecimalSign(savedSign);

    // The program's folder becomes the current one.
    namespace fs = std::filesystem;
    // StartUpDefaults changes the current folder of the whole process, so the old one is restored,
    // and before the temporary folder is deleted.
    const fs::path cwd = fs::current_path();
    // The process id keeps test programs running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("twinsun_model_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    TWINSUN1 M;
    M.StartUpDefaults(dir.string());
    // Compared in canonical form, since the temporary path may lead through symbolic links.
    EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(dir));
    fs::current_path(cwd);
    fs::remove_all(dir);
}

TEST(TwinsunModule, ResetStateReturnsToTheStart) {
    TWINSUN1 M;
    testing::Start(M, 1.2);
    // Moves the stars and the planet away from the start; the lines after it spoil the counters,
    // the direction and the end flags, so every check below needs a real reset.
    for (int i = 0; i < 50; ++i) M.IntegrateTick();
    M.TickCount = 77;
    M.MonthCount = 3;
    M.YearCount = 2;
    M.MotionDirection = -1;
    M.HitLighter = M.HitHeavier = M.GoneFar = true;
    M.OsculTick = 5;
    M.OsculYear = 1;
    // Changed without recomputing anything, to show that ResetState derives the time step from the
    // current counts.
    M.TicksPerMonth = 100;
    M.ResetState();
    EXPECT_EQ(M.PairX, 0);
    EXPECT_EQ(M.PairY, 1);
    EXPECT_EQ(M.PairVX, 1.2);
    EXPECT_EQ(M.PairVY, 0);
    EXPECT_EQ(M.TickCount, 0);
    EXPECT_EQ(M.MonthCount, 0);
    EXPECT_EQ(M.YearCount, 0);
    EXPECT_EQ(M.OsculTick, 0);
    EXPECT_EQ(M.OsculYear, 0);
    EXPECT_EQ(M.MotionDirection, 1);
    EXPECT_FALSE(M.HitLighter || M.HitHeavier || M.GoneFar);
    EXPECT_EQ(M.SatX, M.SatInitX);
    EXPECT_EQ(M.SatVY, M.SatInitVY);
    // The pair vector points from the heavier star to the lighter. The lighter star is at
    // HeavierFraction times it, the heavier at -LighterFraction times it, hence the minus here and
    // the plus signs below.
    EXPECT_EQ(M.SatLighterY, M.SatInitY - M.HeavierFraction);
    EXPECT_EQ(M.SatHeavierY, M.SatInitY + M.LighterFraction);
    EXPECT_EQ(M.SatHeavierVX, M.SatInitVX + 1.2 * M.LighterFraction);
    // Divided in this order because the comparison is exact: period / (100 * 12 * 85) could round
    // differently in the last bit.
    EXPECT_EQ(M.TimeStep, ((M.PairPeriod / 100) / 12) / 85);
}

TEST(TwinsunModule, SkyColors) {
    TWINSUN1 M;
    FakeWindows windows(M);
    M.DarkSkyOn = false;
    M.ApplySkyColors();
    EXPECT_EQ(M.BackgroundColor, 0xFFFFFFu);
    EXPECT_EQ(M.EndRingColor, 0x000000u);
    EXPECT_EQ(M.HeavierBodyColor, 0xFFFFFFu);
    EXPECT_EQ(M.MarkOutlineColor, 0x808080u);
    EXPECT_EQ(M.MarkFillColor, 0xFFFF00u);
    EXPECT_EQ(M.LighterTraceColor, 0x808080u);
    EXPECT_EQ(M.SatTraceColor, 0x000000u);
    EXPECT_EQ(M.CurveColor, 0xC0C0C0u);
    EXPECT_EQ(M.TraceColors,
              (std::array<Color, 6>{0x008080, 0x008000, 0x808000, 0xFF00FF, 0x808080, 0x000080}));
    EXPECT_EQ(M.LighterBodyColor, 0xFF0000u);
    EXPECT_EQ(M.SatColor, 0x0000FFu);
    EXPECT_EQ(M.XorPenColor, 0xFFFFFFu);
    EXPECT_EQ(M.BrightHeadColor, 0xFFFFFFu);
    // The pictures are coloured after the variables are set.
    EXPECT_EQ(windows.calls, std::vector<std::string>{"colors"});
    EXPECT_EQ(windows.backgroundSeen, 0xFFFFFFu);
    EXPECT_EQ(windows.foregroundSeen, 0x000000u);

    // The same object goes from light to dark, so a colour that is set for only one sky would keep
    // its old value and fail here.
    M.DarkSkyOn = true;
    M.ApplySkyColors();
    EXPECT_EQ(M.BackgroundColor, 0x000000u);
    EXPECT_EQ(M.EndRingColor, 0xFFFFFFu);
    EXPECT_EQ(M.HeavierBodyColor, 0x00FFFFu);
    EXPECT_EQ(M.MarkFillColor, 0x000080u);
    EXPECT_EQ(M.SatTraceColor, 0x00FFFFu);
    EXPECT_EQ(M.TraceColors,
              (std::array<Color, 6>{0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF00FF, 0xC0C0C0, 0x0000FF}));

    M.Windows = nullptr;  // without windows only the variables change
    M.DarkSkyOn = false;
    M.ApplySkyColors();
    EXPECT_EQ(M.BackgroundColor, 0xFFFFFFu);
    // One call for each of the two earlier changes; the third, made without windows, added none.
    EXPECT_EQ(windows.calls.size(), 2u);
}

TEST(TwinsunModule, MessageBoxes) {
    tk::ScopedDialogs scoped;
    TWINSUN1 M;
    M.ShowPrintInfo();
    M.ShowAbout();
    const auto& shown = scoped.dialogs.shown();
    // Fatal on purpose: the lines below index both entries, which must exist.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].prompt,
              "To print out the trajectories, choose in menu <Wiew> a single reference frame for "
              "which you would like to have a hard copy, execute the simulation during the time "
              "you wish to be displayed, and then click on the menu item <Print>. ");
    EXPECT_EQ(shown[0].title, "Print Info");
    EXPECT_EQ(shown[0].buttons, tk::vbInformation);

    EXPECT_EQ(shown[1].title, "About ...");
    EXPECT_EQ(shown[1].buttons, tk::vbInformation);
    const std::string& about = shown[1].prompt;
    // Searching backwards from position 0 can match only at the very beginning, so this is a
    // prefix test.
    EXPECT_EQ(about.rfind("This program is a part of the educational software package \nORVANTA", 0), 0u);
    EXPECT_NE(about.find("\n\nVersion 1.0"), std::string::npos);
}

TEST(TwinsunModule, ExitUnloadsTheExamplesThenEnds) {
    TWINSUN1 M;
    FakeWindows windows(M);
    // The hooks are global and the lambda below refers to locals of this test, so the saved copy
    // must be put back before they go out of scope.
    const tk::PlatformHooks saved = tk::Hooks();
    int ended = 0;
    tk::Hooks().endProgram = [&] {
        // Writes into the same list as the fake windows, which makes the order of unloading and
        // ending visible.
        windows.calls.push_back("end");
        ++ended;
    };
    // The replaced hook returns instead of ending the process, and ExitProgram still does not
    // return to its caller: it leaves by the exception.
    EXPECT_THROW(M.ExitProgram(), tk::ProgramEnded);
    tk::Hooks() = saved;
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"unload", "end"}));
}

TEST(TwinsunModule, CheckViewChosenOnlySets) {
    TWINSUN1 M;
    M.CheckViewChosen();
    EXPECT_TRUE(M.ShowSettingsOnClose);
    TWINSUN1 N;
    // One chosen view is enough to leave the flag alone; with none chosen, as in M above, it is
    // set.
    N.GeoCenViewChosen = true;
    N.CheckViewChosen();
    EXPECT_FALSE(N.ShowSettingsOnClose);
    N.ShowSettingsOnClose = true;
    N.CheckViewChosen();  // never cleared here
    EXPECT_TRUE(N.ShowSettingsOnClose);
}

}  // namespace
}  // namespace twinsun
