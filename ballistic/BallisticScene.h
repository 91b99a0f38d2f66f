// ballistic's sky picture and its runs, drawn through tk::Canvas: the
// automatic scale, the background (stars, atmosphere, Earth, clock dial,
// axes), the predicted ellipses with a family's envelope, their printed
// counterparts, and the launches run on the timer (one after another or all
// together) with XOR heads, copy-pen traces, time marks and landing marks.
// These are Form1's fields and procedures that need no window; the window
// layer owns the object, hands it its pictures and forwards its events.
// No Qt here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ballistic/BALLISTIC_AIR1.h"
#include "ballistic/LaunchModel.h"
#include "shared/suite/Glyphs.h"
#include "toolkit/Canvas.h"

namespace ballistic {

class BallisticScene {
public:
    BallisticScene(BALLISTIC_AIR1& module, tk::Canvas& picture1);

    BALLISTIC_AIR1& M;
    tk::Canvas& Picture1;
    tk::Canvas* PictureZoom = nullptr;   // the zoom window's picture, once it exists
    tk::Canvas* PrinterSheet = nullptr;  // the printer in printer pixels
    // The star fields' random numbers: never seeded, so each start shows the
    // same sky.
    tk::Rnd Random;

    // ---- frame option flags ---------------------------------------------------
    bool StarsOn = true, TracesOn = true, DarkSkyOn = true, SoundsOn = false,
         AutoLaunchOn = false;
    Integer CurveWidth = 1;

    // ---- colour roles (ApplySkyColors) ------------------------------------------
    Color SkyColor = 0, PictureForeColor = 0, BrightHeadFill = 0, DimHeadFill = 0,
          EarthFill = 0, EarthOutline = 0, BackgroundCurveColor = 0, PauseCurveColor = 0,
          ClockColor = 0, HeadBorderColor = 0, MarkFill = 0, ArrowColor = 0;
    std::array<Color, 5> TraceColors{};
    static constexpr Color AxesColor = tk::RGB(128, 128, 128);
    static constexpr Color AtmosphereColor = tk::RGB(255, 0, 0);
    static constexpr Color EnvelopeColor = tk::RGB(255, 0, 0);
    static constexpr Color FociCircleColor = tk::RGB(255, 0, 255);
    static constexpr Color PaperColor = tk::RGB(0, 0, 0);
    static constexpr Color PaperFill = tk::RGB(255, 255, 255);
    Color HeadFill = 0, TraceColor = 0, PredictedCurveColor = 0;

    // ---- scene fields -------------------------------------------------------------
    Integer W = 0, H = 0;                // picture size in pixels
    Single Scale = 1, X0 = 0, Y0 = 0;    // pixels per Earth radius; the Earth's centre
    bool SceneUpright = true;
    Single ArrowScale = 1;               // pixels per unit of speed
    Single StopRadius = 3;
    Single MaxPeriod = 0.01f, MinPeriod = 10;
    Integer HeadRadius = 4, InnerHeadRadius = 3, RingRadius = 4;
    Integer ArrowHeadLength = 10, ArrowHalfWidth = 3;
    Integer DialRadius = 0;
    Single DialX = 0, DialY = 0;
    Integer ScaleOrbit = 0;              // launch the scale is fitted to; 0: all
    bool ScaleFromCentre = false;

    // ---- printer fields -------------------------------------------------------------
    bool PaperUpright = true;
    Single PrinterScale = 0, PrinterX0 = 0, PrinterY0 = 0, PrinterArrowScale = 0;
    Integer PrinterArrowHeadLength = 0, PrinterArrowHalfWidth = 0;
    Single PrinterHeadRadius = 0;
    Long FigureLeft = 0, FigureRight = 0, FigureTop = 0, FigureBottom = 0;

    // ---- zoom fields (the zoom window fits them) -----------------------------------
    Integer W2 = 0, H2 = 0;              // the zoom picture's size in pixels
    Single ZoomScale = 1, ZoomX0 = 0, ZoomY0 = 0;
    // 32-bit: a strong zoom puts far points well beyond 16 bits.
    std::array<Long, 2> ZoomHeadX{}, ZoomHeadY{};  // [0] current, [1] previous
    Integer ZoomHeadRadius = 4, ZoomInnerRadius = 3, ZoomRingRadius = 4;

    // ---- run fields -------------------------------------------------------------------
    bool Running = false;
    double ElapsedTime = 0;   // low-orbit periods, or days in SI
    double ClockAngle = 0;
    Integer MarkStepCount = 0;
    Integer FinishedCount = 0;
    // The sequential launch.
    double x = 0, y = 0, r = 1, vx = 0, vy = 0, s = 0;
    // The simultaneous launches, rows 1..LaunchCount.
    std::vector<double> X, Y, R, VX, VY, S;
    std::vector<char> Finished;  // counted as finished once
    DragStepper Step;            // dt, dt/2, dt^2/2, k, H, DragCutoff
    Integer StepsPerPeriod = 100, StepsPerSegment = 1;
    double TimeIncrement = 0, ClockIncrement = 0;
    double T = 1, u = 0, r0 = 1;  // the launch's period, model speed, start radius
    // Head pixels per row (0: sequential, 1..n: simultaneous): [0] where the
    // head is drawn, [1] where the trace piece of the segment starts.
    std::vector<std::array<Integer, 2>> HeadX, HeadY;
    std::vector<char> HeadShown;  // the XOR head of the row is on the picture
    bool ZoomHeadShown = false;
    std::array<Single, 2> PrinterHeadX{}, PrinterHeadY{};
    std::array<Integer, 2> ClockEndX{}, ClockEndY{};  // [0] current, [1] previous
    std::vector<Single> StartSpeed;  // rows 0..LaunchCount

    // ---- colours and tables --------------------------------------------------------
    void ApplySkyColors();
    // Clears Picture1 and sprinkles n + 1 pairs of stars over it, n = 120 x
    // the picture's width / the screen's width.
    void DrawStarField();
    // The run tables to LaunchCount rows, keeping their values.
    void RedimRunTables();

    // ---- scaling and the static picture ----------------------------------------------
    void AutoScaleLayout();
    void DrawBackground();
    void DrawPredictedCurve(int i);
    void DrawPredictedCurves();
    void PrintBackground();
    void PrintPredictedCurve(int i);

    // ---- runs -------------------------------------------------------------------------
    void InitLaunch();
    void InitSimultaneousRun();
    void Timer1_Timer();
    void TickSequential();
    void TickSimultaneous();
    void MoveHead();

    // ---- commands and signals ---------------------------------------------------------
    void Command_Go_Click();
    void Command_Restart_Click();
    void Picture2_GotFocus();
    void Picture3_GotFocus();
    void Mnu_Simultaneous_Click();
    void Check_Sequential_Click(bool value);
    void Command_Rescale_Click();
    void Mnu_AutoScaling_Click();
    void Check_Autoscaling_Click(bool value);
    void Mnu_Theor_Click();
    void Mnu_BrightHead_Click();

    // ---- the zoom window's picture --------------------------------------------------------
    // The zoom scale and origin that fit the current launch from its present
    // state into PictureZoom: its osculating ellipse forward down to the
    // surface, or for a nearly radial flight its path along the launch radius.
    void FitZoomScale();
    // " Ballistic (Zoom <zoom scale / main scale> : 1)"
    std::string ZoomCaption() const;
    // Stars (pairs + 1 of them), atmosphere, Earth and axes.
    void DrawZoomBackground(int starPairs);
    // The Zoom command's drawing before the fit: the main picture's arrow and
    // head of a launch under way.
    void ZoomMainArrow();
    // ... and after the background: the zoom head's place, and for a launch
    // under way its predicted curve, arrow, radius line and head.
    void ZoomLaunch();
    // Zoom picture pixel of a scene point (clamped, never overflowing).
    Long ZoomPixelX(double px) const;
    Long ZoomPixelY(double py) const;

    // ---- read-out -----------------------------------------------------------------------
    // "#0.000" periods, or "h:nn:ss" of flight in SI (hours past 24 go on).
    std::string TimeText() const;
    void ShowTime();

    // ---- mappings -------------------------------------------------------------------------
    // Picture pixel of a scene point, rounded as a head position.
    Integer PixelX(double px) const;
    Integer PixelY(double py) const;
    // Printer pixel of a scene point.
    void PrinterPoint(double px, double py, Single& outX, Single& outY) const;
    // Strictly inside the figure box.
    bool InsideFigure(double px, double py) const;

private:
    struct HeadStyle {
        Integer ring, inner;
        Color fill;
    };
    HeadStyle MainHead() const { return {RingRadius, InnerHeadRadius, HeadFill}; }
    HeadStyle ZoomHead() const { return {ZoomRingRadius, ZoomInnerRadius, HeadFill}; }
    void XorHead(tk::Canvas& pic, double px, double py, const HeadStyle& style) const;
    void Disc(tk::Canvas& pic, double px, double py, double radius, Color fill,
              Color border) const;
    // orv::Arrow in the copy mode's solid lines.
    static void CopyArrow(tk::Canvas& pic, double fromX, double fromY, double toX, double toY,
                          double length, double halfWidth, Color color) {
        orv::SolidCopy(pic);
        orv::Arrow(pic, fromX, fromY, toX, toY, length, halfWidth, color);
    }
    // The dotted atmosphere circle and the Earth round the centre (x0, y0) at
    // a scale of s pixels per Earth radius.
    void AtmosphereAndEarth(tk::Canvas& pic, double x0, double y0, double s) const;
    void MoveClockHand();
    void DrawClockHand();
    bool PrintingOn() const { return M.PrintingActive && PrinterSheet != nullptr; }
    bool ZoomOn() const { return M.ZoomShown && PictureZoom != nullptr; }
    bool Flying(int j) const;
    // The sequential run fields from a launch's start.
    void LoadState(const LaunchState& st);
    void DrawStartOfLaunch();
    void TimeMark();
    void TimeMarkOf(int j);
    void EndOfLaunch();
    void LandingMark(int j);
    void GoSimultaneous();
    void ApplyAutoScaling(bool fromMenu);
    // The window layer, or one that shows nothing.
    BallisticWindows& Win() const;
};

}  // namespace ballistic
