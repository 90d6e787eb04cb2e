/*
 * Fills one type registry by handing it to the registration function of each area in turn. The
 * registry is the only thing the calls share, and nothing is returned or checked between them. A
 * new area's function must be added to this list, or this call will not register its types.
 */
#include "game/content/GameContentTypes.h"

#include "game/collection/CollectionContentTypes.h"
#include "game/daily/DailyRewardContentTypes.h"
#include "game/house/DollHouseContentTypes.h"
#include "game/services/ServicesContentTypes.h"
#include "game/ui/popups/PopupContentTypes.h"
#include "services/remote_config/RemoteConfigData.h"

namespace game {

void RegisterGameContentTypes(engine::ComponentRegistry& types) {
  RegisterFontContentTypes(types);
  RegisterLocalizationContentTypes(types);
  RegisterWardrobeContentTypes(types);
  RegisterHandContentTypes(types);
  RegisterStoryContentTypes(types);
  RegisterSceneContentTypes(types);
  RegisterAudioContentTypes(types);
  RegisterMakeupContentTypes(types);
  RegisterUiContentTypes(types);
  RegisterServicesContentTypes(types);
  services::RegisterRemoteConfigTypes(types);
  RegisterPopupContentTypes(types);
  RegisterDailyRewardContentTypes(types);
  RegisterCollectionContentTypes(types);
  RegisterDollHouseContentTypes(types);
  RegisterBattleContentTypes(types);
  RegisterBattleSceneContentTypes(types);
}

}  // namespace game
