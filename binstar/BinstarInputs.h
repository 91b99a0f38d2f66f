// binstar's input panel without its window: the four inputs (bar scales,
// formats, limits, warnings), the module's value each one edits, the bars'
// defaults, and the choice the command line makes. No Qt here.
#pragma once

#include <string>

#include "binstar/BINSTAR_GLB.h"
#include "shared/views/BoundedValue.h"

namespace binstar {

enum PanelInput { InputMass, InputVelocity, InputVelcen, InputAngle, kPanelInputs };

const orv::BoundedRow& PanelRowOf(PanelInput input);
// The module field the input edits.
const orv::ModuleField<BINSTAR_GLB>& PanelFieldOf(PanelInput input);

// The module's last accepted value of an input.
double InputValue(const BINSTAR_GLB& M, PanelInput input);
// A value read from the input's box into the module, which takes it only
// inside the admissible range; true when it was taken.
bool SetInputValue(BINSTAR_GLB& M, PanelInput input, double value);
// The bar's position of SetDefaults.
int DefaultBar(PanelInput input);

// The command line's number: 1 the moving frame, 2 the window of m, 3 both;
// anything else changes nothing.
struct StartChoice {
    bool movingFrame = false;
    bool frameOfm = false;
};
StartChoice CommandLineChoice(const std::string& argument);

}  // namespace binstar
