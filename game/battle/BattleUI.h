#pragma once
// The battle's header while the dolls are judged: both names on their
// plates, the versus icon between them and each side's running total, which
// grows as the score particles fly in from the boards.

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/PlayerNames.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class AnimateText;

// One side of the header: `[0]` the player, `[1]` the opponent.
struct UIGroup {
  engine::Handle<engine::GameObject> Object;
  engine::Handle<engine::ui::RectTransform> Rect;
  engine::Handle<engine::ui::Text> TextName;
  engine::Handle<AnimateText> TextPoint;
  engine::Handle<engine::ParticleEmitter> Effect;
};

class BattleUI : public engine::Component {
 public:
  // The player's own name label by language id.
  static constexpr std::array<std::string_view, 5> LOCALIZE_NAME = PLAYER_NAMES;
  static constexpr float FADE_DELAY = 0.5f;
  static constexpr float FADE_SECONDS = 1.0f;

  // Dress-up starts: the header hidden, both totals 0.
  void SetupBattleUIBegin();
  void SetupBotName(std::string name);
  // Judging starts: the header fades in and the versus icon spins in.
  void SetupBattleUISequence();
  void SetUpGroupInfo(int index, const std::string& name);
  // A score particle flies from `startPos` (world) to side `index`'s name;
  // when it lands the total grows by `value` and the side's effect plays.
  void UpdateScore(int index, glm::vec3 startPos, int value);
  void SetActiveVS(bool isActive);
  // Both plates back in their places.
  void ResetTagName();

  std::array<int, 2>& PlayerScore() { return playerScore_; }
  const std::array<int, 2>& PlayerScore() const { return playerScore_; }
  engine::ui::CanvasGroup* Group() const { return battleGroup_.get(); }
  const std::string& botName() const { return botName_; }

  // --- Content ------------------------------------------------------------------
  const std::array<UIGroup, 2>& group() const { return group_; }
  void setGroup(std::array<UIGroup, 2> groups) { group_ = std::move(groups); }
  engine::ui::CanvasGroup* battleGroup() const { return battleGroup_.get(); }
  void setBattleGroup(engine::ui::CanvasGroup* group) { battleGroup_ = group; }
  engine::GameObject* versusIcon() const { return versusIcon_.get(); }
  void setVersusIcon(engine::GameObject* icon) { versusIcon_ = icon; }

  // Where a score particle for side `index` lands: the point at depth 0
  // that the side's name label covers on screen.
  glm::vec3 ScoreTarget(int index, glm::vec3 fallback) const;

 protected:
  // The header's canvas is drawn by the main camera, in front of the dolls.
  void Awake() override;
  void OnDisable() override;

 private:
  void SpinInVersus();

  std::array<UIGroup, 2> group_;
  engine::Handle<engine::ui::CanvasGroup> battleGroup_;
  engine::Handle<engine::GameObject> versusIcon_;
  std::string botName_;
  std::array<int, 2> playerScore_{0, 0};
};

}  // namespace game
