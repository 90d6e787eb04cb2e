// The helpers that reach the device, the pointer and the scene hierarchy,
// and the seeded shuffle.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DeviceServices.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"

namespace {

using game::UserData;
using game::Utils;

// Stands in for the phone. It keeps the length of each vibration in call order and answers the
// network question from a plain flag. The Utils calls take no device argument, so a test steers
// and inspects them through this object instead.
class RecordingDevice : public engine::DeviceServices {
 public:
  std::vector<int> vibrations;
  bool reachable = true;

  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
  bool IsNetworkReachable() const override { return reachable; }
};

class UtilsDeviceTest : public ::testing::Test {
 protected:
  // The raw pointer has to be taken before the move, because the runtime then owns the device and
  // the local unique_ptr is null. The assignment sits in the body, which runs after the member
  // initialisers, so the nullptr default of the field does not overwrite it.
  UtilsDeviceTest() {
    auto device = std::make_unique<RecordingDevice>();
    fake = device.get();
    rt.SetDevice(std::move(device));
  }

  engine::Runtime rt;
  // Built from the runtime's world, so it must stay declared after the runtime. Members are built
  // in this order and destroyed in reverse, which keeps the world alive for as long as the game
  // world refers to it.
  game::GameWorld gameWorld{rt.world()};
  RecordingDevice* fake = nullptr;  // owned by the runtime
};

TEST_F(UtilsDeviceTest, VibratesBrieflyOnlyWhileVibrationIsOn) {
  Utils::Vibrate();  // a fresh install has vibration on
  // Three calls are made with the middle one switched off. Exactly two entries of 100 show that
  // the middle call never reached the device, not even with a length of zero.
  UserData::SetIsVibrate(false);
  Utils::Vibrate();
  UserData::SetIsVibrate(true);
  Utils::Vibrate();
  EXPECT_EQ(fake->vibrations, (std::vector<int>{100, 100}));
}

TEST_F(UtilsDeviceTest, InternetCheckFollowsTheDevice) {
  EXPECT_TRUE(Utils::CheckInternetConnection());
  fake->reachable = false;
  EXPECT_FALSE(Utils::CheckInternetConnection());
}

// Uses the base class directly, with no runtime or recording device. The vibration half passes
// simply by returning.
TEST(DesktopDeviceTest, IsAlwaysReachableAndVibrationIsHarmless) {
  engine::DeviceServices desktop;
  desktop.Vibrate(100);
  EXPECT_TRUE(desktop.IsNetworkReachable());
}

TEST_F(UtilsDeviceTest, PointerIsOverTheInterfaceOnlyAboveAnInterfaceLayer) {
  // The expected answer is true when 5 or 11 appears at any position in the list. In {7, 2, 11}
  // the interface layer comes last, so a check of the first hit alone would fail that row.
  const std::vector<std::pair<std::vector<int>, bool>> cases = {
      {{}, false},         // nothing under the pointer
      {{5}, true},         // LAYER_UI
      {{11}, true},        // LAYER_UI_OVERLAY
      {{3, 8, 9}, false},  // doll, book and carried item layers are not interface
      {{0, 5}, true},      // an interface element below a non-interface one
      {{7, 2, 11}, true},
  };
  for (const auto& [layers, overUi] : cases) {
    // The init capture gives the callback its own copy of the list. The callback stays installed
    // in the input after this statement, until the next case replaces it, and it answers the same
    // for whatever position it is asked about.
    rt.input().SetUiHitTest([layers = layers](glm::vec2) { return layers; });
    EXPECT_EQ(Utils::IsOverUI(), overUi) << "layers hit: " << layers.size();
  }
}

// The objects form the chain parent, item, two children, grandchild, great-grandchild. All start
// on layer 1, so whatever SetLayer touches shows up as 9: the item, both children and the
// grandchild change, while the objects at either end must not.
TEST_F(UtilsDeviceTest, SetLayerReachesTwoLevelsBelowTheItem) {
  engine::World& world = rt.world();
  engine::GameObject& parent = world.CreateObject("parent");
  engine::GameObject& item = world.CreateObject("item", &parent.transform());
  engine::GameObject& childA = world.CreateObject("childA", &item.transform());
  engine::GameObject& childB = world.CreateObject("childB", &item.transform());
  engine::GameObject& grandchild = world.CreateObject("grandchild", &childB.transform());
  engine::GameObject& greatGrandchild = world.CreateObject("great", &grandchild.transform());
  for (engine::GameObject* o : {&parent, &item, &childA, &childB, &grandchild, &greatGrandchild}) {
    o->setLayer(1);
  }

  Utils::SetLayer(item.transform(), 9);
  EXPECT_EQ(parent.layer(), 1) << "the item's parent keeps its layer";
  EXPECT_EQ(item.layer(), 9);
  EXPECT_EQ(childA.layer(), 9);
  EXPECT_EQ(childB.layer(), 9);
  EXPECT_EQ(grandchild.layer(), 9);
  EXPECT_EQ(greatGrandchild.layer(), 1) << "three levels below keeps its layer";
}

// --- Shuffling ---------------------------------------------------------------------

engine::RuntimeOptions Seeded(uint64_t seed) {
  engine::RuntimeOptions options;
  options.seed = seed;
  return options;
}

// Builds a new runtime for each call, so the generator starts from the seed and the result depends
// on seed and size alone. Shuffle receives only the list, so the runtime and its game world must
// be alive around the call. The list starts as 0 to size - 1, which makes a lost or doubled
// element easy to detect.
std::vector<int> ShuffledWithSeed(uint64_t seed, int size) {
  engine::Runtime seeded(Seeded(seed));
  game::GameWorld seededWorld{seeded.world()};
  std::vector<int> values(static_cast<size_t>(size));
  std::iota(values.begin(), values.end(), 0);
  Utils::Shuffle(values);
  return values;
}

TEST(ShuffleTest, IsAPermutationAndRepeatsForTheSameSeed) {
  for (uint64_t seed : {1u, 7u, 12345u}) {
    SCOPED_TRACE(seed);
    std::vector<int> shuffled = ShuffledWithSeed(seed, 20);
    EXPECT_EQ(shuffled, ShuffledWithSeed(seed, 20));
    // Sorting a copy and comparing it with 0 to 19 proves that no element was lost or doubled,
    // whatever order the seed gave.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> identity(20);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_EQ(sorted, identity);
  }
  // Guards against a shuffle that ignores the seed, which would still pass the repeat check above.
  EXPECT_NE(ShuffledWithSeed(1, 20), ShuffledWithSeed(2, 20));
}

TEST(ShuffleTest, EveryOrderCanComeOut) {
  // Each element may stay where it is (the draw includes i), so all six
  // orders of three appear over enough seeds.
  std::set<std::vector<int>> orders;
  // The set keeps distinct orders only, so its size counts how many of the 3! = 6 came out. A draw
  // that left out i could produce only the two cyclic orders.
  for (uint64_t seed = 1; seed <= 300; ++seed) orders.insert(ShuffledWithSeed(seed, 3));
  EXPECT_EQ(orders.size(), 6u);
}

TEST(ShuffleTest, ShortListsAreLeftAloneWithoutDrawing) {
  for (int size : {0, 1}) {
    SCOPED_TRACE(size);
    engine::Runtime seeded(Seeded(99));
    game::GameWorld seededWorld{seeded.world()};
    std::vector<int> values(static_cast<size_t>(size), 5);
    Utils::Shuffle(values);
    EXPECT_EQ(values, std::vector<int>(static_cast<size_t>(size), 5));
    // Takes the next number from the generator after the shuffle and compares it with the first
    // number of an untouched runtime on the same seed. They match when the shuffle left the
    // generator where it was.
    const int next = seeded.random().Range(0, 1000000);
    engine::Runtime fresh(Seeded(99));
    EXPECT_EQ(next, fresh.random().Range(0, 1000000)) << "no random number was used";
  }
}

TEST(ShuffleTest, ThemeShuffleWorksOnSpansWithTheSameOrder) {
  std::array<std::string, 4> themes = {"beach", "party", "school", "winter"};
  // Copied before either shuffle runs, so both lists start in the same order.
  std::vector<std::string> asVector(themes.begin(), themes.end());
  {
    // Each shuffle gets its own scope and its own runtime on seed 5. Sharing one runtime would let
    // the second shuffle continue from where the first left the generator, and the orders could
    // differ.
    engine::Runtime seeded(Seeded(5));
    game::GameWorld seededWorld{seeded.world()};
    Utils::ShuffleTheme(std::span<std::string>(themes));
  }
  {
    engine::Runtime seeded(Seeded(5));
    game::GameWorld seededWorld{seeded.world()};
    Utils::Shuffle(asVector);
  }
  EXPECT_TRUE(std::equal(themes.begin(), themes.end(), asVector.begin()));
}

}  // namespace
