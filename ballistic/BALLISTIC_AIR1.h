// ballistic's global module: the launch table, the launch being edited, the
// atmosphere, the run counters, the option flags and the print hand-over,
// with the conversion of a launch into its Kepler elements. No Qt here.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "shared/dialogs/LivePrintFields.h"
#include "shared/views/SceneWindows.h"
#include "toolkit/basic.h"

namespace ballistic {

using tk::Integer;
using tk::Long;
using tk::Single;
using Color = std::uint32_t;  // 0xBBGGRR

inline constexpr int kMaxLaunches = 20;
// Low-orbit period in hours: 2 pi x 6370 / 7.905 s.
inline constexpr double LowOrbitHours = 1.4064196502471686;
// Semi-axis (and perigee) that marks an open orbit; its period is 4.
inline constexpr double kOpenSemiAxis = 64;

// What the module and the scene need of the window layer besides what every
// scene asks; every call has a default that does nothing, so a host writes
// only what it shows.
class BallisticWindows : public virtual orv::SceneWindows {
public:
    // Form1's Restart button (Restart, Next).
    virtual void SetRestartCaption(const std::string& caption) {}
    // The launch list List1: 1-based selection, 0 for none.
    virtual void ClearLaunchList() {}
    virtual void AppendLaunchLine(const std::string& line) {}
    virtual int SelectedLaunch() const { return 0; }
    virtual void ClearLaunchSelection() {}
    // The input panel.
    virtual void FillLaunchPanel() {}
    virtual void ClickPanelOk() {}
    // Menu checks, the panel's check and option buttons from the module's
    // flags (Predicted Curve, Bright Head, Auto Scaling, Simultaneous
    // Launch, Time Marks, Sequential, units).
    virtual void MirrorOptionChecks() {}
    virtual void EnableZoomMenu(bool enabled) {}
    virtual void EnableRescale(bool enabled) {}
    virtual bool IsMaximized() const { return false; }
    // The screen's width in twips (for the star count, with Picture1's).
    virtual double ScreenWidthTwips() const { return 0; }
    // The zoom window: the Zoom command, its fit and hiding it.
    virtual void Zoom() {}
    virtual void FitZoomScale() {}
    virtual void HideZoomWindow() {}
    // The print dialog: shown when hidden, with the focus to its link
    // picture (which ends the figure or closes the data file).
    virtual bool PrintDialogVisible() const { return false; }
    virtual void ShowPrintLink() {}
};

// A launch's Kepler elements from its height, speed and angle: semi-axis,
// eccentricity, perigee, apogee, the launch point's true anomaly and the
// period in low-orbit periods (open from speed 1.36: a = perigee = apogee
// = 64, T = 4).
struct LaunchElements {
    double SemiAxis = 0, Eccentricity = 0, Perigee = 0, Apogee = 0, Anomaly = 0, Period = 0;
};
LaunchElements ComputeLaunchElements(double h, double v, double angle);

// One row of the launch table.
struct LaunchRow {
    double AngularPosition = 0;     // degrees, as entered
    double AngularPositionRad = 0;
    double Height = 0;              // h, Earth radii
    double Speed = 0;               // v, units of the circular speed at the launch point
    double Angle = 0;               // degrees from the vertical, as entered
    double AngleRad = 0;
    double SemiAxis = 0;            // a (64: open)
    double Eccentricity = 0;
    double Period = 0;              // T in low-orbit periods (4: open)
    double Perigee = 0;             // a (1 - e) (64: open)
    double LaunchAnomaly = 0;       // true anomaly of the launch point, radians
    double Drag = 0;                // k
};

// The print job's hand-over is the base's.
struct BALLISTIC_AIR1 : orv::LivePrintFields {
    // ---- the launch table: rows 1..LaunchCount (row 0 unused) -------------
    std::vector<LaunchRow> Launch = std::vector<LaunchRow>(1);
    Integer LaunchCount = 0;
    Integer CurrentLaunch = 1;

    // ---- the edit record ----------------------------------------------------
    double EditPosition = 0, EditHeight = 0, EditSpeed = 0, EditAngle = 0, EditDrag = 0;
    double EditSemiAxis = 0, EditPeriod = 0, EditEccentricity = 0, EditPerigee = 0,
           EditApogee = 0, EditAnomaly = 0;

    // ---- atmosphere and run counters ---------------------------------------
    double AtmosphereHeight = 0.02;  // H, 0..1
    double DragCutoff = 1.2;         // 1 + 10 H: no drag above it
    // 64-bit counts: a long run with drag reaches its limit.
    std::int64_t MaxSteps = 0;
    std::int64_t StepCount = 0;

    // ---- option flags -------------------------------------------------------
    bool AutoScaling = true;
    bool BrightHead = true;
    bool ShowPredicted = true;
    bool NaturalUnits = true;
    bool SequentialLaunch = true;
    bool TimeMarksOn = true;
    bool ZoomShown = false;
    bool ZoomSuppress = false;       // one-shot: the next Picture3 signal does nothing
    bool FamilyMode = false;
    bool StartedWithArgument = false;
    bool DecimalComma = false;
    Integer HelpTopic = 5;

    // ---- the scene's box in model units (sine and cosine coordinates) ------
    Single BoxMaxSin = 0, BoxMinSin = 0, BoxMaxCos = 0, BoxMinCos = 0;

    // ---- the window layer ---------------------------------------------------
    BallisticWindows* Windows = nullptr;

    // ---- procedures ---------------------------------------------------------
    // Resizes the launch table to n rows, keeping the rows that stay; new
    // rows are empty. LaunchCount is not changed.
    void RedimLaunches(int n);
    // The edit record's launch into its elements, stored in the edit record
    // and row i (the table grows to hold it), and its line appended to List1.
    void ComputeLaunchOrbit(int i);
    // The list line of row i in the present units.
    std::string LaunchListLine(int i) const;
    // The five default launches and H = 0.02 (Time Marks off).
    void LoadDefaultLaunches();
    // Puts row i's inputs into the edit record.
    void EditFromRow(int i);
    // After a data line of each completed step (x, y, vx, vy by the print
    // fields' WriteDataLine), the empty line after a launch, likewise.
    void WriteDataBreak();
};


}  // namespace ballistic
