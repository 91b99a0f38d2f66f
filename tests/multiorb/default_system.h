// The module after the program's start-up on a 1280 x 1024 screen of 15
// twips a pixel, without windows: the default system ready to run.
#pragma once

#include "multiorb/MULTIORB.h"
#include "toolkit/basic.h"

namespace multiorb::testing {

inline MULTIORB DefaultSystem() {
    tk::SetDecimalSign('.');
    MULTIORB M;
    M.StartUp("", 19200, 15360, "");
    return M;
}

}  // namespace multiorb::testing
