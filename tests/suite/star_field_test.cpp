// The shared star field against the three loops the programs drew it with
// before: every pixel, the pen width and the last position the same.
#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "shared/suite/Suite.h"
#include "tests/suite/star_field_reference.h"
#include "toolkit/Picture.h"
#include "toolkit/basic.h"

namespace {

using tk::Picture;
using orv::testing::PanelLoop;
using orv::testing::ExpectSame;
using orv::testing::SettingsLoop;

// The black ground lets a test count a star's pixel as any colour other than 0. Both pictures of a
// comparison are made here, so they start alike.
std::unique_ptr<Picture> MakePicture(int w, int h) {
    auto p = std::make_unique<Picture>();
    p->resize(w, h);
    p->SetBackColor(0x000000);
    return p;
}

struct Size {
    int w, h;
    std::uint32_t seed;
};
const Size kSizes[] = {{317, 251, 1}, {400, 300, 7}, {641, 587, 12345}, {1000, 1000, 99}};

// Two generators with the same seed feed the old loop and the shared field. A number drawn in
// another order or rounded differently would move or recolour a star.
TEST(StarField, SettingsPreviewAsBefore) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " seed " << s.seed);
        auto want = MakePicture(s.w, s.h), got = MakePicture(s.w, s.h);
        tk::Rnd a(s.seed), b(s.seed);
        SettingsLoop(*want, short(s.w), short(s.h), a);
        orv::DrawStarField(*got, 31, short(s.w), short(s.h), b, {.singleProducts = true});
        ExpectSame(*want, *got);
        EXPECT_EQ(a.Next(), b.Next());  // as many numbers taken
    }
}

TEST(StarField, PanelsAsBefore) {
    for (const Size& s : kSizes) {
        for (bool twoPanel : {false, true}) {
            SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " seed " << s.seed
                                            << (twoPanel ? " two panels" : " one panel"));
            // For the 317 wide picture this is 100 * 4755 / 19200 = 24.77, rounded to 25.
            const int n = orv::StarCount(100, s.w * 15.0, 19200);
            std::vector<std::unique_ptr<Picture>> want, got;
            std::vector<Picture*> wantPanels;
            std::vector<tk::Canvas*> gotPanels;
            for (int i = 0; i < (twoPanel ? 2 : 1); ++i) {
                want.push_back(MakePicture(s.w, s.h));
                got.push_back(MakePicture(s.w, s.h));
                // The raw pointer stays valid while the vector grows, because only the owning
                // unique_ptr moves, not the picture.
                wantPanels.push_back(want.back().get());
                gotPanels.push_back(got.back().get());
            }
            tk::Rnd a(s.seed), b(s.seed);
            PanelLoop(wantPanels, n, twoPanel, a);
            // PanelLoop counts from 0 to n inclusive, so the shared field is asked for n + 1
            // pairs: 26 where n is 25. Passing n would leave out the last pair and the numbers it
            // takes.
            orv::DrawStarField(gotPanels, n + 1, got[0]->ScaleWidth(), got[0]->ScaleHeight(), b,
                               {.wholePixels = twoPanel});
            // With two panels the second is compared as well, so a star missing from only one of
            // them is noticed.
            for (size_t i = 0; i < want.size(); ++i) ExpectSame(*want[i], *got[i]);
            EXPECT_EQ(a.Next(), b.Next());
        }
    }
}

// A field of whole pixels with Single products (multiorb's two pictures)
// puts the same stars in both pictures and only inside them.
TEST(StarField, SharedFieldInsideBothPictures) {
    auto p1 = MakePicture(300, 200), p2 = MakePicture(300, 200);
    tk::Canvas* both[] = {p1.get(), p2.get()};
    tk::Rnd rnd(3);
    // 40 pairs are 80 points, one of width 2 and one of width 1 in each pair.
    orv::DrawStarField(both, 40, 300, 200, rnd, {.singleProducts = true, .wholePixels = true});
    EXPECT_TRUE(p1->ScreenImage() == p2->ScreenImage());
    int lit = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) lit += p1->Point(x, y) != 0 ? 1 : 0;
    // The limit lies well below the 80 points, which leaves room for stars that overlap, fall on
    // the edge or come out black.
    EXPECT_GT(lit, 40);
    EXPECT_EQ(p1->DrawWidth, 1);
    // Rounding the last x again must change nothing, which shows that it was already a whole
    // pixel.
    EXPECT_EQ(p1->CurrentX, double(tk::CInt(p1->CurrentX)));
}

// The count is the first argument times the ratio of the widths: 100 * 9600 / 19200 = 50. A screen
// width of 0 gives no stars instead of a division by zero.
TEST(StarField, CountFromTheWidths) {
    EXPECT_EQ(orv::StarCount(100, 9600, 19200), 50);
    EXPECT_EQ(orv::StarCount(100, 9696, 19200), 50);  // 50.5 rounds to even
    EXPECT_EQ(orv::StarCount(100, 9600, 0), 0);       // no screen known
}

}  // namespace
