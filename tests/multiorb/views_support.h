// The program started as its main starts it, systems of planets that merge
// on their first step, and a view entered at a known picture size; for the
// views' tests and benchmark.
#pragma once

#include <QApplication>
#include <QImage>
#include <memory>
#include <vector>

#include "multiorb/MULTIORB.h"
#include "multiorb/MultiorbApp.h"
#include "multiorb/ViewWindow.h"
#include "tests/support/events.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace multiorb::testing {

inline const char* Name(FrameWindow w) {
    static const char* const names[] = {"Helio", "Center", "Geo", "HelCen", "HelGeo", "CenGeo"};
    return names[int(w)];
}

using testsupport::Settle;

struct Planet {
    double mass, distance, position, velocity, direction, radiusRatio;
};

// The default system's planets.
inline std::vector<Planet> DefaultPlanets() {
    return {{0.006, 2, 0, 1.15, -90, 0.35},
            {0.005, 1.85, 0, 0.8, -90, 0.05},
            {0.0022, 1.85, 60, 0.75, -90, 0.1}};
}

// The program after its start-up (a 1280 x 1024 screen of 15 twips a
// pixel), with the heliocentric view shown.
struct ViewRig {
    MULTIORB M;
    std::unique_ptr<MultiorbApp> app;

    ViewRig() {
        tk::SetDecimalSign('.');
        app = std::make_unique<MultiorbApp>(M);
        M.StartUp("", 19200, 15360, "");
        M.ShowFrameWindow();
        Settle();
    }
    ~ViewRig() {
        for (FrameWindow w : AllFrameWindows)
            if (app->ViewExists(w)) app->View(w).hide();
    }

    // Another system in place of the default, with the default's step
    // counts (156 display steps a mark, 150 substeps, 6 marks a year).
    void Load(const std::vector<Planet>& planets) {
        M.StarRadius = 0.03;
        M.ResizeBodies(Integer(planets.size()));
        for (size_t i = 0; i < planets.size(); ++i) {
            const Planet& p = planets[i];
            M.InputMass = p.mass, M.InputDistance = p.distance, M.InputPosition = p.position,
            M.InputVelocity = p.velocity, M.InputDirection = p.direction,
            M.InputRadiusRatio = p.radiusRatio;
            M.StorePlanetInput(Integer(i + 1));
        }
        M.MonthsPerYear = 6;
        M.ComputeInitialState();
        M.ComputeOrbitConstants();
        M.TicksPerMonth = 156;
        M.SubstepsPerTick = 150;
        M.ComputeTimeStep();
        M.ApplyBodyColors();
    }

    // Shows the view as a View item does and gives it a known client size;
    // the resize fits and redraws it.
    ViewWindow& Enter(FrameWindow w, int width = 640, int height = 600) {
        for (FrameWindow other : AllFrameWindows)
            if (other != w && app->ViewExists(other)) app->View(other).hide();
        M.FrameCode = ProfileOf(w).frameCode;
        ViewWindow& v = app->View(w);
        v.ShowView();
        Settle();
        if (PictureCount(w) == 2 && width == 640) width = 1100;
        v.resize(width, height);
        Settle();
        return v;
    }

    // Puts planet k where planet j is, with its velocity: they touch on the
    // next step.
    void Collide(int j, int k) {
        M.BodyX[k] = M.BodyX[j], M.BodyY[k] = M.BodyY[j];
        M.BodyVX[k] = M.BodyVX[j], M.BodyVY[k] = M.BodyVY[j];
    }
};

inline std::vector<QImage> Images(const ViewWindow& v) {
    std::vector<QImage> out;
    for (tk::Picture* p : v.Pictures()) out.push_back(p->ScreenImage().copy());
    return out;
}

}  // namespace multiorb::testing
