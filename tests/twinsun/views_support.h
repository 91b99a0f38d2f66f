// A started run and a view window at a known size, for the views' tests and
// benchmark.
#pragma once

#include <QApplication>
#include <QImage>
#include <QSize>
#include <memory>
#include <vector>

#include "tests/support/events.h"
#include "tests/twinsun/model_start.h"
#include "toolkit/basic.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/ViewWindow.h"

namespace twinsun::testing {

inline const char* Name(ViewKind k) {
    static const char* const names[] = {"Helio", "Planet", "Cen", "HelCen", "HelGeo", "GeoCen"};
    return names[int(k)];
}

// A client size that fits the view's panels.
inline QSize SizeFor(ViewKind k) {
    return ProfileOf(k).twoPanel ? QSize(1000, 900) : QSize(560, 700);
}

using testsupport::Settle;

// Shows the view, as the settings panel's OK does, at the given client
// size; the resize draws the static figure.
inline ViewWindow& EnterView(TwinsunApp& app, ViewKind k, int width, int height) {
    ViewWindow& v = app.View(k);
    v.ShowView();
    Settle();
    v.resize(width, height);
    Settle();
    return v;
}

// The module after the settings panel's OK, with the views created and
// coloured as its load does.
struct ViewRig {
    TWINSUN1 M;
    std::unique_ptr<TwinsunApp> app;

    explicit ViewRig(double primaryVelocity = 1, Planet p = {}) {
        tk::SetDecimalSign('.');
        app = std::make_unique<TwinsunApp>(M);
        Restart(primaryVelocity, p);
    }
    void Restart(double primaryVelocity = 1, Planet p = {}) {
        Start(M, primaryVelocity, p);
        M.ApplySkyColors();
        M.HelioViewChosen = true;
        M.SettingsChanged = true;
    }
    ViewWindow& Enter(ViewKind k, int width = 560, int height = 700) {
        return EnterView(*app, k, width, height);
    }
};

inline std::vector<QImage> Images(ViewWindow& v) {
    std::vector<QImage> out;
    for (tk::Picture* p : v.Pictures()) out.push_back(p->ScreenImage().copy());
    return out;
}

}  // namespace twinsun::testing
