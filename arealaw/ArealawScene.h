// arealaw's picture, read-outs and run, drawn through tk::Canvas: the kind
// of orbit and its elements from v squared, the step with the area sum, the
// sectors of a pass with their radius fans in two colours, the mirrored
// second pass of the open orbits, the layouts and sizes of each kind, the
// sun, axes, label, predicted curve and velocity arrow, and the theoretical
// and measured areas printed in the window's strip above the picture. These
// are Form1's fields and procedures that need no window; the window layer
// owns the object, hands it its picture and strip, and forwards its events.
// No Qt here.
#pragma once

#include <string>
#include <vector>

#include "arealaw/AREALAW_GLB.h"
#include "shared/physics/CentralForce.h"
#include "shared/suite/KeplerRun.h"
#include "shared/views/SceneWindows.h"
#include "toolkit/Canvas.h"

namespace arealaw {

using Color = tk::Color;

// What the scene needs of the window layer; the defaults do nothing.
// Picture1's outer size (the star count) is SceneWindows'.
class ArealawWindows : public virtual orv::SceneWindows, public orv::KeplerRunWindows {
public:
    // The parabola's velocity shown in the box.
    virtual void SetVelocityText(const std::string& text) {}
    // The form's width in twips (the read-out row's right end).
    virtual double FormWidthTwips() const { return 0; }
};

class ArealawScene : public orv::KeplerRun {
public:
    ArealawScene(AREALAW_GLB& module, tk::Canvas& picture1);

    AREALAW_GLB& M;
    tk::Canvas& Picture1;
    // The window's strip above the picture that holds the read-outs, in
    // pixels of TwipsPerPixel twips from the form's top left corner.
    tk::Canvas* Strip = nullptr;
    double TwipsPerPixel = 15;
    ArealawWindows* Windows = nullptr;
    tk::Rnd Random;

    // ---- option flags --------------------------------------------------------------
    bool DarkSkyOn = true, StarsOn = true, PredictedCurveOn = true, VelocityArrowOn = false;
    Integer CurveWidth = 2;

    // ---- the plan and the run -------------------------------------------------------
    Integer OrbitKind = Ellipse;
    Integer SectorsPerPass = 16, TicksPerSector = 20, CallsPerTick = 200, StepsPerCall = 5;
    Integer TickInSector = 0, SectorsDone = 0;
    double AreaSum = 0;
    bool FirstPass = false;
    orv::CentralForce<> Orbit;  // x, y, vx, vy, the factor, r and the last dx, dy
    double TimeSpan = 0;        // T, one pass

    // Read-out scale and the theory.
    Integer AreaFactor = 1000;  // F
    double TheoreticalArea = 0; // A
    // Elements: the ellipse's a, b, e and opposite apsis r2; the hyperbola's a, b, c.
    double a = 0, b = 0, e = 0, r2 = 0, c = 0;
    std::vector<std::string> Label;  // the orbit label's lines

    orv::HeadTrail Head;

    // ---- geometry -------------------------------------------------------------------------
    bool Landscape = false;
    Single OrbitScale = 1, ArrowScale = 1;
    Integer X0 = 0, Y0 = 0, SunRadius = 8, PlanetRadius = 4, ArrowLength = 0, ArrowHalfWidth = 0;
    // The read-outs, in twips of the form.
    Integer ReadoutX = 120, ReadoutY = 940, ReadoutRowHeight = 0, ReadoutSlotWidth = 0;
    double ReadoutEndX = 120;  // just after the last text printed in the row

    // ---- colour roles -----------------------------------------------------------------------
    Color BackColor = 0, TextColor = 0, TraceColor = 0, SunFillColor = 0, PlanetOutlineColor = 0,
          FirstSectorColor = 0, SecondSectorColor = 0, SectorColor = 0;
    Color FormBackColor = tk::RGB(240, 240, 240);  // the window's, which erases the read-outs
    static constexpr Color HeadColor = tk::RGB(255, 0, 0);
    static constexpr Color PlanetFillColor = tk::RGB(255, 0, 0);
    static constexpr Color CurveColor = tk::RGB(192, 192, 192);
    static constexpr Color AxesColor = tk::RGB(128, 128, 128);
    static constexpr Color RunningReadout = tk::RGB(255, 0, 0);
    static constexpr Color FinalReadout = tk::RGB(0, 0, 0);

    // ---- procedures -------------------------------------------------------------------------
    void ApplySkyColors();
    // The kind, elements, read-out scale and theory from v squared.
    void Classify();
    void ComputeGeometry();
    void InitRun() override;
    void SetStepConstants();
    bool StepOrbitWithArea();
    void AdvanceTick() override;
    void AdvanceEllipseTick();
    void AdvanceOpenOrbitTick();
    bool RunFinished() const override { return SectorsDone >= SectorsPerPass; }
    void DrawStarField() override;
    void DrawSunAndAxes();
    void DrawStaticScene() override { DrawSunAndAxes(); }
    void DrawPredictedCurve();
    void DrawVelocityArrow(double px, double py, double vx, double vy);
    void BodyPixel(Integer& px, Integer& py) const;
    // The row height and slot width from the strip's font (the load).
    void MeasureReadouts();
    // The running read-out of this tick's sector.
    double ReadoutValue() const;
    void PrintTheoreticalArea();
    void StartReadoutRow();
    void PrintReadout(double value, bool final);
    void NextReadoutSlot();
    // The velocity box's number for the parabola: "1.4142".
    static std::string ParabolaBoxText();

private:
    ArealawWindows& Win() const;
    void IntegratingTick();
    // The sector's next integrating tick (true), or its end: the sum and the
    // tick count cleared, one more sector done (false).
    bool SectorTick();
    void SectorEnd();
    void EndOfRun();
    void SunOutline();
    void PlanetDisc(double px, double py);
    void FillStrip(double leftTwips, double topTwips, double rightTwips, double bottomTwips);
    void PrintStrip(double xTwips, double yTwips, const std::string& text, Color c, bool bold);
};

}  // namespace arealaw
