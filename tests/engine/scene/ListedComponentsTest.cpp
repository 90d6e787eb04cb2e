// Components that list themselves in their world are found as a scan of every
// object would find them: the active ones, in the order their objects were
// made, never one that is destroyed or gone.

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Runtime;

class Beacon : public Component {
 protected:
  void Awake() override { world().List(*this); }
  void OnDestroy() override { world().Unlist(*this); }
};

TEST(ListedComponentsTest, FoundLikeAScanOfEveryObject) {
  Runtime rt;
  engine::World& world = rt.world();
  GameObject& first = world.CreateObject("first");
  GameObject& hidden = world.CreateObject("hidden");
  hidden.SetActive(false);
  GameObject& third = world.CreateObject("third");
  hidden.AddComponent<Beacon>();
  // Listed in the order they woke (third, then first), found in the order
  // the objects were made.
  third.AddComponent<Beacon>();
  first.AddComponent<Beacon>();

  auto names = [&] {
    std::vector<std::string> found;
    for (Beacon* b : world.FindListed<Beacon>()) found.push_back(b->gameObject().name());
    return found;
  };
  auto scanned = [&] {
    std::vector<std::string> found;
    for (Beacon* b : world.FindObjectsOfType<Beacon>()) found.push_back(b->gameObject().name());
    return found;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(names(), scanned());

  hidden.SetActive(true);  // wakes, and lists itself
  EXPECT_EQ(names(), (std::vector<std::string>{"first", "hidden", "third"}));
  EXPECT_EQ(names(), scanned());

  world.Destroy(first);  // gone from the answer at once, unlisted at the frame's end
  EXPECT_EQ(names(), (std::vector<std::string>{"hidden", "third"}));
  rt.Tick();
  EXPECT_EQ(names(), scanned());
  third.SetActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"hidden"}));
}

}  // namespace
