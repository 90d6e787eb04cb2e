// The autoplay's later levels: the doll the saved game brings is dressed
// in a whole outfit from the book, made up with the kit through the pointer
// like a finger, and photographed. The battle makes its doll up the same way.

#include <spdlog/spdlog.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/battle/BattleController.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/level/GameController.h"
#include "game/makeup/MakeupKit.h"
#include "game/makeup/MakeupTool.h"

namespace game {
namespace {

using MK = Configs::MAKE_UP_TYPE;

// The finger lets go a little above the slot it paints, inside the face.
constexpr glm::vec3 FACE_DROP_OFFSET{0.0f, 0.3f, 0.0f};
// Together with the rest over the face this makes 38 frames between leaving the tool's place and
// letting go.
constexpr int CARRY_FRAMES = 30;
constexpr int MAKEUP_SETTLE_FRAMES = 8;
constexpr double WATCH_KIT_SECONDS = 1.5;

}  // namespace

// Dressing, makeup and photo follow one another, and the level counts as done when GameController
// holds the photo. The battle shares MakeUp but not this ending, as it goes on to the judging
// instead.
engine::Routine AutoPlayer::PlayLaterLevel() {
  spdlog::info("Autoplay: level {} from the saved game", UserData::CurrentLevel());
  {
    engine::Routine step = DressFromTwoPages();
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = MakeUp();
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("waiting for the photo of the made-up doll");
  {
    engine::Routine step = WaitFor("the doll's photo", [] {
      const GameController* controller = GameController::Instance();
      return controller && controller->ModelScreenShot() != nullptr;
    });
    co_await step;
  }
  if (stuck_) co_return;
  BeginStep("done with the makeup level");
}

// The last step needs no stuck_ test of its own, because the caller makes it right after this
// routine returns.
engine::Routine AutoPlayer::DressFromTwoPages() {
  {
    engine::Routine step = WaitForBook();
    co_await step;
  }
  if (stuck_) co_return;
  // A new doll (the saved game's, or the friend of a mid-story dress-up):
  // what the last one wore is not hers.
  worn_.clear();
  {
    engine::Routine step = DressOutfit();
    co_await step;
  }
  if (stuck_) co_return;
  engine::Routine step = PressNext();
  co_await step;
}

engine::Routine AutoPlayer::MakeUp() {
  BeginStep("waiting for the makeup kit");
  {
    engine::Routine step = WaitFor("the makeup kit", [this] { return KitReady(); });
    co_await step;
  }
  if (stuck_) co_return;
  // A player first sees the kit (and, the first time, its pointer).
  co_await engine::WaitForSeconds(WATCH_KIT_SECONDS);
  // One line of the makeup plan: kind and index find the tool in the kit, slot says where on the
  // doll it is dropped, and what names the step. The index is compared with the tool's own
  // Index(), not with its position in the kit's list.
  struct Use {
    MK kind;
    int index;
    Configs::SLOT_ID slot;
    const char* what;
  };
  // A blush, a lipstick, a lens, a second lens (the first goes back to the
  // kit) and an eyelash style.
  const Use uses[] = {{MK::CHEEK, 2, Configs::SLOT_ID::CHEEK, "brushing on blush"},
                      {MK::LIPS, 2, Configs::SLOT_ID::LIPS, "painting the lips"},
                      {MK::LENS, 0, Configs::SLOT_ID::EYES, "putting in lenses"},
                      {MK::LENS, 3, Configs::SLOT_ID::EYES, "changing the lenses"},
                      {MK::EYELASH, 5, Configs::SLOT_ID::EYELASH, "putting on eyelashes"}};
  // Every use begins and ends with the kit ready and the hand empty, so entries can be added or
  // reordered without extra waits. The fourth one, for example, finds the lens with index 3 and
  // drops it on EYES, where the lens with index 0 went just before.
  for (const Use& use : uses) {
    BeginStep(use.what);
    MakeupTool* tool = FindTool(static_cast<int>(use.kind), use.index);
    if (tool == nullptr) {
      GiveUp("the kit has no such tool");
      co_return;
    }
    {
      engine::Routine step = UseTool(*tool, static_cast<int>(use.slot));
      co_await step;
    }
    if (stuck_) co_return;
  }
  {
    engine::Routine step = PressKitNext();
    co_await step;
  }
}

// Works in two gestures: a tap makes the hand pick the tool up, then a separate press drags it to
// the face. The tool's screen point is taken once, before the tap, and serves for both. Without a
// collider the tool's own position is used.
engine::Routine AutoPlayer::UseTool(MakeupTool& tool, int slot) {
  const engine::Handle<MakeupTool> target(&tool);
  const engine::BoxCollider* box = tool.GetComponent<engine::BoxCollider>();
  const std::optional<glm::vec2> on =
      ScreenPointOf(box ? box->worldBox().center : tool.transform().position());
  if (!on) {
    GiveUp("the tool is not on screen");
    co_return;
  }
  {
    engine::Routine step = Tap(*on);
    co_await step;
  }
  {
    // The drag must not start until the hand holds the tool and the kit accepts input again. This
    // is a different state from KitReady, which requires an empty hand.
    engine::Routine step = WaitFor("the hand to hold the tool ready", [this] {
      const MakeupKit* kit = Kit();
      return kit && kit->IsHoldItem() && kit->Interactable();
    });
    co_await step;
  }
  if (stuck_) co_return;
  const ModelController* doll = DressedDoll();
  engine::Transform* anchor =
      doll ? doll->Slot(static_cast<Configs::SLOT_ID>(slot)).Slot() : nullptr;
  // The offset is added in world space before the projection, so a slot at height 1.0 is aimed at
  // 1.3 whatever the camera's zoom.
  const std::optional<glm::vec2> face =
      anchor ? ScreenPointOf(anchor->position() + FACE_DROP_OFFSET) : std::nullopt;
  if (!face) {
    GiveUp("the doll's face is not on screen");
    co_return;
  }
  engine::PointerScript carry;
  carry.Press(*on).MoveTo(*face, CARRY_FRAMES).Hold(MAKEUP_SETTLE_FRAMES).Release();
  {
    engine::Routine step = Perform(std::move(carry));
    co_await step;
  }
  {
    engine::Routine step = WaitFor("the kit to take taps again", [this] { return KitReady(); });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Look();
    co_await step;
  }
}

engine::Routine AutoPlayer::PressKitNext() {
  BeginStep("pressing Next in the makeup kit");
  std::optional<glm::vec2> point;
  {
    engine::Routine step = WaitFor("the kit's Next button", [&] {
      const MakeupKit* kit = Kit();
      const engine::GameObject* next = kit ? kit->BtnNext() : nullptr;
      // The point is asked for only while the button is active, and it is refreshed at each check,
      // so the tap uses the latest position.
      point = next && next->activeInHierarchy() ? NextButtonPoint() : std::nullopt;
      return point.has_value();
    });
    co_await step;
  }
  if (stuck_) co_return;
  {
    engine::Routine step = Tap(*point);
    co_await step;
  }
  {
    // Compares with at least 3 rather than exactly 3, so a step that has already moved further on
    // still ends the wait.
    engine::Routine step =
        WaitFor("the makeup step to end", [this] { return DressingStep() >= 3; });
    co_await step;
  }
}

// A running GameController decides alone: its kit is returned even if null, and the battle is
// asked only when there is no such controller. This lets the same makeup routines serve both
// levels and battles.
MakeupKit* AutoPlayer::Kit() const {
  if (const GameController* controller = GameController::Instance()) {
    return controller->GetMakeupKit();
  }
  const BattleController* battle = BattleController::Instance();
  return battle ? battle->GetMakeupKit() : nullptr;
}

// Ready means that a new tool can be picked up: the kit is enabled and takes input, nothing is
// held or selected, and the brush is ready. No kit at all counts as not ready, so waits simply go
// on until one appears.
bool AutoPlayer::KitReady() const {
  const MakeupKit* kit = Kit();
  return kit && kit->IsEnable() && kit->Interactable() && !kit->IsHoldItem() &&
         kit->SelectedMakeup() == nullptr && kit->IsBrushReady();
}

// Returns the first tool that matches both numbers, or null when there is no kit or no match;
// MakeUp gives up in either case.
MakeupTool* AutoPlayer::FindTool(int kind, int index) const {
  const MakeupKit* kit = Kit();
  if (kit == nullptr) return nullptr;
  for (MakeupTool* tool : kit->Tools()) {
    if (static_cast<int>(tool->MkType()) == kind && tool->Index() == index) return tool;
  }
  return nullptr;
}

}  // namespace game
