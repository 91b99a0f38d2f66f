// The suite's shared procedures without a window: About, exit, time step.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "shared/suite/Suite.h"
#include "toolkit/platform.h"

namespace {

TEST(Suite, AboutBox) {
    tk::ScopedDialogs scoped;
    orv::ShowAbout();
    const auto& shown = scoped.dialogs.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "About ...");
    EXPECT_EQ(shown[0].buttons, tk::vbInformation);
    EXPECT_EQ(shown[0].prompt.rfind(
                  "This program is a part of the educational software package \nORVANTA", 0),
              0u);
    EXPECT_NE(shown[0].prompt.find("\n\nVersion 1.0"), std::string::npos);
}

TEST(Suite, ExitUnloadsTheExamplesThenEnds) {
    const tk::PlatformHooks saved = tk::Hooks();
    std::vector<std::string> calls;
    tk::Hooks().endProgram = [&] { calls.push_back("end"); };
    EXPECT_THROW(orv::ExitProgram([&] { calls.push_back("unload"); }), tk::ProgramEnded);
    EXPECT_THROW(orv::ExitProgram(nullptr), tk::ProgramEnded);  // no examples dialog
    tk::Hooks() = saved;
    EXPECT_EQ(calls, (std::vector<std::string>{"unload", "end", "end"}));
}

// Divided in the written order, so the step is the same bit for bit in every
// program that uses it.
TEST(Suite, TimeStepInTheWrittenOrder) {
    struct Case {
        double period;
        long ticks, months, substeps;
    } cases[] = {{31.7730, 156, 6, 150}, {6.283185307179586, 150, 12, 85}, {1e-3, 1, 1, 1},
                 {123.456, 40000, 7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        const orv::TimeSteps s = orv::ComputeTimeStep(c.period, c.ticks, c.months, c.substeps);
        volatile double h = c.period;
        h = h / double(c.ticks);
        h = h / double(c.months);
        h = h / double(c.substeps);
        EXPECT_EQ(s.TimeStep, h);
        EXPECT_EQ(s.HalfStep, 0.5 * h);
        EXPECT_EQ(s.HalfStepSquared, h * (0.5 * h));
    }
}

}  // namespace
