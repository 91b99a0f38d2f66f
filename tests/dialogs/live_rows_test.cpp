// The single-window print jobs' rows and the sheet texts printed by them,
// on a recording sheet: dialog texts, help and printer messages, line
// samples, font steps, gaps and where the running top goes.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "shared/dialogs/LiveJobProfile.h"
#include "tests/support/recording_canvas.h"

namespace {

using orv::SingleWindowProgram;
using Kind = testsupport::RecordingCanvas::Kind;

// A4 less the printer's margins, 2 twips a pixel, a 12 x 10 cm figure
// placed on a fresh sheet (its top at 1140 twips).
orv::PageSetup A4(int thickness = 2) {
    orv::PageSetup s;
    // 11906 by 16838 twips is A4 at 1440 to the inch; 160 is taken off each way for the margins
    // the printer cannot reach.
    s.PageWidthTwips = 11906 - 160;
    s.PageHeightTwips = 16838 - 160;
    // Two twips a pixel is why the tests below halve a gap in twips to get pixels and double a
    // pixel position to get twips.
    s.PrinterTwipsPerPixelX = s.PrinterTwipsPerPixelY = 2;
    s.SetUnitFactors();
    s.FigureWidth = 12, s.FigureHeight = 10, s.TopMargin = 2.5f, s.BottomMargin = 2.5f;
    s.LineThickness = tk::Integer(thickness);
    // Comes last, since it works out the pixel fields from the units, sizes and margins set above.
    // A centimetre counts as 568 twips here: 12 of them are 6816 twips or 3408 pixels wide, 10 are
    // 5680 twips high.
    s.PlaceFigure();
    return s;
}

TEST(LiveRows, EveryProgramHasItsDialogTexts) {
    struct Case {
        SingleWindowProgram program;
        const char* caption;
        const char* heading;
        const char* font;
        int size;
        const char* figure;
    };
    // The order matters: the loop takes entry i of the table for case i, so a new program needs
    // its case at the same place as its row.
    const Case cases[] = {
        {SingleWindowProgram::Ballistic, " Print Job (Ballistic)",
         "Trajectories of Missiles and Orbits of Satellites", "Times New Roman", 20,
         "Fig. 1  Trajectory of a satellite orbiting a planet with atmosphere"},
        {SingleWindowProgram::Thrustlab, " Thrustlab -- Print Job", "Thrustlab", "Times New Roman", 15,
         "Fig. 1  Trajectory of a space probe launched from the orbital station."},
        {SingleWindowProgram::Binstar, "Print Job  (Binstar)", "Binstar", "Times New Roman", 16,
         "Fig. 1  Trajectories of a double star components"},
        {SingleWindowProgram::Velcurve, " Print Job (Velcurve) ", "Velcurve Vector", "Arial", 14,
         "Fig. 1  Keplerian orbit and hodograph of the velocity vector"},
        {SingleWindowProgram::Oblatorb, "Print Job (Oblatorb)", "Oblatorb of an Equatorial Satellite",
         "Times New Roman", 15,
         "Fig. 1  Trajectory of an equatorial satellite orbiting an oblate planet"},
        {SingleWindowProgram::Ellipselaw, " Print Job (Ellipselaw)",
         "Elliptical Orbit of a Keplerian Motion", "Times New Roman", 16,
         "Fig. 1  Addition of distances from the foci of the ellipse"},
    };
    // Fatal on purpose, because the loop indexes the table by the positions of the cases.
    ASSERT_EQ(orv::LiveJobProfiles().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const orv::LiveJobProfile& row = orv::LiveJobProfileOf(c.program);
        SCOPED_TRACE(row.name);
        // Addresses are compared, so the lookup must return the table's own row and not an equal
        // copy.
        EXPECT_EQ(&row, &orv::LiveJobProfiles()[i]) << "in SingleWindowProgram's order";
        EXPECT_EQ(std::string(row.caption), c.caption);
        EXPECT_EQ(std::string(row.defaultHeading), c.heading);
        EXPECT_EQ(std::string(row.headingFont), c.font);
        EXPECT_EQ(row.headingSize, c.size);
        EXPECT_EQ(std::string(row.defaultCaption), c.figure);
    }
    // Only thrustlab lacks the data file, End Picture and the values line.
    for (const orv::LiveJobProfile& row : orv::LiveJobProfiles()) {
        SCOPED_TRACE(row.name);
        // The three flags go together: a row has the data file, the End Picture button and the
        // values line, or it has none of them.
        const bool thrustlab = row.program == SingleWindowProgram::Thrustlab;
        EXPECT_EQ(row.dataFile, !thrustlab);
        EXPECT_EQ(row.endButton, !thrustlab);
        EXPECT_EQ(row.valuesLine, !thrustlab);
    }
    // arealaw and periodlaw print nothing: asking for their row is a fault,
    // not ballistic's row.
    for (const SingleWindowProgram program :
         {SingleWindowProgram::Arealaw, SingleWindowProgram::Periodlaw})
        EXPECT_THROW(orv::LiveJobProfileOf(program), std::out_of_range);
}

TEST(LiveRows, HelpTextsAndThePrinterMessage) {
    const std::string ballistic = orv::LiveHelpText(orv::LiveJobProfileOf(SingleWindowProgram::Ballistic));
    // 58, and the 49 and 40 further down, are the lengths of the expected pieces with their
    // closing blanks. A changed wording needs its number changed too.
    EXPECT_EQ(ballistic.substr(0, 58), "To print out the trajectories, enter the width and height ");
    EXPECT_NE(ballistic.find("in the computer's memory.  \n\nYou can print several figures on "
                             "the same sheet of "),
              std::string::npos);
    EXPECT_NE(ballistic.find("'Eject' button. \n\nInstead of printing"), std::string::npos);
    EXPECT_EQ(ballistic.substr(ballistic.size() - 49),
              "To do this, check the box 'Write to ASCII file'. ");
    // The whole text is equal, so the pieces checked for ballistic hold for ellipselaw as well.
    EXPECT_EQ(orv::LiveHelpText(orv::LiveJobProfileOf(SingleWindowProgram::Ellipselaw)), ballistic);

    const std::string binstar = orv::LiveHelpText(orv::LiveJobProfileOf(SingleWindowProgram::Binstar));
    EXPECT_NE(binstar.find("accustomed to).  Choose also the thickness of lines (in points).  "
                           "If you like"),
              std::string::npos);
    EXPECT_NE(binstar.find("perform the simulation that you intend to show in the figure.  Then"),
              std::string::npos);
    const std::string thrustlab =
        orv::LiveHelpText(orv::LiveJobProfileOf(SingleWindowProgram::Thrustlab));
    EXPECT_NE(thrustlab.find("at the final moment to store the image in the computer's memory."),
              std::string::npos);
    EXPECT_EQ(thrustlab.substr(thrustlab.size() - 40), "the 'Eject' button on the 'Print' panel.");
    EXPECT_EQ(thrustlab.find("ASCII"), std::string::npos) << "no data paragraph";

    // thrustlab writes no data file, so its message stops after the first sentence; a row with one
    // goes on to offer the file in place of the printer.
    EXPECT_EQ(orv::PrinterMissingText(orv::LiveJobProfileOf(SingleWindowProgram::Thrustlab)),
              "Your system printer not detected.");
    EXPECT_EQ(orv::PrinterMissingText(orv::LiveJobProfileOf(SingleWindowProgram::Ellipselaw)),
              "Your system printer not detected.\nNow instead of printing the figures \n"
              "you can write the data to an ASCII \nfile in order to use it later on.");
    // Each heading but the last is filled up with blanks to 14 characters, so X gets 13 and s1
    // gets 12. The line ends in CR LF.
    EXPECT_EQ(orv::HeaderLine({"X", "Y", "s1", "s2"}),
              "X             Y             s1            s2\r\n");
}

TEST(LiveRows, PensFollowTheLineThickness) {
    using P = orv::PenWidth;
    struct Case {
        P pen;
        int widths[4];  // at thickness 1..4
    };
    // LessOne and Thin take 1 and 2 off the thickness but never go below 1: at thickness 2 both
    // give 1, at 4 they give 3 and 2.
    const Case cases[] = {
        {P::Thickness, {1, 2, 3, 4}},
        {P::ThicknessPlus1, {2, 3, 4, 5}},
        {P::LessOne, {1, 1, 2, 3}},
        {P::Thin, {1, 1, 1, 2}},
    };
    for (const Case& c : cases)
        for (int t = 1; t <= 4; ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(orv::PenOf(c.pen, t), c.widths[t - 1]);
        }
}

// The legend of two samples: the label at the running top, the samples 130
// twips lower and 400 long, the figure 450 twips below.
TEST(LiveRows, ALegendOfTwoSamples) {
    for (const SingleWindowProgram program : {SingleWindowProgram::Ballistic, SingleWindowProgram::Binstar}) {
        const orv::LiveJobProfile& row = orv::LiveJobProfileOf(program);
        SCOPED_TRACE(row.name);
        // At thickness 3 the four pens are 3, 4, 2 and 1 wide, so a row with the wrong pen is
        // caught; at 1 three of them would look the same.
        orv::PageSetup s = A4(3);
        testsupport::RecordingCanvas sheet;
        // Kept before the call, which moves FigureTopPx down past the legend.
        const long top = s.FigureTopPx;
        orv::PrintLegendLine(sheet, s, row.legend, orv::LegendTextsOf(row.legend, 3));
        const auto texts = sheet.Of(Kind::Print);
        const auto lines = sheet.Of(Kind::Line);
        // Fatal, as are the other count checks of this kind: the lines below index into the
        // recorded calls.
        ASSERT_EQ(texts.size(), 3u);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(texts[0].text, "Legend:   ");
        EXPECT_EQ(texts[1].text, row.legend.first);
        EXPECT_EQ(texts[2].text, row.legend.second);
        for (const auto& t : texts) EXPECT_EQ(t.y1, top);
        const int pens[2] = {orv::PenOf(row.legend.firstPen, 3),
                             orv::PenOf(row.legend.secondPen, 3)};
        for (int i = 0; i < 2; ++i) {
            // 130 twips are 65 pixels, and the sample's length of 400 twips is 200.
            EXPECT_EQ(lines[i].y1, top + 65);
            EXPECT_EQ(lines[i].x2 - lines[i].x1, 200);
            EXPECT_EQ(lines[i].width, pens[i]);
        }
        // Centred with the samples' room: label, first text, second text
        // and 1200 twips.
        const double w = (10.0 + std::string(row.legend.first).size() +
                          std::string(row.legend.second).size()) * 60 + 600;
        // The recording sheet counts 60 pixels a character at 10 points. The 10 in w is the length
        // of "Legend:   " with its blanks, and 600 pixels are the 1200 twips of room for both
        // samples. One pixel is allowed for rounding.
        EXPECT_NEAR(texts[0].x1, s.FigureLeftPx + (s.FigureWidthPx - w) / 2, 1);
        EXPECT_EQ(s.FigureTopPx, top + 225);
        // The running top moves in twips by the same 450 that moved the figure by 225 pixels, so
        // the two stay in step.
        EXPECT_EQ(s.SheetTopTwips, 1140 + 450);
    }
    // At thickness 2 only ThicknessPlus1 gives 3, so this pins the pen of binstar's first sample.
    EXPECT_EQ(orv::PenOf(orv::LiveJobProfileOf(SingleWindowProgram::Binstar).legend.firstPen, 2), 3);
}

// velcurve's legend is one line under the figure, stepped down to fit it.
TEST(LiveRows, AOneLineLegendFitsTheFigure) {
    const orv::LegendRow& row = orv::LiveJobProfileOf(SingleWindowProgram::Velcurve).legend;
    ASSERT_TRUE(row.oneLine);
    ASSERT_TRUE(row.afterFigure);
    orv::PageSetup s = A4();
    testsupport::RecordingCanvas sheet;
    const long top = s.FigureTopPx;
    // At 6 pixels a character for each point, the 84 characters take 5040 pixels at 10 points and
    // 4536 at 9, against a figure of 3408. The size therefore goes down to 8, below which it does
    // not step.
    orv::PrintLegendLine(sheet, s, row, orv::LegendTextsOf(row, 2));
    const auto texts = sheet.Of(Kind::Print);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(sheet.Count(Kind::Line), 0);
    // 84 characters are wider than the figure at 10 and 9 points: 8, the least.
    EXPECT_EQ(texts[0].fontSize, 8);
    EXPECT_EQ(texts[0].y1, top + 175);
    // The line stands 350 twips under the running top and the top goes 250 further, 175 and 125
    // pixels. Whatever is printed next starts from there.
    EXPECT_EQ(s.FigureTopPx, top + 175 + 125);
}

TEST(LiveRows, ValuesLinesStepDownAndMoveTheTop) {
    struct Case {
        SingleWindowProgram program;
        int characters;
        bool caption;
        double size;
        // gap runs from the running top to the values line, drop from that line to the new top of
        // the sheet.
        long gap, drop;  // twips
    };
    // The limit is the figure's 3408 pixels. 56 characters take 3360 at 10 points and stay; 60
    // would take 3600, and at 9 take 3240. For binstar 66 are still too wide at 9 with 3564 and
    // fit at 8 with 3168. Oblatorb's 20 characters would fit at any size, so its 9 is where that
    // row starts.
    const Case cases[] = {
        {SingleWindowProgram::Ballistic, 56, true, 10, 350, 1000},
        {SingleWindowProgram::Ballistic, 60, true, 9, 350, 1000},
        {SingleWindowProgram::Ballistic, 80, true, 9, 350, 1000},  // 9 at the least
        {SingleWindowProgram::Binstar, 60, true, 9, 350, 1000},
        {SingleWindowProgram::Binstar, 66, true, 8, 350, 1000},
        {SingleWindowProgram::Oblatorb, 20, true, 9, 350, 1000},
        {SingleWindowProgram::Ellipselaw, 20, true, 10, 350, 900},
        {SingleWindowProgram::Ellipselaw, 20, false, 10, 500, 900},
    };
    for (const Case& c : cases) {
        const orv::LiveJobProfile& row = orv::LiveJobProfileOf(c.program);
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(c.characters));
        orv::PageSetup s = A4();
        testsupport::RecordingCanvas sheet;
        const long top = s.FigureTopPx;
        // The last argument tells whether a caption stands above the line. In these cases it
        // matters for ellipselaw, whose gap grows from 350 to 500 twips without one.
        orv::PrintValuesText(sheet, s, row.values, std::string(std::size_t(c.characters), 'v'),
                             c.caption);
        const auto texts = sheet.Of(Kind::Print);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].fontSize, c.size);
        EXPECT_EQ(texts[0].y1, top + c.gap / 2);
        // For ballistic top is 570 pixels and the line stands at 570 + 175 = 745, or 1490 twips;
        // the next figure may then start at 2490.
        EXPECT_EQ(s.SheetTopTwips, (top + c.gap / 2) * 2 + c.drop);
        EXPECT_EQ(sheet.Font().size, 10) << "back to 10";
    }
}

TEST(LiveRows, CaptionsFitAndMoveTheTop) {
    struct Case {
        SingleWindowProgram program;
        int characters;
        bool printed;
        double size;
        // Both are places on the sheet measured from its top, not distances as in the values test.
        long line, after;  // the caption's line and the top after it, in twips
    };
    // ballistic's limit: (11746 + 6816) / 2 twips, 4640 pixels: 64
    // characters at 12 points, 70 at 11, 77 at 10.
    const long bottom = 1140 + 5680;
    // At 12 points a character takes 72 pixels: 60 make 4320 and fit in 4640. 68 make 4896 there
    // and 4488 at 11. 90 are too wide even at 10, the least. An unprinted caption still moves
    // ballistic's top by 600 twips, while ellipselaw's stays at the figure's bottom.
    const Case cases[] = {
        {SingleWindowProgram::Ballistic, 60, true, 12, bottom + 600, bottom + 600 + 1000},
        {SingleWindowProgram::Ballistic, 68, true, 11, bottom + 600, bottom + 600 + 1000},
        {SingleWindowProgram::Ballistic, 90, true, 10, bottom + 600, bottom + 600 + 1000},
        {SingleWindowProgram::Ballistic, 20, false, 12, bottom + 600, bottom + 600},
        {SingleWindowProgram::Ellipselaw, 20, true, 12, bottom + 500, bottom + 500 + 288},
        {SingleWindowProgram::Ellipselaw, 20, false, 12, bottom + 500, bottom},
    };
    for (const Case& c : cases) {
        const orv::LiveJobProfile& row = orv::LiveJobProfileOf(c.program);
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(c.characters));
        orv::PageSetup s = A4();
        testsupport::RecordingCanvas sheet;
        orv::PrintCaptionLine(sheet, s, row.captionRule, std::string(std::size_t(c.characters), 'c'),
                              c.printed, false);
        const auto texts = sheet.Of(Kind::Print);
        // Nothing is recorded for an unprinted caption, but the running top is checked in both
        // cases, since the next item depends on it.
        ASSERT_EQ(texts.size(), c.printed ? 1u : 0u);
        if (c.printed) {
            EXPECT_EQ(texts[0].fontSize, c.size);
            EXPECT_EQ(texts[0].y1 * 2, c.line);
        }
        EXPECT_EQ(s.SheetTopTwips, c.after);
    }
}

TEST(LiveRows, FramesByTheirPen) {
    for (const orv::LiveJobProfile& row : orv::LiveJobProfiles()) {
        SCOPED_TRACE(row.name);
        // Thickness 4 gives the four pens four different widths: 4, 5, 3 and 2.
        orv::PageSetup s = A4(4);
        testsupport::RecordingCanvas sheet;
        // Set to solid first, so that the unfilled box shows PrintFrameBox changed the style
        // itself and the last check of the loop shows it was put back. A style left changed would
        // carry over to whatever is drawn next.
        sheet.FillStyle = tk::FillStyle::Solid;
        orv::PrintFrameBox(sheet, s, row.framePen, row.dashedFrame);
        const auto lines = sheet.Of(Kind::Line);
        // The whole box is one recorded call, so its corners give the frame's width: the figure's
        // 3408 pixels.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].fill, tk::FillStyle::Transparent) << "unfilled";
        EXPECT_EQ(lines[0].width, orv::PenOf(row.framePen, 4));
        EXPECT_EQ(lines[0].style, row.dashedFrame ? tk::DrawStyle::Dash : tk::DrawStyle::Solid);
        EXPECT_EQ(lines[0].x2 - lines[0].x1, 3408);
        EXPECT_EQ(sheet.DrawStyle, tk::DrawStyle::Solid);
        EXPECT_EQ(sheet.FillStyle, tk::FillStyle::Solid);
    }
    // The widths the Part gives: ballistic 3 at 4, velcurve and ellipselaw 2.
    EXPECT_EQ(orv::PenOf(orv::LiveJobProfileOf(SingleWindowProgram::Velcurve).framePen, 4), 2);
    // Among the widths at thickness 4 only LessOne gives 3, as only Thin gives the 2 above.
    EXPECT_EQ(orv::PenOf(orv::LiveJobProfileOf(SingleWindowProgram::Ballistic).framePen, 4), 3);
}

}  // namespace
