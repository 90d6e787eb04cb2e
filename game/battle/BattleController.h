#pragma once
// The one manager of the battle scene. A battle: two themes are drawn and
// shown side by side, each on a doll; the player picks a side, an opponent
// with a drawn name is found, the player dresses her doll from the chosen
// theme's book and makes her up while the bot is dressed from the other
// theme; both are judged on flip boards and the result is shown, after
// which the player goes home ("Play Story") or battles again.
//
// BattleController.cpp covers the set-up of a battle up to the opponent's
// name (the theme draw, the side choice, its hint, the counters);
// BattleControllerDressing.cpp the dress-up and makeup steps and the way
// back from makeup; BattleControllerJudging.cpp the judging sequence and
// its marks; BattleControllerResult.cpp the result and the ways out.
//
// The screens (theme roller, split background, header, result panel) and
// the scene's labels are set by the scene; the book, the hand, the kit, the
// dolls and the bot's outfit by the battle's builder (BattleBuilder.h).

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/sequence/Routine.h"
#include "game/battle/BattleScoring.h"
#include "game/battle/PlayerNames.h"
#include "game/battle/ScoreBoard.h"
#include "game/book/ItemSetSource.h"
#include "game/camera/CameraDistances.h"
#include "game/core/Singleton.h"

namespace engine {
class GameObject;
class Prefab;
class Sprite;
class Transform;
namespace ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class BattleResultUI;
class BattleUI;
class BgSplit;
class BookController;
class BotOutfitController;
class HandController;
class ItemWearable;
class MakeupKit;
class ModelController;
class StaticText;
class ThemeDataSO;
class ThemeRandomize;
class TutorialHand;

class BattleController : public Singleton<BattleController> {
 public:
  static constexpr glm::vec3 CAM_STORY_POS{0.0f, 0.0f, Configs::CAM_Z};
  static constexpr glm::vec3 CAM_DRESS_UP_POS{0.0f, 0.0f, Configs::CAM_Z};
  static constexpr glm::vec3 CAM_BATTLE_POS{0.0f, 2.0f, 0.0f};
  static constexpr glm::vec3 DOLL_MAKEUP_POS{0.0f, -17.0f, 2.0f};
  // The player's doll above the open book.
  static constexpr glm::vec3 DOLL_BOOK_POS{0.0f, 15.0f, 0.0f};
  // A board lying face away, before it turns over.
  static constexpr glm::vec3 SCORE_BOARD_ROTATION{120.0f, 0.0f, 0.0f};
  // The player's name in the spinner and the header, by language id.
  static constexpr std::array<std::string_view, 5> LOCALIZE_NAME = PLAYER_NAMES;
  // Music tracks of the sound manager: the choice and dress-up, the judging.
  static constexpr int CHOICE_MUSIC = 1;
  static constexpr int JUDGING_MUSIC = 2;
  // The split material's edge, and the split in the middle.
  static constexpr float SPLIT_THICKNESS = 0.005f;
  static constexpr float SPLIT_MIDDLE = 0.5f;
  // The dolls drawn for the sides grow to their choice size as they appear.
  static constexpr float DOLL_APPEAR_SECONDS = 0.5f;
  static constexpr float FADE_SECONDS = 0.5f;
  // The battles in which the last doll of the list is not drawn.
  static constexpr int FIRST_BATTLES_WITHOUT_LAST_DOLL = 3;
  // The side-choice hint: the pointer shows each side in turn.
  static constexpr glm::vec3 TUT_LEFT_POS{-8.0f, 0.0f, 0.0f};
  static constexpr glm::vec3 TUT_RIGHT_POS{8.0f, 0.0f, 0.0f};
  static constexpr float TUT_SHOW_SECONDS = 1.0f;
  static constexpr float TUT_FADE_SECONDS = 0.5f;
  // The opponent-name spinner: 30 draws, 0.075 s apart, then a pause.
  static constexpr int NAME_DRAWS = 30;
  static constexpr float NAME_DRAW_SECONDS = 0.075f;
  static constexpr float NAME_PAUSE_SECONDS = 0.5f;
  static constexpr float CAPTION_POP_SECONDS = 0.5f;
  // Dress-up and makeup.
  static constexpr float DOLL_TO_BOOK_SECONDS = 0.5f;
  static constexpr float DOLL_MAKEUP_SCALE = 4.5f;
  static constexpr float MAKEUP_DELAY_SECONDS = 0.25f;
  static constexpr float DOLL_TO_MAKEUP_SECONDS = 1.0f;
  static constexpr float HIDE_MAKEUP_SECONDS = 2.5f;
  static constexpr float DOLL_BACK_SECONDS = 1.0f;
  // Where the battle asks the mediation for its advertisements.
  static constexpr std::string_view THEME_CHOICE_PLACEMENT = "battle_theme_choice";
  static constexpr std::string_view BATTLE_STEP_PLACEMENT = "battle_step";
  static constexpr std::string_view BACK_TO_BOOK_PLACEMENT = "battle_back_to_book";
  static constexpr std::string_view BATTLE_END_PLACEMENT = "battle_end";

  // The doll templates: makes doll `index` at the origin (null: none).
  using DollMaker = std::function<ModelController*(int index)>;
  // The pages of an item set by id (null when the wardrobe lacks it).
  using ItemSetLookup = std::function<std::optional<ItemSetSource>(std::string_view id, int page)>;
  using SpriteLoader = std::function<std::shared_ptr<engine::Sprite>(std::string_view id)>;
  using CameraMove = std::function<void(const glm::vec3& position, float delay)>;

  // --- Scene references (set from the scene) ----------------------------------------
  engine::Handle<engine::ui::Image> selectedBg;
  std::array<engine::Handle<BgSplit>, 2> bgSplit;
  engine::Handle<ThemeRandomize> themeRandomize;
  engine::Handle<BattleUI> battleUI;
  engine::Handle<BattleResultUI> battleResultUI;
  std::vector<ScoreBoard> scoreBoardNewBattle;
  engine::Handle<engine::GameObject> botNameUI;
  std::array<engine::Handle<engine::ui::Text>, 2> playerName;
  engine::Handle<engine::GameObject> textSelectColor;
  engine::Handle<engine::GameObject> textFindOpponent;
  // The preview pictures over the two sides, the names of the two themes
  // and the group fading them in with the sides.
  std::array<engine::Handle<engine::ui::Image>, 2> previewSprite;
  std::array<engine::Handle<StaticText>, 2> themeName;
  engine::Handle<engine::ui::CanvasGroup> previewGroup;
  // Spotlights over the left and the right side.
  std::array<engine::Handle<engine::ui::CanvasGroup>, 2> light;

  // --- Set-up (the battle's builder) ----------------------------------------------------
  void SetFashionBook(BookController* book);
  void SetHand(HandController* hand);
  void SetTutorialHand(TutorialHand* tutHand);
  void SetMakeupKit(MakeupKit* kit);
  void SetBotOutfit(BotOutfitController* bot);
  void SetDollMaker(DollMaker maker, int dollCount);
  void SetItemSetLookup(ItemSetLookup lookup) { itemSetLookup_ = std::move(lookup); }
  void SetSpriteLoader(SpriteLoader loader) { spriteLoader_ = std::move(loader); }
  void SetCameraMove(CameraMove move) { cameraMove_ = std::move(move); }
  // The 25 opponent names.
  void SetBotNames(std::vector<std::string> names) { botNames_ = std::move(names); }
  // The free bubble the dolls speak their lines in.
  void SetDialogBubble(std::shared_ptr<const engine::Prefab> bubble);
  // Where the left doll stands while judged (the right one at its
  // negation); from the camera's bounds when not set.
  void SetDollBattlePos(const glm::vec3& position) { dollBattlePos_ = position; }

  // --- Steps -------------------------------------------------------------------------------
  // A new battle (also the replay): the theme draw starts.
  void SetupBattle();
  // The roller drew themes `themeIndex` (left, right).
  void LoadBattleTheme(std::array<int, 2> themeIndex);
  // The roller has finished: both sides slide in with their dolls.
  void RevealBgSelector();
  // A side of the split background was tapped.
  void SelectTheme(int index);
  // The done button of dress-up and of makeup.
  void ProgressBattle();
  // The back button of makeup: after a rewarded advertisement, back to the
  // book; without the reward nothing changes.
  void BacktrackStep();
  // The result's buttons.
  void OnPlayStory();
  void OnReplayBattle();

  // --- State -----------------------------------------------------------------------------
  const ThemeDataSO* SelectedTheme() const;
  const ThemeDataSO* LoadedTheme(int side) const;
  int SelectedThemeIndex() const { return selectedThemeIndex_; }
  ModelController* CurrentModel() const;
  ModelController* BotModel() const;
  BookController* FashionBook() const;
  MakeupKit* GetMakeupKit() const;
  // 0 theme choice, 1 dress-up, 2 makeup, 3 judging and result.
  int CurrentStep() const { return currentStep_; }
  const BattleScoring::Marks& PlayerScore() const { return playerScore_; }
  const BattleScoring::Marks& BotScore() const { return botScore_; }
  const std::string& BotName() const { return botName_; }
  // The result shown last (BattleScoring's rank), once judged.
  std::optional<int> Ranking() const { return ranking_; }
  // The judging has started (until the next battle).
  bool IsJudging() const { return currentStep_ == 3; }
  glm::vec3 DollBattlePos() const;
  const std::vector<std::string>& BotNames() const { return botNames_; }

 protected:
  void OnAwake() override;
  void Start() override;
  void OnDisable() override;

 private:
  // Set-up (BattleController.cpp).
  void ResetMaterial();
  void SetUpThemeRandomize();
  void ResetLight();
  void StartTut();
  engine::Routine ShowTut();
  engine::Routine GenerateBotName();
  void SetupBg(int index);
  void MoveCamera(const glm::vec3& position, float delay = 0.0f);
  std::shared_ptr<engine::Sprite> LoadSprite(std::string_view id) const;
  std::vector<ItemSetSource> ItemSetsOf(const ThemeDataSO& theme) const;
  void DestroyModel(engine::Handle<ModelController>& model);
  void FadeLight(int index, float alpha);
  // Dress-up and makeup (BattleControllerDressing.cpp).
  void LoadData();
  void InitMakeup();
  void HideMakeup(std::function<void()> callback);
  engine::Routine HideMakeupRoutine(std::function<void()> callback);
  void BackToBook();
  void InitBattle();
  void RequestInterstitial(std::string_view placement);
  // Judging (BattleControllerJudging.cpp).
  engine::Routine ShowBattleSequence();
  engine::Routine NewBattle();
  engine::Routine InspectItems(std::vector<ItemWearable*> items, float after);
  void GeneratePlayerScore(int baseScore);
  void GenerateBotScore(int baseScore);
  void ShowDialogContent(bool isPlayer);
  void InspectItem(ItemWearable& item, int type);
  void ShowPlayerScoreNewBattle(int playerID);
  void ResetScoreBoardNewBattle(bool isAnimate);
  void ResetBG();
  // Result (BattleControllerResult.cpp).
  void ShowBattleResult();
  engine::Routine ShowResultSequence(int rank);
  void CheckRate();
  void ShowInGameMrec(bool show);

  engine::Handle<BookController> fashionBook_;
  engine::Handle<HandController> hand_;
  engine::Handle<TutorialHand> tutHand_;
  engine::Handle<MakeupKit> makeupKit_;
  engine::Handle<BotOutfitController> botOutfit_;
  DollMaker dollMaker_;
  int dollCount_ = 0;
  ItemSetLookup itemSetLookup_;
  SpriteLoader spriteLoader_;
  CameraMove cameraMove_;
  std::vector<std::string> botNames_;
  std::shared_ptr<const engine::Prefab> dialogBubble_;
  std::optional<glm::vec3> dollBattlePos_;

  std::array<std::shared_ptr<const ThemeDataSO>, 2> loadedTheme_;
  std::array<engine::Handle<ModelController>, 2> modelGenerated_;
  engine::Handle<ModelController> currentModel_;
  int selectedThemeIndex_ = -1;
  int currentStep_ = 0;
  // Each step's done or back acts once: set while a step is being left.
  bool isLeavingStep_ = false;
  BattleScoring::Marks playerScore_{};
  BattleScoring::Marks botScore_{};
  std::string botName_;
  std::optional<int> ranking_;
  bool isSetUp_ = false;
};

}  // namespace game
