// A picture that differs by language: the language's picture at its own
// size, its children moved across to their places for the language, and
// itself too when it has places of its own.

#include <gtest/gtest.h>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UserData.h"
#include "game/localization/Languages.h"
#include "game/localization/UIImageLanguage.h"
#include "tests/game/localization/LocalizationFixture.h"

namespace game {
namespace {

// The size is in pixels. The tests expect the same numbers in sizeDelta, so a picture of 120 by 40
// gives a rectangle of 120 by 40.
std::shared_ptr<engine::Sprite> Picture(int width, int height) {
  return engine::Sprite::Create(engine::Texture::FromImage(engine::Image(width, height)), 100.0f);
}

// Start() has to run before the title is shown, and the title is built hidden, so a test decides
// when it first appears.
class UIImageLanguageTest : public LocalizationFixture {
 protected:
  // A title picture per language, each of its own width, with a badge.
  UIImageLanguage& Title() {
    engine::GameObject& object = world.CreateObject("Title");
    // Inactive while it is put together, so that the component first shows with its pictures and
    // places already set. The caller activates it.
    object.SetActive(false);
    engine::ui::RequireRectTransform(object);
    image = &object.AddComponent<engine::ui::Image>();
    badge = &world.CreateObject("Badge", &object.transform());
    // Y and z differ from the zeros in the places below, so a test notices if more than x is
    // moved.
    badge->transform().setLocalPosition({5.0f, 7.0f, 1.0f});
    auto& title = object.AddComponent<UIImageLanguage>();
    // The widths are 100, 110, 120, 130 and 140, which lets a size tell the language. The pictures
    // are appended to a member, so this helper is meant for one call per test; a second would make
    // the list ten long.
    for (int id = 0; id < language::COUNT; ++id) pictures.push_back(Picture(100 + 10 * id, 40));
    title.setImageSpriteData(pictures);
    // The handle points to the badge, and its five places are indexed by language id: Russian, id
    // 2, puts it at x 30.
    title.setListChild({{engine::Handle<engine::GameObject>(badge),
                         {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}}}});
    return title;
  }

  UIImageLanguage::SpriteList pictures;
  engine::ui::Image* image = nullptr;
  engine::GameObject* badge = nullptr;
};

TEST_F(UIImageLanguageTest, ShowsTheLanguagesPictureAndMovesItsChildrenAcross) {
  Localization& localization = Start();
  localization.ChangeLanguage(language::RUSSIAN);
  UIImageLanguage& title = Title();
  title.gameObject().SetActive(true);
  EXPECT_EQ(image->sprite(), pictures[language::RUSSIAN]);
  EXPECT_EQ(engine::ui::RequireRectTransform(title.gameObject()).sizeDelta(), glm::vec2(120, 40));
  // Only x comes from the place for Russian, {30, 0, 0}. The badge keeps its own y of 7 and z of
  // 1.
  EXPECT_EQ(badge->transform().localPosition(), glm::vec3(30.0f, 7.0f, 1.0f));

  // The title is visible now, so the announced change has to update picture, size and badge before
  // the call returns.
  localization.ChangeLanguage(language::INDONESIAN);
  EXPECT_EQ(image->sprite(), pictures[language::INDONESIAN]);
  EXPECT_EQ(engine::ui::RequireRectTransform(title.gameObject()).sizeDelta(), glm::vec2(140, 40));
  EXPECT_EQ(badge->transform().localPosition(), glm::vec3(50.0f, 7.0f, 1.0f));
}

TEST_F(UIImageLanguageTest, WithoutPlacesOfItsOwnItStaysWhereItIs) {
  Localization& localization = Start();
  UIImageLanguage& title = Title();
  title.transform().setLocalPosition({3.0f, 4.0f, 0.0f});
  title.gameObject().SetActive(true);
  localization.ChangeLanguage(language::VIETNAMESE);
  EXPECT_EQ(title.transform().localPosition(), glm::vec3(3.0f, 4.0f, 0.0f));

  // Places for the title itself, given while it is shown. Portuguese is id 3, so x becomes -4,
  // while the 9s show that y and z of a place are not used.
  title.setListPos({{-1, 9, 9}, {-2, 9, 9}, {-3, 9, 9}, {-4, 9, 9}, {-5, 9, 9}});
  localization.ChangeLanguage(language::PORTUGUESE);
  EXPECT_EQ(title.transform().localPosition(), glm::vec3(-4.0f, 4.0f, 0.0f)) << "x only";
}

TEST_F(UIImageLanguageTest, AHiddenPictureIsRightWhenShownAgain) {
  Localization& localization = Start();
  UIImageLanguage& title = Title();
  title.gameObject().SetActive(true);
  title.gameObject().SetActive(false);
  // Two changes happen while the title is hidden, the second without an announcement. Showing it
  // must read the language stored at that moment: Vietnamese, not the Russian or Portuguese of an
  // earlier message or start.
  localization.ChangeLanguage(language::PORTUGUESE);
  UserData::SetLanguageId(language::VIETNAMESE);  // changed while hidden, unannounced
  title.gameObject().SetActive(true);
  EXPECT_EQ(image->sprite(), pictures[language::VIETNAMESE]);
}

// The child is named by its path below the title, and the name has to find the Badge that the same
// template builds under "children".
TEST_F(UIImageLanguageTest, ATemplateNamesItsChildrenByPath) {
  Write("Templates/Title.json", R"({ "name": "Title", "components": [
      { "type": "RectTransform" }, { "type": "Image" },
      { "type": "UIImageLanguage",
        "listChild": [ { "child": "Badge",
                         "childPos": [[1, 0, 0], [2, 0, 0], [3, 0, 0], [4, 0, 0], [5, 0, 0]] } ],
        "listPos": [[10, 0, 0], [20, 0, 0], [30, 0, 0], [40, 0, 0], [50, 0, 0]] } ],
    "children": [ { "name": "Badge", "components": [] } ] })");
  Localization& localization = Start();
  localization.ChangeLanguage(language::RUSSIAN);
  auto prefab = rt.resources()->Load<engine::Prefab>("Templates/Title");
  ASSERT_TRUE(prefab) << prefab.ErrorText();
  engine::GameObject& title = rt.resources()->Instantiate(*prefab, world);
  // Russian is id 2, so the title takes x 30 and the badge x 3 from the third entries. No change
  // of language follows the instantiation, so the places are applied as the object comes up.
  EXPECT_FLOAT_EQ(title.transform().localPosition().x, 30.0f);
  // An assertion that ends the test, because the next line follows the pointer to the first child.
  ASSERT_EQ(title.transform().childCount(), 1);
  EXPECT_FLOAT_EQ(title.transform().GetChild(0)->localPosition().x, 3.0f);
}

}  // namespace
}  // namespace game
