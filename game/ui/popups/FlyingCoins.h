#pragma once
// The coins a reward view throws to the coin counter: ten copies of the
// view's coin icon burst out around it one after another, then each flies
// to the counter and is gone.

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct CoinFlight {
  static constexpr int COUNT = 10;
  // Seconds between two coins leaving, of the burst and of the flight.
  static constexpr float STAGGER_SECONDS = 0.05f;
  static constexpr float BURST_SECONDS = 0.5f;
  static constexpr float FLIGHT_SECONDS = 0.5f;
  // A coin lands up to two steps of this many canvas units from the icon,
  // each way, drawn in whole steps from -2 to 1.
  static constexpr float SPREAD_UNITS = 40.0f;
  // With shrink, each coin shrinks to this scale as it flies to the counter.
  static constexpr float SHRINK_SCALE = 0.5f;
  static constexpr float SHRINK_SECONDS = 0.4f;

  // Real time (the view pauses the game) rather than game time.
  bool unscaled = false;
  bool shrink = false;
};

// Where the coins land: the coin counter's icon (UIManager::CoinPos), or
// `icon` itself without an interface manager.
glm::vec3 CoinCounterPosition(const engine::GameObject& icon);

// Copies `icon` COUNT times under `parent`, each on the icon at scale 1, and
// sends them to `target` (a world position). Returns how many left.
int FlyCoins(engine::GameObject& icon, engine::Transform& parent, const glm::vec3& target,
             CoinFlight flight);

}  // namespace game
