#pragma once
// A small dress-up scene for the hand and book tests: the game's camera, the
// hand (with its animations read from the repository's content), a doll
// standing above the book's place, and pages of plain garments. No drawing
// is involved; the pointer is fed in screen pixels worked out from world
// points.

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/book/ItemSetSource.h"
#include "game/camera/CameraDistances.h"
#include "game/core/GameWorld.h"
#include "game/core/ObjectsManager.h"
#include "game/core/RenderLayers.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/SlotId.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"

namespace game::testing {

// The repository's content folder (for the data the tests read). The build
// names the source folder: __FILE__ may be relative (a compiler cache
// rewrites paths) or name the header through its include root's link.
inline std::filesystem::path SourceContentFolder() {
  return std::filesystem::path(PDD_SOURCE_DIR) / "content";
}

class DressUpScene : public ::testing::Test {
 protected:
  static constexpr glm::vec3 kDollPosition{0.0f, 15.0f, 0.0f};
  static constexpr int kTouchLayer = 12;

  void SetUp() override {
    // Garments leave their silhouettes on the page through the object manager.
    rt_.world()
        .CreateObject("ObjectsManager")
        .AddComponent<ObjectsManager>(ContentTemplates(*resources_));

    engine::GameObject& cameraObject = rt_.world().CreateObject("MainCamera");
    cameraObject.transform().setPosition({0.0f, 0.0f, Configs::CAM_Z});
    camera_ = &cameraObject.AddComponent<engine::Camera>();
    camera_->setFieldOfView(50.0f);
    camera_->setMain(true);

    // The plane the touch ray hits, as the main scene has it.
    engine::GameObject& surface =
        rt_.world().CreateObject("TouchSurface", &cameraObject.transform());
    surface.setLayer(kTouchLayer);
    surface.transform().setLocalPosition({0.0f, 0.0f, -Configs::CAM_Z + 0.05f});
    surface.AddComponent<engine::BoxCollider>().setSize({400.0f, 400.0f, 0.1f});

    hand_ = PlacePrefab<HandController>(*resources_, rt_.world(), "Prefabs/Hand",
                                        &cameraObject.transform());
    ASSERT_NE(hand_, nullptr);
    ASSERT_EQ(hand_->TouchLayer(), kTouchLayer);
    hand_->SetCamera(camera_);
    HandLinks links;
    links.currentModel = [this] { return doll_; };
    hand_->SetLinks(std::move(links));

    engine::GameObject& dollObject = rt_.world().CreateObject("Doll");
    dollObject.transform().setPosition(kDollPosition);
    doll_ = &dollObject.AddComponent<ModelController>();
    for (int id = 0; id < Configs::SLOT_ID_COUNT; ++id) {
      engine::GameObject& anchor =
          rt_.world().CreateObject("Slot" + std::to_string(id), &dollObject.transform());
      doll_->SetSlot(static_cast<Configs::SLOT_ID>(id), SlotData(&anchor, nullptr, 40));
    }
  }

  // --- Pages -------------------------------------------------------------------
  // A page titled `title` with garments at the given local places (page
  // units), each a 2 x 2 unit box worn on `slot`.
  ItemSets& MakePage(const std::string& title, const std::vector<glm::vec2>& places,
                     engine::Transform* parent = nullptr,
                     Configs::SLOT_ID slot = Configs::SLOT_ID::INSHIRT) {
    engine::World& world = rt_.world();
    engine::GameObject& page = world.CreateObject(title, parent);
    auto& set = page.AddComponent<ItemSets>();
    set.SetCatalogName(title);
    engine::GameObject& content = world.CreateObject("Content", &page.transform());
    set.SetContent(content.transform());
    for (size_t i = 0; i < places.size(); ++i) {
      engine::GameObject& item =
          world.CreateObject(title + "_item" + std::to_string(i), &content.transform());
      item.setLayer(Configs::LAYER_2D);
      item.transform().setLocalPosition({places[i], 0.0f});
      item.AddComponent<engine::SpriteRenderer>().setSprite(GarmentSprite());
      item.AddComponent<engine::BoxCollider>().setSize({2.0f, 2.0f, 0.2f});
      auto& wearable = item.AddComponent<ItemWearable>();
      ItemWearable::Settings settings;
      settings.slotID = slot;
      wearable.Configure(settings);
      wearable.SetItemSet(&set);
    }
    return set;
  }

  // A source the book can build `title` from.
  ItemSetSource PageSource(const std::string& title, std::vector<glm::vec2> places = {{3, 4}}) {
    return {title, [this, title, places](engine::World&, engine::Transform* parent) {
              return &MakePage(title, places, parent);
            }};
  }

  static std::shared_ptr<engine::Sprite> GarmentSprite() {
    static const auto texture =
        engine::Texture::FromImage(engine::Image(20, 20, {200, 120, 160, 255}));
    return engine::Sprite::Create(texture, 10.0f);
  }

  ItemWearable& ItemOf(ItemSets& set, int index = 0) {
    return *set.GetAllItem().at(static_cast<size_t>(index));
  }

  // --- Pointer and frames ----------------------------------------------------------
  glm::vec2 ScreenOf(const glm::vec3& world) const {
    return glm::vec2(camera_->WorldToScreenPoint(world));
  }
  void Press(glm::vec2 screen) { rt_.input().FeedPress(screen); }
  void Move(glm::vec2 screen) { rt_.input().FeedMove(screen); }
  void Release(glm::vec2 screen) { rt_.input().FeedRelease(screen); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt_.Tick();
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::Runtime rt_;
  game::GameWorld gameWorld_{rt_.world()};
  std::unique_ptr<engine::Resources> resources_ = MakeGameResources();
  engine::Camera* camera_ = nullptr;
  HandController* hand_ = nullptr;
  ModelController* doll_ = nullptr;
};

}  // namespace game::testing
