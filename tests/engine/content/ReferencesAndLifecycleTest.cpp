// References between objects of a template: resolved on every instance to
// that instance's own objects; and the moment components wake: only after
// the whole tree exists with every field set.

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::test {
namespace {

// Checks what Instantiate does after the objects exist: it fills in references and then wakes
// components. SetUp writes the Kit template, and Make loads it, builds one instance and hands back
// pointers to the parts whose references the tests compare. Probe is the witness, since it keeps
// the labels it saw on waking and counts how often it was enabled. The tests for inactive objects
// and disabled components write smaller templates of their own and do not use Make.
class ReferencesTest : public ContentTest {
 protected:
  // References come in two forms: a plain path, where the field's type decides what is taken from
  // the object, and a path with a component name. Target and partner share the path Tools/Brush
  // but must end as an object and a Probe. Brush lists its SpriteRenderer before its Probe, so
  // taking simply the first component would be wrong for partner.
  void SetUp() override {
    // The root's probe refers forward to objects written after it.
    Write("Kits/Kit.json", R"({
      "name": "Kit",
      "components": [ { "type": "Probe", "label": "root",
                        "target": "Tools/Brush",
                        "partner": "Tools/Brush",
                        "camera": { "path": "Eye", "component": "Camera" },
                        "points": ["", "Tools", "Tools/Brush"],
                        "steps": [ { "name": "paint", "instant": false,
                                     "target": { "path": "Tools/Brush", "component": "SpriteRenderer" } },
                                   { "name": "wait" } ] } ],
      "children": [
        { "name": "Tools", "children": [
          { "name": "Brush", "components": [ { "type": "SpriteRenderer" },
                                             { "type": "Probe", "label": "brush" } ] } ] },
        { "name": "Eye", "components": [ { "type": "Camera" } ] }
      ] })");
  }

  // Plain pointers into one instance, which belongs to the world of rt; nothing here owns or frees
  // it.
  struct KitParts {
    GameObject* root;
    Probe* probe;
    GameObject* brush;
  };
  // Each call builds another instance in the same world. The checks inside are EXPECT because the
  // ASSERT macros return without a value and cannot be used in a function that returns one.
  KitParts Make() {
    auto prefab = MustLoad("Kits/Kit");
    EXPECT_TRUE(prefab);
    GameObject& root = resources.Instantiate(*prefab, rt.world());
    Transform* brush = root.transform().Find("Tools/Brush");
    EXPECT_NE(brush, nullptr);
    // A missing brush is passed on as null instead of being dereferenced.
    return {&root, root.GetComponent<Probe>(), brush ? &brush->gameObject() : nullptr};
  }
};

TEST_F(ReferencesTest, PointAtTheObjectsOfTheSameInstance) {
  KitParts kit = Make();
  ASSERT_NE(kit.probe, nullptr);
  EXPECT_EQ(kit.probe->target, kit.brush);
  EXPECT_EQ(kit.probe->partner.get(), kit.brush->GetComponent<Probe>())
      << "a component reference by path takes the first component that fits";
  EXPECT_EQ(kit.probe->camera,
            kit.root->transform().Find("Eye")->gameObject().GetComponent<Camera>());
  // The size is checked fatally first, since the lines below index into the list.
  ASSERT_EQ(kit.probe->points.size(), 3u);
  EXPECT_EQ(kit.probe->points[0], &kit.root->transform()) << "\"\" is the root";
  EXPECT_EQ(kit.probe->points[1], kit.root->transform().Find("Tools"));
  EXPECT_EQ(kit.probe->points[2], &kit.brush->transform());
  ASSERT_EQ(kit.probe->steps.size(), 2u);
  EXPECT_EQ(kit.probe->steps[0].name, "paint");
  EXPECT_FALSE(kit.probe->steps[0].instant);
  EXPECT_EQ(kit.probe->steps[0].target.get(), kit.brush->GetComponent<SpriteRenderer>());
  EXPECT_TRUE(kit.probe->steps[1].instant) << "record fields not written keep their defaults";
  // The "wait" step writes no target, so its reference stays empty.
  EXPECT_FALSE(kit.probe->steps[1].target);
}

TEST_F(ReferencesTest, EveryInstanceGetsItsOwn) {
  KitParts first = Make();
  KitParts second = Make();
  ASSERT_NE(first.probe, nullptr);
  ASSERT_NE(second.probe, nullptr);
  EXPECT_EQ(second.probe->target, second.brush);
  // Were references resolved once on the template and then copied, both probes would point at the
  // same brush.
  EXPECT_NE(second.probe->target, first.probe->target);
  EXPECT_EQ(second.probe->steps[0].target.get(), second.brush->GetComponent<SpriteRenderer>());
  EXPECT_EQ(second.probe->points[0], &second.root->transform());
}

TEST_F(ReferencesTest, AwakeRunsOnceTheTreeIsCompleteAndEveryFieldIsSet) {
  KitParts kit = Make();
  ASSERT_NE(kit.probe, nullptr);
  // Make runs no frame after Instantiate, so the probe must have woken before Instantiate
  // returned.
  EXPECT_TRUE(kit.probe->awoken);
  EXPECT_EQ(kit.probe->labelAtAwake, "root");
  // The partner is built after the root's probe, yet its fields were set
  // before the root's probe woke.
  EXPECT_EQ(kit.probe->partnerLabelAtAwake, "brush");
  EXPECT_EQ(kit.probe->enableCount, 1);
  // The brush's probe saw its own label as well, so its fields were also set before it woke.
  EXPECT_EQ(kit.brush->GetComponent<Probe>()->labelAtAwake, "brush");
}

TEST_F(ReferencesTest, AnInactiveTemplateWakesWhenActivated) {
  Write("Kits/Sleeping.json", R"({
      "active": false,
      "components": [ { "type": "Probe", "label": "asleep" } ],
      "children": [ { "name": "Off", "active": false,
                      "components": [ { "type": "Probe", "label": "off" } ] } ] })");
  auto prefab = MustLoad("Kits/Sleeping");
  ASSERT_TRUE(prefab);
  // The root is inactive, so building the tree must not wake its probe. The child is switched off
  // by its own flag too, which matters once the root is activated.
  GameObject& root = resources.Instantiate(*prefab, rt.world());
  auto* probe = root.GetComponent<Probe>();
  auto* off = root.transform().GetChild(0)->gameObject().GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(off, nullptr);
  EXPECT_FALSE(root.activeSelf());
  EXPECT_FALSE(probe->awoken);

  // Waking happens inside this call, since the checks follow with no frame in between. The label
  // is still there because the fields were set when the tree was built.
  root.SetActive(true);
  EXPECT_TRUE(probe->awoken);
  EXPECT_EQ(probe->labelAtAwake, "asleep");
  EXPECT_EQ(probe->enableCount, 1);
  EXPECT_FALSE(off->awoken) << "its own object is still inactive";
}

TEST_F(ReferencesTest, ADisabledComponentWakesButIsNotEnabled) {
  Write("Kits/Disabled.json",
        R"({ "components": [ { "type": "Probe", "label": "x", "enabled": false } ] })");
  auto prefab = MustLoad("Kits/Disabled");
  ASSERT_TRUE(prefab);
  auto* probe = resources.Instantiate(*prefab, rt.world()).GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  // Unlike an inactive object, which holds back waking altogether, a disabled component on an
  // active object wakes at once and only misses being enabled.
  EXPECT_TRUE(probe->awoken);
  EXPECT_FALSE(probe->enabled());
  EXPECT_EQ(probe->enableCount, 0);
}

}  // namespace
}  // namespace engine::test
