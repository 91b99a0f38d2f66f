// twinsun's windows: created on first use, hidden on close, reached through
// one object that also serves the module as its window layer.
#pragma once

#include <array>
#include <memory>

#include "toolkit/basic.h"
#include "twinsun/TWINSUN1.h"

namespace tk { class Form; }
namespace orv { class Examples; class PrintSet; }

namespace twinsun {

class Form_Settings;
class ViewWindow;

// The six main views, in the order of ViewIndex.
enum class ViewKind { Helio = 0, Planet = 1, Cen = 2, HelCen = 3, HelGeo = 4, GeoCen = 5 };
inline constexpr std::array<ViewKind, 6> AllViews{ViewKind::Helio, ViewKind::Planet,
                                                  ViewKind::Cen,   ViewKind::HelCen,
                                                  ViewKind::HelGeo, ViewKind::GeoCen};

class TwinsunApp : public TwinsunWindows {
public:
    explicit TwinsunApp(TWINSUN1& module);
    ~TwinsunApp() override;

    TWINSUN1& M;

    Form_Settings& Settings();        // created (not loaded) on first use
    ViewWindow& View(ViewKind kind);  // created hidden on first use
    bool ViewExists(ViewKind kind) const { return views_[int(kind)] != nullptr; }
    // The view whose flag is set in the module, or nullptr.
    ViewWindow* ChosenView();

    // The examples dialog, loaded on first use (twinsun/TwinsunExamples.cpp),
    // and Main's step 5: run the example that the command line names.
    orv::Examples& ExamplesDialog();
    bool ExamplesLoaded() const { return examples_ != nullptr; }
    void StartExampleFromCommandLine(const std::string& arg);

    // The print dialog (twinsun/TwinsunPrint.cpp).
    orv::PrintSet& PrintDialog();

    void ApplyPictureColors() override;
    void UnloadExamples() override;

    // The program's pseudo-random sequence (star fields), not seeded from
    // the clock: every start gives the same sky.
    tk::Rnd Random{1};

private:
    std::unique_ptr<tk::Form> examples_;
    std::unique_ptr<tk::Form> print_;
    std::unique_ptr<Form_Settings> settings_;
    std::array<std::unique_ptr<ViewWindow>, 6> views_;
};

}  // namespace twinsun
