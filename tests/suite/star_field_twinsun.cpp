// twinsun's star fields through its own windows: the settings preview and the
// views draw the same stars as the loops they had before the shared field.
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "tests/suite/star_field_reference.h"
#include "tests/twinsun/views_support.h"
#include "toolkit/Forms.h"
#include "toolkit/Picture.h"
#include "twinsun/Form_Settings.h"

namespace {

using orv::testing::ExpectSame;
using tk::Picture;
using twinsun::ViewKind;

// A cleared picture like the window's: same size, back colour and image mode.
std::unique_ptr<Picture> LikeOf(const Picture& p) {
    auto q = std::make_unique<Picture>();
    q->resize(int(p.ScaleWidth()), int(p.ScaleHeight()));
    q->SetAutoRedraw(p.AutoRedraw());
    q->SetBackColor(p.BackColor());
    // Clearing comes last, when the size, image mode and back colour are already set.
    q->Cls();
    return q;
}

TEST(TwinsunStarField, SettingsPreview) {
    tk::SetDecimalSign('.');
    twinsun::TWINSUN1 M;
    M.StartUpDefaults("");
    twinsun::TwinsunApp app(M);
    twinsun::Form_Settings& S = app.Settings();
    S.Form_Load();
    Picture& pic = *S.Pic_Settings;
    pic.SetAutoRedraw(true);
    // The same window picture serves all three seeds and is not cleared here, while the reference
    // is new each time. The comparison therefore also requires that stars of the previous seed do
    // not remain.
    for (std::uint32_t seed : {1u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        auto want = LikeOf(pic);
        // The window draws from the program's own generator, so that one is seeded, and the
        // reference loop gets a separate generator with the same seed.
        app.Random.Seed(seed);
        S.DrawStarField();
        tk::Rnd rnd(seed);
        orv::testing::SettingsLoop(*want, short(pic.ScaleWidth()), short(pic.ScaleHeight()), rnd);
        ExpectSame(*want, pic);
    }
}

TEST(TwinsunStarField, Views) {
    for (ViewKind k : {ViewKind::Helio, ViewKind::HelCen, ViewKind::GeoCen}) {
        SCOPED_TRACE(twinsun::testing::Name(k));
        twinsun::testing::ViewRig rig;
        // This must equal the 19200 in the count below, or the view and the reference would draw
        // different numbers of stars.
        rig.M.ScreenWidthTwips = 19200;
        const QSize size = twinsun::testing::SizeFor(k);
        twinsun::ViewWindow& v = rig.Enter(k, size.width(), size.height());
        const std::vector<Picture*> pics = v.Pictures();
        std::vector<std::unique_ptr<Picture>> want;
        std::vector<Picture*> wantPanels;
        for (Picture* p : pics) {
            want.push_back(LikeOf(*p));
            wantPanels.push_back(want.back().get());
        }
        // Seeding after the window is entered keeps numbers taken while it opens from shifting the
        // sequence.
        rig.app->Random.Seed(5);
        v.DrawStarField();
        // Worked out here without StarCount, so an error in that function cannot cancel out. A
        // picture 9600 twips wide gives n = 50, and PanelLoop then draws 51 pairs.
        const int n = tk::CInt(100 * pics[0]->ScaleWidth() * tk::TwipsPerPixelX() / 19200);
        tk::Rnd rnd(5);
        // Two pictures select the reference's rounding to whole pixels; a single one keeps the
        // fractional positions.
        orv::testing::PanelLoop(wantPanels, n, pics.size() == 2, rnd);
        for (size_t i = 0; i < pics.size(); ++i) ExpectSame(*want[i], *pics[i]);
    }
}

}  // namespace
