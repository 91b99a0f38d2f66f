// multiorb as the examples dialog's host, and the hand-overs of the views to
// the initial-configuration window and the dialog.
#include "multiorb/MultiorbDialogs.h"

#include "multiorb/MultiorbApp.h"
#include "multiorb/MultiorbExamples.h"
#include "multiorb/ViewWindow.h"

namespace multiorb {

namespace {

// Joins the views, the initial-configuration window and the examples dialog, two windows that are
// built when first asked for. MultiorbDialogs puts callbacks into MultiorbApp, and the views reach
// both windows through them. The dialog in turn calls back into a host object, which copies the
// chosen record into the shared model M, hides the views and then opens either the configuration
// window or the view of the example's frame. The model is changed before any window is hidden, so
// a refused example leaves the screen as it was.
const char* const kHelpParagraphs[] = {
    "To load an example into the 'Settings' panel, select it in the list and click 'Ok' button.  "
    "To start an example immediately, double-click it in the list.",
    "Three sets of examples are available in the program: ",
    "1. Basic set gives examples of the system behavior in the most typical situations. ",
    "2. Extended set provides additional examples which illustrate more complicated cases. ",
    "3. Customized (user defined) set of examples.  You can modify this set adding new examples "
    "or removing existing ones.  Choose 'Edit' in the menu to modify the set.  To create a new "
    "example, input the values of parameters and initial conditions corresponding to the case "
    "which you wish to include into the set.  Then give a short name to the example and add a "
    "description, typing it into the text box.  Click on the button 'Ok' when ready.  You can "
    "move examples up or down in the list.  ",
    "You can create additional sets of examples and save them in files by using 'Save As ... ' "
    "menu item.  To load your sets, use 'Open Examples' item. ",
};

// Views that were not created or are not visible are passed over, so the caller need not know
// which ones are open. Nothing is destroyed: a hidden view still exists and can be shown again.
void HideViews(MultiorbApp& app) {
    for (FrameWindow w : AllFrameWindows) {
        if (!app.ViewExists(w)) continue;
        ViewWindow& v = app.View(w);
        if (!v.isVisible()) continue;
        // The pause comes before the hiding, so that no run goes on stepping the shared model
        // behind a window the user cannot see.
        v.PauseIfRunning();
        v.hide();
    }
}

// The examples dialog owns this object, while the object holds plain references to the
// application, its model and MultiorbDialogs. All three must outlive the dialog.
class MultiorbExamplesHost : public orv::ExamplesHost {
public:
    MultiorbExamplesHost(MultiorbApp& app, MultiorbDialogs& dialogs)
        : app_(app), dialogs_(dialogs), M(app.M) {}

    std::string Signature() const override { return ExampleSignature; }
    std::string BasicFile() const override { return BasicExampleFile; }
    std::string ExtendedFile() const override { return ExtendedExampleFile; }
    std::string CustomFile() const override { return CustomExampleFile; }
    const orv::RecordCodec& Codec() const override { return MultiorbCodec(); }

    // OK: the example into the model; the views go.
    void ApplyExample(const orv::ExampleRecord& record) override {
        // A refused record throws orv::ExampleRejected here, before the model is touched and
        // before HideViews runs.
        ApplyExampleToModule(record, M);
        HideViews(app_);
    }
    // OK, Cancel and a missing basic set lead to the initial configuration.
    void ShowSettings(bool applied) override {
        // Without an applied example the model may stand somewhere in the middle of a run, so it
        // is put back to its initial state. After an applied one ApplyExampleToModule has already
        // done this, and with no planets there is no state to compute.
        if (!applied && M.PlanetCount >= 1) M.ComputeInitialState();
        HideViews(app_);
        dialogs_.ShowInput(true);
    }
    // A double click: the example's view opens.
    void StartExample(const orv::ExampleRecord& record) override {
        ApplyExampleToModule(record, M);
        HideViews(app_);
        // The configuration window and a view are not shown together.
        dialogs_.HideInput();
        // Comes last because the frame code that selects the view was set by the record just
        // applied.
        M.ShowFrameWindow();
    }
    void PrepareImmediateStart() override {}
    orv::ExampleRecord CaptureExample() override { return RecordFromModule(M); }
    // The qualification is needed: inside the class the plain name finds this member, which takes
    // no argument, and hides the free function.
    std::string CaptureRefusal() override { return multiorb::CaptureRefusal(M); }
    bool SoundsOn() const override { return M.SoundsOn; }

private:
    MultiorbApp& app_;
    MultiorbDialogs& dialogs_;
    MULTIORB& M;
};

}  // namespace

orv::ExamplesProfile MultiorbExamplesProfile() {
    orv::ExamplesProfile p;
    p.askForMissingSetsOnActivate = false;
    p.openChoosesCustomSet = false;
    p.holdSetWhileEditing = true;
    p.missingQuestionGap = " ";
    p.showAfterFindingBasicSet = true;
    p.labelCountsExamples = true;
    p.wideNameAlwaysBeeps = true;
    p.okKeepsDialog = true;
    p.hostStartsExample = true;
    p.closeUnloads = true;
    p.removeSelectsPrevious = true;
    p.helpParagraphs = kHelpParagraphs;
    p.helpIcon = tk::vbInformation;
    return p;
}

// The callbacks capture this, so the object has to stay at its address for as long as they are
// installed.
MultiorbDialogs::MultiorbDialogs(MultiorbApp& app) : app_(app) {
    app_.ShowInputWindow = [this] { ShowInput(); };
    app_.ShowExamplesDialog = [this] { ShowExamples(); };
    app_.RunExample = [this](const std::string& arg) { RunExample(arg); };
    app_.UnloadExamplesDialog = [this] {
        // The test keeps the unloading at the program's end from creating a dialog that was never
        // opened.
        if (examples_) examples_->Form_QueryUnload(tk::CloseReason::Program);
    };
}

// Takes the callbacks back, since they would otherwise point into a destroyed object. The
// application must therefore still exist at this moment.
MultiorbDialogs::~MultiorbDialogs() {
    app_.ShowInputWindow = nullptr;
    app_.ShowExamplesDialog = nullptr;
    app_.RunExample = nullptr;
    app_.UnloadExamplesDialog = nullptr;
}

Form_Input& MultiorbDialogs::Input() {
    if (!input_) {
        input_ = std::make_unique<Form_Input>(app_);
        // Connected before Form_Load, so the window can already reach the examples dialog while it
        // loads.
        input_->ShowExamples = [this] { ShowExamples(); };
        input_->Form_Load();
    }
    return *input_;
}

orv::Examples& MultiorbDialogs::ExamplesDialog(const std::string& commandLine) {
    if (!examples_) {
        examples_ = std::make_unique<orv::Examples>(
            std::make_unique<MultiorbExamplesHost>(app_, *this), MultiorbExamplesProfile());
        // The load may call back here: the dialog is kept first.
        examples_->Form_Load(commandLine);
    } else if (!commandLine.empty()) {
        // The first call hands its command line to Form_Load; a later one comes here, and a later
        // call with an empty string just returns the dialog.
        examples_->RunCommandLine(commandLine);
    }
    return *examples_;
}

void MultiorbDialogs::ShowInput(bool focusOk) {
    Form_Input& f = Input();
    f.ShowInput();
    if (focusOk) f.Command_Ok->setFocus();
}

void MultiorbDialogs::ShowExamples() { ExamplesDialog().ShowDialog(); }

void MultiorbDialogs::RunExample(const std::string& arg) {
    ExamplesDialog(arg);
    // input_ may still be null and is tested, but examples_ is set, because the ExamplesDialog
    // call above creates it when needed. If that call opened no window, shown stays false through
    // the loop and the frame's view is opened.
    bool shown = (input_ && input_->isVisible()) || examples_->isVisible();
    for (FrameWindow w : AllFrameWindows)
        shown = shown || (app_.ViewExists(w) && app_.View(w).isVisible());
    if (!shown) app_.M.ShowFrameWindow();
}

}  // namespace multiorb
