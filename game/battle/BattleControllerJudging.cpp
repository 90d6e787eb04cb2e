// The judging: both dolls face each other on the split background, each
// says a line, their garments are inspected one by one, the flip boards
// turn over with each doll's marks, the marks fly into each side's total
// and the higher total wins. The player always stands on the left.

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/gfx/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SFXManager.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleCounters.h"
#include "game/battle/BattleDialogSO.h"
#include "game/battle/BattleUI.h"
#include "game/battle/BgSplit.h"
#include "game/battle/BotOutfitController.h"
#include "game/battle/ItemInspector.h"
#include "game/battle/ThemeDataSO.h"
#include "game/book/BookController.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/ui/UIManager.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {
namespace {

// The judging's waits, in seconds of game time.
constexpr float JUDGING_STAGE_SECONDS = 1.0f;
constexpr float JUDGING_DOLL_MOVE_SECONDS = 1.0f;
constexpr float JUDGING_AFTER_LINE_SECONDS = 1.0f;
constexpr float JUDGING_BETWEEN_LINES_SECONDS = 0.5f;
constexpr float JUDGING_BEFORE_INSPECTION_SECONDS = 1.25f;
constexpr float JUDGING_INSPECTION_GAP_SECONDS = 0.5f;
constexpr float JUDGING_AFTER_INSPECTION_SECONDS = 1.0f;
// Must outlast the turning boards: the one at k = 2 ends its turn after 2 × 1.25 + 0.5 = 3 s,
// inside these 3.5 s. A board still turning when the wait ends has its tween killed by
// ResetScoreBoardNewBattle, so raise this along with the stagger or the number of marks.
constexpr float JUDGING_MARKS_SHOWN_SECONDS = 3.5f;
// As long as one board's turn, so the boards are edge-on or gone before the name tags and the
// background are reset.
constexpr float JUDGING_BOARDS_BACK_SECONDS = 0.5f;
constexpr float JUDGING_BEFORE_RESULT_SECONDS = 1.5f;
// A board turns over this long after the one before it.
constexpr float JUDGING_BOARD_STAGGER_SECONDS = 1.25f;
constexpr float JUDGING_BOARD_TURN_SECONDS = 0.5f;

// Without a sound manager this is false, so the WaitWhile calls below end at once instead of
// holding the judging forever.
bool IsJudgingLinePlaying() {
  const SFXManager* sfx = SFXManager::Instance();
  return sfx && sfx->IsDialogPlaying();
}

}  // namespace

// Sets the stage, then runs the judging. The player's doll moves first; the split halves and the
// bot follow once that move has had its second. NewBattle is awaited rather than started on its
// own, so this routine ends only after the judging does.
engine::Routine BattleController::ShowBattleSequence() {
  if (BookController* book = fashionBook_.get()) book->HideBook();
  if (BattleUI* header = battleUI.get()) {
    header->gameObject().SetActive(true);
    header->SetupBattleUISequence();
  }
  if (UIManager* ui = UIManager::Instance()) {
    ui->EnableSetting(false);
    ui->EnableTextCoin(false);
  }
  MoveCamera(CAM_BATTLE_POS);
  const glm::vec3 left = DollBattlePos();
  if (ModelController* doll = currentModel_.get()) {
    engine::tween::Kill(doll->gameObject());
    engine::tween::Move(doll->transform(), left, JUDGING_DOLL_MOVE_SECONDS);
  }
  co_await engine::WaitForSeconds(JUDGING_STAGE_SECONDS);
  const ThemeDataSO* chosen = SelectedTheme();
  // The themes are looked up after the wait and may be null; a half whose theme is missing is left
  // as it is.
  const ThemeDataSO* other = LoadedTheme(1 - selectedThemeIndex_);
  // The halves take over the screen from the chosen theme's background.
  if (engine::ui::Image* bg = selectedBg.get()) bg->gameObject().SetActive(false);
  if (BgSplit* half = bgSplit[0].get(); half && chosen) {
    half->gameObject().SetActive(true);
    half->SetupBattleBackground(LoadSprite(chosen->Background()));
  }
  if (BgSplit* half = bgSplit[1].get(); half && other) {
    half->gameObject().SetActive(true);
    half->SetupBattleBackground(LoadSprite(other->Background()));
  }
  // The bot's place is the player's negated in all three components, so it is a pure left-right
  // mirror only while y and z are zero.
  if (BotOutfitController* outfit = botOutfit_.get()) outfit->MoveBot(-left);
  co_await engine::WaitForSeconds(JUDGING_STAGE_SECONDS);
  {
    engine::Routine judging = NewBattle();
    co_await judging;
  }
}

// Runs one judging from the marks to the result. Garments and marks are fixed before the first
// wait, so nothing that happens to the dolls during the spoken lines changes the score.
engine::Routine BattleController::NewBattle() {
  std::vector<ItemWearable*> botItems;
  std::vector<ItemWearable*> playerItems;
  int botBase = 0;
  int playerBase = 0;
  if (ModelController* bot = BotModel()) {
    botItems = bot->GetAllItem();
    botBase = bot->BaseScore();
  }
  if (ModelController* doll = currentModel_.get()) {
    playerItems = doll->GetAllItem();
    playerBase = doll->BaseScore();
  }
  // Both calls draw from the world's one random source, so swapping them changes which draws each
  // side gets.
  GenerateBotScore(botBase);
  GeneratePlayerScore(playerBase);
  ShowDialogContent(false);
  // This wait comes before the polling because a voice that has not begun yet would count as
  // finished. It also gives a line without a voice its second on screen.
  co_await engine::WaitForSeconds(JUDGING_AFTER_LINE_SECONDS);
  co_await engine::WaitWhile(IsJudgingLinePlaying);
  co_await engine::WaitForSeconds(JUDGING_BETWEEN_LINES_SECONDS);
  ShowDialogContent(true);
  co_await engine::WaitForSeconds(JUDGING_AFTER_LINE_SECONDS);
  co_await engine::WaitWhile(IsJudgingLinePlaying);
  if (ModelController* bot = BotModel()) bot->gameObject().SetActive(true);
  if (BattleUI* header = battleUI.get()) header->SetActiveVS(false);
  co_await engine::WaitForSeconds(JUDGING_BEFORE_INSPECTION_SECONDS);
  // Both dolls' garments are inspected side by side; the marks follow the
  // bot's last garment.
  StartCoroutine(InspectItems(std::move(playerItems), 0.0f));
  {
    // Only the bot's inspection is awaited and carries the closing wait. With four garments it
    // lasts 3 × 0.5 + 1 = 2.5 s, and with none just the 1 s; a player's doll with more garments
    // may still be under inspection when the marks appear.
    engine::Routine botInspection =
        InspectItems(std::move(botItems), JUDGING_AFTER_INSPECTION_SECONDS);
    co_await botInspection;
  }
  // Neither call waits, so both sides start together and boards with the same k turn at the same
  // time.
  ShowPlayerScoreNewBattle(1);
  ShowPlayerScoreNewBattle(0);
  co_await engine::WaitForSeconds(JUDGING_MARKS_SHOWN_SECONDS);
  ResetScoreBoardNewBattle(true);
  co_await engine::WaitForSeconds(JUDGING_BOARDS_BACK_SECONDS);
  if (BattleUI* header = battleUI.get()) header->ResetTagName();
  ResetBG();
  co_await engine::WaitForSeconds(JUDGING_BEFORE_RESULT_SECONDS);
  // Has to come last: the result is read from the header's totals, which grow only as each board
  // finishes its turn.
  ShowBattleResult();
}

// Inspects the garments half a second apart, then waits for `after` if it is above zero. The list
// is taken by value and turned into handles before the first wait, so a garment destroyed
// meanwhile is skipped, though its gap still passes.
engine::Routine BattleController::InspectItems(std::vector<ItemWearable*> items, float after) {
  // The garments are read once: a doll dressed anew meanwhile is not.
  std::vector<engine::Handle<ItemWearable>> pieces(items.begin(), items.end());
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) co_await engine::WaitForSeconds(JUDGING_INSPECTION_GAP_SECONDS);
    // Types alternate between 0 and 2, and InspectItem may add 1, which gives kinds 0 to 3. The
    // third garment (i = 2) at a height of 3 has type 0 and gets kind 1.
    if (ItemWearable* item = pieces[i].get()) InspectItem(*item, i % 2 == 0 ? 0 : 2);
  }
  if (after > 0.0f) co_await engine::WaitForSeconds(after);
}

// The marks are kept in playerScore_ until ShowPlayerScoreNewBattle puts them on the boards;
// nothing is added to a total here.
void BattleController::GeneratePlayerScore(int baseScore) {
  playerScore_ = BattleScoring::PlayerMarks(baseScore, world().random());
  for (size_t i = 0; i < playerScore_.size(); ++i) {
    spdlog::info("Player Score {} {}", i, playerScore_[i]);
  }
}

void BattleController::GenerateBotScore(int baseScore) {
  botScore_ = BattleScoring::BotMarks(baseScore, world().random());
  for (size_t i = 0; i < botScore_.size(); ++i) spdlog::info("Bot Score {} {}", i, botScore_[i]);
}

// The set is taken before anything can fail, so the counter moves on even when no line is shown.
// The bot and the player each take one per battle: from a counter at 3, the bot asks for Bot3 and
// the player for Player4.
void BattleController::ShowDialogContent(bool isPlayer) {
  const int set = battle_counters::TakeDialogSet();
  const std::string path = BattleDialogSO::PathOf(isPlayer, set);
  engine::Resources* resources = world().resources();
  if (!resources) return;
  auto dialog = resources->Load<BattleDialogSO>(path);
  if (!dialog) {
    // A set without its line says nothing.
    spdlog::info("No battle line {}", path);
    return;
  }
  ModelController* speaker = isPlayer ? currentModel_.get() : BotModel();
  if (!speaker || !dialogBubble_) return;
  dialog->ShowCustomDialog(*dialogBubble_, transform(), speaker->transform().position(),
                           UserData::LanguageId());
}

void BattleController::InspectItem(ItemWearable& item, int type) {
  const glm::vec3 position = item.transform().position();
  // Garments above the doll's middle get the other look of the pair.
  const int kind = position.y > 0.0f ? type + 1 : type;
  if (ItemInspector* inspector = ItemInspector::Spawn(kind, position)) {
    inspector->SetupInspection(item.Preview());
  }
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::ITEM_INSPECT);
}

// Turns over one side's boards, each adding its mark to the total when its turn ends.
// scoreBoardNewBattle needs twice SHOWN_MARKS entries to serve both sides; a mark whose board is
// absent is not shown and does not reach UpdateScore.
void BattleController::ShowPlayerScoreNewBattle(int playerID) {
  spdlog::info("ShowPlayerScoreNewBattle");
  const BattleScoring::Marks& marks = playerID == 0 ? playerScore_ : botScore_;
  // The player's boards first, then the bot's.
  const size_t first = playerID == 0 ? 0 : BattleScoring::SHOWN_MARKS;
  const engine::Handle<BattleController> self(this);
  for (size_t k = 0; k < BattleScoring::SHOWN_MARKS; ++k) {
    const size_t index = first + k;
    if (index >= scoreBoardNewBattle.size()) break;
    engine::GameObject* boardObject = scoreBoardNewBattle[index].Board.get();
    if (!boardObject) continue;
    engine::Transform* board = &boardObject->transform();
    const int mark = marks[k];
    const float delay = static_cast<float>(k) * JUDGING_BOARD_STAGGER_SECONDS;
    engine::tween::Kill(board->gameObject());
    board->gameObject().SetActive(true);
    // Puts the board in its turned-away pose, so the tween to zero has its full way to go even if
    // an earlier turn was cut short.
    board->setLocalEulerAngles(SCORE_BOARD_ROTATION);
    engine::Handle<engine::ui::Text> label = scoreBoardNewBattle[index].Text;
    if (engine::ui::Text* text = label.get()) text->setText(fmt::format("{}", mark));
    if (SFXManager* sfx = SFXManager::Instance()) {
      // Takes the same delay as the tween, so the sound falls on the start of this board's own
      // turn.
      sfx->PlayDelayedSound(Configs::SOUND_INDEX::SCORE_REVEAL, delay);
    }
    engine::tween::LocalRotate(*board, glm::vec3(0.0f), JUDGING_BOARD_TURN_SECONDS)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .OnComplete(
            [self, label, playerID, mark, shown = engine::Handle<engine::GameObject>(boardObject)] {
              BattleController* controller = self.get();
              if (!controller) return;
              const engine::ui::Text* text = label.get();
              const engine::GameObject* turned = shown.get();
              // The mark flies from its text, or from the board if the text is gone. With both
              // gone it starts at the origin, so the total still receives it.
              const engine::Transform* from =
                  text ? &text->transform() : (turned ? &turned->transform() : nullptr);
              if (BattleUI* header = controller->battleUI.get()) {
                header->UpdateScore(playerID, from ? from->position() : glm::vec3(0.0f), mark);
              }
              if (SFXManager* sfx = SFXManager::Instance()) {
                sfx->PlaySound(BattleScoring::MarkSound(mark));
              }
            });
  }
}

// With isAnimate the boards turn away first and are switched off at the end of the turn; without
// it they vanish at once, and their rotation and running tweens stay untouched.
void BattleController::ResetScoreBoardNewBattle(bool isAnimate) {
  for (ScoreBoard& record : scoreBoardNewBattle) {
    engine::GameObject* board = record.Board.get();
    if (!board) continue;
    if (!isAnimate) {
      board->SetActive(false);
      continue;
    }
    engine::tween::Kill(*board);
    engine::tween::LocalRotate(board->transform(), SCORE_BOARD_ROTATION, JUDGING_BOARD_TURN_SECONDS)
        .SetEase(engine::Ease::InBack)
        .OnComplete([shown = engine::Handle<engine::GameObject>(board)] {
          spdlog::debug("ResetScoreBoardNewBattle");
          if (engine::GameObject* b = shown.get()) b->SetActive(false);
        });
  }
}

void BattleController::ResetBG() {
  for (engine::Handle<BgSplit>& half : bgSplit) {
    if (!half) continue;
    half->ResetBG();
    if (engine::Material* material = half->Material().get()) {
      // Set after the half's own ResetBG, so this value is the one that remains.
      material->SetFloat("_Thickness", SPLIT_THICKNESS);
    }
  }
}

}  // namespace game
