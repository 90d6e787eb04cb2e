/*
 * Describes the diary's fields to the registry and checks what the diary cannot work without. The
 * two page anchors are added in a loop over their names, and the validator walks the same names,
 * so an error points at the field the author has to fill in.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/book/FlipMechanic.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/diary/DiaryController.h"

namespace game::scene_types {

void RegisterDiaryController(engine::ComponentRegistry& types) {
  auto& table = types.RegisterComponent<DiaryController>("DiaryController");
  table
      .Field(
          "flipMechanic", [](const DiaryController& diary) { return diary.GetFlipMechanic(); },
          [](DiaryController& diary, FlipMechanic* flip) { diary.SetFlipMechanic(flip); })
      .Field(
          "hand", [](const DiaryController& diary) { return diary.Hand(); },
          [](DiaryController& diary, engine::Transform* hand) { diary.SetHand(hand); })
      .Field(
          "handAnimator", [](const DiaryController& diary) { return diary.HandAnimator(); },
          [](DiaryController& diary, engine::Animator* animator) {
            diary.SetHandAnimator(animator);
          })
      .Field(
          "btnContinueStory", [](const DiaryController& diary) { return diary.BtnContinueStory(); },
          [](DiaryController& diary, engine::GameObject* button) {
            diary.SetBtnContinueStory(button);
          })
      .Field(
          "frameBattle", [](const DiaryController& diary) { return diary.FrameBattle(); },
          [](DiaryController& diary, engine::GameObject* frame) { diary.SetFrameBattle(frame); })
      .Field("defaultHandPos", &DiaryController::DefaultHandPos,
             &DiaryController::SetDefaultHandPos);
  // The position in this array is the index given to PageParent and SetPageParent: 0 is left and 1
  // is right. Being static, it can be used in the validator's lambda without a capture.
  static constexpr const char* ANCHORS[] = {"pageParentLeft", "pageParentRight"};
  for (int anchor = 0; anchor < 2; ++anchor) {
    // The index is captured by value, as the loop variable is gone by the time the registry calls
    // the accessors.
    table.Field(
        ANCHORS[anchor],
        [anchor](const DiaryController& diary) { return diary.PageParent(anchor); },
        [anchor](DiaryController& diary, engine::Transform* parent) {
          diary.SetPageParent(anchor, parent);
        });
  }
  types.AddValidator<DiaryController>(
      "DiaryController", [](const DiaryController& diary, engine::ValidationReport& report) {
        // Checks do not stop at the first failure. A diary with nothing set gets four errors: one
        // per anchor, one for the hand and one for the flip mechanic. The animator, the button and
        // the battle frame may stay empty without a report.
        for (int anchor = 0; anchor < 2; ++anchor) {
          if (!diary.PageParent(anchor)) {
            report.Error(ANCHORS[anchor], "the diary needs an anchor for each page");
          }
        }
        if (!diary.Hand()) report.Error("hand", "the diary writes with its pen hand");
        if (!diary.GetFlipMechanic()) report.Error("flipMechanic", "the diary turns its pages");
      });
}

}  // namespace game::scene_types
