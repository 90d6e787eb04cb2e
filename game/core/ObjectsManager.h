#pragma once
// The scene object manager of the main scene: spawns fresh copies of the
// shared templates (item outlines and silhouettes, price and advertisement
// badges, sparkle, equip and score-trail effects), runs the celebration
// around a finished doll, and holds the skins of the on-screen hand, the
// emote sounds and the collection entries. It keeps no list of what it
// spawned; spawned effects remove themselves.
//
// The templates are prefabs from content (content/Templates), set from the
// main scene's data by resource path; any of them can be replaced (by other
// prefabs, or by code in tests) with SetTemplates. A template that is
// missing spawns an empty object and logs an error. With handSkinsFromArt
// set, the object made from content reads the hand skins from the cooked
// art beside its content.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/sequence/Routine.h"
#include "game/core/ObjectTemplates.h"
#include "game/core/Singleton.h"
#include "game/core/SoundIndex.h"

namespace engine {
class AudioClip;
class GameObject;
class Material;
class ParticleEmitter;
class SpriteRenderer;
class Texture;
class Transform;
class World;
}  // namespace engine

namespace game {

struct CollectionDataSO;  // one collection entry

class ObjectsManager : public Singleton<ObjectsManager> {
 public:
  // Builds one copy of a template under `parent` and returns its root.
  using Template = ObjectTemplate;
  struct Templates {
    Template outline;
    Template silhouette;
    Template priceTag;  // its root carries a PriceTag
    Template iconAds;
    Template sparkingTrail;
    Template dollSparklingBox;
    Template dollSparklingBoxSmall;
    Template effDollHouse;
    Template dollEquip;
    Template effHaha;
    Template effLove;
    // The battle's item inspection cards, one per look; read from
    // ITEM_INSPECTION_PATH when not set.
    Template itemInspection0;
    Template itemInspection1;
    Template itemInspection2;
    Template itemInspection3;
  };

  // Seconds of the score trail's flight.
  static constexpr float SCORE_EFFECT_SECONDS = 0.65f;
  // The celebration: the emojis start after the first wait and stop after
  // the second.
  static constexpr double CELEBRATION_DELAY_SECONDS = 2.0;
  static constexpr double CELEBRATION_SECONDS = 5.0;
  // Where the two emoji effects float, either side of the finished doll.
  static constexpr glm::vec3 EFF_HAHA_POSITION{-6.0f, 6.0f, -1.0f};
  static constexpr glm::vec3 EFF_LOVE_POSITION{6.0f, 6.0f, -1.0f};

  explicit ObjectsManager(Templates templates) : templates_(std::move(templates)) {}
  ObjectsManager() = default;  // no templates until they are set

  // Templates still missing are left as they are.
  void SetTemplates(Templates templates);
  const Templates& templates() const { return templates_; }
  // One template by its place in Templates (how content sets them).
  void SetTemplate(Template Templates::*slot, Template made) { templates_.*slot = std::move(made); }

  // Whether the skins of the hand come from the cooked art (set by content).
  bool handSkinsFromArt() const { return handSkinsFromArt_; }
  void setHandSkinsFromArt(bool fromArt) { handSkinsFromArt_ = fromArt; }

  // --- Spawning ------------------------------------------------------------------
  // An outline behind an item: a child of `parent` at its origin, scale 1.
  engine::SpriteRenderer& CreateOutline(engine::Transform& parent);
  // A silhouette behind an item: a child of `parent`, in the template's pose.
  engine::SpriteRenderer& CreateSilhouette(engine::Transform& parent);
  // Badges of a locked item, children of `parent` at its origin.
  engine::GameObject& ShowPriceTag(int value, engine::Transform& parent);
  engine::GameObject& ShowIconAds(engine::Transform& parent);
  // Effects at a world position, children of the manager.
  void ShowDollSparklingBox(glm::vec3 pos);
  void ShowDollSparklingBoxSmall(glm::vec3 pos);
  void ShowEffDollHouse(glm::vec3 pos);
  void ShowDollEquip(glm::vec3 pos);
  // A glittering trail from `startPos` to `endPos`; on arrival `callBack`
  // runs and the trail stops (it fades out and goes by itself).
  void ShowScoreEffect(glm::vec3 startPos, glm::vec3 endPos, std::function<void()> callBack);

  // The battle's item inspection: a card of look `kind` (0..3) at a world
  // position, a child of the manager. Its root carries the battle's
  // inspector. Null for a kind outside 0..3 or a card that cannot be made.
  static constexpr int ITEM_INSPECTION_KINDS = 4;
  static constexpr std::string_view ITEM_INSPECTION_PATH = "Prefabs/Battle/ItemInspection{}";
  engine::GameObject* CreateItemInspection(int kind, glm::vec3 position);

  // --- Celebration around the finished doll ----------------------------------------
  // With true, starts a celebration (one that runs goes on) and keeps its
  // handle; with false, does nothing.
  void ActiveEffWhenDone(bool isActive);
  // Stops the celebration started last, if it runs, and both emoji effects.
  void StopEff();
  engine::RoutineHandle celebration() const { return celebration_; }
  engine::ParticleEmitter* effHaha() const;
  engine::ParticleEmitter* effLove() const;

  // --- Hand skins ------------------------------------------------------------------
  void SetHandTextures(std::vector<std::shared_ptr<engine::Texture>> textures);
  const std::vector<std::shared_ptr<engine::Texture>>& handTextures() const {
    return listTextureHand_;
  }
  // The materials of the hand and of the tutorial hand; made when missing.
  const std::shared_ptr<engine::Material>& handMaterial() const { return handMaterial_; }
  const std::shared_ptr<engine::Material>& tutMaterial() const { return tutMaterial_; }
  void SetHandMaterials(std::shared_ptr<engine::Material> hand,
                        std::shared_ptr<engine::Material> tutorial);
  // Dresses both hands in one skin, drawn uniformly at random.
  void RandomizeHandTexture();

  // --- Sounds and collection -------------------------------------------------------
  void SetEmoteAudio(std::vector<std::shared_ptr<engine::AudioClip>> clips);
  // The clip at `index`; null when there is none there.
  std::shared_ptr<engine::AudioClip> GetEmoteAudio(int index) const;
  void SetCollectionData(std::vector<std::shared_ptr<const CollectionDataSO>> entries);
  const std::vector<std::shared_ptr<const CollectionDataSO>>& CollectionData() const {
    return collectionData_;
  }
  // Sound cues of the effects. The core plays no sound itself: whoever sets
  // the scene up lets the sound manager play them (LevelSetup).
  engine::Action<Configs::SOUND_INDEX>& OnPlaySound() { return onPlaySound_; }

 protected:
  // Places the two emoji effects and makes the hand materials.
  void OnAwake() override;

 private:
  engine::GameObject& Spawn(const Template& make, engine::Transform* parent);
  engine::GameObject* SpawnEffect(const Template& make, glm::vec3 pos);
  Template* ItemInspectionTemplate(int kind);
  void PlaySound(Configs::SOUND_INDEX sound);
  engine::Routine Celebrate();

  Templates templates_;
  bool handSkinsFromArt_ = false;
  engine::Handle<engine::ParticleEmitter> effHaha_;
  engine::Handle<engine::ParticleEmitter> effLove_;
  engine::RoutineHandle celebration_;
  std::shared_ptr<engine::Material> handMaterial_;
  std::shared_ptr<engine::Material> tutMaterial_;
  std::vector<std::shared_ptr<engine::Texture>> listTextureHand_;
  std::vector<std::shared_ptr<engine::AudioClip>> emoteAudio_;
  std::vector<std::shared_ptr<const CollectionDataSO>> collectionData_;
  engine::Action<Configs::SOUND_INDEX> onPlaySound_;
};

}  // namespace game
