#include "game/content/GameContentTypes.h"

#include "game/level/EmoteLines.h"
#include "services/remote_config/RemoteConfigData.h"

namespace game {

void RegisterGameContentTypes(engine::ComponentRegistry& types) {
  RegisterFontContentTypes(types);
  RegisterLocalizationContentTypes(types);
  RegisterWardrobeContentTypes(types);
  RegisterHandContentTypes(types);
  RegisterStoryContentTypes(types);
  RegisterSceneContentTypes(types);
  RegisterEmoteLinesType(types);
  RegisterAudioContentTypes(types);
  services::RegisterRemoteConfigTypes(types);
}

}  // namespace game
