// binstar's default run printed and written to a data file, against the
// recorded fixtures.
#include <gtest/gtest.h>

#include "binstar/Form1.h"
#include "tests/support/print_fixture.h"

namespace binstar {
namespace {

TEST(BinstarFixture, TheDefaultRunsFileAndSheet) {
    using Rig = testsupport::WindowRig<BINSTAR_GLB, Form1>;
    testsupport::ExpectDefaultRunFixtures<BINSTAR_GLB, Form1>(
        "binstar", 560, 820, "stars.dat", [](Rig& r) {
            r.form->Command_Go_Click();
            r.RunToEnd();
            ASSERT_FALSE(r.form->IsRunning());
        });
}

}  // namespace
}  // namespace binstar
