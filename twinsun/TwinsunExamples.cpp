// twinsun as the examples dialog's host.
#include <memory>

#include "shared/dialogs/Examples.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunExamples.h"
#include "twinsun/TwinsunExamplesHost.h"

namespace twinsun {

TwinsunExamplesHost::TwinsunExamplesHost(TwinsunApp& app) : app_(app) {}

std::string TwinsunExamplesHost::Signature() const { return ExampleSignature; }
std::string TwinsunExamplesHost::BasicFile() const { return BasicExampleFile; }
std::string TwinsunExamplesHost::ExtendedFile() const { return ExtendedExampleFile; }
std::string TwinsunExamplesHost::CustomFile() const { return CustomExampleFile; }
const orv::RecordCodec& TwinsunExamplesHost::Codec() const { return TwinsunCodec(); }

void TwinsunExamplesHost::ApplyExample(const orv::ExampleRecord& record) {
    ApplyExampleToModule(record, app_.M);
}

orv::ExampleRecord TwinsunExamplesHost::CaptureExample() {
    return CaptureExampleFromModule(app_.M);
}

void TwinsunExamplesHost::ShowSettings(bool focusPicture) {
    Form_Settings& panel = app_.Settings();
    panel.ShowPanel();
    // The focus picture writes the applied values into the panel's boxes
    // and, after a double click, accepts the panel: the run starts.
    if (focusPicture) panel.Picture1_GotFocus();
}

void TwinsunExamplesHost::PrepareImmediateStart() { app_.M.SettingsAccepted = false; }
bool TwinsunExamplesHost::SoundsOn() const { return app_.M.SoundsOn; }

std::unique_ptr<orv::ExamplesHost> TwinsunApp::MakeExamplesHost() {
    return std::make_unique<TwinsunExamplesHost>(*this);
}

orv::ExamplesProfile TwinsunApp::ExamplesProfileOf() const { return {}; }

namespace {

// The dialog with the program's host and profile. Form_Load runs once the
// dialog is kept, since it may call back into it.
orv::Examples& LoadExamples(TwinsunApp& app, std::unique_ptr<tk::Form>& slot,
                            const std::string& commandLine) {
    auto dialog = std::make_unique<orv::Examples>(app.MakeExamplesHost(), app.ExamplesProfileOf());
    orv::Examples& d = *dialog;
    slot = std::move(dialog);
    d.Form_Load(commandLine);
    return d;
}

}  // namespace

orv::Examples& TwinsunApp::ExamplesDialog() {
    if (!examples_) return LoadExamples(*this, examples_, "");
    return static_cast<orv::Examples&>(*examples_);
}

void TwinsunApp::StartExampleFromCommandLine(const std::string& arg) {
    if (arg.empty()) return;
    if (!examples_) {
        LoadExamples(*this, examples_, arg);
        return;
    }
    static_cast<orv::Examples&>(*examples_).RunCommandLine(arg);
}

void TwinsunApp::UnloadExamples() {
    if (examples_) static_cast<orv::Examples&>(*examples_).Form_QueryUnload(tk::CloseReason::Program);
}

}  // namespace twinsun
