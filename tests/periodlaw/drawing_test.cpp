// periodlaw's drawing families: the colour tables of the five windows, the
// orbit colours, the head styles, the order and pens of MoveHeads and the
// time mark, Bright Head in place, and the star count.
#include <gtest/gtest.h>

#include "periodlaw/DrawingFamilies.h"
#include "tests/support/recording_canvas.h"

namespace periodlaw {
namespace {

using testsupport::RecordingCanvas;
using Kind = RecordingCanvas::Kind;

// The expected colours are spelled out here as plain RGB values, so a changed entry in a window's
// colour table shows up as a mismatch instead of moving both sides of a comparison.
constexpr Color Black = tk::RGB(0, 0, 0), White = tk::RGB(255, 255, 255),
                Red = tk::RGB(255, 0, 0), Green = tk::RGB(0, 255, 0), Blue = tk::RGB(0, 0, 255),
                Yellow = tk::RGB(255, 255, 0), Cyan = tk::RGB(0, 255, 255),
                Navy = tk::RGB(0, 0, 128), Maroon = tk::RGB(128, 0, 0),
                Olive = tk::RGB(128, 128, 0), Teal = tk::RGB(0, 128, 128),
                Grey = tk::RGB(128, 128, 128), Orange = tk::RGB(255, 128, 0),
                Purple = tk::RGB(128, 0, 128), Magenta = tk::RGB(255, 0, 255);

// Each row is one window under one sky. ApplySkyColors must fill the roles in d.C from the
// window's profile, so the same role can differ between windows: under a white sky the reference
// head is green in FormM, cyan in CPseq and red in ARseq.
TEST(PeriodlawDrawing, ColourRolesPerWindow) {
    struct Case {
        Window window;
        bool dark;
        Color bright, planet, reference, outline, mark, referenceTrace, sunFill, sunOutline;
    };
    const Case cases[] = {
        {Window::FormM, true, White, Red, Blue, White, Maroon, Green, Orange, White},
        {Window::FormM, false, Red, Red, Green, Blue, Olive, Blue, Teal, Black},
        {Window::CPseq, false, White, Green, Cyan, Blue, Blue, Blue, Teal, Black},
        {Window::CPsim, false, White, Green, Cyan, Blue, Blue, Blue, Olive, Black},
        {Window::ARseq, false, Yellow, Blue, Red, Grey, Blue, Blue, Teal, Grey},
        {Window::ARsim, true, White, Red, Navy, White, Maroon, Green, Orange, White},
        {Window::ARsim, false, Red, Red, Cyan, Blue, Olive, Blue, Teal, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.window) << (c.dark ? " dark" : " white"));
        RecordingCanvas pic;
        Drawing d(DrawingProfileOf(c.window), pic);
        d.ApplySkyColors(c.dark);
        EXPECT_EQ(d.C.background, c.dark ? Black : White);
        // The sky choice reaches the canvas as well as d.C: its ForeColor becomes the opposite of
        // the background.
        EXPECT_EQ(pic.ForeColor, c.dark ? White : Black);
        EXPECT_EQ(d.C.brightHead, c.bright);
        EXPECT_EQ(d.C.planetHead, c.planet);
        EXPECT_EQ(d.C.referenceHead, c.reference);
        EXPECT_EQ(d.C.outline, c.outline);
        EXPECT_EQ(d.C.mark, c.mark);
        EXPECT_EQ(d.C.referenceTrace, c.referenceTrace);
        EXPECT_EQ(d.C.sunFill, c.sunFill);
        EXPECT_EQ(d.C.sunOutline, c.sunOutline);
        EXPECT_EQ(d.C.predicted, Grey);
    }
    // One Drawing goes from dark to white here, so the second call has to replace what the first
    // one set.
    RecordingCanvas pic;
    Drawing m(DrawingProfileOf(Window::FormM), pic);
    m.ApplySkyColors(true);
    EXPECT_EQ(m.C.planetTrace, Yellow);
    m.ApplySkyColors(false);
    EXPECT_EQ(m.C.planetTrace, Black);
}

// Orbits are numbered from 1 and the colour index is k % 5, so entry 0 of each table belongs to
// orbits 5 and 10. Under the dark sky orbit 1 takes entry 1, yellow, and orbit 5 takes entry 0,
// olive.
TEST(PeriodlawDrawing, OrbitColoursRepeatEveryFive) {
    const Color dark[] = {Olive, Yellow, Cyan, Red, Magenta};
    const Color white[] = {Purple, Navy, Teal, Olive, Red};
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(OrbitColor(k, true), dark[k % 5]);
        EXPECT_EQ(OrbitColor(k, false), white[k % 5]);
    }
    EXPECT_EQ(OrbitColor(6, true), OrbitColor(1, true));
}

// ChooseHeadStyle derives the disc radius Rh from Rp and copies two roles of d.C into the head
// colours. The heads are compared with d.C itself, so no sky has to be applied first. In the
// windows without rings the clear disc takes the full Rp of 8, where the others draw 7.
TEST(PeriodlawDrawing, HeadStylePerWindow) {
    struct Case {
        Window window;
        Integer rhBright, rhClear;
        bool rings;
    };
    // Rp = 8: CInt(0.75 x 8) = 6, CInt(0.85 x 8) = 7.
    const Case cases[] = {
        {Window::FormM, 6, 7, true},  {Window::CPseq, 7, 7, true}, {Window::ARseq, 7, 7, true},
        {Window::CPsim, 6, 8, false}, {Window::ARsim, 6, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.window));
        RecordingCanvas pic;
        Drawing d(DrawingProfileOf(c.window), pic);
        // Rp must be set before the style is chosen, because Rh is computed from it at that
        // moment.
        d.Rp = 8;
        d.ChooseHeadStyle(true);
        EXPECT_EQ(d.Rh, c.rhBright);
        EXPECT_EQ(d.BodyHeadColor, d.C.brightHead);
        EXPECT_EQ(d.RefHeadColor, d.C.brightHead);
        // Bright heads have no rings in any window; the profile's choice counts only for the clear
        // style.
        EXPECT_FALSE(d.RingsDrawn());
        d.ChooseHeadStyle(false);
        EXPECT_EQ(d.Rh, c.rhClear);
        EXPECT_EQ(d.BodyHeadColor, d.C.planetHead);
        EXPECT_EQ(d.RefHeadColor, d.C.referenceHead);
        EXPECT_EQ(d.RingsDrawn(), c.rings);
    }
    // The orbit windows open with Bright Head on, as their menus show.
    for (Window w : {Window::CPseq, Window::CPsim, Window::ARseq, Window::ARsim})
        EXPECT_TRUE(DrawingProfileOf(w).brightHeadAtStart);
    EXPECT_FALSE(DrawingProfileOf(Window::FormM).brightHeadAtStart);
}

// Leaves both heads shown at (100, 100) in FormM's clear style on a dark sky: disc radius 7, ring
// radius 8, body red, reference blue. Colours, Rp and style are set before ShowHeads, since the
// heads are drawn with them.
struct Heads : ::testing::Test {
    Heads() : d(DrawingProfileOf(Window::FormM), pic) {
        d.ApplySkyColors(true);
        d.Rp = 8;
        d.ChooseHeadStyle(false);
        d.PlaceHeads(100, 100);
        d.ShowHeads();
        // Drops the set-up's own drawing, so ops[0] is the first operation of the test body.
        pic.ops.clear();
    }
    // Must stay declared before d: members are constructed in declaration order, and d is built on
    // this canvas.
    RecordingCanvas pic;
    Drawing d;
};

// Ten operations are expected: four to erase, two trace lines, four to draw. XOR drawing removes a
// head only while the pixels beneath it are unchanged, so both heads have to be off before a trace
// is laid over them.
TEST_F(Heads, MoveHeadsErasesBothThenTracesThenDrawsBoth) {
    d.TraceWidth = 2;
    d.MoveHeads(104, 101, 103, 100, Yellow, true);
    // Fatal on a mismatch, because the checks below index into ops.
    ASSERT_EQ(pic.ops.size(), 10u);
    // Erase: body disc and ring, reference disc and ring, each head one XOR group.
    const double at[] = {100, 100, 100, 100};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pic.ops[i].kind, Kind::Circle);
        EXPECT_EQ(pic.ops[i].mode, tk::DrawMode::Xor);
        EXPECT_EQ(pic.ops[i].group, 1);
        EXPECT_EQ(pic.ops[i].x1, at[i]);
    }
    EXPECT_EQ(pic.ops[0].r, 7);
    EXPECT_EQ(pic.ops[0].fillColor, Red);
    EXPECT_EQ(pic.ops[1].r, 8);
    EXPECT_EQ(pic.ops[1].fill, tk::FillStyle::Transparent);
    EXPECT_EQ(pic.ops[2].fillColor, Blue);
    // Traces with the copy pen at the trace width.
    EXPECT_EQ(pic.ops[4].kind, Kind::Line);
    EXPECT_EQ(pic.ops[4].mode, tk::DrawMode::Copy);
    EXPECT_EQ(pic.ops[4].width, 2);
    EXPECT_EQ(pic.ops[4].color, Yellow);
    EXPECT_EQ(pic.ops[4].x2, 104);
    // The colour argument applies to the body's trace only; the reference trace takes its role
    // from d.C, green for FormM on a dark sky.
    EXPECT_EQ(pic.ops[5].color, Green);
    EXPECT_EQ(pic.ops[5].x2, 103);
    // Drawn at the new pixels.
    EXPECT_EQ(pic.ops[6].x1, 104);
    EXPECT_EQ(pic.ops[6].mode, tk::DrawMode::Xor);
    EXPECT_EQ(pic.ops[8].x1, 103);
    // The pen is handed back in copy mode at width 1, although the traces were drawn at width 2.
    EXPECT_EQ(pic.DrawMode, tk::DrawMode::Copy);
    EXPECT_EQ(pic.DrawWidth, 1);
    // Index 0 holds the current pixel and index 1 the previous one.
    EXPECT_EQ(d.Body.x[1], 100);
    EXPECT_EQ(d.Body.x[0], 104);
}

// With traces off the heads still move, which is why the mark's first operation is at 104 and not
// at 100. TimeMark then takes five operations: disc and ring off, the opaque mark, disc and ring
// on at 106. An opaque disc drawn under a visible XOR head would spoil its later erasing.
TEST_F(Heads, WithoutTracesNoLineButMarksStill) {
    d.MoveHeads(104, 101, 103, 100, Yellow, false);
    EXPECT_EQ(pic.Count(Kind::Line), 0);
    pic.ops.clear();
    d.TimeMark(106, 102);
    // The head off at its old pixel, the copy disc, the head on again.
    ASSERT_EQ(pic.ops.size(), 5u);
    EXPECT_EQ(pic.ops[0].x1, 104);
    EXPECT_EQ(pic.ops[0].mode, tk::DrawMode::Xor);
    EXPECT_EQ(pic.ops[2].mode, tk::DrawMode::Copy);
    EXPECT_EQ(pic.ops[2].fillColor, Maroon);
    EXPECT_EQ(pic.ops[2].r, 8);
    EXPECT_EQ(pic.ops[2].color, White);
    EXPECT_EQ(pic.ops[3].x1, 106);
    EXPECT_EQ(pic.ops[3].mode, tk::DrawMode::Xor);
}

// The old heads must be erased with their old radius and colours before the style changes; XOR
// with the new ones would leave remnants. The new discs have radius CInt(0.75 x 8) = 6.
TEST_F(Heads, BrightHeadChangesTheHeadsInPlace) {
    d.ToggleBrightHead(true);
    // Old style off (two discs, two rings), new style on (two discs).
    ASSERT_EQ(pic.ops.size(), 6u);
    for (const auto& op : pic.ops) {
        EXPECT_EQ(op.mode, tk::DrawMode::Xor);
        EXPECT_EQ(op.x1, 100);
    }
    EXPECT_EQ(pic.ops[4].r, 6);
    EXPECT_EQ(pic.ops[4].fillColor, White);
    EXPECT_EQ(pic.ops[5].fillColor, White);
    // Heads not on the picture are not drawn by the toggle.
    d.HideHeads();
    // Clears whatever HideHeads drew, so that only the toggle is observed.
    pic.ops.clear();
    d.ToggleBrightHead(false);
    EXPECT_TRUE(pic.ops.empty());
    // The style changes even while the heads are hidden, so the next ShowHeads uses the clear
    // radius of 7.
    EXPECT_EQ(d.Rh, 7);
}

TEST(PeriodlawDrawing, StarCountFollowsTheFormSize) {
    auto pairs = [](Window w, double fw, double fh) {
        RecordingCanvas pic;
        // The canvas keeps this size while the form size passed in varies, so the count has to
        // come from the arguments.
        pic.width = 400, pic.height = 500;
        Drawing d(DrawingProfileOf(w), pic);
        tk::Rnd rnd;
        d.DrawStarField(fw, fh, 1280 * 15, 1024 * 15, rnd);
        // Each pair is two PSet calls. For 9000 x 12000 in FormM, 50 x 21000 / 19200 = 54.69
        // rounds to 55, which gives 56 pairs.
        return pic.Count(Kind::PSet) / 2;
    };
    // n = CInt(50 (w + h) / screen width); n + 1 pairs.
    EXPECT_EQ(pairs(Window::FormM, 9000, 12000), 1 + tk::CInt(50.0 * 21000 / 19200));
    // Twice the form size gives 109.375, rounded to 109, so 110 pairs and not exactly double.
    EXPECT_EQ(pairs(Window::FormM, 18000, 24000), 1 + tk::CInt(50.0 * 42000 / 19200));
    // Form_ARseq measures on the screen's height.
    EXPECT_EQ(pairs(Window::ARseq, 9000, 12000), 1 + tk::CInt(100.0 * 21000 / 15360 / 2));
}

}  // namespace
}  // namespace periodlaw
