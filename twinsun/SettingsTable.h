// twinsun's settings panel as a parameter table: one row per parameter, read
// by the panel's controls and checks and by the example-record check.
// No Qt here: the record check and the set writer use it.
#pragma once

#include <span>

#include "shared/suite/ParameterTable.h"

namespace twinsun {

// The rows, in the panel's order.
enum SettingsRow {
    RowMass,          // MassRatio
    RowVelpl,         // PrimaryVelocity
    RowDistance,      // SatDistance
    RowAngle,         // SatAngle
    RowVelsat,        // SatVelocity
    RowAngvel,        // SatDirection
    RowStarRadius,    // StarRadius
    RowPlanetRadius,  // PlanetRadius
    SettingsRowCount
};

// The rows' contexts: the frame the planet's initial data are given in,
// numbered as InitialFrameIndex.
enum InitialFrame { FrameLighter = 0, FrameHeavier = 1, FrameCom = 2 };

std::span<const orv::ParameterRow, SettingsRowCount> SettingsRows();
inline const orv::ParameterRow& SettingsRowOf(SettingsRow r) { return SettingsRows()[r]; }

}  // namespace twinsun
