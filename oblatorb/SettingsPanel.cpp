// oblatorb's input panel: controls, wiring, read-outs and buttons.
#include "oblatorb/SettingsPanel.h"

#include "oblatorb/Form1.h"
#include "shared/suite/KeyFilters.h"
#include "toolkit/Forms.h"

namespace oblatorb {

namespace {

constexpr double kLeft = 120, kBoxLeft = 3600, kBoxWidth = 1200, kBarWidth = 5040;

constexpr orv::InputPlace At(const char* caption, double top, const char* note, const char* tip) {
    return {.caption = caption,
            .captionAt = {kLeft, top, kBoxLeft - kLeft, 240},
            .boxAt = {kBoxLeft, top - 30, kBoxWidth, 285},
            .barAt = {kLeft, top + 560, kBarWidth, 240},
            .note = note,
            .noteAt = {kLeft, top + 280, kBarWidth, 240},
            .tip = tip};
}
constexpr orv::InputPlace kPlaces[kPanelInputs] = {
    At("Planet oblateness b:", 420,
       "(positive values for oblate spheroid and negative for axially dilated planet)",
       " Dimensionless characteristic of distorsion of the planet "),
    At("Initial distance:", 1380, "(distance from the center in units of the planet's radius)",
       " Initial distance from the center of the planet (ratio to radius of the planet) "),
    At("Initial velocity:", 2340, "(in units of the circular velocity)",
       " Initial transverse velocity (ratio to the circular velocity) "),
};
constexpr orv::CaptionStyle kInputCaption{.wrap = false},
    kNote{.points = 7, .bold = false, .wrap = false};

tk::Label* Caption(const char* text, QWidget* parent, double left, double top, double width) {
    return orv::CaptionLabel(text, parent, {left, top, width, 240}, {.wrap = false});
}

}  // namespace

SettingsPanel::SettingsPanel(Form1& form, OBLATORB_GLB& module, QWidget* parent)
    : orv::InputPanel(form, parent, kWidth, kHeight), form_(form), M(module) {
    BuildControls();
}

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::BuildControls() {
    orv::CaptionLabel("  Distortion of the planet and the initial conditions: ", this,
                      {0, 60, kWidth, 240}, {.points = 8, .bold = true, .wrap = false});
    for (int i = 0; i < kPanelInputs; ++i) {
        orv::BoundedInput& in = AddInput(PanelRowOf(PanelInput(i)), kPlaces[i], kInputCaption, kNote);
        WireField(in, PanelFieldOf(PanelInput(i)), M);
        in.Changed = [this] { ShowCharacteristicVelocities(); };
    }
    Text_Oblat = Input(InputOblat).Text;
    // Its own keys: a leading "-", and Enter stays in the box.
    Text_Oblat->KeyPress = [this](int& key) {
        if (key == 13) {
            key = 0;
            return;
        }
        if (orv::AngleKey(key, Text_Oblat->Text(), Text_Oblat->SelStart(), Text_Oblat->SelLength(),
                          M.DecimalComma) != orv::KeyVerdict::Pass)
            key = 0;
    };
    Text_Distance = Input(InputDistance).Text;
    Text_Velocity = Input(InputVelocity).Text;
    Scroll_Oblat = Input(InputOblat).Scroll;
    Scroll_Distance = Input(InputDistance).Scroll;
    Scroll_Velocity = Input(InputVelocity).Scroll;

    const char* tip = " Characteristic velocities for given distorsion ";
    auto value = [&](double top) {
        tk::Label* l = orv::ReadoutLabel(this, {2400, top, 1000, 255});
        tk::SetToolTip(l, tip);
        return l;
    };
    Caption("Circular velocity:", this, kLeft, 3300, 2200);
    Label_circ = value(3300);
    Caption("Escape velocity:", this, kLeft, 3600, 2200);
    Label_esc = value(3600);
    Label_min = Caption("Minimal velocity:", this, kLeft, 3900, 2200);
    Label_M = value(3900);
    Caption("Minimal distance:", this, 3600, 3300, 1600);
    Label_MinDist = value(3600);
    orv::PlaceTwips(Label_MinDist, 3600, 3560, 1200, 255);
    Caption("Maximal distance:", this, 3600, 3860, 1600);
    Label_MaxDist = value(4120);
    orv::PlaceTwips(Label_MaxDist, 3600, 4120, 1200, 255);

    Command_Ok = new tk::CommandButton("&Ok", this);
    orv::PlaceTwips(Command_Ok, kLeft, 4380, 1200, 375);
    tk::SetToolTip(Command_Ok, " Accept and close the panel ");
    Command_Ok->Click = [this] { Command_Ok_Click(); };
    Command_Default = new tk::CommandButton("&Default", this);
    orv::PlaceTwips(Command_Default, 1440, 4380, 1200, 375);
    tk::SetToolTip(Command_Default, " Retrieve default settings ");
    Command_Default->Click = [this] { SetDefaults(); };
    Command_Help = new tk::CommandButton("H&elp", this);
    orv::PlaceTwips(Command_Help, 2760, 4380, 1200, 375);
    tk::SetToolTip(Command_Help, " Call instructions ");
    Command_Help->Click = [this] { form_.Mnu_Physics_Click(); };
}

void SettingsPanel::SetDefaults() {
    for (int i = 0; i < kPanelInputs; ++i) Input(PanelInput(i)).SetBar(DefaultBar(PanelInput(i)));
    ShowCharacteristicVelocities();
}

void SettingsPanel::ShowValues() {
    for (int i = 0; i < kPanelInputs; ++i) {
        orv::BoundedInput& b = Input(PanelInput(i));
        b.Show(b.Get(), b.Row().checkFormat);
    }
    ShowCharacteristicVelocities();
}

void SettingsPanel::ShowVelocity() {
    orv::BoundedInput& b = Input(InputVelocity);
    b.Show(M.InitialVelocity, b.Row().checkFormat);
    ShowCharacteristicVelocities();
}

void SettingsPanel::ShowCharacteristicVelocities() {
    const PanelReadOuts r = ReadOutsOf(M.Oblateness, M.InitialDistance, M.InitialVelocity);
    Label_circ->SetCaption(r.circular);
    Label_esc->SetCaption(r.escape);
    Label_min->setVisible(r.minimalShown);
    Label_M->setVisible(r.minimalShown);
    Label_M->SetCaption(r.minimal);
    Label_MinDist->setVisible(r.distancesShown);
    Label_MaxDist->setVisible(r.distancesShown);
    if (r.distancesShown) {
        Label_MinDist->SetCaption(r.minDistance);
        Label_MaxDist->SetCaption(r.maxDistance);
    }
}

void SettingsPanel::Command_Ok_Click() { form_.Command_Ok_Click(); }

}  // namespace oblatorb
