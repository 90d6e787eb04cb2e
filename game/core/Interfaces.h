#pragma once
// The two interfaces through which one subsystem drives the objects of
// another: story steps drive props and dialog bubbles (IScriptedEvent), the
// makeup kit and the hand drive the makeup tools (IMakeup).

#include <glm/glm.hpp>

#include "game/core/MakeUpType.h"

namespace engine {
class Transform;
}

namespace game {

struct ScriptedEvent;  // one story step

// One makeup tool that the hand can pick from the makeup kit.
class IMakeup {
 public:
  virtual ~IMakeup() = default;

  // Position of the tool variant in its kit row.
  virtual int Index() const = 0;
  // Which kind of tool it is.
  virtual Configs::MAKE_UP_TYPE MkType() const = 0;

  // The hand has picked the tool up.
  virtual void OnPick() = 0;
  // The hand lets the tool go, back to the kit or kept in the hand.
  virtual void OnRelease() = 0;
  // Applies the tool's makeup to the doll.
  virtual void EquipItem() = 0;

  // The tool's scene transform, which the hand carries around.
  virtual engine::Transform& GetTransform() = 0;
  // The tool's resting position in the kit, to which it returns.
  virtual glm::vec3 GetOriginPos() const = 0;

 protected:
  IMakeup() = default;
  IMakeup(const IMakeup&) = default;
  IMakeup& operator=(const IMakeup&) = default;
};

// A scene object that a story step can drive: a scripted prop or a dialog
// bubble.
class IScriptedEvent {
 public:
  virtual ~IScriptedEvent() = default;

  // Starts performing the step.
  virtual void OnTrigger(const ScriptedEvent& se) = 0;
  // The step has finished; the implementer reports back to the level
  // controller.
  virtual void CompleteEvent() = 0;
  // Starts the idle wobble that invites the player to touch the object.
  virtual void StartJiggling() = 0;

 protected:
  IScriptedEvent() = default;
  IScriptedEvent(const IScriptedEvent&) = default;
  IScriptedEvent& operator=(const IScriptedEvent&) = default;
};

}  // namespace game
