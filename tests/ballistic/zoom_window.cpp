// ballistic's zoom window driven as a user would, offscreen: the Zoom
// command's caption and fit, following a launch, Close and its one-shot
// signal, Rescale and resize refits, the main window's context menu, and
// the commands that hide it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "ballistic/Form1.h"
#include "ballistic/Form_Zoom.h"
#include "tests/ballistic/ballistic_support.h"
#include "toolkit/platform.h"

namespace ballistic {
namespace {

void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

struct Rig {
    Rig() {
        form = std::make_unique<Form1>(M);
        form->Form_Load();
        form->resize(640, 860);
        Settle();
    }
    Form_Zoom& Zoom() { return form->ZoomWindow(); }
    BallisticScene& S() { return form->Scene(); }
    // Pixels of a colour in the zoom picture.
    int Count(tk::Color c) {
        tk::Picture& p = *Zoom().Picture_Zoom;
        int n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) n += p.Point(x, y) == c;
        return n;
    }

    tk::ScopedDialogs dialogs;
    BALLISTIC_AIR1 M;
    std::unique_ptr<Form1> form;
};

TEST(BallisticZoomWindow, CaptionAndFitForTheDefaultFirstLaunch) {
    Rig r;
    r.form->Mnu_Zoom->trigger();
    Settle();
    Form_Zoom& z = r.Zoom();
    ASSERT_TRUE(z.isVisible());
    EXPECT_TRUE(r.M.ZoomShown);
    BallisticScene& s = r.S();
    // The picture: the window less 120 twips round it.
    const int margin = tk::TwipsToPixelsX(120);
    EXPECT_EQ(z.Picture_Zoom->width(), z.Client()->width() - 2 * margin);
    ASSERT_EQ(s.W2, z.Picture_Zoom->width());
    ASSERT_EQ(s.H2, z.Picture_Zoom->height());
    // Launch 1 at its launch point: its arc down to the surface fills 95 %.
    const testing::PathBox b = testing::DragFreePathDown(s);
    const double scale = testing::ZoomFitScale(b.maxX - b.minX, b.maxY - b.minY, s.W2, s.H2);
    EXPECT_NEAR(s.ZoomScale, scale, 0.015 * scale);
    EXPECT_EQ(z.Caption(),
              " Ballistic (Zoom " + tk::Format(Single(s.ZoomScale / s.Scale), "0.0#") + " : 1)");
    // The Earth just under the launch point (off the axis through it); no
    // head before the first Go.
    const double phi = std::atan2(s.x, s.y) + 0.01;
    EXPECT_EQ(z.Picture_Zoom->Point(s.ZoomPixelX(0.99 * std::sin(phi)),
                                    s.ZoomPixelY(0.99 * std::cos(phi))),
              s.EarthFill);
    EXPECT_FALSE(s.ZoomHeadShown);
}

TEST(BallisticZoomWindow, FollowsTheLaunchUntilClosed) {
    Rig r;
    Form1& f = *r.form;
    BallisticScene& s = r.S();
    f.Mnu_Zoom->trigger();
    f.Command_Go->click();
    for (int i = 0; i < 20; ++i) f.AdvanceTick();
    EXPECT_TRUE(s.ZoomHeadShown);
    EXPECT_GT(r.Count(s.TraceColors[1]), 20);  // launch 1's trace

    // Rescale: a new fit from the present state (the arc ahead is shorter).
    const Single before = s.ZoomScale;
    r.Zoom().Mnu_Rescale->trigger();
    EXPECT_GT(s.ZoomScale, before);
    EXPECT_TRUE(s.ZoomHeadShown);

    r.Zoom().Mnu_Close->trigger();
    EXPECT_FALSE(r.Zoom().isVisible());
    EXPECT_FALSE(r.M.ZoomShown);
    EXPECT_TRUE(r.M.ZoomSuppress);
    const QImage shown = r.Zoom().Picture_Zoom->ScreenImage();
    for (int i = 0; i < 10; ++i) f.AdvanceTick();
    EXPECT_EQ(r.Zoom().Picture_Zoom->ScreenImage(), shown);
    // The signal that follows the close is swallowed once.
    f.Picture3_GotFocus();
    EXPECT_FALSE(r.Zoom().isVisible());
    EXPECT_FALSE(r.M.ZoomSuppress);
    // Opened again during the launch: fitted to where the launch is now.
    f.Mnu_Zoom->trigger();
    EXPECT_TRUE(r.Zoom().isVisible());
    EXPECT_TRUE(s.ZoomHeadShown);
    EXPECT_EQ(s.ZoomHeadX[0], s.ZoomPixelX(s.x));
    EXPECT_EQ(s.ZoomHeadY[0], s.ZoomPixelY(s.y));
}

TEST(BallisticZoomWindow, AResizeRefitsToTheNewPicture) {
    Rig r;
    r.form->Mnu_Zoom->trigger();
    Settle();
    Form_Zoom& z = r.Zoom();
    const Single before = r.S().ZoomScale;
    z.resize(z.width() + 200, z.height());
    Settle();
    EXPECT_EQ(r.S().W2, z.Picture_Zoom->width());
    EXPECT_NE(r.S().ZoomScale, before);
    EXPECT_EQ(z.Caption(), r.S().ZoomCaption());
}

TEST(BallisticZoomWindow, SimultaneousLaunchesExamplesAndInputHideIt) {
    const struct {
        const char* command;
        bool zoomMenu;  // enabled afterwards
    } cases[] = {{"simultaneous", false}, {"examples", true}, {"input", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Rig r;
        Form1& f = *r.form;
        f.Mnu_Zoom->trigger();
        ASSERT_TRUE(r.Zoom().isVisible());
        const std::string command = c.command;
        if (command == "simultaneous") {
            f.Mnu_Simultaneous->trigger();
        } else if (command == "examples") {
            r.dialogs.dialogs.PushButton(tk::vbNo);  // no basic set here: give up
            f.Mnu_Examples->trigger();
        } else {
            f.Mnu_Input->trigger();
        }
        EXPECT_FALSE(r.Zoom().isVisible());
        EXPECT_FALSE(r.M.ZoomShown);
        EXPECT_EQ(f.Mnu_Zoom->isEnabled(), c.zoomMenu);
        EXPECT_EQ(f.ContextAction(orv::ContextItem::Zoom)->isEnabled(), c.zoomMenu);
    }
}

TEST(BallisticZoomWindow, TheRightButtonsReleasePopsTheMainContextMenu) {
    Rig r;
    Form1& f = *r.form;
    f.Mnu_Zoom->trigger();
    int shown = 0;
    QObject::connect(f.Menu_Context, &QMenu::aboutToShow, [&] {
        ++shown;
        QTimer::singleShot(0, f.Menu_Context, &QMenu::close);
    });
    QTest::mouseRelease(r.Zoom().Picture_Zoom, Qt::LeftButton, {}, QPoint(30, 30));
    Settle();
    EXPECT_EQ(shown, 0);
    QTest::mouseRelease(r.Zoom().Picture_Zoom, Qt::RightButton, {}, QPoint(30, 30));
    Settle();
    EXPECT_EQ(shown, 1);
    // The help of the zoom window is the program's topic.
    r.M.HelpTopic = 5;
    r.Zoom().Form_Activate();
    EXPECT_EQ(r.Zoom().HelpContext, 5);
}

}  // namespace
}  // namespace ballistic
