// twinsun as the examples dialog's host.
#include <memory>

#include "shared/dialogs/Examples.h"
#include "twinsun/Form_Settings.h"
#include "twinsun/TwinsunApp.h"
#include "twinsun/TwinsunExamples.h"

namespace twinsun {

namespace {

class TwinsunExamplesHost : public orv::ExamplesHost {
public:
    explicit TwinsunExamplesHost(TwinsunApp& app) : app_(app) {}

    std::string Signature() const override { return ExampleSignature; }
    std::string BasicFile() const override { return BasicExampleFile; }
    std::string ExtendedFile() const override { return ExtendedExampleFile; }
    std::string CustomFile() const override { return CustomExampleFile; }
    const orv::RecordCodec& Codec() const override { return TwinsunCodec(); }

    void ApplyExample(const orv::ExampleRecord& record) override {
        ApplyExampleToModule(record, app_.M);
    }
    orv::ExampleRecord CaptureExample() override { return CaptureExampleFromModule(app_.M); }

    void ShowSettings(bool focusPicture) override {
        Form_Settings& panel = app_.Settings();
        panel.ShowPanel();
        // The focus picture writes the applied values into the panel's boxes
        // and, after a double click, accepts the panel: the run starts.
        if (focusPicture) panel.Picture1_GotFocus();
    }
    void PrepareImmediateStart() override { app_.M.SettingsAccepted = false; }
    bool SoundsOn() const override { return app_.M.SoundsOn; }

private:
    TwinsunApp& app_;
};

// The dialog with twinsun's host; the profile's defaults are twinsun's.
// Form_Load runs once the dialog is kept, since it may call back into it.
orv::Examples& LoadExamples(TwinsunApp& app, std::unique_ptr<tk::Form>& slot,
                            const std::string& commandLine) {
    auto dialog = std::make_unique<orv::Examples>(std::make_unique<TwinsunExamplesHost>(app),
                                                  orv::ExamplesProfile{});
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
