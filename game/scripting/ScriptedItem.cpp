/*
 * Carries out story steps on a prop. OnTrigger picks the action by script type, and the action
 * ends in CompleteEvent through a timer, a tween's completion or a tap, which lets the story go
 * on. Steps marked IsInstant do their work without reporting completion. Steps share the prop's
 * transform and sprite, so several of them stop the running tweens before starting their own.
 */
#include "game/scripting/ScriptedItem.h"

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameManager.h"
#include "game/core/ScriptedEvent.h"
#include "game/core/UserData.h"
#include "game/scripting/Wobble.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "services/ads/AppOpenAds.h"

namespace game {

using SCRIPT_TYPE = ScriptedEvent::SCRIPT_TYPE;

engine::SpriteRenderer* ScriptedItem::SprReplace() const {
  return sprReplace_.get();
}

void ScriptedItem::SetSprReplace(engine::SpriteRenderer* renderer) {
  sprReplace_ = renderer;
}

engine::SpriteRenderer* ScriptedItem::Renderer() const {
  return gameObject().GetComponent<engine::SpriteRenderer>();
}

engine::GameObject* ScriptedItem::TapHint() const {
  // The hint is found by position alone: it must stay the first child, or taps will show and hide
  // something else.
  engine::Transform* first = transform().GetChild(0);
  return first ? &first->gameObject() : nullptr;
}

// --- Steps ------------------------------------------------------------------------------

void ScriptedItem::OnTrigger(const ScriptedEvent& se) {
  // Done for every step type, so even a delay step shows a prop that was hidden.
  gameObject().SetActive(true);
  switch (se.ScriptType) {
    case SCRIPT_TYPE::START:
      StartEvent(se);
      break;
    case SCRIPT_TYPE::END:
      EndEvent(se);
      break;
    case SCRIPT_TYPE::MOVE:
      MoveItem(se);
      break;
    case SCRIPT_TYPE::JUMP:
      JumpItem(se);
      break;
    case SCRIPT_TYPE::SCALE:
      ScaleItem(se);
      break;
    case SCRIPT_TYPE::ROTATE:
      RotateItem(se);
      break;
    case SCRIPT_TYPE::EVENT:
      EventAction();
      break;
    case SCRIPT_TYPE::POPUP:
      // The popup's closing makes the prop tappable again (the story's
      // SetClickItem) when the story is not over; the tap then completes.
      if (UIManager* ui = UIManager::Instance()) ui->ShowStoryComplete();
      break;
    case SCRIPT_TYPE::DELAY:    // the sequencer waits it out itself
    case SCRIPT_TYPE::ISCLICK:  // being shown is all it does
      break;
  }
}

void ScriptedItem::StartEvent(const ScriptedEvent& se) {
  gameObject().SetActive(true);
  // The timer, not the entrance effect, completes the step, so a jiggle that runs on or a fade on
  // a prop without a picture cannot hold it up.
  if (!se.IsInstant) StartCoroutine(AwaitEvent(se.Duration));
  switch (startType_) {
    case START_TYPE::JIGGLE:
      StartJiggling();
      break;
    case START_TYPE::FADE:
      OnFadeIn(se.Duration);
      break;
    case START_TYPE::ACTIVE:
      break;
  }
  if (audioClip_) {
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlayScriptedAudio(audioClip_);
  }
}

void ScriptedItem::EndEvent(const ScriptedEvent& se) {
  switch (endType_) {
    case END_TYPE::FADE:
      OnFadeOut(se);
      break;
    case END_TYPE::STOP:
      StopAction(se);
      break;
    case END_TYPE::ACTIVE:
      StopTweens();
      // Hidden before the story hears of it, so that a next step that shows
      // the prop again is not undone.
      gameObject().SetActive(false);
      if (!se.IsInstant) CompleteEvent();
      break;
  }
  if (SFXManager* sfx = SFXManager::Instance()) sfx->StopScriptedAudio();
}

void ScriptedItem::StopAction(const ScriptedEvent& se) {
  StopTweens();
  // Ends any AwaitEvent still counting for an earlier step, which would otherwise complete this
  // one early. It must come before the new wait is started, or it would stop that too.
  StopAllCoroutines();
  TurnUpright();
  if (!se.IsInstant) StartCoroutine(AwaitEvent(STOP_COMPLETE_SECONDS));
}

void ScriptedItem::MoveItem(const ScriptedEvent& se) {
  // Stops the previous step's motion. The wobble is started after this, since it would be killed
  // as well.
  StopTweens();
  if (se.IsJiggling) StartJiggling();
  // Copied out because the callback runs long after this call, when se may no longer be there.
  const bool waited = !se.IsInstant;
  engine::tween::LocalMove(transform(), se.MovePos, se.Duration).OnComplete([this, waited] {
    StopTweens();  // ends the wobble
    TurnUpright();
    if (waited) CompleteEvent();
  });
}

void ScriptedItem::JumpItem(const ScriptedEvent& se) {
  StopTweens();
  TurnUpright();
  const bool waited = !se.IsInstant;
  engine::tween::LocalJump(transform(), se.MovePos, JUMP_HEIGHT, 1, se.Duration)
      .OnComplete([this, waited] {
        StopTweens();
        if (waited) CompleteEvent();
      });
}

// MovePos serves as the target scale here: (2, 2, 1) makes the prop twice its unscaled width and
// height. Running tweens are not stopped, so a wobble can go on meanwhile.
void ScriptedItem::ScaleItem(const ScriptedEvent& se) {
  const bool waited = !se.IsInstant;
  engine::tween::Scale(transform(), se.MovePos, se.Duration).OnComplete([this, waited] {
    if (waited) CompleteEvent();
  });
}

void ScriptedItem::RotateItem(const ScriptedEvent& se) {
  const bool waited = !se.IsInstant;
  // For this step MovePos holds the target angles.
  engine::tween::LocalRotate(transform(), se.MovePos, se.Duration).OnComplete([this, waited] {
    if (waited) CompleteEvent();
  });
}

// Nothing is completed here; the step stays open until ClickItem.
void ScriptedItem::EventAction() {
  isClick_ = true;
  ShowTapHint(true);
}

void ScriptedItem::OnFadeIn(float duration) {
  engine::SpriteRenderer* sprite = Renderer();
  if (sprite == nullptr) return;
  glm::vec4 color = sprite->color();
  // Starts from fully transparent whatever the alpha was, keeping the sprite's own colour.
  color.w = 0.0f;
  sprite->setColor(color);
  engine::tween::Fade(*sprite, 1.0f, duration);
}

void ScriptedItem::OnFadeOut(const ScriptedEvent& se) {
  StopTweens();
  // Only the prop's own sprite fades, so its children, the tap hint among them, are hidden at
  // once.
  for (engine::Transform* child : transform().children()) child->gameObject().SetActive(false);
  engine::SpriteRenderer* sprite = Renderer();
  // Content validation refuses a waited-for fade-out on a prop without a
  // picture: nothing here would ever end it.
  if (sprite == nullptr) return;
  glm::vec4 color = sprite->color();
  // A fade-in cut short at 0.4 is raised to 1 first, so the fade-out always runs from opaque.
  color.w = 1.0f;
  sprite->setColor(color);
  const bool waited = !se.IsInstant;
  engine::tween::Fade(*sprite, 0.0f, se.Duration).OnComplete([this, waited] {
    // Hidden before completion is reported, so a next step that shows this prop again is not
    // undone.
    gameObject().SetActive(false);
    if (waited) CompleteEvent();
  });
}

engine::Routine ScriptedItem::AwaitEvent(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  CompleteEvent();
}

void ScriptedItem::CompleteEvent() {
  if (onCompleted_) onCompleted_();
}

void ScriptedItem::StartJiggling() {
  StartWobble(transform());
}

// --- Taps -------------------------------------------------------------------------------

void ScriptedItem::ClickItem() {
  isClick_ = false;
  ShowTapHint(false);
  if (eventType_ == EVENT_TYPE::REPLACE) {
    engine::SpriteRenderer* own = Renderer();
    const engine::SpriteRenderer* replacement = sprReplace_.get();
    // Only the picture is copied over; the prop keeps its own renderer, colour and place. With
    // either renderer missing, the tap still counts.
    if (own && replacement) own->setSprite(replacement->sprite());
  }
  SDKManager::AddTrackingEventOnce(fmt::format(INTERACT_EVENT, UserData::CurrentLevel()));
  // Last, because the story goes on from here and may drive this prop again.
  if (eventType_ == EVENT_TYPE::DRESS) {
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->isMrecInGame()) {
      if (ServiceHub* services = ServiceHub::Instance()) services->appOpenAds().ShowMrec(false);
    }
    // A dress tap asks for the dressing and returns without completing the step, so completion has
    // to come from elsewhere.
    if (onDressRequested_) onDressRequested_();
    return;
  }
  CompleteEvent();
}

// --- Helpers ----------------------------------------------------------------------------

void ScriptedItem::StopTweens() {
  // Movement, scale and rotation are stopped through the object, while colour fades are started on
  // the sprite and need their own call.
  engine::tween::Kill(gameObject());
  if (engine::SpriteRenderer* sprite = Renderer()) engine::tween::Kill(*sprite);
}

void ScriptedItem::TurnUpright() {
  // A stopped wobble can leave the prop tilted, so it is eased back to zero rotation instead of
  // snapping.
  engine::tween::LocalRotate(transform(), glm::vec3(0.0f), UPRIGHT_SECONDS);
}

void ScriptedItem::ShowTapHint(bool show) {
  if (engine::GameObject* hint = TapHint()) hint->SetActive(show);
}

void ScriptedItem::OnDisable() {
  // The tweens' callbacks capture this and may complete a step, so none should be left running on
  // a hidden prop.
  StopTweens();
  // The component's coroutines stop with it.
}

}  // namespace game
