#include "game/content/GameContentTypes.h"

namespace game {

void RegisterFontContentTypes(engine::ComponentRegistry& /*types*/) {}

}  // namespace game
