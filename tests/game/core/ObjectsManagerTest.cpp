// The scene object manager: spawning template copies, the self-removing
// effects, the celebration around a finished doll, hand skins and emotes.

#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"
#include "engine/ui/Text.h"
#include "game/core/GameWorld.h"
#include "game/core/ObjectsManager.h"
#include "game/core/PriceTag.h"
#include "game/core/SoundIndex.h"
#include "tests/game/core/GameContent.h"

namespace {

namespace Configs = game::Configs;
using game::ObjectsManager;

// A manager alone in a world, with templates taken from the game's content, and an item for it to
// decorate. The members build on one another, so their order matters: the resources must exist
// before the templates are made from them.
class ObjectsManagerTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt.Tick();
  }
  // Seconds of game time at 60 frames a second.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
  // Looks at direct children only and leaves out those already marked as destroyed, which may
  // still be in the list.
  int ChildrenNamed(const std::string& name) const {
    int count = 0;
    for (engine::Transform* child : manager.transform().children()) {
      if (child->gameObject().name() == name && !child->gameObject().isDestroyed()) ++count;
    }
    return count;
  }

  // The fixed seed makes the random skin draws repeat from run to run, so their counts cannot fail
  // by chance.
  engine::Runtime rt{engine::RuntimeOptions{.headless = true, .seed = 11, .dataFolder = {}}};
  game::GameWorld gameWorld{rt.world()};
  std::unique_ptr<engine::Resources> resources = game::testing::MakeGameResources();
  ObjectsManager& manager =
      rt.world()
          .CreateObject("ObjectsManager")
          .AddComponent<ObjectsManager>(game::testing::ContentTemplates(*resources));
  engine::GameObject& item = rt.world().CreateObject("Item");
};

// --- Spawning ----------------------------------------------------------------------

TEST_F(ObjectsManagerTest, OutlinesSitOnTheirItemWhateverTheTemplatesPose) {
  // The item's scale is not 1, so the test can tell a local pose from a world pose. The outline
  // keeps a local scale of 1 and grows with its item.
  item.transform().setLocalScale(3.0f);
  engine::SpriteRenderer& outline = manager.CreateOutline(item.transform());
  EXPECT_EQ(outline.transform().parent(), &item.transform());
  EXPECT_EQ(outline.transform().localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(outline.transform().localScale(), glm::vec3(1.0f));
  engine::SpriteRenderer& silhouette = manager.CreateSilhouette(item.transform());
  EXPECT_EQ(silhouette.transform().parent(), &item.transform());
  EXPECT_NE(&outline, &silhouette) << "every call makes a fresh copy";
}

TEST_F(ObjectsManagerTest, APriceTagShowsItsPriceOnTheItem) {
  engine::GameObject& tag = manager.ShowPriceTag(150, item.transform());
  EXPECT_EQ(tag.transform().parent(), &item.transform());
  EXPECT_EQ(tag.transform().localPosition(), glm::vec3(0.0f));
  game::PriceTag* price = tag.GetComponent<game::PriceTag>();
  ASSERT_NE(price, nullptr);
  // The number is kept beside the text, since the label may be shortened and could not be read
  // back exactly.
  EXPECT_EQ(price->price(), 150);
  ASSERT_NE(price->label(), nullptr);
  EXPECT_EQ(price->label()->text(), "150");
  price->SetPrice(2500);
  // Thousands are shortened, so 2500 becomes 2.5K, while the 150 above is written out in full.
  EXPECT_EQ(price->label()->text(), "2.5K");
}

TEST_F(ObjectsManagerTest, TheAdvertisementBadgeSitsOnTheItem) {
  engine::GameObject& badge = manager.ShowIconAds(item.transform());
  EXPECT_EQ(badge.transform().parent(), &item.transform());
  EXPECT_EQ(badge.transform().localPosition(), glm::vec3(0.0f));
  const auto* renderer = badge.GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_NE(renderer->sprite(), nullptr);
}

TEST_F(ObjectsManagerTest, BurstsPlayWhereAskedWithTheirSoundAndRemoveThemselves) {
  std::vector<Configs::SOUND_INDEX> sounds;
  // Sounds are announced through an event and not played here, so the test records them in the
  // order they are asked for.
  auto sub = manager.OnPlaySound().Subscribe([&](Configs::SOUND_INDEX s) { sounds.push_back(s); });
  const glm::vec3 at(2.0f, 15.0f, 0.0f);
  manager.ShowDollSparklingBox(at);
  manager.ShowDollSparklingBoxSmall(at);
  manager.ShowEffDollHouse(at);
  manager.ShowDollEquip(at);
  // Four bursts give three sounds, so one of them is silent. The order of the list follows the
  // order of the calls.
  EXPECT_EQ(sounds, (std::vector<Configs::SOUND_INDEX>{Configs::SOUND_INDEX::SPARKLE,
                                                       Configs::SOUND_INDEX::SPARKLE,
                                                       Configs::SOUND_INDEX::STAR}));
  ASSERT_EQ(ChildrenNamed("DollEquip"), 1);
  // The burst hangs under the manager, so its world position is compared with the requested point,
  // not its local one.
  for (engine::Transform* child : manager.transform().children()) {
    if (child->gameObject().name() == "DollEquip") {
      EXPECT_EQ(child->position(), at);
    }
  }
  // A few frames in, the bursts are still alive, so they can be counted before they remove
  // themselves.
  Frames(5);
  auto emitters = rt.world().FindObjectsOfType<engine::ParticleEmitter>();
  EXPECT_EQ(emitters.size(), 6u) << "four bursts and the two waiting emoji effects";
  Seconds(3.0);
  EXPECT_EQ(ChildrenNamed("DollEquip"), 0);
  EXPECT_EQ(ChildrenNamed("DollSparklingBox"), 0);
  EXPECT_EQ(ChildrenNamed("EffDollHouse"), 0);
  // The two emoji effects belong to the manager and are reused, so they stay when the four bursts
  // are gone.
  EXPECT_EQ(rt.world().FindObjectsOfType<engine::ParticleEmitter>().size(), 2u);
}

TEST_F(ObjectsManagerTest, TheScoreTrailFliesThereCallsBackAndFadesAway) {
  int arrivals = 0;
  const glm::vec3 end(5.0f, -8.0f, 0.0f);
  manager.ShowScoreEffect({-4.0f, 2.0f, 0.0f}, end, [&] { ++arrivals; });
  ASSERT_EQ(ChildrenNamed("SparkingTrail"), 1);
  engine::ParticleEmitter* trail = nullptr;
  // The emoji effects are emitters too, so the trail has to be picked out by name.
  for (auto* emitter : rt.world().FindObjectsOfType<engine::ParticleEmitter>()) {
    if (emitter->gameObject().name() == "SparkingTrail") trail = emitter;
  }
  ASSERT_NE(trail, nullptr);
  // 36 frames are 0.6 s, and the 4 after them bring it to 0.67 s; the arrival falls between the
  // two.
  Frames(36);
  EXPECT_EQ(arrivals, 0) << "still flying";
  EXPECT_TRUE(trail->isEmitting());
  Frames(4);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(trail->transform().position(), end);
  // The emitter stops on arrival but the object lives on, so the particles already in the air can
  // fade out.
  EXPECT_FALSE(trail->isEmitting());
  Seconds(2.0);
  // Checked again after the trail has gone, to show that its removal does not call back a second
  // time.
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(ChildrenNamed("SparkingTrail"), 0) << "the trail removed itself";
}

// --- Celebration -------------------------------------------------------------------------

TEST_F(ObjectsManagerTest, TheCelebrationWaitsPlaysTheEmojisAndStopsThem) {
  manager.ActiveEffWhenDone(true);
  // The emojis wait 2 s and then play for 5 s. The checks fall at 1.9 s (not yet), 2.1 s
  // (playing), 6.9 s (still playing) and 7.2 s (stopped).
  Seconds(1.9);
  EXPECT_FALSE(manager.effHaha()->isEmitting());
  Seconds(0.2);
  EXPECT_TRUE(manager.effHaha()->isEmitting());
  EXPECT_TRUE(manager.effLove()->isEmitting());
  Seconds(4.8);
  EXPECT_TRUE(manager.effLove()->isEmitting());
  Seconds(0.3);
  EXPECT_FALSE(manager.effHaha()->isEmitting());
  EXPECT_FALSE(manager.effLove()->isEmitting());
}

TEST_F(ObjectsManagerTest, ActivatingWithFalseStartsNothing) {
  manager.ActiveEffWhenDone(false);
  // An empty handle means no routine was started. The three seconds after it outlast the
  // two-second wait, so a late start would show.
  EXPECT_FALSE(manager.celebration());
  Seconds(3.0);
  EXPECT_FALSE(manager.effHaha()->isEmitting());
}

TEST_F(ObjectsManagerTest, StopWithoutACelebrationOnlyStopsTheTwoEffects) {
  // Played directly, with no celebration behind them, so StopEff has to cope with an empty handle
  // and still stop both effects.
  manager.effHaha()->Play();
  manager.effLove()->Play();
  manager.StopEff();
  EXPECT_FALSE(manager.effHaha()->isEmitting());
  EXPECT_FALSE(manager.effLove()->isEmitting());
  EXPECT_FALSE(manager.celebration());
}

TEST_F(ObjectsManagerTest, StopCutsShortTheCelebrationStartedLastOnly) {
  manager.ActiveEffWhenDone(true);
  // Copied now, because the second activation overwrites the handle the manager holds. After that,
  // StopEff has no way to reach the first routine.
  const engine::RoutineHandle first = manager.celebration();
  Seconds(1.0);
  manager.ActiveEffWhenDone(true);
  const engine::RoutineHandle second = manager.celebration();
  ASSERT_NE(first, second);

  manager.StopEff();
  EXPECT_FALSE(rt.scheduler().IsRunning(second));
  EXPECT_TRUE(rt.scheduler().IsRunning(first)) << "the earlier one goes on";
  // 2.1 s after the first start and 1.1 s after the second. The second would not play before 3 s,
  // so the emojis seen here can only come from the first.
  Seconds(1.1);
  EXPECT_TRUE(manager.effHaha()->isEmitting()) << "and plays the emojis at its own time";
}

// --- Hand skins, emotes, collection --------------------------------------------------------

TEST_F(ObjectsManagerTest, BothHandsWearTheSameSkinDrawnUniformly) {
  std::vector<std::shared_ptr<engine::Texture>> skins;
  for (uint8_t i = 0; i < 3; ++i) {
    // Each skin is a texture of its own, so they can be told apart by pointer alone.
    skins.push_back(engine::Texture::FromImage(engine::Image(2, 2, {i, i, i, 255})));
  }
  manager.SetHandTextures(skins);
  std::map<const engine::Texture*, int> worn;
  constexpr int kDraws = 600;
  for (int i = 0; i < kDraws; ++i) {
    manager.RandomizeHandTexture();
    const auto hand = manager.handMaterial()->GetTexture(engine::Material::kMainTex);
    // Both materials must hold the same texture object; two separate draws would soon differ.
    ASSERT_EQ(hand, manager.tutMaterial()->GetTexture(engine::Material::kMainTex));
    ++worn[hand.get()];
  }
  ASSERT_EQ(worn.size(), 3u) << "every skin comes up";
  // About 200 draws are expected for each skin. The standard deviation is near 11.5, so a margin
  // of 60 passes any fair draw and still fails a clearly uneven one.
  for (const auto& [skin, count] : worn) EXPECT_NEAR(count, kDraws / 3, 60);
}

TEST_F(ObjectsManagerTest, WithoutSkinsTheHandsKeepTheirs) {
  // With an empty list there is no index to draw, so the call must return without touching either
  // material.
  manager.RandomizeHandTexture();
  EXPECT_EQ(manager.handMaterial()->GetTexture(engine::Material::kMainTex), nullptr);
}

TEST_F(ObjectsManagerTest, EmoteClipsAreFoundByIndexAndNoneBeyondTheList) {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  for (const char* name : {"giggle", "wow"}) {
    clips.push_back(std::make_shared<engine::AudioClip>(name, 44100, 1, 4410));
  }
  manager.SetEmoteAudio(clips);
  // With two clips, 2 is the first index past the end and -1 lies before the start. Both give null
  // instead of reading outside the list.
  const std::vector<std::pair<int, std::shared_ptr<engine::AudioClip>>> cases = {
      {0, clips[0]}, {1, clips[1]}, {2, nullptr}, {-1, nullptr}};
  for (const auto& [index, expected] : cases) {
    EXPECT_EQ(manager.GetEmoteAudio(index), expected) << "index " << index;
  }
  EXPECT_TRUE(manager.CollectionData().empty());
}

TEST_F(ObjectsManagerTest, ReplacedTemplatesAreUsedAndMissingOnesKept) {
  int built = 0;
  ObjectsManager::Templates replacement;
  // A template is a function that builds a new object in the given world under the given parent.
  // Only this one is filled in; the others stay empty.
  replacement.iconAds = [&](engine::World& world,
                            engine::Transform* parent) -> engine::GameObject& {
    ++built;
    return world.CreateObject("DataMadeBadge", parent);
  };
  // Replacing is done entry by entry: a filled template takes over and an empty one leaves the old
  // in place. That is why the price tag below still comes out under its usual name.
  manager.SetTemplates(std::move(replacement));
  EXPECT_EQ(manager.ShowIconAds(item.transform()).name(), "DataMadeBadge");
  // One call to ShowIconAds builds one object, so the template runs when a badge is asked for and
  // not when it is set.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(manager.ShowPriceTag(10, item.transform()).name(), "PriceTag");
}

}  // namespace
