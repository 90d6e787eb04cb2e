#pragma once
// The battle's screens that stand among the dolls (the split background
// behind them, the header in front) are camera canvases: they must be drawn
// by the scene's main camera, which a prefab cannot name. A screen hands
// its canvas the main camera when it wakes.

namespace engine {
class Component;
}

namespace game {

// The camera canvas on `screen`'s object or above it, if it has no camera
// yet, takes the world's main camera. Others are left as they are.
void AttachMainCamera(const engine::Component& screen);

}  // namespace game
