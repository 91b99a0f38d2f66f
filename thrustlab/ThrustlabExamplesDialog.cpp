// thrustlab's examples dialog over the shared one, and thrustlab as its
// host: the files, the record, the apply that restarts Form_Mnv and the
// capture of the present flight.
#include "thrustlab/ThrustlabExamplesDialog.h"

#include "shared/dialogs/FormExamplesHost.h"
#include "thrustlab/Form_Mnv.h"
#include "thrustlab/ThrustlabExamples.h"

namespace thrustlab {

namespace {

const orv::ExampleFiles<THRUSTLAB2> kFiles{
    ExampleSignature, BasicExampleFile, ExtendedExampleFile, CustomExampleFile, ThrustlabCodec,
    [](const orv::ExampleRecord& r, THRUSTLAB2& M) { ApplyExampleToModule(r, M); },
    [](THRUSTLAB2& M) { return CaptureExampleFromModule(M); }};

class ThrustlabExamplesHost : public orv::FormExamplesHost<Form_Mnv, THRUSTLAB2> {
public:
    explicit ThrustlabExamplesHost(Form_Mnv& form) : FormExamplesHost(form, kFiles) {}
    // Create needs the bounds a run or a predicted orbit gave.
    std::string CaptureRefusal() override {
        if (form_.M.BoundsValid) return {};
        return "In order to write down this example and add it to the "
               "custom set of examples, you should go through the "
               "simulation first (the program will determine the "
               "space region that must be displayed at the future "
               "use of the example.";
    }
    bool SoundsOn() const override { return form_.M.SoundsOn; }
    // Over the relative window, which the Examples menu hides.
    std::optional<QPoint> FirstPlace() override { return form_.ExamplesPlace(); }
};

}  // namespace

orv::ExamplesProfile ThrustlabExamplesProfile() {
    orv::ExamplesProfile p;
    p.caption = "Thrustlab -- Examples";
    p.minMaxButtons = false;
    p.askForMissingSetsOnActivate = false;
    p.holdSetWhileEditing = true;
    p.missingQuestionGap = "  ";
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
