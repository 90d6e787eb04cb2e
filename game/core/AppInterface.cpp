#include "game/core/AppInterface.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace game {

AppInterface* AppInterface::Find() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return runtime ? runtime->world().FindObjectOfType<AppInterface>() : nullptr;
}

}  // namespace game
