// periodlaw's module: the window the command line opens and the close rules.
#include <gtest/gtest.h>

#include "periodlaw/PERIODLAW_GLB.h"
#include "periodlaw/WindowRows.h"

namespace periodlaw {
namespace {

// Checks the rules that decide which window opens, what closing it means and how it reacts to a
// resize. They are plain functions of their arguments, so no window is created and each test walks
// a table of inputs and expected answers. The number chosen from the command line links the first
// two tests: it selects the window, and later decides whether closing that window ends the
// program.
TEST(PeriodlawModule, CommandLineChoosesAWindow) {
    struct Case {
        const char* argument;
        Window window;
        int number;
    };
    // Just the whole numbers 1 to 5 select a window: 1 and 4 give CPsim, while 2, 3 and 5 give
    // ARsim. Anything else, including "2.5" and an empty text, falls back to FormM with number 0.
    // A leading space is accepted.
    const Case cases[] = {
        {"", Window::FormM, 0},      {"0", Window::FormM, 0},     {"7", Window::FormM, 0},
        {"abc", Window::FormM, 0},   {"2.5", Window::FormM, 0},   {"-1", Window::FormM, 0},
        {"1", Window::CPsim, 1},     {"4", Window::CPsim, 4},     {"2", Window::ARsim, 2},
        {"3", Window::ARsim, 3},     {"5", Window::ARsim, 5},     {" 4", Window::CPsim, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        const StartChoice choice = CommandLineChoice(c.argument);
        EXPECT_EQ(choice.window, c.window);
        EXPECT_EQ(choice.argument, c.number);
    }
}

TEST(PeriodlawModule, CloseEndsOnlyTheWindowTheCommandLineOpened) {
    struct Case {
        Window window;
        int argument;
        bool ends;
    };
    // Window and number must belong together: CPsim ends the program for 4 but not for 2, which
    // opens ARsim. Number 0 ends nothing, and the sequential windows have no number that opens
    // them.
    const Case cases[] = {
        {Window::CPsim, 4, true},  {Window::CPsim, 1, true},  {Window::CPsim, 0, false},
        {Window::CPsim, 2, false}, {Window::ARsim, 2, true},  {Window::ARsim, 3, true},
        {Window::ARsim, 5, true},  {Window::ARsim, 4, false}, {Window::ARsim, 0, false},
        {Window::CPseq, 4, false}, {Window::ARseq, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.window) << " started with " << c.argument);
        EXPECT_EQ(CloseEndsProgram(c.window, c.argument), c.ends);
    }
    EXPECT_TRUE(CloseBoxUnloads(Window::CPseq));
    EXPECT_TRUE(CloseBoxUnloads(Window::ARseq));
    EXPECT_FALSE(CloseBoxUnloads(Window::CPsim));
    EXPECT_FALSE(CloseBoxUnloads(Window::ARsim));
}

TEST(PeriodlawModule, ScreenTwipsHoldWideScreens) {
    PERIODLAW_GLB M;
    // 38400 twips is more than a 16-bit signed integer can hold (32767), so the field needs a
    // wider type.
    M.ScreenWidthTwips = 2560 * 15;
    EXPECT_EQ(M.ScreenWidthTwips, 38400);
}

TEST(PeriodlawModule, ResizePausesAndRestartsByWindow) {
    using S = WindowState;
    struct Case {
        Window window;
        S state;
        bool running;
        bool pause, restart, goOn;
        // Rows that leave out the last value expect no redraw.
        bool redraw = false;
    };
    // Restart and redraw exclude each other in these rows. A minimised ARseq only pauses, and one
    // that was not running is redrawn without being paused or continued. After a redraw a running
    // ARseq goes on by itself, while ARsim stays paused.
    const Case cases[] = {
        // FormM pauses itself only when minimised; its Restart pauses otherwise.
        {Window::FormM, S::Normal, true, false, true, false},
        {Window::FormM, S::Minimised, true, true, true, false},
        {Window::CPseq, S::Minimised, true, true, true, false},
        {Window::CPsim, S::Maximised, true, true, true, false},
        // The arbitrary-orbit windows draw again at the new scale, the run kept.
        {Window::ARseq, S::Normal, true, true, false, true, true},
        {Window::ARseq, S::Minimised, true, true, false, false},
        {Window::ARseq, S::Normal, false, false, false, false, true},
        {Window::ARsim, S::Normal, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << WindowRowOf(c.window).name << " state "
                                        << int(c.state) << " running " << c.running);
        const ResizeActions a = OnResize(c.window, c.state, c.running);
        EXPECT_EQ(a.pause, c.pause);
        EXPECT_EQ(a.restart, c.restart);
        EXPECT_EQ(a.goOn, c.goOn);
        EXPECT_EQ(a.redraw, c.redraw);
    }
}

}  // namespace
}  // namespace periodlaw
