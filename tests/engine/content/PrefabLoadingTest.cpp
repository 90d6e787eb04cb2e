// Templates read from JSON: the object tree with poses, layers and active
// flags, components with their fields, sprites from cooked pictures and
// their sidecars, and the cache that reads each file once. How sidecar keys
// merge is in SpriteSidecarTest.cpp.

#include <glm/gtc/epsilon.hpp>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::test {
namespace {

// Follows a template from its JSON file to live objects: MustLoad gives the template, and
// Instantiate builds a tree from it in the world of rt. SetUp writes the Stage template, its
// picture and two sidecars before a fixture test runs, so the numbers expected below are the ones
// in that JSON. A test that needs another shape writes its file before the MustLoad call that
// reads it, because a loaded template stays cached. Near allows 1e-5 of difference per component,
// so rounding in poses and angles does not fail a test. The last test uses no fixture and checks
// which folder Resources reads from.
bool Near(glm::vec3 a, glm::vec3 b) {
  return glm::all(glm::epsilonEqual(a, b, 1e-5f));
}

class PrefabLoadingTest : public ContentTest {
 protected:
  void SetUp() override {
    // Width and height differ so that swapping them would show in the size and rect checks.
    WritePicture("art/dolls/body.png", 40, 80);
    // This sidecar lies in art/, one level above the picture's folder, so its density of 50 has to
    // come down through art/dolls/, which has no folder sidecar here. Its pivot is there to lose
    // against the picture's own.
    Write("art/_folder.sprite.json", R"({ "pixelsPerUnit": 50, "pivot": [0, 0] })");
    // Sets no pixelsPerUnit, which leaves that key to the folder sidecar.
    Write("art/dolls/body.sprite.json",
          R"({ "pivot": [0.25, 0.75], "nineSlicePx": [1, 2, 3, 4] })");
    // Doll writes no layer under a parent on layer 8, and Lens sits two levels down, so inherited
    // layers or a tree read only one level deep would be noticed.
    Write("Stages/Stage.json", R"({
      "name": "Stage", "layer": 8, "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": 2,
      "components": [ { "type": "BoxCollider", "center": [0, 1, 0], "size": [2, 3, 1],
                        "isTrigger": true } ],
      "children": [
        { "name": "Doll", "active": false, "scale": [1, 2, 3],
          "components": [ { "type": "SpriteRenderer", "sprite": "art/dolls/body",
                            "color": "#FF000080", "sortingOrder": 3, "flipX": true } ] },
        { "name": "Eye", "layer": 5,
          "components": [ { "type": "Camera", "orthographic": true, "orthographicSize": 7.5,
                            "clearFlags": "DepthOnly", "clearColor": [0.1, 0.2, 0.3, 1],
                            "enabled": false } ],
          "children": [ { "name": "Lens" } ] }
      ] })");
  }
};

TEST_F(PrefabLoadingTest, BuildsTheTreeWithPosesLayersAndActiveFlags) {
  auto prefab = MustLoad("Stages/Stage");
  ASSERT_TRUE(prefab);
  GameObject& stage = resources.Instantiate(*prefab, rt.world());

  EXPECT_EQ(stage.name(), "Stage");
  EXPECT_EQ(stage.layer(), 8);
  EXPECT_TRUE(stage.activeSelf());
  EXPECT_TRUE(Near(stage.transform().localPosition(), {1, 2, 3}));
  EXPECT_TRUE(Near(stage.transform().localEulerAngles(), {0, 0, 90}));
  // The file gives the scale as the single number 2, which stands for all three axes; Doll uses
  // the array form.
  EXPECT_TRUE(Near(stage.transform().localScale(), glm::vec3(2)));

  // A fatal check, because the lines below dereference both children. They are expected in the
  // order the file lists them.
  ASSERT_EQ(stage.transform().childCount(), 2);
  GameObject& doll = stage.transform().GetChild(0)->gameObject();
  GameObject& eye = stage.transform().GetChild(1)->gameObject();
  EXPECT_EQ(doll.name(), "Doll");
  EXPECT_FALSE(doll.activeSelf());
  EXPECT_EQ(doll.layer(), 0) << "layers are not inherited";
  EXPECT_TRUE(Near(doll.transform().localScale(), {1, 2, 3}));
  EXPECT_EQ(eye.name(), "Eye");
  EXPECT_EQ(eye.layer(), 5);
  // Find takes a path of names that starts below the object it is called on, so "Stage" is not
  // part of it.
  ASSERT_NE(stage.transform().Find("Eye/Lens"), nullptr);
  EXPECT_EQ(stage.transform().Find("Eye/Lens")->gameObject().name(), "Lens");
}

TEST_F(PrefabLoadingTest, SetsComponentFieldsOfEveryKind) {
  auto prefab = MustLoad("Stages/Stage");
  ASSERT_TRUE(prefab);
  GameObject& stage = resources.Instantiate(*prefab, rt.world());

  auto* box = stage.GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(Near(box->center(), {0, 1, 0}));
  EXPECT_TRUE(Near(box->size(), {2, 3, 1}));
  EXPECT_TRUE(box->isTrigger());

  // Doll is inactive, yet Find and GetComponent must still reach it.
  auto* renderer = stage.transform().Find("Doll")->gameObject().GetComponent<SpriteRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sortingOrder(), 3);
  EXPECT_TRUE(renderer->flipX());
  EXPECT_FALSE(renderer->flipY()) << "fields not written keep their defaults";
  EXPECT_FLOAT_EQ(renderer->color().x, 1.0f);
  EXPECT_FLOAT_EQ(renderer->color().y, 0.0f);
  // The last two digits of #FF000080 are the alpha: hex 80 is 128, and 128 / 255 is about 0.50196.
  // The tolerance is tight enough that a plain 0.5 would fail.
  EXPECT_NEAR(renderer->color().w, 128.0f / 255.0f, 1e-6f);

  auto* camera = stage.transform().Find("Eye")->gameObject().GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->orthographic());
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.5f);
  EXPECT_EQ(camera->clearFlags(), CameraClearFlags::DepthOnly);
  EXPECT_FLOAT_EQ(camera->clearColor().z, 0.3f);
  EXPECT_FALSE(camera->enabled());
}

TEST_F(PrefabLoadingTest, SpritesAreTheCookedPicturesWithTheirSidecarSettings) {
  auto prefab = MustLoad("Stages/Stage");
  ASSERT_TRUE(prefab);
  GameObject& stage = resources.Instantiate(*prefab, rt.world());
  const auto& sprite =
      stage.transform().Find("Doll")->gameObject().GetComponent<SpriteRenderer>()->sprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture()->size(), glm::ivec2(40, 80));
  // Neither sidecar sets a rect, so the sprite covers the whole picture.
  EXPECT_FLOAT_EQ(sprite->rect().width, 40.0f);
  EXPECT_FLOAT_EQ(sprite->rect().height, 80.0f);
  EXPECT_EQ(sprite->pivot(), glm::vec2(0.25f, 0.75f)) << "own sidecar wins";
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 50.0f) << "from the folder sidecar above";
}

TEST_F(PrefabLoadingTest, EachFileIsReadOnceAndEveryInstanceIsANewTree) {
  auto first = MustLoad("Stages/Stage");
  auto again = MustLoad("Stages/Stage");
  EXPECT_EQ(first, again) << "the template is cached";
  EXPECT_EQ(resources.LoadSprite("art/dolls/body").asset,
            resources.LoadSprite("art/dolls/body").asset);

  // A changed file is not read again while cached.
  Write("Stages/Stage.json", R"({ "name": "Changed" })");
  // A second read of the file would give "Changed" here.
  EXPECT_EQ(MustLoad("Stages/Stage")->name(), "Stage");

  // Both trees come from the template loaded before the file was rewritten, so Instantiate must
  // work from the template and not from the disk.
  GameObject& a = resources.Instantiate(*first, rt.world());
  GameObject& b = resources.Instantiate(*first, rt.world());
  EXPECT_NE(&a, &b);
  // Only a is changed, after both trees exist. If the instances shared a transform or a collider,
  // b would show the 9s and 5s instead of the numbers from the file.
  a.transform().setLocalPosition({9, 9, 9});
  a.GetComponent<BoxCollider>()->setSize({5, 5, 5});
  EXPECT_TRUE(Near(b.transform().localPosition(), {1, 2, 3}));
  EXPECT_TRUE(Near(b.GetComponent<BoxCollider>()->size(), {2, 3, 1}));
  // Both share the one sprite.
  auto sprite = [](GameObject& root) {
    return root.transform().Find("Doll")->gameObject().GetComponent<SpriteRenderer>()->sprite();
  };
  EXPECT_EQ(sprite(a), sprite(b));
}

TEST_F(PrefabLoadingTest, InstancesGoUnderTheirParentWithTheTemplatesLocalPose) {
  auto prefab = MustLoad("Stages/Stage");
  ASSERT_TRUE(prefab);
  GameObject& holder = rt.world().CreateObject("Holder");
  // The holder has no parent, rotation or scale of its own, so the child's world position is a
  // plain sum: (10, 0, 0) + (1, 2, 3) = (11, 2, 3).
  holder.transform().setPosition({10, 0, 0});
  GameObject& stage = resources.Instantiate(*prefab, rt.world(), &holder.transform());
  EXPECT_EQ(stage.transform().parent(), &holder.transform());
  EXPECT_TRUE(Near(stage.transform().localPosition(), {1, 2, 3}));
  EXPECT_TRUE(Near(stage.transform().position(), {11, 2, 3}));
}

TEST_F(PrefabLoadingTest, TheRootIsNamedAfterItsFileUnlessItSaysOtherwise) {
  // Neither the root nor its child has a name. The root falls back to the last part of its path,
  // without folder and extension.
  Write("Views/SettingView.json", R"({ "children": [ {} ] })");
  auto prefab = MustLoad("Views/SettingView");
  ASSERT_TRUE(prefab);
  EXPECT_EQ(prefab->name(), "SettingView");
  GameObject& view = resources.Instantiate(*prefab, rt.world());
  // A child has no file to be named after, so it gets the general name.
  EXPECT_EQ(view.transform().GetChild(0)->gameObject().name(), "GameObject");
}

TEST(ResourcesTest, ReadsTheContentBesideTheProgramUnlessToldOtherwise) {
  Runtime rt;
  const std::filesystem::path root = Resources().contentRoot();
  EXPECT_EQ(root.filename(), "content");
  // Looks for the program in the folder that holds content, so the test depends on the executable
  // being called engine_tests.
  EXPECT_TRUE(std::filesystem::exists(root.parent_path() / "engine_tests"))
      << root << " is not beside the running program";

  TempFolder folder;
  // A root given in the options is returned as it was passed.
  EXPECT_EQ(Resources(ResourcesOptions{folder.path(), nullptr}).contentRoot(), folder.path());
}

}  // namespace
}  // namespace engine::test
