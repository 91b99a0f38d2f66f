// multiorb's printed figure: the planetary system run again from its initial
// conditions up to the moment of a single-picture view's Print command, with
// the same step function as the screen, drawn on a printer sheet in that
// view's frame, scale and origin. The sheet is any tk::Canvas in printer
// pixels (the printer in pixel scale, or a test's recording canvas). No Qt.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "multiorb/MULTIORB.h"
#include "shared/dialogs/PrintPage.h"
#include "toolkit/Canvas.h"

namespace multiorb {

// The system a run starts from: what the input window and the examples set,
// and the start copies of the masses and radii.
struct RunSystem {
    Integer planets = 0;
    double starRadius = 0, pairPeriod = 0;
    Integer monthsPerYear = 0;
    std::vector<double> mass, radius, distance, position, velocity, direction;
    bool operator==(const RunSystem&) const = default;
};
RunSystem RunSystemOf(const MULTIORB& M);

// What a view's Print command hands to the figure: the moment reached, the
// view's frame and fit, the step counts the run went through (so the re-run
// replays Change Step and the merges that changed them) and its system.
struct PrintRequest {
    Integer FrameCode = 1;
    Long TargetYear = 0, TargetMonth = 0, TargetTick = 0;
    Single ViewScalePerPixel = 0, ViewOriginXFraction = 0, ViewOriginYFraction = 0;
    std::vector<MULTIORB::StepChange> StepChanges;
    RunSystem System;
};
// The request of the run as it stands (after the Print command set the
// targets).
PrintRequest RecordPrintRequest(const MULTIORB& M);

// The heading and the caption the print dialog offers for a figure.
std::string PrintHeadingText(Integer planets);
// "" for a frame code no single-picture view has.
std::string PrintCaptionText(Integer frameCode);

class PrintedFigure {
public:
    // Takes the run's step counts as they stand now: ResetRun gives them back.
    PrintedFigure(MULTIORB& M, tk::Canvas& sheet, PrintRequest request);

    // The progress bar: at every fifth per cent reached, with the bar's right
    // end in the progress box's width; pending window events run after it
    // (where End Picture and Cancel act), whether or not it is set.
    std::function<void(Single total, Integer percent)> OnProgress;
    // A collision on paper, when SoundsOn.
    std::function<void()> OnBeep;

    // Begin's parts, in its order.
    // Planets of the screen run merged: every per-body array anew with the
    // start's masses and radii, the colours; the step counts stay.
    void RestoreMergedBodies();
    // The run at its initial conditions with the step counts of its start.
    void RestartRun();
    void FitPrintScale(const orv::FigurePage& box, Integer progressBoxWidth);
    void ToPrinterCoordinates();
    void PrintSystemSnapshot();
    void PrintCentralStar(Single x, Single y, Integer ring);
    // (x0, y0): the attracting centre's printer position; the planet's
    // position and velocity relative to it, the velocity already divided so
    // that the centre's mass counts as 1.
    void PrintConicOrbit(Single x0, Single y0, Single x, Single y, double vx, double vy);
    // One display step of the re-run, drawn; clears PrintingActive when the
    // figure is complete.
    void PrintTrajectoryStep();
    // After the loop: the end snapshot, the pen back to 1, merged planets
    // restored.
    void PrintFinalSnapshot();
    // multiorb's frame round the figure, in the pen width the sheet has.
    void PrintFigureFrame();
    // The screen run at its start: planets merged on paper restored, the step
    // counts the run had at Begin, ComputeInitialState.
    void ResetRun();

    const PrintRequest& Request() const { return request_; }
    // Display steps drawn since the start snapshot.
    Long StepsDrawn() const { return stepsDrawn_; }

    // ---- figure state ---------------------------------------------------------
    orv::FigurePage Box;
    Single FigureScale = 0;
    bool FigurePortrait = true;
    Single PrintOriginX = 0, PrintOriginY = 0;
    Integer PrintClipLeft = 0, PrintClipTop = 0, PrintClipRight = 0, PrintClipBottom = 0;
    std::vector<Single> PrintX, PrintY, PrintPrevX, PrintPrevY;
    std::vector<Integer> PrintDiscRadius;
    Integer PrintRayReach = 0, PrintRayOuter = 0, PrintRayInner = 0;
    Integer ProgressBoxWidth = 0;
    Single ProgressTotal = 0, ProgressIncrement = 0;
    Integer LastPercentShown = 0;

    bool Inside(Single x, Single y) const;

private:
    void SizePrintArrays();
    void ApplyStepChanges(bool afterMerge);
    void PrintSegment(int body, int width);
    void PrintBodyCircles(int body);
    // The merge of the pair the step reported; true when the run ends there
    // as it ended on the screen.
    bool MergeOnPaper();
    void CountMark(bool merged);
    void AdvanceProgress();

    MULTIORB& M;
    tk::Canvas& sheet_;
    PrintRequest request_;
    Long screenTicksPerMonth_;
    Integer screenSubsteps_;
    size_t nextChange_ = 0;
    Long stepsDrawn_ = 0;
};

}  // namespace multiorb
