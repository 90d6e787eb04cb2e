#include "game/content/GameContentTypes.h"

namespace game {

void RegisterSceneContentTypes(engine::ComponentRegistry& /*types*/) {}

}  // namespace game
