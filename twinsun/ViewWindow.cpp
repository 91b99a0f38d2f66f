// The six main views: controls, menus, placement and layout, the entry
// procedure, the timer and the run commands.
#include "twinsun/ViewWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "toolkit/platform.h"

namespace twinsun {

namespace {

// Runs one window class for all six views, with the view's profile row supplying the differences.
// Construction makes the pictures and menus, binds each panel to a picture and a scale in the
// shared module M, and installs the window handlers. Showing a view leads through activation,
// which places the window, to the entry procedure, which copies M's switches into the menus, picks
// a scale and draws. The run commands change M and then redraw, usually through a restart. Because
// the views share M, a view must reread it on entry instead of trusting what it last showed.
int PxX(double twips) { return tk::TwipsToPixelsX(twips); }
int PxY(double twips) { return tk::TwipsToPixelsY(twips); }

}  // namespace

// The order is fixed: BuildControls makes the pictures that the panels are bound to, and
// LayoutPanels comes last, when panels and size are both set.
ViewWindow::ViewWindow(TwinsunApp& app, ViewKind kind)
    : app_(app), M(app.M), kind_(kind), profile_(app.Profile().View(kind)) {
    HelpContext = app.Profile().physicsHelp;
    SetCaption(app.Profile().viewCaption);
    BuildControls();
    BuildMenus();

    // The panels in drawing order, bound to their pictures and scales.
    const int count = profile_.twoPanel ? 2 : 1;
    Panels.resize(count);
    for (int i = 0; i < count; ++i) {
        const PanelSpec& spec = profile_.panels[i];
        Panel& p = Panels[i];
        p.kind = spec.kind;
        p.orbit = spec.orbit;
        // The slot comes from the same specs that BuildControls walked, so the picture chosen here
        // is one it has made.
        p.pic = spec.picture == PictureSlot::Helio ? Pic_Helio
              : spec.picture == PictureSlot::Geo   ? Pic_Geo
                                                   : Pic_Cen;
        // The three one-panel views all bind ViewScale, and two-panel views share the panel
        // scales, so a scale left by one view is overwritten when another chooses its own.
        switch (spec.scale) {
            case PanelScale::View: p.scale = &M.ViewScale; break;
            case PanelScale::HeavierPanel: p.scale = &M.HeavierPanelScale; break;
            case PanelScale::LighterPanel: p.scale = &M.LighterPanelScale; break;
            case PanelScale::ComPanel: p.scale = &M.ComPanelScale; break;
        }
    }

    // Design size; the first activation places the window on the screen.
    resize(PxX(profile_.designWidth), PxY(profile_.designHeight));

    // The flag swallows one activation, the one ShowView has already carried out by hand; later
    // ones run as usual.
    Activate = [this] {
        if (skipNextActivate_) {
            skipNextActivate_ = false;
            return;
        }
        Form_Activate();
    };
    Resize = [this] { Form_Resize(); };
    // A close by the user is turned into a program exit and answered with false; any other reason
    // is answered with true and passes.
    QueryUnload = [this](tk::CloseReason why) {
        if (why == tk::CloseReason::User) M.ExitProgram();
        return why != tk::CloseReason::User;
    };

    LayoutPanels();
}

ViewWindow::~ViewWindow() = default;

// The pointers follow drawing order and stay the window's own; the caller only borrows them.
std::vector<tk::Picture*> ViewWindow::Pictures() {
    std::vector<tk::Picture*> out;
    for (const Panel& p : Panels) out.push_back(p.pic);
    return out;
}

// ---- controls and menus -----------------------------------------------------

void ViewWindow::BuildControls() {
    BuildControlStrip({});
    auto makePicture = [&](PictureSlot slot) -> tk::Picture* {
        // Stopping at the real panel count means the repeated second spec of a one-panel row is
        // never looked at. A slot that no panel uses stays null.
        for (int i = 0; i < (profile_.twoPanel ? 2 : 1); ++i)
            if (profile_.panels[i].picture == slot) return MakePicture(profile_.persistentImage);
        return nullptr;
    };
    Pic_Helio = makePicture(PictureSlot::Helio);
    Pic_Geo = makePicture(PictureSlot::Geo);
    Pic_Cen = makePicture(PictureSlot::Cen);
}

void ViewWindow::BuildMenus() {
    const ViewProfile& v = profile_;

    Mnu_File = AddMenu("&File");
    Mnu_Print = AddItem(Mnu_File, v.printCaption.c_str(), [this] { Mnu_Print_Click(); });
    Mnu_Exit = AddItem(Mnu_File, "E&xit", [this] { M.ExitProgram(); });

    Mnu_Examples = AddCommand("&Examples", [this] { Mnu_Examples_Click(); });
    Mnu_Settings = AddCommand("&Settings", [this] { Mnu_Settings_Click(); });

    // Options: the display toggles, the Time Marks submenu, Reverse and
    // Change Step.
    Mnu_Options = AddMenu("&Options");
    // The stored handler copies the member pointer and this, because it outlives the helper and
    // its arguments.
    auto toggle = [&](const char* caption, void (ViewWindow::*click)()) {
        return AddItem(Mnu_Options, caption, [this, click] { (this->*click)(); }, true, false);
    };
    Mnu_Dark = toggle("&Dark Sky", &ViewWindow::Mnu_Dark_Click);
    Mnu_Stars = toggle("&Stars on the Sky", &ViewWindow::Mnu_Stars_Click);
    Mnu_Head = toggle("&Bright Head", &ViewWindow::Mnu_Head_Click);
    const bool singleMarks = app_.Profile().singleMarksItem;
    if (singleMarks) Mnu_MarksItem = toggle("Time &Marks", &ViewWindow::Mnu_MarksItem_Click);
    // Only the order of the two items differs between the branches. A program with the single
    // marks item uses the second order even in a view with helioMenus set.
    if (v.helioMenus && !singleMarks) {
        Mnu_Traces = toggle("&Traces", &ViewWindow::Mnu_Traces_Click);
        Mnu_Oscul = toggle("&Osculating Orbit", &ViewWindow::Mnu_Oscul_Click);
    } else {
        Mnu_Oscul = toggle("&Osculating Orbit", &ViewWindow::Mnu_Oscul_Click);
        Mnu_Traces = toggle("&Traces", &ViewWindow::Mnu_Traces_Click);
    }
    Mnu_Thick = toggle("Thick &Curves", &ViewWindow::Mnu_Thick_Click);
    // These are starting ticks only; Picture1_GotFocus replaces them with M's own switches each
    // time the view is entered.
    Mnu_Dark->setChecked(true);
    Mnu_Stars->setChecked(true);
    Mnu_Oscul->setChecked(true);
    Mnu_Traces->setChecked(true);

    if (!singleMarks) BuildMarksMenu();
    Mnu_Options->addSeparator();
    Mnu_Reverse = AddItem(Mnu_Options, "&Reverse Velocities", [this] { Mnu_Reverse_Click(); });
    Mnu_Change = Mnu_Options->addMenu("C&hange Step ...");
    Mnu_Increase = AddItem(Mnu_Change, "&Increase", [this] { Mnu_Increase_Click(); });
    Mnu_Decrease = AddItem(Mnu_Change, "&Decrease", [this] { Mnu_Decrease_Click(); });
    // The limits are read from the module's counts whenever the menu opens.
    connect(Mnu_Change, &QMenu::aboutToShow, this, [this] { UpdateStepItems(); });

    BuildViewMenu();

    Mnu_Zoom = AddMenu("&Zoom");
    Mnu_Out = AddItem(Mnu_Zoom, "Zoom &Out", [this] { Mnu_Out_Click(); });
    Mnu_In = AddItem(Mnu_Zoom, "Zoom &In", [this] { Mnu_In_Click(); });
    Mnu_Zoom->addSeparator();
    Mnu_Rescale = AddItem(Mnu_Zoom, "&Rescale", [this] { Mnu_Rescale_Click(); });
    Mnu_InScale = AddItem(Mnu_Zoom, "Initial &Scale", [this] { Mnu_InScale_Click(); });

    Mnu_Close = AddCommand("&Close", [this] { M.ExitProgram(); });

    Mnu_Help = AddMenu("&Help");
    const HelpItems help = AddHelpMenu(
        Mnu_Help, v.howToCaption, [this] { Mnu_How_Click(); }, [this] { Mnu_Physics_Click(); },
        [this] { M.ShowAbout(); });
    Mnu_How = help.how;
    Mnu_Physics = help.physics;
    Mnu_About = help.about;

    // The context menu, not in the bar; right-button release over the
    // window's background (and, in one view, over the focus picture) pops it up.
    const orv::MenuEntry erase{"Erase", [this] { Command_Erase_Click(); }};
    const orv::MenuEntry reverse{"Reverse", [this] { Mnu_Reverse_Click(); }};
    const orv::MenuEntry examples{v.contextExamplesCaption.c_str(),
                                  [this] { Mnu_Examples_Click(); }, !v.contextExamplesDisabled};
    const orv::MenuEntry settings{"Settings", [this] { Mnu_Settings_Click(); }};
    // The array has seven places in each view; the profile swaps neighbours but neither adds nor
    // drops entries.
    const orv::MenuEntry context[] = {
        {"Start / Pause", [this] { Command_Go_Click(); }},
        {"Restart", [this] { Command_Restart_Click(); }},
        v.contextReverseFirst ? reverse : erase,
        v.contextReverseFirst ? erase : reverse,
        v.contextSettingsFirst ? settings : examples,
        v.contextSettingsFirst ? examples : settings,
        {v.contextExitCaption.c_str(), [this] { M.ExitProgram(); }},
    };
    BuildContextMenu(v.contextCaption, context);
    if (v.contextOnFocusPicture) PopupOnRightRelease(Picture1, Menu_Context);
}

// The Time Marks submenu: no marks, or 1, 2, 6 or 12 a revolution.
void ViewWindow::BuildMarksMenu() {
    // The helioMenus flag picks the submenu's title while helioMarksCaptions picks its items, and
    // the two are independent: Cen has the plain title with the Helio item captions.
    const ViewProfile& v = profile_;
    Mnu_Marks = Mnu_Options->addMenu(v.helioMenus ? "Time &Marks ..." : "Time &Marks");
    static const char* const helioMarks[5] = {"&No Time Marks", "&Each Revolution",
                                              "1/2 &Revolution", "1/6 R&evolution",
                                              "1/12 Re&volution"};
    static const char* const otherMarks[5] = {"&No Time Marks", "&One per Revolution",
                                              "... per 1/2 &Revolution", "... per 1/6 R&evolution",
                                              "... per 1/12 Re&volution"};
    static const Integer marksN[5] = {0, 1, 2, 6, 12};
    for (int i = 0; i < 5; ++i) {
        // A copy for the handler to keep, since the array is indexed by a loop counter that moves
        // on.
        const Integer n = marksN[i];
        Mnu_m[i] = AddItem(Mnu_Marks, v.helioMarksCaptions ? helioMarks[i] : otherMarks[i],
                           [this, n] { Mnu_Marks_Click(n); });
    }
}

// View: the zoom-window items and the frame items.
void ViewWindow::BuildViewMenu() {
    // One-panel views list the zoom windows first and put the frames in a submenu. Two-panel views
    // have no zoom items and list the frames directly, leaving Mnu_Geo, Mnu_Hel and Mnu_Frames
    // unset here.
    const ViewProfile& v = profile_;
    const bool single = !v.twoPanel;
    Mnu_View = AddMenu("&View");
    QMenu* frames = Mnu_View;
    if (single) {
        for (const ZoomItem& z : v.zoomItems) {
            const bool lighter = z.kind == ZoomKind::Lighter;
            void (ViewWindow::*click)() =
                lighter ? &ViewWindow::Mnu_Geo_Click : &ViewWindow::Mnu_Hel_Click;
            (lighter ? Mnu_Geo : Mnu_Hel) =
                AddItem(Mnu_View, z.caption, [this, click] { (this->*click)(); }, true, true);
        }
        Mnu_Frames = Mnu_View->addMenu("&Change Frames ...");
        frames = Mnu_Frames;
    }
    // A frame item's control name gives its target view.
    QAction** const frameActions[6] = {&Mnu_Helio,       &Mnu_Planeto,  &Mnu_Center,
                                       &Mnu_HelioCenter, &Mnu_HelioGeo, &Mnu_CenterGeo};
    std::array<orv::FrameEntry, 5> entries;
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i] = {v.frameItems[i].caption, int(v.frameItems[i].target)};
    const std::vector<QAction*> items = AddFrameItems(
        frames, entries, [this](int target) { SwitchToView(ViewKind(target)); },
        [this](int target) { return app_.Profile().View(ViewKind(target)).twoPanel; });
    for (size_t i = 0; i < items.size(); ++i) *frameActions[int(v.frameItems[i].target)] = items[i];
}

bool ViewWindow::event(QEvent* e) {
    // If the window loses activation before the expected one arrives, the next activation is a new
    // event and must not be swallowed.
    if (e->type() == QEvent::WindowDeactivate) skipNextActivate_ = false;
    const bool r = tk::Form::event(e);
    // Minimising and restoring run the Resize procedure, as the client
    // area keeps its size through them.
    if (e->type() == QEvent::WindowStateChange) {
        // Old and new states are compared so that only crossing into or out of the minimised state
        // counts; going from normal to maximised is left to the ordinary resize.
        const auto* s = static_cast<QWindowStateChangeEvent*>(e);
        const bool wasMin = s->oldState() & Qt::WindowMinimized;
        const bool isMin = State() == tk::WindowState::Minimized;
        if (wasMin != isMin) Form_Resize();
    }
    return r;
}

// ---- placement, layout, activation ------------------------------------------

void ViewWindow::Form_Activate() {
    // ShowView compares this count before and after showing the window to learn whether activation
    // has already run.
    ++activations_;
    HelpContext = PhysicsHelpTopic();
    PlaceOnce(0.05, 0.05, profile_.twoPanel ? 0.9 : 0.6, 0.9, M.ScreenWidthTwips,
              M.ScreenHeightTwips);
    // A view with the short entry draws there only after a reset, so this is where such a view
    // gets its picture on an ordinary return.
    if (profile_.activateRedraws) {
        FitScaleToExtents();
        DrawStaticFigure();
    }
}

// Minimising pauses the run and leaves scale and layout alone, since there is no area to fit.
void ViewWindow::Form_Resize() {
    if (State() == tk::WindowState::Minimized) {
        PauseIfRunning();
        return;
    }
    // One request; the resize it causes (now or later) lays out.
    if (RequestMinimumSize(6420, 6420)) return;
    // Layout has to come before the scale, which is measured from the pictures' new sizes. Until
    // the window has been placed nothing is drawn, as its size is still provisional.
    LayoutPanels();
    if (WindowPlaced) {
        ChooseScale();
        DrawStaticFigure();
    }
}

// Guarantees that activation runs exactly once before the entry procedure, whether the window
// system delivers it during these calls or later.
void ViewWindow::ShowView() {
    const int before = activations_;
    show();
    SetState(tk::WindowState::Normal);
    raise();
    activateWindow();
    if (activations_ == before) {
        // Run the activation now, in the design's order; the window
        // system's own activation that follows is the same one.
        skipNextActivate_ = !isActiveWindow();
        Form_Activate();
    }
    Picture1_GotFocus();
}

void ViewWindow::ShowYears() { Label_Years->SetCaption(std::to_string(M.YearCount)); }

// ---- the scale choice and the entry procedure --------------------------------

void ViewWindow::ChooseScale() {
    if (M.PreRunRevolutions == 0 && M.MonthCount < M.MonthsPerYear / 2.0 && M.YearCount == 0)
        SetInitialScale();
    else
        FitScaleToExtents();
}

// Saved before ChooseScale, whose measuring may rewrite the portrait flag; read afterwards, a
// change of orientation would go unnoticed and the state would not be reset to suit it.
void ViewWindow::Picture1_GotFocus() {
    const bool p = M.PortraitLayout;
    if (profile_.shortEntry) {
        Command_Go->setEnabled(true);
        ShowYears();
    }
    Mnu_Dark->setChecked(M.DarkSkyOn);
    Mnu_Head->setChecked(M.BrightHead);
    Mnu_Stars->setChecked(M.StarsOn);
    Mnu_Oscul->setChecked(M.OsculatingOrbitOn);
    Mnu_Traces->setChecked(M.TracesOn);
    Mnu_Thick->setChecked(M.CurveWidth != 1);
    // The zoom items exist in one-panel views only, and the single marks item only in some
    // programs, hence the null checks.
    if (Mnu_Geo) Mnu_Geo->setChecked(M.LighterWindowOn);
    if (Mnu_Hel) Mnu_Hel->setChecked(M.HeavierWindowOn);
    if (Mnu_MarksItem) Mnu_MarksItem->setChecked(M.TimeMarksDrawn());
    ChooseScale();
    // Either a turn of the layout or new settings makes the old motion unusable. SettingsChanged
    // is cleared after the reset, so the next view entered does not restart the run again.
    const bool reset = M.PortraitLayout != p || M.SettingsChanged;
    if (profile_.shortEntry) {
        if (reset) {
            M.ResetState();
            ShowYears();
            DrawStaticFigure();
            ShowZoomWindowsAtReset();
            M.SettingsChanged = false;
        }
        return;
    }
    if (reset) {
        M.ResetState();
        if (profile_.entryShowsZooms) ShowZoomWindowsAtReset();
        M.SettingsChanged = false;
    }
    // Done after any reset, so that the step is worked out from the state the run will start with.
    if (profile_.entryComputesStep) M.ComputeTimeStep();
    Command_Go->setEnabled(true);
    ShowYears();
    DrawStaticFigure();
}

// ---- run commands -------------------------------------------------------------

void ViewWindow::PauseIfRunning() {
    // Command_Go_Click is a toggle, so without this test a paused view would be started.
    if (Running) Command_Go_Click();
}

// The caption names what the next click will do, so it is chosen before Running flips. Orbits are
// drawn at both start and pause, or, where the program asks for it, only at a pause and after the
// timer has stopped.
void ViewWindow::Command_Go_Click() {
    const bool pauseOnly = app_.Profile().orbitsAtPauseOnly;
    if (!pauseOnly) DrawGoOrbits();
    const bool pausing = Running;
    Command_Go->SetCaption(Running ? "&Go" : "&Pause");
    Running = !Running;
    Timer1->SetEnabled(Running);
    if (pauseOnly && pausing) DrawGoOrbits();
}

void ViewWindow::DrawGoOrbits() {
    if (!M.OsculatingOrbitOn) return;
    // A tick of 0 stands for no moment recorded yet. The first Go after motion has begun stores
    // the moment, and later clicks keep it.
    if (!profile_.twoPanel && M.OsculTick == 0) {
        M.OsculYear = M.YearCount;
        M.OsculMonth = M.MonthCount;
        M.OsculTick = M.TickCount;
    }
    DrawOsculatingOrbits();
}

// The reset must precede the drawing, which shows the state as it then stands. Running and the
// timer are not touched here, so a run in progress carries on from the start.
void ViewWindow::Command_Restart_Click() {
    M.ResetState();
    DrawStaticFigure();
    RedrawZoomWindowsAtRestart();
    Command_Go->setEnabled(true);
    ShowYears();
}

// Clears the picture without resetting the motion. The zoom windows get their orbits back while
// running, or also when paused if the program's profile says so.
void ViewWindow::Command_Erase_Click() {
    DrawStaticFigure();
    if ((Running || app_.Profile().eraseOrbitsPaused) && M.OsculatingOrbitOn)
        AddOsculatingOrbitsToZoomWindows();
}

// Negating both velocities sends the bodies back along their paths. The counters move one on in
// the old direction, so the sign must flip last: at month 3 going forward a reversal gives 4 and
// direction -1, and a second one at once returns to 3 and +1.
void ViewWindow::Mnu_Reverse_Click() {
    M.PairVX = -M.PairVX;
    M.PairVY = -M.PairVY;
    M.SatVX = -M.SatVX;
    M.SatVY = -M.SatVY;
    M.MonthCount = Integer(M.MonthCount + M.MotionDirection);
    if (profile_.reverseAddsTick) M.TickCount += M.MotionDirection;
    M.MotionDirection = Integer(-M.MotionDirection);
}

void ViewWindow::SetStepCommandsEnabled(bool on) {
    increaseOn_ = decreaseOn_ = on;
    UpdateStepItems();
}

// An item is enabled when this view's own rule leaves it on and the
// module's count, which every view shares, is not at its limit.
void ViewWindow::UpdateStepItems() {
    // Both comparisons are strict, so an item goes grey when the count is exactly at its limit,
    // even if this view's own flag is still on.
    Mnu_Increase->setEnabled(increaseOn_ && M.TicksPerMonth > profile_.stepFloor);
    Mnu_Decrease->setEnabled(decreaseOn_ && M.TicksPerMonth < profile_.stepCap);
}

// Change Step. The limits are checked on the module's counts, which every
// view shares: a view whose own item is still enabled cannot carry them past
// the limits another view reached. Substeps stay at least 1.
void ViewWindow::Mnu_Increase_Click() {
    // A bigger step means fewer ticks a month, with more substeps in each to keep the substep's
    // length. At a factor of 1.25, 100 ticks of 4 substeps become 80 of 5, still 400 a month.
    if (!increaseOn_ || M.TicksPerMonth <= profile_.stepFloor) return;
    const double f = profile_.stepFactor;
    M.TicksPerMonth = tk::CInt(M.TicksPerMonth / f);
    M.SubstepsPerTick = std::max<Integer>(1, tk::CInt(M.SubstepsPerTick * f));
    decreaseOn_ = true;
    // Only overshooting clears the flag; landing exactly on the floor leaves it on, and
    // UpdateStepItems disables the item by the count.
    if (M.TicksPerMonth < profile_.stepFloor) {
        M.TicksPerMonth = profile_.stepFloor;
        increaseOn_ = false;
    }
    UpdateStepItems();
    Command_Restart_Click();
}

void ViewWindow::Mnu_Decrease_Click() {
    // The inverse of Mnu_Increase_Click, with one difference: Increase comes back only once the
    // count exceeds decreaseEnablesAbove, whereas Increase turns Decrease on at once.
    if (!decreaseOn_ || M.TicksPerMonth >= profile_.stepCap) return;
    if (profile_.decreasePauses) PauseIfRunning();
    const double f = profile_.stepFactor;
    M.TicksPerMonth = tk::CInt(M.TicksPerMonth * f);
    M.SubstepsPerTick = std::max<Integer>(1, tk::CInt(M.SubstepsPerTick / f));
    if (M.TicksPerMonth > profile_.decreaseEnablesAbove) increaseOn_ = true;
    if (M.TicksPerMonth > profile_.stepCap) {
        M.TicksPerMonth = profile_.stepCap;
        decreaseOn_ = false;
    }
    UpdateStepItems();
    Command_Restart_Click();
}

// Keeps the ticks per revolution steady while the month changes length: from 12 months of 30
// ticks, choosing 6 gives 60 ticks, 360 either way. Choosing 0 or the current division records the
// choice and leaves the run going.
void ViewWindow::Mnu_Marks_Click(Integer n) {
    M.MarksPerRevolution = n;
    if (n == 0 || M.MonthsPerYear == n) return;
    if (n == 1)
        M.TicksPerMonth = tk::CInt(double(M.TicksPerMonth) * M.MonthsPerYear);
    else
        M.TicksPerMonth = tk::CInt(double(M.TicksPerMonth) * M.MonthsPerYear / n);
    // A fine division of a short month can round to nothing: 5 ticks at 1 month a year split by 12
    // gives 0.42, which is raised to 1.
    M.TicksPerMonth = std::max<Integer>(1, M.TicksPerMonth);
    // Stored only now, because the conversion above needs the old division.
    M.MonthsPerYear = n;
    Command_Restart_Click();
}

// Unlike ChooseScale this ignores the time elapsed, since the restart below puts the run back to
// its beginning anyway.
void ViewWindow::Mnu_InScale_Click() {
    M.PreRunExtents();
    if (M.PreRunRevolutions != 0)
        FitScaleToExtents();
    else
        SetInitialScale();
    Command_Restart_Click();
}

// HelpContext keeps the how-to topic until the physics item or the next activation sets it back.
void ViewWindow::Mnu_How_Click() {
    HelpContext = app_.Profile().howToHelp;
    PauseIfRunning();
    tk::ShowHelpTopic(HelpContext);
}

// Form_Activate and Mnu_Physics_Click both ask here, so the window's help topic and the menu's
// cannot drift apart.
int ViewWindow::PhysicsHelpTopic() const { return app_.Profile().physicsHelp; }

void ViewWindow::Mnu_Physics_Click() {
    HelpContext = PhysicsHelpTopic();
    PauseIfRunning();
    tk::ShowHelpTopic(HelpContext);
}

}  // namespace twinsun
