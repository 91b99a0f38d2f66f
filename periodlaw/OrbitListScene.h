// What every orbit-list window's scene holds: its module, its picture and
// the drawing families with the window's colour scheme, and its Bright Head
// flag (on at the start, as its menu shows). No Qt here.
#pragma once

#include "periodlaw/DrawingFamilies.h"
#include "periodlaw/PERIODLAW_GLB.h"

namespace periodlaw {

class OrbitListScene {
public:
    OrbitListScene(PERIODLAW_GLB& module, Window window, tk::Canvas& picture1);
    virtual ~OrbitListScene() = default;

    PERIODLAW_GLB& M;
    const Window Which;
    tk::Canvas& Picture1;
    Drawing Draw;
    bool BrightHead;

    // Bright Head: the flag takes the item's new check.
    virtual void Mnu_Head_Click();
};

}  // namespace periodlaw
