#pragma once
// The diary: the open book of the home screen. Its spread shows two pages
// (DiaryPage) of a story, the left one under anchor 0 and the right one under
// anchor 1. When a story ends its pages are installed (InitDiary) and the pen
// hand writes the right page out (the page drives it through MoveHand and
// WriteAction); the continue button and the end of writing lead to the next
// story (ContinueStory), and ShowNextStory turns the right page over to the
// next story's pages with the book's page turner, the next story's locked
// cover showing on the back of the turning sheet.
//
// The diary asks the level for the next story through its links
// (DiaryLinks.h); the heads-up display's home buttons come back with the
// continue button (EnableContinueStory).

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <span>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "game/diary/DiaryLinks.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class DiaryPage;
class FlipMechanic;

class DiaryController : public engine::Component {
 public:
  // The hand animator's bool: the pen is down and writing.
  static constexpr std::string_view IS_WRITING = "IsWriting";
  static constexpr float HAND_HOME_SECONDS = 0.5f;
  static constexpr float ENABLE_NEXT_DELAY = 1.5f;
  static constexpr float UNLOCK_DELAY = 0.25f;
  // The interstitial placement asked for when the player continues.
  static constexpr std::string_view CONTINUE_PLACEMENT = "diary_continue";

  // --- Set-up (content: the diary's prefab) -------------------------------------------
  FlipMechanic* GetFlipMechanic() const;
  void SetFlipMechanic(FlipMechanic* flip);
  // 0 the left page's anchor, 1 the right page's.
  engine::Transform* PageParent(int index) const;
  void SetPageParent(int index, engine::Transform* anchor);
  engine::Transform* Hand() const;
  void SetHand(engine::Transform* hand);
  engine::Animator* HandAnimator() const;
  void SetHandAnimator(engine::Animator* animator);
  engine::GameObject* BtnContinueStory() const;
  void SetBtnContinueStory(engine::GameObject* button);
  engine::GameObject* FrameBattle() const;
  void SetFrameBattle(engine::GameObject* frame);
  // The hand's rest, in the world.
  glm::vec3 DefaultHandPos() const { return defaultHandPos_; }
  void SetDefaultHandPos(glm::vec3 position) { defaultHandPos_ = position; }

  void SetLinks(DiaryLinks links) { links_ = std::move(links); }

  // --- The spread -----------------------------------------------------------------------
  // Installs a story's two pages (left, right): each page that is not already
  // on the spread replaces, and destroys, the one there; the pages are placed
  // on their anchors and shown. The hand goes to rest and the continue button
  // hides.
  void InitDiary(std::span<DiaryPage* const> pages);
  DiaryPage* Page(int index) const;

  // With true the heads-up display's home buttons come back; with false the
  // diary's pending sequences stop. Either way the continue button follows,
  // except while the level skips its story.
  void EnableContinueStory(bool isEnable);
  void SetActiveContinue(bool isEnable);
  bool IsContinueShown() const;
  void ActiveFrameBattle(bool isActive);
  // Continue button and home buttons back after ENABLE_NEXT_DELAY.
  void DelayEnableNext();

  // --- The pen hand ----------------------------------------------------------------------
  void SetAnimation(bool isWriting);
  bool IsWriting() const;
  // Pen up, to `position` in `duration` seconds (default ease).
  void MoveHand(glm::vec3 position, float duration, std::function<void()> callBack = {});
  // Pen down along a line, at constant speed; the pen lifts at the end.
  void WriteAction(glm::vec3 position, float duration, std::function<void()> callBack = {});

  // --- Next story ---------------------------------------------------------------------------
  // The hand goes home, then the in-game medium rectangle hides, an
  // interstitial is asked for and the level prepares the next story. A
  // second call before the hand is home replaces the first: one completion.
  void ContinueStory();
  // Turns the right page over to `nextPages` (left, right): the next left
  // page's locked cover shows on the back of the turning sheet, and once
  // the sheet lies down the old pages go and the cover slides off.
  void ShowNextStory(std::span<DiaryPage* const> nextPages);
  bool IsFlipping() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine EnableNextLater();
  void PlacePage(DiaryPage& page, int anchor);
  void OnContinueHome();

  engine::Handle<FlipMechanic> flipMechanic_;
  std::array<engine::Handle<engine::GameObject>, 2> pageParent_;
  engine::Handle<engine::GameObject> hand_;
  engine::Handle<engine::Animator> animator_;
  engine::Handle<engine::GameObject> btnContinueStory_;
  engine::Handle<engine::GameObject> frameBattle_;
  glm::vec3 defaultHandPos_{0.0f, -55.0f, 0.0f};
  std::array<engine::Handle<DiaryPage>, 2> pages_;
  DiaryLinks links_;
  engine::Subscription continueClicked_;
};

}  // namespace game
