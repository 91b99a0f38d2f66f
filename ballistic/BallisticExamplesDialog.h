// ballistic's examples dialog: the shared dialog with ballistic's record,
// its files and its ways (ExamplesProfile): OK applies the example and
// leaves the dialog open, the command line takes a number from 1 to the
// examples listed, and closing the dialog either offers to save a changed
// set or cancels.
#pragma once

#include <memory>

#include "shared/dialogs/Examples.h"

namespace ballistic {

class Form1;

using BallisticExamples = orv::Examples;

orv::ExamplesProfile BallisticExamplesProfile();
// The dialog over ballistic as its host, not loaded yet.
std::unique_ptr<BallisticExamples> MakeBallisticExamples(Form1& form);

}  // namespace ballistic
