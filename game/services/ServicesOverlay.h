#pragma once
// The screen layer of the services kit: a canvas of its own above the
// game's interface, its loading screen and its splash curtain, as the
// consent dialog and full-screen advertisements must be. Made on first use
// under the long-lived object of `owner`.

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game {

inline constexpr int SERVICES_CANVAS_SORTING_ORDER = 300;

engine::Transform& ServicesOverlay(engine::Component& owner);

}  // namespace game
