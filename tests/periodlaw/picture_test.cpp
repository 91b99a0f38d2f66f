// periodlaw's drawing on a real picture: an XOR head drawn twice is gone on
// either sky, and no head is left behind after a revolution, a Dark Sky
// change in the middle of a run or a Bright Head toggle.
#include <gtest/gtest.h>

#include <QImage>

#include "periodlaw/FormMScene.h"
#include "tests/periodlaw/periodlaw_support.h"
#include "toolkit/Picture.h"

namespace periodlaw {
namespace {

struct PictureFormM {
    PictureFormM() : scene(M, picture) {
        picture.SetAutoRedraw(true);
        picture.resize(500, 640);
        window.formWidth = 500 * 15 + 360;
        window.formHeight = 640 * 15 + 1880;
        M.ScreenWidthTwips = 1280 * 15;
        M.ScreenHeightTwips = 1024 * 15;
        scene.Windows = &window;
        scene.LoadDefaults();
        scene.Command_Restart_Click();
    }
    QImage Image() const { return picture.PersistentImage().copy(); }
    // The picture with the heads taken off, and the heads put back.
    QImage WithoutHeads() {
        scene.Draw.HideHeads();
        QImage image = Image();
        scene.Draw.ShowHeads();
        return image;
    }
    void Ticks(int n) {
        for (int i = 0; i < n && scene.Running; ++i) scene.Timer1_Timer();
    }

    PERIODLAW_GLB M;
    tk::Picture picture;
    testing::RecordingWindow window;
    FormMScene scene;
};

TEST(PeriodlawPicture, XorHeadDrawnTwiceIsGoneOnEitherSky) {
    for (const bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "white");
        PictureFormM f;
        f.scene.Check_Background_Click(dark);
        Drawing& d = f.scene.Draw;
        const QImage before = f.Image();
        d.XorHead(200, 200, d.C.planetHead);
        // XOR shows the pen on black and its complement on white.
        const tk::Color centre = f.picture.Point(200, 200);
        EXPECT_EQ(centre, dark ? tk::RGB(255, 0, 0) : tk::RGB(0, 255, 255));
        d.XorHead(200, 200, d.C.planetHead);
        EXPECT_EQ(f.Image(), before);
    }
}

TEST(PeriodlawPicture, NoHeadLeftAfterARevolution) {
    PictureFormM f;
    f.M.TracesOn = false;
    f.scene.TimeMarksOn = false;
    f.scene.Command_Restart_Click();
    const QImage start = f.Image();
    f.scene.Command_Go_Click();
    while (f.scene.Running) f.scene.Timer1_Timer();
    EXPECT_EQ(f.WithoutHeads(), start);
    // The next revolution moves both heads on from where they stand.
    f.scene.Command_Go_Click();
    f.Ticks(50);
    f.scene.Command_Go_Click();
    EXPECT_EQ(f.WithoutHeads(), start);
}

TEST(PeriodlawPicture, NoHeadLeftAfterDarkSkyMidRun) {
    PictureFormM f;
    f.M.TracesOn = false;
    f.scene.TimeMarksOn = false;
    f.scene.Command_Go_Click();
    f.Ticks(30);
    f.scene.Check_Background_Click(false);
    const QImage start = f.WithoutHeads();
    f.Ticks(30);
    f.scene.Command_Go_Click();
    EXPECT_EQ(f.WithoutHeads(), start);
}

TEST(PeriodlawPicture, BrightHeadWhilePausedKeepsTheRestOfThePicture) {
    PictureFormM f;
    f.scene.Command_Go_Click();
    f.Ticks(200);  // traces, a mark and stars on the picture
    f.scene.Command_Go_Click();
    const QImage with = f.Image();
    const QImage without = f.WithoutHeads();
    f.scene.Mnu_Head_Click();
    EXPECT_TRUE(f.M.BrightHead);
    EXPECT_NE(f.Image(), with);
    EXPECT_EQ(f.WithoutHeads(), without);
    f.scene.Mnu_Head_Click();
    EXPECT_EQ(f.Image(), with);
}

}  // namespace
}  // namespace periodlaw
