/*
 * Makes the small objects that scenes ask for, such as outlines, price tags, sparkles and
 * inspection cards, by copying templates, and holds the shared hand materials, emote sounds and
 * collection entries. Copies are made through Spawn, which puts an empty object in place of a
 * missing template; SpawnEffect adds a world position under the manager. Templates for the two
 * celebration effects have to be set before waking, since OnAwake copies them once and the
 * celebration coroutine then only plays and stops them. Sounds are not played here but raised
 * through onPlaySound_ for a subscriber.
 */
#include "game/core/ObjectsManager.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <string>

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/gfx/Material.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRef.h"
#include "game/core/PriceTag.h"
#include "game/core/SoundIndex.h"

namespace game {

// Merges rather than replaces: a template left empty in the argument keeps the one already held.
// Passing a set with only `outline` filled changes the outline and nothing else.
void ObjectsManager::SetTemplates(Templates templates) {
  const auto take = [](Template& mine, Template& theirs) {
    if (theirs) mine = std::move(theirs);
  };
  take(templates_.outline, templates.outline);
  take(templates_.silhouette, templates.silhouette);
  take(templates_.priceTag, templates.priceTag);
  take(templates_.iconAds, templates.iconAds);
  take(templates_.sparkingTrail, templates.sparkingTrail);
  take(templates_.dollSparklingBox, templates.dollSparklingBox);
  take(templates_.dollSparklingBoxSmall, templates.dollSparklingBoxSmall);
  take(templates_.effDollHouse, templates.effDollHouse);
  take(templates_.dollEquip, templates.dollEquip);
  take(templates_.effHaha, templates.effHaha);
  take(templates_.effLove, templates.effLove);
  take(templates_.itemInspection0, templates.itemInspection0);
  take(templates_.itemInspection1, templates.itemInspection1);
  take(templates_.itemInspection2, templates.itemInspection2);
  take(templates_.itemInspection3, templates.itemInspection3);
}

void ObjectsManager::OnAwake() {
  // Both effects are made once and reused by every celebration. If a copy has no emitter its
  // handle stays empty, and the code that plays or stops it passes over it.
  engine::GameObject& haha = Spawn(templates_.effHaha, &transform());
  haha.transform().setLocalPosition(EFF_HAHA_POSITION);
  effHaha_ = haha.GetComponent<engine::ParticleEmitter>();
  engine::GameObject& love = Spawn(templates_.effLove, &transform());
  love.transform().setLocalPosition(EFF_LOVE_POSITION);
  effLove_ = love.GetComponent<engine::ParticleEmitter>();
  // Materials handed over before waking are kept; new ones only fill the gaps, so a hand skin has
  // something to be set on.
  if (!handMaterial_) handMaterial_ = engine::Material::Create();
  if (!tutMaterial_) tutMaterial_ = engine::Material::Create();
}

// --- Spawning ------------------------------------------------------------------

engine::GameObject& ObjectsManager::Spawn(const Template& make, engine::Transform* parent) {
  // The result is a reference, so a missing template cannot be answered with null. Callers get an
  // object without the expected components and have to allow for that.
  if (!make) {
    spdlog::error("An object template is missing; spawning an empty object instead");
    return world().CreateObject("MissingTemplate", parent);
  }
  return make.Make(world(), parent);
}

engine::SpriteRenderer& ObjectsManager::CreateOutline(engine::Transform& parent) {
  engine::GameObject& outline = Spawn(templates_.outline, &parent);
  // The outline must lie exactly over its parent, so whatever offset and scale the template
  // carries are reset.
  outline.transform().setLocalPosition(glm::vec3(0.0f));
  outline.transform().setLocalScale(1.0f);
  auto* renderer = outline.GetComponent<engine::SpriteRenderer>();
  // The fallback covers a template without a renderer, including the empty object Spawn makes for
  // a missing one.
  return renderer ? *renderer : outline.AddComponent<engine::SpriteRenderer>();
}

// Unlike the outline, the silhouette keeps the position and scale its template gives it.
engine::SpriteRenderer& ObjectsManager::CreateSilhouette(engine::Transform& parent) {
  engine::GameObject& silhouette = Spawn(templates_.silhouette, &parent);
  auto* renderer = silhouette.GetComponent<engine::SpriteRenderer>();
  return renderer ? *renderer : silhouette.AddComponent<engine::SpriteRenderer>();
}

engine::GameObject& ObjectsManager::ShowPriceTag(int value, engine::Transform& parent) {
  engine::GameObject& tag = Spawn(templates_.priceTag, &parent);
  tag.transform().setLocalPosition(glm::vec3(0.0f));
  // A template without a PriceTag still yields a tag, but `value` is then shown nowhere.
  if (PriceTag* price = tag.GetComponent<PriceTag>()) price->SetPrice(value);
  return tag;
}

engine::GameObject& ObjectsManager::ShowIconAds(engine::Transform& parent) {
  engine::GameObject& icon = Spawn(templates_.iconAds, &parent);
  icon.transform().setLocalPosition(glm::vec3(0.0f));
  return icon;
}

engine::GameObject* ObjectsManager::SpawnEffect(const Template& make, glm::vec3 pos) {
  engine::GameObject& effect = Spawn(make, &transform());
  // This sets the world position after parenting, so the manager's own placement does not shift
  // the effect.
  effect.transform().setPosition(pos);
  return &effect;
}

// Raises no sound, unlike the small box below.
void ObjectsManager::ShowDollSparklingBox(glm::vec3 pos) {
  SpawnEffect(templates_.dollSparklingBox, pos);
}

void ObjectsManager::ShowDollSparklingBoxSmall(glm::vec3 pos) {
  SpawnEffect(templates_.dollSparklingBoxSmall, pos);
  PlaySound(Configs::SOUND_INDEX::SPARKLE);
}

void ObjectsManager::ShowEffDollHouse(glm::vec3 pos) {
  SpawnEffect(templates_.effDollHouse, pos);
  PlaySound(Configs::SOUND_INDEX::SPARKLE);
}

void ObjectsManager::ShowDollEquip(glm::vec3 pos) {
  SpawnEffect(templates_.dollEquip, pos);
  PlaySound(Configs::SOUND_INDEX::STAR);
}

void ObjectsManager::ShowScoreEffect(glm::vec3 startPos, glm::vec3 endPos,
                                     std::function<void()> callBack) {
  engine::GameObject* trail = SpawnEffect(templates_.sparkingTrail, startPos);
  // The completion runs later, so it holds a handle instead of a pointer. The handle is tested
  // after the callback, which may itself have removed the trail, and it is empty from the start
  // when the template has no emitter.
  const engine::Handle<engine::ParticleEmitter> emitter(
      trail->GetComponent<engine::ParticleEmitter>());
  engine::tween::Move(trail->transform(), endPos, SCORE_EFFECT_SECONDS)
      .OnComplete([callBack = std::move(callBack), emitter] {
        // The callback runs on arrival, before the trail stops emitting; it may be empty.
        if (callBack) callBack();
        if (emitter) emitter->Stop();
      });
}

// Returns the slot itself, not a copy, so that CreateItemInspection can fill it in place. Kinds
// run from 0 to 3; others give null.
ObjectsManager::Template* ObjectsManager::ItemInspectionTemplate(int kind) {
  switch (kind) {
    case 0:
      return &templates_.itemInspection0;
    case 1:
      return &templates_.itemInspection1;
    case 2:
      return &templates_.itemInspection2;
    case 3:
      return &templates_.itemInspection3;
    default:
      return nullptr;
  }
}

engine::GameObject* ObjectsManager::CreateItemInspection(int kind, glm::vec3 position) {
  Template* make = ItemInspectionTemplate(kind);
  if (make == nullptr) {
    spdlog::error("There is no item inspection of kind {}", kind);
    return nullptr;
  }
  // The cards are only needed in a battle: read on first use, not by every scene.
  if (!*make) {
    // For kind 2 with an empty slot, the path is formatted with 2, the prefab is loaded and stored
    // in itemInspection2, and later calls skip all of this. A failed load leaves the slot empty,
    // so the next call tries again. A template given through SetTemplates is never read from
    // content.
    engine::Resources* resources = world().resources();
    // The pattern is a named constant checked when it runs, not at compile time, so it must keep a
    // place for the kind.
    const std::string path = fmt::format(fmt::runtime(ITEM_INSPECTION_PATH), kind);
    if (resources == nullptr) return nullptr;
    auto prefab = resources->Load<engine::Prefab>(path);
    if (!prefab) {
      spdlog::error("The item inspection {} cannot be made: {}", path, prefab.ErrorText());
      return nullptr;
    }
    *make = Template(std::shared_ptr<const engine::Prefab>(prefab.asset));
  }
  // Null is returned only for an unknown kind or a card that could not be loaded, so callers must
  // check the result.
  return SpawnEffect(*make, position);
}

void ObjectsManager::PlaySound(Configs::SOUND_INDEX sound) {
  onPlaySound_.Invoke(sound);
}

// --- Celebration -----------------------------------------------------------------

void ObjectsManager::ActiveEffWhenDone(bool isActive) {
  // Passing false does not end a celebration that is under way; StopEff does that.
  if (!isActive) return;
  // The coroutine is remembered so that StopEff can cancel it, even during its opening delay.
  celebration_ = StartCoroutine(Celebrate());
}

engine::Routine ObjectsManager::Celebrate() {
  co_await engine::WaitForSeconds(CELEBRATION_DELAY_SECONDS);
  // The emitters are fetched again after each wait, because they may have gone while the coroutine
  // slept.
  if (engine::ParticleEmitter* haha = effHaha_.get()) haha->Play();
  if (engine::ParticleEmitter* love = effLove_.get()) love->Play();
  co_await engine::WaitForSeconds(CELEBRATION_SECONDS);
  if (engine::ParticleEmitter* haha = effHaha_.get()) haha->Stop();
  if (engine::ParticleEmitter* love = effLove_.get()) love->Stop();
}

void ObjectsManager::StopEff() {
  // The coroutine is cancelled before the emitters stop: one still in its opening delay would
  // otherwise start them again afterwards. Once cancelled it no longer reaches its own Stop calls,
  // so they are made here.
  if (celebration_) {
    StopCoroutine(celebration_);
    celebration_ = {};
  }
  if (engine::ParticleEmitter* haha = effHaha_.get()) haha->Stop();
  if (engine::ParticleEmitter* love = effLove_.get()) love->Stop();
}

engine::ParticleEmitter* ObjectsManager::effHaha() const {
  return effHaha_.get();
}

engine::ParticleEmitter* ObjectsManager::effLove() const {
  return effLove_.get();
}

// --- Hand skins --------------------------------------------------------------------

void ObjectsManager::SetHandTextures(std::vector<std::shared_ptr<engine::Texture>> textures) {
  listTextureHand_ = std::move(textures);
}

void ObjectsManager::SetHandMaterials(std::shared_ptr<engine::Material> hand,
                                      std::shared_ptr<engine::Material> tutorial) {
  // A null argument keeps the material already held, so either hand can be changed alone.
  if (hand) handMaterial_ = std::move(hand);
  if (tutorial) tutMaterial_ = std::move(tutorial);
}

void ObjectsManager::RandomizeHandTexture() {
  // With no skins there is no index to draw, and the materials keep the texture they have.
  if (listTextureHand_.empty()) return;
  const int count = static_cast<int>(listTextureHand_.size());
  // The pick is used directly as an index, so `count` must be an exclusive bound: three skins
  // allow 0, 1 and 2.
  const int pick = world().random().Range(0, count);
  const std::shared_ptr<engine::Texture>& skin = listTextureHand_[static_cast<size_t>(pick)];
  // Both hands always wear the same skin.
  if (handMaterial_) handMaterial_->SetTexture(engine::Material::MAIN_TEX, skin);
  if (tutMaterial_) tutMaterial_->SetTexture(engine::Material::MAIN_TEX, skin);
}

// --- Sounds and collection ---------------------------------------------------------

void ObjectsManager::SetEmoteAudio(std::vector<std::shared_ptr<engine::AudioClip>> clips) {
  emoteAudio_ = std::move(clips);
}

std::shared_ptr<engine::AudioClip> ObjectsManager::GetEmoteAudio(int index) const {
  // An index outside the list, negative ones included, gives null instead of a clip. With four
  // clips, 3 is the last that finds one.
  if (index < 0 || index >= static_cast<int>(emoteAudio_.size())) return nullptr;
  return emoteAudio_[static_cast<size_t>(index)];
}

void ObjectsManager::SetCollectionData(
    std::vector<std::shared_ptr<const CollectionDataSO>> entries) {
  // Replaces the whole list, unlike SetTemplates, which merges; an empty argument clears it.
  collectionData_ = std::move(entries);
}

}  // namespace game
