// ShowOpenWindos: the reader's setup window comes to the top and becomes the
// active window, but stays in the normal band; without it nothing moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/winhider/desktop_support.h"
#include "winhider/winhider.h"

namespace winhider_test {
namespace {

using ShowOpenWindosTest = DesktopTest;

std::ptrdiff_t Level(const std::vector<Window>& stacking, Window w) {
    return std::find(stacking.begin(), stacking.end(), w) - stacking.begin();
}

TEST_F(ShowOpenWindosTest, RaisesAndActivatesWithoutStayingAbove) {
    Window target = desk().Make("Setup - Quillon Reader");
    Window notes = desk().Make("Notes");
    Window setup = desk().Make("Setup");
    for (Window w : {target, notes, setup}) ASSERT_NE(w, None);
    ASSERT_TRUE(desk().Activate(setup));
    for (int calls : {1, 2}) {
        SCOPED_TRACE(calls == 1 ? "called once" : "called twice in a row");
        ASSERT_NE(desk().Top(), target);
        ASSERT_NE(desk().Active(), target);
        for (int i = 0; i < calls; ++i) EXPECT_EQ(ShowOpenWindos(i == 0 ? "unused" : nullptr), 0);
        EXPECT_TRUE(WaitUntil([&] { return desk().Active() == target && desk().Top() == target; }, 5s))
            << "not raised and activated";
        // The manager handles the requests in turn: once the last one is
        // handled, the above state is gone.
        EXPECT_TRUE(WaitUntil([&] { return !desk().HasState(target, "_NET_WM_STATE_ABOVE"); }, 5s))
            << "left above the others";
        EXPECT_EQ(desk().Active(), target);
        // In the normal band, a window activated later goes over it.
        ASSERT_TRUE(desk().Activate(notes)) << "left above the others";
        auto stacking = desk().Stacking();
        EXPECT_GT(Level(stacking, notes), Level(stacking, target));
    }
}

TEST_F(ShowOpenWindosTest, WithoutItsWindowNothingMoves) {
    Window near = desk().Make("Setup - Quillon Reader 2");
    Window reader = desk().Make("Quillon Reader");
    Window setup = desk().Make("Setup");
    for (Window w : {near, reader, setup}) ASSERT_NE(w, None);
    ASSERT_TRUE(desk().Activate(near));
    auto stacking = desk().Stacking();
    EXPECT_EQ(ShowOpenWindos("unused"), 0);
    std::this_thread::sleep_for(300ms);  // time for the manager to act on a request
    EXPECT_EQ(desk().Active(), near);
    EXPECT_EQ(desk().Stacking(), stacking);
}

}  // namespace
}  // namespace winhider_test
