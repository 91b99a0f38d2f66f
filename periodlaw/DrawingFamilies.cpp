// The drawing families and their table per window.
#include "periodlaw/DrawingFamilies.h"

#include <cmath>

#include "shared/suite/Glyphs.h"
#include "shared/suite/Suite.h"

namespace periodlaw {

using orv::CopyPen;
using orv::XorPen;

namespace {

// Supplies the colours and head styles of the five windows and paints the heads, traces, marks,
// stars and sun with them. A Drawing takes its window's profile, and ApplySkyColors and
// ChooseHeadStyle turn it into the current colours and head radius. Heads are XORed so that a
// second identical drawing removes them; HeadsOn records whether they are on the picture, and
// slots 0 and 1 of Body and Ref hold the current and previous pixels. Code that paints permanently
// therefore erases the heads first and puts them back afterwards.
constexpr Color Black = tk::RGB(0, 0, 0), White = tk::RGB(255, 255, 255),
                Red = tk::RGB(255, 0, 0), Green = tk::RGB(0, 255, 0),
                Blue = tk::RGB(0, 0, 255), Yellow = tk::RGB(255, 255, 0),
                Cyan = tk::RGB(0, 255, 255), Magenta = tk::RGB(255, 0, 255),
                Navy = tk::RGB(0, 0, 128), Maroon = tk::RGB(128, 0, 0),
                Olive = tk::RGB(128, 128, 0), Teal = tk::RGB(0, 128, 128),
                Purple = tk::RGB(128, 0, 128), Grey = tk::RGB(128, 128, 128),
                Orange = tk::RGB(255, 128, 0);

// The dark column is the same in four windows; the list windows' planet
// trace is an orbit colour (left black here).
constexpr SkyColors Dark(Color referenceHead = Blue, Color planetTrace = Black) {
    return {.background = Black, .brightHead = White, .planetHead = Red,
            .referenceHead = referenceHead, .outline = White, .mark = Maroon,
            .planetTrace = planetTrace, .referenceTrace = Green, .sunFill = Orange,
            .sunOutline = White, .predicted = Grey, .text = White};
}

constexpr SkyColors Light(Color bright, Color planet, Color reference, Color outline,
                          Color mark, Color sunFill, Color sunOutline,
                          Color planetTrace = Black) {
    return {.background = White, .brightHead = bright, .planetHead = planet,
            .referenceHead = reference, .outline = outline, .mark = mark,
            .planetTrace = planetTrace, .referenceTrace = Blue, .sunFill = sunFill,
            .sunOutline = sunOutline, .predicted = Grey, .text = Black};
}

// Indexed by the window's number in DrawingProfileOf, so the rows must stay in the order of the
// Window values. Fields a row leaves out take the defaults of DrawingProfile.
const DrawingProfile kProfiles[kWindows] = {
    {.window = Window::FormM,
     .dark = Dark(Blue, Yellow),
     .white = Light(Red, Red, Green, Blue, Olive, Teal, Black, Black),
     .brightFactor = 0.75f, .rings = true},
    {.window = Window::CPseq,
     .dark = Dark(),
     .white = Light(White, Green, Cyan, Blue, Blue, Teal, Black),
     .orbitColours = true, .brightFactor = 0.85f, .rings = true, .brightHeadAtStart = true},
    {.window = Window::CPsim,
     .dark = Dark(),
     .white = Light(White, Green, Cyan, Blue, Blue, Olive, Black),
     .orbitColours = true, .brightFactor = 0.75f, .rings = false, .brightHeadAtStart = true},
    {.window = Window::ARseq,
     .dark = Dark(),
     .white = Light(Yellow, Blue, Red, Grey, Blue, Teal, Grey),
     .orbitColours = true, .brightFactor = 0.85f, .rings = true,
     .starFactor = 100, .starsOverScreenHeight = true, .brightHeadAtStart = true},
    {.window = Window::ARsim,
     .dark = Dark(Navy),
     .white = Light(Red, Red, Cyan, Blue, Olive, Teal, Black),
     .orbitColours = true, .brightFactor = 0.75f, .rings = false, .brightHeadAtStart = true},
};

constexpr std::array<Color, 5> kOrbitDark = {Olive, Yellow, Cyan, Red, Magenta};
constexpr std::array<Color, 5> kOrbitWhite = {Purple, Navy, Teal, Olive, Red};

}  // namespace

const DrawingProfile& DrawingProfileOf(Window window) { return kProfiles[int(window)]; }

Color OrbitColor(int k, bool dark) {
    // Colours repeat after five orbits: k = 1 and k = 6 both give index 1, k = 5 gives 0. The
    // added 5 keeps a negative k in range, as % keeps its sign: -1 becomes 4.
    const int i = ((k % 5) + 5) % 5;
    return dark ? kOrbitDark[i] : kOrbitWhite[i];
}

Drawing::Drawing(const DrawingProfile& profile, tk::Canvas& picture)
    : Profile(profile), Picture1(picture) {
    // Comes first because the head style takes its colours from C.
    ApplySkyColors(true);
    ChooseHeadStyle(profile.brightHeadAtStart);
}

void Drawing::ApplySkyColors(bool darkSky) {
    C = darkSky ? Profile.dark : Profile.white;
    Picture1.ForeColor = C.text;
    Picture1.SetBackColor(C.background);
    // A cleared picture holds no heads.
    HeadsOn = false;
    // The head colours are copies out of C, so they have to be taken again for the new sky.
    ChooseHeadStyle(Bright);
}

// Derives the head radius from Rp as it is now, so it must be called again after Rp changes, and
// only while the heads are off. With Rp = 8 a bright head gets 7 at factor 0.85 and 6 at 0.75; a
// plain one gets 7 with rings and 8 without.
void Drawing::ChooseHeadStyle(bool bright) {
    Bright = bright;
    if (bright) {
        Rh = tk::CInt(Profile.brightFactor * Rp);
        BodyHeadColor = RefHeadColor = C.brightHead;
    } else {
        Rh = Profile.rings ? Integer(Rp - 1) : Rp;
        BodyHeadColor = C.planetHead;
        RefHeadColor = C.referenceHead;
    }
}

void Drawing::DrawStarField(double formWidthTwips, double formHeightTwips,
                            double screenWidthTwips, double screenHeightTwips, tk::Rnd& rnd) {
    const double W = tk::CInt(Picture1.ScaleWidth()), H = tk::CInt(Picture1.ScaleHeight());
    Picture1.Cls();
    HeadsOn = false;
    const double outer = formWidthTwips + formHeightTwips;
    int n = 0;
    if (Profile.starsOverScreenHeight) {
        // Half the factor times the form's width plus height over the screen height: factor 100,
        // 18000 twips and a screen of 12000 give 75. An unknown height of 0 skips the division and
        // leaves n at 0.
        if (screenHeightTwips > 0) n = tk::CInt(Profile.starFactor * outer / screenHeightTwips / 2);
    } else {
        n = orv::StarCount(Profile.starFactor, outer, screenWidthTwips);
    }
    if (n < 0) return;
    CopyPen(Picture1);
    // One more than n is asked for, so n = 0 still puts a star in the sky.
    orv::DrawStarField(Picture1, n + 1, W, H, rnd);
}

void Drawing::DrawSky(bool stars, double formWidthTwips, double formHeightTwips,
                      double screenWidthTwips, double screenHeightTwips, tk::Rnd& rnd) {
    if (stars) {
        DrawStarField(formWidthTwips, formHeightTwips, screenWidthTwips, screenHeightTwips, rnd);
    } else {
        Picture1.Cls();
        // The wipe took the heads along; with the flag left on, the next HideHeads would paint
        // them instead of erasing.
        HeadsOn = false;
    }
}

void Drawing::DrawSunAndAxes() {
    CopyPen(Picture1);
    // The disc goes first so that the axes stay visible across the sun.
    orv::FilledDisc(Picture1, x0, y0, Rs, C.sunFill, C.sunOutline);
    const Color axes = tk::RGB(128, 128, 128);
    Picture1.Line(x0, 0, x0, Picture1.ScaleHeight(), axes);
    Picture1.Line(0, y0, Picture1.ScaleWidth(), y0, axes);
}

// Draws a head, or erases it when repeated at the same pixel with the same radius and colours. It
// leaves the XOR pen set, so callers go back to CopyPen before painting anything permanent.
void Drawing::XorHead(double px, double py, Color fill) {
    XorPen(Picture1);
    tk::XorGroup group(Picture1);
    orv::Disc(Picture1, px, py, Rh, fill, C.outline);
    if (RingsDrawn()) orv::Ring(Picture1, px, py, Rp, C.outline);
}

// The speed must not be zero, as the direction is found by dividing by it. Velocity y points up
// and picture y down, hence the opposite signs in the y terms.
void Drawing::VelocityArrow(Integer sx, Integer sy, double vx, double vy, Single kv,
                            Integer La, Integer Wa) {
    CopyPen(Picture1);
    const double speed = std::sqrt(vx * vx + vy * vy);
    const Integer Fx = tk::CInt(sx + vx * kv), Fy = tk::CInt(sy - vy * kv);
    const Single ux = Single(vx / speed), uy = Single(vy / speed);
    // B lies La back from the tip along the shaft, and Q lies Wa to one side of it. From (100,
    // 100) with v = (1, 0), kv = 40, La = 8 and Wa = 3: tip (140, 100), B (132, 100), Q (132, 97).
    const Integer Bx = tk::CInt(Fx - La * ux), By = tk::CInt(Fy + La * uy);
    const Integer Qx = tk::CInt(Bx - Wa * uy), Qy = tk::CInt(By - Wa * ux);
    const Color c = C.sunOutline;
    Picture1.Line(sx, sy, Fx, Fy, c);
    Picture1.Line(Fx, Fy, Qx, Qy, c);
    // The other barb ends at Q mirrored in B, here (132, 103).
    Picture1.Line(Fx, Fy, 2 * Bx - Qx, 2 * By - Qy, c);
}

void Drawing::MarkDisc(double px, double py) {
    CopyPen(Picture1);
    orv::FilledDisc(Picture1, px, py, Rp, C.mark, C.outline);
}

// Sets both slots, so the next trace starts here and not at an earlier orbit's last pixel. Nothing
// is drawn, so the heads must be hidden beforehand.
void Drawing::PlaceHeads(Integer px, Integer py) {
    Body.SetBoth(px, py);
    Ref.SetBoth(px, py);
}

void Drawing::ShowHeads() {
    // Drawing twice in XOR would wipe the heads, so a repeated call has to do nothing.
    if (HeadsOn) return;
    XorHead(Body.x[0], Body.y[0], BodyHeadColor);
    XorHead(Ref.x[0], Ref.y[0], RefHeadColor);
    CopyPen(Picture1);
    HeadsOn = true;
}

void Drawing::HideHeads() {
    if (!HeadsOn) return;
    XorHead(Body.x[0], Body.y[0], BodyHeadColor);
    XorHead(Ref.x[0], Ref.y[0], RefHeadColor);
    CopyPen(Picture1);
    HeadsOn = false;
}

void Drawing::MoveHeads(Integer bx, Integer by, Integer rx, Integer ry, Color bodyTrace,
                        bool traces) {
    // Ageing comes before setting, as the old pixels in slot 1 are needed both to erase the heads
    // and to start the traces.
    Body.Age();
    Ref.Age();
    Body.Set(bx, by);
    Ref.Set(rx, ry);
    if (HeadsOn) {
        XorHead(Body.x[1], Body.y[1], BodyHeadColor);
        XorHead(Ref.x[1], Ref.y[1], RefHeadColor);
    }
    // Traces are drawn between erasing and redrawing; a line copied through a visible head would
    // leave remnants when that head is erased.
    if (traces) {
        CopyPen(Picture1, TraceWidth);
        Picture1.Line(Body.x[1], Body.y[1], bx, by, bodyTrace);
        Picture1.Line(Ref.x[1], Ref.y[1], rx, ry, C.referenceTrace);
        Picture1.DrawWidth = 1;
    }
    XorHead(bx, by, BodyHeadColor);
    XorHead(rx, ry, RefHeadColor);
    HeadsOn = true;
    CopyPen(Picture1);
}

// Moves only the body's head to the mark and leaves the reference head where it is. The disc is
// stamped while the body's head is off, and the next MoveHeads starts its trace from this pixel.
void Drawing::TimeMark(Integer bx, Integer by) {
    Body.Age();
    Body.Set(bx, by);
    if (HeadsOn) XorHead(Body.x[1], Body.y[1], BodyHeadColor);
    MarkDisc(bx, by);
    if (HeadsOn) XorHead(bx, by, BodyHeadColor);
    CopyPen(Picture1);
}

void Drawing::MoveBodyHead(Integer bx, Integer by) {
    Body.Age();
    Body.Set(bx, by);
    // The position is stored even when the heads are hidden, so a later ShowHeads puts the body at
    // the new place.
    if (HeadsOn) {
        XorHead(Body.x[1], Body.y[1], BodyHeadColor);
        XorHead(bx, by, BodyHeadColor);
    }
    CopyPen(Picture1);
}

void Drawing::ToggleBrightHead(bool bright) {
    const bool shown = HeadsOn;
    // Erased with the old radius and colours; after ChooseHeadStyle the XOR would no longer match
    // what is on the picture.
    HideHeads();
    ChooseHeadStyle(bright);
    if (shown) ShowHeads();
}

}  // namespace periodlaw
