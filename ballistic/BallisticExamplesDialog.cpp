// ballistic's examples dialog over the shared one, and ballistic as its
// host: the files, the record, the apply that re-initialises Form1 and the
// capture of the present launches.
#include "ballistic/BallisticExamplesDialog.h"

#include "ballistic/BallisticExamples.h"
#include "ballistic/Form1.h"
#include "shared/dialogs/FormExamplesHost.h"

namespace ballistic {

namespace {

const orv::ExampleFiles<BALLISTIC_AIR1> kFiles{
    ExampleSignature, BasicExampleFile, ExtendedExampleFile, CustomExampleFile, BallisticCodec,
    [](const orv::ExampleRecord& r, BALLISTIC_AIR1& M) { ApplyExampleToModule(r, M); },
    [](BALLISTIC_AIR1& M) { return CaptureExampleFromModule(M); }};

class BallisticExamplesHost : public orv::FormExamplesHost<Form1, BALLISTIC_AIR1> {
public:
    explicit BallisticExamplesHost(Form1& form) : FormExamplesHost(form, kFiles) {}
    // The set label's beep for a wide set name sounds whatever Sounds says.
    bool SoundsOn() const override { return true; }
};

}  // namespace

orv::ExamplesProfile BallisticExamplesProfile() {
    orv::ExamplesProfile p;
    p.askForMissingSetsOnActivate = false;
    p.openChoosesCustomSet = false;
    p.holdSetWhileEditing = true;
    p.missingQuestionGap = "  ";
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
