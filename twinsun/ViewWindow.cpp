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

int PxX(double twips) { return tk::TwipsToPixelsX(twips); }
int PxY(double twips) { return tk::TwipsToPixelsY(twips); }

void PlaceTwips(QWidget* w, double left, double top, double width, double height) {
    tk::Place(w, PxX(left), PxY(top), PxX(width), PxY(height));
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A face of the design ("MS Sans Serif", "Tahoma") by its metric-compatible
// substitute.
QFont DesignFont(double points, bool bold) {
    QFont f("Liberation Sans");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

using V = ViewKind;

// The View menu's frame items of each view, in order: the single-panel
// targets, a separator, the two-panel ones.
struct FrameItem {
    const char* caption;
    ViewKind target;
};
const FrameItem kFrameItems[6][5] = {
    // Form_Helio
    {{"&Frame of Lighter Star", V::Planet}, {"&Center-of-Mass Frame", V::Cen},
     {"Frames of &Both Stars", V::HelGeo}, {"&Heavier Star and C-of-M", V::HelCen},
     {"&Lighter Star and C-of-M ", V::GeoCen}},
    // Form_Planet
    {{"&Center-of-Mass Frame", V::Cen}, {"&Frame of Heavier Star", V::Helio},
     {"Frames of &Both Stars", V::HelGeo}, {"&Heavier Star and C-of-M", V::HelCen},
     {"&Lighter Star and C-of-M", V::GeoCen}},
    // Form_Cen
    {{"&Frame of Lighter Star", V::Planet}, {"Frame of &Heavier Star", V::Helio},
     {"Frames of &Both Stars", V::HelGeo}, {"Heavier Star and &C-of-M", V::HelCen},
     {"&Lighter Star and C-of-M", V::GeoCen}},
    // Form_HelCen
    {{"Frame of &Heavier Star", V::Helio}, {"Frame of &Lighter Star", V::Planet},
     {"&Center-of-Mass Frame", V::Cen}, {"Frames of &Both Stars", V::HelGeo},
     {"C-of-&M and Lighter Star", V::GeoCen}},
    // Form_HelGeo
    {{"Frame of &Heavier Star", V::Helio}, {"Frame of &Lighter Star", V::Planet},
     {"Center-of-Mass &Frame", V::Cen}, {"Heavier and C-of-&M", V::HelCen},
     {"Lighter and &C-of-M", V::GeoCen}},
    // Form_GeoCen
    {{"&Heavier Star Frame", V::Helio}, {"&Lighter Star Frame", V::Planet},
     {"&Center-of-Mass Frame", V::Cen}, {"Heavier Star and C-of-&M", V::HelCen},
     {"Frames of &Both Stars", V::HelGeo}},
};

// The zoom-window items of the single-panel views, in order.
struct ZoomItem {
    const char* caption;
    ZoomKind kind;
};
const ZoomItem kZoomItems[3][2] = {
    {{"Additional &Window", ZoomKind::Heavier}, {"Add Second &Frame ", ZoomKind::Lighter}},
    {{"Additional &Window", ZoomKind::Lighter}, {"Add &Frame of 2nd Star", ZoomKind::Heavier}},
    {{"Add Frame of &Lighter Star", ZoomKind::Lighter},
     {"Add Frame of &Heavier Star", ZoomKind::Heavier}},
};

}  // namespace

ViewWindow::ViewWindow(TwinsunApp& app, ViewKind kind)
    : app_(app), M(app.M), kind_(kind), profile_(ProfileOf(kind)) {
    SetCaption(" Twinsun");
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
        p.pic = spec.picture == PictureSlot::Helio ? Pic_Helio
              : spec.picture == PictureSlot::Geo   ? Pic_Geo
                                                   : Pic_Cen;
        switch (spec.scale) {
            case PanelScale::View: p.scale = &M.ViewScale; break;
            case PanelScale::HeavierPanel: p.scale = &M.HeavierPanelScale; break;
            case PanelScale::LighterPanel: p.scale = &M.LighterPanelScale; break;
            case PanelScale::ComPanel: p.scale = &M.ComPanelScale; break;
        }
    }

    // Design size; the first activation places the window on the screen.
    resize(PxX(profile_.designWidth), PxY(profile_.designHeight));

    Activate = [this] {
        if (skipNextActivate_) {
            skipNextActivate_ = false;
            return;
        }
        Form_Activate();
    };
    Resize = [this] { Form_Resize(); };
    QueryUnload = [this](tk::CloseReason why) {
        if (why == tk::CloseReason::User) M.ExitProgram();
        return why != tk::CloseReason::User;
    };

    // Load: the timer's interval from the speed bar.
    Timer1->SetInterval(Scroll_Speed->Value());
    LayoutPanels();
}

ViewWindow::~ViewWindow() = default;

std::vector<tk::Picture*> ViewWindow::Pictures() {
    std::vector<tk::Picture*> out;
    for (const Panel& p : Panels) out.push_back(p.pic);
    return out;
}

// ---- controls and menus -----------------------------------------------------

void ViewWindow::BuildControls() {
    QWidget* c = Client();
    c->setFont(DesignFont(7.8, true));  // the window's font

    Command_Go = new tk::CommandButton("&Go", c);
    PlaceTwips(Command_Go, 120, 120, 975, 375);
    tk::SetToolTip(Command_Go, " Start/pause the simulation ");
    Command_Go->Click = [this] { Command_Go_Click(); };

    Command_Restart = new tk::CommandButton("&Restart", c);
    PlaceTwips(Command_Restart, 1320, 120, 975, 375);
    tk::SetToolTip(Command_Restart, " Retrieve the initial conditions ");
    Command_Restart->Click = [this] { Command_Restart_Click(); };

    Command_Erase = new tk::CommandButton("&Erase", c);
    PlaceTwips(Command_Erase, 2520, 120, 975, 375);
    tk::SetToolTip(Command_Erase, " Clear the screen ");
    Command_Erase->Click = [this] { Command_Erase_Click(); };

    const QFont tahoma = DesignFont(7.8, false);
    Label1 = new tk::Label("Slow Down", c);
    Label1->setFont(tahoma);
    Label1->setStyleSheet("color: #0000ff; background: transparent;");
    Label1->adjustSize();
    Label1->move(PxX(3600), PxY(360));

    Scroll_Speed = new tk::ScrollBar(c);
    PlaceTwips(Scroll_Speed, 3720, 120, 1455, 240);
    Scroll_Speed->SetRange(100, 1);
    Scroll_Speed->SetSmallChange(5);
    Scroll_Speed->SetLargeChange(10);
    Scroll_Speed->SetValue(20);
    Scroll_Speed->Change = [this] { Scroll_Speed_Change(); };
    Scroll_Speed->Scroll = [this] { Scroll_Speed_Change(); };

    Label2 = new tk::Label("Speed Up", c);
    Label2->setFont(tahoma);
    Label2->setStyleSheet("color: #ff0000; background: transparent;");
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->adjustSize();
    Label2->move(PxX(4632), PxY(360));

    Label3 = new tk::Label("Revol:", c);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet("background: transparent;");
    PlaceTwips(Label3, 5520, 0, 615, 255);

    Label_Years = new tk::Label("0", c);
    Label_Years->setFont(DesignFont(12, true));
    Label_Years->setAlignment(Qt::AlignCenter);
    Label_Years->setStyleSheet("background: #ffff80; color: #000000;");
    PlaceTwips(Label_Years, 5520, 240, 615, 285);

    Picture1 = new QWidget(c);
    Picture1->setFocusPolicy(Qt::NoFocus);
    PlaceTwips(Picture1, 6120, 0, 135, 135);

    Timer1 = new tk::Timer(this);
    Timer1->Tick = [this] { Timer1_Timer(); };

    auto makePicture = [&](PictureSlot slot) -> tk::Picture* {
        for (int i = 0; i < (profile_.twoPanel ? 2 : 1); ++i) {
            if (profile_.panels[i].picture != slot) continue;
            auto* pic = new tk::Picture(c);
            pic->SetAutoRedraw(profile_.persistentImage);
            pic->SetBackColor(0x000000);
            tk::FontSpec f;
            f.name = "MS Sans Serif";
            f.size = 7.8;
            f.bold = true;
            pic->SetFont(f);
            pic->MouseUp = [this](int button, int, int) {
                if (button == 2) tk::Form::Popup(Menu_Context);
            };
            return pic;
        }
        return nullptr;
    };
    Pic_Helio = makePicture(PictureSlot::Helio);
    Pic_Geo = makePicture(PictureSlot::Geo);
    Pic_Cen = makePicture(PictureSlot::Cen);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { tk::ShowHelpTopic(HelpContext); });
}

void ViewWindow::BuildMenus() {
    const ViewProfile& v = profile_;
    const bool single = !v.twoPanel;

    Mnu_File = AddMenu("&File");
    Mnu_Print = AddItem(Mnu_File, "&Print", [this] { Mnu_Print_Click(); });
    Mnu_Exit = AddItem(Mnu_File, "E&xit", [this] { M.ExitProgram(); });

    Mnu_Examples = AddCommand("&Examples", [this] { Mnu_Examples_Click(); });
    Mnu_Settings = AddCommand("&Settings", [this] { Mnu_Settings_Click(); });

    // Options: the display toggles, the Time Marks submenu, Reverse and
    // Change Step.
    Mnu_Options = AddMenu("&Options");
    auto toggle = [&](const char* caption, void (ViewWindow::*click)()) {
        return AddItem(Mnu_Options, caption, [this, click] { (this->*click)(); }, true, false);
    };
    Mnu_Dark = toggle("&Dark Sky", &ViewWindow::Mnu_Dark_Click);
    Mnu_Stars = toggle("&Stars on the Sky", &ViewWindow::Mnu_Stars_Click);
    Mnu_Head = toggle("&Bright Head", &ViewWindow::Mnu_Head_Click);
    if (v.helioMenus) {
        Mnu_Traces = toggle("&Traces", &ViewWindow::Mnu_Traces_Click);
        Mnu_Oscul = toggle("&Osculating Orbit", &ViewWindow::Mnu_Oscul_Click);
    } else {
        Mnu_Oscul = toggle("&Osculating Orbit", &ViewWindow::Mnu_Oscul_Click);
        Mnu_Traces = toggle("&Traces", &ViewWindow::Mnu_Traces_Click);
    }
    Mnu_Thick = toggle("Thick &Curves", &ViewWindow::Mnu_Thick_Click);
    Mnu_Dark->setChecked(true);
    Mnu_Stars->setChecked(true);
    Mnu_Oscul->setChecked(true);
    Mnu_Traces->setChecked(true);

    Mnu_Marks = Mnu_Options->addMenu(v.helioMenus ? "Time &Marks ..." : "Time &Marks");
    static const char* const helioMarks[5] = {"&No Time Marks", "&Each Revolution",
                                              "1/2 &Revolution", "1/6 R&evolution",
                                              "1/12 Re&volution"};
    static const char* const otherMarks[5] = {"&No Time Marks", "&One per Revolution",
                                              "... per 1/2 &Revolution", "... per 1/6 R&evolution",
                                              "... per 1/12 Re&volution"};
    static const Integer marksN[5] = {0, 1, 2, 6, 12};
    for (int i = 0; i < 5; ++i) {
        const Integer n = marksN[i];
        Mnu_m[i] = AddItem(Mnu_Marks, v.helioMarksCaptions ? helioMarks[i] : otherMarks[i],
                           [this, n] { Mnu_Marks_Click(n); });
    }
    Mnu_Options->addSeparator();
    Mnu_Reverse = AddItem(Mnu_Options, "&Reverse Velocities", [this] { Mnu_Reverse_Click(); });
    Mnu_Change = Mnu_Options->addMenu("C&hange Step ...");
    Mnu_Increase = AddItem(Mnu_Change, "&Increase", [this] { Mnu_Increase_Click(); });
    Mnu_Decrease = AddItem(Mnu_Change, "&Decrease", [this] { Mnu_Decrease_Click(); });
    // The limits are read from the module's counts whenever the menu opens.
    connect(Mnu_Change, &QMenu::aboutToShow, this, [this] { UpdateStepItems(); });

    // View: the zoom-window items and the frame items.
    Mnu_View = AddMenu("&View");
    QMenu* frames = Mnu_View;
    if (single) {
        for (const ZoomItem& z : kZoomItems[int(kind_)]) {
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
    bool separated = false;
    for (const FrameItem& f : kFrameItems[int(kind_)]) {
        if (ProfileOf(f.target).twoPanel && !separated) {
            frames->addSeparator();
            separated = true;
        }
        const ViewKind target = f.target;
        *frameActions[int(target)] =
            AddItem(frames, f.caption, [this, target] { SwitchToView(target); });
    }

    Mnu_Zoom = AddMenu("&Zoom");
    Mnu_Out = AddItem(Mnu_Zoom, "Zoom &Out", [this] { Mnu_Out_Click(); });
    Mnu_In = AddItem(Mnu_Zoom, "Zoom &In", [this] { Mnu_In_Click(); });
    Mnu_Zoom->addSeparator();
    Mnu_Rescale = AddItem(Mnu_Zoom, "&Rescale", [this] { Mnu_Rescale_Click(); });
    Mnu_InScale = AddItem(Mnu_Zoom, "Initial &Scale", [this] { Mnu_InScale_Click(); });

    Mnu_Close = AddCommand("&Close", [this] { M.ExitProgram(); });

    Mnu_Help = AddMenu("&Help");
    Mnu_How = AddItem(Mnu_Help, v.howToCaption, [this] { Mnu_How_Click(); });
    Mnu_Physics = AddItem(Mnu_Help, "Help on &Physics", [this] { Mnu_Physics_Click(); });
    Mnu_Help->addSeparator();
    Mnu_About = AddItem(Mnu_Help, "&About ...", [this] { M.ShowAbout(); });

    // The context menu, not in the bar.
    Menu_Context = new QMenu(Q(v.contextCaption), this);
    auto ctx = [&](const char* caption, std::function<void()> f) {
        return AddItem(Menu_Context, caption, std::move(f));
    };
    ctx("Start / Pause", [this] { Command_Go_Click(); });
    ctx("Restart", [this] { Command_Restart_Click(); });
    if (v.contextReverseFirst) {
        ctx("Reverse", [this] { Mnu_Reverse_Click(); });
        ctx("Erase", [this] { Command_Erase_Click(); });
    } else {
        ctx("Erase", [this] { Command_Erase_Click(); });
        ctx("Reverse", [this] { Mnu_Reverse_Click(); });
    }
    ctx("Examples", [this] { Mnu_Examples_Click(); })->setEnabled(!v.contextExamplesDisabled);
    ctx("Settings", [this] { Mnu_Settings_Click(); });
    ctx(v.contextExitCaption.c_str(), [this] { M.ExitProgram(); });
    // Right-button release over the window's background (and, in one view,
    // over the focus picture) pops it up.
    PopupOnRightRelease(Client(), Menu_Context);
    if (v.contextOnFocusPicture) PopupOnRightRelease(Picture1, Menu_Context);
}

bool ViewWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate) skipNextActivate_ = false;
    const bool r = tk::Form::event(e);
    // Minimising and restoring run the Resize procedure, as the client
    // area keeps its size through them.
    if (e->type() == QEvent::WindowStateChange) {
        const auto* s = static_cast<QWindowStateChangeEvent*>(e);
        const bool wasMin = s->oldState() & Qt::WindowMinimized;
        const bool isMin = State() == tk::WindowState::Minimized;
        if (wasMin != isMin) Form_Resize();
    }
    return r;
}

// ---- placement, layout, activation ------------------------------------------

void ViewWindow::Form_Activate() {
    ++activations_;
    HelpContext = 88;
    if (!WindowPlaced) {
        const double sw = M.ScreenWidthTwips > 0 ? M.ScreenWidthTwips : tk::ScreenWidthTwips();
        const double sh = M.ScreenHeightTwips > 0 ? M.ScreenHeightTwips : tk::ScreenHeightTwips();
        MoveTwips(0.05 * sw, 0.05 * sh, (profile_.twoPanel ? 0.9 : 0.6) * sw, 0.9 * sh);
        WindowPlaced = true;
    }
    if (profile_.activateRedraws) {
        FitScaleToExtents();
        DrawStaticFigure();
    }
}

// The panels from the client area. The design's sizes are given for the
// outer window; its client area is 120 twips narrower and 690 twips lower.
void ViewWindow::LayoutPanels() {
    const double tw = Client()->width() * tk::TwipsPerPixelX() + 120;
    const double th = Client()->height() * tk::TwipsPerPixelY() + 690;
    if (!profile_.twoPanel) {
        PlaceTwips(Panels[0].pic, 120, 600, std::max(1.0, tw - 405), std::max(1.0, th - 1425));
        return;
    }
    double w, h, left2, top2;
    if (tw > th - 1000) {
        w = std::floor((tw - 480) / 2);
        h = th - 1405;
        left2 = 120 + w + 120;
        top2 = 600;
    } else {
        w = tw - 340;
        h = std::floor((th - 1480) / 2);
        left2 = 120;
        top2 = 600 + h + 100;
    }
    w = std::max(1.0, w);
    h = std::max(1.0, h);
    PlaceTwips(Panels[0].pic, 120, 600, w, h);
    // Both panels the same pixel size.
    tk::Place(Panels[1].pic, PxX(left2), PxY(top2), PxX(w), PxY(h));
}

void ViewWindow::Form_Resize() {
    if (State() == tk::WindowState::Minimized) {
        PauseIfRunning();
        return;
    }
    if (isVisible() && !minSizeRequested_) {
        const double w = WidthTwips(), h = HeightTwips();
        if (w < 6420 || h < 6420) {
            // One request; the resize it causes (now or later) lays out.
            minSizeRequested_ = true;
            MoveTwips(LeftTwips(), TopTwips(), std::max(w, 6420.0), std::max(h, 6420.0));
            return;
        }
    }
    minSizeRequested_ = false;
    LayoutPanels();
    if (WindowPlaced) {
        ChooseScale();
        DrawStaticFigure();
    }
}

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
    if (Mnu_Geo) Mnu_Geo->setChecked(M.LighterWindowOn);
    if (Mnu_Hel) Mnu_Hel->setChecked(M.HeavierWindowOn);
    ChooseScale();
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
        ShowZoomWindowsAtReset();
        M.SettingsChanged = false;
    }
    M.ComputeTimeStep();
    Command_Go->setEnabled(true);
    ShowYears();
    DrawStaticFigure();
}

// ---- timer and speed bar ----------------------------------------------------

// A tick returns to the event loop, which handles clicks and menus before
// the next one.
void ViewWindow::Timer1_Timer() {
    if (Running)
        AdvanceTick();
    else
        Timer1->SetEnabled(false);
}

void ViewWindow::Scroll_Speed_Change() { Timer1->SetInterval(Scroll_Speed->Value()); }

// ---- run commands -------------------------------------------------------------

void ViewWindow::PauseIfRunning() {
    if (Running) Command_Go_Click();
}

void ViewWindow::Command_Go_Click() {
    if (M.OsculatingOrbitOn) {
        if (!profile_.twoPanel && M.OsculTick == 0) {
            M.OsculYear = M.YearCount;
            M.OsculMonth = M.MonthCount;
            M.OsculTick = M.TickCount;
        }
        DrawOsculatingOrbits();
    }
    Command_Go->SetCaption(Running ? "&Go" : "&Pause");
    Running = !Running;
    Timer1->SetEnabled(Running);
}

void ViewWindow::Command_Restart_Click() {
    M.ResetState();
    DrawStaticFigure();
    RedrawZoomWindowsAtRestart();
    Command_Go->setEnabled(true);
    ShowYears();
}

void ViewWindow::Command_Erase_Click() {
    DrawStaticFigure();
    if (Running && M.OsculatingOrbitOn) AddOsculatingOrbitsToZoomWindows();
}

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
    Mnu_Increase->setEnabled(increaseOn_ && M.TicksPerMonth > profile_.stepFloor);
    Mnu_Decrease->setEnabled(decreaseOn_ && M.TicksPerMonth < 1000);
}

// Change Step. The limits are checked on the module's counts, which every
// view shares: a view whose own item is still enabled cannot carry them past
// the limits another view reached. Substeps stay at least 1.
void ViewWindow::Mnu_Increase_Click() {
    if (!increaseOn_ || M.TicksPerMonth <= profile_.stepFloor) return;
    const double f = profile_.stepFactor;
    M.TicksPerMonth = tk::CInt(M.TicksPerMonth / f);
    M.SubstepsPerTick = std::max<Integer>(1, tk::CInt(M.SubstepsPerTick * f));
    decreaseOn_ = true;
    if (M.TicksPerMonth < profile_.stepFloor) {
        M.TicksPerMonth = profile_.stepFloor;
        increaseOn_ = false;
    }
    UpdateStepItems();
    Command_Restart_Click();
}

void ViewWindow::Mnu_Decrease_Click() {
    if (!decreaseOn_ || M.TicksPerMonth >= 1000) return;
    if (profile_.decreasePauses) PauseIfRunning();
    const double f = profile_.stepFactor;
    M.TicksPerMonth = tk::CInt(M.TicksPerMonth * f);
    M.SubstepsPerTick = std::max<Integer>(1, tk::CInt(M.SubstepsPerTick / f));
    if (M.TicksPerMonth > 50) increaseOn_ = true;
    if (M.TicksPerMonth > 1000) {
        M.TicksPerMonth = 1000;
        decreaseOn_ = false;
    }
    UpdateStepItems();
    Command_Restart_Click();
}

void ViewWindow::Mnu_Marks_Click(Integer n) {
    M.MarksPerRevolution = n;
    if (n == 0 || M.MonthsPerYear == n) return;
    if (n == 1)
        M.TicksPerMonth = tk::CInt(double(M.TicksPerMonth) * M.MonthsPerYear);
    else
        M.TicksPerMonth = tk::CInt(double(M.TicksPerMonth) * M.MonthsPerYear / n);
    M.TicksPerMonth = std::max<Integer>(1, M.TicksPerMonth);
    M.MonthsPerYear = n;
    Command_Restart_Click();
}

void ViewWindow::Mnu_InScale_Click() {
    M.PreRunExtents();
    if (M.PreRunRevolutions != 0)
        FitScaleToExtents();
    else
        SetInitialScale();
    Command_Restart_Click();
}

void ViewWindow::Mnu_How_Click() {
    HelpContext = 100;
    PauseIfRunning();
    tk::ShowHelpTopic(HelpContext);
}

void ViewWindow::Mnu_Physics_Click() {
    HelpContext = 88;
    PauseIfRunning();
    tk::ShowHelpTopic(HelpContext);
}

}  // namespace twinsun
