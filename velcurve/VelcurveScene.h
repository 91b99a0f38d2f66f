// velcurve's two pictures and its run, drawn through tk::Canvas: the run's
// plan and elements per motion kind, the scales and origins of the orbit
// picture and of the velocity space, the static scene and the predicted
// orbit and hodograph, the timer's ticks with trails, velocity arrows and
// time marks, the mirrored second pass of the open orbits, the end of a run
// with its closing remark, and the same run drawn on the printed sheet.
// These are Form1's fields and procedures that need no window; the window
// layer owns the object, hands it its pictures and forwards its events.
// No Qt here.
#pragma once

#include <array>
#include <string>

#include "shared/physics/CentralForce.h"
#include "shared/suite/KeplerRun.h"
#include "toolkit/Canvas.h"
#include "velcurve/VELCURVE_GLB.h"

namespace velcurve {

using Color = tk::Color;

// What the run needs of the window layer; every call has a default that
// does nothing, so a host writes only what it shows.
class VelcurveWindows {
public:
    virtual ~VelcurveWindows() = default;
    virtual void SetGoCaption(const std::string& caption) {}
    // Label7, the closing remark inside the velocity picture.
    virtual void ShowRemark(const std::string& text, Color textColor) {}
    virtual void HideRemark() {}
    // Image1, the central body's picture, centred on a pixel of Picture1.
    virtual void ShowCentralImage(Integer x, Integer y) {}
    virtual void HideCentralImage() {}
    // The File Print handler at the end of a printed run: the print dialog
    // back and the figure ended.
    virtual void FinishPrintedFigure() {}
    // The form's outer size and the screen's width, in twips (star count).
    virtual double FormWidthTwips() const { return 0; }
    virtual double FormHeightTwips() const { return 0; }
    virtual double ScreenWidthTwips() const { return 0; }
};

// A velocity arrow: the shaft from (x, y) to the tip and the two head lines
// from the tip, in Picture1's pixels.
struct VelocityArrow {
    Integer x = 0, y = 0, tipX = 0, tipY = 0, head1X = 0, head1Y = 0, head2X = 0, head2Y = 0;
};

// The 20 newest pixels of the orbit and of the hodograph, [0] the newest.
using Trail = orv::HeadTrailOf<20>;

// The printed figure's geometry, laid out by InitRun while printing.
struct PaperGeometry {
    bool ready = false;          // laid out for the present figure
    Single s = 1, sv = 1;        // printer pixels per length and per velocity unit
    Integer ox = 0, oy = 0, vox = 0, voy = 0;
    Integer R = 0, pr = 0, Lp = 0, Wp = 0;
    Single K = 0, Hc = 0;        // clip box of the open orbits, length units
    Integer px = 0, py = 0;      // the paper point
    Integer pvx = 0, pvy = 0;    // the paper velocity point
};

class VelcurveScene {
public:
    VelcurveScene(VELCURVE_GLB& module, tk::Canvas& picture1, tk::Canvas& picture2);

    VELCURVE_GLB& M;
    tk::Canvas& Picture1;  // "Orbital motion"
    tk::Canvas& Picture2;  // "Velocity Space"
    tk::Canvas* PrinterSheet = nullptr;
    VelcurveWindows* Windows = nullptr;
    tk::Rnd Random;  // never seeded: each start shows the same sky

    // ---- option flags ----------------------------------------------------------
    bool DarkSkyOn = true, StarsOn = true, PredictedCurveOn = true;
    Integer CurveWidth = 2;

    // ---- colour roles (ApplySkyColors) --------------------------------------------
    Color RemarkColor = 0, BackgroundColor = 0, HeadColor = 0, OrbitTraceColor = 0,
          TipTraceColor = 0, SunFillColor = 0, SunOutlineColor = 0, PlanetFillColor = 0,
          PlanetOutlineColor = 0, ArrowColor = 0;
    static constexpr Color CurveColor = tk::RGB(192, 192, 192);
    static constexpr Color AxesColor = tk::RGB(128, 128, 128);
    static constexpr Color PaperColor = tk::RGB(0, 0, 0);
    static constexpr Color PaperFill = tk::RGB(255, 255, 255);

    // ---- the run ---------------------------------------------------------------------
    Integer MotionKind = Ellipse;
    double V = 1.2;  // the velocity of the present run
    orv::CentralForce<> Orbit;
    double TimeSpan = 0;
    Integer MarksPerRun = 24, TicksPerMark = 10, CallsPerTick = 10, StepsPerCall = 300;
    Integer MarksDone = 0, TickInMark = 0;
    bool Running = false, SceneReady = false, FirstPass = true;
    bool Finished = false;  // the last pass has ended (Go restarts)

    // ---- elements ------------------------------------------------------------------------
    double p = 0, V2 = 0;
    Single a = 0, b = 0, e = 0, r2 = 0;   // ellipse
    Single c = 0, vInf = 0, rho = 0;      // hyperbola (a, b shared)

    // ---- screen geometry -------------------------------------------------------------------
    Single W1 = 0, H1 = 0, W2 = 0, H2 = 0;
    Single OrbitScale = 1, ArrowScale = 1, TipScale = 1;
    Integer x0 = 0, y0 = 0, vx0 = 0, vy0 = 0;
    Integer SunRadius = 0, PlanetRadius = 0, L = 0, W = 0;
    Integer HodographCenter = 0, Half = 0;
    PaperGeometry Paper;

    Trail OrbitTrail, TipTrail;
    VelocityArrow Current, MarkArrow, Previous;  // AdvanceEllipseTick's copies
    VelocityArrow OpenMark, OpenPrevious;        // AdvanceOpenOrbitTick's copies
    Integer TickStartX = 0, TickStartY = 0;      // the body pixel a tick started at

    // ---- procedures ---------------------------------------------------------------------------
    void ApplySkyColors();
    // The plan, elements and screen (and paper) geometry for MotionKind and V.
    void ComputeGeometry();
    void InitRun();
    // 300 steps and the data line; false when a step could not be made.
    bool StepOrbit();
    void AdvanceEllipseTick();
    void AdvanceOpenOrbitTick();
    void Timer1_Timer();
    void DrawStaticScene();
    void DrawPredictedCurves();
    void DrawStarField();

    void Command_Go_Click();
    void Command_Restart_Click();
    // Picture2's repaint: a new start only once the scene is ready.
    void Picture2_Paint() {
        if (SceneReady) InitRun();
    }
    // The print job's Begin sends the focus here: the paper figure is laid
    // out and started before anything is drawn on it.
    void Picture3_GotFocus() { InitRun(); }

    // ---- mappings ---------------------------------------------------------------------------
    void BodyPixel(double x, double y, Integer& px, Integer& py) const;
    void TipPixel(double vx, double vy, Integer& px, Integer& py) const;
    // The arrow of velocity (vx, vy) at the body pixel (px, py).
    VelocityArrow ArrowAt(Integer px, Integer py, double vx, double vy) const;
    // The closing remark of the present kind.
    std::string RemarkText() const;

private:
    bool PrintingOn() const { return M.PrintingActive && PrinterSheet != nullptr; }
    bool PaperOn() const { return PrintingOn() && Paper.ready; }
    VelcurveWindows& Win() const;
    void ComputePaperGeometry();
    void PaperSetUp();
    void PaperStaticScene();
    void PaperPredictedCurves();
    // The screen's arrow in both pictures, or on paper with Lp and Wp.
    void DrawArrow(const VelocityArrow& arrow, Color color);
    void PaperArrow(double vx, double vy);
    void PlanetDisc(Integer px, Integer py);
    // The tick's stepping part shared by both kinds; the arrows it keeps.
    void StepTick(VelocityArrow& mark, VelocityArrow& previous);
    void MarkTime();
    void StartSecondPass();
    void EndEllipseRun();
    void EndOpenRun();
    void ShowRemark();
    void OrbitAxes();
    void TrailsInTraceColors();
    void HodographCircle(tk::Canvas& pic, Color color);
    void Asymptotes(tk::Canvas& pic);
    void AsymptoticVelocities();
    void PaperHyperbolaBranches();
};

}  // namespace velcurve
