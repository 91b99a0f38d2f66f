// binstar's input panel: its controls, the inputs' wiring, the defaults and
// its buttons.
#include "binstar/SettingsPanel.h"

#include <QSignalBlocker>

#include "binstar/Form1.h"
#include "toolkit/Forms.h"

namespace binstar {

namespace {

tk::Label* Caption(const char* text, QWidget* parent, double left, double top, double width,
                   double points = 0, bool bold = true) {
    return orv::CaptionLabel(text, parent, {left, top, width, 240},
                             {.points = points, .bold = bold, .wrap = false});
}

// The box and the bar end at the same right edge: 2640 + 1200 = 120 + 3720 = 3840, which leaves
// 120 twips to the panel's edge at 3960.
constexpr double kLeft = 120, kBoxLeft = 2640, kBoxWidth = 1200, kBarWidth = 3720;

// An input whose caption's top is top: the box beside the caption, the bar
// below it (below the note of units where there is one).
constexpr orv::InputPlace At(const char* caption, double top, const char* note, const char* tip) {
    // A note pushes the bar down by 200: the velocity at top 1320 has its note at 1580 and its bar
    // at 1850, while the mass ratio at 360 has no note and its bar at 690. The bar then ends at
    // 2090, above the next heading at 2200.
    const double barTop = top + 330 + (note ? 200 : 0);
    return {.caption = caption,
            .captionAt = {kLeft, top, kBoxLeft - kLeft, 240},
            .boxAt = {kBoxLeft, top - 30, kBoxWidth, 285},
            .barAt = {kLeft, barTop, kBarWidth, 240},
            .note = note,
            .noteAt = {kLeft, top + 260, kBarWidth, 240},
            .tip = tip};
}
// BuildControls pairs entry i with PanelInput(i), so the order here must be that of PanelInput. A
// missing entry would still compile and leave an input without its caption and places.
constexpr orv::InputPlace kPlaces[kPanelInputs] = {
    At("Mass ratio  m/M:", 360, nullptr, " Ratio of masses  m/M  of the components  "),
    At("Transverse velocity:", 1320, "(in units of circular velocity)",
       " Transverse velocity (ratio to the circular velocity) "),
    At("Velocity (magnitude):", 2460, "(in units of relative velocity)",
       " Velocity of the center of mass (ratio to the transverse relative velocity) "),
    At("Direction (-180, 180):", 3360, nullptr,
       " Direction of the center-of-mass velocity (angle with the line joining the stars) "),
};
constexpr orv::CaptionStyle kInputCaption{.wrap = false},
    kNote{.points = 7, .bold = false, .wrap = false};

}  // namespace

// The controls come first, because WireInputs looks up inputs that BuildControls has added.
SettingsPanel::SettingsPanel(Form1& form, BINSTAR_GLB& module, QWidget* parent)
    : orv::InputPanel(form, parent, kWidth, kHeight), form_(form), M(module) {
    BuildControls();
    WireInputs();
}

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::BuildControls() {
    Caption("   Parameters of the double star:", this, 0, 60, kWidth, 8, true);
    Caption("Relative motion: ", this, kLeft, 1060, kBarWidth, 7.8, true)
        ->setStyleSheet("color: #000080;");
    Caption("Center of mass motion:", this, kLeft, 2200, kBarWidth, 7.8, true)
        ->setStyleSheet("color: #000080;");

    // Inputs are added in index order because Input() finds them by position. The named pointers
    // below can be filled only after this loop.
    for (int i = 0; i < kPanelInputs; ++i)
        AddInput(PanelRowOf(PanelInput(i)), kPlaces[i], kInputCaption, kNote);
    Text_Mass = Input(InputMass).Text;
    Text_Velocity = Input(InputVelocity).Text;
    Text_Velcen = Input(InputVelcen).Text;
    Text_Angle = Input(InputAngle).Text;
    Scroll_Mass = Input(InputMass).Scroll;
    Scroll_Velocity = Input(InputVelocity).Scroll;
    Scroll_Velcen = Input(InputVelcen).Scroll;
    Scroll_Angle = Input(InputAngle).Scroll;

    Caption("Reference frame:", this, kLeft, 4020, kBarWidth);
    Option_Center = new tk::OptionButton("Center-of-mass", this);
    orv::PlaceTwips(Option_Center, kLeft, 4260, 1800, 260);
    tk::SetToolTip(Option_Center, " Inertial center-of-mass frame of reference ");
    Option_Arbitrary = new tk::OptionButton("Arbitrary", this);
    orv::PlaceTwips(Option_Arbitrary, 2160, 4260, 1680, 260);
    tk::SetToolTip(Option_Arbitrary, " Inertial frame in which the center of mass is moving ");
    Option_Center->Click = [this] { Option_Center_Click(); };
    Option_Arbitrary->Click = [this] { Option_Arbitrary_Click(); };

    Command_Default = new tk::CommandButton("&Default", this);
    orv::PlaceTwips(Command_Default, kLeft, 4620, 1200, 375);
    tk::SetToolTip(Command_Default, " Retrieve default values ");
    Command_Default->Click = [this] { Command_Default_Click(); };
    Command_Ok = new tk::CommandButton("O&k", this);
    orv::PlaceTwips(Command_Ok, kBoxLeft, 4620, kBoxWidth, 375);
    tk::SetToolTip(Command_Ok, " Accept and close the panel ");
    Command_Ok->Click = [this] { Command_Ok_Click(); };
    Command_Ok->ChecksBoxes = true;  // the box being edited is checked first
}

void SettingsPanel::WireInputs() {
    // Takes the input and its field in M from the same index, so each box is tied to the value its
    // caption names as long as PanelInput, kPlaces and PanelFieldOf agree.
    for (int i = 0; i < kPanelInputs; ++i)
        WireTypedField(Input(PanelInput(i)), PanelFieldOf(PanelInput(i)), M);
}

// ---- defaults and buttons ---------------------------------------------------------------------

void SettingsPanel::MirrorFrame() {
    // Blocks the buttons' signals until the method returns, so that setting the pair does not come
    // back as a user's choice and write the flag while only one button is set. The blockers need
    // names: unnamed ones would end at once.
    const QSignalBlocker a(Option_Center), b(Option_Arbitrary);
    Option_Center->SetValue(M.CenterOfMassFrame);
    Option_Arbitrary->SetValue(!M.CenterOfMassFrame);
}

// The flag is set before MirrorFrame, which copies it to the option buttons; the two menu items
// have to be set here. No redraw is asked for: that is done by Command_Ok_Click.
void SettingsPanel::SetDefaults() {
    M.CenterOfMassFrame = true;
    form_.Mnu_Center->setChecked(true);
    form_.Mnu_Center2->setChecked(true);
    MirrorFrame();
    form_.Scene().BrightHead = false;
    form_.Mnu_BrightHead->setChecked(false);
    // DefaultBar is in the bar's own units, and the box and value follow from the bar, so neither
    // is written here.
    for (int i = 0; i < kPanelInputs; ++i) Input(PanelInput(i)).SetBar(DefaultBar(PanelInput(i)));
}

// Closes the panel, then starts the picture again from its initial state; the button's caption
// goes back to Go to match.
void SettingsPanel::Command_Ok_Click() {
    form_.HidePanel();
    form_.Command_Go->SetCaption("&Go");
    form_.Scene().RedrawFromStart();
}

// Reads the button's value instead of assuming it is set, then brings both menu items into line
// with the flag.
void SettingsPanel::Option_Center_Click() {
    M.CenterOfMassFrame = Option_Center->Value();
    form_.Mnu_Center->setChecked(M.CenterOfMassFrame);
    form_.Mnu_Center2->setChecked(M.CenterOfMassFrame);
}

// The flag stands for the other button, hence the negation: Arbitrary chosen stores false and
// unchecks both menu items.
void SettingsPanel::Option_Arbitrary_Click() {
    M.CenterOfMassFrame = !Option_Arbitrary->Value();
    form_.Mnu_Center->setChecked(M.CenterOfMassFrame);
    form_.Mnu_Center2->setChecked(M.CenterOfMassFrame);
}

}  // namespace binstar
