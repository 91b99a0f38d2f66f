// twinsun's windows: created on first use, hidden on close, reached through
// one object that also serves the module as its window layer.
#pragma once

#include <array>
#include <memory>

#include "toolkit/basic.h"
#include "twinsun/TWINSUN1.h"

namespace tk { class Form; }
namespace orv { class Examples; class ExamplesHost; struct ExamplesProfile; class PrintSet; struct PrintProfile; }

namespace twinsun {

class Form_Settings;
class ViewWindow;
class ZoomWindow;
struct ProgramProfile;

// The six main views, in the order of ViewIndex.
enum class ViewKind { Helio = 0, Planet = 1, Cen = 2, HelCen = 3, HelGeo = 4, GeoCen = 5 };
inline constexpr std::array<ViewKind, 6> AllViews{ViewKind::Helio, ViewKind::Planet,
                                                  ViewKind::Cen,   ViewKind::HelCen,
                                                  ViewKind::HelGeo, ViewKind::GeoCen};

// The two zoom windows: Form_Geo (lighter star), Form_Hel (heavier star).
enum class ZoomKind { Lighter = 0, Heavier = 1 };

// The windows of twinsun, or of a program built on them: the profile gives
// the texts and tables, and a program that changes a window's behaviour
// overrides the factory that makes it.
class TwinsunApp : public TwinsunWindows {
public:
    explicit TwinsunApp(TWINSUN1& module);
    TwinsunApp(TWINSUN1& module, const ProgramProfile& profile);
    ~TwinsunApp() override;

    TWINSUN1& M;
    const ProgramProfile& Profile() const { return profile_; }

    Form_Settings& Settings();        // created (not loaded) on first use
    ViewWindow& View(ViewKind kind);  // created hidden on first use
    bool ViewExists(ViewKind kind) const { return views_[int(kind)] != nullptr; }
    // The view whose flag is set in the module, or nullptr.
    ViewWindow* ChosenView();

    // The zoom windows, created hidden on first use. A zoom window closed
    // from its title bar is destroyed; the next use makes it again, and its
    // first showing places it at its default place.
    ZoomWindow& Zoom(ZoomKind kind);
    ZoomWindow& LighterZoom() { return Zoom(ZoomKind::Lighter); }  // Form_Geo
    ZoomWindow& HeavierZoom() { return Zoom(ZoomKind::Heavier); }  // Form_Hel
    bool ZoomExists(ZoomKind kind) const { return zooms_[int(kind)] != nullptr; }
    // Called by a zoom window that is being destroyed after its close: the
    // window deletes itself, the app forgets it.
    void ReleaseZoom(ZoomKind kind);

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

protected:
    // The factories of the windows, called on first use.
    virtual std::unique_ptr<Form_Settings> MakeSettings();
    virtual std::unique_ptr<ViewWindow> MakeView(ViewKind kind);
    virtual std::unique_ptr<ZoomWindow> MakeZoom(ZoomKind kind);

public:
    // The examples dialog's host and variant (twinsun/TwinsunExamples.cpp).
    virtual std::unique_ptr<orv::ExamplesHost> MakeExamplesHost();
    virtual orv::ExamplesProfile ExamplesProfileOf() const;
    // The print dialog's texts and variant (twinsun/TwinsunPrint.cpp).
    virtual orv::PrintProfile PrintProfileOf() const;

protected:

private:
    const ProgramProfile& profile_;
    std::unique_ptr<tk::Form> examples_;
    std::unique_ptr<tk::Form> print_;
    std::unique_ptr<Form_Settings> settings_;
    std::array<std::unique_ptr<ViewWindow>, 6> views_;
    std::array<std::unique_ptr<ZoomWindow>, 2> zooms_;
};

}  // namespace twinsun
