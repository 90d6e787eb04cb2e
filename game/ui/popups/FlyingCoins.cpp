/*
 * Throws copies of a coin icon outwards and then on to a target, using chained tweens. Each coin's
 * burst starts its flight on completion, and the flight's completion destroys the coin, so nothing
 * has to track them. The function returns as soon as the tweens are set up, before any coin has
 * landed.
 */
#include "game/ui/popups/FlyingCoins.h"

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/ui/UIManager.h"

namespace game {

glm::vec3 CoinCounterPosition(const engine::GameObject& icon) {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->CoinPos() : icon.transform().position();
}

int FlyCoins(engine::GameObject& icon, engine::Transform& parent, const glm::vec3& target,
             CoinFlight flight) {
  engine::World& world = icon.world();
  engine::Resources* resources = world.resources();
  if (resources == nullptr) return 0;
  const glm::vec3 start = icon.transform().position();
  int count = 0;
  for (int i = 0; i < CoinFlight::COUNT; ++i) {
    engine::GameObject& coin = resources->Instantiate(icon, &parent);
    coin.setName("FlyingCoin");
    // Set explicitly because a copy of an inactive icon would start inactive too.
    coin.SetActive(true);
    coin.transform().setPosition(start);
    coin.transform().setLocalScale(glm::vec3(1.0f));
    const auto a = static_cast<float>(world.random().Range(-2, 2));
    const auto b = static_cast<float>(world.random().Range(-2, 2));
    // Draws of a = -2 and b = 1 give an offset of (-80, 40, 0), turned from the parent's axes into
    // world space.
    const glm::vec3 burst =
        start + parent.TransformDirection(glm::vec3(a, b, 0.0f) * CoinFlight::SPREAD_UNITS);
    engine::Handle<engine::GameObject> handle(&coin);
    engine::tween::Move(coin.transform(), burst, CoinFlight::BURST_SECONDS)
        .SetDelay(static_cast<float>(i) * CoinFlight::STAGGER_SECONDS)
        .SetUpdate(flight.unscaled)
        .OnComplete([handle, target, flight] {
          engine::GameObject* flying = handle.get();
          if (flying == nullptr) return;
          // Shrinking takes 0.4 seconds against 0.5 for the flight, so it is finished before the
          // coin is destroyed.
          if (flight.shrink) {
            engine::tween::Scale(flying->transform(), CoinFlight::SHRINK_SCALE,
                                 CoinFlight::SHRINK_SECONDS)
                .SetUpdate(flight.unscaled);
          }
          engine::tween::Move(flying->transform(), target, CoinFlight::FLIGHT_SECONDS)
              .SetUpdate(flight.unscaled)
              .OnComplete([handle] {
                if (engine::GameObject* arrived = handle.get()) arrived->world().Destroy(*arrived);
              });
        });
    ++count;
  }
  return count;
}

}  // namespace game
