#pragma once
// The consent dialog (content/Views/ConsentView): a paper card that says
// what the game keeps and asks whether it may. Each button answers once;
// the dialog then closes.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class ConsentView : public engine::Component {
 public:
  engine::GameObject* btnAllow() const { return btnAllow_.get(); }
  void SetBtnAllow(engine::GameObject* button) { btnAllow_ = button; }
  engine::GameObject* btnDecline() const { return btnDecline_.get(); }
  void SetBtnDecline(engine::GameObject* button) { btnDecline_ = button; }

  // Shows the dialog; `onAnswer(true)` when the player allows the records.
  void Open(std::function<void(bool)> onAnswer);
  void Answer(bool allowed);
  bool IsOpen() const;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::GameObject> btnAllow_;
  engine::Handle<engine::GameObject> btnDecline_;
  std::function<void(bool)> onAnswer_;
};

}  // namespace game
