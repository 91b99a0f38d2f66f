// moonpair's settings rows (no Qt: the record check reads them too).
#pragma once

#include <span>

#include "twinsun/SettingsTable.h"

namespace moonpair {

std::span<const orv::ParameterRow, twinsun::SettingsRowCount> MoonpairSettingsRows();

}  // namespace moonpair
