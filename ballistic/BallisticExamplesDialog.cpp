// ballistic's examples dialog over the shared one, and ballistic as its
// host: the files, the record, the apply that re-initialises Form1 and the
// capture of the present launches.
#include "ballistic/BallisticExamplesDialog.h"

#include "ballistic/BallisticExamples.h"
#include "ballistic/Form1.h"

namespace ballistic {

namespace {

class BallisticExamplesHost : public orv::ExamplesHost {
public:
    explicit BallisticExamplesHost(Form1& form) : form_(form) {}

    std::string Signature() const override { return ExampleSignature; }
    std::string BasicFile() const override { return BasicExampleFile; }
    std::string ExtendedFile() const override { return ExtendedExampleFile; }
    std::string CustomFile() const override { return CustomExampleFile; }
    const orv::RecordCodec& Codec() const override { return BallisticCodec(); }

    void ApplyExample(const orv::ExampleRecord& record) override {
        try {
            ApplyExampleToModule(record, form_.M);
        } catch (...) {
            start_ = false;  // a refused example arms nothing for the next OK
            throw;
        }
    }
    orv::ExampleRecord CaptureExample() override { return CaptureExampleFromModule(form_.M); }
    // After OK: Form1 re-initialised, the focus on Go; after a double click
    // also Go pressed.
    void ShowSettings(bool applied) override {
        if (!applied) return;
        const bool start = start_;
        start_ = false;
        form_.AfterExampleApplied(start);
    }
    void PrepareImmediateStart() override { start_ = true; }
    // The set label's beep for a wide set name sounds whatever Sounds says.
    bool SoundsOn() const override { return true; }
    int HelpContext() const override { return form_.M.HelpTopic; }

private:
    Form1& form_;
    bool start_ = false;
};

}  // namespace

orv::ExamplesProfile BallisticExamplesProfile() {
    orv::ExamplesProfile p;
    p.askForMissingSetsOnActivate = false;
    p.openChoosesCustomSet = false;
    p.holdSetWhileEditing = true;
    p.twoBlanksInMissingQuestion = true;
    p.commandLineFromOne = true;
    p.leftAtHalfScreen = true;
    p.cancelRestoresChanged = true;
    p.closeSavesOrCancels = true;
    p.helpKey = true;
    return p;
}

std::unique_ptr<BallisticExamples> MakeBallisticExamples(Form1& form) {
    return std::make_unique<BallisticExamples>(std::make_unique<BallisticExamplesHost>(form),
                                               BallisticExamplesProfile());
}

}  // namespace ballistic
