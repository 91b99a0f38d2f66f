// moonpair's windows over a module started as the settings panel's OK
// starts it, for the views' and zoom windows' tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "moonpair/MOONPAIRL.h"
#include "moonpair/MoonpairApp.h"
#include "tests/twinsun/views_support.h"
#include "toolkit/platform.h"
#include "twinsun/ZoomWindow.h"

namespace moonpair::testing {

using twinsun::AllViews;
using twinsun::ViewKind;
using twinsun::ViewWindow;
using twinsun::ZoomKind;
using twinsun::ZoomWindow;
using twinsun::testing::Images;
using twinsun::testing::Name;
using twinsun::testing::Settle;

// The satellite's start: the settings panel's defaults (0.3 from the planet
// at its circular speed) unless a test gives another.
struct Satellite {
    double distance = 0.3, angle = 0, velocity = 1, direction = 90;
};

struct MoonRig {
    MOONPAIRL M;
    std::unique_ptr<MoonpairApp> app;

    explicit MoonRig(Satellite s = {}) {
        tk::SetDecimalSign('.');
        app = std::make_unique<MoonpairApp>(M);
        Restart(s);
    }
    // The settings panel's OK with the satellite given in the planet's frame.
    void Restart(Satellite s = {}) {
        M.StartUpDefaults("");
        M.MassRatio = 1.0 / 3.0;
        M.PrimaryVelocity = 1.08;
        M.SatDistance = s.distance;
        M.SatAngle = s.angle;
        M.SatVelocity = s.velocity;
        M.SatDirection = s.direction;
        M.StarRadius = 0.025;
        M.PlanetRadius = 0.015;
        M.SatCircularUnit = true;
        M.ComputePairConstants();
        M.InfluenceFactor = std::pow(M.MassRatio, 0.4);
        M.SetInitialState();
        M.ResetState();
        M.ApplyStartStepRules();
        M.ApplySkyColors();
        M.HelioViewChosen = true;
        M.SettingsChanged = true;
    }
    // Pictures with nothing but the bodies, their orbits and the axes.
    void Plain() {
        M.StarsOn = false;
        M.OsculatingOrbitOn = false;
        M.TimeMarksOn = false;
    }
    // Shows the view alone, with its flag alone set, as the settings
    // panel's OK does, at a client size.
    ViewWindow& Enter(ViewKind k, int width = 560, int height = 700) {
        for (ViewKind other : AllViews)
            if (app->ViewExists(other)) app->View(other).hide();
        bool* flags[] = {&M.HelioViewChosen,  &M.PlanetViewChosen,  &M.CenViewChosen,
                         &M.HelCenViewChosen, &M.HelGeoViewChosen, &M.GeoCenViewChosen};
        for (int i = 0; i < 6; ++i) *flags[i] = i == int(k);
        return twinsun::testing::EnterView(*app, k, width, height);
    }
};

// A rig and scripted dialogs for each test.
class MoonpairTest : public ::testing::Test {
protected:
    tk::ScopedDialogs dlg;
    MoonRig rig;
    MOONPAIRL& M = rig.M;
};

// Pixels of a picture in a colour (0xBBGGRR).
inline int CountColor(const tk::Picture& pic, tk::Color c) {
    int n = 0;
    for (int y = 0; y < pic.ScaleHeight(); ++y)
        for (int x = 0; x < pic.ScaleWidth(); ++x) n += pic.Point(x, y) == c;
    return n;
}

}  // namespace moonpair::testing
