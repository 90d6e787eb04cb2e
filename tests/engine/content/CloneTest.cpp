// Copies of live trees (Instantiate of a live object): every registered
// field is copied, references inside the copied tree go to the copies,
// references outside it stay, and the copies wake with their fields set.

#include <glm/gtc/epsilon.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::test {
namespace {

// The constructor builds one live tree, Item with the children Outline and Badge, plus a separate
// object Outside. Between them the components hold plain fields, a shared asset, an unregistered
// type, and references both into and out of the tree. Most tests copy Item with Instantiate and
// compare the copy with what was set here, so a changed value must be changed in the tests as
// well.
class CloneTest : public ContentTest {
 protected:
  CloneTest() {
    sprite = Sprite::Create(Texture::FromImage(Image(4, 4, {9, 9, 9, 255})), 10.0f);
    // Not a child of Item, so references to it must survive copying unchanged.
    outside = &rt.world().CreateObject("Outside");

    original = &rt.world().CreateObject("Item");
    original->setLayer(3);
    original->transform().setLocalPosition({1, 2, 3});
    original->transform().setLocalEulerAngles({0, 0, 45});
    original->transform().setLocalScale({2, 2, 2});
    auto& renderer = original->AddComponent<SpriteRenderer>();
    renderer.setSprite(sprite);
    renderer.setColor({0.5f, 0.25f, 1.0f, 0.75f});
    renderer.setSortingOrder(7);
    original->AddComponent<Unregistered>();

    // Creation order sets the child index: the tests find Outline as child 0 and Badge as child 1.
    GameObject& outline = rt.world().CreateObject("Outline", &original->transform());
    // An inactive child shows that the copy takes over the flag instead of starting active.
    outline.SetActive(false);
    GameObject& badge = rt.world().CreateObject("Badge", &original->transform());
    probe = &badge.AddComponent<Probe>();
    probe->label = "badge";
    probe->count = 4;
    probe->runtimeOnly = 11;
    probe->mood = Mood::Sleepy;
    probe->icon = sprite;
    probe->target = original;  // inside the copied tree
    probe->camera = nullptr;
    probe->points = {&outline.transform(), &outside->transform()};  // inside, outside
    probe->partner = Handle<Probe>(probe);                          // itself
    // One record points inside the tree and one outside. The second also adds the Probe that
    // Outside carries, which the reference test later looks up again.
    probe->steps = {
        {"glow", false, Handle<Component>(&renderer)},
        {"away", true, Handle<Component>(outside->transform().gameObject().AddComponent<Probe>())}};
  }

  std::shared_ptr<Sprite> sprite;
  GameObject* outside = nullptr;
  GameObject* original = nullptr;
  Probe* probe = nullptr;
};

TEST_F(CloneTest, CopiesPoseLayerActiveFlagsAndRegisteredFields) {
  GameObject& copy = resources.Instantiate(*original);
  EXPECT_NE(&copy, original);
  EXPECT_EQ(copy.name(), "Item");
  EXPECT_EQ(copy.layer(), 3);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(copy.transform().localPosition(), {1, 2, 3}, 1e-5f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(copy.transform().localEulerAngles(), {0, 0, 45}, 1e-5f)));
  EXPECT_EQ(copy.transform().localScale(), glm::vec3(2));

  auto* renderer = copy.GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  // Compares the shared pointers, so an equal but separate sprite would fail.
  EXPECT_EQ(renderer->sprite(), sprite) << "assets are shared, not duplicated";
  EXPECT_EQ(renderer->color(), glm::vec4(0.5f, 0.25f, 1.0f, 0.75f));
  EXPECT_EQ(renderer->sortingOrder(), 7);
  EXPECT_EQ(copy.GetComponent<Unregistered>(), nullptr) << "unregistered types are left out";

  ASSERT_EQ(copy.transform().childCount(), 2);
  EXPECT_FALSE(copy.transform().GetChild(0)->gameObject().activeSelf());
  auto* copiedProbe = copy.transform().GetChild(1)->gameObject().GetComponent<Probe>();
  ASSERT_NE(copiedProbe, nullptr);
  EXPECT_EQ(copiedProbe->label, "badge");
  EXPECT_EQ(copiedProbe->count, 4);
  EXPECT_EQ(copiedProbe->mood, Mood::Sleepy);
  EXPECT_EQ(copiedProbe->icon, sprite);
  EXPECT_EQ(copiedProbe->runtimeOnly, 11) << "values set in code only are copied too";
}

TEST_F(CloneTest, ReferencesIntoTheCopiedTreeGoToTheCopies) {
  GameObject& copy = resources.Instantiate(*original);
  auto* copiedProbe = copy.transform().GetChild(1)->gameObject().GetComponent<Probe>();
  ASSERT_NE(copiedProbe, nullptr);
  // The original pointed at its own root, so the copy must point at the new root.
  EXPECT_EQ(copiedProbe->target, &copy);
  // A handle to itself has to follow the copy; left alone, it would still lead to the original's
  // Probe.
  EXPECT_EQ(copiedProbe->partner.get(), copiedProbe);
  ASSERT_EQ(copiedProbe->points.size(), 2u);
  EXPECT_EQ(copiedProbe->points[0], copy.transform().GetChild(0));
  EXPECT_EQ(copiedProbe->points[1], &outside->transform()) << "outside the tree: unchanged";
  ASSERT_EQ(copiedProbe->steps.size(), 2u);
  EXPECT_EQ(copiedProbe->steps[0].target.get(), copy.GetComponent<SpriteRenderer>())
      << "references inside records are remapped too";
  // Still the very Probe on Outside, since the copy made no second one.
  EXPECT_EQ(copiedProbe->steps[1].target.get(), outside->GetComponent<Probe>());
}

TEST_F(CloneTest, CopiesWakeWithTheirFieldsAndStayIndependent) {
  GameObject& holder = rt.world().CreateObject("Holder");
  GameObject& copy = resources.Instantiate(*original, &holder.transform());
  EXPECT_EQ(copy.transform().parent(), &holder.transform());
  auto* copiedProbe = copy.transform().GetChild(1)->gameObject().GetComponent<Probe>();
  ASSERT_NE(copiedProbe, nullptr);
  EXPECT_TRUE(copiedProbe->awoken);
  // Recorded when the component woke, so it shows that the fields were filled in before waking,
  // not after.
  EXPECT_EQ(copiedProbe->labelAtAwake, "badge");
  // Read through the partner handle, so references were usable by then too.
  EXPECT_EQ(copiedProbe->partnerLabelAtAwake, "badge");

  // The originals are changed only after copying. If the copy shared state with them, the checks
  // below would see the new values.
  probe->label = "changed";
  original->GetComponent<SpriteRenderer>()->setSortingOrder(1);
  EXPECT_EQ(copiedProbe->label, "badge");
  EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->sortingOrder(), 7);
}

TEST_F(CloneTest, CanPlaceTheCopyInsideTheOriginal) {
  GameObject& copy = resources.Instantiate(*original, &original->transform());
  EXPECT_EQ(copy.transform().parent(), &original->transform());
  // Attaching the copy gives the original a third child. Were the children walked after that, the
  // copy would meet itself, so 2 shows that they were taken as they stood before.
  EXPECT_EQ(copy.transform().childCount(), 2) << "the copy holds what the original held before";
}

TEST_F(CloneTest, CopiesNestedRecordsOfEngineComponents) {
  GameObject& effect = rt.world().CreateObject("Sparkles");
  ParticleSettings settings;
  settings.duration = 2.5f;
  // The second and third values are the count and the cycles checked on the copy below.
  settings.bursts = {{0.1f, 5, 2, 0.3f}};
  settings.lifetime = FloatRange(0.5f, 1.5f);
  settings.shape.type = EmitterShapeType::Circle;
  // Falls from 1 at time 0 to 0 at time 1, which is why the copied curve must give 0.5 halfway.
  settings.sizeOverLife = AnimationCurve::Linear(0, 1, 1, 0);
  settings.sprites = {sprite};
  // The sorting order belongs to the component, not to the settings record, so both ways of
  // holding data are covered.
  effect.AddComponent<ParticleEmitter>(settings).setSortingOrder(12);

  auto* copy = resources.Instantiate(effect).GetComponent<ParticleEmitter>();
  ASSERT_NE(copy, nullptr);
  // A reference into the copied component, valid only as long as that component lives.
  const ParticleSettings& copied = copy->settings();
  EXPECT_FLOAT_EQ(copied.duration, 2.5f);
  ASSERT_EQ(copied.bursts.size(), 1u);
  EXPECT_EQ(copied.bursts[0].count, 5);
  EXPECT_EQ(copied.bursts[0].cycles, 2);
  EXPECT_FLOAT_EQ(copied.lifetime.min, 0.5f);
  EXPECT_FLOAT_EQ(copied.lifetime.max, 1.5f);
  EXPECT_EQ(copied.shape.type, EmitterShapeType::Circle);
  EXPECT_EQ(copied.sizeOverLife.length(), 2);
  EXPECT_FLOAT_EQ(copied.sizeOverLife.Evaluate(0.5f), 0.5f);
  ASSERT_EQ(copied.sprites.size(), 1u);
  EXPECT_EQ(copied.sprites[0], sprite);
  EXPECT_EQ(copy->sortingOrder(), 12);
}

}  // namespace
}  // namespace engine::test
