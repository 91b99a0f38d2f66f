// thrustlab's pictures, drawn through tk::Canvas: the inertial view (its two
// scales, sizes and colour sets, the planet, atmosphere, station orbit,
// dial, axes and star field, the trace ring, XOR heads, period, crash and
// impulse marks, velocity arrows and the predicted orbit with its apse line)
// and the relative-motion window in the frame turning with the station (its
// local and global scales, the rotation arrow, the probe's loops and its
// impulse arrows). These are Form_Mnv's and Form_Rel's fields and
// procedures that need no window; the window layer owns the object, hands it
// its pictures and forwards the menus. No Qt here.
#pragma once

#include <array>
#include <string>

#include "thrustlab/ManeuverRun.h"
#include "toolkit/Canvas.h"

namespace thrustlab {

using Color = tk::Color;

// A pixel position: [0] current, [1] previous. 32-bit, so that a deep zoom
// cannot wrap a far point onto the picture.
struct PixelPair {
    std::array<Long, 2> x{}, y{};
    void Age() { x[1] = x[0], y[1] = y[0]; }
};

// A mapped coordinate as a pixel: clamped, then rounded half to even.
Long PixelOf(double v);

class ThrustlabScene : public ThrustlabPictures {
public:
    ThrustlabScene(ManeuverRun& run, tk::Canvas& picture1);

    ManeuverRun& Run;
    THRUSTLAB2& M;
    tk::Canvas& Picture1;
    tk::Canvas* PicRel = nullptr;  // the relative-motion window's picture, once it exists
    tk::Canvas* PrinterSheet = nullptr;  // the printer in printer pixels, during a job
    // Never seeded: each start shows the same sky.
    tk::Rnd Random;

    // ---- colour roles (ApplySkyColors) ------------------------------------------------
    Color SkyColor = 0, ForeColor = 0, ProbeBrightFill = 0, ProbeFill = 0, StationBrightFill = 0,
          StationFill = 0, ProbeOutline = 0, ProbeTraceColor = 0, StationTraceColor = 0,
          NewVelocityColor = 0, PlanetFill = 0, ProbeMarkFill = 0, PredictedColor = 0;
    static constexpr Color AtmosphereColor = tk::RGB(255, 0, 0);
    static constexpr Color AxesColor = tk::RGB(128, 128, 128);
    static constexpr Color CrashProbeFill = tk::RGB(255, 0, 0);
    // The fills of the heads in use (bright or not).
    Color ProbeHeadFill = 0, StationHeadFill = 0;

    // ---- the inertial view's scale and sizes ------------------------------------------------
    Single ViewScale = 1, X0 = 0, Y0 = 0;  // pixels per unit; the planet centre's pixel
    Single PlanetRadiusPx = 0;
    Integer StationHeadRadius = 5, ProbeHeadRadius = 4;  // the probe's is the mark radius
    Integer StationRingRadius = 6, ProbeRingRadius = 5;
    Integer StationRadius = 5, ProbeRadius = 4;            // in use (Bright Head: 0.75)
    Single ArrowScale = 1;
    Integer ArrowHeadLength = 10, ArrowHalfWidth = 3;
    Integer DialRadius = 10;
    Integer DialX = 0, DialY = 0;
    std::array<Long, 2> DialEndX{}, DialEndY{};  // [0] current, [1] previous
    PixelPair Station, Probe;

    // ---- the relative-motion window ---------------------------------------------------------
    Single RelScale = 1, RelOriginX = 0, RelOriginY = 0;
    Long RelStationX = 0, RelStationY = 0;
    PixelPair RelProbe;

    // ---- the printed figures (printer pixels) ---------------------------------------------------
    Single PrintScale = 1, PrintRelScale = 1;      // S1, S2
    Single PrintX0 = 0, PrintY0 = 0, PrintRelX0 = 0, PrintRelY0 = 0;
    Single PrintArrowScale = 1;
    Single PrintPlanetRadius = 0, PrintRelPlanetRadius = 0;  // P1, P2
    Single PrintStationRadius = 0, PrintMarkRadius = 0;      // s, m
    Integer PrintArrowHead = 0;                              // L
    struct PaperPair {
        std::array<Single, 2> x{}, y{};
        void Age() { x[1] = x[0], y[1] = y[0]; }
    } PaperStation, PaperProbe, PaperRel;
    // Each figure's box on paper: its widened bounds within its share of
    // the figure area. The impulses and period marks, printed from step 0,
    // are cut to it.
    struct PaperBox {
        double L = 0, T = 0, R = 0, B = 0;
    } PrintBox, PrintRelBox;

    // ---- ThrustlabPictures --------------------------------------------------------------------
    void SetHeadStyle() override;
    void ScaleToMaxHeight() override;
    void ScaleToBounds() override;
    void ScaleRelativeView() override;
    void FitRelativeToBounds() override;
    void DrawMain() override;
    void DrawRelativeWindow() override;
    void ResetDialHand() override;
    void MoveDialHand() override;
    void DrawTick() override;
    void DrawPeriodMarks() override;
    void DrawCrash() override;
    void ImpulseBefore() override;
    void ImpulseAfter() override;
    void ReplaceText(const std::string& oldText, const std::string& newText) override;
    // The flight re-run from its start without showing it, the interval
    // from PrintBeginStep to PrintEndStep drawn on the printer sheet.
    void PrintReplay() override;

    // ---- the printed figures ----------------------------------------------------------------------
    void ComputePrintScales();
    void LayoutPrintFigures();
    void PrintImpulse();
    void PrintPredictedOrbit();
    void PrintArrow(double tailX, double tailY, double u, double w, double scale);

    // ---- drawing ------------------------------------------------------------------------------
    void ApplySkyColors();
    void PlaceClockDial();
    void DrawStarField(tk::Canvas& pic, double pictureTwips);
    void DrawPlanet();
    // The orbit predicted from the probe's state, with its apse line and
    // empty focus; false (nothing drawn) for an open or a too large orbit.
    bool DrawPredictedOrbit();
    // An arrow from the probe of the vector (u, w) at the arrow scale.
    void DrawVelocityArrow(double u, double w, Color c);
    void DrawRelativeArrow(double u, double w, Color c);
    // " Relative Motion (<RelScale / ViewScale>: 1)"
    std::string RelativeCaption() const;

    // ---- menus ----------------------------------------------------------------------------------
    void Mnu_Rescale_Click();
    void Mnu_Zoom_Click(double factor);  // 0.8 in, 1.25 out
    void Mnu_Predicted_Click();
    void Mnu_DarkSky_Click();
    // The main window's "&Local" / "&Global" of "&Relative Motion".
    void Mnu_RelativeLocal_Click();
    void Mnu_RelativeGlobal_Click();
    // The relative window's own menus.
    void Rel_Local_Click();
    void Rel_Global_Click();
    void Rel_Rescale_Click();
    void Rel_Zoom_Click(double factor);  // 1.25 in, 0.8 out
    void Rel_Close_Click();
    // The main window resized in the normal state: the scale again and the
    // picture drawn.
    void Form_Resized();

    // ---- mappings -----------------------------------------------------------------------------
    Long ViewX(double x) const { return PixelOf(X0 + x * ViewScale); }
    Long ViewY(double y) const { return PixelOf(Y0 - y * ViewScale); }
    Long RelPixelX(double u) const { return PixelOf(RelOriginX + u * RelScale); }
    Long RelPixelY(double w) const { return PixelOf(RelOriginY - (w + 1) * RelScale); }

private:
    bool RelOn() const { return M.RelWindowOn && PicRel != nullptr; }
    ThrustlabWindows& Win() const { return Run.Window(); }
    void ComputeSizes(bool fromBounds);
    void DrawDial();
    void DrawDialHand(Color c);
    void TraceFromRing(tk::Canvas& pic, bool relative);
    // A head (and its ring without Bright Head) in XOR, composed in one pass.
    void XorHead(tk::Canvas& pic, double x, double y, Integer radius, Integer ring, Color fill,
                 Color outline);
    // The heads of the main picture in XOR at their [0] or [1] pixels.
    void XorHeads(int which);
    void XorRelProbe(int which);
    void UpdatePixels();
    void FitRelativeOrScale();
    void PaperPixels();
    // The dotted atmosphere and the planet's four circles of radius P about
    // (x0, y0) at scale pixels per unit.
    void PrintPlanet(double x0, double y0, double P, double scale);
    void ClipToFigure(const PaperBox& box);
};

}  // namespace thrustlab
