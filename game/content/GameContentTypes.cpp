#include "game/content/GameContentTypes.h"

#include "game/level/EmoteLines.h"

namespace game {

void RegisterGameContentTypes(engine::ComponentRegistry& types) {
  RegisterFontContentTypes(types);
  RegisterWardrobeContentTypes(types);
  RegisterHandContentTypes(types);
  RegisterStoryContentTypes(types);
  RegisterSceneContentTypes(types);
  RegisterEmoteLinesType(types);
  RegisterAudioContentTypes(types);
  RegisterMakeupContentTypes(types);
}

}  // namespace game
