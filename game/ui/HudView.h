#pragma once
// The pieces of the heads-up display as its template lays them out
// (content/Prefabs/Hud.json): the component on the template's root names
// each piece by its path in the template, and the UI manager drives them
// through it. Every reference may be empty (a template without that piece);
// the manager then leaves that piece alone.

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace game {

class AnimateText;
class LevelSelectList;
class TagController;
class Toast;

class HudView : public engine::Component {
 public:
  // Parent of the flying coins.
  engine::Handle<engine::GameObject> popup;
  // Parent of the toasts, above the rest of the display.
  engine::Handle<engine::GameObject> frontLayer;
  // Templates, kept hidden: one toast per message, one ring per tap.
  engine::Handle<Toast> toast;
  engine::Handle<engine::GameObject> clickEffect;

  // The coin counter block, its number, its icon (where flying coins land)
  // and the coin pill the top row hides and shows.
  engine::Handle<engine::GameObject> coinPanel;
  engine::Handle<AnimateText> textCoin;
  engine::Handle<engine::GameObject> iconCoin;
  engine::Handle<engine::GameObject> btnCoin;

  // The settings block and its button.
  engine::Handle<engine::GameObject> settingPanel;
  engine::Handle<engine::ui::Button> btnSetting;
  // The daily-reward button; its first child is the ready badge.
  engine::Handle<engine::ui::Button> btnDailyReward;
  // The collection button and its badge: a pack has opened since the
  // collection was last looked at.
  engine::Handle<engine::ui::Button> btnCollection;
  engine::Handle<engine::GameObject> collectionBadge;

  engine::Handle<TagController> tagController;

  engine::Handle<engine::ui::Button> btnNextStory;
  engine::Handle<engine::ui::Button> btnBattle;
  engine::Handle<engine::ui::Button> btnBuild;
  // The doll house's badge on its button: a room has opened since the last
  // visit (the application manager shows and hides it).
  engine::Handle<engine::GameObject> dollHouseBadge;
  engine::Handle<engine::ui::Button> btnBack;
  engine::Handle<engine::ui::Button> btnSkip;
  engine::Handle<engine::GameObject> iconAds;
  engine::Handle<engine::ui::Button> btnNext;
  engine::Handle<engine::ui::Button> btnPrev;

  engine::Handle<engine::GameObject> txtTab;
  engine::Handle<engine::GameObject> mask;
  engine::Handle<engine::GameObject> handTut;
  engine::Handle<engine::GameObject> fakeBanner;

  // The designers' level list and the button that opens it (developer runs).
  engine::Handle<LevelSelectList> scrollSelectLv;
  engine::Handle<engine::ui::Button> btnCheat;
};

}  // namespace game
