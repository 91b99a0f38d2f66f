/*
 * Checks tk::Picture by drawing on it and reading pixels back, mostly on hidden pictures whose
 * images can be inspected at once. Tables of named drawing steps feed shared checks: the XOR cases
 * run on a copy-pen reference and on a noisy background, the shape cases are tiled into one sheet
 * and compared with a stored image, and the line cases and random sequences run on two pictures
 * that must agree. The repaint tests use shown CountingPicture widgets, which record the painted
 * regions, so they must turn the event loop and reset the counts before measuring. Colours passed
 * to Picture are 0xbbggrr while QImage pixels are 0xrrggbb, so constants change byte order between
 * the two sides.
 */
#include "toolkit/Picture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using tk::Color;
using tk::Picture;

namespace {

// The expectations below are worked out for this size. H is the smaller side, so a walk down the
// main diagonal with i < H stays inside the picture.
constexpr int W = 120, H = 90;
constexpr double kPi = 3.14159265358979323846;

// The picture is returned hidden, so a resize reaches its images without the event loop being run.
// The caller owns it, and as it is a widget, a QApplication has to exist before this is called.
std::unique_ptr<Picture> makePicture(int w = W, int h = H) {
    auto p = std::make_unique<Picture>();
    p->resize(w, h);
    return p;
}

// A background where every pixel differs from its neighbours.
void paintNoise(Picture& p) {
    // The fixed seed gives the same background on each run, so a mismatch can be reproduced. The
    // arithmetic is unsigned 32-bit and wraps, which the generator relies on.
    std::uint32_t s = 12345;
    for (int y = 0; y < p.ScaleHeight(); ++y)
        for (int x = 0; x < p.ScaleWidth(); ++x) {
            s = s * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short periods, so the lowest 8 are
            // dropped. The mask keeps 24 bits, a complete colour with nothing above it.
            p.PSet(x, y, (s >> 8) & 0xFFFFFF);
        }
}

// Outside the picture Point gives 0xFFFFFFFF, which equals no 24-bit colour, so a position beyond
// the edge counts as not set even when c is white.
bool isSet(const Picture& p, int x, int y, Color c) { return p.Point(x, y) == c; }

// The draw function runs once with the copy pen and twice with the XOR pen, so it must leave
// DrawMode alone. The second XOR run also starts with the pen state the first one left, so a case
// has to set each property it changes before the shape that needs it.
struct XorCase {
    const char* name;
    std::function<void(Picture&)> draw;
    // Text: one-bit glyphs under the XOR pen, antialiased under the copy pen,
    // so the flips are checked by colour instead of against a copy.
    bool text = false;
};

// Uses whatever DrawMode, DrawWidth and DrawStyle the caller has set, but changes the fill:
// FillStyle is Transparent afterwards and FillColor stays 0x00FFFF.
void glyph(Picture& p, double x, double y) {
    // The group lasts until g goes out of scope, so overlapping parts are composed before they
    // reach the picture. Without it, the white line over the disc would flip its pixels twice
    // under the XOR pen, by 0x00FFFF and then 0xFFFFFF, a net 0xFF0000 instead of the white that
    // copy mode leaves.
    tk::XorGroup g(p);
    p.FillStyle = tk::FillStyle::Solid;
    p.FillColor = 0x00FFFF;
    p.Circle(x, y, 4, 0xFF00FF);
    p.FillStyle = tk::FillStyle::Transparent;
    p.Circle(x, y, 6, 0x40C0FF);
    p.Circle(x, y, 9, 0x40C0FF);
    // R equals the radius of the outer ring. The rays run inwards and a line leaves out its end
    // point, so the left ray covers x - 18 to x - 10 and stops just short of the ring at x - 9.
    // The diagonal rays likewise stop at an offset of 8 on each axis.
    const double R = 9, D1 = 13, D2 = 7;
    p.Line(x - 2 * R, y, x - R, y, 0x8080FF);
    p.Line(x, y - 2 * R, x, y - R, 0x8080FF);
    p.Line(x + 2 * R, y, x + R, y, 0x8080FF);
    p.Line(x, y + 2 * R, x, y + R, 0x8080FF);
    p.Line(x - D1, y - D1, x - D2, y - D2, 0x8080FF);
    p.Line(x - D1, y + D1, x - D2, y + D2, 0x8080FF);
    p.Line(x + D1, y - D1, x + D2, y - D2, 0x8080FF);
    p.Line(x + D1, y + D1, x + D2, y + D2, 0x8080FF);
    p.Line(x - 3, y, x + 3, y, 0xFFFFFF);  // crosses the disc
}

const std::vector<XorCase>& xorCases() {
    static const std::vector<XorCase> cases = {
        {"filled outlined disc", [](Picture& p) {
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = 0x00FF00;
             p.Circle(40, 30, 6, 0xFF00FF);
         }},
        {"thin ring", [](Picture& p) { p.Circle(60, 45, 17, 0x3070F0); }},
        {"thick ring over its fill", [](Picture& p) {
             p.DrawWidth = 3;
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = 0x102030;
             p.Circle(60, 45, 12, 0xC0C0C0);
         }},
        {"thick line", [](Picture& p) {
             p.DrawWidth = 4;
             p.Line(5, 5, 90, 60, 0x00A0FF);
         }},
        {"dotted line", [](Picture& p) {
             // The gaps of the pattern stay black in the reference, so the comparison also demands
             // that the XOR pen leaves the background untouched there.
             p.DrawStyle = tk::DrawStyle::Dot;
             p.Line(100, 3, 7, 80, 0x00A0FF);
         }},
        {"dashed circle", [](Picture& p) {
             p.DrawStyle = tk::DrawStyle::Dash;
             p.Circle(60, 45, 30, 0x0000FF);
         }},
        {"filled pie with radius lines", [](Picture& p) {
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = 0x808000;
             // A minus sign asks for the radius line at that end and the angle is its absolute
             // value, so this pie runs from 0.5 to 2.5 radians.
             p.Circle(60, 45, 25, 0xFFFF00, -0.5, -2.5);
         }},
        {"arc across zero with one radius line", [](Picture& p) {
             p.DrawWidth = 2;
             // The arc starts at 5.5, passes 2 pi and ends at 0.7, about 1.48 radians in all. Only
             // the end angle is negative, so only that end gets a radius line.
             p.Circle(60, 45, 25, 0xFFFF00, 5.5, -0.7);
         }},
        {"filled ellipse", [](Picture& p) {
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = 0x00FF80;
             // Equal angles of 0 give the whole ellipse. With aspect 2 the radius of 20 is the
             // vertical one and the horizontal one is 10.
             p.Circle(60, 45, 20, 0xFF0080, 0, 0, 2.0);
         }},
        {"disc clipped by the edge", [](Picture& p) {
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = 0x00FF00;
             // The centre is left of the picture and the disc reaches from x = -15 to 9 and from y
             // = 76 to 100, so both the left and the bottom edge cut it.
             p.Circle(-3, 88, 12, 0xFF00FF);
         }},
        {"box filled", [](Picture& p) { p.Line(10, 20, 70, 50, 0xFF8000, tk::BoxMode::BoxFilled); }},
        {"thick box with fill", [](Picture& p) {
             p.DrawWidth = 3;
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = 0x2040FF;
             // The corners are given from bottom right to top left, so the box must come out the
             // same whichever corner is named first.
             p.Line(70, 50, 10, 20, 0xFF8000, tk::BoxMode::Box);
         }},
        {"text", [](Picture& p) {
             p.ForeColor = 0xFFFFFF;
             p.CurrentX = 10;
             p.CurrentY = 10;
             p.Print("Xor text Wg");
         }, true},
        {"opaque text", [](Picture& p) {
             p.ForeColor = 0xFFFFFF;
             p.FontTransparent = false;
             p.CurrentX = 10;
             p.CurrentY = 40;
             p.Print("Opaque");
         }, true},
        {"glyph group: disc, rings, rays", [](Picture& p) { glyph(p, 60, 45); }},
        {"group of thick dots", [](Picture& p) {
             // The dots overlap and the width changes inside the group. Pixel (31, 31) belongs to
             // both 2-wide dots and to the 5-wide one, yet it must flip once, by the colour drawn
             // last.
             tk::XorGroup g(p);
             p.DrawWidth = 2;
             p.PSet(30, 30, 0xFFFFFF);
             p.PSet(31, 31, 0x00FF00);
             p.DrawWidth = 5;
             p.PSet(32, 30, 0x0000FF);
         }},
    };
    return cases;
}

}  // namespace

// Drawn with XOR on any background, a shape flips exactly the pixels it
// covers in copy mode, by the colour copy mode puts there (each pixel once),
// and drawing it again restores the picture.
TEST(PictureXor, FlipsOnceAndRestoresExactly) {
    for (const XorCase& c : xorCases()) {
        SCOPED_TRACE(c.name);
        // Same back colour in both (opaque text uses it), black under the reference.
        auto ref = makePicture();
        ref->SetBackColor(0x4080C0);
        // Black is the colour that XOR treats as nothing, so a pixel the shape does not cover
        // reads 0 here, the same value as a missing flip. A case that draws in black could not be
        // told from one that draws nothing.
        ref->Line(0, 0, W, H, 0x000000, tk::BoxMode::BoxFilled);
        c.draw(*ref);
        const QImage copied = ref->ScreenImage();

        auto pic = makePicture();
        pic->SetAutoRedraw(true);
        pic->SetBackColor(0x4080C0);
        paintNoise(*pic);
        // A deep copy is needed because the picture is drawn on again afterwards. The noise is
        // laid down before DrawMode changes, so it is plain copy-pen colour.
        const QImage before = pic->ScreenImage().copy();
        pic->DrawMode = tk::DrawMode::Xor;
        c.draw(*pic);
        const QImage once = pic->ScreenImage().copy();
        // Guards the rest of the test: a case that draws nothing would pass the restore check
        // below without proving anything.
        ASSERT_NE(once, before);
        int mismatches = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                // Since after = before ^ pen, combining the two images gives back the pen colour
                // whatever the noise was. The mask removes the alpha byte, which QImage reports as
                // 0xFF for this format.
                const QRgb flip = (once.pixel(x, y) ^ before.pixel(x, y)) & 0xFFFFFF;
                // Text is only checked for permitted flips. The back colour 0x4080C0 is in bbggrr
                // order, so in a QImage pixel it reads 0xC08040; the white fore colour reads the
                // same in both orders.
                if (c.text) {
                    // By the fore colour or the box's back colour, whole.
                    if (flip != 0 && flip != 0xFFFFFF && flip != 0xC08040) ++mismatches;
                } else if (flip != (copied.pixel(x, y) & 0xFFFFFF)) {
                    ++mismatches;
                }
            }
        EXPECT_EQ(mismatches, 0);
        // With AutoRedraw on, drawing has to reach the persistent image as well as the screen.
        EXPECT_EQ(pic->PersistentImage(), once);

        pic->DrawMode = tk::DrawMode::Xor;
        c.draw(*pic);
        // Flipping twice by the same value cancels, (b ^ c) ^ c = b, but only if the second pass
        // covers the same pixels with the same colours. One pixel treated differently would leave
        // a trace.
        EXPECT_EQ(pic->ScreenImage(), before);
        EXPECT_EQ(pic->PersistentImage(), before);
    }
}

TEST(PictureXor, NestedGroupsApplyAtTheOutermostEnd) {
    auto p = makePicture();
    p->SetBackColor(0x000000);
    p->DrawMode = tk::DrawMode::Xor;
    p->BeginGroup();
    p->BeginGroup();
    p->Circle(20, 20, 5, 0xFFFFFF);
    p->EndGroup();
    // (25, 20) is the rightmost pixel of the ring, centre 20 plus radius 5. It is still black
    // because the inner end only closes one of two open groups.
    EXPECT_EQ(p->Point(25, 20), 0x000000u);
    p->Circle(20, 20, 5, 0xFFFFFF);  // same ring again inside the group: composed, not undone
    p->EndGroup();
    EXPECT_EQ(p->Point(25, 20), 0xFFFFFFu);
    p->EndGroup();  // unbalanced end is ignored
    // With no group open the ring takes effect at once, and this second flip, 0xFFFFFF ^ 0xFFFFFF,
    // turns the pixel black again. That shows the surplus end did not upset the group count.
    p->Circle(20, 20, 5, 0xFFFFFF);
    EXPECT_EQ(p->Point(25, 20), 0x000000u);
}

TEST(PictureColor, BbggrrMapsToScreenRgb) {
    auto p = makePicture();
    p->SetBackColor(0x0000FF);
    EXPECT_EQ(p->ScreenImage().pixel(3, 3), qRgb(255, 0, 0));
    p->PSet(5, 6, tk::RGB(1, 2, 3));
    EXPECT_EQ(p->ScreenImage().pixel(5, 6), qRgb(1, 2, 3));
    EXPECT_EQ(p->Point(5, 6), tk::RGB(1, 2, 3));
    p->DrawMode = tk::DrawMode::Xor;
    p->PSet(7, 7, 0x00FF00);
    // XOR works on the colour already there: 0x0000FF ^ 0x00FF00 = 0x00FFFF. In bbggrr order that
    // is red plus green, so the screen pixel is yellow.
    EXPECT_EQ(p->Point(7, 7), 0x00FFFFu);
    EXPECT_EQ(p->ScreenImage().pixel(7, 7), qRgb(255, 255, 0));
    // Outside the picture Point returns a value with the top byte set, which keeps it distinct
    // from white, 0xFFFFFF. Column W is the first one past the right edge.
    EXPECT_EQ(p->Point(-1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(p->Point(W, 0), 0xFFFFFFFFu);
}

TEST(PictureAutoRedraw, ClsReturnsToThePersistentImage) {
    auto p = makePicture();
    p->SetAutoRedraw(true);
    p->SetBackColor(0x202020);
    p->PSet(5, 5, 0xFFFFFF);  // a star of the background
    p->SetAutoRedraw(false);
    p->Line(0, 10, 50, 10, 0x0000FF);
    // The position is set to values other than zero so that the reset by Cls can be seen further
    // down.
    p->CurrentX = 7;
    p->CurrentY = 8;
    EXPECT_EQ(p->Point(20, 10), 0x0000FFu);
    // With AutoRedraw off the line went to the screen image only, so the persistent pixel under it
    // still has the back colour.
    EXPECT_EQ(p->PersistentImage().pixel(20, 10), qRgb(0x20, 0x20, 0x20));

    p->Cls();
    EXPECT_EQ(p->ScreenImage(), p->PersistentImage());
    EXPECT_EQ(p->Point(5, 5), 0xFFFFFFu);
    EXPECT_EQ(p->Point(20, 10), 0x202020u);
    EXPECT_EQ(p->CurrentX, 0);
    EXPECT_EQ(p->CurrentY, 0);

    // Drawn on the screen only; switching AutoRedraw on shows the persistent image.
    p->PSet(30, 30, 0x00FF00);
    p->SetAutoRedraw(true);
    EXPECT_EQ(p->Point(30, 30), 0x202020u);
    p->Cls();  // AutoRedraw on: both images to the back colour
    EXPECT_EQ(p->Point(5, 5), 0x202020u);
    EXPECT_EQ(p->PersistentImage().pixel(5, 5), qRgb(0x20, 0x20, 0x20));
}

TEST(PictureAutoRedraw, SetBackColorClearsBothImages) {
    for (bool autoRedraw : {true, false}) {
        auto p = makePicture();
        p->SetAutoRedraw(true);
        paintNoise(*p);
        // In the second round the white line exists on the screen image alone while the noise is
        // in the persistent one, so SetBackColor has to wipe two different images.
        p->SetAutoRedraw(autoRedraw);
        p->Line(0, 0, 100, 80, 0xFFFFFF);
        p->SetBackColor(0x123456);
        QImage want(W, H, QImage::Format_RGB32);
        // The bytes swap ends: 0x123456 has blue 0x12, green 0x34 and red 0x56.
        want.fill(qRgb(0x56, 0x34, 0x12));
        EXPECT_EQ(p->ScreenImage(), want);
        EXPECT_EQ(p->PersistentImage(), want);
        EXPECT_EQ(p->BackColor(), 0x123456u);
    }
}

TEST(PictureAutoRedraw, PaintShowsTheScreenImage) {
    auto p = makePicture();
    paintNoise(*p);
    p->show();
    QApplication::processEvents();
    glyph(*p, 50, 40);
    // The grab is converted because QImage comparison also looks at the format. It comes in device
    // pixels, so the sizes agree only at a device pixel ratio of 1.
    EXPECT_EQ(p->grab().toImage().convertToFormat(QImage::Format_RGB32), p->ScreenImage());
}

TEST(PictureGeometry, ResizeKeepsTopLeftAndFillsNewArea) {
    auto p = makePicture(40, 30);
    p->SetAutoRedraw(true);
    p->SetBackColor(0x654321);
    // This is the last pixel of the 40 by 30 picture. It must stay where it is when the picture
    // grows, while (45, 5) and (59, 49) lie in the added area and take the back colour.
    p->PSet(39, 29, 0x0000FF);
    p->resize(60, 50);  // hidden: the images follow at once
    EXPECT_EQ(p->ScaleWidth(), 60);
    EXPECT_EQ(p->ScaleHeight(), 50);
    EXPECT_EQ(p->Point(39, 29), 0x0000FFu);
    EXPECT_EQ(p->Point(59, 49), 0x654321u);
    EXPECT_EQ(p->PersistentImage().pixel(39, 29), qRgb(255, 0, 0));
    EXPECT_EQ(p->PersistentImage().pixel(45, 5), qRgb(0x21, 0x43, 0x65));

    int resized = 0;
    p->Resized = [&] { ++resized; };
    p->show();
    QApplication::processEvents();
    p->resize(70, 55);
    QApplication::processEvents();
    // A lower bound only, because showing a window and the window system may bring resize events
    // of their own.
    EXPECT_GE(resized, 1);
    EXPECT_EQ(p->ScaleWidth(), 70);
}

// Coordinates far outside cost nothing and draw nothing; shapes that reach
// into the picture are drawn exactly where they cross it.
TEST(PictureGeometry, FarAndHugeCoordinates) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each entry is off the picture for its own reason. The unfilled circle of radius 1e9
    // surrounds the picture with its outline far away; the dot of width 100000 at x = -1e7 still
    // ends near -9.95e6; values such as 3e9 do not fit a 32-bit int; infinity and NaN have no
    // pixel at all. The lambdas that capture inf and nan do so by reference, so the table must not
    // outlive this function.
    const std::vector<std::function<void(Picture&)>> nothing = {
        [](Picture& p) { p.Circle(1e12, 50, 10); },
        [](Picture& p) { p.Circle(50, 50, 1e9); },
        [](Picture& p) { p.DrawWidth = 9; p.Circle(50, 50, 1e15); },
        [](Picture& p) { p.Line(-1e9, -5, -1e8, -5); },
        [&](Picture& p) { p.Line(inf, 0, inf, 100); },
        [&](Picture& p) { p.PSet(nan, nan); },
        [&](Picture& p) { p.Circle(50, 50, nan); },
        [&](Picture& p) { p.Circle(50, 50, 10, 0, nan, 1); },
        [](Picture& p) { p.DrawWidth = 100000; p.PSet(-1e7, 3e9); },
        [](Picture& p) { p.Line(1e9, 1e9, 2e9, 2e9, 0, tk::BoxMode::BoxFilled); },
        [](Picture& p) { p.CurrentX = 1e15; p.Print("far away"); },
        [](Picture& p) { p.CurrentY = -1e15; p.FontTransparent = false; p.Print("far away"); },
    };
    for (std::size_t i = 0; i < nothing.size(); ++i) {
        SCOPED_TRACE(i);
        auto p = makePicture();
        p->SetBackColor(0x112233);
        const QImage before = p->ScreenImage().copy();
        // The pen is white here and some entries pass black. Both differ from the back colour
        // 0x112233, so a stray pixel would show.
        p->ForeColor = 0xFFFFFF;
        nothing[i](*p);
        EXPECT_EQ(p->ScreenImage(), before);
    }

    auto p = makePicture();
    p->SetBackColor(0x000000);
    p->FillStyle = tk::FillStyle::Solid;
    p->FillColor = 0x00FF00;
    // The same circle as in the table, but with a solid fill. The picture lies wholly inside it,
    // so it turns completely green and the white outline stays out of view.
    p->Circle(50, 50, 1e9, 0xFFFFFF);
    QImage green(W, H, QImage::Format_RGB32);
    green.fill(qRgb(0, 255, 0));
    EXPECT_EQ(p->ScreenImage(), green);

    p->SetBackColor(0x000000);
    p->Line(-1e9, 20, 1e9, 20, 0xFFFFFF);
    // The slope is exactly 1, so the line goes through (i, i). It is drawn after the horizontal
    // line and therefore owns the pixel where they cross, (20, 20), which is why the loop below
    // leaves out x = 20 in that row.
    p->Line(-1e6, -1e6, 1e6, 1e6, 0x0000FF);
    for (int x = 0; x < W; ++x) {
        if (x != 20) {
            EXPECT_EQ(p->Point(x, 20), 0xFFFFFFu) << x;
        }
        EXPECT_EQ(p->Point(x, 19), x == 19 ? 0x0000FFu : 0u) << x;
    }
    for (int i = 0; i < H; ++i) EXPECT_EQ(p->Point(i, i), 0x0000FFu) << i;
}

TEST(PictureGeometry, CoordinatesRoundHalfToEven) {
    auto p = makePicture();
    p->SetBackColor(0x000000);
    // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding up would set column
    // 3, and truncating would set row 3. CurrentX keeps the unrounded 2.5.
    p->PSet(2.5, 3.5, 0xFFFFFF);
    EXPECT_TRUE(isSet(*p, 2, 4, 0xFFFFFF));
    EXPECT_FALSE(isSet(*p, 3, 4, 0xFFFFFF));
    EXPECT_FALSE(isSet(*p, 2, 3, 0xFFFFFF));
    EXPECT_EQ(p->CurrentX, 2.5);
    // Both -0.5 and 0.5 round to 0. Rounding halves away from zero would give column -1 and the
    // dot would be lost.
    p->PSet(-0.5, 0.5, 0x00FF00);
    EXPECT_TRUE(isSet(*p, 0, 0, 0x00FF00));
    // Line from (0, 2) to (4, 2); its end point is not drawn.
    p->Line(0.5, 1.5, 4.5, 2.4, 0x0000FF);
    for (int x = 0; x <= 3; ++x) EXPECT_TRUE(isSet(*p, x, 2, 0x0000FF)) << x;
    EXPECT_FALSE(isSet(*p, 4, 2, 0x0000FF));
    EXPECT_EQ(p->CurrentX, 4.5);
    EXPECT_EQ(p->CurrentY, 2.4);
    // Radius 4.5 rounds to 4.
    p->Circle(50, 50, 4.5, 0xFFFFFF);
    EXPECT_TRUE(isSet(*p, 54, 50, 0xFFFFFF));
    EXPECT_FALSE(isSet(*p, 55, 50, 0xFFFFFF));
}

TEST(PictureGeometry, LinesBoxesDotsAndStyles) {
    auto p = makePicture();
    p->SetBackColor(0x000000);
    const Color c = 0xFFFFFF;
    // Unlike a line, a box includes its second corner, so (14, 13) is expected to be set.
    p->Line(10, 10, 14, 13, c, tk::BoxMode::Box);
    for (auto [x, y] : {std::pair{10, 10}, {14, 10}, {10, 13}, {14, 13}, {12, 10}, {14, 12}})
        EXPECT_TRUE(isSet(*p, x, y, c)) << x << "," << y;
    EXPECT_FALSE(isSet(*p, 12, 12, c));  // no fill with a transparent FillStyle

    p->DrawWidth = 3;
    p->Line(20, 30, 40, 30, c);
    // An odd width is centred: 3 around row 30 covers 29 to 31. The loop goes one row further on
    // each side to catch a line that is too thick.
    for (int y = 28; y <= 32; ++y) EXPECT_EQ(isSet(*p, 30, y, c), y >= 29 && y <= 31) << y;
    p->DrawWidth = 2;
    p->PSet(60, 60, c);
    // An even width has no centre pixel, and the extra column and row go right and down: width 2
    // at (60, 60) covers 60 and 61 on both axes, never 59.
    for (auto [x, y] : {std::pair{60, 60}, {61, 60}, {60, 61}, {61, 61}}) EXPECT_TRUE(isSet(*p, x, y, c));
    EXPECT_FALSE(isSet(*p, 59, 60, c));
    EXPECT_FALSE(isSet(*p, 62, 61, c));

    p->DrawWidth = 1;
    p->DrawStyle = tk::DrawStyle::Dash;
    p->Line(0, 80, 60, 80, c);
    // A dash is 18 pixels on and 6 off, starting at the first point: x = 17 is set, 18 to 23 are
    // clear and 24 is set again.
    for (int x = 0; x < 60; ++x) EXPECT_EQ(isSet(*p, x, 80, c), x % 24 < 18) << x;
}

TEST(PictureGeometry, CirclesArcsAndAspect) {
    auto p = makePicture();
    p->SetBackColor(0x000000);
    const Color c = 0xFFFFFF;
    const int cx = 40, cy = 40;
    p->Circle(cx, cy, 5, c);
    EXPECT_EQ(p->CurrentX, cx);
    for (auto [x, y] : {std::pair{45, 40}, {35, 40}, {40, 35}, {40, 45}}) EXPECT_TRUE(isSet(*p, x, y, c));
    EXPECT_FALSE(isSet(*p, 46, 40, c));
    EXPECT_FALSE(isSet(*p, 40, 40, c));
    // Compares each pixel with its mirror image across both axes and across the diagonal, where dx
    // and dy change places. The range goes one pixel beyond the radius of 5 so that a bulge would
    // be noticed.
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
            const bool v = isSet(*p, cx + dx, cy + dy, c);
            EXPECT_EQ(v, isSet(*p, cx - dx, cy + dy, c));
            EXPECT_EQ(v, isSet(*p, cx + dx, cy - dy, c));
            EXPECT_EQ(v, isSet(*p, cx + dy, cy + dx, c));
        }

    // A quarter counter-clockwise from +x lies above and right of the centre.
    p->SetBackColor(0x000000);
    p->Circle(cx, cy, 20, c, 0, kPi / 2);
    EXPECT_TRUE(isSet(*p, cx + 20, cy, c));
    EXPECT_TRUE(isSet(*p, cx, cy - 20, c));
    // Halfway along the arc the offset is 20 * cos(45 degrees) = 14.14, rounded to 14.
    EXPECT_TRUE(isSet(*p, cx + 14, cy - 14, c));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (isSet(*p, x, y, c)) {
                // Screen rows grow downwards while angles grow counter-clockwise, so the quarter
                // above the centre has y <= cy.
                EXPECT_TRUE(x >= cx && y <= cy) << x << "," << y;
            }

    // Negative angles add the radius lines.
    p->SetBackColor(0x000000);
    p->Circle(cx, cy, 20, c, -kPi / 2, -kPi);
    // Going from 0 to 20 takes in both the centre and the rim, so a gap at either end of a radius
    // line is caught.
    for (int i = 0; i <= 20; ++i) {
        EXPECT_TRUE(isSet(*p, cx, cy - i, c)) << i;
        EXPECT_TRUE(isSet(*p, cx - i, cy, c)) << i;
    }
    EXPECT_FALSE(isSet(*p, cx + 20, cy, c));

    // Aspect 2: the radius is the vertical one.
    p->SetBackColor(0x000000);
    p->Circle(cx, cy, 20, c, 0, 0, 2.0);
    EXPECT_TRUE(isSet(*p, cx, cy + 20, c));
    // The horizontal radius is 20 / 2 = 10, so cx + 10 is the last pixel set.
    EXPECT_TRUE(isSet(*p, cx + 10, cy, c));
    EXPECT_FALSE(isSet(*p, cx + 11, cy, c));
    p->SetBackColor(0x000000);
    // Below 1 the roles change: the radius is the horizontal one and the vertical one is 20 * 0.5
    // = 10.
    p->Circle(cx, cy, 20, c, 0, 0, 0.5);
    EXPECT_TRUE(isSet(*p, cx + 20, cy, c));
    EXPECT_TRUE(isSet(*p, cx, cy - 10, c));
    EXPECT_FALSE(isSet(*p, cx, cy - 11, c));
}

TEST(PictureText, PrintMovesTheTextPosition) {
    auto p = makePicture(300, 100);
    p->SetBackColor(0x000000);
    p->ForeColor = 0xFFFFFF;
    const double w = p->TextWidth("Ab"), h = p->TextHeight("Ab");
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_GT(p->TextWidth("Abc"), w);
    p->CurrentX = 10;
    p->CurrentY = 5;
    // With false the position stays on the line and moves right by the text's width, so the next
    // Print continues at 10 + w. The default form then goes to column 0 of the next line, h lower.
    p->Print("Ab", false);
    EXPECT_EQ(p->CurrentX, 10 + w);
    EXPECT_EQ(p->CurrentY, 5);
    p->Print("Ab");
    EXPECT_EQ(p->CurrentX, 0);
    EXPECT_EQ(p->CurrentY, 5 + h);

    // Pixels only in the text's box: the copy pen's glyphs are antialiased,
    // shades of the fore colour over the back colour, solid in their stems.
    int lit = 0, solid = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            const Color v = p->Point(x, y);
            if (v == 0) continue;
            ++lit;
            solid += v == 0xFFFFFFu;
            // White blended over black has three equal channels, so a tinted pixel would reveal
            // wrong mixing. The two texts stand side by side, which is why the box is 2 * w wide.
            EXPECT_TRUE((v & 0xFF) == ((v >> 8) & 0xFF) && (v & 0xFF) == (v >> 16)) << v;
            EXPECT_TRUE(x >= 10 && x < 10 + 2 * w && y >= 5 && y < 5 + h) << x << "," << y;
        }
    EXPECT_GT(solid, 0);
    // Some lit pixels must be less than fully white, otherwise the copy pen's glyphs would not be
    // antialiased.
    EXPECT_GT(lit, solid);
    // The XOR pen's are one-bit: only the fore colour.
    p->SetBackColor(0x000000);
    p->DrawMode = tk::DrawMode::Xor;
    p->CurrentX = 10;
    p->CurrentY = 5;
    p->Print("Ab");
    int xorLit = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            const Color v = p->Point(x, y);
            if (v == 0) continue;
            ++xorLit;
            EXPECT_EQ(v, 0xFFFFFFu);
        }
    EXPECT_GT(xorLit, 10);
    p->DrawMode = tk::DrawMode::Copy;

    // Opaque text fills its box with the back colour.
    p->SetBackColor(0x0000FF);
    p->Line(0, 50, 299, 99, 0x00FF00, tk::BoxMode::BoxFilled);
    p->FontTransparent = false;
    p->CurrentX = 20;
    p->CurrentY = 60;
    // Spaces put no ink in the box, so any pixel probed inside it must be pure back colour. The
    // last one inside is at 20 + width - 1, and the very next column must still be the green of
    // the box behind.
    p->Print("  ", false);
    EXPECT_EQ(p->Point(20, 60), 0x0000FFu);
    EXPECT_EQ(p->Point(20 + int(p->TextWidth("  ")) - 1, 60 + int(h) - 1), 0x0000FFu);
    EXPECT_EQ(p->Point(20 + int(p->TextWidth("  ")), 60), 0x00FF00u);
}

TEST(PictureText, FontNamesMapToMetricCompatibleFaces) {
    auto p = makePicture();
    const std::string s = "The quick brown fox jumps over the lazy dog";
    auto width = [&](const char* name) {
        tk::FontSpec f;
        f.name = name;
        f.size = 12;
        p->SetFont(f);
        return p->TextWidth(s);
    };
    const double sans = width("Liberation Sans"), serif = width("Liberation Serif");
    // Equal widths stand for equal faces below, which only means something if the two reference
    // faces differ for this text.
    EXPECT_NE(sans, serif);
    for (const char* n : {"Arial", "Tahoma", "MS Sans Serif", "Microsoft Sans Serif"}) EXPECT_EQ(width(n), sans) << n;
    EXPECT_EQ(width("Times New Roman"), serif);
    // The font keeps the name that was asked for; the face used in its place only shows in the
    // measurements.
    EXPECT_EQ(p->Font().name, "Times New Roman");
}

TEST(PictureMouse, EventsInPixelsWithClassicButtons) {
    auto p = makePicture();
    // Each entry is the kind of event (0 down, 1 move, 2 up), then the button value, x and y.
    std::vector<std::array<int, 4>> got;
    p->MouseDown = [&](int b, int x, int y) { got.push_back({0, b, x, y}); };
    p->MouseMove = [&](int b, int x, int y) { got.push_back({1, b, x, y}); };
    p->MouseUp = [&](int b, int x, int y) { got.push_back({2, b, x, y}); };
    auto send = [&](QEvent::Type t, QPointF pos, Qt::MouseButton b, Qt::MouseButtons bs) {
        QMouseEvent e(t, pos, p->mapToGlobal(pos), b, bs, Qt::NoModifier);
        // sendEvent delivers the event before it returns and does not take ownership, so e can
        // live on the stack and got is complete when it is compared.
        QApplication::sendEvent(p.get(), &e);
    };
    send(QEvent::MouseButtonPress, {7.6, 9.2}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, {8, 10}, Qt::NoButton, Qt::RightButton | Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {8, 11}, Qt::LeftButton, Qt::RightButton);
    // Positions are cut down to whole pixels, so 7.6 gives 7, where rounding would give 8. Left is
    // 1 and right is 2. A move reports the held buttons added together, 1 + 2 = 3, while a release
    // reports the button let go, here left, although right is still down.
    const std::vector<std::array<int, 4>> want = {{0, 2, 7, 9}, {1, 3, 8, 10}, {2, 1, 8, 11}};
    EXPECT_EQ(got, want);
}

// ---- the rasteriser's pixels against a recorded sheet -------------------------

namespace {

// These fix where a case sits in the recorded sheet. Changing either one, or the order of the
// cases, moves the cells and needs a new recording.
constexpr int kCell = 64, kColumns = 6;

struct ShapeCase {
    const char* name;
    std::function<void(Picture&)> draw;
};

Color hue(int i) {
    static const Color colors[] = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF,
                                   0xFF00FF, 0xFFFF00, 0x4080FF, 0x80FF40, 0xFF4080};
    // The divisor equals the number of entries, so larger indices start over: hue(10) is white
    // again. Negative indices are not allowed.
    return colors[i % 10];
}

const std::vector<ShapeCase>& shapeCases() {
    static const std::vector<ShapeCase> cases = {
        {"lines in every octant", [](Picture& p) {
             const int ends[][2] = {{60, 32}, {60, 46}, {60, 60}, {46, 60}, {32, 60}, {18, 60},
                                    {4, 60},  {4, 46},  {4, 32},  {4, 18},  {4, 4},   {18, 4},
                                    {32, 4},  {46, 4},  {60, 4},  {60, 18}, {61, 41}, {9, 63}};
             // The lines share their starting pixel and later ones paint over earlier ones, so the
             // order of the end points is part of the recorded picture.
             int i = 0;
             for (auto [x, y] : ends) p.Line(32, 32, x, y, hue(i++));
         }},
        {"half-way slopes both ways", [](Picture& p) {
             // A run of 20 with a rise of 10 falls exactly between two rows at each odd step. The
             // next line has the same slope in the opposite direction, so the sheet fixes how such
             // ties are decided both ways.
             p.Line(2, 3, 22, 13, hue(0));
             p.Line(22, 17, 2, 7, hue(1));
             p.Line(2, 20, 62, 40, hue(2));
             p.Line(62, 44, 2, 24, hue(3));
             p.Line(40, 2, 50, 62, hue(4));
             p.Line(56, 62, 46, 2, hue(5));
             p.Line(3, 63, 33, 48, hue(6));
         }},
        {"dashed and dotted lines", [](Picture& p) {
             p.DrawStyle = tk::DrawStyle::Dash;
             p.Line(0, 5, 63, 50, hue(0));
             p.Line(10, 63, 12, 0, hue(1));
             p.DrawStyle = tk::DrawStyle::Dot;
             p.Line(60, 0, 3, 63, hue(2));
             p.Line(63, 60, 0, 58, hue(3));
         }},
        {"lines clipped by the edges", [](Picture& p) {
             p.Line(-1000, -700, 1000, 800, hue(0));
             p.Line(-50, 70, 70, -50, hue(1));
             p.Line(30, -1e6, 34, 1e6, hue(2));
             p.Line(-200, -60, 200, 100, hue(3));
             // The slope is exactly 1 and the line follows y = x + 10, entering at (0, 10). An
             // error made in clipping from a million pixels away would move it off that diagonal.
             p.Line(-1e6, -999990, 1e6, 1000010, hue(4));
             p.Line(100, -80, -20, 70, hue(5));
             p.Line(-100, 0, 200, -50, hue(6));  // passes above the picture
         }},
        {"thick lines and dots", [](Picture& p) {
             int i = 0;
             for (int w : {2, 3, 4, 7}) {
                 p.DrawWidth = w;
                 p.Line(4 + 14 * i, 4, 10 + 14 * i, 40, hue(i));
                 p.Line(2, 46 + 4 * i, 60, 43 + 5 * i, hue(i + 4));
                 ++i;
             }
             for (int w : {2, 3, 6}) {
                 p.DrawWidth = w;
                 // The division is done in integers: widths 2, 3 and 6 give x = 52, 54 and 58.
                 p.PSet(50 + 4 * w / 3, 10 + 5 * w, hue(w));
             }
         }},
        {"thick lines clipped", [](Picture& p) {
             p.DrawWidth = 5;
             p.Line(-30, 10, 90, 50, hue(0));
             p.DrawWidth = 8;
             p.Line(60, -20, 70, 90, hue(1));
             p.DrawWidth = 3;
             // This line follows x + y = 0 and touches the picture only at the top left corner, so
             // what can be seen there comes from the pen's width and the clipping.
             p.Line(-1e6, 1e6, 1e6, -1e6, hue(2));
         }},
        {"boxes", [](Picture& p) {
             p.Line(3, 3, 20, 15, hue(0), tk::BoxMode::Box);
             p.Line(40, 12, 25, 3, hue(1), tk::BoxMode::BoxFilled);
             p.DrawWidth = 3;
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = hue(3);
             p.Line(5, 25, 30, 50, hue(2), tk::BoxMode::Box);
             p.FillStyle = tk::FillStyle::Transparent;
             p.DrawWidth = 4;
             p.Line(45, 18, 60, 30, hue(4), tk::BoxMode::Box);
             p.DrawWidth = 1;
             p.DrawStyle = tk::DrawStyle::Dash;
             p.Line(35, 34, 62, 62, hue(5), tk::BoxMode::Box);
             p.DrawStyle = tk::DrawStyle::Dot;
             p.Line(3, 55, 28, 62, hue(6), tk::BoxMode::Box);
         }},
        {"small circles", [](Picture& p) {
             // Radius 0 is included on purpose, as are the radii just above it, where a single
             // misplaced pixel changes the shape. The same radii follow with a fill and with
             // thicker pens.
             for (int r = 0; r <= 5; ++r) p.Circle(6 + 10 * r, 8, r, hue(r));
             p.FillStyle = tk::FillStyle::Solid;
             for (int r = 0; r <= 5; ++r) {
                 p.FillColor = hue(r + 5);
                 p.Circle(6 + 10 * r, 26, r, hue(r));
             }
             p.DrawWidth = 2;
             for (int r = 0; r <= 5; ++r) p.Circle(6 + 10 * r, 44, r, hue(r + 2));
             p.DrawWidth = 3;
             p.FillStyle = tk::FillStyle::Transparent;
             for (int r = 1; r <= 4; ++r) p.Circle(8 + 14 * (r - 1), 58, r, hue(r + 3));
         }},
        {"concentric rings", [](Picture& p) {
             int i = 0;
             for (int r : {5, 7, 9, 12, 14, 17, 20, 23, 27, 31}) p.Circle(32, 32, r, hue(i++));
         }},
        {"filled outlined discs", [](Picture& p) {
             p.FillStyle = tk::FillStyle::Solid;
             const int discs[][3] = {{8, 8, 3}, {24, 10, 6}, {48, 14, 10}, {18, 42, 15}, {50, 50, 9}};
             int i = 0;
             for (auto [x, y, r] : discs) {
                 p.FillColor = hue(i + 3);
                 p.Circle(x, y, r, hue(i++));
             }
         }},
        {"thick rings", [](Picture& p) {
             p.DrawWidth = 2;
             p.Circle(32, 32, 10, hue(0));
             p.DrawWidth = 3;
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = hue(4);
             p.Circle(32, 32, 19, hue(1));
             p.FillStyle = tk::FillStyle::Transparent;
             p.DrawWidth = 5;
             p.Circle(32, 32, 28, hue(2));
             p.DrawWidth = 4;
             p.Circle(12, 12, 6, hue(3));
         }},
        {"circles clipped by an edge", [](Picture& p) {
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = hue(4);
             p.Circle(-5, 30, 25, hue(0));
             p.FillStyle = tk::FillStyle::Transparent;
             p.DrawWidth = 3;
             p.Circle(70, 70, 40, hue(1));
             p.DrawWidth = 1;
             p.Circle(40, -10, 20, hue(2));
         }},
        {"huge circles seen in part", [](Picture& p) {
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = hue(3);
             // Only a nearly straight piece of each huge circle is in view. Here the lowest point
             // is at -900000 + 900040 = 40, and the next circle's leftmost point is at 1000000 -
             // 999955 = 45.
             p.Circle(32, -9e5, 9e5 + 40, hue(0));
             p.FillColor = hue(4);
             p.Circle(1e6, 32, 1e6 - 45, hue(1));
             p.FillStyle = tk::FillStyle::Transparent;
             p.DrawWidth = 3;
             p.Circle(-2000, 32, 2030, hue(2));
             p.DrawWidth = 1;
             // The radius rounds to 2450 before drawing, which puts the top of the circle at row
             // 50.
             p.Circle(32, 2500, 2450.4, hue(5));
         }},
        {"arcs", [](Picture& p) {
             p.Circle(32, 32, 28, hue(0), 0, kPi / 2);
             p.Circle(32, 32, 22, hue(1), 1, 4);
             p.Circle(32, 32, 16, hue(2), 5.5, 0.7);
             p.DrawWidth = 2;
             p.Circle(32, 32, 10, hue(3), 2, 6);
         }},
        {"pies and radius lines", [](Picture& p) {
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = hue(4);
             p.Circle(22, 22, 18, hue(0), -0.5, -2.5);
             p.FillColor = hue(5);
             p.Circle(44, 44, 16, hue(1), -4, -1);
             p.FillStyle = tk::FillStyle::Transparent;
             p.Circle(20, 48, 12, hue(2), 1, -3);
             p.DrawWidth = 3;
             p.Circle(50, 14, 11, hue(3), -5, 2);
         }},
        {"dashed and dotted circles", [](Picture& p) {
             p.DrawStyle = tk::DrawStyle::Dash;
             p.Circle(32, 32, 29, hue(0));
             p.Circle(32, 32, 12, hue(1), 1, 5);
             p.DrawStyle = tk::DrawStyle::Dot;
             p.Circle(32, 32, 21, hue(2));
         }},
        {"ellipses", [](Picture& p) {
             p.Circle(32, 32, 29, hue(0), 0, 0, 2.0);
             p.Circle(32, 32, 29, hue(1), 0, 0, 0.5);
             p.DrawWidth = 3;
             p.Circle(32, 32, 25, hue(2), 0, 0, 3.7);
             p.DrawWidth = 1;
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = hue(4);
             p.Circle(32, 32, 9, hue(3), 0, 0, 1.6);
         }},
        {"ellipse arcs", [](Picture& p) {
             p.Circle(32, 32, 28, hue(0), -0.3, -2.9, 2.0);
             p.DrawStyle = tk::DrawStyle::Dash;
             p.Circle(32, 32, 26, hue(1), 0, 0, 0.4);
             p.DrawStyle = tk::DrawStyle::Solid;
             p.FillStyle = tk::FillStyle::Solid;
             p.FillColor = hue(3);
             p.Circle(32, 40, 20, hue(2), -3.5, -5.9, 0.6);
         }},
        {"xor glyph", [](Picture& p) {
             p.DrawMode = tk::DrawMode::Xor;
             glyph(p, 32, 32);
             // The centres are about 14 pixels apart, so the two glyphs overlap. Each is a group
             // of its own, so pixels they share are flipped by both, unlike overlaps within one
             // glyph.
             glyph(p, 40, 44);
         }},
        {"dots", [](Picture& p) {
             for (int w = 1; w <= 5; ++w) {
                 p.DrawWidth = w;
                 // The half steps test rounding with different widths. For j = 1 the first column
                 // is 6.5, which rounds to 6, and for j = 3 it is 7.5, which rounds to 8.
                 for (int j = 0; j < 4; ++j) p.PSet(6 + 12 * (w - 1) + 0.5 * j, 8 + 14 * j + 0.5 * j, hue(w + j));
             }
         }},
    };
    return cases;
}

// Every case on its own picture, the pictures side by side in one sheet.
QImage shapeSheet() {
    const auto& cases = shapeCases();
    // Rounds up, so a partly filled row still gets its space: 20 cases in 6 columns give 25 / 6 =
    // 4 rows. Cells left over keep the grey fill.
    const int rows = int(cases.size() + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCell, rows * kCell, QImage::Format_RGB32);
    sheet.fill(qRgb(128, 128, 128));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A new picture for each case keeps pen, fill and mode settings from leaking into the next
        // one, and clips each shape at its own cell.
        auto p = makePicture(kCell, kCell);
        p->SetBackColor(0x000000);
        cases[i].draw(*p);
        const QImage& img = p->ScreenImage();
        const int x0 = int(i % kColumns) * kCell, y0 = int(i / kColumns) * kCell;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) sheet.setPixel(x0 + x, y0 + y, img.pixel(x, y));
    }
    return sheet;
}

}  // namespace

// Lines, boxes, circles, rings, arcs and ellipses keep the pixels of the
// recorded sheet exactly (ORV_RECORD_SHAPES=<file.png> writes a new one).
TEST(PictureRaster, ShapesMatchTheRecordedSheet) {
    const QImage sheet = shapeSheet();
    if (const char* out = std::getenv("ORV_RECORD_SHAPES")) {
        ASSERT_TRUE(sheet.save(QString::fromLocal8Bit(out)));
        // Skipping also leaves the test here, so a run that only records is not reported as a
        // successful comparison.
        GTEST_SKIP() << "recorded " << out;
    }
    const QImage want = QImage(QStringLiteral(ORV_TOOLKIT_FIXTURES "/picture_shapes.png"))
                            .convertToFormat(QImage::Format_RGB32);
    // An image that could not be loaded has size 0 by 0 and stops here, before any pixel is read.
    ASSERT_EQ(want.size(), sheet.size());
    const auto& cases = shapeCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const int x0 = int(i % kColumns) * kCell, y0 = int(i / kColumns) * kCell;
        // fx and fy hold the first differing pixel in row order. They are set only while wrong is
        // still 0 and stay at -1 if the cell matches.
        int wrong = 0, fx = -1, fy = -1;
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                if (sheet.pixel(x0 + x, y0 + y) != want.pixel(x0 + x, y0 + y) && wrong++ == 0) fx = x, fy = y;
        EXPECT_EQ(wrong, 0) << "first at " << fx << "," << fy;
    }
}

// ---- images and repaints ---------------------------------------------------------

// A picture with a persistent image keeps one image for both; without one,
// the screen image parts from the persistent image only once drawn on.
TEST(PictureImages, OneImageUnlessTheScreenDiffers) {
    auto p = makePicture();
    p->SetAutoRedraw(true);
    p->SetBackColor(0x102030);
    glyph(*p, 50, 40);
    // Compares the addresses of the pixel buffers, not their contents: the two images must share
    // one buffer. constBits is used because it does not make a shared image detach.
    EXPECT_EQ(p->PersistentImage().constBits(), p->ScreenImage().constBits());
    p->resize(130, 95);
    EXPECT_EQ(p->PersistentImage().constBits(), p->ScreenImage().constBits());

    p->SetAutoRedraw(false);
    EXPECT_EQ(p->PersistentImage().constBits(), p->ScreenImage().constBits());
    p->PSet(3, 3, 0xFFFFFF);
    // The first drawing with AutoRedraw off forces a buffer of its own for the screen; switching
    // the property alone did not. Cls then goes back to sharing.
    EXPECT_NE(p->PersistentImage().constBits(), p->ScreenImage().constBits());
    EXPECT_EQ(p->PersistentImage().pixel(3, 3), qRgb(0x30, 0x20, 0x10));
    p->Cls();
    EXPECT_EQ(p->PersistentImage().constBits(), p->ScreenImage().constBits());
    p->SetAutoRedraw(true);
    EXPECT_EQ(p->PersistentImage().constBits(), p->ScreenImage().constBits());
}

namespace {

// The counts grow until a test clears them, and painted is the union of the regions since then.
// The event is still passed to the base class, so the widget shows its real contents.
struct CountingPicture : Picture {
    int paints = 0;
    QRegion painted;
    void paintEvent(QPaintEvent* e) override {
        ++paints;
        painted += e->region();
        Picture::paintEvent(e);
    }
};

// Runs the event loop until `done` or a second has passed.
bool runUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    // The condition is asked once more, so a change made by the last round of events counts even
    // if the time has run out.
    return done();
}

// Waits the full time whatever happens, which is what a test needs to show that no further repaint
// follows.
void runFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Shown, first painted and settled, with the counts back to none.
void showAndSettle(CountingPicture& p) {
    p.show();
    // The assertion returns from this helper only and needs it to return void; the calling test
    // continues after a failure.
    ASSERT_TRUE(runUntil([&] { return p.paints > 0; }));
    // Paint events that trail the first one are let through before the counts are cleared, so they
    // are not taken for the effect of later drawing.
    runFor(40);
    p.paints = 0;
    p.painted = QRegion();
}

}  // namespace

// The passes drawn before the program returns to the event loop are one
// repaint of the tiles they touched, not of their bounding box.
TEST(PictureRepaint, ABurstOfPassesIsOneRepaintOfWhatChanged) {
    CountingPicture p;
    p.resize(400, 300);
    p.SetBackColor(0x000000);
    showAndSettle(p);
    const QImage before = p.ScreenImage().copy();
    p.Line(0, 0, 399, 299, 0x00FF00);
    for (int i = 0; i < 20; ++i) glyph(p, 40 + 16 * i, 250 - 9 * i);
    p.Circle(300, 80, 40, 0xFFFFFF);
    // Drawing must not paint by itself. The event loop has not run since the counts were cleared,
    // so a count here would mean an immediate repaint.
    EXPECT_EQ(p.paints, 0);
    ASSERT_TRUE(runUntil([&] { return p.paints > 0; }));
    // Leaves time for a second repaint to arrive, which would make the count 2.
    runFor(60);
    EXPECT_EQ(p.paints, 1);
    int changed = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (p.ScreenImage().pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(p.painted.contains(QPoint(x, y))) << x << "," << y;
            }
    EXPECT_GT(changed, 500);
    long long area = 0;
    // The rectangles of a QRegion do not overlap, so their areas can simply be added.
    for (const QRect& r : p.painted) area += (long long)r.width() * r.height();
    // The corner-to-corner line has the whole picture as its bounding box, 120000 pixels. Staying
    // under 40000 shows that the repaint followed the shapes.
    EXPECT_LT(area, 400 * 300 / 3);
    EXPECT_EQ(p.grab().toImage().convertToFormat(QImage::Format_RGB32), p.ScreenImage());
}

// Drawing on every turn of the event loop repaints at most once a frame
// (16 ms), and the last change is always shown.
TEST(PictureRepaint, PacedToTheFrameAndTheLastChangeShown) {
    CountingPicture p;
    p.resize(200, 100);
    p.SetAutoRedraw(true);
    p.SetBackColor(0x000000);
    showAndSettle(p);
    // Under the XOR pen each dot changes its pixel even after x has wrapped at 200. With the copy
    // pen the second round would put white on white and change nothing.
    p.DrawMode = tk::DrawMode::Xor;
    QElapsedTimer t;
    t.start();
    int turns = 0, x = 0;
    while (t.elapsed() < 300) {
        p.PSet(x % 200, 50, 0xFFFFFF);
        ++x;
        ++turns;
        QApplication::processEvents();
    }
    const qint64 spent = t.elapsed();
    EXPECT_GT(turns, 2 * p.paints);
    // One repaint per 16 ms, with two more allowed for the ends of the interval: 300 ms gives 18 +
    // 2 = 20.
    EXPECT_LE(p.paints, spent / 16 + 2);
    EXPECT_GE(p.paints, 2);
    p.PSet(150, 20, 0x00FF00);  // the last change
    ASSERT_TRUE(runUntil([&] { return p.painted.contains(QPoint(150, 20)); }));
    runFor(40);
    EXPECT_EQ(p.grab().toImage().convertToFormat(QImage::Format_RGB32), p.ScreenImage());
}

namespace {

struct LineCase {
    const char* name;
    double x1, y1, x2, y2;
    tk::DrawStyle style = tk::DrawStyle::Solid;
    int width = 1;
};

// Lines of every slope and direction, long and short, crossing bands of
// tiles, clipped at each edge, dotted and dashed; thick lines and dots.
const std::vector<LineCase>& lineCases() {
    using S = tk::DrawStyle;
    // A line from a point to itself draws nothing because its end is left out, and the outside
    // case stays above row 0; both must leave the image as it was. The case clipped at both ends
    // follows y = x + 100, entering at (0, 100) and leaving at (99, 199).
    static const std::vector<LineCase> cases = {
        {"flat right", 3, 40, 290, 47},      {"flat left", 290, 61, 2, 33},
        {"steep down", 100, 2, 117, 197},    {"steep up", 130, 198, 111, 1},
        {"diagonal", 0, 0, 199, 199},        {"anti-diagonal", 299, 0, 100, 199},
        {"horizontal", 5, 80, 280, 80},      {"vertical", 150, 3, 150, 190},
        {"half slope", 10, 15, 250, 135},    {"short", 40, 31, 43, 33},
        {"one pixel", 70, 70, 71, 71},       {"empty", 70, 70, 70, 70},
        {"clipped left", -400, 20, 250, 180}, {"clipped top", 40, -900, 90, 150},
        {"clipped both", -1e6, -999900, 1e6, 1000100},
        {"clipped right and bottom", 200, 100, 900, 700},
        {"outside", -50, -10, 400, -3},
        {"dashed flat", 2, 190, 297, 150, S::Dash}, {"dashed steep", 280, 5, 260, 195, S::Dash},
        {"dotted clipped", -77, 260, 350, -40, S::Dot}, {"dotted up", 20, 199, 26, 0, S::Dot},
        {"width 2 step", 60, 60, 62, 61, S::Solid, 2}, {"width 2 dot", 90, 31, 90, 31, S::Solid, 2},
        {"width 3 steep", 20, 5, 31, 190, S::Solid, 3},
        {"width 5 clipped", -20, 150, 320, 10, S::Solid, 5},
    };
    return cases;
}

}  // namespace

// A line drawn alone goes straight onto the image; composed with another
// shape it goes through the scratch. Both give the same pixels under the
// copy and the XOR pen, drawn once and again in another colour (a thick
// line's rows kept from the first time), and a shown picture repaints
// every pixel the line changed.
TEST(PictureRaster, LineAloneIsTheComposedLine) {
    for (const tk::DrawMode mode : {tk::DrawMode::Copy, tk::DrawMode::Xor}) {
        for (const LineCase& c : lineCases()) {
            SCOPED_TRACE(std::string(c.name) + (mode == tk::DrawMode::Xor ? " xor" : " copy"));
            CountingPicture alone;
            alone.resize(300, 200);
            alone.SetBackColor(0x203040);
            showAndSettle(alone);
            auto composed = makePicture(300, 200);
            composed->SetBackColor(0x203040);
            for (Picture* p : {static_cast<Picture*>(&alone), composed.get()}) {
                p->DrawMode = mode;
                p->DrawStyle = c.style;
                p->DrawWidth = c.width;
            }
            const QImage before = alone.ScreenImage().copy();
            for (const Color color : {Color(0x40FFC0), Color(0xC01040)}) {
                alone.Line(c.x1, c.y1, c.x2, c.y2, color);
                // The group covers only the composed picture and closes at the end of each turn,
                // so the first colour is on its image before the second one is drawn.
                tk::XorGroup g(*composed);
                composed->Line(c.x1, c.y1, c.x2, c.y2, color);
                composed->PSet(299, 199, 0x0000FF);  // a second shape: the scratch
            }
            // A line that changes nothing may never cause a repaint, so an unchanged image also
            // ends the wait.
            ASSERT_TRUE(runUntil([&] { return alone.ScreenImage() == before || alone.paints > 0; }));
            int wrong = 0, unpainted = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 300; ++x) {
                    // The extra dot at (299, 199) is on the composed picture alone. At the
                    // greatest width, 5, it reaches 2 pixels back to 297 and 197, so that corner
                    // is left out.
                    if (x >= 297 && y >= 197) continue;
                    const QRgb got = alone.ScreenImage().pixel(x, y);
                    if (got != composed->ScreenImage().pixel(x, y)) ++wrong;
                    if (got != before.pixel(x, y) && !alone.painted.contains(QPoint(x, y))) ++unpainted;
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(unpainted, 0);
        }
    }
}

namespace {

// One step of a drawing sequence, applied alike to two pictures.
using DrawOp = std::function<void(Picture&)>;

// A fan of thin copy-pen lines from a sun to a body that moves a few pixels
// now and then, most drawn again unchanged, among heads, dots, boxes,
// circles, XOR lines, text and clears over them.
std::vector<DrawOp> fanSequence(unsigned seed, int count) {
    // The steps are generated once and the caller applies the same list to both pictures. The seed
    // makes a failure repeatable with one standard library, but the distribution's results may
    // differ between libraries; the test needs equal pictures, not a particular sequence.
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const std::array<Color, 4> colors = {0x40FFC0, 0xC01040, 0x00FF00, 0xFFFFFF};
    const std::array<tk::DrawStyle, 3> styles = {tk::DrawStyle::Solid, tk::DrawStyle::Dash,
                                                 tk::DrawStyle::Dot};
    int sx = 150, sy = 100, bx = 260, by = 40;
    Color color = colors[0];
    tk::DrawStyle style = tk::DrawStyle::Solid;
    std::vector<DrawOp> ops;
    auto line = [&](int x1, int y1, int x2, int y2, Color c, tk::DrawStyle st, int width, tk::DrawMode mode) {
        // Captures by value, because the steps run after this function has returned and the body,
        // sun and colours keep changing while the list is built.
        ops.push_back([=](Picture& p) {
            p.DrawMode = mode;
            p.DrawWidth = width;
            p.DrawStyle = st;
            p.Line(x1, y1, x2, y2, c);
        });
    };
    // Reads the current state by reference when called, and the step it adds then holds those
    // values fixed.
    auto fan = [&] { line(sx, sy, bx, by, color, style, 1, tk::DrawMode::Copy); };
    for (int i = 0; i < count; ++i) {
        const int r = pick(0, 99);
        const int nx = bx + pick(-12, 12), ny = by + pick(-12, 12);  // near the body
        // The value r, from 0 to 99, shares out the kinds of step: 40 in 100 repeat the fan line
        // unchanged, 6 move the body by up to 3 pixels first, and the rest draw over it or change
        // the picture.
        if (r < 40) {
            fan();
        } else if (r < 46) {
            // The body may go up to 40 pixels beyond a 300 by 200 picture, so clipped fan lines
            // are repeated as well.
            bx = std::clamp(bx + pick(-3, 3), -40, 340);
            by = std::clamp(by + pick(-3, 3), -40, 240);
            fan();
        } else if (r < 48) {
            color = colors[std::size_t(pick(0, 3))];
            style = styles[std::size_t(pick(0, 2))];
            fan();
        } else if (r < 50) {
            sx = pick(-20, 320), sy = pick(-20, 220), bx = pick(-40, 340), by = pick(-40, 240);
            fan();
        } else if (r < 56) {  // the head
            line(bx, by, nx, ny, colors[std::size_t(pick(0, 3))], tk::DrawStyle::Solid, pick(2, 4),
                 tk::DrawMode::Copy);
        } else if (r < 60) {  // another thin line across, then the fan again
            line(nx, ny, pick(0, 299), pick(0, 199), colors[std::size_t(pick(0, 3))],
                 styles[std::size_t(pick(0, 2))], 1, tk::DrawMode::Copy);
        } else if (r < 67) {
            // Half of these XOR lines lie on the fan line itself, with the same ends, so they
            // alter just the pixels that a repeated copy line has to restore.
            const bool same = pick(0, 1);
            line(same ? sx : nx, same ? sy : ny, same ? bx : pick(0, 299), same ? by : pick(0, 199),
                 colors[std::size_t(pick(0, 3))], styles[std::size_t(pick(0, 2))], pick(1, 2),
                 tk::DrawMode::Xor);
        } else if (r < 73) {
            const int w = pick(1, 3);
            const auto mode = pick(0, 3) ? tk::DrawMode::Copy : tk::DrawMode::Xor;
            const Color c = colors[std::size_t(pick(0, 3))];
            ops.push_back([=](Picture& p) {
                p.DrawMode = mode;
                p.DrawWidth = w;
                p.PSet(nx, ny, c);
            });
        } else if (r < 79) {
            const auto box = pick(0, 1) ? tk::BoxMode::Box : tk::BoxMode::BoxFilled;
            const auto mode = pick(0, 3) ? tk::DrawMode::Copy : tk::DrawMode::Xor;
            const int x2 = nx + pick(-20, 20), y2 = ny + pick(-20, 20), w = pick(1, 2);
            const Color c = colors[std::size_t(pick(0, 3))];
            ops.push_back([=](Picture& p) {
                p.DrawMode = mode;
                p.DrawWidth = w;
                p.DrawStyle = tk::DrawStyle::Solid;
                p.Line(nx, ny, x2, y2, c, box);
            });
        } else if (r < 85) {
            const auto mode = pick(0, 3) ? tk::DrawMode::Copy : tk::DrawMode::Xor;
            const auto fill = pick(0, 1) ? tk::FillStyle::Solid : tk::FillStyle::Transparent;
            const int rad = pick(1, 30), w = pick(1, 3);
            const Color c = colors[std::size_t(pick(0, 3))], f = colors[std::size_t(pick(0, 3))];
            ops.push_back([=](Picture& p) {
                p.DrawMode = mode;
                p.DrawWidth = w;
                p.FillStyle = fill;
                p.FillColor = f;
                p.Circle(nx, ny, rad, c);
                // Puts the fill back to transparent, as the box steps do not set FillStyle and
                // would otherwise depend on the last circle.
                p.FillStyle = tk::FillStyle::Transparent;
            });
        } else if (r < 91) {
            const auto mode = pick(0, 2) ? tk::DrawMode::Copy : tk::DrawMode::Xor;
            const bool transparent = pick(0, 1);
            const Color c = colors[std::size_t(pick(0, 3))];
            ops.push_back([=](Picture& p) {
                p.DrawMode = mode;
                p.ForeColor = c;
                p.FontTransparent = transparent;
                p.CurrentX = nx - 10;
                p.CurrentY = ny - 6;
                p.Print("Wq8", false);
            });
        } else if (r < 95) {  // several shapes in one pass, the fan among them
            const Color c = colors[std::size_t(pick(0, 3))];
            ops.push_back([=](Picture& p) {
                // The mode, width and style change while the group is open, so the fan line here
                // is one part of a larger pass.
                tk::XorGroup g(p);
                p.DrawMode = tk::DrawMode::Copy;
                p.DrawWidth = 1;
                p.DrawStyle = style;
                p.Line(sx, sy, bx, by, c);
                p.DrawWidth = 3;
                p.Line(bx, by, nx, ny, 0x0000FF);
            });
        } else if (r < 97) {
            ops.push_back([](Picture& p) { p.Cls(); });
        } else if (r < 98) {
            const Color back = pick(0, 1) ? 0x203040 : 0x102030;
            ops.push_back([=](Picture& p) { p.SetBackColor(back); });
        } else if (r < 99) {
            const int w = pick(0, 1) ? 300 : 270, h = pick(0, 1) ? 200 : 180;
            ops.push_back([=](Picture& p) { p.resize(w, h); });
        } else {
            const bool on = pick(0, 1);
            ops.push_back([=](Picture& p) { p.SetAutoRedraw(on); });
        }
    }
    return ops;
}

void drawBackground(Picture& p) {
    p.SetBackColor(0x203040);
    p.SetAutoRedraw(true);
    // The factor is at most 197, and 197 * 0x010203 = 0xC68C4F, so the colours stay within 24 bits
    // and differ from line to line.
    for (int y = 0; y < 200; y += 7) p.Line(0, y, 299, 199 - y, Color(0x010203 * (y + 1)));
    // From here on drawing goes to the screen alone, and a later Cls brings these lines back.
    p.SetAutoRedraw(false);
}

}  // namespace

// A thin copy-pen line drawn again over itself is drawn only where anything
// was drawn since: the image is what drawing each shape in a pass of its own
// gives (a line inside a group never repeats the last one put on the image),
// and every pixel changed is repainted.
TEST(PictureRaster, LineDrawnAgainIsTheLineDrawnAfresh) {
    struct Case {
        const char* name;
        bool shown;
        bool background;  // AutoRedraw off over a persistent picture
        unsigned seed;
    };
    const Case cases[] = {
        {"shown", true, false, 1},
        {"hidden", false, false, 2},
        {"shown over a background", true, true, 3},
        {"hidden over a background", false, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingPicture memo;
        memo.resize(300, 200);
        auto fresh = makePicture(300, 200);
        for (Picture* p : {static_cast<Picture*>(&memo), fresh.get()}) {
            if (c.background) drawBackground(*p);
            else p->SetAutoRedraw(true);
        }
        if (c.shown) showAndSettle(memo);
        const std::vector<DrawOp> ops = fanSequence(c.seed, 3000);
        // Comparing after each step would be slow and comparing only at the end would say little,
        // so 3000 steps are checked in 50 rounds of 60.
        constexpr int kRound = 60;
        for (std::size_t i = 0; i < ops.size(); i += kRound) {
            const QImage before = memo.ScreenImage().copy();
            memo.paints = 0;
            memo.painted = QRegion();
            for (std::size_t k = i; k < std::min(ops.size(), i + kRound); ++k) {
                ops[k](memo);
                // The same step runs bare on one picture and inside a group on the other. Steps
                // that open a group themselves just nest in this one.
                fresh->BeginGroup();
                ops[k](*fresh);
                fresh->EndGroup();
            }
            const QImage& got = memo.ScreenImage();
            const QImage& want = fresh->ScreenImage();
            // Steps can resize the picture, so the sizes must agree before pixels are read by
            // position.
            ASSERT_EQ(got.size(), want.size()) << "after op " << i + kRound;
            int wrong = 0, unpainted = 0;
            for (int y = 0; y < got.height(); ++y)
                for (int x = 0; x < got.width(); ++x)
                    if (got.pixel(x, y) != want.pixel(x, y)) ++wrong;
            ASSERT_EQ(wrong, 0) << "after op " << i + kRound;
            // A hidden picture has no repaints to check, and after a change of size the earlier
            // image cannot be compared pixel by pixel.
            if (!c.shown || before.size() != got.size()) continue;
            memo.HandOver();
            ASSERT_TRUE(runUntil([&] { return got == before || memo.paints > 0; }));
            QApplication::processEvents();
            for (int y = 0; y < got.height(); ++y)
                for (int x = 0; x < got.width(); ++x)
                    if (got.pixel(x, y) != before.pixel(x, y) && !memo.painted.contains(QPoint(x, y)))
                        ++unpainted;
            ASSERT_EQ(unpainted, 0) << "after op " << i + kRound;
        }
    }
}
