// moonpair's windows: twinsun's windows with moonpair's profile.
#pragma once

#include "moonpair/MOONPAIRL.h"
#include "twinsun/TwinsunApp.h"

namespace moonpair {

class MoonpairApp : public twinsun::TwinsunApp {
public:
    explicit MoonpairApp(MOONPAIRL& module);
    MOONPAIRL& MP;  // the module, as moonpair's
};

// moonpair's captions, help topics and window rows.
const twinsun::ProgramProfile& MoonpairProfile();

}  // namespace moonpair
