// The scenes and the object manager's templates as content: every one reads
// and builds with the components the game expects, the effects keep the
// engine's presets grown for the stage, and a broken scene is reported by
// file and field instead of crashing the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/app/BackdropBuilder.h"
#include "game/app/GameSetup.h"
#include "game/app/LevelSetup.h"
#include "game/app/MainCameraFit.h"
#include "game/content/GameContentTypes.h"
#include "game/content/NamedContent.h"
#include "game/core/GameManager.h"
#include "game/core/Loading.h"
#include "game/core/ObjectsManager.h"
#include "game/core/PriceTag.h"
#include "game/core/UserData.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/GameContent.h"

namespace {

using game::ObjectsManager;

class SceneContentTest : public ::testing::Test {
 protected:
  std::shared_ptr<const engine::Prefab> MustLoad(const std::string& path) {
    auto prefab = resources->Load<engine::Prefab>(path);
    EXPECT_TRUE(prefab) << prefab.ErrorText();
    return prefab.asset;
  }

  engine::Runtime rt{engine::RuntimeOptions{.headless = true, .seed = 5, .dataFolder = {}}};
  std::unique_ptr<engine::Resources> resources = game::testing::MakeGameResources();
};

// --- Templates ------------------------------------------------------------------------

TEST_F(SceneContentTest, EveryTemplateBuildsItsObjectWithItsDrawingAndOrder) {
  enum class Kind { Renderer, Emitter, Tag };
  struct Case {
    const char* path;
    const char* name;
    Kind kind;
    int sortingOrder;
    bool sprite;  // a renderer that draws a picture of its own
  };
  const Case cases[] = {
      {"Templates/Outline", "Outline", Kind::Renderer, -1, false},
      {"Templates/Silhouette", "Silhouette", Kind::Renderer, -2, false},
      {"Templates/IconAds", "IconAds", Kind::Renderer, 20, true},
      {"Templates/PriceTag", "PriceTag", Kind::Tag, 20, true},
      {"Templates/SparkingTrail", "SparkingTrail", Kind::Emitter, 30, true},
      {"Templates/DollSparklingBox", "DollSparklingBox", Kind::Emitter, 30, true},
      {"Templates/DollSparklingBoxSmall", "DollSparklingBoxSmall", Kind::Emitter, 30, true},
      {"Templates/EffDollHouse", "EffDollHouse", Kind::Emitter, 30, true},
      {"Templates/DollEquip", "DollEquip", Kind::Emitter, 30, true},
      {"Templates/EffHaha", "EffHaha", Kind::Emitter, 30, true},
      {"Templates/EffLove", "EffLove", Kind::Emitter, 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto prefab = MustLoad(c.path);
    ASSERT_TRUE(prefab);
    engine::GameObject& object = engine::Instantiate(*prefab, rt.world());
    EXPECT_EQ(object.name(), c.name);
    switch (c.kind) {
      case Kind::Renderer: {
        auto* renderer = object.GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sortingOrder(), c.sortingOrder);
        EXPECT_EQ(renderer->sprite() != nullptr, c.sprite);
        break;
      }
      case Kind::Emitter: {
        auto* emitter = object.GetComponent<engine::ParticleEmitter>();
        ASSERT_NE(emitter, nullptr);
        EXPECT_EQ(emitter->sortingOrder(), c.sortingOrder);
        ASSERT_FALSE(emitter->settings().sprites.empty());
        for (const auto& sprite : emitter->settings().sprites) EXPECT_NE(sprite, nullptr);
        break;
      }
      case Kind::Tag: {
        auto* canvas = object.GetComponent<engine::ui::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->renderMode(), engine::ui::CanvasRenderMode::WorldSpace);
        EXPECT_EQ(canvas->sortingOrder(), c.sortingOrder);
        EXPECT_NE(object.GetComponent<game::PriceTag>(), nullptr);
        break;
      }
    }
    rt.world().DestroyImmediate(object);
  }
}

TEST_F(SceneContentTest, ThePriceTagWritesThePriceIntoItsOwnLabelAtBookDensity) {
  auto prefab = MustLoad("Templates/PriceTag");
  ASSERT_TRUE(prefab);
  engine::GameObject& tag = engine::Instantiate(*prefab, rt.world());
  EXPECT_FLOAT_EQ(tag.transform().localScale().x, 1.0f / 72.0f) << "book items' 72 px a unit";
  auto* price = tag.GetComponent<game::PriceTag>();
  ASSERT_NE(price, nullptr);
  ASSERT_NE(price->label(), nullptr);
  EXPECT_EQ(price->label()->gameObject().name(), "Price");
  EXPECT_TRUE(price->label()->font().valid()) << "the tag's font is installed";
  price->SetPrice(1500);
  EXPECT_EQ(price->label()->text(), "1.5K");
}

// The close-up presets of the engine, four times larger for the stage.
engine::ParticleSettings ForStage(engine::ParticleSettings s) {
  constexpr float k = 4.0f;
  s.startSize = {s.startSize.min * k, s.startSize.max * k};
  s.startSpeed = {s.startSpeed.min * k, s.startSpeed.max * k};
  s.shape.radius *= k;
  s.shape.boxSize *= k;
  s.gravity *= k;
  return s;
}

void ExpectSameSettings(const engine::ParticleSettings& got, const engine::ParticleSettings& want) {
  EXPECT_FLOAT_EQ(got.duration, want.duration);
  EXPECT_EQ(got.looping, want.looping);
  EXPECT_EQ(got.playOnAwake, want.playOnAwake);
  EXPECT_FLOAT_EQ(got.rateOverTime, want.rateOverTime);
  ASSERT_EQ(got.bursts.size(), want.bursts.size());
  for (size_t i = 0; i < got.bursts.size(); ++i) {
    EXPECT_FLOAT_EQ(got.bursts[i].time, want.bursts[i].time) << "burst " << i;
    EXPECT_EQ(got.bursts[i].count, want.bursts[i].count) << "burst " << i;
    EXPECT_EQ(got.bursts[i].cycles, want.bursts[i].cycles) << "burst " << i;
    EXPECT_FLOAT_EQ(got.bursts[i].interval, want.bursts[i].interval) << "burst " << i;
  }
  EXPECT_EQ(got.maxParticles, want.maxParticles);
  const auto range = [](const char* what, engine::FloatRange a, engine::FloatRange b) {
    EXPECT_FLOAT_EQ(a.min, b.min) << what;
    EXPECT_FLOAT_EQ(a.max, b.max) << what;
  };
  range("lifetime", got.lifetime, want.lifetime);
  range("startSpeed", got.startSpeed, want.startSpeed);
  range("startSize", got.startSize, want.startSize);
  range("startRotation", got.startRotation, want.startRotation);
  range("angularVelocity", got.angularVelocity, want.angularVelocity);
  EXPECT_EQ(got.startColors, want.startColors);
  EXPECT_EQ(got.shape.type, want.shape.type);
  EXPECT_FLOAT_EQ(got.shape.radius, want.shape.radius);
  EXPECT_EQ(got.shape.fromRim, want.shape.fromRim);
  EXPECT_EQ(got.shape.boxSize, want.shape.boxSize);
  EXPECT_FLOAT_EQ(got.shape.directionDegrees, want.shape.directionDegrees);
  EXPECT_FLOAT_EQ(got.shape.spreadDegrees, want.shape.spreadDegrees);
  EXPECT_EQ(got.shape.radial, want.shape.radial);
  EXPECT_EQ(got.space, want.space);
  EXPECT_EQ(got.gravity, want.gravity);
  EXPECT_FLOAT_EQ(got.drag, want.drag);
  ASSERT_EQ(got.sizeOverLife.keys().size(), want.sizeOverLife.keys().size());
  for (size_t i = 0; i < got.sizeOverLife.keys().size(); ++i) {
    const engine::Keyframe& a = got.sizeOverLife.keys()[i];
    const engine::Keyframe& b = want.sizeOverLife.keys()[i];
    EXPECT_FLOAT_EQ(a.time, b.time) << "size key " << i;
    EXPECT_FLOAT_EQ(a.value, b.value) << "size key " << i;
    EXPECT_FLOAT_EQ(a.inTangent, b.inTangent) << "size key " << i;
    EXPECT_FLOAT_EQ(a.outTangent, b.outTangent) << "size key " << i;
  }
  ASSERT_EQ(got.colorOverLife.keys().size(), want.colorOverLife.keys().size());
  for (size_t i = 0; i < got.colorOverLife.keys().size(); ++i) {
    EXPECT_FLOAT_EQ(got.colorOverLife.keys()[i].time, want.colorOverLife.keys()[i].time);
    EXPECT_EQ(got.colorOverLife.keys()[i].color, want.colorOverLife.keys()[i].color);
  }
  EXPECT_EQ(got.destroyWhenDone, want.destroyWhenDone);
}

TEST_F(SceneContentTest, EffectsAreTheEnginePresetsGrownForTheStage) {
  namespace presets = engine::ParticlePresets;
  struct Case {
    const char* path;
    std::function<engine::ParticleSettings()> expected;
    size_t sprites;
  };
  const std::vector<Case> cases = {
      {"Templates/SparkingTrail",
       [] {
         auto s = ForStage(presets::Trail(nullptr));
         s.destroyWhenDone = true;  // once stopped it fades out and goes
         return s;
       },
       2},
      {"Templates/DollSparklingBox",
       [] {
         auto s = ForStage(presets::SparkleBurst(nullptr));
         s.shape.type = engine::EmitterShapeType::BoxEdge;
         s.shape.boxSize = {10.0f, 18.0f};  // around the whole doll
         s.bursts = {{0.0f, 24, 1, 0.0f}, {0.1f, 12, 1, 0.0f}};
         return s;
       },
       1},
      {"Templates/DollSparklingBoxSmall",
       [] {
         auto s = ForStage(presets::SparkleBurst(nullptr));
         s.shape.type = engine::EmitterShapeType::BoxEdge;
         s.shape.boxSize = {4.0f, 4.0f};
         return s;
       },
       1},
      {"Templates/EffDollHouse", [] { return ForStage(presets::SparkleBurst(nullptr)); }, 2},
      {"Templates/DollEquip", [] { return ForStage(presets::StarEquipBurst(nullptr)); }, 1},
      {"Templates/EffHaha",
       [] {
         auto s = ForStage(presets::FloatingEmojis({}));
         s.playOnAwake = false;
         return s;
       },
       1},
      {"Templates/EffLove",
       [] {
         auto s = ForStage(presets::FloatingEmojis({}));
         s.playOnAwake = false;
         return s;
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto prefab = MustLoad(c.path);
    ASSERT_TRUE(prefab);
    engine::GameObject& object = engine::Instantiate(*prefab, rt.world());
    auto* emitter = object.GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    ExpectSameSettings(emitter->settings(), c.expected());
    EXPECT_EQ(emitter->settings().sprites.size(), c.sprites);
    rt.world().DestroyImmediate(object);
  }
}

// --- Scenes ---------------------------------------------------------------------------

// Whether the object at `path` below the root (empty: the root) carries a T.
template <class T>
std::function<bool(engine::GameObject&)> Carries(std::string path) {
  return [path](engine::GameObject& root) {
    engine::GameObject* object = &root;
    if (!path.empty()) {
      object = nullptr;
      for (engine::Transform* child : root.transform().children()) {
        if (child->gameObject().name() == path) object = &child->gameObject();
      }
    }
    return object != nullptr && object->GetComponent<T>() != nullptr;
  };
}

TEST_F(SceneContentTest, EveryScenePutsItsComponentsOnItsObjects) {
  struct Case {
    std::string_view path;
    std::vector<std::pair<std::string, std::function<bool(engine::GameObject&)>>> expected;
  };
  const std::vector<Case> cases = {
      {game::kLoadingScenePath,
       {{"ServiceHub", Carries<game::ServiceHub>("")},
        {"SDKManager", Carries<game::SDKManager>("")},
        {"UserData", Carries<game::UserData>("")},
        {"UIManager", Carries<game::UIManager>("")},
        {"GameManager", Carries<game::GameManager>("")},
        {"Loading", Carries<game::Loading>("Loading")},
        {"EventSystem", Carries<engine::ui::EventSystem>("EventSystem")}}},
      {game::kMainScenePath,
       {{"Camera", Carries<engine::Camera>("Main Camera")},
        {"MainCameraFit", Carries<game::MainCameraFit>("Main Camera")},
        {"ObjectsManager", Carries<ObjectsManager>("ObjectsManager")},
        {"BackdropBuilder", Carries<game::BackdropBuilder>("Backdrop")},
        {"LevelSetup", Carries<game::LevelSetup>("Level")}}},
      {game::kBattleScenePath,
       {{"Camera", Carries<engine::Camera>("Main Camera")},
        {"MainCameraFit", Carries<game::MainCameraFit>("Main Camera")},
        {"BackdropBuilder", Carries<game::BackdropBuilder>("Backdrop")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto prefab = MustLoad(std::string(c.path));
    ASSERT_TRUE(prefab);
    // Asleep: the managers of a scene must not start a game in a test.
    engine::PrefabLinks links = engine::BuildAsleep(*prefab, rt.world());
    engine::GameObject& root = *links.objects.front();
    for (const auto& [what, check] : c.expected) EXPECT_TRUE(check(root)) << what;
    rt.world().DestroyImmediate(root);
  }
}

TEST_F(SceneContentTest, TheMainSceneHandsTheManagerEveryTemplateAndTheLevelItsCamera) {
  auto prefab = MustLoad(std::string(game::kMainScenePath));
  ASSERT_TRUE(prefab);
  engine::PrefabLinks links = engine::BuildAsleep(*prefab, rt.world());
  engine::GameObject& root = *links.objects.front();
  auto* manager = root.GetComponentInChildren<ObjectsManager>(true);
  ASSERT_NE(manager, nullptr);
  const ObjectsManager::Templates& t = manager->templates();
  const std::pair<const ObjectsManager::Template*, const char*> slots[] = {
      {&t.outline, "Templates/Outline"},
      {&t.silhouette, "Templates/Silhouette"},
      {&t.priceTag, "Templates/PriceTag"},
      {&t.iconAds, "Templates/IconAds"},
      {&t.sparkingTrail, "Templates/SparkingTrail"},
      {&t.dollSparkingBox, "Templates/DollSparklingBox"},
      {&t.dollSparkingBoxSmall, "Templates/DollSparklingBoxSmall"},
      {&t.effDollHouse, "Templates/EffDollHouse"},
      {&t.dollEquip, "Templates/DollEquip"},
      {&t.effHaha, "Templates/EffHaha"},
      {&t.effLove, "Templates/EffLove"},
  };
  for (const auto& [slot, path] : slots) {
    ASSERT_NE(slot->prefab(), nullptr) << path;
    EXPECT_EQ(slot->prefab()->resourcePath(), path);
  }
  EXPECT_TRUE(manager->handSkinsFromArt());
  EXPECT_FALSE(manager->handTextures().empty()) << "the skins of the cooked hand art";
  auto* level = root.GetComponentInChildren<game::LevelSetup>(true);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->mainCamera.get(), root.GetComponentInChildren<engine::Camera>(true));
  EXPECT_EQ(level->contentFolder, resources->contentRoot());
  rt.world().DestroyImmediate(root);
}

TEST_F(SceneContentTest, ValidationFindsTheScenesAndTemplatesSound) {
  const std::vector<std::string> named = game::ContentNamedByCode();
  for (const char* path : {"Scenes/Loading", "Scenes/Main", "Scenes/Battle", "Templates/Outline",
                           "Templates/PriceTag", "Templates/EffLove"}) {
    EXPECT_NE(std::find(named.begin(), named.end(), path), named.end()) << path;
  }
  const engine::ValidationSummary summary = resources->ValidateAll(named);
  EXPECT_GT(summary.filesChecked, 14);
  for (const engine::ContentError& error : summary.errors) {
    // Other folders have their own tests; these two are the scenes'.
    const bool ours = error.file.starts_with("Scenes/") || error.file.starts_with("Templates/");
    EXPECT_FALSE(ours) << error.ToString();
  }
}

TEST(MainCameraFitTest, TallPhonesGetTheWiderFieldOfView) {
  game::MainCameraFit fit;
  const std::pair<float, float> cases[] = {
      {9.0f / 16.0f, 50.0f}, {9.0f / 19.5f, 60.0f}, {3.0f / 4.0f, 50.0f}, {0.5f, 60.0f}};
  for (const auto& [aspect, degrees] : cases) {
    EXPECT_FLOAT_EQ(fit.FieldOfViewFor(aspect), degrees) << "aspect " << aspect;
  }
}

// --- Broken scenes --------------------------------------------------------------------

class BrokenSceneTest : public ::testing::Test {
 protected:
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = folder / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  TempFolder folder;
  engine::Runtime rt{engine::RuntimeOptions{.headless = true, .seed = 5, .dataFolder = {}}};
};

TEST_F(BrokenSceneTest, ProblemsNameTheFileAndTheFieldAndMakeNoScene) {
  struct Case {
    const char* name;
    const char* scene;
    const char* field;     // where the problem is
    const char* mentions;  // in the message
  };
  const Case cases[] = {
      {"an unknown component",
       R"({ "children": [ { "name": "A", "components": [ { "type": "NoSuchManager" } ] } ] })",
       "children[0].components[0]", "NoSuchManager"},
      {"a missing template",
       R"({ "components": [ { "type": "ObjectsManager", "outline": "Templates/Gone" } ] })",
       "components[0].outline", "Templates/Gone"},
      {"an unknown field", R"({ "components": [ { "type": "MainCameraFit", "fov": 50 } ] })",
       "components[0].fov", "MainCameraFit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("Scenes/Broken.json", c.scene);
    engine::Resources resources(engine::ResourcesOptions{.contentRoot = folder.path()});
    game::RegisterGameContentTypes(resources.types());
    auto loaded = resources.Load<engine::Prefab>("Scenes/Broken");
    ASSERT_FALSE(loaded);
    ASSERT_FALSE(loaded.errors.empty());
    EXPECT_EQ(loaded.errors.front().file, "Scenes/Broken.json");
    EXPECT_EQ(loaded.errors.front().field.rfind(c.field, 0), 0u) << loaded.ErrorText();
    EXPECT_NE(loaded.ErrorText().find(c.mentions), std::string::npos) << loaded.ErrorText();

    const size_t before = rt.world().roots().size();
    EXPECT_FALSE(game::InstantiateScene(rt.world(), &resources, "Scenes/Broken"));
    EXPECT_EQ(rt.world().roots().size(), before) << "nothing of a broken scene is made";
  }
}

TEST_F(BrokenSceneTest, WithoutContentOrWithoutTheFileNoSceneIsMade) {
  engine::Resources resources(engine::ResourcesOptions{.contentRoot = folder.path()});
  game::RegisterGameContentTypes(resources.types());
  EXPECT_FALSE(game::InstantiateScene(rt.world(), nullptr, game::kMainScenePath));
  EXPECT_FALSE(game::InstantiateScene(rt.world(), &resources, game::kMainScenePath));
  EXPECT_TRUE(rt.world().roots().empty());
}

}  // namespace
