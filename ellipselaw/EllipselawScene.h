// ellipselaw's two pictures and its run, drawn through tk::Canvas: the orbit
// elements of the three kinds of motion, the pictures' geometry and colours,
// the static scene, the predicted curve, the head and trace, the marker
// figure with the focal distances laid end to end, the r(t) curve, the end
// of a run and the same figure on the printed sheet (the ellipse). These are
// Form1's fields and procedures that need no window; the window layer owns
// the object, hands it its pictures and forwards its events. No Qt here.
#pragma once

#include <string>

#include "ellipselaw/ELLIPSELAW_GLB.h"
#include "shared/physics/CentralForce.h"
#include "shared/suite/KeplerRun.h"
#include "toolkit/Canvas.h"

namespace ellipselaw {

using Color = tk::Color;

// What the scene needs of the window layer; the defaults do nothing.
class EllipselawWindows : public orv::KeplerRunWindows {
public:
    // Text_Velocity: read at each start; the hyperbola's lowest velocity shown.
    virtual std::string VelocityText() const { return ""; }
    virtual void SetVelocityText(const std::string& text) {}
    // The File menu's Print (a printed figure that has come to its end).
    virtual void ShowPrintDialog() {}
    // The form's outer size in twips (the star count).
    virtual double FormWidthTwips() const { return 0; }
    virtual double FormHeightTwips() const { return 0; }
};

class EllipselawScene : public orv::KeplerRun {
public:
    EllipselawScene(ELLIPSELAW_GLB& module, tk::Canvas& picture1, tk::Canvas& picture2);

    ELLIPSELAW_GLB& M;
    tk::Canvas& Picture1;  // the orbit
    tk::Canvas& Picture2;  // the distances laid end to end and r(t)
    tk::Canvas* PrinterSheet = nullptr;
    EllipselawWindows* Windows = nullptr;
    // The star fields' random numbers: never seeded.
    tk::Rnd Random;

    // ---- option flags ------------------------------------------------------------
    bool DarkSkyOn = true, StarsOn = true, PredictedCurveOn = true;
    Integer CurveWidth = 2;  // the trace width, 2 with Thick Curves

    // ---- the run -------------------------------------------------------------------
    Integer MotionKind = Ellipse;
    Integer MarkerCount = 0;     // markers of this pass (not the one at the start)
    Integer MarkerLimit = 25;    // K
    Integer TickInInterval = 0;
    Integer TicksPerInterval = 10, CallsPerTick = 10, StepsPerCall = 300;
    bool FirstPass = true;
    orv::CentralForce<> Orbit;   // x, y, vx, vy; Distance is r
    double Span = 0;             // the time of one pass

    // Orbit elements.
    Single p = 0, e = 0, a = 0, b = 0, OtherApsis = 0;
    Single A = 0, B = 0, C = 0;  // the hyperbola's semi-axes and centre
    Single r2 = 0;               // the distance from the second focus

    orv::HeadTrail Head;

    // ---- geometry ------------------------------------------------------------------
    Single S = 1;
    Integer SunX = 0, SunY = 0, Focus2X = 0, Focus2Y = 0, SunRadius = 15, PlanetRadius = 5;
    Integer BaseLevel = 0, LowerLevel = 0;
    Single TimeX = 0;
    Integer MarkerColumn = 0;
    Single MarkerSpacing = 0, TickSpacing = 0;
    Integer BarbLength = 0, BarbHalfWidth = 0;
    Single BarOffset = 0;
    Integer CurveY = 0, CurveYPrev = 0, Bar1End = 0, Bar2End = 0;

    // The printed figure (the ellipse), in printer pixels.
    Single PrinterScale = 1;
    Integer PrinterSunX = 0, PrinterSunY = 0, PrinterFocus2X = 0, PrinterFocus2Y = 0;
    Integer PrinterSunRadius = 0, PrinterPlanetRadius = 0;
    Integer PrinterBaseLevel = 0, PrinterLowerLevel = 0;
    Integer PrinterPlanetX = 0, PrinterPlanetY = 0, PrinterMarkerX = 0;
    Single PrinterTimeX = 0, PrinterMarkerSpacing = 0, PrinterTickSpacing = 0;
    Integer PrinterBarbLength = 0, PrinterBarbHalfWidth = 0;
    Integer PrinterCurveY = 0, PrinterCurveYPrev = 0, PrinterBar1End = 0, PrinterBar2End = 0;

    // ---- colour roles (ApplySkyColors) ---------------------------------------------
    Color BackColor = 0, ForeColor = 0, HeadColor = 0, TraceColor = 0, SunFill = 0,
          PlanetFill = 0, PlanetOutline = 0, FirstColor = 0, SecondColor = 0, AxisColor = 0;
    static constexpr Color CurveColor = tk::RGB(192, 192, 192);     // r(t), second level
    static constexpr Color LevelColor = tk::RGB(128, 128, 128);     // the parabola's levels
    static constexpr Color PaperColor = tk::RGB(0, 0, 0);
    static constexpr Color PaperFill = tk::RGB(255, 255, 255);

    // ---- procedures ------------------------------------------------------------------
    void ApplySkyColors();
    // The orbit elements of MotionKind from the velocity box, K, the span.
    void ComputeElements();
    void ComputeGeometry();
    void ComputePrinterGeometry();
    void InitRun() override;
    // StepsPerCall steps; r and f stay at the last stage point.
    bool StepOrbit();
    void AdvanceTick() override;
    void AdvanceEllipseTick();
    void AdvanceParabolaTick();
    void AdvanceHyperbolaTick();
    bool RunFinished() const override { return MarkerCount == MarkerLimit; }
    void ClearRunCount() override { MarkerCount = 0; }
    // Both pictures cleared; stars in Picture1 when StarsOn.
    void DrawStarField() override;
    void DrawStaticScene() override;
    void DrawPredictedCurve();
    // The planet's pixel of the present state.
    void PlanetPixel(Integer& px, Integer& py) const;
    void AdvanceHead();
    // The marker figure at the present state (the one at the start too).
    void MarkerFigure(bool initial);
    // The r(t) curve's next segment (and the printed one).
    void CurveSegment();
    // The closing remark in Picture2.
    void PrintClosingRemark(const std::string& text);
    // The text of Label_addition and of the closing remark of a kind.
    static const char* AdditionCaption(Integer kind);
    static const char* ClosingRemark(Integer kind);

    bool PrintingOn() const { return M.PrintingActive && PrinterSheet != nullptr; }
    // The r(t) value: r, or r2 - r for the hyperbola.
    double CurveValue() const;

private:
    EllipselawWindows& Win() const;
    void ScreenBars(Integer m);
    void PrinterMarker(bool initial);
    void PrinterLastBars();
    void EndOfRun();
    void StartSecondPass();
    void OpenOrbitTick();
};

}  // namespace ellipselaw
