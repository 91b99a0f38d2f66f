// A run with its scene set up for the printed replay: the printer sheet (a
// recording one unless another is given) and the figure area in printer
// pixels.
#pragma once

#include "tests/support/recording_canvas.h"
#include "tests/thrustlab/thrustlab_support.h"
#include "thrustlab/ThrustlabScene.h"

namespace thrustlab::testing {

struct PrintRig {
    THRUSTLAB2 M;
    ManeuverRun run{M};
    FakeWindows win;
    testsupport::RecordingCanvas screen, sheet;
    ThrustlabScene scene{run, screen};
    PrintRig(double left, double top, double width, double height, tk::Canvas* paper = nullptr) {
        screen.width = 600, screen.height = 800;
        scene.PrinterSheet = paper ? paper : &sheet;
        run.Windows = &win;
        run.Pictures = &scene;
        run.StartUp();
        M.SoundsOn = false;
        M.FigureLeftPx = left, M.FigureTopPx = top, M.FigureWidthPx = width, M.FigureHeightPx = height;
        run.Command_Restart_Click();
    }
};

}  // namespace thrustlab::testing
