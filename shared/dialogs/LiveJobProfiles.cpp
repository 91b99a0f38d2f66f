// Every single-window program's row of the print job, and the texts, the
// legend, the values line and the frame printed by a row.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "shared/dialogs/LiveJobProfile.h"

namespace orv {

namespace {

using F = TextFit;
using P = PenWidth;

// Members a row leaves out keep the defaults of LiveJobProfile. A nested initialiser is different:
// it starts from the nested type's own defaults, not from those LiveJobProfile gives the member. A
// row that writes .captionRule = {...} therefore loses the default 12, 10 and HalfPageAndFigure
// and has to state the sizes it needs again. Designators must follow the order in which the
// members are declared, or the table does not compile.
const LiveJobProfile kRows[] = {
    {.program = SingleWindowProgram::Ballistic,
     .name = "ballistic",
     .caption = " Print Job (Ballistic)",
     .defaultHeading = "Trajectories of Missiles and Orbits of Satellites",
     .headingSize = 20,
     .defaultCaption = "Fig. 1  Trajectory of a satellite orbiting a planet with atmosphere",
     .place = DialogPlace::RightOfMainWindow,
     .restoreMainOnCancel = true,
     // The host's texts: they follow the launches and the envelope.
     .legend = {.first = "  - actual trajectory,   ", .second = "  - osculating ellipse."}},
    {.program = SingleWindowProgram::Thrustlab,
     .name = "thrustlab",
     .caption = " Thrustlab -- Print Job",
     .defaultHeading = "Thrustlab",
     .headingSize = 15,
     .defaultCaption = "Fig. 1  Trajectory of a space probe launched from the orbital station.",
     .place = DialogPlace::LeftOfSecondWindow,
     .beginCaption = "&Print",
     .endButton = false,
     .dataFile = false,
     .valuesLine = false,
     // In the data file's place, one above the other so both captions show whole.
     .checks = {{{"Check_Inertial", "&Inertial  (Geocentric)", 16, 220, 284, 18},
                 {"Check_Relative", "Assosiated with &Station", 16, 238, 284, 18}}},
     .help = {{{9, "When the invitation 'Proceed...' appears, perform "
                   "the simulation in the main window.  Click 'Begin printing' button "},
               {10, "at the moment that you intend to be the initial one in the figure.  "},
               {11, "Click 'End printing' at the final moment to store the image "},
               {15, "printer by clicking the 'Eject' button on the 'Print' panel."}}},
     .helpDataParagraph = false,
     .linkWhileWriting = false,
     .showOnlyWhenHidden = true,
     .legend = {.first = "  - actual trajectory of the space probe,   ",
                .second = "  - predicted elliptical orbit.",
                .sizes = {.largest = 10, .smallest = 9, .figureWidths = 1.2},
                .dropTwips = 600},
     .captionRule = {.sizes = {.largest = 12, .smallest = 9, .figureWidths = 1.2}},
     .dashedFrame = true,
     .printerAsks = false},
    {.program = SingleWindowProgram::Binstar,
     .name = "binstar",
     .caption = "Print Job  (Binstar)",
     .defaultHeading = "Binstar",
     .headingSize = 16,
     .defaultCaption = "Fig. 1  Trajectories of a double star components",
     .helpContext = 7,
     .help = {{{4, "(in points).  If you like, you can add a heading "},
               {9, "When the invitation 'Proceed...' appears, perform "},
               {10, "the simulation that you intend to show in the figure.  "}}},
     .showOnlyWhenHidden = true,
     .legend = {.first = "  - trajectory of star 1,   ",
                .second = "  - trajectory of star 2.",
                .firstPen = P::ThicknessPlus1,
                .secondPen = P::Thickness},
     .values = {.sizes = {.largest = 10, .smallest = 8, .fit = F::FigureWidths,
                          .figureWidths = 1}},
     .header = {"X1", "Y1", "X2", "Y2"}},
    {.program = SingleWindowProgram::Velcurve,
     .name = "velcurve",
     .caption = " Print Job (Velcurve) ",
     .defaultHeading = "Velcurve Vector",
     .headingFont = "Arial",
     .headingSize = 14,
     .defaultCaption = "Fig. 1  Keplerian orbit and hodograph of the velocity vector",
     .cancelCaption = "&Close",
     .help = {{{1, "To print out the trajectory and velocity hodograph, enter the width and "
                   "height "},
               {9, "When the invitation 'Proceed...' appears, perform "},
               {10, "the simulation in the main window.  Then click 'End Picture' "},
               {11, "button (on the 'Print' panel) to store the image "}}},
     .showOnlyWhenHidden = true,
     // The host's line: it follows the initial velocity.
     .legend = {.label = "",
                .first = "Orbit in space and velocity vectors (left), hodograph of the "
                         "velocity vector (right)",
                .oneLine = true,
                .sizes = {.largest = 10, .smallest = 8, .figureWidths = 1},
                .lineGapTwips = 350,
                .dropTwips = 250,
                .afterFigure = true},
     .captionRule = {.sizes = {.largest = 12, .smallest = 9, .fit = F::HalfPageAndFigure},
                     .gapTwips = 500,
                     .fromCurrentTop = true},
     .framePen = P::Thin,
     .header = {"X", "Y", "Vx", "Vy"}},
    {.program = SingleWindowProgram::Oblatorb,
     .name = "oblatorb",
     .caption = "Print Job (Oblatorb)",
     .defaultHeading = "Oblatorb of an Equatorial Satellite",
     .headingSize = 15,
     .defaultCaption = "Fig. 1  Trajectory of an equatorial satellite orbiting an oblate planet",
     .help = {{{4, "(in pixels).  If you like, you can add a header "}}},
     .legend = {.first = "  - actual trajectory,   ", .second = "  - osculating ellipse."},
     .dashedFrame = true,
     .values = {.sizes = {.largest = 9, .smallest = 9}},
     .header = {"X", "Y", "Vx", "Vy"}},
    {.program = SingleWindowProgram::Ellipselaw,
     .name = "ellipselaw",
     .caption = " Print Job (Ellipselaw)",
     .defaultHeading = "Elliptical Orbit of a Keplerian Motion",
     .headingSize = 16,
     .defaultCaption = "Fig. 1  Addition of distances from the foci of the ellipse",
     .legend = {.first = "  - actual trajectory,   ", .second = "  - osculating ellipse."},
     .captionRule = {.sizes = {.largest = 12, .smallest = 10, .fit = F::HalfPageAndFigure},
                     .gapTwips = 500,
                     .topBelowLine = true},
     .framePen = P::Thin,
     .values = {.gapTwips = 350, .gapWithoutCaptionTwips = 500, .dropTwips = 900},
     .header = {"X", "Y", "s1", "s2"},
     .printerSecondLine = "Now instead of printing the figures "},
};

// ballistic's help pieces: three paragraphs of 12, 3 and 4.
const char* const kHelpPieces[] = {
    "To print out the trajectories, enter the width and height ",
    "of the figure and the margins (in the units you are ",
    "accustomed to).  Choose also the thickness of lines ",
    "(in pixels).  If you like, you can add a heading ",
    "for the page and and/or a caption for the figure.  ",
    "To do so, type the texts into the corresponding boxes.  ",
    "You can add also a legend, and the values of parameters ",
    "for the simulated system.  Then click 'Begin' button.  ",
    "When the invitation 'Proceed...' appears, perform all ",
    "the launches that you intend to show in the figure.  ",
    "Then click 'End Picture' button to store the image ",
    "in the computer's memory.  ",
    "You can print several figures on the same sheet of ",
    "paper.  When all the images are stored, send them to ",
    "printer by clicking the 'Eject' button. ",
    "Instead of printing the trajectories to the printer ",
    "you can write the data obtained in the experiment ",
    "to an ASCII file in order to use it later on.  ",
    "To do this, check the box 'Write to ASCII file'. ",
};
// The last piece number of each paragraph, counted from 1 through the whole list: 12, then 12 + 3
// = 15, then 15 + 4 = 19. A piece added to the list moves these ends and also the piece numbers
// the rows use in .help.
constexpr int kParagraphEnds[] = {12, 15, 19};

}  // namespace

// The table has static storage, so the span, like the references LiveJobProfileOf returns, stays
// valid while the program runs.
std::span<const LiveJobProfile> LiveJobProfiles() { return kRows; }

// The row is found by its program member, not by its position, so this lookup does not depend on
// the table's order.
const LiveJobProfile& LiveJobProfileOf(SingleWindowProgram program) {
    for (const LiveJobProfile& row : kRows)
        if (row.program == program) return row;
    // An unknown program ends in an exception instead of a default row, so callers never get
    // another program's texts.
    throw std::out_of_range("no print job row for program " + std::to_string(int(program)));
}

// Turns a rule into a width in pixels. A thickness of 2 gives 2, 3, 1 and 1 for the four rules in
// their order, a thickness of 5 gives 5, 6, 4 and 3. Only the two rules that subtract are held at
// 1 or more; the others pass the given thickness on.
int PenOf(PenWidth rule, int t) {
    switch (rule) {
    case PenWidth::Thickness: return t;
    case PenWidth::ThicknessPlus1: return t + 1;
    case PenWidth::LessOne: return std::max(1, t - 1);
    case PenWidth::Thin: return t > 2 ? t - 2 : 1;
    }
    // Reached only by a value outside the four rules, which then counts as the plain thickness.
    return t;
}

// Builds the text piece by piece, putting a row's replacement in place of the common piece with
// the same number. For Binstar, pieces 4, 9 and 10 come from the row and the rest from the common
// list.
std::string LiveHelpText(const LiveJobProfile& row) {
    std::string out;
    // Without the data paragraph the loop stops after piece 15, so a replacement for 16 to 19
    // would have no effect in such a row.
    const int paragraphs = row.helpDataParagraph ? 3 : 2;
    // Declared outside the loop because the numbers run on from one paragraph to the next: the
    // second starts at 13, not at 1.
    int piece = 1;
    for (int k = 0; k < paragraphs; ++k) {
        if (k > 0) out += "\n\n";
        for (; piece <= kParagraphEnds[k]; ++piece) {
            const char* text = kHelpPieces[piece - 1];
            // Unused entries of the array have piece 0 and a null text, and since pieces start at
            // 1 they match nothing. The search does not stop at a match, so of two entries for one
            // piece the later wins.
            for (const HelpPiece& h : row.help)
                if (h.piece == piece && h.text) text = h.text;
            // Pieces are joined without a separator, so a replacement inside a paragraph has to
            // bring its own space at the end.
            out += text;
        }
    }
    return out;
}

// The second line is used only by rows that offer the data file; for the others, such as
// Thrustlab, the message ends after the first sentence.
std::string PrinterMissingText(const LiveJobProfile& row) {
    if (!row.printerAsks) return "Your system printer not detected.";
    return std::string("Your system printer not detected.\n") + row.printerSecondLine + "\n" +
           "you can write the data to an ASCII \nfile in order to use it later on.";
}

std::string HeaderLine(const std::vector<std::string>& items) {
    std::ostringstream out;
    tk::ZoneWriter z(out);
    for (const std::string& item : items) z.Item(item);
    z.EndLine();
    return out.str();
}

// Copies the row's texts into strings and works out both pens, so a host can change the result
// without touching the shared table. With a thickness of 2, Binstar's samples get pens 3 and 2,
// and a row with the default pens gets 2 and 1.
LegendTexts LegendTextsOf(const LegendRow& row, int t) {
    return {row.label, row.first, row.second, PenOf(row.firstPen, t), PenOf(row.secondPen, t)};
}

void PrintLegendLine(tk::Canvas& p, PageSetup& s, const LegendRow& row, const LegendTexts& t) {
    // The font comes before any measuring, because the text widths below depend on it.
    p.SetFont({"Times New Roman", double(row.sizes.largest), false, false});
    const long tx = s.TwipsPerPixelX(), ty = s.TwipsPerPixelY();
    const FigurePage page = PageOf(s);
    if (row.oneLine) {
        FitTextSize(p, s, row.sizes, t.first);
        const long y = long(s.FigureTopPx) + tk::IDiv(row.lineGapTwips, ty);
        p.CurrentX = double(page.CentredX(p.TextWidth(t.first)));
        p.CurrentY = double(y);
        p.Print(t.first);
        // The top first goes to the line just printed, so the drop counts from there. With a gap
        // of 350 and a drop of 250 it ends 600 twips below where it began.
        s.SetTopPx(y);
        s.MoveTopTwips(row.dropTwips);
    } else {
        // The size is fitted to the words alone; the room for the samples is added to the width
        // afterwards.
        const std::string all = t.label + t.first + t.second;
        FitTextSize(p, s, row.sizes, all);
        // Measured after the fitting, since the size may have changed. The two samples take 400
        // twips each, so 400 of the 1200 remain as slack.
        const long w = tk::CLng(p.TextWidth(t.label) + p.TextWidth(t.first) +
                                p.TextWidth(t.second) + double(tk::IDiv(1200, tx)));
        // Centred over the figure: a left edge of 100, a figure 600 wide and a legend of 500 give
        // 100 + 50 = 150. A legend of 900 gives 100 - 150 = -50, off the paper, and the next two
        // lines deal with that.
        long x = long(s.FigureLeftPx) + tk::IDiv(long(s.FigureWidthPx) - w, 2);
        // Centred on the page instead: 1200 pixels of paper and a legend of 900 give 150.
        if (x < 0) x = tk::IDiv(tk::IDiv(s.PageWidthTwips, tx) - w, 2);
        // A legend wider than the page as well starts at the left edge, so that its beginning is
        // still printed.
        if (x < 0) x = 0;
        const double lift = double(tk::IDiv(130, ty)), sample = double(tk::IDiv(400, tx));
        // Draws a sample at the current position, lowered from the top of the text into the height
        // of the letters, then takes the height back for the next text. CurrentX is not set
        // afterwards: the next text starts where the line leaves it.
        auto line = [&](int width) {
            p.CurrentY += lift;
            p.DrawWidth = width;
            p.Line(p.CurrentX, p.CurrentY, p.CurrentX + sample, p.CurrentY, 0x000000);
            p.CurrentY -= lift;
        };
        p.CurrentX = double(x);
        p.CurrentY = double(s.FigureTopPx);
        p.Print(t.label, false);
        line(t.firstPen);
        p.Print(t.first, false);
        line(t.secondPen);
        p.Print(t.second, false);
        // The samples changed the pen, so the figure's own thickness is put back for what is drawn
        // next.
        p.DrawWidth = s.LineThickness;
        // This branch has not moved the top yet, so the drop counts from the legend's own line.
        s.MoveTopTwips(row.dropTwips);
    }
    // Fitting may have left another size; only the size goes back to 10, the rest of the font
    // stays.
    tk::FontSpec f = p.Font();
    f.size = 10;
    p.SetFont(f);
}

void PrintValuesText(tk::Canvas& p, PageSetup& s, const ValuesRow& row, const std::string& text,
                     bool captionTicked) {
    p.SetFont({"Times New Roman", double(row.sizes.largest), false, false});
    FitTextSize(p, s, row.sizes, text);
    // Centred only after the fitting, as the width depends on the size chosen there.
    const long x = PageOf(s).CentredX(p.TextWidth(text));
    // The gap depends on whether a caption stands above: Ellipselaw uses 350 twips below a caption
    // and 500 without one.
    const long gap = captionTicked ? row.gapTwips : row.gapWithoutCaptionTwips;
    const long y = long(s.FigureTopPx) + tk::IDiv(gap, s.TwipsPerPixelY());
    // The top stops at the text's line first, so in all it moves by gap plus drop: 350 + 1000 =
    // 1350 twips with the default row.
    s.SetTopPx(y);
    p.CurrentX = double(x);
    p.CurrentY = double(y);
    p.Print(text);
    s.MoveTopTwips(row.dropTwips);
    tk::FontSpec f = p.Font();
    f.size = 10;
    p.SetFont(f);
}

// Takes the page setup as const: the frame leaves the running top alone, and the texts printed
// after it still start from the figure's place.
void PrintFrameBox(tk::Canvas& p, const PageSetup& s, PenWidth pen, bool dashed) {
    p.SetFont({"Times New Roman", 10, false, false});
    const tk::FillStyle fill = p.FillStyle;
    // The frame is printed when the figure is already on the sheet, so a filled box would cover
    // it.
    p.FillStyle = tk::FillStyle::Transparent;
    p.DrawWidth = PenOf(pen, s.LineThickness);
    p.DrawStyle = dashed ? tk::DrawStyle::Dash : tk::DrawStyle::Solid;
    p.Line(s.FigureLeftPx, s.FigureTopPx, long(s.FigureLeftPx) + s.FigureWidthPx,
           long(s.FigureTopPx) + s.FigureHeightPx, 0x000000, tk::BoxMode::Box);
    // The dashes must not carry over to later lines, and the fill gets back the value it had on
    // entry.
    p.DrawStyle = tk::DrawStyle::Solid;
    p.FillStyle = fill;
}

}  // namespace orv
