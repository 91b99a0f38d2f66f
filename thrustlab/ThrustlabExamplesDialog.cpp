// thrustlab's examples dialog over the shared one, and thrustlab as its
// host: the files, the record, the apply that restarts Form_Mnv and the
// capture of the present flight.
#include "thrustlab/ThrustlabExamplesDialog.h"

#include "thrustlab/Form_Mnv.h"
#include "thrustlab/ThrustlabExamples.h"

namespace thrustlab {

namespace {

class ThrustlabExamplesHost : public orv::ExamplesHost {
public:
    explicit ThrustlabExamplesHost(Form_Mnv& form) : form_(form) {}

    std::string Signature() const override { return ExampleSignature; }
    std::string BasicFile() const override { return BasicExampleFile; }
    std::string ExtendedFile() const override { return ExtendedExampleFile; }
    std::string CustomFile() const override { return CustomExampleFile; }
    const orv::RecordCodec& Codec() const override { return ThrustlabCodec(); }

    void ApplyExample(const orv::ExampleRecord& record) override {
        try {
            ApplyExampleToModule(record, form_.M);
        } catch (...) {
            start_ = false;
            throw;
        }
    }
    orv::ExampleRecord CaptureExample() override { return CaptureExampleFromModule(form_.M); }
    std::string CaptureRefusal() override {
        if (form_.M.BoundsValid) return {};
        return "In order to write down this example and add it to the "
               "custom set of examples, you should go through the "
               "simulation first (the program will determine the "
               "space region that must be displayed at the future "
               "use of the example.";
    }
    void ShowSettings(bool applied) override {
        if (!applied) return;
        const bool start = start_;
        start_ = false;
        form_.AfterExampleApplied(start);
    }
    void PrepareImmediateStart() override { start_ = true; }
    bool SoundsOn() const override { return form_.M.SoundsOn; }
    int HelpContext() const override { return form_.M.HelpTopic; }

private:
    Form_Mnv& form_;
    bool start_ = false;
};

}  // namespace

orv::ExamplesProfile ThrustlabExamplesProfile() {
    orv::ExamplesProfile p;
    p.askForMissingSetsOnActivate = false;
    p.holdSetWhileEditing = true;
    p.twoBlanksInMissingQuestion = true;
    p.commandLineFromOne = true;
    p.cancelRestoresChanged = true;
    p.closeSavesOrCancels = true;
    p.helpKey = true;
    p.refusalIcon = tk::vbCritical;
    return p;
}

std::unique_ptr<orv::Examples> MakeThrustlabExamples(Form_Mnv& form) {
    return std::make_unique<orv::Examples>(std::make_unique<ThrustlabExamplesHost>(form),
                                           ThrustlabExamplesProfile());
}

}  // namespace thrustlab
