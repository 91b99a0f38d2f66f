// multiorb's windows: the six views, created with the first colours and
// hidden until shown, reached through one object that also serves the
// module as its window layer.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "multiorb/MULTIORB.h"
#include "toolkit/basic.h"

namespace multiorb {

class ViewWindow;

class MultiorbApp : public MultiorbWindows {
public:
    explicit MultiorbApp(MULTIORB& module);
    ~MultiorbApp() override;

    MULTIORB& M;

    ViewWindow& View(FrameWindow window);  // created hidden on first use
    bool ViewExists(FrameWindow window) const { return views_[int(window)] != nullptr; }
    // The view that FrameCode names, or nullptr.
    ViewWindow* FrameView();

    // Where the views hand over to windows of later parts of the program:
    // each is empty until that window exists, and its items stand disabled.
    std::function<void()> ShowExamplesDialog;
    std::function<void()> ShowInputWindow;
    std::function<void()> ShowPrintDialog;
    // Runs the example a command line names (the examples dialog's load).
    std::function<void(const std::string& arg)> RunExample;
    // Unloads the examples dialog (its question about a changed set first).
    std::function<void()> UnloadExamplesDialog;
    // The start-up handed the program to an example (no view to show yet).
    bool StartedWithExample() const { return startedWithExample_; }

    // The window layer of the module.
    void ApplyPictureColors(Color fore, Color back) override;
    void ShowFrameWindow(FrameWindow window) override;
    void PlaceStartWindow() override;
    void StartExampleFromCommandLine(const std::string& arg) override;
    void UnloadExamples() override;

    // The program's pseudo-random sequence (star fields), not seeded from
    // the clock: every start gives the same sky.
    tk::Rnd Random{1};

private:
    std::array<std::unique_ptr<ViewWindow>, 6> views_;
    bool startedWithExample_ = false;
};

}  // namespace multiorb
