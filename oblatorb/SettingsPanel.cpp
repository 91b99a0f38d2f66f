// oblatorb's input panel: its controls, the inputs' wiring and read-outs,
// the defaults, the examples' texts and its buttons.
#include "oblatorb/SettingsPanel.h"

#include "oblatorb/Form1.h"
#include "toolkit/Forms.h"

namespace oblatorb {

namespace {

// Builds the panel for the planet's oblateness, the initial distance and the initial velocity, and
// keeps its read-outs in step with the module. Each input pairs a text box with a bar and is wired
// to one module field; its Changed hook then refreshes the velocities or distances that depend on
// it. Values from outside, such as defaults, module values and examples, are put in through the
// bars, and where a bar may be too coarse the exact value is written afterwards. Ok hands the
// decision to the form.
constexpr double kLeft = 120, kBoxLeft = 3240, kBoxWidth = 1200, kBarWidth = 4920;

// An input whose caption's top is top: the box beside the caption, the note
// below it (of lines lines), the bar below the note.
constexpr orv::InputPlace At(const char* caption, double top, const char* note, int lines,
                             const char* tip) {
    // All places follow from the caption's top, in twips. For top 420 and one note line the box
    // starts at 390, the note at 690 and the bar at 910; the bar ends at 1150, clear of the next
    // caption at 1380.
    return {.caption = caption,
            .captionAt = {kLeft, top, kBoxLeft - kLeft, 240},
            .boxAt = {kBoxLeft, top - 30, kBoxWidth, 285},
            .barAt = {kLeft, top + 290 + 200.0 * lines, kBarWidth, 240},
            .note = note,
            .noteAt = {kLeft, top + 270, kBarWidth, 200.0 * lines},
            .tip = tip};
}
// Entry i is given to PanelInput(i) in BuildControls, so the order here has to follow that
// enumeration.
constexpr orv::InputPlace kPlaces[kPanelInputs] = {
    At("Planet oblateness b:", 420,
       "(positive values for oblate spheroid and negative for axially dilated planet)", 1,
       " Dimensionless characteristic of distorsion of the planet "),
    At("Initial distance:", 1380, "(distance from the center in units of the planet's radius)",
       1, " Initial distance from the center of the planet (ratio to radius of the planet) "),
    At("Initial velocity:", 2340, "(in units of the circular velocity)", 1,
       " Initial transverse velocity (ratio to the circular velocity) "),
};
constexpr orv::CaptionStyle kInputCaption{.bold = true, .wrap = false},
    kNote{.points = 7, .bold = false, .wrap = true};

constexpr const char* kVelocitiesTip = " Characteristic velocities for given distorsion ";
// Three rows from here stand at 3300, 3570 and 3840; a larger gap would soon run into the buttons
// at 4200.
constexpr double kReadTop = 3300, kReadGap = 270;

}  // namespace

SettingsPanel::SettingsPanel(Form1& form, OBLATORB_GLB& module, QWidget* parent)
    : orv::InputPanel(form, parent, kWidth, kHeight), form_(form), M(module) {
    // The controls must exist first: the wiring sets hooks on the boxes and bars through the
    // pointers filled in here.
    BuildControls();
    WireInputs();
}

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::BuildControls() {
    orv::CaptionLabel("  Distortion of the planet and the initial conditions: ", this,
                      {0, 60, kWidth, 260}, {.points = 8, .bold = true, .wrap = false});
    for (int i = 0; i < kPanelInputs; ++i)
        AddInput(PanelRowOf(PanelInput(i)), kPlaces[i], kInputCaption, kNote);
    // Short names for controls that belong to the inputs; they can be taken only after the loop
    // has added all of them.
    Text_Oblat = Input(InputOblat).Text;
    Text_Distance = Input(InputDistance).Text;
    Text_Velocity = Input(InputVelocity).Text;
    Scroll_Oblat = Input(InputOblat).Scroll;
    Scroll_Distance = Input(InputDistance).Scroll;
    Scroll_Velocity = Input(InputVelocity).Scroll;

    auto caption = [this](const char* text, double left, double top, double width) {
        tk::Label* l = orv::CaptionLabel(text, this, {left, top, width, 240}, {.wrap = false});
        tk::SetToolTip(l, kVelocitiesTip);
        return l;
    };
    auto readout = [this](double left, double top) {
        tk::Label* l = orv::ReadoutLabel(this, {left, top - 20, 840, 255});
        tk::SetToolTip(l, kVelocitiesTip);
        return l;
    };
    caption("Circular velocity:", kLeft, kReadTop, 1500);
    Label_circ = readout(1620, kReadTop);
    caption("Escape velocity:", kLeft, kReadTop + kReadGap, 1500);
    Label_esc = readout(1620, kReadTop + kReadGap);
    // This caption is kept in a member, unlike its neighbours, because it is hidden together with
    // its value.
    Label_M = caption("Minimal velocity:", kLeft, kReadTop + 2 * kReadGap, 1500);
    Label_min = readout(1620, kReadTop + 2 * kReadGap);
    orv::CaptionLabel("Minimal distance:", this, {2640, kReadTop, 1500, 240}, {.wrap = false});
    Label_MinDist = orv::ReadoutLabel(this, {4140, kReadTop - 20, 900, 255});
    orv::CaptionLabel("Maximal distance:", this, {2640, kReadTop + kReadGap, 1500, 240},
                      {.wrap = false});
    Label_MaxDist = orv::ReadoutLabel(this, {4140, kReadTop + kReadGap - 20, 900, 255});

    auto button = [this](const char* text, double left, const char* tip) {
        auto* b = new tk::CommandButton(text, this);
        orv::PlaceTwips(b, left, 4200, 1200, 375);
        tk::SetToolTip(b, tip);
        return b;
    };
    Command_Ok = button("&Ok", kLeft, " Accept and close the panel ");
    Command_Default = button("&Default", 1980, " Retrieve default settings ");
    Command_Help = button("H&elp", 3840, " Call instructions ");
    Command_Ok->Click = [this] { Command_Ok_Click(); };
    Command_Ok->ChecksBoxes = true;  // the box being edited is checked first
    Command_Default->Click = [this] { Command_Default_Click(); };
    Command_Help->Click = [this] { Command_Help_Click(); };
}

void SettingsPanel::WireInputs() {
    for (int i = 0; i < kPanelInputs; ++i)
        WireField(Input(PanelInput(i)), PanelFieldOf(PanelInput(i)), M);
    // The characteristic velocities depend on oblateness and distance, so these two refresh
    // everything. A new velocity changes just the two extreme distances and takes the shorter way.
    Input(InputOblat).Changed = [this] { ShowCharacteristicVelocities(); };
    Input(InputDistance).Changed = [this] { ShowCharacteristicVelocities(); };
    Input(InputVelocity).Changed = [this] { Text_Velocity_Change(); };
    Scroll_Velocity->GotFocus = [this] { Scroll_Velocity_GotFocus(); };
    Scroll_Distance->GotFocus = [this] { Scroll_Distance_GotFocus(); };
    Scroll_Oblat->GotFocus = [this] { Scroll_Oblat_GotFocus(); };
    // The oblateness takes a leading "-"; its Enter moves the focus nowhere.
    Text_Oblat->KeyPress = [this](int& key) {
        if (key == 13) return;
        Frame().SignedKeyPress(Text_Oblat, key);
    };
}

// ---- read-outs --------------------------------------------------------------------------------

void SettingsPanel::ShowCharacteristicVelocities() {
    const PanelReadOuts r = ReadOutsOf(M.Oblateness, M.InitialDistance, M.InitialVelocity);
    Label_circ->SetCaption(r.circular);
    Label_esc->SetCaption(r.escape);
    Label_min->SetCaption(r.minimal);
    Label_min->setVisible(r.minimalShown);
    Label_M->setVisible(r.minimalShown);
    // The extreme distances depend on the oblateness and initial distance too, so they are worked
    // out again here and not just when the velocity changes.
    Text_Velocity_Change();
}

void SettingsPanel::Text_Velocity_Change() {
    const PanelReadOuts r = ReadOutsOf(M.Oblateness, M.InitialDistance, M.InitialVelocity);
    Label_MinDist->setVisible(r.distancesShown);
    Label_MaxDist->setVisible(r.distancesShown);
    // The old texts may stay in the labels, since both are hidden by now; they are set anew before
    // the distances count again.
    if (!r.distancesShown) return;
    Label_MinDist->SetCaption(r.minDistance);
    Label_MaxDist->SetCaption(r.maxDistance);
}

void SettingsPanel::Scroll_Velocity_GotFocus() { Input(InputVelocity).Scroll_Change(); }

// Holds until the next change of an input, when Text_Velocity_Change decides the visibility again.
void SettingsPanel::HideDistances() {
    Label_MaxDist->hide();
    Label_MinDist->hide();
}

// ---- values from elsewhere ------------------------------------------------------------------------

void SettingsPanel::PutBar(orv::BoundedInput& input, int bar) {
    // Setting a bar to the position it already has reports no change, so the handler is called
    // directly. Without this a value typed into the box could survive a return to the same bar
    // position.
    if (input.Scroll->Value() == bar)
        input.Scroll_Change();
    else
        input.Scroll->SetValue(bar);
}

void SettingsPanel::SetDefaults() {
    PutBar(Input(InputDistance), DefaultBar(InputDistance));
    PutBar(Input(InputOblat), DefaultBar(InputOblat));
    PutBar(Input(InputVelocity), DefaultBar(InputVelocity));
}

void SettingsPanel::ShowModuleValues() {
    // Copies are taken first because moving the bars writes their own positions' values into the
    // module through the wiring.
    const double b = M.Oblateness, r0 = M.InitialDistance, V = M.InitialVelocity;
    PutBar(Input(InputOblat), PanelRowOf(InputOblat).BarFor(b));
    PutBar(Input(InputDistance), PanelRowOf(InputDistance).BarFor(r0));
    PutBar(Input(InputVelocity), PanelRowOf(InputVelocity).BarFor(V));
    // Restores the exact values, which may lie between two bar positions. The read-outs are then
    // refreshed once more, as the bars' changes may have shown the rounded ones.
    M.Oblateness = b, M.InitialDistance = r0, M.InitialVelocity = V;
    ShowCharacteristicVelocities();
}

void SettingsPanel::ShowExample(int index) {
    if (index < 0 || index >= kExamples) return;
    const Example& e = Examples()[std::size_t(index)];
    // An example need not give a bar position for an input; that bar then stays where it is. The
    // bars go before the texts, because a moving bar would overwrite the text in its box.
    if (e.distanceBar) PutBar(Input(InputDistance), *e.distanceBar);
    if (e.oblatenessBar) PutBar(Input(InputOblat), *e.oblatenessBar);
    if (e.velocityBar) PutBar(Input(InputVelocity), *e.velocityBar);
    // At least one decimal is shown and at most three: 2 appears as 2.0 and 1.25 as 1.25.
    Text_Distance->SetText(tk::Format(e.distance, "0.0##"));
    Text_Velocity->SetText(tk::Format(e.velocity, e.velocityFormat));
    Text_Oblat->SetText(tk::Format(e.oblateness, "0.0####"));
    // The texts decide; a text the box already held sets nothing.
    ApplyExample(M, index);
    // Needed because ApplyExample works on the module directly, without passing through the
    // inputs' Changed hooks.
    ShowCharacteristicVelocities();
}

void SettingsPanel::SetVelocityBar(int bar) { PutBar(Input(InputVelocity), bar); }

// ---- buttons ------------------------------------------------------------------------------------

void SettingsPanel::Command_Ok_Click() { form_.AcceptPanel(); }

void SettingsPanel::Command_Help_Click() { form_.Mnu_Physics_Click(); }

}  // namespace oblatorb
