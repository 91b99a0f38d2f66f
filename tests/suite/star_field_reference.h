// The star-field loops the programs drew with before the shared one, kept
// to show that the shared field is the same pixel for pixel.
#pragma once

#include <gtest/gtest.h>
#include <vector>

#include "toolkit/Picture.h"
#include "toolkit/basic.h"

namespace orv::testing {

using tk::Picture;

// The settings panel's preview: 31 pairs, products in Single.
inline void SettingsLoop(Picture& p, short previewWidth, short previewHeight, tk::Rnd& rnd) {
    for (int i = 0; i < 31; ++i) {
        for (int width : {2, 1}) {
            p.DrawWidth = width;
            const double x = rnd.Next() * previewWidth;
            const double y = rnd.Next() * previewHeight;
            const int r = tk::CInt(255 * rnd.Next());
            const int g = tk::CInt(255 * rnd.Next());
            const int b = tk::CInt(255 * rnd.Next());
            p.PSet(x, y, tk::RGB(r, g, b));
        }
    }
    p.DrawWidth = 1;
}

// A view's panels (two panels: whole pixels, the same star in both) and a
// zoom window (one panel): n + 1 pairs, products in Double.
inline void PanelLoop(const std::vector<Picture*>& panels, int n, bool twoPanel, tk::Rnd& rnd) {
    const double W = panels[0]->ScaleWidth(), H = panels[0]->ScaleHeight();
    auto point = [&](int width) {
        const double u1 = rnd.Next(), u2 = rnd.Next(), u3 = rnd.Next(), u4 = rnd.Next(),
                     u5 = rnd.Next();
        const tk::Color c = tk::RGB(tk::CInt(255 * u3), tk::CInt(255 * u4), tk::CInt(255 * u5));
        double x = W * u1, y = H * u2;
        if (twoPanel) {
            x = tk::CInt(x);
            y = tk::CInt(y);
        }
        for (Picture* p : panels) {
            p->DrawWidth = width;
            p->PSet(x, y, c);
        }
    };
    for (int i = 0; i <= n; ++i) {
        point(2);
        point(1);
    }
    for (Picture* p : panels) p->DrawWidth = 1;
}

// The same pixels on screen, pen width and last position.
inline void ExpectSame(const Picture& want, const Picture& got) {
    EXPECT_TRUE(want.ScreenImage() == got.ScreenImage());
    EXPECT_EQ(want.DrawWidth, got.DrawWidth);
    EXPECT_EQ(want.CurrentX, got.CurrentX);
    EXPECT_EQ(want.CurrentY, got.CurrentY);
}

}  // namespace orv::testing
