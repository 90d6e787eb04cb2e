/*
 * Gives the registry one table that ties content keys to the pieces of HudView, so a heads-up
 * display laid out in content can be connected to the code that drives it. Unlike the widgets'
 * tables, each key names a single member, with no getter and setter pair.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/content/UiContentTypesParts.h"
#include "game/ui/AnimateText.h"
#include "game/ui/HudView.h"
#include "game/ui/LevelSelectList.h"
#include "game/ui/TagController.h"
#include "game/ui/Toast.h"

namespace game::ui_types {

void RegisterHudView(engine::ComponentRegistry& types) {
  // Each key is spelled like its member, but only the string matters to content: a member can be
  // renamed in C++ while its key stays. A new piece needs both a member in HudView and a line
  // here. No validator is added in this function, so it sets no rule on which pieces must be
  // filled in.
  types.RegisterComponent<HudView>("HudView")
      .Field("popup", &HudView::popup)
      .Field("frontLayer", &HudView::frontLayer)
      .Field("toast", &HudView::toast)
      .Field("clickEffect", &HudView::clickEffect)
      .Field("coinPanel", &HudView::coinPanel)
      .Field("textCoin", &HudView::textCoin)
      .Field("iconCoin", &HudView::iconCoin)
      .Field("btnCoin", &HudView::btnCoin)
      .Field("settingPanel", &HudView::settingPanel)
      .Field("btnSetting", &HudView::btnSetting)
      .Field("btnDailyReward", &HudView::btnDailyReward)
      .Field("btnCollection", &HudView::btnCollection)
      .Field("collectionBadge", &HudView::collectionBadge)
      .Field("tagController", &HudView::tagController)
      .Field("btnNextStory", &HudView::btnNextStory)
      .Field("btnBattle", &HudView::btnBattle)
      .Field("btnBuild", &HudView::btnBuild)
      .Field("dollHouseBadge", &HudView::dollHouseBadge)
      .Field("btnBack", &HudView::btnBack)
      .Field("btnSkip", &HudView::btnSkip)
      .Field("iconAds", &HudView::iconAds)
      .Field("btnNext", &HudView::btnNext)
      .Field("btnPrev", &HudView::btnPrev)
      .Field("txtTab", &HudView::txtTab)
      .Field("mask", &HudView::mask)
      .Field("handTut", &HudView::handTut)
      .Field("fakeBanner", &HudView::fakeBanner)
      .Field("scrollSelectLv", &HudView::scrollSelectLv)
      .Field("btnCheat", &HudView::btnCheat);
}

}  // namespace game::ui_types
