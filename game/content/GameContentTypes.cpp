#include "game/content/GameContentTypes.h"

namespace game {

void RegisterGameContentTypes(engine::ComponentRegistry& types) {
  RegisterFontContentTypes(types);
  RegisterLocalizationContentTypes(types);
  RegisterWardrobeContentTypes(types);
  RegisterHandContentTypes(types);
  RegisterStoryContentTypes(types);
  RegisterSceneContentTypes(types);
  RegisterAudioContentTypes(types);
}

}  // namespace game
