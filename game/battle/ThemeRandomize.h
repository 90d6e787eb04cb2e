#pragma once
// The theme draw at the start of a battle: two boxes spin like slot
// machines and stop on the two themes of this battle; a slash cuts across
// and the boxes give way to the split background.
//
// The first three battles always draw the same pairs (FIXED_DATA, by the
// stored battle count), so every player meets the same first themes; later
// battles draw two distinct themes at random. The list of emblems needs at
// least six entries: the left box spins past list[2..4] and the right one
// past list[3..5].
//
// It talks to the battle through ThemeRandomizeLinks; an empty link does
// nothing.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class ItemRoller;

struct ThemeRandomizeLinks {
  // The two drawn theme numbers, left then right.
  std::function<void(std::array<int, 2>)> loadBattleTheme;
  // The rollers have settled and the boxes are fading: bring the halves in.
  std::function<void()> revealBgSelector;
};

class ThemeRandomize : public engine::Component {
 public:
  // Theme pairs (left, right) of the first three battles.
  static constexpr std::array<std::array<int, 2>, 3> FIXED_DATA{{{2, 1}, {0, 3}, {4, 5}}};
  // Fewest emblems the draw works with.
  static constexpr int MIN_THEMES = 6;
  // Placements of the layout with a medium-rectangle advert below.
  static constexpr glm::vec2 POS_TEXT_REVEAL{0.0f, 145.0f};
  static constexpr glm::vec2 POS_BOX_LEFT{-210.0f, -235.0f};
  static constexpr glm::vec2 POS_BOX_RIGHT{210.0f, -235.0f};
  static constexpr glm::vec2 POS_TEXT_STYLE{0.0f, 350.0f};
  static constexpr glm::vec2 POS_TEXT_VS{0.0f, -235.0f};
  // The slash's start, its flight, and the glow after it lands.
  static constexpr glm::vec2 SLASH_START{-237.0f, 1927.0f};
  static constexpr float SLASH_SECONDS = 0.1f;
  static constexpr float GLOW_FADE_SECONDS = 1.5f;
  static constexpr float GLOW_GROW_SECONDS = 1.0f;
  static constexpr float GLOW_SCALE = 10.0f;
  // From the tap to the slash: the rollers settle (3.375 s) with a little to
  // spare.
  static constexpr double SETTLE_SECONDS = 3.75;
  static constexpr float FADE_SECONDS = 0.5f;

  void SetLinks(ThemeRandomizeLinks links) { links_ = std::move(links); }

  // Draws this battle's two themes, sets the boxes up and tells the battle.
  void GenerateBg();
  // The reveal button: spins both boxes and plays the slash. Ignored unless
  // the draw is ready; the button hides at the first tap.
  void OnClickReveal();
  bool IsReady() const { return isReady_; }

  // Theme numbers 0..count-1 in drawn order: shuffled, with the fixed pair
  // of the first three battles (by `battleCount` before this one) in front.
  static std::vector<int> RandomizeListIndex(int count, int battleCount);
  // The order of the last draw.
  const std::vector<int>& drawnList() const { return drawnList_; }

  // --- Content ------------------------------------------------------------------
  const std::vector<std::shared_ptr<engine::Sprite>>& listTheme() const { return listTheme_; }
  void setListTheme(std::vector<std::shared_ptr<engine::Sprite>> emblems) {
    listTheme_ = std::move(emblems);
  }
  const std::array<engine::Handle<ItemRoller>, 2>& itemRoller() const { return itemRoller_; }
  void setItemRoller(std::array<engine::Handle<ItemRoller>, 2> rollers) {
    itemRoller_ = std::move(rollers);
  }
  engine::GameObject* btnReveal() const { return btnReveal_.get(); }
  // The button's tap calls OnClickReveal.
  void setBtnReveal(engine::GameObject* button);
  engine::ui::Image* slash() const { return slash_.get(); }
  void setSlash(engine::ui::Image* image) { slash_ = image; }
  engine::ui::Image* slashGlow() const { return slashGlow_.get(); }
  void setSlashGlow(engine::ui::Image* image) { slashGlow_ = image; }
  const std::array<engine::Handle<engine::ui::CanvasGroup>, 2>& boxGroup() const {
    return boxGroup_;
  }
  void setBoxGroup(std::array<engine::Handle<engine::ui::CanvasGroup>, 2> groups) {
    boxGroup_ = std::move(groups);
  }
  engine::GameObject* textVs() const { return textVs_.get(); }
  void setTextVs(engine::GameObject* caption) { textVs_ = caption; }
  const std::array<engine::Handle<engine::ui::RectTransform>, 2>& rectTextStyle() const {
    return rectTextStyle_;
  }
  void setRectTextStyle(std::array<engine::Handle<engine::ui::RectTransform>, 2> captions) {
    rectTextStyle_ = std::move(captions);
  }
  engine::ui::RectTransform* rectTextReveal() const { return rectTextReveal_.get(); }
  void setRectTextReveal(engine::ui::RectTransform* caption) { rectTextReveal_ = caption; }

 protected:
  // The reveal button is wired once the whole panel exists.
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine FinishAnimation();
  void ShowSlash();
  void HideSlash();
  void SetupUIShowMrec();
  void KillTweens();

  std::vector<std::shared_ptr<engine::Sprite>> listTheme_;
  std::array<engine::Handle<ItemRoller>, 2> itemRoller_;
  engine::Handle<engine::GameObject> btnReveal_;
  engine::Handle<engine::ui::Image> slash_;
  engine::Handle<engine::ui::Image> slashGlow_;
  std::array<engine::Handle<engine::ui::CanvasGroup>, 2> boxGroup_;
  engine::Handle<engine::GameObject> textVs_;
  std::array<engine::Handle<engine::ui::RectTransform>, 2> rectTextStyle_;
  engine::Handle<engine::ui::RectTransform> rectTextReveal_;

  engine::Subscription revealClick_;
  ThemeRandomizeLinks links_;
  std::vector<int> drawnList_;
  bool isReady_ = false;
  engine::RoutineHandle finishing_;
};

}  // namespace game
