// The engine's own JSON assets (animation clips and controllers, materials,
// render textures) and the engine components that use them.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine::test {
namespace {

class EngineAssetsTest : public ContentTest {
 protected:
  // Writes a small chain of assets: the item's Animator names the controller, whose Twinkle state
  // names the clip, whose keys name the two pictures. The pictures differ in size as well as in
  // path. The Animator sits on the root, and the clip's track reaches the child by the path
  // "Star", so that child's name and the track's path must change together.
  void SetUp() override {
    WritePicture("art/ui/star_off.png", 2, 2);
    WritePicture("art/ui/star_on.png", 3, 3);
    Write("Anim/Twinkle.json", R"({ "type": "AnimationClip", "length": 1, "loop": true,
        "tracks": [ { "path": "Star", "property": "sprite",
                      "keys": [ { "time": 0, "sprite": "art/ui/star_off" },
                                { "time": 0.5, "sprite": "art/ui/star_on" } ] } ],
        "events": [ { "time": 0.5, "name": "On" } ] })");
    // Still has no clip, and the second transition has no "from". Both are accepted, and the tests
    // below count on it. Twinkle is the default state although Still is listed first.
    Write("Anim/Star.json", R"({ "type": "AnimatorController",
        "parameters": [ { "name": "Stop", "kind": "Trigger" },
                        { "name": "Lit", "kind": "Bool", "default": true } ],
        "layers": [ { "name": "Base", "defaultState": "Twinkle",
                      "states": [ { "name": "Still" }, { "name": "Twinkle", "clip": "Anim/Twinkle" } ],
                      "transitions": [ { "from": "Twinkle", "to": "Still", "triggers": ["Stop"] },
                                       { "to": "Twinkle", "bools": [ { "name": "Lit", "value": false } ] } ] } ] })");
    Write("Items/Star.json", R"({
        "components": [ { "type": "Animator", "controller": "Anim/Star", "speed": 2 } ],
        "children": [ { "name": "Star",
                        "components": [ { "type": "SpriteRenderer", "sprite": "art/ui/star_off" } ] } ] })");
  }
};

// Loads the clip before the controller, so that the controller's reference can be compared with a
// clip already held.
TEST_F(EngineAssetsTest, ClipsAndControllersLoadFromTheirFiles) {
  auto clip = resources.Load<AnimationClip>("Anim/Twinkle");
  ASSERT_TRUE(clip) << clip.ErrorText();
  EXPECT_EQ(clip->name(), "Twinkle");
  EXPECT_TRUE(clip->loop());
  ASSERT_EQ(clip->spriteTracks().size(), 1u);
  // A sprite key keeps the path text it was written with, next to whatever picture it leads to.
  EXPECT_EQ(clip->spriteTracks()[0].keys[1].sprite.name, "art/ui/star_on");

  auto controller = resources.Load<AnimatorController>("Anim/Star");
  ASSERT_TRUE(controller) << controller.ErrorText();
  ASSERT_NE(controller->FindParameter("Lit"), nullptr);
  EXPECT_TRUE(controller->FindParameter("Lit")->defaultValue);
  EXPECT_EQ(controller->layer(0).defaultState, "Twinkle");
  ASSERT_NE(controller->FindState("Twinkle"), nullptr);
  EXPECT_EQ(controller->FindState("Twinkle")->clip, clip.asset) << "the clip is shared";
  // A state without a clip is valid and has a null pointer here, so code that plays states must
  // check for it.
  EXPECT_EQ(controller->FindState("Still")->clip, nullptr);
  EXPECT_EQ(controller->layer(0).transitions.size(), 2u);
}

TEST_F(EngineAssetsTest, AnAnimatorFromATemplateShowsSpritesByPath) {
  auto prefab = MustLoad("Items/Star");
  ASSERT_TRUE(prefab);
  GameObject& item = resources.Instantiate(*prefab, rt.world());
  auto* animator = item.GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
  // No Advance has run yet, so the default state is entered by the time Instantiate returns. Lit
  // defaults to true, so the transition that wants it false plays no part.
  EXPECT_TRUE(animator->IsInState("Twinkle"));

  auto* star = item.transform().Find("Star")->gameObject().GetComponent<SpriteRenderer>();
  // Without the speed, 0.3 s would stop short of the key at 0.5 and leave star_off showing, so
  // this line also proves that the speed read from the file is applied.
  animator->Advance(0.3f);  // 0.6 s of clip at speed 2: the "on" key
  EXPECT_EQ(star->sprite(), resources.LoadSprite("art/ui/star_on").asset);

  // A copy plays the same shared controller.
  GameObject& copy = resources.Instantiate(item);
  auto* copiedAnimator = copy.GetComponent<Animator>();
  ASSERT_NE(copiedAnimator, nullptr);
  // The controller is compared by address: copying an object duplicates its components but not the
  // assets they point to.
  EXPECT_EQ(copiedAnimator->controller(), animator->controller());
  EXPECT_FLOAT_EQ(copiedAnimator->speed(), 2.0f);
  auto* copiedStar = copy.transform().Find("Star")->gameObject().GetComponent<SpriteRenderer>();
  // Clears the sprite first, because the copy may already show star_on from the item it was made
  // from. After this, only the copied animator writing to its own child can bring it back.
  copiedStar->setSprite(nullptr);
  // A clock that starts at 0 reaches 0.3 * 2 = 0.6 and shows star_on. Had the copy carried on from
  // the item's 0.6, it would reach 1.2, wrap to 0.2 in the looping clip of length 1, and show
  // star_off.
  copiedAnimator->Advance(0.3f);
  EXPECT_EQ(copiedStar->sprite(), resources.LoadSprite("art/ui/star_on").asset)
      << "the copy resolves sprite keys too";
}

// Both tracks are broken in different ways, and one load must report both. Reading goes on after
// the first problem, so a content author sees the whole list at once.
TEST_F(EngineAssetsTest, ClipsNamingMissingSpritesAreRejected) {
  Write("Anim/Bad.json", R"({ "type": "AnimationClip",
      "tracks": [ { "path": "", "property": "sprite", "keys": [ { "time": 0, "sprite": "art/gone" } ] },
                  { "path": "", "property": "alpha", "keys": [ { "time": 0, "value": "x" } ] } ] })");
  auto clip = resources.Load<AnimationClip>("Anim/Bad");
  EXPECT_FALSE(clip);
  // Each message gives the file, then the path to the value inside it, with list indexes counted
  // from 0.
  const std::string text = clip.ErrorText();
  EXPECT_NE(text.find("Anim/Bad.json: tracks[0].keys[0].sprite: no sprite \"art/gone\""),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Anim/Bad.json: tracks[1].keys[0].value: expected a number"),
            std::string::npos)
      << text;

  // The clip format has no "type"; plain sprite names are the game's business.
  Write("Anim/Untyped.json", R"({ "length": 1, "tracks": [ { "path": "", "property": "sprite",
      "keys": [ { "time": 0, "sprite": "Click" }, { "time": 1, "sprite": "art/ui/star_on" } ] } ] })");
  // "Click" has no picture in this folder and still loads, whereas "art/gone" above was refused. A
  // clip may also leave out "type" altogether.
  EXPECT_TRUE(resources.Load<AnimationClip>("Anim/Untyped"));
  // Leaving "type" out is allowed, but a wrong one is not: when present, it must match the asset
  // being loaded.
  Write("Anim/Mistyped.json", R"({ "type": "Material", "length": 1 })");
  EXPECT_NE(resources.Load<AnimationClip>("Anim/Mistyped")
                .ErrorText()
                .find("Anim/Mistyped.json: type: expected \"AnimationClip\", not \"Material\""),
            std::string::npos);
}

// Two instances of one prefab must point to the same material, so a change made through one of
// them would show on both. The material and the render texture are named by path in the template,
// like sprites.
TEST_F(EngineAssetsTest, MaterialsAndRenderTexturesAreSharedAssets) {
  Write("Materials/Split.json", R"({ "type": "Material", "effect": "Split",
      "floats": { "_Percent": 0.25 }, "colors": { "_DividerColor": "#FF0000FF" },
      "textures": { "_MainTex": "art/ui/star_on" } })");
  Write("Photo/Target.json", R"({ "type": "RenderTexture", "size": [106, 204] })");
  Write("Items/Photo.json", R"({ "components": [
      { "type": "SpriteRenderer", "material": "Materials/Split" },
      { "type": "CameraTarget", "texture": "Photo/Target" } ] })");
  auto prefab = MustLoad("Items/Photo");
  ASSERT_TRUE(prefab);
  GameObject& a = resources.Instantiate(*prefab, rt.world());
  GameObject& b = resources.Instantiate(*prefab, rt.world());
  const auto& material = a.GetComponent<SpriteRenderer>()->material();
  ASSERT_TRUE(material);
  EXPECT_EQ(material->effect(), MaterialEffect::Split);
  EXPECT_FLOAT_EQ(material->GetFloat(Material::kPercent), 0.25f);
  // Colours are written as two hex digits a channel, red first and alpha last: FF is 255, which
  // becomes 1.0, and 00 becomes 0.
  EXPECT_EQ(material->GetColor(Material::kDividerColor), glm::vec4(1, 0, 0, 1));
  // star_on is loaded as a Texture here, while other tests load the same path as a Sprite; the
  // type given to Load decides which one comes back.
  EXPECT_EQ(material->GetTexture(Material::kMainTex),
            resources.Load<Texture>("art/ui/star_on").asset);
  EXPECT_EQ(b.GetComponent<SpriteRenderer>()->material(), material);
  const auto& texture = a.GetComponent<CameraTarget>()->texture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->size(), glm::ivec2(106, 204));
}

// A bad registration throws std::logic_error as soon as the field is added. Mistakes in content
// files are instead returned in the errors of a load.
TEST_F(EngineAssetsTest, TypeIsNoFieldName) {
  // "type" says which component or data asset an entry is, so no field of
  // theirs may use it (the image's type is "imageType").
  EXPECT_THROW(resources.types().RegisterComponent<Probe>("Probe").Field("type", &Probe::count),
               std::logic_error);
  EXPECT_THROW(resources.types()
                   .RegisterDataAsset<CatalogAsset>("CatalogAsset")
                   .Field("type", &CatalogAsset::catalogId),
               std::logic_error);
  // The fixture has registered Step already, so this also shows that registering it again does not
  // throw.
  EXPECT_NO_THROW(
      resources.types().RegisterStruct<Probe::Step>("Step").Field("type", &Probe::Step::name))
      << "records have no type key";
}

// Builds a whole view from one file and checks values, enums and references, then copies the live
// view to see that its references move with it. Paths in reference fields start at the template's
// root, not at the object that holds them: the Button on Ok names its label "Ok/Label", not
// "Label".
TEST_F(EngineAssetsTest, InterfaceTemplatesBuildWorkingViews) {
  Write("Views/Popup.json", R"({
      "components": [ { "type": "Canvas", "renderMode": "ScreenCamera", "worldCamera": "Cam",
                        "sortingOrder": 4 },
                      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1] } ],
      "children": [
        { "name": "Cam", "components": [ { "type": "Camera" } ] },
        { "name": "Ok", "components": [
            { "type": "RectTransform", "anchoredPosition": [10, 20], "sizeDelta": [200, 80] },
            { "type": "Image", "sprite": "art/ui/star_on", "imageType": "Filled", "fillAmount": 0.5 },
            { "type": "Button", "targetGraphic": "Ok/Label", "pressedScale": 0.9 } ],
          "children": [ { "name": "Label", "components": [
            { "type": "RectTransform" },
            { "type": "Text", "text": "OK", "horizontalAlignment": "Center",
              "verticalAlignment": "Bottom", "color": "#00FF00FF", "minFontSize": 24 } ] } ] } ] })");
  auto popup = MustLoad("Views/Popup");
  ASSERT_TRUE(popup);
  GameObject& view = resources.Instantiate(*popup, rt.world());
  auto* canvas = view.GetComponent<ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode(), ui::CanvasRenderMode::ScreenCamera);
  // The reference was written as the name of a child object, and the field's type decides which
  // component of that child is taken.
  EXPECT_EQ(canvas->worldCamera(),
            view.transform().Find("Cam")->gameObject().GetComponent<Camera>());
  EXPECT_EQ(canvas->sortingOrder(), 4);

  GameObject& ok = view.transform().Find("Ok")->gameObject();
  EXPECT_EQ(ok.GetComponent<ui::RectTransform>()->anchoredPosition(), glm::vec2(10, 20));
  EXPECT_EQ(ok.GetComponent<ui::RectTransform>()->sizeDelta(), glm::vec2(200, 80));
  EXPECT_EQ(ok.GetComponent<ui::Image>()->type(), ui::ImageType::Filled);
  EXPECT_FLOAT_EQ(ok.GetComponent<ui::Image>()->fillAmount(), 0.5f);
  auto* label = view.transform().Find("Ok/Label")->gameObject().GetComponent<ui::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(ok.GetComponent<ui::Button>()->targetGraphic(), label)
      << "a Graphic reference finds the Text, a kind of Graphic";
  EXPECT_EQ(label->text(), "OK");
  EXPECT_EQ(label->horizontalAlignment(), HorizontalAlignment::Center);
  EXPECT_EQ(label->verticalAlignment(), VerticalAlignment::Bottom);
  EXPECT_EQ(label->color(), glm::vec4(0, 1, 0, 1));
  EXPECT_FLOAT_EQ(label->minFontSize(), 24.0f) << "a label may shrink to fit its translations";

  // The view's references lead inside the view itself, so a copy must point to its own children.
  // Were the pointers copied as they are, the new button would act on the old label, and both
  // canvases would use the first camera.
  GameObject& copy = resources.Instantiate(view);
  auto* copiedLabel = copy.transform().Find("Ok/Label")->gameObject().GetComponent<ui::Text>();
  EXPECT_EQ(copy.transform().Find("Ok")->gameObject().GetComponent<ui::Button>()->targetGraphic(),
            copiedLabel);
  EXPECT_EQ(copiedLabel->verticalAlignment(), VerticalAlignment::Bottom);
  // The root's reference to a child is redirected in the same way as the one between Ok and its
  // label.
  EXPECT_EQ(copy.GetComponent<ui::Canvas>()->worldCamera(),
            copy.transform().Find("Cam")->gameObject().GetComponent<Camera>());
}

}  // namespace
}  // namespace engine::test
