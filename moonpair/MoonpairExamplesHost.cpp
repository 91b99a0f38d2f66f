// moonpair as the examples dialog's host: twinsun's host with moonpair's
// files, record and tool tips.
#include "moonpair/MoonpairApp.h"
#include "moonpair/MoonpairExamples.h"
#include "twinsun/TwinsunExamplesHost.h"

namespace moonpair {

namespace {

class MoonpairExamplesHost : public twinsun::TwinsunExamplesHost {
public:
    // MP refers to the application's module and is no copy, so applying an example changes the
    // very module that the application holds.
    explicit MoonpairExamplesHost(MoonpairApp& app) : TwinsunExamplesHost(app), MP(app.MP) {}

    std::string Signature() const override { return ExampleSignature; }
    std::string BasicFile() const override { return BasicExampleFile; }
    std::string ExtendedFile() const override { return ExtendedExampleFile; }
    std::string CustomFile() const override { return CustomExampleFile; }
    const orv::RecordCodec& Codec() const override { return MoonpairCodec(); }
    // An orv::ExampleRejected passes through to the caller, with the module as it was before the
    // call.
    void ApplyExample(const orv::ExampleRecord& record) override {
        ApplyExampleToModule(record, MP);
    }
    orv::ExampleRecord CaptureExample() override { return CaptureExampleFromModule(MP); }

private:
    MOONPAIRL& MP;
};

}  // namespace

// The caller owns the host. The host keeps a reference to the module, so the module has to outlive
// it.
std::unique_ptr<orv::ExamplesHost> MoonpairApp::MakeExamplesHost() {
    return std::make_unique<MoonpairExamplesHost>(*this);
}

// Sets the four tool tips; the other fields keep the defaults of ExamplesProfile.
orv::ExamplesProfile MoonpairApp::ExamplesProfileOf() const {
    orv::ExamplesProfile p;
    p.basicTip = " Basic set of predefined examples ";
    p.extendedTip = " Extended set of predefined examples ";
    p.okTip = " Display the selected example ";
    p.commentTip = " Type your description of the example ";
    return p;
}

}  // namespace moonpair
