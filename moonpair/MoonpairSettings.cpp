/*
 * Adapts twinsun's settings panel to a satellite near a planet: new captions, a box for choosing
 * the unit of the satellite's speed, and its own check of the distance. The box's buttons write
 * their choice straight into the module, so the flags are saved when the panel is activated and
 * put back on cancelling. Focus changes decide when the box is seen, and the choice of frame
 * decides which unit the caption names. The speed itself is never converted here; only the meaning
 * of its number changes.
 */
#include "moonpair/MoonpairSettings.h"

#include <QApplication>
#include <QMenuBar>
#include <cmath>

#include "toolkit/basic.h"
#include "toolkit/platform.h"

namespace moonpair {

namespace {

using namespace twinsun;

constexpr const char* kSatUnit = "(in units of the sat. circul. velocity)";
constexpr const char* kPlanetUnit = "(in units of the planet's circ. veloc.)";
constexpr const char* kDistanceTitle = "Distance of the Satellite";

}  // namespace

MoonpairSettings::MoonpairSettings(MoonpairApp& app)
    : Form_Settings(app, MoonpairSettingsRows()), MP(app.MP) {
    // ApplyStartStepRules makes the same one-year pre-run for every start, so the distance has no
    // say in it.
    distanceDecidesPreRun_ = false;

    Frame3D1->setTitle("Define position and velocity of the satellite relative to:");
    tk::SetToolTip(Frame3D1, " Frame of reference for satellite's initial position ");
    Option_Geo->setText("&Geocentric (planetocentric) frame of reference");
    tk::SetToolTip(Option_Geo, " Use reference frame of the planet ");
    Option_Center->setText("Center-of-Mass (C-of-M) frame of reference");
    tk::SetToolTip(Option_Center, " Use center-of-mass reference frame  ");
    Option_Helio->setText("Heliocentric (associated with the star) frame");
    tk::SetToolTip(Option_Helio, " Use frame associated with the star ");
    Check_Geo->setText("&Geocentric Frame");
    tk::SetToolTip(Check_Geo, " Display the motion in the frame of the planet ");
    Check_Center->setText("Center-of-&Mass Frame");
    tk::SetToolTip(Check_Center, " Display the motion in the center-of-mass frame ");
    Check_Helio->setText("Helioce&ntric Frame");
    tk::SetToolTip(Check_Helio, " Display the motion in the frame of the star ");
    tk::SetToolTip(Command_Ok, " Accept and close the panel ");

    // The unit box below the parameter column, hidden until the speed's
    // input has the focus.
    QWidget* c = Client();
    // The height is read before the panel grows, as the unit box goes directly below the old
    // contents. The client area is then made 68 pixels taller: 62 for the box and 6 as a margin.
    const int top = c->height();
    Frame_Units = new tk::Frame("Units for the satellite's initial velocity:", c);
    tk::SetToolTip(Frame_Units, " Units for the satellite's initial velocity ");
    tk::Place(Frame_Units, 8, top, 290, 62);
    Option_Velhelio = new tk::OptionButton("Heliocentric circular velocity of the planet", Frame_Units);
    tk::Place(Option_Velhelio, 8, 18, 276, 19);
    Option_Velgeo =
        new tk::OptionButton("Satellite's geocentric unperturbed circular velocity", Frame_Units);
    tk::Place(Option_Velgeo, 8, 38, 276, 19);
    Frame_Units->hide();
    Option_Velgeo->Click = [this] { Option_Velgeo_Click(); };
    Option_Velhelio->Click = [this] { Option_Velhelio_Click(); };
    c->setFixedSize(c->width(), top + 68);
    setFixedSize(c->width(), c->height() + menuBar()->sizeHint().height());
    move(tk::TwipsToPixelsX(420), tk::TwipsToPixelsY(1812));

    // The other frames' options hide the unit box; the planet's may have
    // cleared the satellite's unit (a planet of no mass), which the caption
    // then follows.
    for (tk::OptionButton* o : {Option_Center, Option_Helio}) {
        // The capture copies the handler already installed before the assignment replaces it. That
        // handler runs first, so its work on the frame is kept.
        o->Click = [this, chosen = o->Click] {
            chosen();
            Frame_Units->hide();
        };
    }
    Option_Geo->Click = [this, chosen = Option_Geo->Click] {
        chosen();
        ShowUnitsCaption();
    };
    // The signal reports focus changes in the whole application, hence the window test in
    // InputFocused. With this as the context object, the connection ends with the panel.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { InputFocused(now); });
}

void MoonpairSettings::LoadDefaults() {
    MP.SatCircularUnit = true;
    M.MassRatio = 0.3333333333333333;
    M.SatAngle = 0;
    M.PrimaryVelocity = 1.08;
    M.SatDistance = 0.3;
    M.SatVelocity = 1;
    M.SatDirection = 90;
    M.StarRadius = 0.025;
    M.PlanetRadius = 0.015;
    // Follows the mass ratio set above and comes to about 0.644. With the distance 0.3 both values
    // are below 1, so BeforeLighterFrameSpeed(0.3) would offer the unit choice.
    M.InfluenceFactor = std::pow(M.MassRatio, 0.4);
    M.ComputePairConstants();
}

void MoonpairSettings::Activating() {
    SavedUnitChoiceOffered = MP.UnitChoiceOffered;
    SavedSatCircularUnit = MP.SatCircularUnit;
    ShowUnitOptions();
}

// Needed because the unit buttons change the module at once, before the panel is accepted.
void MoonpairSettings::Cancelling() {
    MP.UnitChoiceOffered = SavedUnitChoiceOffered;
    MP.SatCircularUnit = SavedSatCircularUnit;
    ShowUnitOptions();
}

void MoonpairSettings::ShowUnitOptions() {
    // If setting a button's value raises its click, the handlers return at once and leave the
    // module and the caption alone.
    settingUnits_ = true;
    Option_Velgeo->SetValue(MP.SatCircularUnit);
    Option_Velhelio->SetValue(!MP.SatCircularUnit);
    settingUnits_ = false;
}

void MoonpairSettings::ShowUnitsCaption() {
    // The satellite's unit applies only in the planet's frame. In the other frames SpeedFromUnits
    // passes the number through unchanged, so the caption names the planet's unit even while
    // SatCircularUnit is true.
    Label_Units->SetCaption(M.InitialFrameLighter && MP.SatCircularUnit ? kSatUnit : kPlanetUnit);
}

void MoonpairSettings::UpdateDistanceLabels() {
    Label_Distance->SetCaption(M.InitialFrameLighter ? "Satellite--Planet Distance:"
                               : M.InitialFrameCom   ? "Satellite - C-of-M Distance:"
                                                     : "Satellite -- Star Distance:");
    ShowUnitsCaption();
}

void MoonpairSettings::Option_Velgeo_Click() {
    if (settingUnits_ || !Option_Velgeo->Value()) return;
    // The typed number stays and is read differently. With a LighterFraction of 0.25 and a
    // distance of 0.3, SpeedFromUnits turns 1 into sqrt(0.25 / 0.3), about 0.913; in the other
    // unit, with a HeavierFraction of 0.75, it gives 0.75.
    MP.SatCircularUnit = true;
    Label_Units->SetCaption(kSatUnit);
}

void MoonpairSettings::Option_Velhelio_Click() {
    if (settingUnits_ || !Option_Velhelio->Value()) return;
    MP.SatCircularUnit = false;
    Label_Units->SetCaption(kPlanetUnit);
}

void MoonpairSettings::Menu_MarksItem_Click() { MP.TimeMarksOn = Menu_MarksItem->isChecked(); }

// The speed's box and bar show the unit box where the choice is offered;
// every other input of the parameter column but the radii hides it.
void MoonpairSettings::InputFocused(QWidget* now) {
    // The new focus widget is null when the application loses the focus. The unit box then stays
    // as it is, as it does when another window takes the focus.
    if (!now || now->window() != this) return;
    if (now == Text_Velsat || now == Scroll_Velsat) {
        Frame_Units->setVisible(M.InitialFrameLighter && MP.UnitChoiceOffered);
        return;
    }
    // The unit buttons are not in this list, so clicking one does not hide the box in which it
    // stands.
    const QWidget* others[] = {Text_Mass,  Scroll_Mass,  Text_Velpl,  Scroll_Velpl,
                               Text_Distance, Scroll_Distance, Text_Angle, Scroll_Angle,
                               Text_Angvel, Scroll_Angvel};
    for (const QWidget* w : others)
        if (now == w) Frame_Units->hide();
}

bool MoonpairSettings::CheckRow(SettingsRow row) {
    if (row == RowDistance) return CheckDistance();
    return Form_Settings::CheckRow(row);
}

// The distance: at most 3.5; in a body's frame at least the body's radius,
// the bar following where it can (its change then sets the distance).
bool MoonpairSettings::CheckDistance() {
    const orv::ParameterRow& r = rows_[RowDistance];
    const double d = M.SatDistance;
    auto toRadius = [&](double radius, const std::string& text) {
        tk::MsgBox(text, tk::vbExclamation, kDistanceTitle);
        M.SatDistance = radius;
        // A radius too small for the bar's scale leaves the bar at its minimum.
        int v = tk::CInt(radius * r.factor);
        if (v <= Scroll_Distance->Min()) v = Scroll_Distance->Min();
        Scroll_Distance->SetValue(v);
        // The box shows the distance that is used.
        Text_Distance->SetText(tk::Format(M.SatDistance, r.correctedFormat));
        Text_Distance->SetFocus();
        // True means that the distance was corrected; false, at the end of CheckDistance, that it
        // was accepted.
        return true;
    };
    if (d > r.high.value) {
        tk::MsgBox(r.high.message, tk::vbExclamation, kDistanceTitle);
        // The bar moves before the distance is stored, so a value written by the bar's change is
        // replaced by the exact limit: an entry of 4 ends as 3.5.
        Scroll_Distance->SetValue(r.barMax);
        M.SatDistance = r.high.value;
        Text_Distance->SetText(tk::Format(M.SatDistance, r.correctedFormat));
        Text_Distance->SetFocus();
        return true;
    }
    if (M.InitialFrameLighter && d < M.PlanetRadius)
        return toRadius(M.PlanetRadius, "Initial distance can not be smaller than the planet's radius " +
                                            tk::Format(M.PlanetRadius, "0.0###") +
                                            " (in units of the planet -- star distance).");
    if (M.InitialFrameHeavier && d < M.StarRadius)
        return toRadius(M.StarRadius, "Initial distance can not be smaller than the star's radius " +
                                          tk::Format(M.StarRadius, "0.0###") +
                                          " (in units of the Planet -- Star distance).");
    // Only a pasted distance is negative (or not a number).
    if (!(d >= r.low.value)) {
        // A NaN gets this far because it makes every comparison above false, and the negated >=
        // then true. A negative distance in a body's frame has already been raised to the radius,
        // provided that the radius is positive.
        tk::MsgBox(r.low.message, tk::vbExclamation, kDistanceTitle);
        M.SatDistance = r.low.value;
        SetBarKeep(RowDistance);
        Text_Distance->SetText(tk::Format(M.SatDistance, r.correctedFormat));
        Text_Distance->SetFocus();
        return true;
    }
    // Admissible, also any small distance from the centre of mass.
    SetBarKeep(RowDistance);
    // The text is written again even for an accepted value, in the row's checkFormat instead of
    // the correctedFormat used after a correction.
    Text_Distance->SetText(tk::Format(M.SatDistance, r.checkFormat));
    return false;
}

}  // namespace moonpair
