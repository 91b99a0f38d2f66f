// ellipselaw's default run (the ellipse at 1.2) printed and written to a data
// file, against the recorded fixtures.
#include <gtest/gtest.h>

#include "ellipselaw/Form1.h"
#include "tests/support/print_fixture.h"

namespace ellipselaw {
namespace {

TEST(EllipselawFixture, TheDefaultRunsFileAndSheet) {
    using Rig = testsupport::WindowRig<ELLIPSELAW_GLB, Form1>;
    testsupport::ExpectDefaultRunFixtures<ELLIPSELAW_GLB, Form1>(
        "ellipselaw", 1000, 800, "tors.dat", [](Rig& r) {
            r.form->Command_Go_Click();
            r.RunToEnd();
            ASSERT_FALSE(r.form->IsRunning());
        });
}

}  // namespace
}  // namespace ellipselaw
