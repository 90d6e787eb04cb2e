#include "game/core/AdServices.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"

namespace game {

AdServices* AdServices::Find() {
  engine::Runtime* runtime = engine::Runtime::TryCurrent();
  return runtime ? runtime->world().FindObjectOfType<AdServices>() : nullptr;
}

}  // namespace game
