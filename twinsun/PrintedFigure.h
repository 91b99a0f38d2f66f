// twinsun's printed figure: the motion re-run from its initial conditions up
// to the moment of the view's Print command, drawn on the printer's sheet in
// the frame of the single-frame view that gave the command. The sheet is any
// tk::Canvas in printer pixels (the printer in pixel scale, or a test's
// recording canvas); the print dialog's host calls the steps in Begin's order.
#pragma once

#include <functional>
#include <string>

#include "shared/dialogs/PrintPage.h"
#include "toolkit/Canvas.h"
#include "twinsun/TWINSUN1.h"

namespace twinsun {

// The printed figure's texts where a program on twinsun's code differs.
struct FigureTexts {
    const char* legendHead = "Legend:   ";
    const char* legendSat = "  - trajectory of the planet,  ";
    // The others' paths, by the body at rest: the heavier star, the centre
    // of mass, the lighter star.
    const char* legendHeavierAtRest = "  - trajectory of the lighter star.";
    const char* legendComAtRest = "  - trajectories of the stars.";
    const char* legendLighterAtRest = "  - trajectory of the heavier star.";
    // The legend drops to 9 pt when wider than this times the figure; and is
    // then centred with its width at 9 pt (else at 10 pt).
    double legendSmallerAbove = 1.2;
    bool legendMeasuredAgain = true;
};

// The body at rest in the figure: CenViewChosen, else HelioViewChosen, else
// PlanetViewChosen; None when no single-frame view is chosen.
enum class FigureFrame { None, Heavier, Com, Lighter };
FigureFrame ChosenFigureFrame(const TWINSUN1& M);

// The figure box laid out by the print dialog, in printer pixels.
struct FigureBox {
    Long Left = 0, Top = 0, Width = 0, Height = 0;
    Integer LineThickness = 1;  // the planet's path; the stars' paths are one thicker
};

// The page state the legend and the values line read and move on (the print
// dialog's geometry, orv::PageOf).
using orv::FigurePage;

// The legend line above the figure; moves the page top below it.
void PrintLegend(const TWINSUN1& M, tk::Canvas& sheet, FigurePage& page,
                 const FigureTexts& texts = {});
// The parameter line below the caption; moves the page top below it.
void PrintValuesLine(const TWINSUN1& M, tk::Canvas& sheet, FigurePage& page);
// The two texts, for the host and for tests.
std::string LegendTexts(FigureFrame frame, int index,
                        const FigureTexts& texts = {});  // index 0..2
std::string ValuesLineText(const TWINSUN1& M);

class PrintedFigure {
public:
    PrintedFigure(TWINSUN1& M, tk::Canvas& sheet);

    // Called when the figure has run one more tenth (at most ten times per
    // figure): the print dialog advances its progress bar. Pending window
    // events run at every tenth whether or not a callback is set.
    std::function<void()> OnProgress;

    // Scale and origin for the box from the chosen frame's extents, the
    // symbol radii; restarts the progress count.
    void ScalePrintedFigure(const FigureBox& box);
    // Pixel positions of the bodies from the present state.
    void PlacePrintedBodies();
    // Axes, the stars' Kepler orbits, the sphere of influence, the osculating
    // orbit and the start symbols. The motion must be at its initial state.
    void PrintInitialFigure();
    // One tick of the re-run; clears PrintingActive when the figure is
    // complete (TargetTick ticks drawn) or the planet hit a star.
    void PrintFigureTick();
    // The bodies' final symbols after the loop.
    void PrintFinalSymbols();

    void PrintKeplerOrbit(double a, double e, double X, double Y);
    void PrintStarSymbol(Integer X, Integer Y, Integer R, Integer w);
    // The osculating ellipse about the body at pixel (X, Y); (vx, vy) are
    // already divided by the square root of the body's mass fraction.
    // True when the ellipse was drawn.
    bool PrintOsculatingOrbit(double X, double Y, double x, double y, double vx, double vy);

    // ---- figure state ---------------------------------------------------------
    FigureFrame Frame = FigureFrame::None;
    FigureBox Box;
    Single FigureScale = 0;
    bool DataPortrait = true;
    bool FigurePortrait = true;
    Integer PrintHeavierX = 0, PrintHeavierY = 0;
    Integer PrintLighterX = 0, PrintLighterY = 0;
    Integer PrintComX = 0, PrintComY = 0;
    Integer PrintPlanetX = 0, PrintPlanetY = 0;
    Integer HeavierSymbolPx = 0, LighterDiscPx = 0, PlanetDiscPx = 0;
    // Ticks drawn since the initial figure, and tenths reported.
    Long TicksDrawn = 0;
    Integer TenthsReported = 0;

private:
    struct Pt {
        double x, y;
    };
    Pt Map(double X0, double Y0, double x, double y) const;
    void MapBody(Integer X0, Integer Y0, double x, double y, Integer& px, Integer& py) const;
    void UpdateRelativePositions();
    void PrintTwoCircles(Integer X, Integer Y, Integer r);
    void PrintOsculatingOrbitNow();
    void WhiteFill();

    TWINSUN1& M;
    tk::Canvas& sheet_;
};

}  // namespace twinsun
