// The print dialog as each round of pending events finds it while a long
// step runs (a printed replay, a sheet finished on quit): shown, blue, under
// the busy pointer, and its state label.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/dialogs/PrintSet.h"
#include "toolkit/platform.h"

namespace testsupport {

class WaitStepWatch {
public:
    struct Seen {
        bool shown, blue, busy;
        std::string label;
    };

    explicit WaitStepWatch(orv::PrintSet& d) {
        tk::Hooks().setBusy = [this](bool on) { busy += on ? 1 : -1; };
        tk::Hooks().doEvents = [this, &d] {
            seen.push_back({d.isVisible(), d.Picture_Go->BackColor() == orv::PrintSet::kStateBlue,
                            busy > 0,
                            d.Label_Ready->isVisible() ? d.Label_Ready->text().toStdString() : ""});
        };
    }
    ~WaitStepWatch() { Stop(); }
    WaitStepWatch(const WaitStepWatch&) = delete;
    WaitStepWatch& operator=(const WaitStepWatch&) = delete;

    void Stop() {
        tk::Hooks().setBusy = nullptr;
        tk::Hooks().doEvents = nullptr;
    }

    // The first round saw the dialog shown, blue, with "Wait, please ..."
    // under the busy pointer, and the pointer is back to normal.
    void ExpectWaitFirst() const {
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(seen[0].shown);
        EXPECT_TRUE(seen[0].blue);
        EXPECT_TRUE(seen[0].busy);
        EXPECT_EQ(seen[0].label, "Wait, please ...");
        EXPECT_EQ(busy, 0);
    }

    std::vector<Seen> seen;
    int busy = 0;
};

}  // namespace testsupport
