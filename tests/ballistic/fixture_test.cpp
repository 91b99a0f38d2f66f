// ballistic's default run, its five launches printed and written to a data
// file, against the recorded fixtures.
#include <gtest/gtest.h>

#include "ballistic/Form1.h"
#include "tests/support/print_fixture.h"

namespace ballistic {
namespace {

TEST(BallisticFixture, TheDefaultRunsFileAndSheet) {
    using Rig = testsupport::WindowRig<BALLISTIC_AIR1, Form1>;
    testsupport::ExpectDefaultRunFixtures<BALLISTIC_AIR1, Form1>(
        "ballistic", 640, 860, "launches.dat", [](Rig& r) {
            r.form->Scroll_Speed->SetValue(1);
            for (int run = 0; run < 2 * r.M.LaunchCount; ++run) {
                r.form->Command_Go_Click();
                r.RunToEnd();
                ASSERT_FALSE(r.form->IsRunning());
                if (r.M.CurrentLaunch == 1) break;
            }
            ASSERT_EQ(r.M.CurrentLaunch, 1) << "a full cycle";
        });
}

}  // namespace
}  // namespace ballistic
