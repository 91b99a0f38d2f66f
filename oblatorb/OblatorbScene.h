// oblatorb's picture and commands, drawn through tk::Canvas: the scale,
// planet and satellite sizes on the screen and the printed sheet, the scene
// with its apsides circles and the note on a diminished planet, the XOR
// satellite with its trace and time marks, the unperturbed start ellipse,
// the osculating ellipse with its axis and empty focus, the Kepler side
// orbit, the velocity arrow, Bright Head and zoom; Go, Restart and the
// timer on the Kepler programs' run commands. Form1's fields and procedures
// that need no window; the window layer owns the object. No Qt here.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "oblatorb/OblatorbRun.h"
#include "shared/suite/KeplerRun.h"
#include "shared/views/SceneWindows.h"
#include "toolkit/Canvas.h"

namespace oblatorb {

using Color = tk::Color;

// The read-outs of the main window.
struct ValueLabels {
    std::string oblateness, minDistance, maxDistance, velocity, time;
};

// What the scene needs of the window layer besides the frame's (the time
// read-out, the picture's width) and the run commands' (the Go caption, the
// timer); the defaults do nothing.
class OblatorbWindows : public virtual orv::SceneWindows, public orv::KeplerRunWindows {
public:
    virtual void ShowValueLabels(const ValueLabels& labels) {}
    virtual void SetRestartCaption(const std::string& caption) {}
    // The screen's width in twips (the star count).
    virtual double ScreenWidthTwips() const { return 0; }
};

class OblatorbScene : public orv::KeplerRun, public OblatorbFrames {
public:
    OblatorbScene(OBLATORB_GLB& module, tk::Canvas& picture1);

    OBLATORB_GLB& M;
    OblatorbRun Run;
    tk::Canvas& Picture1;
    tk::Canvas* PrinterSheet = nullptr;
    OblatorbWindows* Windows = nullptr;
    // The window layer of the scene and of its run commands.
    void SetWindows(OblatorbWindows* w) {
        Windows = w;
        RunWindows = w;
    }
    tk::Rnd Random;

    // ---- options -----------------------------------------------------------------
    bool StarsOn = true, UnperturbedCurveOn = true, OsculatingOrbitOn = false,
         DarkSkyOn = true, BrightHead = true;
    Integer CurveWidth = 1;  // the trace, 2 with Thick Curves

    // ---- colour roles (ApplySkyColors) -------------------------------------------
    Color Background = 0, Foreground = 0, SatelliteFill = 0, PlanetOutline = 0, TraceColor = 0,
          KeplerColor = 0, OsculatingColor = 0, MarkFill = 0;
    static constexpr Color White = tk::RGB(255, 255, 255);
    static constexpr Color DimHead = tk::RGB(255, 0, 0);
    static constexpr Color PlanetFill = tk::RGB(255, 128, 0);
    static constexpr Color AxesColor = tk::RGB(128, 128, 128);
    static constexpr Color ApsidesColor = tk::RGB(255, 0, 0);
    static constexpr Color PaperColor = tk::RGB(0, 0, 0);

    // ---- geometry ------------------------------------------------------------------
    double Side = 0, S = 1, VelocityScale = 1;
    Integer CentreX = 0, CentreY = 0;
    Integer PlanetRadius = 1, SatelliteRadius = 4, RingRadius = 5, ArrowLength = 0,
            ArrowHalfWidth = 0;
    std::array<Long, 2> HeadX{}, HeadY{};
    // The printed figure.
    Long PrinterCentreX = 0, PrinterCentreY = 0;
    Integer PrinterPlanetRadius = 0, PrinterSatelliteRadius = 0, PrinterArrowLength = 0,
            PrinterArrowHalfWidth = 0;
    Single PrinterVelocityScale = 1;
    Single PrinterSatX = 0, PrinterSatY = 0;
    bool PaperReady = false;  // laid out by a ComputeScale while printing

    // ---- procedures -------------------------------------------------------------------
    void ApplySkyColors();
    // The run's ComputeScale and the geometry of the picture and the sheet.
    void ComputeScale();
    void ResetState() { Run.ResetState(Running); }
    void RedrawScene();
    void DrawUnperturbedEllipse();
    void DrawOsculatingEllipse();
    void DrawKeplerOrbit();
    void DrawVelocityArrow();
    void Mnu_BrightHead_Click();
    void ZoomIn();
    void ZoomOut();
    void Rescale();
    // The Paint of Picture1: the labels again (nothing is reset).
    void Picture1_Paint() { ShowValueLabels(); }

    // ---- the run commands ---------------------------------------------------------------
    // Go: pausing draws the curves the options ask for, resuming at a point
    // past the start its velocity arrow; then the shared Start/Pause.
    void Command_Go_Click();
    // The open panel accepted (Ok, and Go, Restart or Print with the panel
    // open): Ok's checks on the module's values, and when they pass a new
    // start. False, with the run as it was, while the panel must stay open;
    // velocityBar then says where a corrected velocity puts its bar.
    bool AcceptPanel(std::optional<int>* velocityBar = nullptr);
    // Begin's focus target: the printer's geometry for the new figure.
    void Picture3_GotFocus() override { ComputeScale(); }
    void InitRun() override;
    void AdvanceTick() override;
    bool RunFinished() const override { return false; }
    void DrawStarField() override;
    void DrawStaticScene() override { RedrawScene(); }

    // ---- OblatorbFrames ----------------------------------------------------------------------
    void DrawFrame() override;
    void DrawTimeMark() override;
    void PlaceHead() override;
    void ShowTime(const std::string& text) override { Win().ShowTime(text); }
    void SetGoCaption(const std::string& caption) override { RunWin().SetGoCaption(caption); }

    // A world point on the picture and on the sheet.
    void Pixel(double x, double y, Long& px, Long& py) const;
    void PaperPoint(double x, double y, Single& px, Single& py) const;
    // The note over a diminished planet; "" when it is drawn in full.
    std::string DiminishedNote() const;
    ValueLabels Labels() const;

private:
    bool PrintingOn() const { return M.PrintingActive && PrinterSheet != nullptr; }
    bool PaperOn() const { return PrintingOn() && PaperReady; }
    OblatorbWindows& Win() const;
    void ShowValueLabels() { Win().ShowValueLabels(Labels()); }
    void XorSatellite(Long x, Long y);
    int ThinPaper() const { return M.LineThickness >= 3 ? M.LineThickness - 2 : 1; }
    bool InsideFigure(double x, double y) const;
};

}  // namespace oblatorb
