// thrustlab's examples dialog: the shared dialog with thrustlab's record,
// its files and its ways (ExamplesProfile); an applied example restarts the
// program with its flight through the signal picture.
#pragma once

#include <memory>

#include "shared/dialogs/Examples.h"

namespace thrustlab {

class Form_Mnv;

orv::ExamplesProfile ThrustlabExamplesProfile();
// The dialog over thrustlab as its host, not loaded yet.
std::unique_ptr<orv::Examples> MakeThrustlabExamples(Form_Mnv& form);

}  // namespace thrustlab
