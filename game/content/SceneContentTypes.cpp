/*
 * Registers the types used in scenes by calling one helper of `scene_types` after another on the
 * same registry. The helpers share nothing else here, and each one describes its own type or group
 * of types. The namespace is opened only inside the function, so the helpers' short names do not
 * spread into `game`.
 */
#include "game/content/GameContentTypes.h"
#include "game/content/SceneContentTypesParts.h"

namespace game {

void RegisterSceneContentTypes(engine::ComponentRegistry& types) {
  using namespace scene_types;
  RegisterServiceHub(types);
  RegisterSDKManager(types);
  RegisterRemoteConfigManager(types);
  RegisterUserData(types);
  RegisterUIManager(types);
  RegisterGameManager(types);
  RegisterLoading(types);

  RegisterObjectsManager(types);
  RegisterPriceTag(types);

  RegisterMainCameraFit(types);
  RegisterBackdropBands(types);
  RegisterLevelSetup(types);

  RegisterHandController(types);
  RegisterTutorialHand(types);
  RegisterBookController(types);
  RegisterBookTutorial(types);
  RegisterFlipMechanic(types);
  RegisterWorldLabel(types);
  RegisterWorldLabelLanguage(types);
  RegisterLoopingNudge(types);
  RegisterReturnHint(types);
  RegisterModelController(types);
  RegisterSelectModel(types);
  RegisterPaperTear(types);
  RegisterItemSets(types);
  RegisterChatBox(types);
  RegisterDiaryController(types);
  RegisterDiaryPage(types);
  RegisterFillText(types);
  RegisterBattleScreens(types);
}

}  // namespace game
