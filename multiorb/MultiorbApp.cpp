// multiorb's window layer: the views on first use, their colours, the first
// window's placement, the frame window shown.
#include "multiorb/MultiorbApp.h"

#include "multiorb/ViewWindow.h"

namespace multiorb {

MultiorbApp::MultiorbApp(MULTIORB& module) : M(module) { M.Windows = this; }

MultiorbApp::~MultiorbApp() {
    if (M.Windows == this) M.Windows = nullptr;
}

ViewWindow& MultiorbApp::View(FrameWindow window) {
    auto& slot = views_[int(window)];
    if (!slot) slot = std::make_unique<ViewWindow>(*this, window);
    return *slot;
}

ViewWindow* MultiorbApp::FrameView() {
    const auto w = FrameWindowOf(M.FrameCode);
    return w ? &View(*w) : nullptr;
}

void MultiorbApp::ApplyPictureColors(Color fore, Color back) {
    for (FrameWindow w : AllFrameWindows) View(w).SetPictureColors(fore, back);
}

void MultiorbApp::ShowFrameWindow(FrameWindow window) { View(window).ShowView(); }

void MultiorbApp::PlaceStartWindow() { View(FrameWindow::Helio).PlaceAtStartUp(); }

void MultiorbApp::StartExampleFromCommandLine(const std::string& arg) {
    if (!RunExample) return;  // the examples dialog is not there: the view shows
    View(FrameWindow::Helio).hide();
    startedWithExample_ = true;
    RunExample(arg);
}

void MultiorbApp::UnloadExamples() {
    if (UnloadExamplesDialog) UnloadExamplesDialog();
}

}  // namespace multiorb
