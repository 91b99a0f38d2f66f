// ballistic's scene on a real picture: the background's pixels, and XOR
// heads that a second draw erases exactly (moving in place, Bright Head
// switched and back, on screen in both run modes).
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <memory>

#include "ballistic/BallisticScene.h"
#include "tests/ballistic/ballistic_support.h"
#include "toolkit/Picture.h"

namespace ballistic {
namespace {

struct PictureScene {
    explicit PictureScene(bool predicted = true) {
        picture.resize(640, 480);
        picture.SetAutoRedraw(true);
        scene = std::make_unique<BallisticScene>(M, picture);
        scene->StarsOn = false;
        M.Windows = &windows;
        M.LoadDefaultLaunches();
        M.ShowPredicted = predicted;
        scene->RedimRunTables();
        scene->AutoScaleLayout();
        scene->DrawBackground();
    }
    QImage Image() const { return picture.PersistentImage().copy(); }
    BALLISTIC_AIR1 M;
    testing::RecordingWindows windows;
    tk::Picture picture;
    std::unique_ptr<BallisticScene> scene;
};

TEST(ScenePicture, BackgroundPixels) {
    PictureScene t(false);
    const BallisticScene& s = *t.scene;
    // The pixel of a point at distance rho and polar angle deg (degrees).
    auto at = [&](double rho, double deg) {
        const double a = deg * tk::Pi / 180, sinC = rho * std::sin(a), cosC = rho * std::cos(a);
        const double x = s.SceneUpright ? sinC : -cosC, y = s.SceneUpright ? cosC : sinC;
        return t.picture.Point(s.PixelX(x), s.PixelY(y));
    };
    // West of the launch point, where no trajectory goes: inside the Earth,
    // and between the Earth and the atmosphere circle at 1 + H / ln 2 (sky:
    // there are no stars without a star field).
    const double west = -8 / s.Scale * 180 / tk::Pi;  // 8 pixels west of the launch point
    const double air = 1 + 0.02 / std::log(2.0);
    EXPECT_EQ(at(1 - 8 / s.Scale, west), s.EarthFill);
    EXPECT_EQ(at((1 + air) / 2, west), s.SkyColor);
    EXPECT_EQ(at(air + 8 / s.Scale, west), s.SkyColor);
    EXPECT_NE(at(1, west), s.SkyColor);  // the outline
    // The clock dial's face; the hand stands straight up.
    auto px = [&](double x, double y) { return t.picture.Point(tk::CInt(x), tk::CInt(y)); };
    EXPECT_EQ(px(s.DialX + 0.5 * s.DialRadius, s.DialY + 0.5 * s.DialRadius), s.SkyColor);
    EXPECT_EQ(px(s.DialX, s.DialY - 0.5 * s.DialRadius), s.ClockColor);
}

TEST(ScenePicture, HeadDrawnTwiceLeavesThePicture) {
    PictureScene t;
    BallisticScene& s = *t.scene;
    s.Command_Go_Click();
    for (int i = 0; i < 20; ++i) s.Timer1_Timer();
    s.Command_Go_Click();  // pause
    ASSERT_FALSE(s.Running);

    // Moving the head to where it is, without a trace: erase and draw.
    s.TracesOn = false;
    QImage before = t.Image();
    s.MoveHead();
    EXPECT_EQ(t.Image(), before);

    // Bright Head off and on again.
    before = t.Image();
    s.Mnu_BrightHead_Click();
    const QImage dim = t.Image();
    EXPECT_NE(dim, before);
    s.Mnu_BrightHead_Click();
    EXPECT_EQ(t.Image(), before);

    // The dim head differs from the bright one only within the head's box.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (dim.pixel(x, y) != before.pixel(x, y)) {
                EXPECT_LE(std::abs(x - s.HeadX[0][0]), s.HeadRadius + 1);
                EXPECT_LE(std::abs(y - s.HeadY[0][0]), s.HeadRadius + 1);
            }
}

TEST(ScenePicture, SimultaneousHeadsToggleBack) {
    PictureScene t;
    BallisticScene& s = *t.scene;
    s.Mnu_Simultaneous_Click();
    s.Command_Go_Click();
    for (int i = 0; i < 30; ++i) s.Timer1_Timer();
    s.Command_Go_Click();
    // The set-up's bright heads have an inner disc of 0.75, Bright Head's
    // of 0.85: compare dim with dim.
    s.Mnu_BrightHead_Click();
    const QImage dim = t.Image();
    s.Mnu_BrightHead_Click();
    EXPECT_NE(t.Image(), dim);
    s.Mnu_BrightHead_Click();
    EXPECT_EQ(t.Image(), dim);
}

}  // namespace
}  // namespace ballistic
