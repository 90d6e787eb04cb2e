/*
 * Builds wardrobe scenes in code and lets tests see what the garments ask of the world around
 * them. The fixture owns the runtime and puts an ObjectsManager in its world, whose templates
 * supply badges and effects as plain named objects. MakeSet wires a page to the fixture's host and
 * pictures, MakeItem lays garments on it, and MakeDoll makes someone to wear them. New objects
 * need Frames before their state is read. The recorders either store a request for the test to
 * answer or answer it at once.
 */
#pragma once
// A small wardrobe scene for tests, without content files: a headless
// runtime, the scene object manager with plain templates, item sets and
// garments made of flat-coloured sprites, a doll with all sixteen slots, and
// recording stand-ins for the book, the host and the advertisements.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/core/ObjectsManager.h"
#include "game/core/PriceTag.h"
#include "game/core/RenderLayers.h"
#include "game/core/SoundIndex.h"
#include "game/doll/ModelController.h"
#include "game/wardrobe/IFashionBook.h"
#include "game/wardrobe/ItemPictures.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/WardrobeHost.h"
#include "services/ads/AdMediation.h"

namespace game::test {

using SLOT_ID = Configs::SLOT_ID;

// A texture of one colour, `width` x `height` pixels (100 per unit).
inline std::shared_ptr<engine::Sprite> FlatSprite(engine::Rgba8 colour, int width = 100,
                                                  int height = 100) {
  // Each call makes a new texture and sprite, so two garments of the same colour still have
  // different pictures.
  return engine::Sprite::Create(engine::Texture::FromImage(engine::Image(width, height, colour)));
}

// Records what the garments ask of the game.
class RecordingHost : public WardrobeHost {
 public:
  // The view need not outlive the call, so the name is copied into a string.
  void TrackEvent(std::string_view name) override { events.emplace_back(name); }
  // Nothing is unlocked here: the callback is stored for the test to run when it likes. A second
  // popup replaces the first one's picture and callback, while the count goes on.
  void ShowUnlockView(std::shared_ptr<engine::Sprite> preview,
                      std::function<void()> onUnlocked) override {
    ++unlockViews;
    lastPreview = std::move(preview);
    pendingUnlock = std::move(onUnlocked);
  }
  void PlaySound(Configs::SOUND_INDEX sound) override { sounds.push_back(sound); }

  // Matches whole names only, and gives 0 for an event that was never tracked.
  int Count(std::string_view event) const {
    return static_cast<int>(std::count(events.begin(), events.end(), event));
  }

  std::vector<std::string> events;
  std::vector<Configs::SOUND_INDEX> sounds;
  int unlockViews = 0;
  std::shared_ptr<engine::Sprite> lastPreview;
  std::function<void()> pendingUnlock;  // what the popup runs when its advertisement succeeds
};

// A rewarded advertisement that is watched to the end or not, as told.
class ScriptedAds : public services::AdMediation {
 public:
  // One flag decides both whether an advertisement is on offer and how it ends, so with false a
  // caller that asks IsRewardedAvailable first may never get to ShowRewarded.
  explicit ScriptedAds(bool rewards) : rewards_(rewards) {}
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  void ShowBanner(bool) override {}
  // Reports the advertisement as closed before returning, so callers waiting for it go on in the
  // same frame.
  void ShowInterstitial(const std::string&, std::function<void()> onClosed) override {
    if (onClosed) onClosed();
  }
  bool IsRewardedAvailable() const override { return rewards_; }
  // Answers inside the call, so a test can check the outcome right after it without running
  // frames. The placement is noted whatever the result.
  void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override {
    placements.push_back(placement);
    if (onResult) onResult(rewards_);
  }
  bool IsShowingAds() const override { return false; }

  std::vector<std::string> placements;

 private:
  bool rewards_;
};

// The book as the doll and the garments see it.
class RecordingBook : public engine::Component, public IFashionBook {
 public:
  // Keeps every count it is given, in order, so a test can check the calls as well as the last
  // value.
  void CheckEnableContinue(int count) override { continueCounts.push_back(count); }
  bool IsEnableChatBox() const override { return allowComments; }
  void ShowChatBox() override { ++comments; }
  bool IsClickItem() const override { return clickItem; }
  void SetClickItem(bool isClickItem) override { clickItem = isClickItem; }

  std::vector<int> continueCounts;
  bool allowComments = false;
  int comments = 0;
  // Starts as true, and SetClickItem overwrites it, so a test can set it beforehand or read what
  // the garments left.
  bool clickItem = true;
};

// The members are built in the order they are declared, so the runtime comes first and the
// constructor's body can already use its world. Objects made by the helpers belong to that world,
// and the references handed out must not be used after the runtime is gone.
class WardrobeFixture : public ::testing::Test {
 protected:
  // An empty data folder here; a derived fixture can pass other options through the constructor
  // below.
  WardrobeFixture() : WardrobeFixture(Seeded({})) {}
  explicit WardrobeFixture(engine::RuntimeOptions options) : rt(std::move(options)) {
    // The manager comes before any garment, since badges and effects are made from its templates.
    objects = &rt.world().CreateObject("Objects").AddComponent<ObjectsManager>(PlainTemplates());
  }

  // A fixed seed: draws (comments, shakes) repeat from run to run.
  static engine::RuntimeOptions Seeded(std::filesystem::path dataFolder) {
    engine::RuntimeOptions options;
    options.seed = 7;
    options.dataFolder = std::move(dataFolder);
    return options;
  }

  // Templates that only make named objects, so that tests can find and
  // count what was spawned.
  static ObjectsManager::Templates PlainTemplates() {
    const auto named = [](std::string name, bool withRenderer) {
      // The name is captured by value because the function lives on in the templates long after
      // this call. The return type is spelled out because a deduced one would copy the object and
      // not refer to it.
      return [name, withRenderer](engine::World& world,
                                  engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& object = world.CreateObject(name, parent);
        if (withRenderer) object.AddComponent<engine::SpriteRenderer>();
        return object;
      };
    };
    ObjectsManager::Templates templates;
    templates.outline = named("Outline", true);
    templates.silhouette = named("Silhouette", true);
    // Written out on its own because the tag needs a PriceTag component to hold the price, which
    // the plain named objects lack.
    templates.priceTag = [](engine::World& world,
                            engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& tag = world.CreateObject("PriceTag", parent);
      tag.AddComponent<PriceTag>();
      return tag;
    };
    templates.iconAds = named("IconAds", true);
    // Effects need nothing to draw: tests count them by name with Spawned.
    templates.sparkingTrail = named("SparkingTrail", false);
    templates.dollSparklingBox = named("DollSparklingBox", false);
    templates.dollSparklingBoxSmall = named("DollSparklingBoxSmall", false);
    templates.effDollHouse = named("EffDollHouse", false);
    templates.dollEquip = named("DollEquip", false);
    templates.effHaha = named("EffHaha", false);
    templates.effLove = named("EffLove", false);
    return templates;
  }

  // An empty page with its content and page camera, at `position`.
  ItemSets& MakeSet(const std::string& name = "Picnic Set", glm::vec3 position = glm::vec3(0.0f)) {
    engine::GameObject& root = rt.world().CreateObject(name);
    root.transform().setPosition(position);
    auto& set = root.AddComponent<ItemSets>();
    // The object and the catalogue share the name, so tests can choose the word in the unlock
    // event through it.
    set.SetCatalogName(name);
    // The set keeps the address of the member, so a test that wants a fresh record assigns a new
    // value to host and does not swap the object.
    set.SetHost(&host);
    set.SetPictures(pictures);
    engine::GameObject& content = rt.world().CreateObject("Content", &root.transform());
    set.SetContent(content.transform());
    engine::GameObject& lens = rt.world().CreateObject("PageCamera", &root.transform());
    // Ten units off the page along z, so that the flat garments at z = 0 do not lie in the
    // camera's own plane.
    lens.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = lens.AddComponent<engine::Camera>();
    camera.setOrthographic(true);
    // Limits the camera to the layer MakeItem puts garments on; an object on another layer is
    // missing from the page picture.
    camera.setCullingMask(1 << Configs::LAYER_2D);
    // Zero in all four channels, so the picture is clear wherever no garment lies.
    camera.setClearColor(glm::vec4(0.0f));
    set.SetCamera(camera);
    return set;
  }

  // A garment lying on `set`'s page at `pagePosition`.
  ItemWearable& MakeItem(ItemSets& set, const std::string& name, ItemWearable::Settings settings,
                         glm::vec3 pagePosition = glm::vec3(0.0f),
                         engine::Rgba8 colour = {200, 40, 40, 255}) {
    // A child of the set's content, so pagePosition is relative to the page and moves with the
    // set.
    engine::GameObject& object = rt.world().CreateObject(name, set.Content());
    object.setLayer(Configs::LAYER_2D);
    object.transform().setLocalPosition(pagePosition);
    // The sprite is 200 pixels or 2 units wide, so the garment covers 1 unit on the page.
    object.transform().setLocalScale(0.5f);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.setSprite(FlatSprite(colour, 200, 200));
    renderer.setSortingOrder(10);
    // In the garment's own units, matching the 2 x 2 units of the sprite, so the scale above
    // shrinks both alike.
    object.AddComponent<engine::BoxCollider>().setSize({2.0f, 2.0f, 0.1f});
    auto& item = object.AddComponent<ItemWearable>();
    // Settings and set are given before any frame runs, so the garment's first frame finds both.
    item.Configure(settings);
    item.SetItemSet(&set);
    return item;
  }

  // Fills in only the slot, its conflicts, the dress flag and a fixed position; price and
  // advertisement keep the defaults of Settings.
  static ItemWearable::Settings For(SLOT_ID slot, std::vector<SLOT_ID> conflicts = {},
                                    bool isDress = false) {
    ItemWearable::Settings settings;
    settings.slotID = slot;
    settings.slotConflict = std::move(conflicts);
    settings.isDress = isDress;
    settings.position = {0.0f, -0.5f, 0.0f};
    return settings;
  }

  // A doll with all sixteen slots one unit apart up her middle, and default
  // items in the slots that have them on the real dolls.
  ModelController& MakeDoll(glm::vec3 position = glm::vec3(0.0f)) {
    engine::GameObject& root = rt.world().CreateObject("Doll");
    root.setLayer(Configs::LAYER_MODEL);
    root.transform().setPosition(position);
    auto& doll = root.AddComponent<ModelController>();
    for (int index = 0; index < Configs::SLOT_ID_COUNT; ++index) {
      const auto id = static_cast<SLOT_ID>(index);
      engine::GameObject& anchor =
          rt.world().CreateObject("Slot" + std::to_string(index), &root.transform());
      anchor.setLayer(Configs::LAYER_MODEL);
      // Slot 0 sits at -8 and slot 15 at 7, so no two slots share a place and a test can tell from
      // the position which one a garment went to.
      anchor.transform().setLocalPosition({0.0f, static_cast<float>(index) - 8.0f, 0.0f});
      // Stays null for slots without a default item, and SlotData is given that null.
      engine::GameObject* defaultItem = nullptr;
      if (HasDefault(id)) {
        defaultItem = &rt.world().CreateObject("Default", &anchor.transform());
        defaultItem->setLayer(Configs::LAYER_MODEL);
        defaultItem->AddComponent<engine::SpriteRenderer>().setSprite(FlatSprite({1, 2, 3, 255}));
      }
      // Orders step by ten, as in slot 6 with 60, which leaves room between neighbouring slots.
      doll.SetSlot(id, SlotData(&anchor, defaultItem, 10 * index));
    }
    return doll;
  }

  // Eight of the sixteen slots; the others, such as HEAD and SHOE, are bare until something is
  // worn.
  static bool HasDefault(SLOT_ID id) {
    return id == SLOT_ID::HAIR || id == SLOT_ID::UPPER || id == SLOT_ID::LOWER ||
           id == SLOT_ID::EYELASH || id == SLOT_ID::EYES || id == SLOT_ID::LIPS ||
           id == SLOT_ID::CHEEK || id == SLOT_ID::HAND;
  }

  // False both for a slot without a default item and for one whose default is hidden, so use
  // HasDefault to tell them apart.
  static bool DefaultShown(const ModelController& doll, SLOT_ID id) {
    engine::GameObject* item = doll.Slot(id).DefaultItem();
    return item != nullptr && item->activeSelf();
  }

  RecordingBook& MakeBook() {
    return rt.world().CreateObject("Book").AddComponent<RecordingBook>();
  }

  // Each tick is one whole frame of the runtime.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }

  // Objects spawned under the object manager with this name (effects).
  int Spawned(std::string_view name) const {
    int count = 0;
    // Looks at direct children only, and passes over those already destroyed but still attached.
    for (engine::Transform* child : objects->transform().children()) {
      if (child->gameObject().name() == name && !child->gameObject().isDestroyed()) ++count;
    }
    return count;
  }

  engine::Runtime rt;
  // Made from the runtime's world, so it has to be declared after rt.
  game::GameWorld gameWorld{rt.world()};
  ObjectsManager* objects = nullptr;
  RecordingHost host;
  // Shared by every set MakeSet makes in one test.
  std::shared_ptr<ItemPictures> pictures = std::make_shared<ItemPictures>();
};

}  // namespace game::test
