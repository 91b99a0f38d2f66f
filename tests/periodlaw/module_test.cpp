// periodlaw's module: the window the command line opens and the close rules.
#include <gtest/gtest.h>

#include "periodlaw/PERIODLAW_GLB.h"

namespace periodlaw {
namespace {

TEST(PeriodlawModule, CommandLineChoosesAWindow) {
    struct Case {
        const char* argument;
        Window window;
        int number;
    };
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
    M.ScreenWidthTwips = 2560 * 15;
    EXPECT_EQ(M.ScreenWidthTwips, 38400);
}

}  // namespace
}  // namespace periodlaw
