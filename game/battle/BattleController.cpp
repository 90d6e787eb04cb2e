/*
 * Runs a battle from its reset to the moment the opponent has a name. SetupBattle clears the last
 * battle and starts the theme roller, which answers through two links: LoadBattleTheme fills both
 * sides while they are hidden, then RevealBgSelector shows them. A tap reaches SelectTheme, whose
 * coroutine spins the opponent's name, shows the chosen background and ends in LoadData. The steps
 * share selectedThemeIndex_ (-1 until a side is chosen), currentStep_, and the arrays of themes
 * and dolls, where index 0 is the left side and 1 the right. Scene objects are looked up through
 * handles at each use, and a missing one skips its part of the step.
 */
#include "game/battle/BattleController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SFXManager.h"
#include "game/battle/BattleCounters.h"
#include "game/battle/BattleResultUI.h"
#include "game/battle/BattleUI.h"
#include "game/battle/BgSplit.h"
#include "game/battle/BotOutfitController.h"
#include "game/battle/ThemeDataSO.h"
#include "game/battle/ThemeRandomize.h"
#include "game/book/BookController.h"
#include "game/camera/CameraController.h"
#include "game/core/ObjectsManager.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/UserData.h"
#include "game/doll/DollScales.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/localization/Localization.h"
#include "game/localization/StaticText.h"
#include "game/localization/StaticTextSO.h"
#include "game/makeup/MakeupKit.h"
#include "game/ui/UIManager.h"

namespace game {

// --- Set-up ------------------------------------------------------------------------

void BattleController::SetFashionBook(BookController* book) {
  fashionBook_ = book;
}

// Takes the hand's present links, replaces the one that names the doll to dress and puts them
// back, so links set earlier are kept. The link asks for CurrentModel at each call and so follows
// the doll from battle to battle.
void BattleController::SetHand(HandController* hand) {
  hand_ = hand;
  if (!hand) return;
  // The hand dresses the player's doll of the battle.
  HandLinks links = hand->Links();
  const engine::Handle<BattleController> self(this);
  links.currentModel = [self]() -> ModelController* {
    const BattleController* controller = self.get();
    return controller ? controller->CurrentModel() : nullptr;
  };
  hand->SetLinks(std::move(links));
}

void BattleController::SetTutorialHand(TutorialHand* tutHand) {
  tutHand_ = tutHand;
}

void BattleController::SetMakeupKit(MakeupKit* kit) {
  makeupKit_ = kit;
}

void BattleController::SetBotOutfit(BotOutfitController* bot) {
  botOutfit_ = bot;
}

// A count of zero or less, or an empty maker, leaves both sides without dolls in LoadBattleTheme;
// the themes are loaded all the same.
void BattleController::SetDollMaker(DollMaker maker, int dollCount) {
  dollMaker_ = std::move(maker);
  dollCount_ = dollCount;
}

void BattleController::SetDialogBubble(std::shared_ptr<const engine::Prefab> bubble) {
  dialogBubble_ = std::move(bubble);
}

const ThemeDataSO* BattleController::SelectedTheme() const {
  return LoadedTheme(selectedThemeIndex_);
}

// An index outside 0 and 1 gives null, which is how SelectedTheme answers while
// selectedThemeIndex_ is still -1. A theme that failed to load is null too, so callers must check.
const ThemeDataSO* BattleController::LoadedTheme(int side) const {
  if (side < 0 || side > 1) return nullptr;
  return loadedTheme_[static_cast<size_t>(side)].get();
}

ModelController* BattleController::CurrentModel() const {
  return currentModel_.get();
}

ModelController* BattleController::BotModel() const {
  const BotOutfitController* bot = botOutfit_.get();
  return bot ? bot->BotModel() : nullptr;
}

BookController* BattleController::FashionBook() const {
  return fashionBook_.get();
}

MakeupKit* BattleController::GetMakeupKit() const {
  return makeupKit_.get();
}

// A place that was set wins. Otherwise, with the fallback edge of -17, x is -|(-17 + 2) * 0.5| =
// -7.5, and the right doll stands at 7.5. The minus before abs keeps the result on the left
// whatever the sign of the edge.
glm::vec3 BattleController::DollBattlePos() const {
  if (dollBattlePos_) return *dollBattlePos_;
  // Half-way between the middle and the left edge of the view, two units in.
  const CameraController* camera = CameraController::Instance();
  const float edge = camera ? camera->Bounds().x : -17.0f;
  return {-std::abs((edge + 2.0f) * 0.5f), 0.0f, 0.0f};
}

// --- Lifecycle -----------------------------------------------------------------------

void BattleController::OnAwake() {
  world().time().targetFrameRate = engine::Time::TARGET_FRAME_RATE;
}

void BattleController::Start() {
  // Fixes the place once, so that later changes of the camera's bounds do not move the dolls
  // between battles.
  if (!dollBattlePos_) dollBattlePos_ = DollBattlePos();
  ThemeRandomize* roller = themeRandomize.get();
  if (roller) {
    const engine::Handle<BattleController> self(this);
    // The links must be in place before SetupBattle below starts the roller, since its results
    // come back through them.
    roller->SetLinks(ThemeRandomizeLinks{
        .loadBattleTheme =
            [self](std::array<int, 2> themes) {
              if (BattleController* c = self.get()) c->LoadBattleTheme(themes);
            },
        .revealBgSelector =
            [self] {
              if (BattleController* c = self.get()) c->RevealBgSelector();
            },
    });
  }
  for (int side = 0; side < 2; ++side) {
    BgSplit* half = bgSplit[static_cast<size_t>(side)].get();
    if (!half) continue;
    const engine::Handle<BattleController> self(this);
    // The side is captured by value, so each half reports its own index after the loop has ended.
    half->SetOnSelect([self, side] {
      if (BattleController* c = self.get()) c->SelectTheme(side);
    });
  }
  SetupBattle();
}

// Stops the preview fade that RevealBgSelector may have left running.
void BattleController::OnDisable() {
  if (engine::ui::CanvasGroup* group = previewGroup.get()) engine::tween::Kill(group->gameObject());
}

// --- The theme draw ------------------------------------------------------------------

void BattleController::SetupBattle() {
  ResetMaterial();
  if (UIManager* ui = UIManager::Instance()) {
    ui->EnableDailyReward(false);
    ui->EnableCollection(false);
    ui->SetActiveButtonDaily(false);
    ui->SetActiveBtnBuildHome(false);
  }
  if (BattleUI* header = battleUI.get()) header->gameObject().SetActive(false);
  if (SFXManager* sfx = SFXManager::Instance()) sfx->SetUpMusicBg(CHOICE_MUSIC);
  DestroyModel(currentModel_);
  // A drawn doll that serves as the bot's model is not destroyed here; its slot is merely emptied.
  for (engine::Handle<ModelController>& doll : modelGenerated_) {
    if (doll.get() != BotModel()) DestroyModel(doll);
    doll.reset();
  }
  if (ObjectsManager* objects = ObjectsManager::Instance()) objects->RandomizeHandTexture();
  // Together with currentStep_ = 0 in SetUpThemeRandomize, this makes SelectTheme accept a tap
  // again.
  selectedThemeIndex_ = -1;
  ranking_.reset();
  isLeavingStep_ = false;
  SetUpThemeRandomize();
  ResetLight();
  battle_counters::CheckBattleConsecutive();
  const int count = battle_counters::CountBattleStart();
  spdlog::info("Battle {} is set up", count);
}

void BattleController::ResetMaterial() {
  for (engine::Handle<BgSplit>& half : bgSplit) {
    if (!half) continue;
    if (engine::Material* material = half->Material().get()) {
      material->SetFloat("_Thickness", SPLIT_THICKNESS);
      material->SetFloat("_Percent", SPLIT_MIDDLE);
    }
  }
}

void BattleController::SetUpThemeRandomize() {
  ResetScoreBoardNewBattle(false);
  if (engine::ui::Image* bg = selectedBg.get()) bg->gameObject().SetActive(false);
  if (BattleResultUI* result = battleResultUI.get()) {
    result->gameObject().SetActive(false);
  }
  // Set before GenerateBg, so the roller starts with the battle already back at the theme choice.
  currentStep_ = 0;
  if (ThemeRandomize* roller = themeRandomize.get()) {
    roller->gameObject().SetActive(true);
    roller->GenerateBg();
  }
}

void BattleController::ResetLight() {
  for (engine::Handle<engine::ui::CanvasGroup>& spot : light) {
    if (engine::ui::CanvasGroup* group = spot.get()) {
      // A fade still running would go on writing the alpha after it is set to zero, so it is ended
      // first.
      engine::tween::Kill(group->gameObject());
      group->setAlpha(0.0f);
    }
  }
}

// Ends the light's earlier fade first, so two fades do not pull at the same alpha, as when SetupBg
// turns off what SelectTheme turned on. An index outside 0 and 1 is ignored.
void BattleController::FadeLight(int index, float alpha) {
  if (index < 0 || index > 1) return;
  if (engine::ui::CanvasGroup* group = light[static_cast<size_t>(index)].get()) {
    engine::tween::Kill(group->gameObject());
    engine::tween::Fade(*group, alpha, FADE_SECONDS);
  }
}

// Fills both sides out of sight: background, theme, doll and preview picture in the first pass,
// the theme names in the second. A side whose theme fails to load still gets a doll, but no new
// background, preview or name.
void BattleController::LoadBattleTheme(std::array<int, 2> themeIndex) {
  const int battleCount = UserData::BattleCount();
  engine::Random& random = world().random();
  const glm::vec3 place = DollBattlePos();
  for (size_t i = 0; i < 2; ++i) {
    // The half waits hidden, off-screen, until the roller reveals it: its
    // off-screen place is not far enough for a tall screen.
    BgSplit* half = bgSplit[i].get();
    if (half) half->gameObject().SetActive(false);
    const std::string path = ThemeDataSO::PathOf(themeIndex[i]);
    // Emptied before the load, so that without resources the side does not keep the theme of the
    // battle before.
    loadedTheme_[i].reset();
    if (engine::Resources* resources = world().resources()) {
      auto loaded = resources->Load<ThemeDataSO>(path);
      if (!loaded) spdlog::error("No battle theme {}: {}", path, loaded.ErrorText());
      loadedTheme_[i] = loaded.asset;
    }
    const ThemeDataSO* theme = loadedTheme_[i].get();
    if (half && theme) half->SetBackground(LoadSprite(theme->Background()));
    DestroyModel(modelGenerated_[i]);
    if (!dollMaker_ || dollCount_ <= 0) continue;
    // The last doll of the list is kept for later battles.
    const int drawable =
        battleCount < FIRST_BATTLES_WITHOUT_LAST_DOLL ? std::max(dollCount_ - 1, 1) : dollCount_;
    // With five dolls, battle counts 0 to 2 draw from the first four and later ones from all five;
    // a list of one doll still gives that doll. Each side draws separately, so both may show the
    // same one.
    ModelController* doll = dollMaker_(random.Range(0, drawable));
    if (!doll) continue;
    modelGenerated_[i] = doll;
    // The right doll stands at the negated place, for example 7.5 when the left one is at -7.5.
    doll->transform().setPosition(i == 0 ? place : -place);
    doll->gameObject().SetActive(false);
    engine::ui::Image* preview = previewSprite[i].get();
    if (preview && theme) {
      // The picture depends on the doll as well as the theme, so it can be chosen only after the
      // doll is drawn.
      preview->setSprite(LoadSprite(theme->PreviewOf(doll->ModelIndex())));
      preview->SetNativeSize();
    }
  }
  for (size_t i = 0; i < 2; ++i) {
    StaticText* label = themeName[i].get();
    const ThemeDataSO* theme = loadedTheme_[i].get();
    engine::Resources* resources = world().resources();
    if (!label || !theme || !resources) continue;
    auto name = resources->Load<StaticTextSO>(theme->Name());
    // A name that fails to load leaves the label's earlier text in place, without a log entry.
    if (name) label->setTextData(name.asset);
  }
  // The previews stay invisible until RevealBgSelector fades the group in.
  if (engine::ui::CanvasGroup* group = previewGroup.get()) group->setAlpha(0.0f);
}

void BattleController::RevealBgSelector() {
  for (engine::Handle<BgSplit>& half : bgSplit) {
    if (!half) continue;
    // LoadBattleTheme switched the half off, so it is switched on before its slide starts.
    half->gameObject().SetActive(true);
    half->ShowBgSlideIn();
  }
  for (size_t i = 0; i < 2; ++i) {
    ModelController* doll = modelGenerated_[i].get();
    const ThemeDataSO* theme = loadedTheme_[i].get();
    if (!doll) continue;
    doll->gameObject().SetActive(true);
    engine::Transform& t = doll->transform();
    // The doll starts from nothing; OutBack carries her slightly past the final size before she
    // settles.
    t.setLocalScale(0.0f);
    engine::tween::Scale(t, Configs::MODEL_SCALE_SELECTED, DOLL_APPEAR_SECONDS)
        .SetEase(engine::Ease::OutBack);
    doll->ShowHand(false);
    if (theme) {
      doll->SetUpPreview(true, LoadSprite(theme->PreviewOf(doll->ModelIndex())), theme->Position());
    }
  }
  if (!UserData::CheckUniqueKey(Configs::KEY_IS_TUT_BATTLE)) {
    // The key is stored before the hint starts, so a player who leaves in the middle of it does
    // not get it again.
    UserData::SetUniqueKey(Configs::KEY_IS_TUT_BATTLE);
    StartTut();
  }
  if (engine::ui::CanvasGroup* group = previewGroup.get()) {
    engine::tween::Fade(*group, 1.0f, FADE_SECONDS);
  }
  if (engine::GameObject* prompt = textSelectColor.get()) prompt->SetActive(true);
}

void BattleController::StartTut() {
  spdlog::info("Show Tut");
  StartCoroutine(ShowTut());
}

// Points at the left and right sides in turn without an end of its own; StopAllCoroutines in
// SelectTheme ends it. Each side takes 1 second shown and 0.5 + 1 seconds hidden, so a full round
// lasts 5 seconds. The hand is looked up again after each wait because it may be gone by then.
engine::Routine BattleController::ShowTut() {
  TutorialHand* tut = tutHand_.get();
  if (!tut) co_return;
  tut->gameObject().SetActive(true);
  while (true) {
    for (const glm::vec3& place : {TUT_LEFT_POS, TUT_RIGHT_POS}) {
      if (TutorialHand* hand = tutHand_.get()) {
        hand->SetupTutHand(place);
        hand->FadeIn();
      }
      co_await engine::WaitForSeconds(TUT_SHOW_SECONDS);
      if (TutorialHand* hand = tutHand_.get()) hand->FadeOut(0.0f);
      co_await engine::WaitForSeconds(TUT_FADE_SECONDS + TUT_SHOW_SECONDS);
    }
  }
}

void BattleController::SelectTheme(int index) {
  // One side per battle, and only once both are on show.
  if (currentStep_ != 0 || selectedThemeIndex_ >= 0 || index < 0 || index > 1) return;
  if (battle_counters::CountThemeChoice()) RequestInterstitial(THEME_CHOICE_PLACEMENT);
  // Ends the hint's endless loop. It has to come before GenerateBotName is started, which it would
  // otherwise stop as well.
  StopAllCoroutines();
  if (TutorialHand* tut = tutHand_.get()) tut->gameObject().SetActive(false);
  // From here on the guard above turns further taps away. GenerateBotName uses this value as an
  // array index, so it must be set before that coroutine starts.
  selectedThemeIndex_ = index;
  spdlog::info("The player chose side {}", index);
  StartCoroutine(GenerateBotName());
  FadeLight(index, 1.0f);
}

// Spins the opponent's name over 30 draws of 0.075 seconds, 2.25 in all, then waits 0.5 more
// before moving the battle on. It needs a chosen side, and the number of names is read once, so
// the list must not shrink while it runs.
engine::Routine BattleController::GenerateBotName() {
  if (engine::GameObject* prompt = textSelectColor.get()) prompt->SetActive(false);
  if (engine::GameObject* caption = textFindOpponent.get()) {
    caption->SetActive(true);
    caption->transform().setLocalScale(0.0f);
    engine::tween::Scale(caption->transform(), 1.0f, CAPTION_POP_SECONDS)
        .SetEase(engine::Ease::OutBack);
  }
  if (engine::GameObject* panel = botNameUI.get()) panel->SetActive(true);
  const size_t mine = static_cast<size_t>(selectedThemeIndex_);
  // Keeps the language id inside the five names: -1 becomes 0 and 7 becomes 4.
  const int languageId =
      std::clamp(UserData::LanguageId(), 0, static_cast<int>(LOCALIZE_NAME.size()) - 1);
  if (engine::ui::Text* label = playerName[mine].get()) {
    label->setText(std::string(LOCALIZE_NAME[static_cast<size_t>(languageId)]));
    if (const Localization* localization = Localization::Instance()) {
      label->setFont(localization->GetFont());
    }
  }
  const int nameCount = static_cast<int>(botNames_.size());
  int index = 0;
  engine::Random& random = world().random();
  for (int draw = 0; draw < NAME_DRAWS; ++draw) {
    // The spinner jumps on by a random step; past the end it starts over.
    index += random.Range(0, std::max(nameCount, 1));
    // The start over is at the first name, not at the remainder: with 25 names, 20 + 8 gives 0,
    // not 3. An empty list also stays at 0, and the spinner text is then left alone.
    if (index >= nameCount) index = 0;
    // 1 - mine is the side the player did not choose: 1 for 0, and 0 for 1.
    if (engine::ui::Text* spinner = playerName[1 - mine].get(); spinner && nameCount > 0) {
      spinner->setText(botNames_[static_cast<size_t>(index)]);
    }
    if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::SPIN);
    co_await engine::WaitForSeconds(NAME_DRAW_SECONDS);
  }
  if (SFXManager* sfx = SFXManager::Instance()) {
    sfx->PlaySound(Configs::SOUND_INDEX::SPIN_COMPLETED);
  }
  if (engine::GameObject* caption = textFindOpponent.get()) caption->SetActive(false);
  co_await engine::WaitForSeconds(NAME_PAUSE_SECONDS);
  // Takes the name the spinner stopped on, so the header shows the same one; without names it is
  // empty.
  botName_ = nameCount > 0 ? botNames_[static_cast<size_t>(index)] : std::string();
  if (BattleUI* header = battleUI.get()) header->SetupBotName(botName_);
  if (engine::GameObject* panel = botNameUI.get()) panel->SetActive(false);
  // Reads the chosen side's theme and moves the halves before LoadData takes the battle on.
  SetupBg(selectedThemeIndex_);
  LoadData();
}

// Replaces the two halves with the chosen theme's full background. If that theme is missing, the
// image is still shown, with the sprite it had.
void BattleController::SetupBg(int index) {
  const ThemeDataSO* theme = LoadedTheme(index);
  if (engine::ui::Image* bg = selectedBg.get()) {
    if (theme) bg->setSprite(LoadSprite(theme->Background()));
    bg->gameObject().SetActive(true);
  }
  for (int side = 0; side < 2; ++side) {
    // The chosen half gets true and the other false: for index 1, the left gets false and the
    // right true.
    if (BgSplit* half = bgSplit[static_cast<size_t>(side)].get()) half->MoveBg(side == index);
  }
  if (engine::ui::CanvasGroup* group = previewGroup.get()) group->setAlpha(0.0f);
  FadeLight(index, 0.0f);
}

// --- Helpers ---------------------------------------------------------------------------

void BattleController::MoveCamera(const glm::vec3& position, float delay) {
  if (cameraMove_) cameraMove_(position, delay);
}

// An empty id or an unset loader gives null, and callers pass that straight on as the picture.
std::shared_ptr<engine::Sprite> BattleController::LoadSprite(std::string_view id) const {
  if (id.empty() || !spriteLoader_) return nullptr;
  return spriteLoader_(id);
}

std::vector<ItemSetSource> BattleController::ItemSetsOf(const ThemeDataSO& theme) const {
  std::vector<ItemSetSource> sources;
  if (!itemSetLookup_) return sources;
  for (const std::string& id : theme.ItemSets()) {
    // The page is the number of sets found so far, so a missing set leaves no gap: if the second
    // of three is unknown, the third takes page 1.
    const int page = static_cast<int>(sources.size());
    if (std::optional<ItemSetSource> source = itemSetLookup_(id, page)) {
      sources.push_back(std::move(*source));
    } else {
      spdlog::warn("A battle theme names the item set '{}', which the wardrobe does not have", id);
    }
  }
  return sources;
}

// Clears the caller's own handle along with the doll, so the slot can be filled again at once; an
// empty handle is simply left empty.
void BattleController::DestroyModel(engine::Handle<ModelController>& model) {
  if (ModelController* m = model.get()) engine::Destroy(m->gameObject());
  model.reset();
}

}  // namespace game
