// binstar's run on real pictures: the XOR stars leave nothing behind, so a
// closed orbit's last picture is its first one again, in the main picture
// and in the relative-motion window; the start picture's pixels.
#include <gtest/gtest.h>

#include <QImage>

#include "binstar/BinstarScene.h"
#include "tests/binstar/binstar_support.h"
#include "toolkit/Picture.h"

namespace binstar {
namespace {

struct PictureScene {
    PictureScene() : scene(M, picture) {
        for (tk::Picture* p : {&picture, &rel}) {
            p->SetAutoRedraw(true);
        }
        picture.resize(600, 800);
        rel.resize(400, 500);
        M.ScreenWidthTwips = 4 * 600 * 15;
        M.ScreenHeightTwips = 4 * 800 * 15;
        windows.pictureWidth = 600 * 15;
        windows.pictureHeight = 800 * 15;
        windows.formWidth = 600 * 15 + 360;
        scene.Windows = &windows;
        scene.PicRel = &rel;
    }
    QImage Image() const { return picture.PersistentImage().copy(); }
    QImage RelImage() const { return rel.PersistentImage().copy(); }

    BINSTAR_GLB M;
    tk::Picture picture, rel;
    testing::RecordingWindows windows;
    BinstarScene scene;
};

TEST(BinstarPicture, ClosedOrbitEndsOnItsStartPicture) {
    // Without traces and time marks, a run in the centre-of-mass frame ends
    // where it began: the end stamp covers the start discs that Go took
    // away, and every XOR star was erased again.
    struct Case {
        const char* name;
        bool bright, dark, stars, relative;
        double V;
        bool thickAWhile = false;  // Thick Curves on and off again during the run
    };
    const Case cases[] = {{"defaults", false, true, true, false, 1.22},
                          {"bright head, light sky", true, false, true, false, 1.22},
                          {"circle, relative window of m", false, true, false, true, 1.0},
                          {"bright head, relative window of M", true, true, true, true, 0.7},
                          {"thick curves a while", false, true, true, true, 1.22, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureScene t;
        t.scene.TracesOn = false;
        t.scene.TimeMarksOn = false;
        t.scene.BrightHead = c.bright;
        t.M.DarkSkyOn = c.dark;
        t.M.StarsOn = c.stars;
        t.M.SetRelativeVelocity(c.V);
        t.M.RelativeShown = c.relative;
        t.M.FrameOfm = c.relative && c.V == 1.0;
        t.M.FrameOfM = c.relative && c.V != 1.0;
        t.scene.Command_Restart_Click();
        const QImage start = t.Image(), relStart = t.RelImage();
        t.scene.Command_Go_Click();
        t.scene.AdvanceTick();
        EXPECT_NE(t.Image(), start);
        for (int tick = 1; t.scene.Running; ++tick) {
            if (c.thickAWhile && tick == 2) t.scene.CurveWidth = 2;
            if (c.thickAWhile && tick == 9) t.scene.CurveWidth = 1;
            t.scene.AdvanceTick();
        }
        EXPECT_EQ(t.windows.time, "1.000");
        EXPECT_TRUE(t.Image() == start);
        if (c.relative) {
            EXPECT_TRUE(t.RelImage() == relStart);
        }
    }
}

TEST(BinstarPicture, StartPicture) {
    PictureScene t;
    t.M.StarsOn = false;
    t.scene.PredictedCurveOn = false;
    t.scene.Command_Restart_Click();
    const BinstarScene& s = t.scene;
    auto at = [&](int x, int y) { return t.picture.Point(x, y); };
    // Inside each start disc, off the joining line: its colour.
    EXPECT_EQ(at(s.Starm.x[0] + s.Radiusm / 2, s.Starm.y[0] + s.Radiusm / 2), s.StartColorm);
    EXPECT_EQ(at(s.StarM.x[0] + s.RadiusM / 2, s.StarM.y[0] + s.RadiusM / 2), s.StartColorM);
    // The axes through the origin, the sky elsewhere.
    EXPECT_EQ(at(5, s.Y0), BinstarScene::AxesColor);
    EXPECT_EQ(at(s.X0, 5), BinstarScene::AxesColor);
    EXPECT_EQ(at(5, 5), s.SkyColor);
    // Go without time marks: the start discs go to the sky's colour once
    // the stars have moved on; with them they stay.
    for (bool marks : {true, false}) {
        SCOPED_TRACE(marks);
        t.scene.TimeMarksOn = marks;
        t.scene.Command_Restart_Click();
        const int x = s.Starm.x[0] + s.Radiusm / 2, y = s.Starm.y[0] + s.Radiusm / 2;
        t.scene.Command_Go_Click();
        for (int i = 0; i < 40; ++i) t.scene.AdvanceTick();
        EXPECT_EQ(at(x, y), marks ? s.StartColorm : s.SkyColor);
    }
}

}  // namespace
}  // namespace binstar
