// The orbit-list windows' scene base.
#include "periodlaw/OrbitListScene.h"

namespace periodlaw {

OrbitListScene::OrbitListScene(PERIODLAW_GLB& module, Window window, tk::Canvas& picture1)
    : M(module),
      Which(window),
      Picture1(picture1),
      Draw(DrawingProfileOf(window), picture1),
      BrightHead(DrawingProfileOf(window).brightHeadAtStart) {}

// Flips the flag without looking at the menu, so OrbitListWindow calls it only when flag and item
// check differ; Draw then gets the new value.
void OrbitListScene::Mnu_Head_Click() {
    BrightHead = !BrightHead;
    Draw.ToggleBrightHead(BrightHead);
}

}  // namespace periodlaw
