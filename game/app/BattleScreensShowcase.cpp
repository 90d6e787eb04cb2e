/*
 * Plays a battle's screens on a timer, with fixed marks in place of dolls. Update waits for
 * loading to finish and asks once for the battle scene; the scene's callback runs Build, which
 * places the screens and starts Play. Play is one long coroutine whose waits leave each screen
 * time for its animation. The draw reports the chosen themes through a link, and they are kept in
 * themes_ for the later backgrounds. The screens are held by handles, and Build gives up before
 * Play starts if one of them is missing.
 */
#include "game/app/BattleScreensShowcase.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleResultUI.h"
#include "game/battle/BattleUI.h"
#include "game/battle/BgSplit.h"
#include "game/battle/ItemInspector.h"
#include "game/battle/ThemeRandomize.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectsManager.h"
#include "game/core/SceneIndex.h"

namespace game {
namespace {

// Where the four boards and the inspected garments sit, world units: the
// player's side on the left, the opponent's on the right.
constexpr std::array<glm::vec3, 4> SHOWCASE_BOARDS{
    glm::vec3{-11.0f, -18.0f, 0.0f}, glm::vec3{-4.5f, -18.0f, 0.0f}, glm::vec3{4.5f, -18.0f, 0.0f},
    glm::vec3{11.0f, -18.0f, 0.0f}};
// Listed top then bottom for the left side, then the same for the right; Play derives each card's
// kind from this order and from the sign of y.
constexpr std::array<glm::vec3, 4> SHOWCASE_INSPECTIONS{
    glm::vec3{-8.0f, 8.0f, -1.0f}, glm::vec3{-8.0f, -4.0f, -1.0f}, glm::vec3{8.0f, 8.0f, -1.0f},
    glm::vec3{8.0f, -4.0f, -1.0f}};

}  // namespace

void BattleScreensShowcase::Update() {
  const GameManager* manager = GameManager::Instance();
  if (!asked_) {
    // Polled each frame until the manager exists and has finished loading.
    if (!manager || !manager->IsDoneLoading()) return;
    // Set before the request, so later frames don't ask for the scene again.
    asked_ = true;
    // The scene change may destroy this component before the callback runs; the handle then reads
    // null and nothing is built.
    const engine::Handle<BattleScreensShowcase> self(this);
    GameManager::Instance()->LoadScene(Configs::SCENE_INDEX::BATTLE, [self] {
      if (BattleScreensShowcase* showcase = self.get()) showcase->Build();
    });
  }
}

engine::GameObject* BattleScreensShowcase::Place(const std::string& name) {
  engine::Resources* resources = world().resources();
  if (resources == nullptr) return nullptr;
  // The name is the prefab's file under Prefabs/Battle. A failed load is logged and gives null,
  // which Build turns into a missing screen.
  auto prefab = resources->Load<engine::Prefab>("Prefabs/Battle/" + name);
  if (!prefab) {
    spdlog::error("No battle screen {}: {}", name, prefab.ErrorText());
    return nullptr;
  }
  return &engine::Instantiate(*prefab, world());
}

std::shared_ptr<engine::Sprite> BattleScreensShowcase::Background(int theme) const {
  engine::Resources* resources = world().resources();
  if (resources == nullptr) return nullptr;
  // Theme 3, for example, loads art/battle/themes/bg_3. Without resources the result is null.
  auto sprite = resources->LoadSprite(fmt::format("art/battle/themes/bg_{}", theme));
  return sprite.asset;
}

void BattleScreensShowcase::Build() {
  // A second call would place another set of screens over the first.
  if (built_) return;
  built_ = true;
  if (world().FindObjectOfType<BattleController>(true) != nullptr) {
    spdlog::info("The battle scene runs its own battle: its screens are shown there");
    return;
  }
  if (ObjectsManager::Instance() == nullptr) {
    // The effects the screens spawn: the score trail and the ones the
    // manager places when it wakes.
    engine::GameObject& holder = world().CreateObject("ObjectsManager");
    // The holder is inactive while the component is added, so the manager wakes with its templates
    // already in hand, when the holder is switched on below.
    holder.SetActive(false);
    ObjectsManager::Templates templates;
    const auto load = [this](const char* name) -> ObjectsManager::Template {
      auto prefab = world().resources()->Load<engine::Prefab>(std::string("Templates/") + name);
      // A missing template is logged and passed on empty, and the showcase carries on without it.
      if (!prefab) spdlog::error("No template {}: {}", name, prefab.ErrorText());
      return ObjectsManager::Template(prefab.asset);
    };
    templates.sparkingTrail = load("SparkingTrail");
    templates.effHaha = load("EffHaha");
    templates.effLove = load("EffLove");
    holder.AddComponent<ObjectsManager>(std::move(templates));
    holder.SetActive(true);
  }
  static constexpr const char* HALVES[] = {"BgSplitLeft", "BgSplitRight"};
  for (size_t i = 0; i < halves_.size(); ++i) {
    if (engine::GameObject* half = Place(HALVES[i])) {
      halves_[i] = half->GetComponentInChildren<BgSplit>(true);
      // Each half waits hidden until the draw reports its theme; the link set in Play switches it
      // on.
      half->GetComponentInChildren<BgSplit>(true)->gameObject().SetActive(false);
    }
  }
  if (engine::GameObject* roller = Place("ThemeRoller"))
    draw_ = roller->GetComponent<ThemeRandomize>();
  if (engine::GameObject* header = Place("BattleHeader"))
    header_ = header->GetComponent<BattleUI>();
  if (engine::GameObject* result = Place("BattleResult")) {
    result_ = result->GetComponent<BattleResultUI>();
    result->SetActive(false);
  }
  // Play uses these five without testing them again, so it starts only when they are all there.
  if (!draw_ || !header_ || !result_ || !halves_[0] || !halves_[1]) {
    spdlog::error("A battle screen is missing: nothing to show");
    return;
  }
  StartCoroutine(Play());
}

engine::Routine BattleScreensShowcase::Play() {
  // The links below are stored in the roller, which may outlive this component, so they capture a
  // handle and not the plain pointer.
  const engine::Handle<BattleScreensShowcase> self(this);
  draw_->SetLinks(ThemeRandomizeLinks{.loadBattleTheme =
                                          [self](std::array<int, 2> themes) {
                                            BattleScreensShowcase* showcase = self.get();
                                            if (showcase == nullptr) return;
                                            // Kept for the steps after the draw: the chosen
                                            // theme's full background and the judging both read
                                            // themes_.
                                            showcase->themes_ = themes;
                                            for (size_t i = 0; i < 2; ++i) {
                                              BgSplit* half = showcase->halves_[i].get();
                                              half->gameObject().SetActive(true);
                                              half->SetBackground(showcase->Background(themes[i]));
                                            }
                                          },
                                      .revealBgSelector =
                                          [self] {
                                            if (BattleScreensShowcase* showcase = self.get()) {
                                              for (const auto& half : showcase->halves_)
                                                half->ShowBgSlideIn();
                                            }
                                          }});
  // The links are set before the draw begins, so both callbacks are in place when it reports.
  header_->SetupBattleUIBegin();
  draw_->GenerateBg();
  co_await engine::WaitForSeconds(1.5);
  spdlog::info("Showcase: the reveal");
  draw_->OnClickReveal();
  // The judging and the full background rely on the themes being reported by now; until then
  // themes_ holds 0 and 0.
  co_await engine::WaitForSeconds(5.5);

  spdlog::info("Showcase: the left side is taken");
  // The chosen theme's full background stands behind the halves from now on.
  if (engine::GameObject* chosen = Place("BgSplitLeft")) {
    if (auto* full = chosen->GetComponentInChildren<BgSplit>(true)) {
      // The left side wins here, so the background shown in full is theme 0 of the pair.
      full->SetupBattleBackground(Background(themes_[0]));
      // Coroutines running on this half are stopped before its percent is fixed at 1, so none of
      // them can move it away again.
      full->StopAllCoroutines();
      full->SetPercent(1.0f);
    }
    if (auto* canvas = chosen->GetComponent<engine::ui::Canvas>()) {
      // One sorting step lower and 5 units farther from the camera than the prefab's own values,
      // which puts this copy behind the two moving halves.
      canvas->setSortingOrder(canvas->sortingOrder() - 1);
      canvas->setPlaneDistance(canvas->planeDistance() + 5.0f);
    }
  }
  halves_[0]->MoveBg(true);
  halves_[1]->MoveBg(false);
  co_await engine::WaitForSeconds(1.0);
  // Hidden and not destroyed, because the inspection cards below still read its theme list.
  draw_->gameObject().SetActive(false);

  spdlog::info("Showcase: the judging");
  for (size_t i = 0; i < 2; ++i) {
    // The halves are switched on again before their backgrounds are set, whatever the move before
    // left them in.
    halves_[i]->gameObject().SetActive(true);
    halves_[i]->SetupBattleBackground(Background(themes_[i]));
  }
  header_->SetupBotName("Mila");
  header_->SetupBattleUISequence();
  co_await engine::WaitForSeconds(2.5);
  for (size_t i = 0; i < SHOWCASE_INSPECTIONS.size(); ++i) {
    // Odd indices add 2 and a positive y adds 1. Index 0 (y 8) gives 1 and index 1 (y -4) gives 2;
    // indices 2 and 3 repeat 1 and 2 for the right side.
    const int kind = static_cast<int>(i % 2) * 2 + (SHOWCASE_INSPECTIONS[i].y > 0.0f ? 1 : 0);
    if (ItemInspector* card = ItemInspector::Spawn(kind, SHOWCASE_INSPECTIONS[i])) {
      card->SetupInspection(draw_->listTheme()[i]);
    }
  }
  co_await engine::WaitForSeconds(1.5);
  engine::Resources* resources = world().resources();
  auto boardPrefab = resources->Load<engine::Prefab>("Prefabs/Battle/ScoreBoard");
  // Handles, because several waits pass before the boards are hidden and one may be gone by then.
  std::vector<engine::Handle<engine::GameObject>> boards;
  // Without the board prefab the loop is skipped, and no marks are sent to the header either.
  for (size_t i = 0; i < SHOWCASE_BOARDS.size() && boardPrefab; ++i) {
    engine::GameObject& board = engine::Instantiate(*boardPrefab, world());
    board.transform().setPosition(SHOWCASE_BOARDS[i]);
    boards.emplace_back(board);
    if (auto* label = board.GetComponentInChildren<engine::ui::Text>(true)) {
      label->setText(std::to_string(MARKS[i]));
    }
    // Boards 0 and 1 belong to side 0, boards 2 and 3 to side 1, matching the order of MARKS.
    const int side = i < 2 ? 0 : 1;
    // The mark sets out 3 units above its board: for the first board that is y -15 instead of -18.
    header_->UpdateScore(side, SHOWCASE_BOARDS[i] + glm::vec3(0.0f, 3.0f, 0.0f), MARKS[i]);
    // Waiting inside the loop makes the boards appear one after another, 0.6 seconds apart.
    co_await engine::WaitForSeconds(0.6);
  }
  co_await engine::WaitForSeconds(3.0);
  for (const auto& board : boards) {
    if (engine::GameObject* shown = board.get()) shown->SetActive(false);
  }
  // The header and both halves are reset before the result, and the wait after this gives them
  // time to settle.
  header_->ResetTagName();
  for (const auto& half : halves_) half->ResetBG();
  co_await engine::WaitForSeconds(1.5);

  const std::array<int, 2> totals = header_->PlayerScore();
  // 1 when the first total leads, 2 when the second does and 0 for a tie; 19 to 15, for example,
  // gives 1.
  const int rank = totals[0] > totals[1] ? 1 : (totals[0] < totals[1] ? 2 : 0);
  spdlog::info("Showcase: the result, {} to {} (rank {})", totals[0], totals[1], rank);
  header_->Group()->gameObject().SetActive(false);
  halves_[0]->MoveBg(true);
  halves_[1]->MoveBg(false);
  // Build left the panel inactive, so it is switched on before it is told to show the result.
  result_->gameObject().SetActive(true);
  result_->ShowBattleResult(rank);
}

}  // namespace game
