/*
 * Tells the component registry how content reads and writes the widgets of the battle screens.
 * RegisterBattleScreens at the end is the one entry point outside the unnamed namespace, and it
 * runs one registration function per group of types. A field pairs a content name with a getter
 * and a setter, and a plain accessor pair is passed straight through. Where the widget's own form
 * differs from what content holds, lambdas convert on the way: fixed arrays of handles become
 * lists of pointers, and curves become lists of keys. The template helpers and BattleCurveKeys
 * hold the conversions that several widgets share.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/AnimationCurve.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "game/battle/BattleResultUI.h"
#include "game/battle/BattleUI.h"
#include "game/battle/BgSplit.h"
#include "game/battle/ItemInspector.h"
#include "game/battle/ItemRoller.h"
#include "game/battle/ThemeRandomize.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/ui/AnimateText.h"

namespace game::scene_types {
namespace {

// Content writes fixed-size lists as JSON lists; these carry them to and
// from the widgets' arrays (extra entries are left out, missing ones empty).
template <class T, size_t N>
std::vector<T*> ListOfBattleHandles(const std::array<engine::Handle<T>, N>& handles) {
  // The list gets one entry per slot, N in total, in slot order. Empty slots are not skipped, so
  // an entry's place in the list still tells which slot it belongs to when the list is read back.
  std::vector<T*> list;
  for (const auto& handle : handles) list.push_back(handle.get());
  return list;
}

// Builds a whole new array instead of patching an old one, so a short list clears the slots it
// does not reach. With N = 2, a list of one pointer fills slot 0 and leaves slot 1 an empty
// handle, while a list of three loses its third entry. N cannot be deduced from a vector, which is
// why callers spell out both template arguments.
template <class T, size_t N>
std::array<engine::Handle<T>, N> BattleHandlesOf(const std::vector<T*>& list) {
  std::array<engine::Handle<T>, N> handles;
  // The bound is the smaller of the two sizes, so neither the array nor the list is indexed past
  // its end. An empty list skips the loop.
  for (size_t i = 0; i < std::min(N, list.size()); ++i) handles[i] = list[i];
  return handles;
}

// A curve as content writes it: its keys.
struct BattleCurveKeys {
  // Only the keys are taken from the curve, so they are all that content can carry through this
  // pair of functions.
  static std::vector<engine::Keyframe> Of(const engine::AnimationCurve& curve) {
    return curve.keys();
  }
  // Takes the keys by value so the caller can move its list in, and the curve is built without
  // copying them again.
  static engine::AnimationCurve From(std::vector<engine::Keyframe> keys) {
    return engine::AnimationCurve(std::move(keys));
  }
};

void RegisterBattleRecords(engine::ComponentRegistry& types) {
  // Curve keys are the engine's own "Keyframe" records.
  types.RegisterStruct<UIGroup>("UIGroup")
      .Field("Object", &UIGroup::Object)
      .Field("Rect", &UIGroup::Rect)
      .Field("TextName", &UIGroup::TextName)
      .Field("TextPoint", &UIGroup::TextPoint)
      .Field("Effect", &UIGroup::Effect);
}

void RegisterItemRoller(engine::ComponentRegistry& types) {
  types.RegisterComponent<ItemRoller>("ItemRoller")
      .Field(
          "listPropImg",
          [](const ItemRoller& roller) {
            // The roller's images have no fixed count, so the list is as long as the roller's own
            // and no helper with an N is used.
            std::vector<engine::ui::Image*> list;
            for (const auto& image : roller.listPropImg()) list.push_back(image.get());
            return list;
          },
          [](ItemRoller& roller, std::vector<engine::ui::Image*> list) {
            // The iterator pair builds the container the setter expects, turning each raw pointer
            // into its element type. Entries are neither dropped nor padded here.
            roller.setListPropImg({list.begin(), list.end()});
          })
      .Field("mainImg", &ItemRoller::mainImg, &ItemRoller::setMainImg)
      .Field("loopProp", &ItemRoller::loopProp, &ItemRoller::setLoopProp)
      .Field("direction", &ItemRoller::direction, &ItemRoller::setDirection)
      .Field(
          "curve", [](const ItemRoller& roller) { return BattleCurveKeys::Of(roller.curve()); },
          [](ItemRoller& roller, std::vector<engine::Keyframe> keys) {
            // Replaces the roller's whole curve. Keys are not merged with those it had before.
            roller.setCurve(BattleCurveKeys::From(std::move(keys)));
          })
      .Field("coverGroup", &ItemRoller::coverGroup, &ItemRoller::setCoverGroup)
      .Field("totalRoll", &ItemRoller::totalRoll, &ItemRoller::setTotalRoll)
      .Field("flash", &ItemRoller::flash, &ItemRoller::setFlash)
      .Field("rect", &ItemRoller::rect, &ItemRoller::setRect)
      .Field("blurMat", &ItemRoller::blurMat, &ItemRoller::setBlurMat);
}

void RegisterItemInspector(engine::ComponentRegistry& types) {
  types.RegisterComponent<ItemInspector>("ItemInspector")
      .Field("previewImg", &ItemInspector::previewImg, &ItemInspector::setPreviewImg)
      .Field("bgImg", &ItemInspector::bgImg, &ItemInspector::setBgImg)
      .Field("canvas", &ItemInspector::canvas, &ItemInspector::setCanvas);
}

void RegisterThemeRandomize(engine::ComponentRegistry& types) {
  types.RegisterComponent<ThemeRandomize>("ThemeRandomize")
      .Field("listTheme", &ThemeRandomize::listTheme, &ThemeRandomize::setListTheme)
      .Field(
          "itemRoller",
          [](const ThemeRandomize& draw) { return ListOfBattleHandles(draw.itemRoller()); },
          [](ThemeRandomize& draw, std::vector<ItemRoller*> list) {
            // The 2 must match the size of the array that setItemRoller takes, and a different
            // size would not convert.
            draw.setItemRoller(BattleHandlesOf<ItemRoller, 2>(list));
          })
      .Field("btnReveal", &ThemeRandomize::btnReveal, &ThemeRandomize::setBtnReveal)
      .Field("slash", &ThemeRandomize::slash, &ThemeRandomize::setSlash)
      .Field("slashGlow", &ThemeRandomize::slashGlow, &ThemeRandomize::setSlashGlow)
      .Field(
          "boxGroup",
          [](const ThemeRandomize& draw) { return ListOfBattleHandles(draw.boxGroup()); },
          [](ThemeRandomize& draw, std::vector<engine::ui::CanvasGroup*> list) {
            draw.setBoxGroup(BattleHandlesOf<engine::ui::CanvasGroup, 2>(list));
          })
      .Field("textVs", &ThemeRandomize::textVs, &ThemeRandomize::setTextVs)
      .Field(
          "rectTextStyle",
          [](const ThemeRandomize& draw) { return ListOfBattleHandles(draw.rectTextStyle()); },
          [](ThemeRandomize& draw, std::vector<engine::ui::RectTransform*> list) {
            draw.setRectTextStyle(BattleHandlesOf<engine::ui::RectTransform, 2>(list));
          })
      .Field("rectTextReveal", &ThemeRandomize::rectTextReveal, &ThemeRandomize::setRectTextReveal);
}

void RegisterBgSplit(engine::ComponentRegistry& types) {
  types.RegisterComponent<BgSplit>("BgSplit")
      .Field(
          "range",
          [](const BgSplit& half) {
            // The two iterators come from separate calls, so range() has to return a reference to
            // one and the same array for them to form a valid pair.
            return std::vector<float>(half.range().begin(), half.range().end());
          },
          [](BgSplit& half, std::vector<float> range) {
            // Starts from the range the component already has, unlike the handle lists, so a short
            // list keeps the values it does not mention. If the range is {0.2, 0.8} and content
            // gives {0.5}, the result is {0.5, 0.8}. An empty list changes nothing, and a third
            // value is ignored.
            std::array<float, 2> values = half.range();
            for (size_t i = 0; i < std::min<size_t>(2, range.size()); ++i) values[i] = range[i];
            half.setRange(values);
          })
      .Field("btnSelect", &BgSplit::btnSelect, &BgSplit::setBtnSelect)
      .Field(
          "curve", [](const BgSplit& half) { return BattleCurveKeys::Of(half.curve()); },
          [](BgSplit& half, std::vector<engine::Keyframe> keys) {
            half.setCurve(BattleCurveKeys::From(std::move(keys)));
          });
}

void RegisterBattleUI(engine::ComponentRegistry& types) {
  types.RegisterComponent<BattleUI>("BattleUI")
      .Field(
          "group",
          [](const BattleUI& header) {
            return std::vector<UIGroup>(header.group().begin(), header.group().end());
          },
          [](BattleUI& header, std::vector<UIGroup> list) {
            // Starts from default groups, not from the ones the header has, so a list with one
            // entry resets the second group to its defaults. Entries past the second are left out.
            std::array<UIGroup, 2> groups;
            for (size_t i = 0; i < std::min<size_t>(2, list.size()); ++i) groups[i] = list[i];
            header.setGroup(std::move(groups));
          })
      .Field("battleGroup", &BattleUI::battleGroup, &BattleUI::setBattleGroup)
      .Field("versusIcon", &BattleUI::versusIcon, &BattleUI::setVersusIcon);
}

void RegisterBattleResultUI(engine::ComponentRegistry& types) {
  types.RegisterComponent<BattleResultUI>("BattleResultUI")
      .Field("resultBanner", &BattleResultUI::resultBanner, &BattleResultUI::setResultBanner)
      .Field("resultBannerMrec", &BattleResultUI::resultBannerMrec,
             &BattleResultUI::setResultBannerMrec)
      .Field("buttons", &BattleResultUI::buttons, &BattleResultUI::setButtons)
      .Field("confeti", &BattleResultUI::confeti, &BattleResultUI::setConfeti)
      .Field(
          "flags", [](const BattleResultUI& panel) { return ListOfBattleHandles(panel.flags()); },
          [](BattleResultUI& panel, std::vector<engine::ui::Image*> list) {
            panel.setFlags(BattleHandlesOf<engine::ui::Image, 2>(list));
          })
      .Field("flag", &BattleResultUI::flag, &BattleResultUI::setFlag)
      .Field("rectBanner", &BattleResultUI::rectBanner, &BattleResultUI::setRectBanner)
      .Field("btnPlayStory", &BattleResultUI::btnPlayStory, &BattleResultUI::setBtnPlayStory)
      .Field("btnReplay", &BattleResultUI::btnReplay, &BattleResultUI::setBtnReplay);
}

}  // namespace

// The UIGroup record is registered ahead of BattleUI, whose "group" field is a list of those
// records. Another battle widget needs its own function above and a call here, since nothing else
// reaches the functions in the unnamed namespace.
void RegisterBattleScreens(engine::ComponentRegistry& types) {
  RegisterBattleRecords(types);
  RegisterItemRoller(types);
  RegisterItemInspector(types);
  RegisterThemeRandomize(types);
  RegisterBgSplit(types);
  RegisterBattleUI(types);
  RegisterBattleResultUI(types);
}

}  // namespace game::scene_types
