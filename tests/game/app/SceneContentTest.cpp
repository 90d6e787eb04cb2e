// The scenes and the object manager's templates as content: every one reads
// and builds with the components the game expects, the effects play, and a
// broken scene is reported by file and field instead of crashing the
// program.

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
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/app/BattleSetup.h"
#include "game/app/GameSetup.h"
#include "game/app/LevelSetup.h"
#include "game/app/MainCameraFit.h"
#include "game/battle/BattleController.h"
#include "game/content/GameContentTypes.h"
#include "game/content/NamedContent.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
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

// A headless runtime with the game's own content at hand. The members depend on their order: the
// game world is built on the runtime's world, so the runtime comes first and is destroyed last.
class SceneContentTest : public ::testing::Test {
 protected:
  // Reports a failed load with its error text and still returns, since gtest's ASSERT macros
  // cannot be used in a function that returns a value. The result may therefore be null, and
  // callers assert on it before use.
  std::shared_ptr<const engine::Prefab> MustLoad(const std::string& path) {
    auto prefab = resources->Load<engine::Prefab>(path);
    EXPECT_TRUE(prefab) << prefab.ErrorText();
    return prefab.asset;
  }

  // The fixed seed makes the random side of the particle effects repeat from run to run.
  engine::Runtime rt{engine::RuntimeOptions{.headless = true, .seed = 5, .dataFolder = {}}};
  game::GameWorld gameWorld{rt.world()};
  std::unique_ptr<engine::Resources> resources = game::testing::MakeGameResources();
};

// --- Templates ------------------------------------------------------------------------

TEST_F(SceneContentTest, EveryTemplateBuildsItsObjectWithItsDrawingAndOrder) {
  // Tells which component carries the drawing and the sorting order, and so which checks apply.
  enum class Kind { Renderer, Emitter, Tag };
  struct Case {
    const char* path;
    const char* name;
    Kind kind;
    int sortingOrder;
    // Read for the Renderer kind alone. The other kinds have checks of their own.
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
    // An assertion ends the whole test, so the templates after a broken one are not reached.
    ASSERT_TRUE(prefab);
    engine::GameObject& object = engine::Instantiate(*prefab, rt.world());
    EXPECT_EQ(object.name(), c.name);
    switch (c.kind) {
      case Kind::Renderer: {
        auto* renderer = object.GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sortingOrder(), c.sortingOrder);
        // Compared both ways: the outline and the silhouette must come without a picture, just as
        // the ads icon must have one.
        EXPECT_EQ(renderer->sprite() != nullptr, c.sprite);
        break;
      }
      case Kind::Emitter: {
        auto* emitter = object.GetComponent<engine::ParticleEmitter>();
        ASSERT_NE(emitter, nullptr);
        EXPECT_EQ(emitter->sortingOrder(), c.sortingOrder);
        // An empty list would let the loop below pass without checking a sprite.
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
    // No frame runs in this loop, so the object is removed on the spot instead of piling up beside
    // the next template.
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
  // Checked before the label is followed in the lines below.
  ASSERT_NE(price->label(), nullptr);
  EXPECT_EQ(price->label()->gameObject().name(), "Price");
  EXPECT_TRUE(price->label()->font().valid()) << "the tag's font is installed";
  price->SetPrice(1500);
  // Thousands are shortened for the tag: 1500 is written as 1.5K.
  EXPECT_EQ(price->label()->text(), "1.5K");
}

// Each effect template makes particles with its drawings when played; the
// one-off bursts then remove their object, the trail keeps going until told
// to stop.
TEST_F(SceneContentTest, EveryEffectTemplateEmitsAndOnlyOneOffsGoAway) {
  struct Case {
    const char* path;
    size_t sprites;
    // When false, the emitter waits for a call to Play, which the test then makes.
    bool playsOnAwake;
    // Whether the object is gone by the end of the run. The two effects that wait for Play stay,
    // as does the trail.
    bool finishes;
  };
  const Case cases[] = {
      {"Templates/SparkingTrail", 2, true, false},
      {"Templates/DollSparklingBox", 1, true, true},
      {"Templates/DollSparklingBoxSmall", 1, true, true},
      {"Templates/EffDollHouse", 2, true, true},
      {"Templates/DollEquip", 1, true, true},
      {"Templates/EffHaha", 1, false, false},
      {"Templates/EffLove", 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto prefab = MustLoad(c.path);
    ASSERT_TRUE(prefab);
    engine::GameObject& object = engine::Instantiate(*prefab, rt.world());
    auto* emitter = object.GetComponent<engine::ParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->settings().sprites.size(), c.sprites);
    EXPECT_EQ(emitter->settings().playOnAwake, c.playsOnAwake);
    if (!c.playsOnAwake) emitter->Play();
    // The handle turns false once the object is destroyed. From the first tick on, `object` and
    // `emitter` may refer to something that is gone, so the code below goes through the handle.
    const engine::Handle<engine::GameObject> handle(object);
    bool sawParticles = false;
    // 300 frames, five seconds at 60 ticks, for the bursts to play out and remove themselves.
    for (int frame = 0; frame < 60 * 5; ++frame) {
      rt.Tick();
      // The handle is tested first and the emitter looked up afresh each frame, because a burst
      // may have removed both during the tick.
      if (handle && handle->GetComponent<engine::ParticleEmitter>()->particleCount() > 0) {
        // Remembered as soon as it happens, since a burst has no particles left at the end.
        sawParticles = true;
      }
    }
    EXPECT_TRUE(sawParticles);
    EXPECT_EQ(!handle, c.finishes);
    // The objects that stay are removed here, before the next template is built.
    if (handle) rt.world().DestroyImmediate(*handle);
  }
}

// --- Scenes ---------------------------------------------------------------------------

// Whether the object at `path` below the root (empty: the root) carries a T.
template <class T>
std::function<bool(engine::GameObject&)> Carries(std::string path) {
  // The path is captured by copy, because the check is stored in a table and runs after this call
  // has returned. Just the direct children are searched, by name, so a path with several steps
  // would find nothing.
  return [path](engine::GameObject& root) {
    engine::GameObject* object = &root;
    if (!path.empty()) {
      // Cleared before the search, so a missing child gives false and not the answer for the root.
      object = nullptr;
      for (engine::Transform* child : root.transform().children()) {
        if (child->gameObject().name() == path) object = &child->gameObject();
      }
    }
    return object != nullptr && object->GetComponent<T>() != nullptr;
  };
}

// Whether the child `name` of the root draws a picture.
std::function<bool(engine::GameObject&)> Draws(std::string name) {
  // The first child with the name decides. A child without a renderer, a renderer without a sprite
  // and a missing child all give false.
  return [name](engine::GameObject& root) {
    for (engine::Transform* child : root.transform().children()) {
      if (child->gameObject().name() != name) continue;
      const auto* renderer = child->gameObject().GetComponent<engine::SpriteRenderer>();
      return renderer != nullptr && renderer->sprite() != nullptr;
    }
    return false;
  };
}

TEST_F(SceneContentTest, EveryScenePutsItsComponentsOnItsObjects) {
  struct Case {
    std::string_view path;
    // Pairs a label for the failure message with a check that is run on the scene's root.
    std::vector<std::pair<std::string, std::function<bool(engine::GameObject&)>>> expected;
  };
  const std::vector<Case> cases = {
      {game::LOADING_SCENE_PATH,
       {{"ServiceHub", Carries<game::ServiceHub>("")},
        {"SDKManager", Carries<game::SDKManager>("")},
        {"UserData", Carries<game::UserData>("")},
        {"UIManager", Carries<game::UIManager>("")},
        {"GameManager", Carries<game::GameManager>("")},
        {"Loading", Carries<game::Loading>("Loading")},
        {"EventSystem", Carries<engine::ui::EventSystem>("EventSystem")}}},
      {game::MAIN_SCENE_PATH,
       {{"Camera", Carries<engine::Camera>("Main Camera")},
        {"MainCameraFit", Carries<game::MainCameraFit>("Main Camera")},
        {"ObjectsManager", Carries<ObjectsManager>("ObjectsManager")},
        {"Backdrop", Draws("Backdrop")},
        {"LevelSetup", Carries<game::LevelSetup>("Level")}}},
      {game::BATTLE_SCENE_PATH,
       {{"Camera", Carries<engine::Camera>("Main Camera")},
        {"MainCameraFit", Carries<game::MainCameraFit>("Main Camera")},
        {"ObjectsManager", Carries<ObjectsManager>("ObjectsManager")},
        {"BattleController", Carries<game::BattleController>("Battle")},
        {"BattleSetup", Carries<game::BattleSetup>("Battle")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // MustLoad takes a string, and a string_view does not turn into one by itself.
    auto prefab = MustLoad(std::string(c.path));
    ASSERT_TRUE(prefab);
    // Asleep: the managers of a scene must not start a game in a test.
    engine::PrefabLinks links = engine::BuildAsleep(*prefab, rt.world());
    // The first object built is used as the scene's root, the place from which the checks look up
    // children by name.
    engine::GameObject& root = *links.objects.front();
    // EXPECT keeps going, so one run lists each component that a scene lacks.
    for (const auto& [what, check] : c.expected) EXPECT_TRUE(check(root)) << what;
    rt.world().DestroyImmediate(root);
  }
}

TEST_F(SceneContentTest, TheMainSceneHandsTheManagerEveryTemplateAndTheLevelItsCamera) {
  auto prefab = MustLoad(std::string(game::MAIN_SCENE_PATH));
  ASSERT_TRUE(prefab);
  engine::PrefabLinks links = engine::BuildAsleep(*prefab, rt.world());
  engine::GameObject& root = *links.objects.front();
  auto* manager = root.GetComponentInChildren<ObjectsManager>(true);
  ASSERT_NE(manager, nullptr);
  const ObjectsManager::Templates& t = manager->templates();
  // Pairs each slot of the manager with the path it should hold. Comparing paths catches two slots
  // that were swapped, such as the large and the small sparkling box, which a plain null check
  // would let through.
  const std::pair<const ObjectsManager::Template*, const char*> slots[] = {
      {&t.outline, "Templates/Outline"},
      {&t.silhouette, "Templates/Silhouette"},
      {&t.priceTag, "Templates/PriceTag"},
      {&t.iconAds, "Templates/IconAds"},
      {&t.sparkingTrail, "Templates/SparkingTrail"},
      {&t.dollSparklingBox, "Templates/DollSparklingBox"},
      {&t.dollSparklingBoxSmall, "Templates/DollSparklingBoxSmall"},
      {&t.effDollHouse, "Templates/EffDollHouse"},
      {&t.dollEquip, "Templates/DollEquip"},
      {&t.effHaha, "Templates/EffHaha"},
      {&t.effLove, "Templates/EffLove"},
  };
  for (const auto& [slot, path] : slots) {
    // Has to stop the test, since the next line follows the pointer.
    ASSERT_NE(slot->prefab(), nullptr) << path;
    EXPECT_EQ(slot->prefab()->resourcePath(), path);
  }
  EXPECT_TRUE(manager->handSkinsFromArt());
  EXPECT_FALSE(manager->handTextures().empty()) << "the skins of the cooked hand art";
  auto* level = root.GetComponentInChildren<game::LevelSetup>(true);
  ASSERT_NE(level, nullptr);
  // Compares addresses: the level must point at the camera built with this scene, not just at some
  // camera.
  EXPECT_EQ(level->mainCamera.get(), root.GetComponentInChildren<engine::Camera>(true));
  // The level has to share the asset store of the resources that loaded its scene.
  EXPECT_EQ(level->assets, &resources->assets());
  rt.world().DestroyImmediate(root);
}

TEST_F(SceneContentTest, ValidationFindsTheScenesAndTemplatesSound) {
  const std::vector<std::string> named = game::ContentNamedByCode();
  // A sample of the paths the code names. Validation is given this list, so a path that dropped
  // out of it could go unnoticed below.
  for (const char* path : {"Scenes/Loading", "Scenes/Main", "Scenes/Battle", "Templates/Outline",
                           "Templates/PriceTag", "Templates/EffLove"}) {
    EXPECT_NE(std::find(named.begin(), named.end(), path), named.end()) << path;
  }
  const engine::ValidationSummary summary = resources->ValidateAll(named);
  // Three scenes and eleven templates already make 14, so the count must go beyond them. It also
  // keeps an empty run from passing for lack of errors.
  EXPECT_GT(summary.filesChecked, 14);
  for (const engine::ContentError& error : summary.errors) {
    // Other folders have their own tests; these two are the scenes'.
    const bool ours = error.file.starts_with("Scenes/") || error.file.starts_with("Templates/");
    // The error's own text is printed, so a failure shows what is wrong and in which file.
    EXPECT_FALSE(ours) << error.ToString();
  }
}

// 9:16 is 0.5625 and keeps 50 degrees, while 0.5 already gets 60, as does 9:19.5 at about 0.46.
// The switch therefore lies above 0.5 and no higher than 0.5625, and screens wider than that, such
// as 3:4, stay at 50.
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
  // Writes a file below the temporary folder, making its parent folders and replacing earlier
  // text. The stream is a temporary that closes at the end of its statement, so the content is on
  // disk before a test loads it.
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = folder / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  TempFolder folder;
  engine::Runtime rt{engine::RuntimeOptions{.headless = true, .seed = 5, .dataFolder = {}}};
  game::GameWorld gameWorld{rt.world()};
};

TEST_F(BrokenSceneTest, ProblemsNameTheFileAndTheFieldAndMakeNoScene) {
  struct Case {
    const char* name;
    const char* scene;
    // Compared as a prefix, so the reported field may go on into more detail.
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
    // The cases share one file name, each overwriting the last. The Resources object is therefore
    // made anew inside the loop, so that a result from an earlier case cannot be reused.
    Write("Scenes/Broken.json", c.scene);
    engine::Resources resources(engine::ResourcesOptions{.contentRoot = folder.path()});
    // Needed before loading: the second and third case use real component types and must fail on
    // the template and the field, not on an unknown type.
    game::RegisterGameContentTypes(resources.types());
    auto loaded = resources.Load<engine::Prefab>("Scenes/Broken");
    ASSERT_FALSE(loaded);
    // Stops the test before `front()` is called on an empty list.
    ASSERT_FALSE(loaded.errors.empty());
    EXPECT_EQ(loaded.errors.front().file, "Scenes/Broken.json");
    // `rfind` with position 0 looks at the very start alone, so a result of 0 means that the field
    // begins with the expected path.
    EXPECT_EQ(loaded.errors.front().field.rfind(c.field, 0), 0u) << loaded.ErrorText();
    EXPECT_NE(loaded.ErrorText().find(c.mentions), std::string::npos) << loaded.ErrorText();

    // Counted before the attempt, so the check holds whatever the world already contains.
    const size_t before = rt.world().roots().size();
    // Goes through the call that makes scenes, which has to turn the load error into a plain
    // false.
    EXPECT_FALSE(game::InstantiateScene(rt.world(), &resources, "Scenes/Broken"));
    EXPECT_EQ(rt.world().roots().size(), before) << "nothing of a broken scene is made";
  }
}

TEST_F(BrokenSceneTest, WithoutContentOrWithoutTheFileNoSceneIsMade) {
  engine::Resources resources(engine::ResourcesOptions{.contentRoot = folder.path()});
  game::RegisterGameContentTypes(resources.types());
  // A null content pointer is an accepted input and gives false.
  EXPECT_FALSE(game::InstantiateScene(rt.world(), nullptr, game::MAIN_SCENE_PATH));
  // Here the content is present but its folder is empty, so the scene's file cannot be found.
  EXPECT_FALSE(game::InstantiateScene(rt.world(), &resources, game::MAIN_SCENE_PATH));
  EXPECT_TRUE(rt.world().roots().empty());
}

}  // namespace
