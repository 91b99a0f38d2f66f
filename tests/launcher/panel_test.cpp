// The menu panel: starting programs from a fake program folder, help topics,
// the animation's timer on minimise and restore, restarts on expose, the
// hover rules of the rows and sub-panels, the least size and the menus.
#include <QExposeEvent>
#include <QImage>
#include <QWindow>

#include "launcher/LAUNCHER_GLB.h"
#include "tests/launcher/launcher_support.h"

namespace {

using testsupport::WaitFor;
using launcher::Form1;

// Adds nothing to the shared fixture. It gives these tests a suite name of their own, and gtest
// builds a fresh fixture object for each of them.
class PanelTest : public testsupport::LauncherFixture {};

// Pixels of the picture's screen that differ from its static layer.
int OverlayPixels(const tk::Picture& p) {
    const QImage& a = p.ScreenImage();
    const QImage& b = p.PersistentImage();
    int n = 0;
    // Both images are walked with the screen image's bounds, so the static layer must be at least
    // as large. Each comparison adds 0 or 1 to the count.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

bool AtStart(const Form1& p) {
    // Checks the model position and the drawn trail together, so a reset that rewinds just one of
    // them is not taken for a start. The trail entry must be the pixel of (-1, 0): with X0 = 200
    // and s = 80 that is x = 120, y = Y0.
    const auto& a = p.Animation;
    return a.Planet.x == -1 && a.Planet.y == 0 &&
           a.PlanetTrail[19] == launcher::PixelPoint{tk::CInt(a.X0 - double(a.s)), a.Y0};
}

TEST_F(PanelTest, PresentProgramStartsMissingOneGivesTheMessage) {
    // Present: velcurve, oblatorb, arealaw, binstar, twinsun; ballistic is
    // there but may not be executed; the rest are missing.
    for (const char* name : {"velcurve", "oblatorb", "arealaw", "binstar", "twinsun"})
        FakeProgram(name);
    {
        // The temporary stream closes at the end of the statement, so the script is on disk before
        // any click. A file created this way gets no execute permission.
        std::ofstream(dir / "ballistic") << "#!/bin/sh\n";
    }
    Form1& p = Panel();
    ASSERT_TRUE(dialogs.dialogs.shown().empty());  // no resolution warning

    struct Case {
        const char* program;
        std::function<void()> click;
        bool present;
    };
    // Programs of a sub-panel need two clicks, first row 1 or 6 to open it and then the button
    // inside. Present and missing programs are mixed, so a success is also tested after a failure
    // and the other way round.
    const Case cases[] = {
        {"velcurve", [&] { p.Command_Row[2]->click(); }, true},
        {"ballistic", [&] { p.Command_Row[3]->click(); }, false},
        {"oblatorb", [&] { p.Command_Row[4]->click(); }, true},
        {"thrustlab", [&] { p.Command_Row[5]->click(); }, false},
        {"ellipselaw", [&] { p.Command_Row[1]->click(); p.Command_Kepler[0]->click(); }, false},
        {"arealaw", [&] { p.Command_Row[1]->click(); p.Command_Kepler[1]->click(); }, true},
        {"periodlaw", [&] { p.Command_Row[1]->click(); p.Command_Kepler[2]->click(); }, false},
        {"binstar", [&] { p.Command_Row[6]->click(); p.Command_Many[0]->click(); }, true},
        {"moonpair", [&] { p.Command_Row[6]->click(); p.Command_Many[1]->click(); }, false},
        {"twinsun", [&] { p.Command_Row[6]->click(); p.Command_Many[2]->click(); }, true},
        {"multiorb", [&] { p.Command_Row[6]->click(); p.Command_Many[3]->click(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // Earlier messages are dropped so that the count below belongs to this case alone.
        dialogs.dialogs.clear();
        // A program that started has left the panel minimised with its timer stopped. Without
        // restoring it, the next case would fail at the timer check.
        p.SetState(tk::WindowState::Normal);
        ASSERT_TRUE(p.Timer1->Enabled());
        c.click();
        if (c.present) {
            // The started program runs on its own, so its start is polled for instead of being
            // read right after the click.
            EXPECT_TRUE(WaitFor([&] { return Started(c.program); }));
            EXPECT_EQ(StartedArguments(c.program), "0\n");
            EXPECT_EQ(p.State(), tk::WindowState::Minimized);
            EXPECT_FALSE(p.Timer1->Enabled());
            EXPECT_TRUE(dialogs.dialogs.shown().empty());
        } else {
            // Fatal on a wrong count, because element 0 is read next.
            ASSERT_EQ(dialogs.dialogs.shown().size(), 1u);
            const auto& box = dialogs.dialogs.shown()[0];
            EXPECT_EQ(box.prompt, "File with the required program not found!");
            EXPECT_EQ(box.title, "Orvanta");
            EXPECT_EQ(box.buttons, tk::vbExclamation);
            EXPECT_EQ(p.State(), tk::WindowState::Normal);
            EXPECT_TRUE(p.Timer1->Enabled());  // the animation goes on
            EXPECT_FALSE(Started(c.program));
        }
    }
}

TEST_F(PanelTest, HelpTopicsOpenDirectlyAndThePanelStays) {
    Form1& p = Panel();
    p.Command_Row[0]->click();
    p.Mnu_Tutorial_Click();
    p.Mnu_Contents_Click();
    p.Mnu_How_Click();
    // One entry per call, in call order: row 0's button and the tutorial menu both give 50, the
    // contents 0 and the last menu 100.
    EXPECT_EQ(help, (std::vector<int>{50, 50, 0, 100}));
    EXPECT_EQ(p.State(), tk::WindowState::Normal);
    EXPECT_TRUE(p.Timer1->Enabled());

    p.Mnu_About_Click();
    ASSERT_EQ(dialogs.dialogs.shown().size(), 1u);
    const auto& box = dialogs.dialogs.shown()[0];
    EXPECT_EQ(box.title, "About ...");
    // Searching backwards from position 0 can match only at the very beginning, so a result of 0
    // means "starts with". The rest of the text is left open.
    EXPECT_EQ(box.prompt.rfind("The educational software  ORVANTA ", 0), 0u);
    EXPECT_EQ(box.buttons, tk::vbInformation);

    // Ending the program surfaces here as an exception, which lets the test go on. The counter
    // must reach 2, one for each of the two menu commands.
    EXPECT_THROW(p.Mnu_Exit_Click(), tk::ProgramEnded);
    EXPECT_THROW(p.Menu_Quit_Click(), tk::ProgramEnded);
    EXPECT_EQ(ended, 2);
}

TEST_F(PanelTest, MinimisingStopsTheTimerRestoringStartsAfresh) {
    Form1& p = Panel();
    EXPECT_TRUE(p.Timer1->Enabled());
    // The ticks are called by hand, so the test does not depend on real time. The two assertions
    // after them make sure there is something to reset; otherwise the checks after the restore
    // would pass without proving anything.
    for (int i = 0; i < 20; ++i) p.Timer1_Timer();
    ASSERT_FALSE(AtStart(p));
    ASSERT_GT(OverlayPixels(*p.Picture1), 0);

    p.SetState(tk::WindowState::Minimized);
    EXPECT_FALSE(p.Timer1->Enabled());
    p.SetState(tk::WindowState::Normal);
    EXPECT_TRUE(p.Timer1->Enabled());
    // Checked without waiting: restoring the window resets the animation before SetState returns.
    EXPECT_TRUE(AtStart(p));
    EXPECT_EQ(OverlayPixels(*p.Picture1), 0);  // stars, sun and axes as they were
}

TEST_F(PanelTest, UncoveredPanelRestartsTheAnimationOutsideThePaint) {
    Form1& p = Panel();
    // A deep copy, so later drawing on the static layer cannot change what it is compared with at
    // the end.
    const QImage layer = p.Picture1->PersistentImage().copy();
    for (int i = 0; i < 20; ++i) p.Timer1_Timer();
    ASSERT_FALSE(AtStart(p));

    QExposeEvent expose(QRegion(p.rect()));
    // sendEvent returns only after the event has been handled. The animation must still be where
    // it was at that point, and the restart arrives later, while WaitFor polls.
    QCoreApplication::sendEvent(p.windowHandle(), &expose);
    EXPECT_FALSE(AtStart(p));  // not inside the window system's event
    EXPECT_TRUE(WaitFor([&] { return AtStart(p); }));
    EXPECT_EQ(OverlayPixels(*p.Picture1), 0);
    // The restart may redraw the static layer, but the result must equal the old one pixel for
    // pixel.
    EXPECT_EQ(p.Picture1->PersistentImage(), layer);
    EXPECT_TRUE(p.Timer1->Enabled());
}

TEST_F(PanelTest, HeadsAreErasedBehindThemselves) {
    Form1& p = Panel();
    // About two revolutions of the planet: only the heads and thin traces
    // lie over the static layer, never a growing white band.
    int mostWhite = 0;
    // With 280 ticks for about two revolutions, one revolution takes some 140 ticks.
    for (int i = 0; i < 280; ++i) {
        p.Timer1_Timer();
        const QImage& a = p.Picture1->ScreenImage();
        const QImage& b = p.Picture1->PersistentImage();
        int white = 0;
        // The mask drops the alpha byte. White that belongs to the static layer itself is left out
        // by the second comparison.
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                white += (a.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF && a.pixel(x, y) != b.pixel(x, y);
        // The worst tick is kept, not the last one, so a band that appears and later vanishes is
        // caught too.
        mostWhite = std::max(mostWhite, white);
    }
    // The lower bound proves that heads are drawn at all, since an empty overlay would satisfy the
    // upper one. Three white pixels left behind per tick would add up to about 420 in one
    // revolution, well over 300.
    EXPECT_GT(mostWhite, 20);
    EXPECT_LT(mostWhite, 300);
}

TEST_F(PanelTest, HoverFollowsTheRowsUnlessASubPanelCoversThem) {
    Form1& p = Panel();
    // Qt reports keyboard focus only for the active window, so the focus checks below depend on
    // this.
    ASSERT_TRUE(Activate(p));
    EXPECT_EQ(p.SelectedRow, 0);
    EXPECT_EQ(p.Label1->Caption(), launcher::MenuRows[0].description);

    p.Command_Row[1]->click();
    ASSERT_TRUE(p.Frame_Kepler->isVisible());
    EXPECT_TRUE(p.Command_Kepler[0]->hasFocus());
    MoveOver(p.Picture_Row[2]);  // under the sub-panel: nothing
    EXPECT_TRUE(p.Frame_Kepler->isVisible());
    EXPECT_TRUE(p.Command_Kepler[0]->hasFocus());
    // Inside the sub-panel hovering moves the focus, and the colour goes with it: dark red for the
    // focused button, black again for the one that lost it.
    MoveOver(p.Command_Kepler[2]);
    EXPECT_TRUE(p.Command_Kepler[2]->hasFocus());
    EXPECT_EQ(p.Command_Kepler[2]->ForeColor(), tk::RGB(128, 0, 0));
    EXPECT_EQ(p.Command_Kepler[0]->ForeColor(), tk::RGB(0, 0, 0));
    MoveOver(p.Command_Row[0]);  // row 0's button hides it
    EXPECT_FALSE(p.Frame_Kepler->isVisible());
    EXPECT_TRUE(p.Command_Row[0]->hasFocus());

    p.Command_Row[6]->click();
    ASSERT_TRUE(p.Frame_Many->isVisible());
    EXPECT_EQ(p.Label1->Caption(), launcher::ManyBodyButtons[0].description);
    MoveOver(p.Command_Many[3]);
    EXPECT_EQ(p.Label1->Caption(), launcher::ManyBodyButtons[3].description);
    // Which rows are covered depends on the open sub-panel. Row 2 lies under Frame_Kepler but is
    // free beside Frame_Many, so the same hover is ignored above and closes the sub-panel here.
    MoveOver(p.Picture_Row[5]);  // covered
    EXPECT_TRUE(p.Frame_Many->isVisible());
    MoveOver(p.Picture_Row[2]);  // not covered: the sub-panel goes
    EXPECT_FALSE(p.Frame_Many->isVisible());
    EXPECT_TRUE(p.Command_Row[2]->hasFocus());
    EXPECT_EQ(p.SelectedRow, 2);
    EXPECT_EQ(p.Label1->Caption(), launcher::MenuRows[2].description);
    // The focused row button is pure red, unlike the dark red of the sub-panel buttons.
    EXPECT_EQ(p.Command_Row[2]->ForeColor(), tk::RGB(255, 0, 0));
    EXPECT_EQ(p.Command_Row[0]->ForeColor(), tk::RGB(0, 0, 0));

    // The selected row's title in yellow, the others' in white.
    auto has = [](const tk::Picture* pic, QRgb c) {
        const QImage& im = pic->ScreenImage();
        // One pixel of exactly the wanted colour is enough; blended edge pixels do not match.
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if ((im.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) return true;
        return false;
    };
    // Row 2 is still selected from the last hover. Testing both colours on each row also rules out
    // a title drawn in yellow and white at once.
    for (int i = 0; i < launcher::RowCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(has(p.Picture_Row[size_t(i)], qRgb(255, 255, 0)), i == 2);
        EXPECT_EQ(has(p.Picture_Row[size_t(i)], qRgb(255, 255, 255)), i != 2);
    }

    // Cancel: the sub-panel goes and the animation runs.
    p.Command_Row[1]->click();
    p.Command_KepCancel->click();
    EXPECT_FALSE(p.Frame_Kepler->isVisible());
    EXPECT_TRUE(p.Timer1->Enabled());
}

TEST_F(PanelTest, OpensAtItsLeastSizeAndKeepsIt) {
    Form1& p = Panel();
    const int minW = tk::TwipsToPixelsX(Form1::MinWidth), minH = tk::TwipsToPixelsY(Form1::MinHeight);
    // Once framed, the outer size is the least size.
    EXPECT_TRUE(WaitFor([&] {
        // The window system adds the frame some time after showing, hence the wait. One pixel of
        // tolerance absorbs rounding.
        return std::abs(p.frameGeometry().width() - minW) <= 1 &&
               std::abs(p.frameGeometry().height() - minH) <= 1;
    }));
    // resize sets the size without the frame, while the limits are compared with the frame
    // included.
    p.resize(200, 150);
    EXPECT_GE(p.frameGeometry().width(), minW - 1);
    EXPECT_GE(p.frameGeometry().height(), minH - 1);
    // Everything lies inside the least size.
    for (QWidget* w : {static_cast<QWidget*>(p.Frame_Abstract), static_cast<QWidget*>(p.Picture_Row[6])})
        EXPECT_TRUE(p.Picture_Form->rect().contains(w->geometry()));
}

TEST_F(PanelTest, ClosedWithItsCloseBoxWhileTheTitleIsThereItHides) {
    // The title must be loaded before the panel is closed, since this test is about closing the
    // panel while the title exists.
    app->Title().Form_Load();
    Form1& p = Panel();
    QCloseEvent e;
    // Sent to the native window, the event takes the path of a user's close instead of a call to
    // close().
    QCoreApplication::sendEvent(p.windowHandle(), &e);
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.Timer1->Enabled());
    EXPECT_EQ(ended, 0);
    // The old reference is used again afterwards, so the panel must have been hidden and not
    // destroyed.
    app->ShowPanel();
    EXPECT_TRUE(p.isVisible());
}

}  // namespace
