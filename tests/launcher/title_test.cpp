// The title screen: the focus and its description, hover, the buttons, and a
// user close that brings the menu panel.
#include <QCloseEvent>
#include <QWindow>

#include "launcher/LAUNCHER_GLB.h"
#include "tests/launcher/launcher_support.h"

namespace {

using launcher::Form2;
using testsupport::WaitFor;

class TitleTest : public testsupport::LauncherFixture {
protected:
    // Loads the title and waits until it is on screen. The handle is tested first because it is
    // null until the native window exists. EXPECT is used since gtest's ASSERT macros cannot stand
    // in a function that returns a value.
    Form2& Title() {
        Form2& t = app->Title();
        t.Form_Load();
        EXPECT_TRUE(WaitFor([&] { return t.windowHandle() && t.windowHandle()->isExposed(); }));
        return t;
    }
};

TEST_F(TitleTest, FocusShowsItsDescriptionAndHoverMovesIt) {
    Form2& t = Title();
    EXPECT_EQ(t.Caption(), " Orvanta");
    EXPECT_EQ(t.Label1->Caption(), launcher::TitleButtons[0].description);
    EXPECT_EQ(t.Command_Introduction->ForeColor(), Form2::FocusColor);
    EXPECT_FALSE(t.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(t.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(t.minimumSize(), t.maximumSize());  // a fixed frame

    ASSERT_TRUE(Activate(t));
    // Button 0 has the focus at first, so starting at 3 and ending at 0 makes each hover a real
    // change. The inner loop checks that exactly one button has the focus colour.
    for (int i : {3, 1, 2, 0}) {
        SCOPED_TRACE(i);
        MoveOver(t.Commands[size_t(i)]);
        EXPECT_TRUE(t.Commands[size_t(i)]->hasFocus());
        EXPECT_EQ(t.Label1->Caption(), launcher::TitleButtons[size_t(i)].description);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(t.Commands[size_t(j)]->ForeColor(),
                      j == i ? Form2::FocusColor : Form2::NormalColor);
    }
}

TEST_F(TitleTest, ButtonsOpenHelpThePanelAndEnd) {
    Form2& t = Title();
    t.Command_Introduction->click();
    t.Command_Tutorial->click();
    EXPECT_EQ(help, (std::vector<int>{20, 50}));
    EXPECT_FALSE(app->PanelLoaded());

    t.Command_Simulations->click();
    ASSERT_TRUE(app->PanelLoaded());
    EXPECT_TRUE(app->Panel().isVisible());
    EXPECT_EQ(app->Panel().State(), tk::WindowState::Normal);
    EXPECT_TRUE(t.isVisible());  // the title screen stays

    // The handler is called directly, so the exception does not have to pass through Qt's signal
    // delivery, which does not support that.
    EXPECT_THROW(t.Command_Exit_Click(), tk::ProgramEnded);
    EXPECT_EQ(ended, 1);
}

TEST_F(TitleTest, ClosedByTheUserItGivesWayToThePanel) {
    Form2& t = Title();
    t.close();  // by the program: nothing more
    EXPECT_FALSE(app->PanelLoaded());
    // Shown again so that the second close also meets a visible window.
    t.show();
    ASSERT_TRUE(WaitFor([&] { return t.windowHandle()->isExposed(); }));

    QCloseEvent e;  // the close box
    QCoreApplication::sendEvent(t.windowHandle(), &e);
    EXPECT_FALSE(t.isVisible());
    // Confirms that the close itself loaded the panel before Panel() is asked for it.
    ASSERT_TRUE(app->PanelLoaded());
    EXPECT_TRUE(app->Panel().isVisible());
    EXPECT_EQ(app->Panel().State(), tk::WindowState::Normal);
    EXPECT_EQ(ended, 0);
}

}  // namespace
