// oblatorb's panel: Ok's checks with their messages and corrections, the
// velocity bar's limit, the examples and the command line.
#include <gtest/gtest.h>

#include <cmath>

#include "oblatorb/OblatorbInputs.h"
#include "toolkit/platform.h"

namespace {

using namespace oblatorb;

TEST(OblatorbPanel, OkChecks) {
    // One trial of CheckPanel: the three inputs, the verdict, the opening words of the message and
    // the velocity left in M. A V_after of 0 marks a corrected velocity that is not compared,
    // since it passes neither the NaN branch nor the positive one below.
    struct Case {
        const char* name;
        double b, r0, V;
        bool accepted;
        const char* starts;  // the message's start; "" none
        double V_after;      // NaN: unchanged
    };
    const double same = NAN;
    // The escape row starts at 1.45, above the square root of 2 (about 1.414), and is pulled back
    // to about 1.404. The rest row goes from 0 to 0.01. A correction still refuses the panel; only
    // the falling orbit shows a message and is accepted.
    const Case cases[] = {
        {"defaults", 0.5, 8, 0.55, true, "", same},
        {"repulsion", -1, 1, 0.5, false, "You have chosen inadmissible values", same},
        {"circular equals minimal: still attracting", 1, 1, 1.5, true, "", same},
        {"escape", 0, 8, 1.45, false, "The initial velocity should not exceed", std::sqrt(2.0) - 0.01},
        {"at rest", 0, 8, 0, false, "At the initial velocity smaller than 0.000", 0.01},
        {"below minimal", 0.5, 8, 0.4, false, "At the initial velocity smaller than 0.446", 0},
        {"far apsis", 0, 8, 1.35, false, "At such value of the initial velocity the maximal", same},
        {"falls on the planet", 0, 8, 0.4, true, "At such value of the initial velocity the satellite will fall", same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so that shown() holds this case's messages alone. No button is
        // queued, and the falling orbit's question then counts as agreed to.
        tk::ScopedDialogs scoped;
        OBLATORB_GLB M;
        M.Oblateness = c.b, M.InitialDistance = c.r0, M.InitialVelocity = c.V;
        const PanelCheck check = CheckPanel(M);
        EXPECT_EQ(check.accepted, c.accepted);
        const auto& shown = scoped.dialogs.shown();
        if (*c.starts) {
            ASSERT_EQ(shown.size(), 1u);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test; the numbers later in the message stay free.
            EXPECT_EQ(shown[0].prompt.rfind(c.starts, 0), 0u) << shown[0].prompt;
            EXPECT_EQ(shown[0].title, "Settings");
        } else {
            EXPECT_TRUE(shown.empty());
        }
        if (std::isnan(c.V_after)) {
            EXPECT_DOUBLE_EQ(M.InitialVelocity, c.V);
            EXPECT_FALSE(check.velocityBar);
        } else if (c.V_after > 0) {
            EXPECT_NEAR(M.InitialVelocity, c.V_after, 1e-12);
            // With no bar value, -1 makes the comparison fail instead of reading an empty
            // optional.
            EXPECT_EQ(check.velocityBar.value_or(-1), VelocityBar(M.InitialVelocity));
        }
    }
}

TEST(OblatorbPanel, FallingOrbitCancelKeepsThePanelOpen) {
    tk::ScopedDialogs scoped;
    // Queued before CheckPanel runs, because the question is asked and answered inside that call.
    scoped.dialogs.PushButton(tk::vbCancel);
    OBLATORB_GLB M;
    M.Oblateness = 0, M.InitialDistance = 8, M.InitialVelocity = 0.4;
    EXPECT_FALSE(CheckPanel(M).accepted);
    EXPECT_EQ(scoped.dialogs.shown().at(0).buttons, tk::vbOKCancel | tk::vbInformation);
}

TEST(OblatorbPanel, CorrectedVelocityNeverSetsTheBarPastItsEnds) {
    // A strongly oblate planet near its surface: minimal + 0.01 beyond 1.35.
    tk::ScopedDialogs scoped;
    OBLATORB_GLB M;
    M.Oblateness = 1, M.InitialDistance = 1.05, M.InitialVelocity = 0.5;
    const PanelCheck check = CheckPanel(M);
    ASSERT_TRUE(check.velocityBar);
    EXPECT_GT(M.InitialVelocity, 1.35);
    // Only the bar is limited, to 3500 at the low end and 13500 at the high; M keeps the velocity
    // beyond 1.35.
    EXPECT_EQ(*check.velocityBar, 13500);
    EXPECT_EQ(VelocityBar(0.2), 3500);
}

TEST(OblatorbPanel, ExamplesAndCommandLine) {
    const auto& list = Examples();
    EXPECT_STREQ(list[0].caption, "&Spherical Symmetry");
    EXPECT_STREQ(list[4].caption, "C&losed Orbit (b < 0)");
    OBLATORB_GLB M;
    ApplyExample(M, 3);
    EXPECT_DOUBLE_EQ(M.Oblateness, 0.49366);
    EXPECT_DOUBLE_EQ(M.InitialDistance, 8);
    EXPECT_DOUBLE_EQ(M.InitialVelocity, 0.5);
    // Every example passes Ok's checks; the two oblate ones dip below the
    // surface (r1 about 0.91), which Ok only notes.
    for (int i = 0; i < kExamples; ++i) {
        SCOPED_TRACE(i);
        tk::ScopedDialogs scoped;
        ApplyExample(M, i);
        EXPECT_TRUE(CheckPanel(M).accepted);
        EXPECT_EQ(scoped.dialogs.shown().size(), i == 1 || i == 3 ? 1u : 0u);
    }
    struct Case {
        const char* arg;
        int example;
    };
    // Arguments are not list indexes: "1" picks example 2 and "2" picks example 0. "3.5" is
    // rounded to 4 and accepted, while -1 stands for no example.
    const Case cases[] = {{"1", 2}, {"2", 0}, {"3", 3}, {"4", 4}, {"", -1},
                          {"0", -1}, {"5", -1}, {"abc", -1}, {"3.5", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        EXPECT_EQ(CommandLineExample(c.arg).value_or(-1), c.example);
    }
}

}  // namespace
