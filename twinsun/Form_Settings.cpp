#include "twinsun/Form_Settings.h"

#include <QApplication>
#include <QFont>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "shared/suite/Suite.h"
#include "toolkit/basic.h"
#include "toolkit/platform.h"
#include "twinsun/TWINSUN1.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunProfile.h"
#include "twinsun/ViewWindow.h"
#include "twinsun/ZoomWindow.h"

#include "shared/dialogs/Examples.h"

namespace twinsun {

namespace {

using tk::CInt;
using tk::Format;

constexpr double kPi = 3.14159265358979;

// Bar factors.
constexpr double FMass = 10000, FVelpl = 10000, FDistance = 1000, FAngle = 100,
                 FVelsat = 10000, FAngvel = 100, FRadius = 100000;

std::optional<double> Number(const tk::TextBox* box) {
    return tk::ParseLocaleNumber(box->Text());
}

bool EmptyOrMinus(const tk::TextBox* box) {
    const std::string t = box->Text();
    return t.empty() || t == "-";
}

}  // namespace

Form_Settings::Form_Settings(TwinsunApp& app) : tk::Form(nullptr), app_(app), M(app.M) {
    BuildControls();
    BuildMenus();
    WireHandlers();
    // A fixed dialog border: the client area and the menu bar decide the size.
    setFixedSize(Client()->width(), Client()->height() + menuBar()->sizeHint().height());
    move(tk::TwipsToPixelsX(348), tk::TwipsToPixelsY(1548));
}

Form_Settings::~Form_Settings() = default;

// ---------------------------------------------------------------------------
// Construction

void Form_Settings::BuildControls() {
    SetCaption(app_.Profile().settingsCaption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    QWidget* c = Client();
    QFont f("Liberation Sans");
    f.setPointSizeF(8.25);
    setFont(f);

    // Left column: the eight parameter rows. Right column: preview, frames,
    // display checks and the buttons.
    const int L = 8, capW = 178, boxX = 190, boxW = 96;
    const int rowTop = 26, pitch = 40;

    Label1 = new tk::Label("Parameters, Initial Configuration, and Initial Velocities ", c);
    tk::Place(Label1, L, 6, 290, 16);

    struct RowSpec {
        tk::TextBox** text;
        tk::ScrollBar** bar;
        const char* design;
        int min, max, value;
        const char* caption;
        const char* units;
        const char* tip;
        tk::Label** captionLabel;
        tk::Label** unitsLabel;
    };
    tk::Label* unused = nullptr;
    RowSpec rows[] = {
        {&Text_Mass, &Scroll_Mass, "0.33", 0, 10000, 1500, "Ratio of Stars' Masses:",
         "(the lighter star to heavier one)", " Ratio of masses m/M (lighter star to heavier) ",
         nullptr, nullptr},
        {&Text_Velpl, &Scroll_Velpl, "1.08", 3000, 13000, 11000, "Velocity of the Stars:",
         "(in units of the circular velocity)",
         " Initial transverse velocity (in units of the circular velocity) ", nullptr, nullptr},
        {&Text_Distance, &Scroll_Distance, "0.3", 0, 30000, 2500, "Planet -- C-of-M Distance:",
         "(in units of the star--star distance)",
         "  Distance of the planet (ratio to star-star distance) ", &Label_Distance, nullptr},
        {&Text_Angle, &Scroll_Angle, "0.0", -18000, 18000, 0, "Planet's Angular Position:",
         "(degrees from the line star--star)",
         " Angular position of the planet relative star-star line  ", nullptr, nullptr},
        {&Text_Velsat, &Scroll_Velsat, "1.0", 0, 15000, 10000, "Planet's Initial Velocity:",
         "(in units of the circular velocity)", " Initial velocity of the planet ", nullptr,
         &Label_Units},
        {&Text_Angvel, &Scroll_Angvel, "90", -18000, 18000, 9000, "Direction of the Velocity:",
         "(in degrees from the radius) ", " Direction of the initial velocity of the planet ",
         nullptr, nullptr},
        {&Text_StarRadius, &Scroll_StarRadius, "0.025", 1000, 10000, 2500,
         "Radius of the Heavier Star:", "(in units of the star--star distance)",
         " Radius of the heavier star (ratio to star-star distance) ", nullptr, nullptr},
        {&Text_PlanetRadius, &Scroll_PlanetRadius, "0.015", 500, 10000, 1500,
         "Radius of the Lighter Star:", "in units of the star--star distance)",
         " Radius of the lighter star (ratio to star-star distance) ", nullptr, nullptr},
    };
    for (int i = 0; i < 8; ++i) {
        const RowSpec& r = rows[i];
        const int y = rowTop + i * pitch;
        auto* cap = new tk::Label(r.caption, c);
        tk::Place(cap, L, y + 1, capW, 16);
        auto* units = new tk::Label(r.units, c);
        tk::Place(units, L, y + 18, capW, 16);
        QFont uf = units->font();
        uf.setPointSizeF(7.5);
        units->setFont(uf);
        (r.captionLabel ? *r.captionLabel : unused) = cap;
        (r.unitsLabel ? *r.unitsLabel : unused) = units;

        auto* box = new tk::TextBox(c);
        box->setText(QString::fromStdString(r.design));
        tk::Place(box, boxX, y, boxW, 19);
        tk::SetToolTip(box, r.tip);
        *r.text = box;

        auto* bar = new tk::ScrollBar(c);
        bar->SetRange(r.min, r.max);
        bar->SetSmallChange(10);
        bar->SetLargeChange(100);
        bar->SetValue(r.value);
        tk::Place(bar, boxX, y + 21, boxW, 14);
        tk::SetToolTip(bar, r.tip);
        *r.bar = bar;
    }

    const int R = 302, RW = 284;
    Pic_Settings = new tk::Picture(c);
    tk::Place(Pic_Settings, R, 8, RW, 150);
    Pic_Settings->SetBackColor(0x000000);
    tk::SetToolTip(Pic_Settings, " Initial configuration of the system ");

    Label12 = new tk::Label("Initial Configuration", c);
    Label12->setAlignment(Qt::AlignHCenter);
    tk::Place(Label12, R, 160, RW, 15);

    Frame3D1 = new tk::Frame("Define position and velocity of the planet relative to:", c);
    tk::Place(Frame3D1, R, 178, RW, 82);
    Option_Center = new tk::OptionButton("&Center-of-Mass (C-of-M) frame of reference", Frame3D1);
    tk::Place(Option_Center, 8, 18, RW - 14, 19);
    tk::SetToolTip(Option_Center, " Use center-of-mass frame for the planet ");
    Option_Geo = new tk::OptionButton("Lighter star (&upper) frame of reference", Frame3D1);
    tk::Place(Option_Geo, 8, 38, RW - 14, 19);
    tk::SetToolTip(Option_Geo, " Use frame of the lighter star for the planet ");
    Option_Helio = new tk::OptionButton("Heavier star (&lower) frame of reference", Frame3D1);
    tk::Place(Option_Helio, 8, 58, RW - 14, 19);
    tk::SetToolTip(Option_Helio, " Use frame of the heavier star for the planet ");

    Label6 = new tk::Label(
        "Display the motion in the following reference frames (check one or two frames):", c);
    Label6->setWordWrap(true);
    tk::Place(Label6, R, 264, RW, 30);

    Check_Center = new tk::CheckBox("Center-of-&Mass Frame", c);
    tk::Place(Check_Center, R + 6, 296, 170, 18);
    tk::SetToolTip(Check_Center, " Display the motion in the center-of-mass frame ");
    Check_Geo = new tk::CheckBox("&Lighter Star Frame", c);
    tk::Place(Check_Geo, R + 6, 315, 170, 18);
    tk::SetToolTip(Check_Geo, " Display the motion in the frame of the lighter star ");
    Check_Helio = new tk::CheckBox("Heavier &Star Frame", c);
    tk::Place(Check_Helio, R + 6, 334, 170, 18);
    tk::SetToolTip(Check_Helio, " Display the motion in the frame of the heavier star ");

    Command_Ok = new tk::CommandButton("O&k", c);
    tk::Place(Command_Ok, R + RW - 90, 298, 90, 24);
    tk::SetToolTip(Command_Ok, " Accept and start the simulation ");
    Command_Cancel = new tk::CommandButton("&Cancel", c);
    tk::Place(Command_Cancel, R + RW - 90, 328, 90, 24);
    tk::SetToolTip(Command_Cancel, " Reject changes and close the panel ");

    // The focus target: 135 x 135 twips, no border, nothing drawn.
    Picture1 = new QWidget(c);
    Picture1->setFocusPolicy(Qt::NoFocus);  // focused by the program only
    tk::Place(Picture1, 2, 352, 9, 9);

    c->setFixedSize(R + RW + 8, 364);
}

void Form_Settings::BuildMenus() {
    Menu_File = AddMenu("&File");
    Menu_Exit = AddItem(Menu_File, "E&xit", [this] { M.ExitProgram(); });

    Menu_Examples = AddCommand("&Examples", [this] { ShowExamples(); });

    Menu_Options = AddMenu("&Options");
    Menu_DarkSky = AddItem(Menu_Options, "&Dark Sky", [this] {
        M.DarkSkyOn = Menu_DarkSky->isChecked();
        M.ApplySkyColors();
        RedrawPreviewBackground();
        DrawSettingsPreview();
    }, true, true);
    Menu_Stars = AddItem(Menu_Options, "&Stars in the Sky",
                         [this] { M.StarsOn = Menu_Stars->isChecked(); }, true, true);
    Menu_BrightHead = AddItem(Menu_Options, "&Bright Head", [this] {
        M.BrightHead = Menu_BrightHead->isChecked();
        M.SatFillColor = M.BrightHead ? M.BrightHeadColor : M.SatColor;
    }, true, false);
    Menu_Osculating = AddItem(Menu_Options, "&Osculating Orbit",
                              [this] { M.OsculatingOrbitOn = Menu_Osculating->isChecked(); },
                              true, true);
    Menu_Traces = AddItem(Menu_Options, "&Traces",
                          [this] { M.TracesOn = Menu_Traces->isChecked(); }, true, true);
    Menu_ThickCurves = AddItem(Menu_Options, "Thick &Curves", [this] {
        M.CurveWidth = Menu_ThickCurves->isChecked() ? 2 : 1;
    }, true, false);
    Menu_Sounds = AddItem(Menu_Options, "So&unds",
                          [this] { M.SoundsOn = Menu_Sounds->isChecked(); }, true, true);
    Menu_TimeMarks = Menu_Options->addMenu("Time &Marks ...");
    static constexpr const char* markCaptions[5] = {
        "&No Time Marks", "&One per Revolution", "... per 1/2 &Revolution",
        "... per 1/6 R&evolution", "... per 1/12 Re&volution"};
    static constexpr Integer markCounts[5] = {0, 1, 2, 6, 12};
    for (int i = 0; i < 5; ++i) {
        const Integer n = markCounts[i];
        Menu_Marks[i] = AddItem(Menu_TimeMarks, markCaptions[i], [this, n] { M.ChooseTimeMarks(n); });
    }

    Menu_Help = AddMenu("&Help");
    Menu_HowTo = AddItem(Menu_Help, "How &To ...", [this] { tk::ShowHelpTopic(app_.Profile().howToHelp); });
    Menu_HelpPhysics = AddItem(Menu_Help, "&Help on Physics", [this] { tk::ShowHelpTopic(app_.Profile().physicsHelp); });
}

void Form_Settings::WireHandlers() {
    struct Bar {
        tk::ScrollBar* bar;
        tk::TextBox* box;
        double factor;
        const char* fmt;
    };
    const Bar bars[] = {
        {Scroll_Mass, Text_Mass, FMass, "0.0###"},
        {Scroll_Velpl, Text_Velpl, FVelpl, "##0.0##"},
        {Scroll_Distance, Text_Distance, FDistance, "##0.0####"},
        {Scroll_Angle, Text_Angle, FAngle, "##0.0"},
        {Scroll_Velsat, Text_Velsat, FVelsat, "##0.0##"},
        {Scroll_Angvel, Text_Angvel, FAngvel, "##0.0"},
        {Scroll_StarRadius, Text_StarRadius, FRadius, "0.0####"},
        {Scroll_PlanetRadius, Text_PlanetRadius, FRadius, "0.0####"},
    };
    for (const Bar& b : bars) {
        auto write = [b] { b.box->SetText(Format(b.bar->Value() / b.factor, b.fmt)); };
        b.bar->Change = write;
        b.bar->Scroll = write;
    }

    Text_Mass->Change = [this](bool) { Text_Mass_Change(); };
    Text_Velpl->Change = [this](bool) { Text_Velpl_Change(); };
    Text_Distance->Change = [this](bool) { Text_Distance_Change(); };
    Text_Angle->Change = [this](bool) { Text_Angle_Change(); };
    Text_Velsat->Change = [this](bool) { Text_Velsat_Change(); };
    Text_Angvel->Change = [this](bool) { Text_Angvel_Change(); };
    Text_StarRadius->Change = [this](bool) { Text_StarRadius_Change(); };
    Text_PlanetRadius->Change = [this](bool) { Text_PlanetRadius_Change(); };

    for (tk::TextBox* box : Boxes()) {
        box->LostFocus = [this, box] {
            if (pendingBox_ == box) pendingBox_ = nullptr;
            if (checkedEarly_ == box) {
                checkedEarly_ = nullptr;  // already checked before OK, Cancel or the picture
                return;
            }
            if (!checkingBoxes_) RunLostFocusCheck(box);
        };
    }
    // The box whose lost focus is still to come: OK runs that check first,
    // in the order of a click that takes the focus from the box.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && now->window() == this) {
            for (tk::TextBox* box : Boxes()) {
                if (old == box && checkedEarly_ != box) pendingBox_ = box;
                if (now == box && checkedEarly_ == box) checkedEarly_ = nullptr;
            }
        }
    });

    for (tk::TextBox* box : {Text_Mass, Text_Velpl, Text_Distance, Text_Velsat, Text_StarRadius,
                             Text_PlanetRadius})
        box->KeyPress = [this, box](int& key) { NumberKeyPress(box, key); };
    for (tk::TextBox* box : {Text_Angle, Text_Angvel})
        box->KeyPress = [this, box](int& key) { AngleKeyPress(box, key); };

    Option_Geo->Click = [this] { Option_Geo_Click(); };
    Option_Center->Click = [this] { Option_Center_Click(); };
    Option_Helio->Click = [this] { Option_Helio_Click(); };

    Command_Ok->Click = [this] { Command_Ok_Click(); };
    Command_Cancel->Click = [this] { Command_Cancel_Click(); };

    QueryUnload = [this](tk::CloseReason reason) {
        if (reason == tk::CloseReason::User) M.ExitProgram();
        return true;
    };
}

// ---------------------------------------------------------------------------
// Helpers

int Form_Settings::ClampToBar(const tk::ScrollBar* bar, double scaled) {
    if (bar->Max() <= scaled) return bar->Max();
    if (scaled <= bar->Min()) return bar->Min();
    if (std::isnan(scaled)) return bar->Min();
    return CInt(scaled);
}

void Form_Settings::SetBarKeep(tk::ScrollBar* bar, double& param, double factor) {
    const double keep = param;
    bar->SetValue(ClampToBar(bar, keep * factor));
    param = keep;
}

bool Form_Settings::SafeSetInitialState() {
    try {
        M.SetInitialState();
        return true;
    } catch (const ModelError&) {
        return false;  // a value that is not finite: the previous start stays
    }
}

void Form_Settings::RefreshPreview() {
    if (PreviewLive) DrawSettingsPreview();
}

bool Form_Settings::Warn(tk::TextBox* box, const std::string& text, const std::string& title) {
    tk::MsgBox(text, tk::vbExclamation, title);
    box->SetFocus();
    return true;
}

void Form_Settings::ShowExamples() { app_.ExamplesDialog().ShowDialog(); }

// ---------------------------------------------------------------------------
// Keystroke filters

void Form_Settings::NumberKeyPress(tk::TextBox* box, int& key) {
    const std::string t = box->Text();
    if (key == 8 || (key >= '0' && key <= '9')) return;
    if (key == ',' && M.DecimalComma && t.find(',') == std::string::npos) return;
    if (key == '.' && !M.DecimalComma && t.find('.') == std::string::npos) return;
    key = 0;
}

void Form_Settings::AngleKeyPress(tk::TextBox* box, int& key) {
    const std::string t = box->Text();
    const bool startsMinus = !t.empty() && t[0] == '-';
    if (key == '-') {
        if (box->SelStart() != 0 || startsMinus) key = 0;
        return;
    }
    if (key >= '0' && key <= '9' && box->SelStart() == 0 && box->SelLength() == 0 &&
        startsMinus) {
        key = 0;
        return;
    }
    NumberKeyPress(box, key);
}

// ---------------------------------------------------------------------------
// Change of a box's text

void Form_Settings::Text_Mass_Change() {
    const auto v = Number(Text_Mass);
    if (!v) return;
    M.MassRatio = *v;
    M.HeavierFraction = 1 / (1 + M.MassRatio);
    M.LighterFraction = M.MassRatio / (1 + M.MassRatio);
    M.InfluenceFactor = std::pow(M.MassRatio, 0.4);
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_Velpl_Change() {
    const auto v = Number(Text_Velpl);
    if (!v) return;
    M.PrimaryVelocity = *v;
    if (M.PrimaryVelocity < 1.35) {
        try {
            M.ComputePairConstants();
        } catch (const ModelError&) {
            return;  // not an ellipse: the orbit waits for the range check
        }
        SafeSetInitialState();
        RefreshPreview();
    }
}

void Form_Settings::Text_Distance_Change() {
    const auto v = Number(Text_Distance);
    if (!v) return;
    M.SatDistance = *v;
    if (M.SatDistance > 3) M.PreRunRevolutions = 0;
    if ((M.InitialFrameLighter || M.InitialFrameHeavier) && M.SatDistance < 0.05) return;
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_Angle_Change() {
    if (EmptyOrMinus(Text_Angle)) return;
    const auto v = Number(Text_Angle);
    if (!v) return;
    M.SatAngle = *v;
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_Velsat_Change() {
    const auto v = Number(Text_Velsat);
    if (!v) return;
    M.SatVelocity = *v;
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_Angvel_Change() {
    if (EmptyOrMinus(Text_Angvel)) return;
    const auto v = Number(Text_Angvel);
    if (!v) return;
    double d = *v;
    if (std::isfinite(d)) d = WrapDegrees(d);
    M.SatDirection = d;
    SafeSetInitialState();
    RefreshPreview();
}

void Form_Settings::Text_StarRadius_Change() {
    if (const auto v = Number(Text_StarRadius)) M.StarRadius = *v;
}

void Form_Settings::Text_PlanetRadius_Change() {
    if (const auto v = Number(Text_PlanetRadius)) M.PlanetRadius = *v;
}

// ---------------------------------------------------------------------------
// Checks when a box loses the focus

bool Form_Settings::Text_Mass_LostFocus() {
    if (Text_Mass->Text().empty()) {
        Text_Mass->SetText(Format(M.MassRatio, "0.0#####"));
        return false;
    }
    // A negative ratio can only be pasted; it is refused like one above 1.
    if (M.MassRatio > 1 || M.MassRatio < 0) {
        const double corrected = M.MassRatio < 0 ? 0.0 : 1.0;
        tk::MsgBox("Admissible values are between 0 and 1 (in the latter case the mass of the "
                   "planet equals the mass of the star).",
                   tk::vbExclamation, "Mass of the Planet");
        Scroll_Mass->SetValue(corrected == 1.0 ? 10000 : 0);
        M.MassRatio = corrected;
        Text_Mass->SetText(Format(M.MassRatio, "0.0#####"));
        Text_Mass->SetFocus();
        return true;
    }
    SetBarKeep(Scroll_Mass, M.MassRatio, FMass);
    Text_Mass->SetText(Format(M.MassRatio, "0.0####"));
    return false;
}

bool Form_Settings::Text_Velpl_LostFocus() {
    if (!(M.PrimaryVelocity >= 0.3 && M.PrimaryVelocity <= 1.3)) {
        tk::MsgBox("Admissible values are between 0.3 and 1.3 units of the unperturbed circular "
                   "velocity.",
                   tk::vbExclamation, "Velocity of the Planet");
        if (M.PrimaryVelocity > 1.3) {
            Scroll_Velpl->SetValue(13000);
            M.PrimaryVelocity = 1.3;
        } else {
            Scroll_Velpl->SetValue(3000);
            M.PrimaryVelocity = 0.3;
        }
        Text_Velpl->SetText(Format(M.PrimaryVelocity, "0.0##"));
        Text_Velpl->SetFocus();
        return true;
    }
    SetBarKeep(Scroll_Velpl, M.PrimaryVelocity, FVelpl);
    Text_Velpl->SetText(Format(M.PrimaryVelocity, "0.0##"));
    return false;
}

bool Form_Settings::Text_Distance_LostFocus() {
    if (M.SatDistance > 10) {
        tk::MsgBox("Admissible values of distance should not exceed 10 (in units of the Planet "
                   "-- Star distance).",
                   tk::vbExclamation, "Distance of the Satellite");
        M.SatDistance = 10;
        Text_Distance->SetText(Format(M.SatDistance, "#0.0########"));
        Text_Distance->SetFocus();
        return true;
    }
    const bool starFrame = M.InitialFrameLighter || M.InitialFrameHeavier;
    if (starFrame && M.SatDistance < 0.05) {
        tk::MsgBox("Admissible values are between 0.05 and 10 (in units of the Planet -- Star "
                   "distance).",
                   tk::vbExclamation, "Distance of the Satellite");
        M.SatDistance = 0.05;
        SetBarKeep(Scroll_Distance, M.SatDistance, FDistance);
        Text_Distance->SetText(Format(M.SatDistance, "#0.0########"));
        Text_Distance->SetFocus();
        return true;
    }
    SetBarKeep(Scroll_Distance, M.SatDistance, FDistance);
    Text_Distance->SetText(Format(M.SatDistance, "#0.0########"));
    return false;
}

bool Form_Settings::Text_Angle_LostFocus() {
    if (EmptyOrMinus(Text_Angle)) {
        Text_Angle->SetText(Format(M.SatAngle, "##0.0###"));
        return false;
    }
    if (!(M.SatAngle >= -180 && M.SatAngle <= 180))
        return Warn(Text_Angle, "Admissible values are between -180 and 180 degrees",
                    "Angular Position of the Satellite");
    SetBarKeep(Scroll_Angle, M.SatAngle, FAngle);
    Text_Angle->SetText(Format(M.SatAngle, "##0.0"));
    return false;
}

bool Form_Settings::Text_Angvel_LostFocus() {
    if (EmptyOrMinus(Text_Angvel)) {
        Text_Angvel->SetText(Format(M.SatDirection, "##0.0###"));
        return false;
    }
    if (!(M.SatDirection >= -180 && M.SatDirection <= 180))
        return Warn(Text_Angvel, "Admissible values are between -180 and 180 degrees",
                    "Direction of the Velocity");
    SetBarKeep(Scroll_Angvel, M.SatDirection, FAngvel);
    Text_Angvel->SetText(Format(M.SatDirection, "##0.0"));
    return false;
}

bool Form_Settings::Text_Velsat_LostFocus() {
    if (!(M.SatVelocity <= 10)) {
        tk::MsgBox("Admissible values are between 0 and 10 units of the unperturbed circular "
                   "velocity.",
                   tk::vbExclamation, "Velocity of the Satellite");
        Scroll_Velsat->SetValue(Scroll_Velsat->Max());
        M.SatVelocity = 10;
        Text_Velsat->SetText(Format(M.SatVelocity, "#0.0########"));
        Text_Velsat->SetFocus();
        return true;
    }
    SetBarKeep(Scroll_Velsat, M.SatVelocity, FVelsat);
    Text_Velsat->SetText(Format(M.SatVelocity, "#0.0########"));
    return false;
}

bool Form_Settings::Text_StarRadius_LostFocus() {
    if (!(M.StarRadius >= 0.01 && M.StarRadius <= 0.1)) {
        tk::MsgBox("Admissible values are between 0.01 and 0.1 (in units of the Star -- Star "
                   "distance).",
                   tk::vbExclamation, "Radius of the Star");
        if (M.StarRadius > 0.1) {
            Scroll_StarRadius->SetValue(10000);
            M.StarRadius = 0.1;
        } else {
            Scroll_StarRadius->SetValue(1000);
            M.StarRadius = 0.01;
        }
        Text_StarRadius->SetText(Format(M.StarRadius, "0.0####"));
        Text_StarRadius->SetFocus();
        return true;
    }
    SetBarKeep(Scroll_StarRadius, M.StarRadius, FRadius);
    Text_StarRadius->SetText(Format(M.StarRadius, "0.0####"));
    return false;
}

bool Form_Settings::Text_PlanetRadius_LostFocus() {
    if (!(M.PlanetRadius >= 0.005 && M.PlanetRadius <= 0.1)) {
        tk::MsgBox("Admissible values are between 0.005 and 0.1 (in units of the Planet -- "
                   "Satellite planetRadius).",
                   tk::vbExclamation, "Radius of the Planet");
        if (M.PlanetRadius > 0.1) {
            Scroll_PlanetRadius->SetValue(10000);
            M.PlanetRadius = 0.1;
        } else {
            Scroll_PlanetRadius->SetValue(500);
            M.PlanetRadius = 0.005;
        }
        Text_PlanetRadius->SetText(Format(M.PlanetRadius, "0.0####"));
        Text_PlanetRadius->SetFocus();
        return true;
    }
    SetBarKeep(Scroll_PlanetRadius, M.PlanetRadius, FRadius);
    Text_PlanetRadius->SetText(Format(M.PlanetRadius, "0.0####"));
    return false;
}

bool Form_Settings::CheckAllBoxes() {
    // A box is checked when its value is outside its range or its text is not
    // a number; an admissible box keeps its text as it stands.
    const bool starFrame = M.InitialFrameLighter || M.InitialFrameHeavier;
    auto inside = [](double v, double lo, double hi) { return v >= lo && v <= hi; };
    struct Box {
        tk::TextBox* box;
        bool admissible;
        bool (Form_Settings::*check)();
    };
    const Box boxes[] = {
        {Text_Mass, inside(M.MassRatio, 0, 1), &Form_Settings::Text_Mass_LostFocus},
        {Text_Velpl, inside(M.PrimaryVelocity, 0.3, 1.3), &Form_Settings::Text_Velpl_LostFocus},
        {Text_Distance, M.SatDistance <= 10 && !(starFrame && M.SatDistance < 0.05),
         &Form_Settings::Text_Distance_LostFocus},
        {Text_Angle, inside(M.SatAngle, -180, 180), &Form_Settings::Text_Angle_LostFocus},
        {Text_Velsat, M.SatVelocity <= 10, &Form_Settings::Text_Velsat_LostFocus},
        {Text_Angvel, inside(M.SatDirection, -180, 180), &Form_Settings::Text_Angvel_LostFocus},
        {Text_StarRadius, inside(M.StarRadius, 0.01, 0.1),
         &Form_Settings::Text_StarRadius_LostFocus},
        {Text_PlanetRadius, inside(M.PlanetRadius, 0.005, 0.1),
         &Form_Settings::Text_PlanetRadius_LostFocus},
    };
    // A box's own lost focus that comes while these messages are up (the
    // click on OK took the focus) would repeat the same check.
    struct Checking {
        int& n;
        explicit Checking(int& c) : n(c) { ++n; }
        ~Checking() { --n; }
    } checking(checkingBoxes_);
    tk::TextBox* first = nullptr;
    for (const Box& b : boxes) {
        if (b.admissible && Number(b.box)) continue;
        if ((this->*b.check)() && !first) first = b.box;
    }
    if (first) first->SetFocus();
    return first == nullptr;
}

// ---------------------------------------------------------------------------
// Load, activation, focus picture

void Form_Settings::Form_Load() {
    tk::BusyPointer busy;
    PreviewWidth = Integer(Pic_Settings->ScaleWidth());
    PreviewHeight = Integer(Pic_Settings->ScaleHeight());
    M.ApplySkyColors();
    M.ViewIndex = 0;
    M.ZoomWindowsIndex = 3;
    M.InitialFrameIndex = 0;
    M.DecodeViewState();
    Label_Units->SetCaption("(in units of the planet's circ. vel.)");
    M.MassRatio = 0.5;
    M.SatAngle = 0;
    M.PrimaryVelocity = 1;
    M.SatDistance = 0.24;
    M.SatVelocity = 1;
    M.SatDirection = 90;
    M.StarRadius = 0.015;
    M.PlanetRadius = 0.015;
    M.HeavierFraction = 1 / 1.5;
    M.LighterFraction = 0.5 / 1.5;
    M.PairSemiMajor = 1;
    M.PairSemiMinor = std::abs(M.PrimaryVelocity);
    M.PairPeriod = 2 * kPi;
    ShowPanel();
    Picture1_GotFocus();
    M.ScreenWidthTwips = tk::ScreenWidthTwips();
    M.ScreenHeightTwips = tk::ScreenHeightTwips();
}

void Form_Settings::ShowPanel() {
    show();
    SetState(tk::WindowState::Normal);
    raise();
    activateWindow();
    RaiseWhenMapped(20);
    Form_Activate();
}

// A window shown just before the panel may be mapped by the window manager
// after it and cover it: the panel raises itself again once it is mapped.
void Form_Settings::RaiseWhenMapped(int tries) {
    QTimer::singleShot(25, this, [this, tries] {
        if (!isVisible()) return;
        if (windowHandle() && windowHandle()->isExposed()) {
            raise();
            activateWindow();
        } else if (tries > 0) {
            RaiseWhenMapped(tries - 1);
        }
    });
}

void Form_Settings::RedrawPreviewBackground() {
    Pic_Settings->SetBackColor(M.BackgroundColor);
    Pic_Settings->SetAutoRedraw(true);
    if (M.StarsOn)
        DrawStarField();
    else
        Pic_Settings->Cls();
    Pic_Settings->SetAutoRedraw(false);
}

void Form_Settings::Form_Activate() {
    tk::BusyPointer busy;
    PreviewLive = false;
    SavedMassRatio = M.MassRatio;
    SavedPrimaryVelocity = M.PrimaryVelocity;
    SavedSatDistance = M.SatDistance;
    SavedSatAngle = M.SatAngle;
    SavedSatDirection = M.SatDirection;
    SavedSatVelocity = M.SatVelocity;
    SavedStarRadius = M.StarRadius;
    SavedPlanetRadius = M.PlanetRadius;
    RedrawPreviewBackground();
    SafeSetInitialState();
    ShowViewChecks();
    DrawSettingsPreview();
    PreviewLive = true;
}

bool Form_Settings::RunLostFocusCheck(tk::TextBox* box) {
    if (box == Text_Mass) return Text_Mass_LostFocus();
    if (box == Text_Velpl) return Text_Velpl_LostFocus();
    if (box == Text_Distance) return Text_Distance_LostFocus();
    if (box == Text_Angle) return Text_Angle_LostFocus();
    if (box == Text_Velsat) return Text_Velsat_LostFocus();
    if (box == Text_Angvel) return Text_Angvel_LostFocus();
    if (box == Text_StarRadius) return Text_StarRadius_LostFocus();
    if (box == Text_PlanetRadius) return Text_PlanetRadius_LostFocus();
    return false;
}

void Form_Settings::Picture1_GotFocus() {
    tk::BusyPointer busy;
    // The box that had the focus is checked before the picture takes it, in
    // that order; a warning keeps the focus on the box.
    for (tk::TextBox* box : Boxes())
        if (box == focusWidget() && CheckNow(box)) return;
    Picture1->setFocus();
    ShowViewChecks();
    PreviewLive = false;
    SetBarKeep(Scroll_Mass, M.MassRatio, FMass);
    Text_Mass->SetText(Format(M.MassRatio, "0.0####"));
    SetBarKeep(Scroll_Velpl, M.PrimaryVelocity, FVelpl);
    Text_Velpl->SetText(Format(M.PrimaryVelocity, "0.0###"));
    SetBarKeep(Scroll_Distance, M.SatDistance, FDistance);
    Text_Distance->SetText(Format(M.SatDistance, "#0.0########"));
    SetBarKeep(Scroll_Angle, M.SatAngle, FAngle);
    Text_Angle->SetText(Format(M.SatAngle, "##0.0"));
    SetBarKeep(Scroll_Velsat, M.SatVelocity, FVelsat);
    Text_Velsat->SetText(Format(M.SatVelocity, "#0.0########"));
    SetBarKeep(Scroll_Angvel, M.SatDirection, FAngvel);
    Text_Angvel->SetText(Format(M.SatDirection, "##0.0"));
    SetBarKeep(Scroll_StarRadius, M.StarRadius, FRadius);
    Text_StarRadius->SetText(Format(M.StarRadius, "0.0####"));
    SetBarKeep(Scroll_PlanetRadius, M.PlanetRadius, FRadius);
    Text_PlanetRadius->SetText(Format(M.PlanetRadius, "0.0####"));
    PreviewLive = true;
    SafeSetInitialState();
    if (!M.SettingsAccepted) {
        Command_Ok_Click();
        M.SettingsAccepted = true;
    }
}

// ---------------------------------------------------------------------------
// OK and Cancel

std::array<tk::TextBox*, 8> Form_Settings::Boxes() const {
    return {Text_Mass,   Text_Velpl,  Text_Distance,   Text_Angle,
            Text_Velsat, Text_Angvel, Text_StarRadius, Text_PlanetRadius};
}

// The check of a box that is about to lose (or has just lost) the focus,
// run now instead of when its lost focus comes.
bool Form_Settings::CheckNow(tk::TextBox* box) {
    if (pendingBox_ == box) pendingBox_ = nullptr;
    checkedEarly_ = box;
    return RunLostFocusCheck(box);
}

void Form_Settings::Command_Ok_Click() {
    // The box being edited first, as leaving it would check it: the one the
    // click on OK took the focus from, or the one that keeps it (Alt+K).
    if (tk::TextBox* box = pendingBox_) {
        if (CheckNow(box)) return;
    } else {
        for (tk::TextBox* box : Boxes())
            if (box == focusWidget() && RunLostFocusCheck(box)) return;
    }
    if (!CheckAllBoxes()) return;
    AcceptSettings();
}

bool Form_Settings::AcceptSettings() {
    // 1. Pair constants and start; values the module refuses (an orbit that
    // is not an ellipse, a start that cannot be computed) leave the motion.
    try {
        M.ComputePairConstants();
        M.SetInitialState();
    } catch (const ModelError& e) {
        tk::MsgBox(e.message, tk::vbExclamation, app_.Profile().settingsCaption);
        return false;
    }
    M.ResetState();
    // 2. Step counts, pre-run, time step.
    M.ApplyStartStepRules();
    // 3.
    ChooseViewFromChecks();
    // 4. A view that is hidden is paused first.
    M.SettingsChanged = true;
    for (ViewKind k : AllViews) {
        if (!app_.ViewExists(k)) continue;
        ViewWindow& v = app_.View(k);
        if (v.isVisible()) {
            v.PauseIfRunning();
            v.hide();
        }
    }
    // 5. The chosen view. A two-panel view hides both zoom windows and
    // switches them off.
    auto twoPanel = [this] {
        for (ZoomKind z : {ZoomKind::Lighter, ZoomKind::Heavier})
            if (app_.ZoomExists(z)) app_.Zoom(z).hide();
        M.LighterWindowOn = false;
        M.HeavierWindowOn = false;
    };
    if (M.HelioViewChosen) {
        app_.View(ViewKind::Helio).ShowView();
    } else if (M.CenViewChosen) {
        app_.View(ViewKind::Cen).ShowView();
    } else if (M.PlanetViewChosen) {
        app_.View(ViewKind::Planet).ShowView();
    } else if (M.HelCenViewChosen) {
        twoPanel();
        app_.View(ViewKind::HelCen).ShowView();
    } else if (M.HelGeoViewChosen) {
        twoPanel();
        hide();
        app_.View(ViewKind::HelGeo).ShowView();
    } else if (M.GeoCenViewChosen) {
        twoPanel();
        app_.View(ViewKind::GeoCen).ShowView();
    }
    // 6.
    for (ViewKind k : AllViews) app_.View(k).SetStepCommandsEnabled(true);
    // 7.
    M.OsculYear = 0;
    M.OsculMonth = 0;
    M.OsculTick = 0;
    hide();
    return true;
}

void Form_Settings::Command_Cancel_Click() {
    // The box left for Cancel is restored below: its check is not needed.
    if (pendingBox_) {
        checkedEarly_ = pendingBox_;
        pendingBox_ = nullptr;
    }
    Scroll_Mass->SetValue(ClampToBar(Scroll_Mass, SavedMassRatio * FMass));
    Scroll_Velpl->SetValue(ClampToBar(Scroll_Velpl, SavedPrimaryVelocity * FVelpl));
    Scroll_Distance->SetValue(ClampToBar(Scroll_Distance, SavedSatDistance * FDistance));
    Scroll_Angle->SetValue(ClampToBar(Scroll_Angle, SavedSatAngle * FAngle));
    Scroll_Angvel->SetValue(ClampToBar(Scroll_Angvel, SavedSatDirection * FAngvel));
    Scroll_Velsat->SetValue(ClampToBar(Scroll_Velsat, SavedSatVelocity * FVelsat));
    Text_Mass->SetText(Format(SavedMassRatio, "#0.0##"));
    Text_Velpl->SetText(Format(SavedPrimaryVelocity, "0.0##"));
    Text_Distance->SetText(Format(SavedSatDistance, "0.0##"));
    Text_Angle->SetText(Format(SavedSatAngle, "##0.0"));
    Text_Velsat->SetText(Format(SavedSatVelocity, "0.0##"));
    Text_Angvel->SetText(Format(SavedSatDirection, "##0.0"));
    Text_StarRadius->SetText(Format(SavedStarRadius, "0.0##"));
    Text_PlanetRadius->SetText(Format(SavedPlanetRadius, "0.0##"));
    M.MassRatio = SavedMassRatio;
    M.PrimaryVelocity = SavedPrimaryVelocity;
    M.SatDistance = SavedSatDistance;
    M.SatAngle = SavedSatAngle;
    M.SatVelocity = SavedSatVelocity;
    M.SatDirection = SavedSatDirection;
    M.StarRadius = SavedStarRadius;
    M.PlanetRadius = SavedPlanetRadius;
    DrawSettingsPreview();
    Command_Ok_Click();
}

// ---------------------------------------------------------------------------
// Frame of the initial data

void Form_Settings::Option_Geo_Click() {
    if (settingOptions_) return;
    if (M.MassRatio < 0.01) {
        tk::MsgBox("You can use this frame of reference if the ratio of masses exceeds 0.01.",
                   tk::vbCritical, "Reference Frame");
        settingOptions_ = true;
        Option_Geo->SetValue(false);
        if (M.InitialFrameHeavier)
            Option_Helio->SetValue(true);
        else
            Option_Center->SetValue(true);
        settingOptions_ = false;
        return;
    }
    FrameOptionChosen();
}

void Form_Settings::Option_Center_Click() {
    if (!settingOptions_) FrameOptionChosen();
}

void Form_Settings::Option_Helio_Click() {
    if (!settingOptions_) FrameOptionChosen();
}

void Form_Settings::ReadFrameOptions() {
    M.InitialFrameLighter = Option_Geo->Value();
    M.InitialFrameHeavier = Option_Helio->Value();
    M.InitialFrameCom = Option_Center->Value();
    Label_Distance->SetCaption(M.InitialFrameCom ? "Planet -- C-of-M Distance:"
                                                 : "Planet -- Star Distance:");
}

void Form_Settings::FrameOptionChosen() {
    ReadFrameOptions();
    PreviewLive = false;
    if (M.InitialFrameLighter)
        M.ConvertToLighterFrame();
    else if (M.InitialFrameCom)
        M.ConvertToComFrame();
    else
        M.ConvertToHeavierFrame();
    SetBarKeep(Scroll_Distance, M.SatDistance, FDistance);
    SetBarKeep(Scroll_Angle, M.SatAngle, FAngle);
    SetBarKeep(Scroll_Velsat, M.SatVelocity, FVelsat);
    SetBarKeep(Scroll_Angvel, M.SatDirection, FAngvel);
    Text_Distance->SetText(Format(M.SatDistance, "#0.0#####"));
    Text_Angle->SetText(Format(M.SatAngle, "##0.0"));
    Text_Velsat->SetText(Format(M.SatVelocity, "#0.0#####"));
    Text_Angvel->SetText(Format(M.SatDirection, "##0.0"));
    PreviewLive = true;
    DrawSettingsPreview();
}

// ---------------------------------------------------------------------------
// Display frames

void Form_Settings::ChooseViewFromChecks() {
    const bool geo = Check_Geo->Value() != 0;
    const bool hel = Check_Helio->Value() != 0;
    const bool cen = Check_Center->Value() != 0;
    const int count = int(geo) + int(hel) + int(cen);
    auto clearAll = [this] {
        M.HelioViewChosen = M.PlanetViewChosen = M.CenViewChosen = false;
        M.HelCenViewChosen = M.HelGeoViewChosen = M.GeoCenViewChosen = false;
    };
    if (count == 1) {
        clearAll();
        M.PlanetViewChosen = geo;
        M.HelioViewChosen = hel;
        M.CenViewChosen = cen;
        return;
    }
    if (count == 2) {
        clearAll();
        M.HelGeoViewChosen = geo && hel;
        M.GeoCenViewChosen = cen && geo;
        M.HelCenViewChosen = cen && hel;
        return;
    }
    tk::MsgBox(count == 3 ? "You can simultaneously choose maximum two reference frames to "
                            "display the motion!"
                          : "You should choose either one reference frame or two reference "
                            "frames simultaneously to display the motion!",
               tk::vbCritical, "Reference Frame");
    // The view chosen before stays; when there is none (or the flags
    // disagree), the heavier star's view is shown, so a window is left.
    const int chosen = int(M.HelioViewChosen) + int(M.PlanetViewChosen) + int(M.CenViewChosen) +
                       int(M.HelCenViewChosen) + int(M.HelGeoViewChosen) +
                       int(M.GeoCenViewChosen);
    if (chosen != 1) {
        clearAll();
        M.HelioViewChosen = true;
    }
}

void Form_Settings::ShowViewChecks() {
    auto set = [this](int hel, int geo, int cen) {
        Check_Helio->SetValue(hel);
        Check_Geo->SetValue(geo);
        Check_Center->SetValue(cen);
    };
    if (M.HelioViewChosen || M.ShowSettingsOnClose) set(1, 0, 0);
    if (M.PlanetViewChosen) set(0, 1, 0);
    if (M.CenViewChosen) set(0, 0, 1);
    if (M.HelGeoViewChosen) set(1, 1, 0);
    if (M.HelCenViewChosen) set(1, 0, 1);
    if (M.GeoCenViewChosen) set(0, 1, 1);

    settingOptions_ = true;
    if (M.InitialFrameLighter) {
        Option_Geo->SetValue(true);
        Option_Center->SetValue(false);
        Option_Helio->SetValue(false);
    } else if (M.InitialFrameCom) {
        Option_Center->SetValue(true);
        Option_Geo->SetValue(false);
        Option_Helio->SetValue(false);
    } else if (M.InitialFrameHeavier) {
        Option_Helio->SetValue(true);
        Option_Geo->SetValue(false);
        Option_Center->SetValue(false);
    }
    settingOptions_ = false;
    Label_Distance->SetCaption(M.InitialFrameCom ? "Planet -- C-of-M Distance:"
                                                 : "Planet -- Star Distance:");
}

// ---------------------------------------------------------------------------
// Drawing

void Form_Settings::DrawStarField() {
    tk::Picture& p = *Pic_Settings;
    p.Cls();
    orv::DrawStarField(p, 31, PreviewWidth, PreviewHeight, app_.Random, {.singleProducts = true});
}

void Form_Settings::DrawSettingsPreview() {
    tk::Picture& p = *Pic_Settings;
    const double x = M.SatInitX, y = M.SatInitY;
    const double W = PreviewWidth, H = PreviewHeight;
    const double HF = M.HeavierFraction, LF = M.LighterFraction;

    // 1. Scale and centre (the centre of mass at X0, Y0).
    float s;
    auto fitWidth = [&] {
        if (std::abs(x) * s > 0.75 * W) s = float(0.75 * W / std::abs(x));
    };
    int Y0;
    if (y > HF) {
        s = float(0.75 * H / (y + LF));
        fitWidth();
        Y0 = CInt(0.5 * H + 0.5 * (y - LF) * s);
    } else if (y < -LF) {
        s = float(0.75 * H / (HF - y));
        fitWidth();
        Y0 = CInt(0.5 * H + 0.5 * (HF + y) * s);
    } else {
        s = float(0.75 * H);
        fitWidth();
        Y0 = CInt(0.5 * H + (0.5 - LF) * s);
    }
    PreviewScale = s;
    const int X0 = CInt(0.5 * W - 0.5 * x * s);

    // 2. Positions.
    const int Yh = CInt(Y0 + LF * s);
    const int Yl = CInt(Y0 - HF * s);
    const int Xp = CInt(X0 + x * s);
    const int Yp = CInt(Y0 - y * s);

    // 3. Sizes.
    int R = CInt(0.055 * H);
    if (R < 7) R = 7;
    int D = M.MassRatio > 1 ? 0 : CInt(R * std::pow(M.MassRatio, 0.34));
    if (D < 5) D = 5;
    if (D > R) D = R;
    int P = CInt(0.5 * D);
    if (P < 4) P = 4;
    if (P > 6) P = 6;
    const int B = CInt(0.7 * R);
    const int C = CInt(0.5 * B);
    double V = 0.3 * W;
    if (M.ComSpeed > 1) V = V / M.ComSpeed;

    // 4. Clear, the vertical axis.
    p.DrawMode = tk::DrawMode::Copy;
    p.DrawStyle = tk::DrawStyle::Solid;
    p.FillStyle = tk::FillStyle::Transparent;
    p.Cls();
    p.DrawWidth = 1;
    p.Line(X0, 0.03 * H, X0, 0.97 * H, 0x808000);

    // 5. The frame's axis, radius, the stars' velocities and the angle arc.
    int Yo;
    double angle, direction, distance, L;
    if (M.InitialFrameLighter) {
        Yo = Yl;
        angle = M.LighterAngleRad;
        direction = M.LighterDirectionRad;
        distance = M.LighterDistance;
        L = M.SatVelocity;
    } else if (M.InitialFrameCom) {
        Yo = Y0;
        angle = M.ComAngleRad;
        direction = M.ComDirectionRad;
        distance = M.ComDistance;
        L = M.ComSpeed;
    } else {
        Yo = Yh;
        angle = M.HeavierAngleRad;
        direction = M.HeavierDirectionRad;
        distance = M.HeavierDistance;
        L = M.ComSpeed;
    }
    p.Line(0.03 * W, Yo, 0.97 * W, Yo, 0x808000);
    p.Line(X0, Yo, Xp, Yp, 0xC0C0C0);
    auto starArrow = [&](int ys, double length, int sign) {
        const double tip = X0 + sign * length;  // the picture rounds each end
        p.Line(X0, ys, tip, ys, M.XorPenColor);
        p.Line(tip, ys, tip - sign * B, ys - C, M.XorPenColor);
        p.Line(tip, ys, tip - sign * B, ys + C, M.XorPenColor);
    };
    if (M.InitialFrameLighter) {
        starArrow(Yh, M.PrimaryVelocity * V, -1);
    } else if (M.InitialFrameCom) {
        starArrow(Yl, M.PrimaryVelocity * HF * V, +1);
        if (LF > 0.2) starArrow(Yh, M.PrimaryVelocity * LF * V, -1);
    } else {
        starArrow(Yl, M.PrimaryVelocity * V, +1);
    }
    p.DrawMode = tk::DrawMode::Xor;
    const bool arc = !M.InitialFrameCom || M.ComDistance > 0.01;
    if (arc && angle != 0) {
        const double r = 0.5 * distance * s;
        double a1, a2;
        if (angle > 0) {
            a1 = (angle < kPi / 2 ? kPi / 2 : 5 * kPi / 2) - angle;
            a2 = kPi / 2;
        } else {
            a1 = kPi / 2;
            a2 = kPi / 2 - angle;
        }
        p.Circle(X0, Yo, r, 0x00FF00, a1, a2);
    }

    // 6. The planet's velocity.
    {
        const double phi = angle + direction;
        const int T1 = CInt(Xp + L * V * std::sin(phi));
        const int T2 = CInt(Yp - L * V * std::cos(phi));
        const int Q1 = CInt(T1 - B * std::sin(phi));
        const int Q2 = CInt(T2 + B * std::cos(phi));
        const int E1 = CInt(Q1 - C * std::cos(phi));
        const int E2 = CInt(Q2 - C * std::sin(phi));
        tk::XorGroup g(p);
        p.Line(Xp, Yp, T1, T2, 0xFFFF00);
        p.Line(T1, T2, E1, E2, 0xFFFF00);
        p.Line(T1, T2, 2 * Q1 - E1, 2 * Q2 - E2, 0xFFFF00);
    }

    // 7. Room for the rays.
    p.DrawMode = tk::DrawMode::Copy;
    auto rays = [&](int yc, int outer, int inner, tk::Color c) {
        p.Line(X0 + outer, yc, X0 + inner, yc, c);
        p.Line(X0 - outer, yc, X0 - inner, yc, c);
        p.Line(X0, yc + outer, X0, yc + inner, c);
        p.Line(X0, yc - outer, X0, yc - inner, c);
    };
    rays(Yh, 2 * R, R, M.BackgroundColor);
    rays(Yl, 2 * D, R, M.BackgroundColor);

    // 8. The bodies.
    p.DrawMode = tk::DrawMode::Xor;
    auto diagonals = [&](int yc, int v, int w, tk::Color c) {
        p.Line(X0 + v, yc + v, X0 + w, yc + w, c);
        p.Line(X0 - v, yc + v, X0 - w, yc + w, c);
        p.Line(X0 + v, yc - v, X0 + w, yc - w, c);
        p.Line(X0 - v, yc - v, X0 - w, yc - w, c);
    };
    {
        tk::XorGroup g(p);
        const tk::Color c = M.HeavierBodyColor;
        rays(Yh, 2 * R, R, c);
        const int v = CInt(1.4 * R);
        diagonals(Yh, v, CInt(0.5 * v), c);
        p.Circle(X0, Yh, R, c);
        p.Circle(X0, Yh, R + 1, c);
        p.Circle(X0, Yh, CInt(0.75 * R), c);
        p.FillStyle = tk::FillStyle::Solid;
        p.FillColor = M.SatFillColor;
        p.Circle(X0, Yh, CInt(0.5 * R), c);
        p.FillStyle = tk::FillStyle::Transparent;
    }
    {
        tk::XorGroup g(p);
        const tk::Color c = M.XorPenColor;
        rays(Yl, 2 * D, R, c);
        diagonals(Yl, CInt(1.4 * D), CInt(0.7 * D), c);
        p.FillStyle = tk::FillStyle::Solid;
        p.FillColor = M.LighterBodyColor;
        p.Circle(X0, Yl, D, c);
        p.FillStyle = tk::FillStyle::Transparent;
        p.Circle(X0, Yl, D - 1, c);
    }
    {
        tk::XorGroup g(p);
        const tk::Color c = M.XorPenColor;
        p.Circle(Xp, Yp, P + 1, c);
        M.SatFillColor = M.BrightHead ? M.BrightHeadColor : M.SatColor;
        p.FillStyle = tk::FillStyle::Solid;
        p.FillColor = M.SatFillColor;
        p.Circle(Xp, Yp, P, c);
        p.FillStyle = tk::FillStyle::Transparent;
    }

    // 9. The centre of mass.
    p.DrawMode = tk::DrawMode::Copy;
    p.FillStyle = tk::FillStyle::Solid;
    p.FillColor = M.BackgroundColor;
    p.Circle(X0, Y0, 4, M.MarkOutlineColor);
    p.FillStyle = tk::FillStyle::Transparent;
    p.PSet(X0, Y0, M.MarkOutlineColor);

    // 10. The lighter star's sphere of influence.
    if (M.MassRatio < 0.25) {
        p.DrawStyle = tk::DrawStyle::Dash;
        p.Circle(X0, Yl, CInt(M.InfluenceFactor * s), 0x0000FF);
        p.DrawStyle = tk::DrawStyle::Solid;
    }
}

}  // namespace twinsun
