// binstar's main picture and its run, drawn through tk::Canvas: the scale
// and origin with the axis swap, the start picture with the velocity
// arrows, the star field, axes and predicted orbits, the timer's ticks of
// the relative orbit with XOR stars, copy-pen traces and time marks, the
// same steps drawn into the relative-motion window's picture and on the
// printed sheet. These are Form1's fields and procedures that need no
// window; the window layer owns the object, hands it its pictures and
// forwards its events. No Qt here.
#pragma once

#include <array>
#include <string>

#include "binstar/BINSTAR_GLB.h"
#include "shared/physics/CentralForce.h"
#include "shared/views/SceneWindows.h"
#include "toolkit/Canvas.h"

namespace binstar {

using Color = tk::Color;

// The five read-outs of the main window.
struct ParameterLabels {
    std::string ratio, velocity, center, angle, time;
};

// What the scene needs of the window layer besides what every scene asks;
// every call has a default that does nothing, so a host writes only what it
// shows.
class BinstarWindows : public virtual orv::SceneWindows {
public:
    // The form's text colour (red once a run starts).
    virtual void SetFormForeColor(Color c) {}
    virtual void ShowParameterLabels(const ParameterLabels& labels) {}
    // The hidden picture to the visible one; nothing when the picture drawn
    // on is the one shown.
    virtual void CopyToScreen() {}
    // The form's width in twips.
    virtual double FormWidthTwips() const { return 0; }
    // The relative-motion window's caption.
    virtual void SetRelativeCaption(const std::string& caption) {}
};

// Pixel positions: [0] current, [1] previous.
struct PixelPair {
    std::array<Integer, 2> x{}, y{};
    void Age() { x[1] = x[0], y[1] = y[0]; }
};
struct PagePair {
    std::array<Single, 2> x{}, y{};
    void Age() { x[1] = x[0], y[1] = y[0]; }
};

class BinstarScene {
public:
    BinstarScene(BINSTAR_GLB& module, tk::Canvas& picture1);

    BINSTAR_GLB& M;
    tk::Canvas& Picture1;             // the drawing surface
    tk::Canvas* PicRel = nullptr;     // the relative-motion window's picture, once it exists
    tk::Canvas* PrinterSheet = nullptr;
    BinstarWindows* Windows = nullptr;
    // The star fields' random numbers: never seeded, so each start shows the
    // same sky.
    tk::Rnd Random;

    // ---- option flags of the window ---------------------------------------------
    bool TimeMarksOn = true, PredictedCurveOn = true, BrightHead = false, TracesOn = true;
    Integer CurveWidth = 1;  // the trace width, 2 with Thick Curves

    // ---- colour roles (ApplySkyColors) ---------------------------------------------
    Color SkyColor = 0, TextColor = 0, BrightColor = 0, TraceColorm = 0, TraceColorM = 0,
          StartColorm = 0, StartColorM = 0, OutlineColor = 0, ArrowColor = 0, CenterColor = 0;
    static constexpr Color JoinColor = tk::RGB(128, 128, 128);
    static constexpr Color AxesColor = tk::RGB(192, 192, 192);
    static constexpr Color RelAxesColor = tk::RGB(128, 128, 128);
    static constexpr Color PaperColor = tk::RGB(0, 0, 0);
    static constexpr Color PaperFill = tk::RGB(255, 255, 255);
    static constexpr Color RunningTextColor = tk::RGB(255, 0, 0);

    // ---- scale state (ComputeScale) ---------------------------------------------------
    Single W = 0, H = 0;       // the picture in pixels
    bool Swapped = false;      // the physical x axis is drawn vertically
    Single s = 1;              // pixels per length unit
    Integer X0 = 0, Y0 = 0;    // the centre of mass at t = 0
    double fm = 0, fM = 0, Vx = 0, Vy = 0;
    double u = 0;              // the lighter star's start speed about the centre of mass
    Single ArrowScale = 1;     // s_v, pixels per velocity unit
    Integer ArrowHead = 0, ArrowHalfWidth = 0;
    Integer Radiusm = 8, RadiusM = 8, HalfRadiusm = 4, HalfRadiusM = 4;
    Integer RingRadiusm = 9, RingRadiusM = 9, CenterRadius = 3;
    Integer MovingRadiusm = 8, MovingRadiusM = 8;
    Color MovingColorm = 0, MovingColorM = 0;

    // The printed figure.
    bool PageSwapped = false;
    Single PageScale = 1, PageX0 = 0, PageY0 = 0;
    Integer PageRadiusm = 0, PageRadiusM = 0;
    Single PageArrowScale = 0;
    Integer PageArrowHead = 0;
    Single PageArrowHalfWidth = 0;

    // ---- run state ------------------------------------------------------------------------
    orv::CentralForce<> Orbit;  // the relative vector r = r_m - r_M
    double Time = 0;            // t
    double Periods = 0;         // time in periods
    double PeriodIncrement = 0; // 1/N
    Integer MarksPerPeriod = 12, StepsPerMark = 350;
    Long N = 4200;              // steps per period
    Long Capacity = 4200;       // steps of one run
    Long StepCount = 0;         // 0 also means "at the start"
    Integer StepsSinceMark = 0;
    Integer StepsPerFrame = 1;
    bool Running = false;

    PixelPair Center, Starm, StarM;  // the main picture
    PixelPair RelOther;              // the moving star of the relative window
    PagePair PageCenter, PageStarm, PageStarM;

    // ---- procedures -------------------------------------------------------------------------
    void ApplySkyColors();
    void ComputeScale();
    void ScaleRelativeWindow();
    // Clears the pictures and sprinkles n + 1 pairs of stars over them.
    void DrawStarField();
    void DrawAxes();
    void DrawPredictedCurves();
    void ResetRun();
    bool StepRelativeMotion();
    void AdvanceTick();
    void DrawFrame();
    void TimeMark();
    // The start discs of both stars with the copy pen, in every picture.
    void DrawStartDiscs();
    // The hidden picture shown (the design's draw).
    void draw();
    void ShowParameterLabels();
    std::string TimeText() const;

    void RedrawFromStart();
    void Command_Go_Click();
    void Command_Restart_Click();
    void Picture2_GotFocus() { Command_Restart_Click(); }

    // ---- mappings ---------------------------------------------------------------------------
    // The stars and the centre of mass at the present state and time.
    void Positions(double& cx, double& cy, double& mx, double& my, double& Mx,
                   double& My) const;
    // A physical point on the main picture, rounded as a star's pixel.
    void MainPixel(double X, double Y, Integer& px, Integer& py) const;
    // The moving star of the relative window for the relative vector (X, Y).
    void RelPixel(double X, double Y, Integer& px, Integer& py) const;
    void PagePoint(double X, double Y, Single& px, Single& py) const;
    // Steps of the run per period, per mark, per frame and in all.
    void StepRules();

private:
    bool RelOn() const { return M.RelativeShown && PicRel != nullptr && (M.FrameOfm || M.FrameOfM); }
    bool PrintingOn() const { return M.PrintingActive && PrinterSheet != nullptr; }
    // How many periods of drift a run of the moving frame draws.
    double DriftPeriods() const;
    void ComputePageScale(double Ex, double Ey, double cx, double cy, double k);
    void UpdatePositions();
    // Start discs, joining lines and velocity arrows (the page's too).
    void DrawStartPicture();
    // The moving stars, joining lines and mark with the XOR pen at [i],
    // drawn or erased.
    void XorMoving(int i, bool erase);
    Integer XorLineWidth = 1;  // of the joining lines the XOR pen drew
    // Copy-pen symbols of a mark or of the end at the current positions.
    void StampMarks();
    void PageMarks(bool start);
    void EndOfRun();
    void Disc(tk::Canvas& pic, double px, double py, double radius, Color fill, Color border);
    // The start velocity arrows of m at (mx, my) and M at (Mx, My), of
    // speeds above 0.1.
    void StartArrows(tk::Canvas& pic, double mx, double my, double Mx, double My, double scale,
                     bool swapped, double head, double halfWidth, Color color);
    // The relative window's reference star and its moving star: radius, colours.
    Integer RelRefRadius() const { return M.FrameOfm ? Radiusm : RadiusM; }
    Color RelRefColor() const { return M.FrameOfm ? StartColorm : StartColorM; }
    Integer RelOtherRadius() const { return M.FrameOfm ? RadiusM : Radiusm; }
    Color RelOtherColor() const { return M.FrameOfm ? StartColorM : StartColorm; }
    BinstarWindows& Win() const;
};

}  // namespace binstar
