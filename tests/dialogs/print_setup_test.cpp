// The print dialog's page setup: load, units, layout, numeric boxes.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>

#include "tests/dialogs/print_support.h"

namespace {

using printtest::PrintFixture;
using printtest::Type;
using NumBox = orv::PrintSet::NumBox;

using PrintSetup = PrintFixture;

// These overloads let the checks below read a one-line box, a multi-line box and a label in the
// same way; the label's text comes from Caption() instead of Text().
std::string Text(const tk::TextBox* b) { return b->Text(); }
std::string Text(const tk::MultiLineTextBox* b) { return b->Text(); }
std::string Text(const tk::Label* l) { return l->Caption(); }

// The numbers follow from the fixture's A4 sheet of 11906 x 16838 twips: 160 twips come off both
// directions, and with 2 twips a pixel and 568 twips a cm there are 284 pixels to a cm.
TEST_F(PrintSetup, LoadShowsTheDefaultsInCm) {
    orv::PrintSet& d = Shown();
    ASSERT_TRUE(d.Loaded());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Caption(), " Print Job");
    EXPECT_EQ(Text(d.Text_Width), "12.0");
    EXPECT_EQ(Text(d.Text_Height), "10.0");
    EXPECT_EQ(Text(d.Text_Margin), "2.5");
    EXPECT_EQ(Text(d.Text_MarginB), "2.5");
    EXPECT_EQ(d.PrinterTwipsPerPixelX, 2);
    EXPECT_EQ(d.TwipsPerUnit, 568);
    EXPECT_EQ(d.PixelsPerUnitX, 284.0f);
    // 12 cm x 284 pixels = 3408, and 10 cm x 284 = 2840 for the height. The printing tests rely on
    // these pixel sizes, so a changed default size or unit factor shows up here first.
    EXPECT_EQ(d.FigureWidthPx, 3408);
    EXPECT_EQ(d.FigureHeightPx, 2840);
    EXPECT_EQ(d.PageWidthTwips, 11906 - 160);
    EXPECT_EQ(d.PageHeightTwips, 16838 - 160);
    EXPECT_EQ(d.FigureLeftTwips, 2465);  // centred: (11746 - 6816) / 2
    // 2465 twips at 2 a pixel would be 1232.5; the half pixel is not rounded up.
    EXPECT_EQ(d.FigureLeftPx, 1232);
    EXPECT_EQ(d.SheetTopTwips, 1140);    // 2.5 x 568 - 280
    EXPECT_EQ(d.FigureTopPx, 570);
    // The width limit is the exact quotient, 11746 / 568 = 20.68. The height limit on the next
    // line is counted in whole cm at layout: 27 less the bottom margin of 2.5 gives 24.5.
    EXPECT_EQ(Text(d.Label_maxX), "max 20.68");
    EXPECT_EQ(Text(d.Label_maxY), "max 24.5");

    EXPECT_EQ(d.Command_Cancel->text(), "&Close");
    EXPECT_EQ(Text(d.Text_Header), "Twinsun");
    EXPECT_EQ(Text(d.Text_Caption), "Fig. 1  Trajectory of a planet orbiting a double star");
    EXPECT_EQ(Text(d.Label_Thickness), "2");
    EXPECT_EQ(d.Check_Header->Value(), 1);
    EXPECT_EQ(d.Check_Caption->Value(), 1);
    EXPECT_EQ(d.Check_Legend->Value(), 0);
    EXPECT_EQ(d.Check_Frame->Value(), 1);
    EXPECT_NE(d.PrintFrame, 0);
    EXPECT_EQ(d.Check_Write->Value(), 0);
    EXPECT_TRUE(d.Option_cm->Value());
    EXPECT_TRUE(d.Command_Print->isEnabled());
    EXPECT_FALSE(d.Command_End->isEnabled());
    EXPECT_FALSE(d.Command_Eject->isEnabled());
    EXPECT_FALSE(d.Label_Ready->isVisible());
    EXPECT_EQ(d.Picture_Go->Point(3, 3), 0xC0C0C0u);
    EXPECT_TRUE(d.FirstFigureOnSheet);
    EXPECT_TRUE(d.Text_Margin->isEnabled());

    // Captions and tool tips as designed (typos included).
    EXPECT_EQ(d.Frame3D3->title(), "'Confirm when all the figures are ready:");
    EXPECT_EQ(Text(d.Label2), "{bottom)");
    EXPECT_EQ(d.Check_Header->text(), "&Heading  (type it below):");
    EXPECT_EQ(d.Text_Width->toolTip(), " Width of the figure ");
    EXPECT_EQ(d.Spin_Thickness->toolTip(), " Increase/decrease thickness ");
    EXPECT_EQ(d.Command_Eject->toolTip(), " Send the figures to printer ");
    EXPECT_EQ(d.Label4->toolTip(), "");
}

// A profile is handed over when the dialog is made, so it is filled in before Make. Its tool tips
// are looked up by control name: an entry replaces the default tip, an empty entry removes it, and
// a control without an entry, such as Option_inch, keeps its default.
TEST_F(PrintSetup, AProfileChangesTextsAndTips) {
    orv::PrintProfile p;
    p.WindowCaption = "Print Job (Moonpair)";
    p.DefaultHeading = "Moonpair";
    p.ToolTips["Command_Eject"] = " Send figures to printer ";
    p.ToolTips["Option_cm"] = "";
    orv::PrintSet& d = Make(p);
    d.ShowDialog();
    EXPECT_EQ(d.Caption(), "Print Job (Moonpair)");
    EXPECT_EQ(Text(d.Text_Header), "Moonpair");
    EXPECT_EQ(d.Command_Eject->toolTip(), " Send figures to printer ");
    EXPECT_EQ(d.Option_cm->toolTip(), "");
    EXPECT_EQ(d.Option_inch->toolTip(), " Inches ");
}

// Switching the unit rewrites the box texts and the limits, while the figure's size in printer
// pixels stays the reference from which width and height are shown.
TEST_F(PrintSetup, UnitsConvertTheBoxesAndKeepThePixelSize) {
    orv::PrintSet& d = Shown();
    struct Case {
        tk::OptionButton* option;
        const char *width, *height, *margin, *maxX, *maxY;
    };
    // The rows run in order on one dialog, so each starts from the unit the row before left
    // behind. Going back to cm between the others shows that rounding in the boxes does not build
    // up. After a switch the height limit is exact, not counted in whole units: 15538 / 568 =
    // 27.36 cm, less 2.5, gives 24.86, where the layout at load gave 24.5.
    const Case cases[] = {
        // 2.5 cm = 2.5 x 568 / 1440 inch = 0.986; 3408 px / 720 = 4.733 in.
        {d.Option_inch, "4.73", "3.94", "0.99", "max 8.16", "max 9.8"},
        {d.Option_cm, "12.0", "10.0", "2.5", "max 20.68", "max 24.86"},
        {d.Option_point, "340.8", "284.0", "71.0", "max 587.3", "max 705.9"},
        {d.Option_cm, "12.0", "10.0", "2.5", "max 20.68", "max 24.86"},
        {d.Option_pixel, "3408", "2840", "710", "max 5873", "max 7059"},
        {d.Option_cm, "12.0", "10.0", "2.5", "max 20.68", "max 24.86"},
    };
    for (const Case& c : cases) {
        // Choosing the option must do the whole conversion by itself; no LayoutPage call follows
        // before the checks.
        c.option->SetValue(true);
        SCOPED_TRACE(c.option->text().toStdString());
        EXPECT_EQ(Text(d.Text_Width), c.width);
        EXPECT_EQ(Text(d.Text_Height), c.height);
        EXPECT_EQ(Text(d.Text_Margin), c.margin);
        EXPECT_EQ(Text(d.Text_MarginB), c.margin);
        EXPECT_EQ(Text(d.Label_maxX), c.maxX);
        EXPECT_EQ(Text(d.Label_maxY), c.maxY);
        EXPECT_EQ(d.FigureWidthPx, 3408) << "a unit switch keeps the stored pixel size";
        EXPECT_EQ(d.FigureHeightPx, 2840);
    }

    // A switch converts the boxes also right after a rejected key.
    d.Numeric_GotFocus(NumBox::Width);
    d.Text_Width->setCursorPosition(1);
    Type(d.Text_Width, 'x');
    EXPECT_FALSE(d.KeyAccepted);
    d.Option_inch->SetValue(true);
    EXPECT_EQ(Text(d.Text_Width), "4.73");
    // The dialog keeps its own copy of the box's text. It has to follow the conversion as well, or
    // the copy would still hold the value in the old unit.
    EXPECT_EQ(d.WidthText, "4.73");

    // The layout in pixels shows whole numbers in both limits.
    d.Option_pixel->SetValue(true);
    // In pixels the whole-unit count of a layout loses nothing: 15538 / 2 = 7769, less the margin
    // of 710, gives 7059, the same as after a switch.
    d.LayoutPage();
    EXPECT_EQ(Text(d.Label_maxX), "max 5873");
    EXPECT_EQ(Text(d.Label_maxY), "max 7059");
}

TEST_F(PrintSetup, SpaceLeftCountsWholeUnits) {
    orv::PrintSet& d = Shown();
    // (16678 - 1140) \ 568 = 27 whole cm, less the 2.5 cm margin.
    EXPECT_EQ(d.SpaceLeft, 24.5f);
    d.Text_Margin->SetText("3.3");  // top 1594 twips: 15084 \ 568 = 26
    d.LayoutPage();
    // 3.3 x 568 = 1874.4 twips, less the 280 that also come off at the default margin, gives 1594.
    // The bottom margin is still 2.5, so 26 whole cm leave 23.5.
    EXPECT_EQ(d.SheetTopTwips, 1594);
    EXPECT_EQ(d.SpaceLeft, 23.5f);
    EXPECT_EQ(Text(d.Label_maxY), "max 23.5");
    EXPECT_TRUE(Prompts().empty());

    // No space left: the message, and the boxes are not rewritten.
    d.Text_MarginB->SetText("28");
    d.Text_Width->SetText("7");
    d.LayoutPage();
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0], "No space for the next plot on the sheet!");
    EXPECT_EQ(ui.dialogs.shown()[0].title, "Print Setup");
    EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbCritical);
    EXPECT_EQ(Text(d.Text_Width), "7");
    // The new width is stored in pixels even though the layout ends with the message: 7 x 284 =
    // 1988. The box keeps "7" as typed instead of becoming "7.0".
    EXPECT_EQ(d.FigureWidthPx, 1988);
}

// Make is used instead of Shown because the host exists only after Make, and its decimal comma has
// to be set before the dialog is first shown. The fixture's TearDown puts the point back for the
// tests that follow.
TEST_F(PrintSetup, KeysUnderACommaLocale) {
    tk::SetDecimalSign(',');
    orv::PrintSet& d = Make();
    host->decimalComma = true;
    d.ShowDialog();
    tk::TextBox* w = d.Text_Width;
    ASSERT_EQ(Text(w), "12,0");

    // Entering the box: the first digit replaces the text.
    d.Numeric_GotFocus(NumBox::Width);
    struct Step {
        char key;
        const char* text;  // the box afterwards
        int messages;      // message boxes shown so far
    };
    // The steps build on one another, and the message count is a running total. "7,5555" has six
    // characters, the most the box takes. The backspace makes room again, so the last '.' is
    // refused for being the wrong sign and not for the length; it brings no message although a
    // comma is already present.
    const Step steps[] = {
        {'7', "7", 0},
        {'.', "7", 0},       // the other sign: undone without a word
        {',', "7,", 0},
        {',', "7,", 1},      // a second decimal sign: warned and undone
        {'x', "7,", 1},
        {'5', "7,5", 1}, {'5', "7,55", 1}, {'5', "7,555", 1}, {'5', "7,5555", 1},
        {'1', "7,5555", 1},  // a seventh character is refused
        {'\b', "7,555", 1},
        {'.', "7,555", 1},
    };
    for (const Step& s : steps) {
        Type(w, s.key);
        SCOPED_TRACE(std::string("key ") + s.key);
        EXPECT_EQ(Text(w), s.text);
        // The dialog's copy is compared after rejected keys too, since undoing a key has to leave
        // box and copy equal.
        EXPECT_EQ(d.WidthText, s.text);
        EXPECT_EQ(int(Prompts().size()), s.messages);
    }
    EXPECT_EQ(Prompts()[0], "The decimal delimiter already present!");
    EXPECT_EQ(ui.dialogs.shown()[0].title, "Warning!");
    EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbExclamation);
    EXPECT_TRUE(d.DecimalPresent);

    // A decimal sign typed over a selection that holds one replaces it.
    w->SetText("7,5");
    // The selection covers ",5", so the old comma goes away with the key that types the new one.
    // The result is "7," and the message count stays at one.
    w->setSelection(1, 2);
    Type(w, ',');
    EXPECT_EQ(Text(w), "7,");
    EXPECT_EQ(int(Prompts().size()), 1);

    // A rejected key leaves the caret where it was; a digit typed in the
    // middle after entering the box is inserted.
    w->SetText("12,0");
    d.Numeric_GotFocus(NumBox::Width);
    // The caret stands between "12" and the comma. This is where the accepted 5 goes in below,
    // giving "125,0" and not a lone "5" as after the first digit on entering.
    w->setCursorPosition(2);
    Type(w, 'q');
    EXPECT_EQ(Text(w), "12,0");
    EXPECT_EQ(w->cursorPosition(), 2);
    Type(w, '5');
    EXPECT_EQ(Text(w), "125,0");
    EXPECT_EQ(d.LastKey, '5');
}

TEST_F(PrintSetup, LeavingABoxChecksItsValue) {
    orv::PrintSet& d = Shown();
    // The local name hides the fixture's member of the same name and goes straight to the scripted
    // dialogs. It is already in scope in its own initializer, hence the this->.
    tk::ScriptedDialogs& ui = this->ui.dialogs;
    // Gives the most recent message box. At least one must have been shown before it is called, as
    // back() needs an element.
    const auto last = [&] { return ui.shown().back(); };

    // Empty box: asked for a value, nothing stored.
    d.Text_Height->SetText("");
    d.Numeric_LostFocus(NumBox::Height);
    EXPECT_EQ(last().prompt, "You should input some value in the box!");
    EXPECT_EQ(last().title, "Print Setup");
    EXPECT_EQ(last().buttons, tk::vbCritical);
    EXPECT_EQ(d.FigureHeightPx, 2840);

    // Wider than the page: No keeps the text and the layout, Yes lays it out.
    d.Text_Width->SetText("25");
    // The answer is queued before the call, because the question is asked and answered inside
    // Numeric_LostFocus. 25 cm is over the 20.68 cm the page allows.
    ui.PushButton(tk::vbNo);
    d.Numeric_LostFocus(NumBox::Width);
    EXPECT_EQ(last().prompt, "This value is beyond the limit.  Proceed anyhow?");
    EXPECT_EQ(last().buttons, tk::vbYesNoCancel + tk::vbCritical);
    EXPECT_EQ(Text(d.Text_Width), "25");
    EXPECT_EQ(d.FigureWidthPx, 3408);
    ui.PushButton(tk::vbYes);
    d.Numeric_LostFocus(NumBox::Width);
    // After Yes the oversized width is really stored: 25 x 284 = 7100 pixels. The later refusals
    // are checked against this value.
    EXPECT_EQ(d.FigureWidthPx, 7100);

    // Higher than the space left: Cancel leaves everything as it is.
    d.Text_Height->SetText("30");
    ui.PushButton(tk::vbCancel);
    d.Numeric_LostFocus(NumBox::Height);
    EXPECT_EQ(last().prompt, "Not sufficient space on the paper sheet. Proceed anyhow?");
    EXPECT_EQ(d.FigureHeightPx, 2840);

    // Zero width: asked for a nonzero value; a zero margin is just stored.
    const size_t before = ui.shown().size();
    d.Text_Width->SetText("0");
    d.Numeric_LostFocus(NumBox::Width);
    EXPECT_EQ(last().prompt, "You should input some nonzero value in the box!");
    EXPECT_EQ(d.FigureWidthPx, 7100);
    d.Text_MarginB->SetText("0");
    d.Numeric_LostFocus(NumBox::MarginB);
    // Two boxes were left with a zero but just one message was added, the one for the width.
    EXPECT_EQ(ui.shown().size(), before + 1);
    EXPECT_EQ(d.BottomMarginText, "0");

    // Enter runs the check at once.
    d.Text_Height->SetText("0");
    d.Numeric_GotFocus(NumBox::Height);
    d.Text_Height->setCursorPosition(1);
    printtest::Type(d.Text_Height, '\r');
    EXPECT_EQ(last().prompt, "You should input some nonzero value in the box!");

    // A length the 16-bit page arithmetic cannot hold is refused outright.
    d.Text_Width->SetText("999");
    const size_t n = ui.shown().size();
    d.Numeric_LostFocus(NumBox::Width);
    ASSERT_EQ(ui.shown().size(), n + 1);
    EXPECT_EQ(last().prompt, "This value is too large for the page.");
    EXPECT_EQ(d.FigureWidthPx, 7100);
}

TEST_F(PrintSetup, ACaptionWiderThanThePageIsQuestioned) {
    orv::PrintSet& d = Shown();
    d.Text_Caption_LostFocus();
    EXPECT_TRUE(Prompts().empty());
    // The page is 5873 pixels wide, so 400 letters would fit only if they were narrower than 15
    // pixels, about 1.5 points. The outcome therefore does not hang on the exact font.
    d.Text_Caption->SetText(std::string(400, 'W'));
    d.Text_Caption_LostFocus();
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_EQ(Prompts()[0], "Caption too long!");
    EXPECT_EQ(ui.dialogs.shown()[0].title, "Caption");
    EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbOKCancel + tk::vbExclamation);
}

// Heading and caption are multi-line boxes: the default caption wraps inside
// its box, whole, and Enter starts a new line of the text.
TEST_F(PrintSetup, HeadingAndCaptionBoxesHoldSeveralLines) {
    orv::PrintSet& d = Shown();
    struct Case {
        tk::MultiLineTextBox* box;
        bool wraps;  // the default text takes more than one line
    };
    for (const Case& c : {Case{d.Text_Header, false}, Case{d.Text_Caption, true}}) {
        SCOPED_TRACE(c.box->Text());
        // The base class pointer gives access to Qt's document, scroll bar and viewport, which are
        // needed to measure how the text is laid out.
        QPlainTextEdit* edit = c.box;
        const QFontMetrics fm(edit->font());
        // A paragraph that wraps is still one block, so the block's height divided by the line
        // spacing gives the number of lines on screen. The limit of 1.5 below lies between one
        // line and two and leaves room for rounding and font differences.
        const double lines = edit->document()->documentLayout()->blockBoundingRect(
                                 edit->document()->firstBlock()).height() /
                             fm.lineSpacing();
        EXPECT_EQ(lines > 1.5, c.wraps) << lines;
        EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0) << "all of it in view";
        EXPECT_GE(edit->viewport()->height(), 2 * fm.lineSpacing()) << "two lines in view";
    }
    d.Text_Header->setFocus();
    // The typed text goes in at the caret, so the caret is moved behind "Twinsun" first. The '\r'
    // is sent as the Return key and is read back as '\n'.
    d.Text_Header->moveCursor(QTextCursor::End);
    for (char ch : std::string("\rdouble"))
        printtest::Type(d.Text_Header, ch);
    EXPECT_EQ(Text(d.Text_Header), "Twinsun\ndouble");
}

// The texts of Help and File as the system has them, typos included.
TEST_F(PrintSetup, TheMenusShowTheirTextsAsWritten) {
    orv::PrintSet& d = Shown();
    // This answers the File text, which offers OK and Cancel. It has to be queued before the menu
    // is triggered, and File has to come before Help so that the answer meets the right box.
    ui.dialogs.PushButton(tk::vbCancel);
    d.Mnu_File->trigger();
    d.Mnu_Help->trigger();
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(Prompts()[0],
              "Instead of printing the plots to your system printer you can write the data "
              "obtained in the experiment to an ASCII file in order to use it later on.  To do "
              "this, choose the time scale, and click <Go> button.  The columns of the file give "
              "values of the following quantities: time, deflection angle, angular velocity, "
              "kinetic energy, potential energy, total energy. ");
    EXPECT_EQ(d.Check_Write->Value(), 0) << "Cancel leaves the box";
    EXPECT_EQ(Prompts()[1],
              "To print out the trajectories, enter the width and height of the figure and the "
              "margins (in the units you are accustomed to).  Choose also the thickness of lines "
              "(in pixels).  If you like, you can add a heading for the page and and/or a "
              "caption for the figure.  To do so, type the texts into the corresponding boxes.  "
              "You can add also a legend, and the values of parameters for the simulated "
              "system.   Then click the 'Begin' button.  After the program has finished printing "
              "(caption 'Ready' appeared in the box), the image is stored in the computer's "
              "memory.  Now you can send it to the printer by clicking the 'Eject' button.\n\n"
              "You can print several figures on the same sheet of paper.  When all the images "
              "are stored, send them to the printer by clicking the 'Eject' button. \n\n"
              "Instead of printing the trajectories to the printer you can write the data "
              "obtained in the simulation experiment to an ASCII file in order to use it later "
              "on.  To do this, check the box 'Write to ASCII file'. ");
}

// The thickness starts at 2 and stays within 1 to 4: five steps up stop at 4, and five steps down
// from there stop at 1. The label has to follow the stored value at both ends.
TEST_F(PrintSetup, SpinChecksAndMenus) {
    orv::PrintSet& d = Shown();
    for (int i = 0; i < 5; ++i) d.Spin_Thickness->SpinUp();
    EXPECT_EQ(d.LineThickness, 4);
    EXPECT_EQ(Text(d.Label_Thickness), "4");
    for (int i = 0; i < 5; ++i) d.Spin_Thickness->SpinDown();
    EXPECT_EQ(d.LineThickness, 1);
    EXPECT_EQ(Text(d.Label_Thickness), "1");

    d.Check_Header->SetValue(0);
    EXPECT_FALSE(d.Text_Header->isEnabled());
    // The greyed look is set in the palette's Disabled group and the black one in the Active
    // group, so both are read separately.
    EXPECT_EQ(d.Text_Header->palette().color(QPalette::Disabled, QPalette::Text), QColor(192, 192, 192));
    d.Check_Header->SetValue(1);
    EXPECT_TRUE(d.Text_Header->isEnabled());
    EXPECT_EQ(d.Text_Header->palette().color(QPalette::Active, QPalette::Text), QColor(0, 0, 0));
    d.Check_Caption->SetValue(0);
    EXPECT_FALSE(d.Text_Caption->isEnabled());

    d.Check_Frame->SetValue(0);
    EXPECT_EQ(d.PrintFrame, 0);
    d.Check_Frame->SetValue(1);
    // A ticked box is stored as -1, not 1, so code that uses PrintFrame should test for nonzero.
    EXPECT_EQ(d.PrintFrame, -1);
    d.Check_Values->SetValue(1);
    // The box writes through the pointer the host bound to its own variable, so the host sees the
    // choice at once, without a print being started.
    EXPECT_TRUE(host->printValues);
    d.Check_Values->SetValue(0);
    EXPECT_FALSE(host->printValues);

    ui.dialogs.PushButton(tk::vbOK);
    d.Mnu_File->trigger();
    EXPECT_EQ(d.Check_Write->Value(), 1);
    // OK in the File message ticks the write box, and the tick reaches the host's bound variable
    // just as a click on the box would.
    EXPECT_TRUE(host->writeDataFile);
    d.Mnu_Help->trigger();
    ASSERT_EQ(Prompts().size(), 2u);
    // rfind with position 0 tries a match at the very start only, so this tests the prefix; the
    // full texts are compared in the test above.
    EXPECT_EQ(Prompts()[0].rfind("Instead of printing the plots to your system printer", 0), 0u);
    EXPECT_EQ(ui.dialogs.shown()[0].buttons, tk::vbOKCancel + tk::vbInformation);
    EXPECT_EQ(ui.dialogs.shown()[0].title, "Print Job");
    EXPECT_NE(Prompts()[1].find("'Eject' button.\n\nYou can print several figures"), std::string::npos);
    EXPECT_EQ(ui.dialogs.shown()[1].title, "Print Job");
    EXPECT_EQ(ui.dialogs.shown()[1].buttons, tk::vbInformation);
}

}  // namespace
