#pragma once
// The shared templates the scene object manager copies, built in code until
// templates are data: each Build… makes one fresh object tree under `parent`
// (a root of the active scene when null) and returns its root. The builders
// share their pictures (the cooked drawings, else painted stand-ins), made
// once when the templates are.
//
// Effects remove their object by themselves when they are done; the two
// emoji effects loop until stopped and are played by whoever keeps them.

#include <memory>

#include "engine/particles/ParticleSettings.h"
#include "engine/text/Font.h"
#include "game/core/CookedArt.h"

namespace engine {
class GameObject;
class Sprite;
class Transform;
class World;
}  // namespace engine

namespace game {

class ObjectTemplates {
 public:
  // Effects are tuned for the stage seen by the main camera (about 34 x 60
  // units at the doll's depth): this many times the engine's presets.
  static constexpr float EFFECT_SCALE = 4.0f;
  // Book items are drawn at 72 pixels per unit; so are their badges.
  static constexpr float BADGE_PIXELS_PER_UNIT = 72.0f;
  // Draw order of badges and effects over the items they belong to.
  static constexpr int BADGE_SORTING_ORDER = 20;
  static constexpr int EFFECT_SORTING_ORDER = 30;

  explicit ObjectTemplates(CookedArt art = CookedArt());

  // A sprite renderer drawn just behind a wearable item (it is given the
  // item's sprite): a white cut line and a dark page shadow.
  engine::GameObject& BuildOutline(engine::World& world, engine::Transform* parent) const;
  engine::GameObject& BuildSilhouette(engine::World& world, engine::Transform* parent) const;
  // The coin-price tag (with a PriceTag) and the watch-a-video badge.
  engine::GameObject& BuildPriceTag(engine::World& world, engine::Transform* parent) const;
  engine::GameObject& BuildIconAds(engine::World& world, engine::Transform* parent) const;
  // A glittering trail that follows its object; stop it and it fades away.
  engine::GameObject& BuildSparkingTrail(engine::World& world, engine::Transform* parent) const;
  // Bursts: sparkles around the doll (two sizes), the doll house's sparkle
  // and the stars of an item put on.
  engine::GameObject& BuildDollSparkingBox(engine::World& world, engine::Transform* parent) const;
  engine::GameObject& BuildDollSparkingBoxSmall(engine::World& world,
                                                engine::Transform* parent) const;
  engine::GameObject& BuildEffDollHouse(engine::World& world, engine::Transform* parent) const;
  engine::GameObject& BuildDollEquip(engine::World& world, engine::Transform* parent) const;
  // Laughing faces and hearts floating up around the finished doll; they
  // wait to be played.
  engine::GameObject& BuildEffHaha(engine::World& world, engine::Transform* parent) const;
  engine::GameObject& BuildEffLove(engine::World& world, engine::Transform* parent) const;

 private:
  engine::GameObject& BuildEffect(engine::World& world, engine::Transform* parent, const char* name,
                                  engine::ParticleSettings settings) const;

  std::shared_ptr<engine::Sprite> priceTag_;
  std::shared_ptr<engine::Sprite> adBadge_;
  std::shared_ptr<engine::Sprite> sparkle_;
  std::shared_ptr<engine::Sprite> star_;
  std::shared_ptr<engine::Sprite> glow_;
  std::shared_ptr<engine::Sprite> heart_;
  std::shared_ptr<engine::Sprite> laugh_;
  engine::Font font_;
};

}  // namespace game
