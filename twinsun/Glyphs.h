// Drawing pieces shared by the views and the zoom windows: the suite's glyph
// pieces and pixel clamp, under twinsun's names.
#pragma once

#include "shared/suite/Glyphs.h"

namespace twinsun {

using orv::Disc;
using orv::Rays;
using orv::Ring;
using orv::ToPixel;

}  // namespace twinsun
