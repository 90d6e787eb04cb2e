/*
 * Brings up the diary on its own: Update waits until loading is done and a DiaryController exists,
 * then Open places the camera, hands the diary the first story's pages and starts WriteLater,
 * which sets the pen going after a pause. The diary calls back through the prepareNextStory link,
 * and TurnToNextStory answers with the second story's pages. Both the diary and the showcase are
 * held through handles that are checked again at each later step, since either may be gone by
 * then.
 */
#include "game/app/DiaryShowcase.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraDistances.h"
#include "game/core/GameManager.h"
#include "game/diary/DiaryController.h"
#include "game/diary/DiaryPage.h"
#include "game/hand/TutorialHand.h"
#include "game/selection/SelectModel.h"

namespace game {

std::array<DiaryPage*, 2> MakeStoryPages(engine::World& world, engine::Resources& resources,
                                         int story) {
  std::array<DiaryPage*, 2> pages{};
  static constexpr const char* SIDES[] = {"Left", "Right"};
  for (size_t side = 0; side < pages.size(); ++side) {
    // Story 1 gives Stories/Pages/Story1Left and then Story1Right, so entry 0 is the left page and
    // entry 1 the right.
    const std::string path = fmt::format("Stories/Pages/Story{}{}", story, SIDES[side]);
    auto prefab = resources.Load<engine::Prefab>(path);
    if (!prefab) {
      spdlog::error("No diary page {}: {}", path, prefab.ErrorText());
      // This side stays null and the other one is still tried.
      continue;
    }
    DiaryPage* page = engine::Instantiate(*prefab.asset, world).GetComponent<DiaryPage>();
    // Where a story's pages wait: hidden, above the view.
    page->transform().setPosition(STORY_WAIT_POSITION);
    page->gameObject().SetActive(false);
    pages[side] = page;
  }
  return pages;
}

void DiaryShowcase::Update() {
  if (!opened_) {
    // After the loading screen, in the main scene the level has built.
    const GameManager* manager = GameManager::Instance();
    DiaryController* diary = world().FindObjectOfType<DiaryController>(true);
    // Until all three hold, opened_ stays false and the next frame asks again.
    if (!manager || !manager->IsDoneLoading() || !diary) return;
    // Set before Open, so an Open that stops for want of content is not repeated every frame.
    opened_ = true;
    Open(*diary);
  }
  // The first level opens the doll selection meanwhile; it stays away.
  if (SelectModel* selection = world().FindObjectOfType<SelectModel>()) {
    // Runs on every frame from the opening on, since the selection may appear only after the diary
    // does.
    selection->gameObject().SetActive(false);
  }
  if (TutorialHand* pointer = world().FindObjectOfType<TutorialHand>()) {
    pointer->gameObject().SetActive(false);
  }
}

void DiaryShowcase::Open(DiaryController& diary) {
  diary_ = engine::Handle<DiaryController>(&diary);
  if (engine::Camera* camera = engine::Camera::Main(world())) {
    // A tween still moving the camera would overwrite the position set next.
    engine::tween::Kill(camera->gameObject());
    camera->transform().setPosition({0.0f, 0.0f, Configs::CAM_Z_DAILY});
  }
  engine::Resources* resources = world().resources();
  if (!resources) {
    spdlog::error("Diary: no content, no pages to show");
    return;
  }
  diary.gameObject().SetActive(true);
  const std::array<DiaryPage*, 2> pages = MakeStoryPages(world(), *resources, FIRST_STORY);
  diary.InitDiary(pages);
  DiaryLinks links;
  const engine::Handle<DiaryShowcase> self(this);
  links.prepareNextStory = [self] {
    if (DiaryShowcase* showcase = self.get()) showcase->TurnToNextStory();
  };
  diary.SetLinks(std::move(links));
  spdlog::info("Diary: story {}'s pages are on the spread", FIRST_STORY);
  StartCoroutine(WriteLater());
}

engine::Routine DiaryShowcase::WriteLater() {
  co_await engine::WaitForSeconds(WRITE_DELAY);
  DiaryController* diary = diary_.get();
  DiaryPage* right = diary ? diary->Page(1) : nullptr;
  if (!right) co_return;
  spdlog::info("Diary: the pen writes story {}'s page, {} lines", right->PageIndex(),
               right->DiaryText().size());
  right->StartShowText();
}

void DiaryShowcase::TurnToNextStory() {
  DiaryController* diary = diary_.get();
  engine::Resources* resources = world().resources();
  // The first call takes turnedTo_ from 0 to 2; a repeated call stops here, so the pages are made
  // and turned to once.
  if (!diary || !resources || turnedTo_ != 0) return;
  turnedTo_ = FIRST_STORY + 1;
  spdlog::info("Diary: story {}'s page is written; turning to story {}", FIRST_STORY, turnedTo_);
  const std::array<DiaryPage*, 2> next = MakeStoryPages(world(), *resources, turnedTo_);
  diary->ShowNextStory(next);
}

}  // namespace game
