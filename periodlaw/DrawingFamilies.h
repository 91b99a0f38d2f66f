// periodlaw's drawing families, one implementation for the five windows
// with a table of their differences: the dark and white colour roles, the
// five orbit colours of the list windows, the star field, the sun and axes,
// the heads of the moving body and the reference body (XOR discs composed
// with their rings) with copy-pen traces, the time marks and the Bright
// Head toggle. The window layer hands it the picture. No Qt here.
#pragma once

#include <array>

#include "periodlaw/PERIODLAW_GLB.h"
#include "toolkit/Canvas.h"

namespace periodlaw {

using tk::Color;

// One colour scheme of a window.
struct SkyColors {
    Color background = 0, brightHead = 0, planetHead = 0, referenceHead = 0, outline = 0,
          mark = 0, planetTrace = 0, referenceTrace = 0, sunFill = 0, sunOutline = 0,
          predicted = 0;
    Color text = 0;  // the picture's text colour
};

struct DrawingProfile {
    Window window = Window::FormM;
    SkyColors dark, white;
    // The body's trace takes the current orbit's colour of the list, not
    // the planet trace role.
    bool orbitColours = false;
    float brightFactor = 0.75f;  // c: the bright head's radius is CInt(c Rp)
    bool rings = false;          // a ring of radius Rp round each head while Bright Head is clear
    // Stars: n = CInt(starFactor (form width + height) / the screen's width),
    // or over the screen's height.
    double starFactor = 50;
    bool starsOverScreenHeight = false;
    // The window's Bright Head flag when it opens (FormM: the module's).
    bool brightHeadAtStart = false;
};

const DrawingProfile& DrawingProfileOf(Window window);

// The list windows' orbit colour of orbit k (1, 2, ...): entry k mod 5.
Color OrbitColor(int k, bool dark);

// Pixel positions of a head: [0] where it is drawn now, [1] before.
struct PixelPair {
    std::array<Integer, 2> x{}, y{};
    void Age() { x[1] = x[0], y[1] = y[0]; }
    void Set(Integer px, Integer py) { x[0] = px, y[0] = py; }
    void SetBoth(Integer px, Integer py) { x = {px, px}, y = {py, py}; }
};

class Drawing {
public:
    Drawing(const DrawingProfile& profile, tk::Canvas& picture);

    const DrawingProfile& Profile;
    tk::Canvas& Picture1;

    SkyColors C;  // the scheme in force
    Integer x0 = 0, y0 = 0;   // the sun's pixel
    Integer Rs = 12, Rp = 5, Rh = 4;
    Color BodyHeadColor = 0, RefHeadColor = 0;
    Integer TraceWidth = 1;
    bool Bright = false;      // the head style chosen last
    PixelPair Body, Ref;
    // Both heads are XOR-drawn at their [0] pixels; nothing else removes them.
    bool HeadsOn = false;

    // The scheme of DarkSkyOn, the picture's text and background colours
    // (setting the background clears the picture).
    void ApplySkyColors(bool darkSky);
    // Rh and the head colours for a Bright Head flag.
    void ChooseHeadStyle(bool bright);

    // Clears the picture and sprinkles n + 1 pairs of stars, n from the
    // form's outer size and the screen's, in twips.
    void DrawStarField(double formWidthTwips, double formHeightTwips, double screenWidthTwips,
                       double screenHeightTwips, tk::Rnd& rnd);
    // The star field when stars is set, else a cleared picture.
    void DrawSky(bool stars, double formWidthTwips, double formHeightTwips,
                 double screenWidthTwips, double screenHeightTwips, tk::Rnd& rnd);
    // The sun at (x0, y0) and the two grey axes through it.
    void DrawSunAndAxes();

    // Both heads' pixels, now and before, at one point (nothing drawn).
    void PlaceHeads(Integer px, Integer py);
    // Both heads drawn at their current pixels, unless they are already.
    void ShowHeads();
    void HideHeads();
    // After a group of steps: the heads from their pixels to the new ones,
    // with trace segments behind them when traces is set.
    void MoveHeads(Integer bx, Integer by, Integer rx, Integer ry, Color bodyTrace, bool traces);
    // A time mark of the body at (bx, by), its head moved there.
    void TimeMark(Integer bx, Integer by);
    // The body's head alone moved to (bx, by), with no trace.
    void MoveBodyHead(Integer bx, Integer by);
    // The heads redrawn in place in the style of the new flag.
    void ToggleBrightHead(bool bright);

    // One head (disc and, in its style, ring) XORed at (px, py) in one pass.
    void XorHead(double px, double py, Color fill);
    // The start velocity (vx, vy) as an arrow from (sx, sy), kv pixels per
    // unit of speed, its head La long and 2 Wa wide, in the sun's outline.
    void VelocityArrow(Integer sx, Integer sy, double vx, double vy, Single kv, Integer La,
                       Integer Wa);
    // A copy-pen time-mark disc.
    void MarkDisc(double px, double py);
    bool RingsDrawn() const { return Profile.rings && !Bright; }
};

}  // namespace periodlaw
