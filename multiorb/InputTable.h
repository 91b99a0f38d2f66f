// The initial-configuration window's seven fields as a parameter table: a
// row per field with its bar, formats, range and warnings, read by the
// window's controls and checks and by the example-record check. No Qt here.
#pragma once

#include <span>

#include "shared/suite/ParameterTable.h"

namespace multiorb {

// The rows, in the window's order; a planet's first six values in the order
// an example record holds them.
enum InputRow {
    RowMass,       // InputMass
    RowDistance,   // InputDistance
    RowPosition,   // InputPosition
    RowVelocity,   // InputVelocity
    RowDirection,  // InputDirection
    RowRadius,     // InputRadiusRatio (the record holds the radius in AU)
    RowSunRadius,  // StarRadius
    InputRowCount
};
inline constexpr int kPlanetValues = 6;  // the rows an example holds per planet

std::span<const orv::ParameterRow, InputRowCount> InputRows();
inline const orv::ParameterRow& InputRowOf(InputRow r) { return InputRows()[r]; }

}  // namespace multiorb
