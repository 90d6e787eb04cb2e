#pragma once
// A story prop: a picture on the story's stage that the story's steps drive
// (IScriptedEvent). A step makes it appear (shown, faded in or wobbling),
// leave (hidden, faded out or stopped where it is), move, hop, scale, turn,
// wait for a tap or bring up the story-complete popup. A step the story
// waits for ends with CompleteEvent, which tells whoever listens
// (SetOnCompleted: the story, which goes on to its next step).
//
// A prop that waits for a tap shows its tap hint, its first child, and needs
// a collider for the story's ray. What the tap does is the prop's event
// type: go on, swap the picture for the one of its replacement renderer and
// go on, or ask for the mid-story dress-up (SetOnDressRequested), whose end
// resumes the story.
//
// Its motions are tweens with the prop's object (or, for fades, its sprite
// renderer) as target and its timed waits coroutines of this component; both
// stop when the prop is disabled.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/Interfaces.h"

namespace engine {
class AudioClip;
class GameObject;
class Routine;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ScriptedItem : public engine::Component, public IScriptedEvent {
 public:
  // How a START step shows the prop.
  enum class START_TYPE : int32_t { ACTIVE = 0, FADE = 1, JIGGLE = 2 };
  // How an END step takes it away.
  enum class END_TYPE : int32_t { ACTIVE = 0, FADE = 1, STOP = 2 };
  // What a tap does after an EVENT step.
  enum class EVENT_TYPE : int32_t { DEFAULT = 0, REPLACE = 1, DRESS = 2 };

  using Clip = std::shared_ptr<const engine::AudioClip>;

  // Turning back upright after a move, a hop or a stop.
  static constexpr float UPRIGHT_SECONDS = 0.15f;
  // An END step of type STOP reports this long after it stopped the prop.
  static constexpr float STOP_COMPLETE_SECONDS = 0.2f;
  // A JUMP step hops once this high above the straight line.
  static constexpr float JUMP_HEIGHT = 5.0f;
  // The analytics event of the first tap on a prop in a level ("{}": the
  // level), logged once per level.
  static constexpr const char* INTERACT_EVENT = "Interact_story_{}";

  // --- Authored -----------------------------------------------------------------
  START_TYPE StartType() const { return startType_; }
  void SetStartType(START_TYPE type) { startType_ = type; }
  END_TYPE EndType() const { return endType_; }
  void SetEndType(END_TYPE type) { endType_ = type; }
  EVENT_TYPE EventType() const { return eventType_; }
  void SetEventType(EVENT_TYPE type) { eventType_ = type; }
  // Played on the prop channel when the prop starts; may be none.
  const Clip& AudioClip() const { return audioClip_; }
  void SetAudioClip(Clip clip) { audioClip_ = std::move(clip); }
  // Holds the picture a REPLACE tap puts on the prop.
  engine::SpriteRenderer* SprReplace() const;
  void SetSprReplace(engine::SpriteRenderer* renderer);
  // The prop waits for a tap.
  bool IsClick() const { return isClick_; }
  void SetIsClick(bool isClick) { isClick_ = isClick; }

  // The prop's own picture; null for a prop without one.
  engine::SpriteRenderer* Renderer() const;
  // The tap hint (first child); null when the prop has no children.
  engine::GameObject* TapHint() const;

  // --- Wiring ---------------------------------------------------------------------
  void SetOnCompleted(std::function<void()> onCompleted) { onCompleted_ = std::move(onCompleted); }
  void SetOnDressRequested(std::function<void()> onDress) {
    onDressRequested_ = std::move(onDress);
  }

  // --- IScriptedEvent -------------------------------------------------------------
  // Shows the prop and performs the step.
  void OnTrigger(const ScriptedEvent& se) override;
  void CompleteEvent() override;
  void StartJiggling() override;

  // The player tapped the prop while it waits (the story checks IsClick).
  void ClickItem();

 protected:
  void OnDisable() override;

 private:
  void StartEvent(const ScriptedEvent& se);
  void EndEvent(const ScriptedEvent& se);
  void StopAction(const ScriptedEvent& se);
  void MoveItem(const ScriptedEvent& se);
  void JumpItem(const ScriptedEvent& se);
  void ScaleItem(const ScriptedEvent& se);
  void RotateItem(const ScriptedEvent& se);
  void EventAction();
  void OnFadeIn(float duration);
  void OnFadeOut(const ScriptedEvent& se);
  engine::Routine AwaitEvent(float seconds);

  // Stops the prop's motions and fades.
  void StopTweens();
  void TurnUpright();
  void ShowTapHint(bool show);

  START_TYPE startType_ = START_TYPE::ACTIVE;
  END_TYPE endType_ = END_TYPE::ACTIVE;
  EVENT_TYPE eventType_ = EVENT_TYPE::DEFAULT;
  Clip audioClip_;
  engine::Handle<engine::SpriteRenderer> sprReplace_;
  bool isClick_ = false;
  std::function<void()> onCompleted_;
  std::function<void()> onDressRequested_;
};

}  // namespace game
