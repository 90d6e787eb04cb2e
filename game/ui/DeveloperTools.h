#pragma once
// Developer runs only (`paperdoll --dev`): turns on the designers' tools of
// the heads-up display (the level list and its button) as soon as the UI
// manager is there. The program adds it to a long-lived object; a player's
// run never has one.

#include "engine/scene/Component.h"

namespace game {

class DeveloperTools : public engine::Component {
 public:
  bool IsApplied() const { return applied_; }

 protected:
  void Update() override;

 private:
  bool applied_ = false;
};

}  // namespace game
