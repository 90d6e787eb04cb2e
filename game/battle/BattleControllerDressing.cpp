// The battle's dress-up and makeup: the chosen side's doll goes above the
// book of the chosen theme while the bot is dressed off-screen from the
// other theme; the book's done leads to makeup, the kit's done to the
// judging, and the kit's back (paid by a rewarded advertisement) to the book.

#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SFXManager.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleUI.h"
#include "game/battle/BotOutfitController.h"
#include "game/battle/ThemeDataSO.h"
#include "game/battle/ThemeRandomize.h"
#include "game/book/BookController.h"
#include "game/doll/DollScales.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/makeup/MakeupKit.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"

namespace game {

// Starts the dressing step for the chosen side. selectedThemeIndex_ must be 0 or 1, since 1 minus
// it picks the other side: with 1 chosen, modelGenerated_[1] becomes the player's doll, while
// modelGenerated_[0] goes to the bot together with theme 0.
void BattleController::LoadData() {
  if (UIManager* ui = UIManager::Instance()) ui->EnableSetting(true);
  if (ThemeRandomize* roller = themeRandomize.get()) roller->gameObject().SetActive(false);
  const size_t mine = static_cast<size_t>(selectedThemeIndex_);
  currentModel_ = modelGenerated_[mine];
  ModelController* bot = modelGenerated_[1 - mine].get();
  // The outfit controller learns its model here, ahead of the InitBotSets call below that hands it
  // the garment sets.
  if (BotOutfitController* outfit = botOutfit_.get()) outfit->SetBotModel(bot);
  const ThemeDataSO* chosen = SelectedTheme();
  const ThemeDataSO* other = LoadedTheme(1 - selectedThemeIndex_);
  if (ModelController* doll = currentModel_.get()) {
    engine::Transform& t = doll->transform();
    // Stops tweens still running on the doll; an older move or scale would otherwise keep writing
    // to the same transform as the two started here.
    engine::tween::Kill(doll->gameObject());
    engine::tween::Move(t, DOLL_BOOK_POS, DOLL_TO_BOOK_SECONDS);
    engine::tween::Scale(t, Configs::MODEL_SCALE, DOLL_TO_BOOK_SECONDS);
    doll->SetUpPreview(false, nullptr, glm::vec3(0.0f));
    doll->ShowHand(true);
    if (BookController* book = fashionBook_.get()) {
      doll->SetupBook(book);
      book->gameObject().SetActive(true);
      // A theme that is not loaded gives an empty page list; the book is still shown and
      // initialised.
      const std::vector<ItemSetSource> pages =
          chosen ? ItemSetsOf(*chosen) : std::vector<ItemSetSource>{};
      book->InitBookContent(pages, true, true, doll->ModelIndex());
    }
  }
  if (bot) bot->SetUpPreview(false, nullptr, glm::vec3(0.0f));
  MoveCamera(CAM_DRESS_UP_POS);
  if (BotOutfitController* outfit = botOutfit_.get(); outfit && other) {
    const std::vector<ItemSetSource> sets = ItemSetsOf(*other);
    outfit->InitBotSets(sets);
  }
  if (BattleUI* header = battleUI.get()) {
    header->gameObject().SetActive(true);
    header->SetupBattleUIBegin();
  }
  currentStep_ = 1;
  // Lets ProgressBattle work again: leaving makeup sets this flag, and while it stands each press
  // is refused.
  isLeavingStep_ = false;
}

// Leaves the current step on a press of done. Dressing needs no flag, because InitMakeup moves
// currentStep_ to 2 before it returns, and from then on a press counts only if the kit reports
// IsEnable. Leaving makeup takes time, so there isLeavingStep_ blocks further presses until
// LoadData clears it.
void BattleController::ProgressBattle() {
  const MakeupKit* kit = makeupKit_.get();
  const bool dressing = currentStep_ == 1;
  const bool makingUp = currentStep_ == 2 && kit && kit->IsEnable();
  // Each step is left once: a second press does nothing.
  if (isLeavingStep_ || (!dressing && !makingUp)) return;
  RequestInterstitial(BATTLE_STEP_PLACEMENT);
  if (dressing) {
    if (BookController* book = fashionBook_.get()) {
      book->SetInteractable(false);
      book->SetEnableFlip(false);
      book->SetClickItem(false);
      book->UnClickBook();
    }
    InitMakeup();
    return;
  }
  isLeavingStep_ = true;
  // The callbacks below run after a wait and a tween, so they hold a handle and look the
  // controller up again; a captured this could point to a destroyed object by then.
  const engine::Handle<BattleController> self(this);
  HideMakeup([self] {
    BattleController* controller = self.get();
    if (!controller) return;
    ModelController* doll = controller->currentModel_.get();
    if (MakeupKit* usedKit = controller->makeupKit_.get()) usedKit->ResetKit();
    // With no doll there is no tween whose end could start the judging, so it starts directly.
    if (!doll) {
      controller->InitBattle();
      return;
    }
    engine::Transform& t = doll->transform();
    engine::tween::Kill(doll->gameObject());
    engine::tween::Scale(t, Configs::MODEL_SCALE_SELECTED, DOLL_BACK_SECONDS);
    // InitBattle hangs on the end of this move. The scale above has the same length, so the doll
    // has its selected size by the time she reaches the centre.
    engine::tween::Move(t, glm::vec3(0.0f), DOLL_BACK_SECONDS).OnComplete([self] {
      BattleController* c = self.get();
      if (!c) return;
      if (MakeupKit* usedKit = c->makeupKit_.get()) usedKit->gameObject().SetActive(false);
      c->InitBattle();
    });
  });
}

// The step becomes 2 at once, but the kit opens only when the doll's delayed move ends. That is
// why ProgressBattle and BacktrackStep ask for the kit's IsEnable besides the step.
void BattleController::InitMakeup() {
  currentStep_ = 2;
  if (BookController* book = fashionBook_.get()) book->HideBook();
  // The kit drives the hand now: the book's presses must not call it home.
  if (HandController* hand = hand_.get()) hand->DisableHand();
  if (ModelController* doll = currentModel_.get()) {
    engine::Transform& t = doll->transform();
    engine::tween::Kill(doll->gameObject());
    engine::tween::Scale(t, DOLL_MAKEUP_SCALE, DOLL_TO_MAKEUP_SECONDS)
        .SetDelay(MAKEUP_DELAY_SECONDS);
    const engine::Handle<BattleController> self(this);
    engine::tween::Move(t, DOLL_MAKEUP_POS, DOLL_TO_MAKEUP_SECONDS)
        .SetDelay(MAKEUP_DELAY_SECONDS)
        .OnComplete([self] {
          BattleController* controller = self.get();
          MakeupKit* kit = controller ? controller->makeupKit_.get() : nullptr;
          // A null kit also covers a destroyed controller, so currentStep_ can be read after that
          // test. The step is checked because it may have changed during the delay and the move.
          if (kit == nullptr || controller->currentStep_ != 2) return;
          kit->gameObject().SetActive(true);
          kit->InitLens();
        });
  }
  MoveCamera(glm::vec3(0.0f, 0.0f, Configs::CAM_Z), MAKEUP_DELAY_SECONDS);
}

void BattleController::HideMakeup(std::function<void()> callback) {
  StartCoroutine(HideMakeupRoutine(std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference would
// dangle after the wait, when HideMakeup has returned.
engine::Routine BattleController::HideMakeupRoutine(std::function<void()> callback) {
  if (MakeupKit* kit = makeupKit_.get()) kit->HideKit();
  co_await engine::WaitForSeconds(HIDE_MAKEUP_SECONDS);
  // The callback comes before the kit is switched off, so the ResetKit calls made in it reach a
  // kit that this routine has not yet deactivated.
  if (callback) callback();
  if (MakeupKit* kit = makeupKit_.get()) kit->gameObject().SetActive(false);
}

void BattleController::BacktrackStep() {
  const MakeupKit* kit = makeupKit_.get();
  if (isLeavingStep_ || currentStep_ != 2 || kit == nullptr || !kit->IsEnable()) return;
  ServiceHub* services = ServiceHub::Instance();
  if (services == nullptr) return;
  const engine::Handle<BattleController> self(this);
  services->mediation().ShowRewarded(std::string(BACK_TO_BOOK_PLACEMENT), [self](bool rewarded) {
    BattleController* controller = self.get();
    // Step and flag are tested a second time, since either may have changed while the
    // advertisement ran. Without the reward nothing changes and makeup goes on.
    if (!rewarded || controller == nullptr || controller->currentStep_ != 2 ||
        controller->isLeavingStep_) {
      return;
    }
    controller->currentStep_ = 1;
    controller->HideMakeup([self] {
      if (BattleController* c = self.get()) c->BackToBook();
    });
  });
}

// Runs as HideMakeup's callback, once the kit has had its time to hide. The book is shown again
// without InitBookContent, which only LoadData calls here.
void BattleController::BackToBook() {
  if (MakeupKit* kit = makeupKit_.get()) kit->ResetKit();
  MoveCamera(CAM_STORY_POS);
  if (ModelController* doll = currentModel_.get()) {
    engine::Transform& t = doll->transform();
    engine::tween::Kill(doll->gameObject());
    engine::tween::Scale(t, Configs::MODEL_SCALE, DOLL_BACK_SECONDS);
    engine::tween::LocalMove(t, DOLL_BOOK_POS, DOLL_BACK_SECONDS);
  }
  if (BookController* book = fashionBook_.get()) {
    book->gameObject().SetActive(true);
    book->ShowBook(true);
  }
}

void BattleController::InitBattle() {
  // Step 3 is neither of the steps that ProgressBattle and BacktrackStep accept, so both ignore
  // presses during the judging.
  currentStep_ = 3;
  if (SFXManager* sfx = SFXManager::Instance()) sfx->SetUpMusicBg(JUDGING_MUSIC);
  StartCoroutine(ShowBattleSequence());
}

void BattleController::RequestInterstitial(std::string_view placement) {
  // Fire and forget: the battle never waits on an advertisement.
  if (ServiceHub* services = ServiceHub::Instance()) {
    services->mediation().ShowInterstitial(std::string(placement), nullptr);
  }
}

}  // namespace game
