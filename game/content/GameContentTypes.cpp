#include "game/content/GameContentTypes.h"

namespace game {

void RegisterGameContentTypes(engine::ComponentRegistry& types) {
  RegisterFontContentTypes(types);
  RegisterWardrobeContentTypes(types);
  RegisterHandContentTypes(types);
  RegisterStoryContentTypes(types);
  RegisterSceneContentTypes(types);
}

}  // namespace game
