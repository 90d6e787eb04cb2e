#pragma once
// The doll-house badge of the home screen: it shows once the player's level
// opens the next room of the doll house.

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

class DollHouseBadge {
 public:
  // The badge object (set by the scene that has it); checked at once.
  void SetDollHouseBadge(engine::GameObject* badge);
  void CheckNotiDollHouse();
  void ActiveNotiDollHouse(bool isActive);

 private:
  engine::Handle<engine::GameObject> noti_;
};

}  // namespace game
