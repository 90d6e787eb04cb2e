#pragma once
// The result panel at the end of a battle: the banner of the rank in the
// player's language, the two flag ribbons filling in, confetti on a win and,
// after a while, the buttons home and to battle again. A win also opens the
// reward popup before the buttons come.

#include <array>
#include <functional>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct BattleResultLinks {
  std::function<void()> playStory;
  std::function<void()> replayBattle;
};

class BattleResultUI : public engine::Component {
 public:
  enum Ranking { DRAW = 0, WIN = 1, LOSS = 2 };
  // Screens at least this wide for their height take the taller layout.
  static constexpr float TALL_ASPECT = 0.5625f;
  static constexpr double BANNER_DELAY = 0.5;
  static constexpr float FLAG_DELAY = 0.67f;
  static constexpr float FLAG_SECONDS = 0.75f;
  static constexpr double WIN_WAIT = 3.5;
  static constexpr double OTHER_WAIT = 3.0;
  static constexpr int REWARD_VIEW_BATTLE = 1;

  // Where the pieces go for a screen of `aspect` (width / height).
  struct Layout {
    float flagY;
    float bannerY;
    float confettiY;
  };
  static Layout LayoutFor(float aspect, bool isMrecInGame);
  // Seconds from ShowBattleResult to the buttons.
  static double ButtonsDelay(int ranking);

  void SetLinks(BattleResultLinks links) { links_ = std::move(links); }
  // 0 draw, 1 win, 2 loss.
  void ShowBattleResult(int ranking);
  // The buttons can be tapped.
  bool ButtonsReady() const;
  bool isWin() const { return isWin_; }

  // --- Content ------------------------------------------------------------------
  engine::ui::Image* resultBanner() const { return resultBanner_.get(); }
  void setResultBanner(engine::ui::Image* image) { resultBanner_ = image; }
  engine::ui::Image* resultBannerMrec() const { return resultBannerMrec_.get(); }
  void setResultBannerMrec(engine::ui::Image* image) { resultBannerMrec_ = image; }
  engine::ui::CanvasGroup* buttons() const { return buttons_.get(); }
  void setButtons(engine::ui::CanvasGroup* group) { buttons_ = group; }
  engine::ParticleEmitter* confeti() const { return confeti_.get(); }
  void setConfeti(engine::ParticleEmitter* emitter) { confeti_ = emitter; }
  const std::array<engine::Handle<engine::ui::Image>, 2>& flags() const { return flags_; }
  void setFlags(std::array<engine::Handle<engine::ui::Image>, 2> flags) {
    flags_ = std::move(flags);
  }
  engine::ui::RectTransform* flag() const { return flag_.get(); }
  void setFlag(engine::ui::RectTransform* holder) { flag_ = holder; }
  engine::ui::RectTransform* rectBanner() const { return rectBanner_.get(); }
  void setRectBanner(engine::ui::RectTransform* holder) { rectBanner_ = holder; }
  engine::ui::Button* btnPlayStory() const { return btnPlayStory_.get(); }
  void setBtnPlayStory(engine::ui::Button* button);
  engine::ui::Button* btnReplay() const { return btnReplay_.get(); }
  void setBtnReplay(engine::ui::Button* button);

 protected:
  void OnDisable() override;

 private:
  engine::Routine ShowSequence(engine::ui::Image* banner);
  void SetButtonsReady(bool ready);

  engine::Handle<engine::ui::Image> resultBanner_;
  engine::Handle<engine::ui::Image> resultBannerMrec_;
  engine::Handle<engine::ui::CanvasGroup> buttons_;
  engine::Handle<engine::ParticleEmitter> confeti_;
  std::array<engine::Handle<engine::ui::Image>, 2> flags_;
  engine::Handle<engine::ui::RectTransform> flag_;
  engine::Handle<engine::ui::RectTransform> rectBanner_;
  engine::Handle<engine::ui::Button> btnPlayStory_;
  engine::Handle<engine::ui::Button> btnReplay_;
  engine::Subscription playStoryClick_;
  engine::Subscription replayClick_;

  BattleResultLinks links_;
  bool isWin_ = false;
  engine::RoutineHandle showing_;
};

}  // namespace game
