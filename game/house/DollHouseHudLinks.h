#pragma once
// What the display's house and back buttons do: enter the doll house (rooms
// unlocked, dolls seated, furniture applied, the camera over to the house)
// and leave it (the camera back to the diary). Both find the house when
// pressed; without one they do nothing.

namespace game {

struct HudLinks;

void LinkDollHouse(HudLinks& links);

}  // namespace game
