// The end of a battle: the totals decide the result, the header fades, the
// player's doll takes the middle while the bot leaves, the result panel
// shows its banner (a win opens the reward popup) and its buttons lead home
// ("Play Story") or into a new battle ("Battle Again").

#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SFXManager.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleCounters.h"
#include "game/battle/BattleResultUI.h"
#include "game/battle/BattleUI.h"
#include "game/battle/BgSplit.h"
#include "game/battle/BotOutfitController.h"
#include "game/battle/ThemeDataSO.h"
#include "game/core/GameManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/SceneIndex.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/RemoteVariables.h"
#include "game/services/SDKManager.h"
#include "game/services/VM_Data.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float RESULT_FIRST_WAIT_SECONDS = 0.5f;
constexpr float RESULT_HEADER_FADE_SECONDS = 0.5f;
constexpr float RESULT_DOLL_SECONDS = 1.0f;
constexpr float RESULT_PANEL_WAIT_SECONDS = 1.0f;
// With the in-game medium rectangle the doll stands higher and smaller.
constexpr glm::vec3 RESULT_DOLL_MREC_POS{0.0f, -11.0f, 0.0f};
// Used only when IsMrecInGame is true; otherwise the doll moves to the origin and her scale is
// left alone.
constexpr float RESULT_DOLL_MREC_SCALE = 1.3f;

// A missing GameManager counts as no rectangle, which gives the ordinary layout and makes
// ShowInGameMrec do nothing.
bool IsMrecInGame() {
  const GameManager* manager = GameManager::Instance();
  return manager && manager->isMrecInGame();
}

bool IsResultLinePlaying() {
  const SFXManager* sfx = SFXManager::Instance();
  return sfx && sfx->IsDialogPlaying();
}

}  // namespace

// Decides the battle from the header's totals, not from the marks themselves, so the marks must
// have landed before this is called. Without a header both totals are 0. The panel follows later
// in ShowResultSequence, while the finish event is logged right away.
void BattleController::ShowBattleResult() {
  ResetLight();
  int player = 0;
  int opponent = 0;
  if (BattleUI* header = battleUI.get()) {
    player = header->PlayerScore()[0];
    opponent = header->PlayerScore()[1];
  }
  spdlog::info("===> Show battle result {} opponent {}", player, opponent);
  const int rank = BattleScoring::Rank(player, opponent);
  ranking_ = rank;
  StartCoroutine(ShowResultSequence(rank));
  const ThemeDataSO* theme = SelectedTheme();
  // The theme is named as its asset is: by its number.
  std::string themeName = theme ? theme->resourcePath() : std::string();
  // Keeps what follows the last slash: "Themes/12" has it at 6, so 7 characters go and "12"
  // remains. With no slash, rfind gives npos, npos + 1 wraps to 0 and nothing is erased.
  themeName.erase(0, themeName.rfind('/') + 1);
  const std::string event = battle_counters::FinishEvent(UserData::BattleCount(), themeName);
  // FinishEvent returns an empty name past the logged battles, and an empty name is not sent.
  if (!event.empty()) SDKManager::AddTrackingEvent(event);
}

// Clears the stage before the panel opens. Each object is looked up after the wait that precedes
// its use, because it may have been destroyed in the meantime.
engine::Routine BattleController::ShowResultSequence(int rank) {
  co_await engine::WaitForSeconds(RESULT_FIRST_WAIT_SECONDS);
  if (BattleUI* header = battleUI.get()) {
    if (engine::ui::CanvasGroup* group = header->Group()) {
      engine::tween::Fade(*group, 0.0f, RESULT_HEADER_FADE_SECONDS);
    }
  }
  if (ModelController* doll = currentModel_.get()) {
    engine::Transform& t = doll->transform();
    engine::tween::Kill(doll->gameObject());
    if (IsMrecInGame()) {
      engine::tween::Move(t, RESULT_DOLL_MREC_POS, RESULT_DOLL_SECONDS);
      engine::tween::Scale(t, RESULT_DOLL_MREC_SCALE, RESULT_DOLL_SECONDS);
    } else {
      engine::tween::Move(t, glm::vec3(0.0f), RESULT_DOLL_SECONDS);
    }
  }
  if (BgSplit* left = bgSplit[0].get()) left->MoveBg(true);
  if (BgSplit* right = bgSplit[1].get()) right->MoveBg(false);
  if (BotOutfitController* outfit = botOutfit_.get()) outfit->DiscardBot();
  // Lets a spoken line finish, so the panel opens a full second after the voice falls silent.
  co_await engine::WaitWhile(IsResultLinePlaying);
  co_await engine::WaitForSeconds(RESULT_PANEL_WAIT_SECONDS);
  if (BattleResultUI* result = battleResultUI.get()) {
    result->gameObject().SetActive(true);
    ShowInGameMrec(true);
    result->ShowBattleResult(rank);
  }
}

// Leaves for the main scene behind the curtain. The rectangle is hidden first, and the scene is
// loaded only in goHome, which ShowSplash receives as its callback.
void BattleController::OnPlayStory() {
  UIManager* ui = UIManager::Instance();
  // Once: the curtain is already on its way.
  if (ui && ui->IsCurtainActive()) return;
  // The battle's own motions stop here; the scene goes with them.
  if (ModelController* doll = currentModel_.get()) engine::tween::Kill(doll->gameObject());
  for (ScoreBoard& board : scoreBoardNewBattle) {
    if (engine::GameObject* b = board.Board.get()) engine::tween::Kill(*b);
  }
  ShowInGameMrec(false);
  RequestInterstitial(BATTLE_END_PLACEMENT);
  const engine::Handle<BattleController> self(this);
  auto goHome = [self] {
    // CheckRate belongs to this controller, so it runs before the scene is replaced. If the
    // controller is already gone, only the rating is skipped and the scene still loads.
    if (BattleController* controller = self.get()) controller->CheckRate();
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // This callback captures nothing and asks for the managers anew, so it does not depend on the
    // battle's objects, which leave with the scene.
    manager->LoadScene(Configs::SCENE_INDEX::MAIN, [] {
      GameManager* loaded = GameManager::Instance();
      if (loaded && loaded->isMrecInGame()) {
        if (AppOpenAdManager* ads = AppOpenAdManager::Instance()) ads->ShowMrecAds(true);
      }
      if (loaded) loaded->SetIsHome(true);
      if (UIManager* shown = UIManager::Instance()) shown->ShowSplash(false, nullptr);
    });
  };
  if (ui) {
    ui->ShowSplash(true, std::move(goHome));
  } else {
    // Without a UIManager there is no curtain to wait for, so the same steps run immediately.
    goHome();
  }
}

// Starts a new battle in the same scene: SetupBattle runs in the curtain's callback, and the
// curtain is lifted afterwards even if the controller has gone.
void BattleController::OnReplayBattle() {
  UIManager* ui = UIManager::Instance();
  if (ui && ui->IsCurtainActive()) return;
  ShowInGameMrec(false);
  RequestInterstitial(BATTLE_END_PLACEMENT);
  const engine::Handle<BattleController> self(this);
  auto replay = [self] {
    if (BattleController* controller = self.get()) controller->SetupBattle();
    if (UIManager* shown = UIManager::Instance()) shown->ShowSplash(false, nullptr);
  };
  if (ui) {
    ui->ShowSplash(true, std::move(replay));
  } else {
    replay();
  }
}

void BattleController::CheckRate() {
  if (!VM_Data::GetBoolData(remote::RATING_POPUP)) return;
  if (UserData::CheckUniqueKey(Configs::KEY_IS_RATED)) return;
  // The key is stored when the popup is requested, not when a rating is given, so a player who
  // closes it is not asked again here.
  UserData::SetUniqueKey(Configs::KEY_IS_RATED);
  if (UIManager* ui = UIManager::Instance()) ui->ShowRateView();
}

// Hiding is skipped along with showing when the rectangle is not used in game, so callers need not
// check first.
void BattleController::ShowInGameMrec(bool show) {
  if (!IsMrecInGame()) return;
  if (AppOpenAdManager* ads = AppOpenAdManager::Instance()) ads->ShowMrecAds(show);
}

}  // namespace game
