// moonpair's settings panel: twinsun's panel relabelled for the star, the
// planet and the satellite, with moonpair's rows, the choice of the
// satellite's velocity unit, the radius-based distance check and its own
// defaults.
#pragma once

#include "moonpair/MoonpairApp.h"
#include "moonpair/MoonpairSettingsRows.h"
#include "twinsun/Form_Settings.h"

namespace moonpair {

class MoonpairSettings : public twinsun::Form_Settings {
    Q_OBJECT
public:
    explicit MoonpairSettings(MoonpairApp& app);

    void LoadDefaults() override;
    void Activating() override;
    void Cancelling() override;
    void UpdateDistanceLabels() override;
    void Menu_MarksItem_Click() override;

    void Option_Velgeo_Click();
    void Option_Velhelio_Click();

    tk::Frame* Frame_Units = nullptr;
    tk::OptionButton* Option_Velhelio = nullptr;
    tk::OptionButton* Option_Velgeo = nullptr;

    bool SavedUnitChoiceOffered = false, SavedSatCircularUnit = false;

protected:
    bool CheckRow(twinsun::SettingsRow row) override;

private:
    bool CheckDistance();
    void ShowUnitOptions();
    void ShowUnitsCaption();
    void InputFocused(QWidget* now);

    MOONPAIRL& MP;
    bool settingUnits_ = false;
};

}  // namespace moonpair
