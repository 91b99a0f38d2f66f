// The six views: controls, menus, placement and layout, the entry, the
// options, help and the switch to another view.
#include "multiorb/ViewWindow.h"

#include <QEvent>

#include "multiorb/MultiorbApp.h"
#include "toolkit/platform.h"

namespace multiorb {

namespace {

// Builds a view window from its profile row and keeps it in step with the model, which all views
// share by reference. Construction creates pictures and menus first and lays them out last;
// fitting and drawing on a resize wait until the window has been placed. On entry the frame
// coordinates are recomputed, then the scale is fitted, the time step computed and the pictures
// redrawn, so a view can take over a run that another one advanced. Option handlers write flags
// into the model, and the entry copies most of them back into the menu ticks. Switching views
// pauses, hides this window and runs the target's entry.
constexpr int kHowToTopic = 100;

int PxX(double twips) { return tk::TwipsToPixelsX(twips); }
int PxY(double twips) { return tk::TwipsToPixelsY(twips); }

// The control strip of every view.
orv::ControlStrip Strip(const ViewProfile& v) {
    orv::ControlStrip s;
    s.buttonWidth = 1095;
    s.goLeft = 120, s.restartLeft = 1440, s.eraseLeft = 2760;
    s.eraseTip = " Clear the screen from old curves ";
    s.barLeft = 4080, s.barTop = 240, s.barWidth = 1455, s.barHeight = 255;
    s.slowLeft = 3960, s.speedRight = 4980, s.speedLabelsTop = 0;
    s.slowColor = "#000080", s.speedColor = "#800000";
    s.readoutCaption = "Years:";
    s.readoutLeft = 5760, s.readoutWidth = 495;
    s.readoutCaptionTop = 0, s.readoutCaptionHeight = 240;
    s.readoutTop = 240, s.readoutHeight = 300;
    // The one value taken from the profile; the rest of the strip is the same in every view.
    s.readoutBack = v.readoutBack;
    s.focusLeft = 6360;
    return s;
}

// Default returns before a name or size is set and so keeps the toolkit's font. Regular and Bold
// share face and size and differ in weight alone.
tk::FontSpec FontOf(PictureFont f) {
    tk::FontSpec spec;  // the toolkit's default picture font
    if (f == PictureFont::Default) return spec;
    spec.name = "Microsoft Sans Serif";
    spec.size = 7.8;
    spec.bold = f == PictureFont::Bold;
    return spec;
}

}  // namespace

// BuildControls must come before LayoutPictures, which reads Pics[0], and profile_ must be bound
// before either builder runs.
ViewWindow::ViewWindow(MultiorbApp& app, FrameWindow window)
    : app_(app), M(app.M), window_(window), profile_(ProfileOf(window)) {
    SetCaption(profile_.caption);
    HelpContext = M.HelpTopic;
    BuildControls();
    BuildMenus();
    WireZoom();

    // The least size until the first entry places the window.
    resize(PxX(profile_.minWidth - 120), PxY(profile_.minHeight - 690));
    // Form_Resize may run before the first placement: it then lays out the pictures but stops
    // short of fitting and drawing.
    Resize = [this] { Form_Resize(); };
    // A close by the user goes through ExitProgram, like the Exit item, and answers false; any
    // other reason answers true.
    QueryUnload = [this](tk::CloseReason why) {
        if (why == tk::CloseReason::User) M.ExitProgram();
        return why != tk::CloseReason::User;
    };
    LayoutPictures();
}

ViewWindow::~ViewWindow() = default;

std::vector<tk::Picture*> ViewWindow::Pictures() const {
    std::vector<tk::Picture*> out;
    for (const ViewPicture& p : Pics) out.push_back(p.pic);
    return out;
}

// ---- controls and menus --------------------------------------------------------

void ViewWindow::BuildControls() {
    BuildControlStrip(Strip(profile_));
    const int count = PictureCount(window_);
    const bool single = count == 1;
    // Sized once, before the loop takes references into it. One or two entries, whose order is the
    // drawing order and the picture index used throughout the class.
    Pics.resize(count);
    for (int i = 0; i < count; ++i) {
        ViewPicture& p = Pics[i];
        p.frame = PictureFrameOf(window_, i);
        p.pic = MakePicture(true, 0x000000);
        p.pic->SetFont(FontOf(profile_.pictureFont));
        p.conic = ConicLimitsOf(window_, i);
        // Member pointers let the step and merge code treat all frames alike: (M.*p.screenX)[b][0]
        // is body b's present position, [1] its previous one.
        switch (p.frame) {
            case PictureFrame::Helio:
                Picture_Helio = p.pic;
                p.screenX = &MULTIORB::HelioScreenX, p.screenY = &MULTIORB::HelioScreenY;
                break;
            case PictureFrame::Center:
                Picture_Center = p.pic;
                p.screenX = &MULTIORB::ComScreenX, p.screenY = &MULTIORB::ComScreenY;
                break;
            case PictureFrame::Geo:
                Picture_Geo = p.pic;
                p.screenX = &MULTIORB::GeoScreenX, p.screenY = &MULTIORB::GeoScreenY;
                break;
        }
        // A single picture uses the first set of disc radii; a pair the set
        // of each picture's frame.
        if (single || p.frame == PictureFrame::Center) {
            // In the Helio and Center pair the Helio picture thus has its own radii while the
            // Center picture uses the first set.
            p.disc = &MULTIORB::MarkerRadius, p.outer = &MULTIORB::MarkerOuterRadius;
        } else if (p.frame == PictureFrame::Helio) {
            p.disc = &MULTIORB::HelioPanelMarkerRadius;
            p.outer = &MULTIORB::HelioPanelMarkerOuterRadius;
        } else {
            p.disc = &MULTIORB::GeoPanelMarkerRadius;
            p.outer = &MULTIORB::GeoPanelMarkerOuterRadius;
        }
    }
}

void ViewWindow::BuildMenus() {
    const ViewProfile& v = profile_;
    auto exit = [this] { M.ExitProgram(); };

    Mnu_File = AddMenu("&File");
    // Without a print item the separator goes too, and Mnu_Print stays null.
    if (v.print != PrintItem::None) {
        Mnu_Print = AddItem(Mnu_File, v.printCaption, [this] { Mnu_Print_Click(); });
        Mnu_File->addSeparator();
    }
    Mnu_Exit = AddItem(Mnu_File, "E&xit", exit);

    Mnu_Examples = AddCommand("&Examples", [this] { Mnu_Examples_Click(); });
    Mnu_Input = AddCommand("&Input", [this] { Mnu_Input_Click(); });

    Mnu_Options = AddMenu("&Options");
    // The last argument is just the tick at construction; Form_Activate later sets the ticks from
    // the model, except the one for sounds.
    auto toggle = [&](const char* caption, void (ViewWindow::*click)(), bool on) {
        return AddItem(Mnu_Options, caption, [this, click] { (this->*click)(); }, true, on);
    };
    Mnu_Dark = toggle("&Dark Sky", &ViewWindow::Mnu_Dark_Click, true);
    Mnu_Stars = toggle("&Stars on the Sky", &ViewWindow::Mnu_Stars_Click, true);
    Mnu_Traces = toggle("&Traces", &ViewWindow::Mnu_Traces_Click, true);
    Mnu_Thick = toggle("Thi&k Curves", &ViewWindow::Mnu_Thick_Click, false);
    Mnu_Oscul = toggle("&Osculating Orbits", &ViewWindow::Mnu_Oscul_Click, true);
    Mnu_Marks = Mnu_Options->addMenu("Time &Marks ...");
    Mnu_No = AddItem(Mnu_Marks, "&No Time Marks", [this] { Mnu_Marks_Click(0); });
    Mnu_Year = AddItem(Mnu_Marks, "&Each Year", [this] { Mnu_Marks_Click(1); });
    Mnu_Half = AddItem(Mnu_Marks, "&Half Year", [this] { Mnu_Marks_Click(2); });
    Mnu_Month = AddItem(Mnu_Marks, "Each &Month", [this] { Mnu_Marks_Click(12); });
    // Mnu_Sounds stays null in a view whose profile turns sounds off, so code outside its own
    // handler must check it.
    if (v.sounds) Mnu_Sounds = toggle("So&unds", &ViewWindow::Mnu_Sounds_Click, false);
    Mnu_Options->addSeparator();
    Mnu_Reverse = AddItem(Mnu_Options, "&Reverse Velocities", [this] { Mnu_Reverse_Click(); });
    Mnu_Change = Mnu_Options->addMenu("&Change Step ...");
    Mnu_Decrease = AddItem(Mnu_Change, "&Decrease", [this] { Mnu_Decrease_Click(); });
    Mnu_Increase = AddItem(Mnu_Change, "&Increase", [this] { Mnu_Increase_Click(); });

    Mnu_View = AddMenu("&View");
    // The targets are the ints made by I() in the profile rows, cast back here. The second
    // function tells which targets show two pictures.
    ViewItems = AddFrameItems(
        Mnu_View, v.viewItems, [this](int target) { SwitchToView(FrameWindow(target)); },
        [](int target) { return PictureCount(FrameWindow(target)) == 2; });
    connect(Mnu_View, &QMenu::aboutToShow, this, [this] { Mnu_View_Click(); });

    Mnu_Zoom = AddMenu("&Zoom");
    Mnu_In = AddItem(Mnu_Zoom, "Zoom &In", [this] { Mnu_In_Click(); });
    Mnu_Out = AddItem(Mnu_Zoom, "Zoom &Out", [this] { Mnu_Out_Click(); });
    Mnu_Zoom->addSeparator();
    Mnu_Rescale = AddItem(Mnu_Zoom, "&Rescale", [this] { Mnu_Rescale_Click(); });

    // Shares the handler of Exit: it ends the program and does not merely close this window.
    Mnu_Close = AddCommand("&Close", exit);

    Mnu_Help = AddMenu("&Help");
    const HelpItems help = AddHelpMenu(
        Mnu_Help, "&How To ...", [this] { Mnu_How_Click(); }, [this] { Mnu_Physics_Click(); },
        [this] { M.ShowAbout(); }, "&About");
    Mnu_How = help.how;
    Mnu_Physics = help.physics;
    Mnu_About = help.about;

    const orv::MenuEntry context[] = {
        {v.contextStart, [this] { Command_Go_Click(); }},
        {"Restart", [this] { Command_Restart_Click(); }},
        {"Erase", [this] { Command_Erase_Click(); }},
        {"Reverse", [this] { Mnu_Reverse_Click(); }},
        {"Examples", [this] { Mnu_Examples_Click(); }},
        {"Input", [this] { Mnu_Input_Click(); }},
        {"Exit", exit},
    };
    BuildContextMenu("Context Menu", context);
    // Positions in the context array above, counted from 0: Go, Restart, Erase, Reverse, Examples,
    // Input. Inserting or moving an entry there means changing these indexes.
    Menu_Examples = Menu_Context->actions()[4];
    Menu_Input = Menu_Context->actions()[5];
}

bool ViewWindow::event(QEvent* e) {
    const bool r = tk::Form::event(e);
    // Minimising and restoring keep the client area's size: the layout runs
    // as a resize would run it.
    if (MinimizedChanged(e)) Form_Resize();
    return r;
}

// ---- placement, layout and the entry --------------------------------------------

void ViewWindow::LayoutPictures() {
    orv::PictureLayout layout;
    layout.singleRight = 360;
    layout.singleBottom = 1365;
    SimWindow::LayoutPictures(Pics[0].pic, Pics.size() > 1 ? Pics[1].pic : nullptr, layout);
}

void ViewWindow::Form_Resize() {
    // A minimized window has no useful size to lay out, so the run is paused and the pictures stay
    // as they are.
    if (State() == tk::WindowState::Minimized) {
        PauseIfRunning();
        return;
    }
    // One request; the resize it causes lays out.
    if (RequestMinimumSize(profile_.minWidth, profile_.minHeight)) return;
    LayoutPictures();
    if (Pics.size() == 2) {
        // Side by side in a narrow window the titles start in regular weight.
        const bool sideBySide = Pics[1].pic->y() == Pics[0].pic->y();
        // Equal tops mean the pictures stand side by side. At 10159 twips the titles are then
        // regular, at 10160 bold; stacked pictures get bold at any width.
        const bool bold = !(sideBySide && WidthTwips() < 10160);
        for (ViewPicture& p : Pics) {
            tk::FontSpec f = p.pic->Font();
            f.bold = bold;
            p.pic->SetFont(f);
        }
    }
    // Until the first placement there is nothing to fit: the entry does its own fit and redraw
    // once the window is placed.
    if (!WindowPlaced) return;
    FitViewScale();
    RedrawWindow(true);
    if (profile_.resizeEnablesGo) Command_Go->setEnabled(true);
}

void ViewWindow::PlaceAtStartUp() {
    HelpContext = M.HelpTopic;
    Scroll_Speed_Change();
    PlaceOnce(0.02, 0.05, 0.6, 0.85, M.ScreenWidthTwips, M.ScreenHeightTwips);
}

// The order matters for Go: Form_Activate may leave it disabled, and Picture1_GotFocus then
// enables it in the views with goOnFocus.
void ViewWindow::ShowView() {
    show();
    SetState(tk::WindowState::Normal);
    raise();
    activateWindow();
    Form_Activate();
    Picture1_GotFocus();
}

void ViewWindow::Form_Activate() {
    HelpContext = M.HelpTopic;
    // The view shown before computed coordinates for its own frames alone, so this window's frames
    // may be out of date until they are derived again here.
    ComputeFrameCoordinates();
    PlaceOnce(profile_.placeLeft, profile_.placeTop, profile_.placeWidth, profile_.placeHeight,
              M.ScreenWidthTwips, M.ScreenHeightTwips);
    SetState(tk::WindowState::Normal);
    Command_Go->SetCaption("&Go");
    ShowYears();
    Mnu_Dark->setChecked(M.DarkSkyOn);
    Mnu_Stars->setChecked(M.StarsOn);
    Mnu_Traces->setChecked(M.TracesOn);
    Mnu_Thick->setChecked(M.CurveWidth != 1);
    Mnu_Oscul->setChecked(M.OsculatingOrbitOn);
    // A geocentric frame needs planet 1; the other frames run as soon as a
    // new system has come in after a run lost its last planet.
    if (profile_.goOnEntry || M.PlanetCount >= 1) Command_Go->setEnabled(M.PlanetCount >= 1);
    // The hand-overs stand disabled while their windows do not exist.
    const bool examples = bool(app_.ShowExamplesDialog), input = bool(app_.ShowInputWindow);
    Mnu_Examples->setEnabled(examples);
    Menu_Examples->setEnabled(examples);
    Mnu_Input->setEnabled(input);
    Menu_Input->setEnabled(input);
    // Fit before redraw, since the redraw maps bodies with the fitted scale and origin.
    FitViewScale();
    M.ComputeTimeStep();
    RedrawWindow(true);
}

void ViewWindow::Picture1_GotFocus() {
    Mnu_Dark->setChecked(M.DarkSkyOn);
    Mnu_Stars->setChecked(M.StarsOn);
    Mnu_Oscul->setChecked(M.OsculatingOrbitOn);
    Mnu_Traces->setChecked(M.TracesOn);
    Mnu_Thick->setChecked(M.CurveWidth != 1);
    if (profile_.goOnFocus) Command_Go->setEnabled(true);
}

void ViewWindow::ShowYears() { Label_Years->SetCaption(std::to_string(M.YearCount)); }

bool ViewWindow::HasFrame(PictureFrame f) const {
    for (const ViewPicture& p : Pics)
        if (p.frame == f) return true;
    return false;
}

// Covers bodies 0 to PlanetCount. The subtraction comes before the narrowing to Single, so only
// the difference is rounded. With the star at x = 0.25 and planet 1 at 1.0, planet 1 gets HelioX
// 0.75 and the star gets GeoX -0.75. The centre-of-mass frame needs no shift here.
void ViewWindow::ComputeFrameCoordinates() {
    const int n = M.PlanetCount;
    if (HasFrame(PictureFrame::Helio)) {
        M.HelioX[0] = M.HelioY[0] = 0;
        for (int i = 1; i <= n; ++i) {
            M.HelioX[i] = Single(M.BodyX[i] - M.BodyX[0]);
            M.HelioY[i] = Single(M.BodyY[i] - M.BodyY[0]);
        }
    }
    // Body 1 is the origin, so with no planets the old values stay; AdvanceTick stops the run in
    // that case before it gets here.
    if (HasFrame(PictureFrame::Geo) && n >= 1) {
        for (int i = 0; i <= n; ++i) {
            M.GeoX[i] = Single(M.BodyX[i] - M.BodyX[1]);
            M.GeoY[i] = Single(M.BodyY[i] - M.BodyY[1]);
        }
    }
}

// ---- options, help, views -------------------------------------------------------------

void ViewWindow::SetPictureColors(Color fore, Color back) {
    for (ViewPicture& p : Pics) {
        p.pic->ForeColor = fore;
        p.pic->SetBackColor(back);  // clears the picture and its glyphs
        // Glyphs are taken off by XORing them again. On a cleared picture that would draw them
        // instead, so their records must go with the pixels.
        ClearGlyphs(p);
    }
    // AdvanceTick sees this flag and refits and redraws before its next step.
    cleared_ = true;
}

void ViewWindow::Mnu_Dark_Click() {
    M.DarkSkyOn = Mnu_Dark->isChecked();
    // After a merge fewer planets are left than at the start. The bodies are restored before the
    // initial state is computed, and the fit follows because it depends on that state.
    if (Merged()) {  // back at the start, and the years with it
        M.RestoreCollidedBodies();
        M.ComputeInitialState();
        FitViewScale();
        ShowYears();
    }
    // Runs after the restoring, so that returned bodies are coloured too.
    M.ApplyBodyColors();
    RedrawWindow();
}

void ViewWindow::Mnu_Stars_Click() { M.StarsOn = Mnu_Stars->isChecked(); }
// Read at each display step: a change affects traces drawn from then on and leaves those already
// on the picture.
void ViewWindow::Mnu_Traces_Click() { M.TracesOn = Mnu_Traces->isChecked(); }
void ViewWindow::Mnu_Oscul_Click() { M.OsculatingOrbitOn = Mnu_Oscul->isChecked(); }
void ViewWindow::Mnu_Sounds_Click() { M.SoundsOn = Mnu_Sounds->isChecked(); }
// Any width other than 1 shows as ticked on entry, but a click writes just 2 or 1.
void ViewWindow::Mnu_Thick_Click() { M.CurveWidth = Mnu_Thick->isChecked() ? 2 : 1; }

void ViewWindow::Mnu_How_Click() {
    PauseIfRunning();
    // The window keeps this topic as its help context until the next entry sets M.HelpTopic again.
    HelpContext = kHowToTopic;
    tk::ShowHelpTopic(HelpContext);
}

void ViewWindow::Mnu_Physics_Click() {
    PauseIfRunning();
    HelpContext = profile_.physicsHelpIsHowTo ? kHowToTopic : M.HelpTopic;
    tk::ShowHelpTopic(HelpContext);
}

void ViewWindow::Mnu_View_Click() {
    if (Running) SetGo(false);
    // With no planet left a geocentric view chosen from this menu would have no origin, so the
    // restart comes before the choice.
    if (M.PlanetCount == 0) Command_Restart_Click();
}

void ViewWindow::SwitchToView(FrameWindow target) {
    // Without this return the window would pause, hide and show itself again.
    if (target == window_) return;
    if (Running) SetGo(false);
    // Set before the target's entry runs, and taken from the target's row, not this window's: a
    // switch to CenGeo stores 8. The bodies and the time are not touched, so the target goes on
    // from the present state.
    M.FrameCode = ProfileOf(target).frameCode;
    hide();
    app_.View(target).ShowView();
}

}  // namespace multiorb
