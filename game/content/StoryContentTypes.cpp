#include "game/content/GameContentTypes.h"

namespace game {

void RegisterStoryContentTypes(engine::ComponentRegistry& /*types*/) {}

}  // namespace game
