/*
 * Runs one story from a single long routine: it waits for the level, obtains two doll pictures,
 * makes the story, plays its opening talk if it has one, then lets it slide in. From there the
 * story drives itself through the links set in WireStory, which stand in for the level's answers.
 * The talk and the story report finished steps through the same link, and talking_ decides which
 * of them advances. Story and talking doll are held by handles, because either may be destroyed
 * while a routine or callback still waits.
 */
#include "game/level/StoryRehearsal.h"

#include <spdlog/spdlog.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/CameraController.h"
#include "game/core/GameManager.h"
#include "game/core/UserData.h"
#include "game/diary/DiaryController.h"
#include "game/doll/DollFromWardrobe.h"
#include "game/doll/DollLinks.h"
#include "game/doll/ModelController.h"
#include "game/level/GameController.h"
#include "game/level/StoryData.h"
#include "game/level/StoryLoader.h"
#include "game/selection/SelectModel.h"
#include "game/wardrobe/WardrobeCatalog.h"

namespace game {
namespace {

constexpr const char* DOLL_PREFAB = "Prefabs/Doll";
// Where the dolls stand for their photos: out of the main camera's sight.
constexpr glm::vec3 PHOTO_STAND{500.0f, 0.0f, 0.0f};
// Wraps the friend's index round the wardrobe, so indices run from 0 to 2.
constexpr int WARDROBE_DOLLS = 3;

}  // namespace

StoryRehearsal::StoryRehearsal() : talk_(*this) {
  // When the doll could not be made or dressed, talker_ is empty and the lines play without the
  // head shake.
  talk_.SetOnTriggered([this](const ScriptedEvent&) {
    if (ModelController* doll = talker_.get()) doll->ShakeHead();
  });
  // Clearing the flag does two things: it ends the wait in Talk, and it sends later step reports
  // to the story instead of the talk.
  talk_.SetOnFinished([this] { talking_ = false; });
}

StoryData* StoryRehearsal::Story() const {
  return story_.get();
}

void StoryRehearsal::Start() {
  StartCoroutine(Rehearse());
}

// The story id is first read after both waits and then again at several later points, so it has to
// be set before then and must not change while the routine runs.
engine::Routine StoryRehearsal::Rehearse() {
  // The level is there and has opened its first screen.
  co_await engine::WaitUntil([] {
    const GameManager* manager = GameManager::Instance();
    return manager && manager->IsDoneLoading() && GameController::Instance();
  });
  co_await engine::WaitForSeconds(0.5);
  GameController* level = GameController::Instance();
  // The story's lines and events are those of its level (the first of the
  // cycle that shows it), as with the designers' level list.
  UserData::SetCurrentLevel(storyId_);
  if (SelectModel* selection = level->GetSelectModel()) selection->gameObject().SetActive(false);

  // A saved picture of the player's doll is preferred; photo stays null without one, and only then
  // is a doll dressed and photographed. If that fails too, photo is still null and the story goes
  // on with it.
  std::shared_ptr<engine::Texture> photo;
  if (const GameManager* manager = GameManager::Instance()) {
    if (const auto saved = manager->dollPhotos().GetSpriteDoll()) photo = saved->texture();
  }
  const int doll = UserData::ModelIndex();
  if (!photo) {
    auto photographed = PhotographDoll(doll, photo);
    co_await photographed;
  }
  // The friend is the next doll, wrapping at the end: for doll 2, (2 + 1) % 3 gives doll 0. Her
  // picture is taken before the story exists and kept in a member, because DressFriend needs it
  // long after this routine has moved on.
  auto friendPhotographed = PhotographDoll((doll + 1) % WARDROBE_DOLLS, friendPhoto_);
  co_await friendPhotographed;

  StoryData* story = StoryLoader().Create(storyId_, world(), &level->transform());
  if (story == nullptr) {
    spdlog::error("Rehearsal: story {} could not be made", storyId_);
    co_return;
  }
  story_ = story;
  story->transform().setLocalPosition(GameController::STORY_POS);
  // The links must be in place before the talk, since its steps also report through stepCompleted;
  // without them the talk would stay on its first line.
  WireStory(*story);
  if (story->IsTalkStart() && !story->EventTalkStart().empty()) {
    auto talk = Talk(*story);
    co_await talk;
  }
  story->SetModelPhoto(photo);
  spdlog::info("Rehearsal: story {} with {} steps slides in", storyId_,
               story->ScriptedEvents().size());
  // The callback may run after the story has been destroyed; the handle then gives null and
  // nothing is attached.
  engine::Handle<StoryData> handle(story);
  story->MoveIn([handle] {
    if (StoryData* s = handle.get()) s->AttachModel();
  });
}

// Gives the story its answers. The callbacks are kept by the story and can outlive the objects
// they speak to, so they capture handles and look the object up at each call. The id is copied, so
// the closing log line does not need the rehearsal.
void StoryRehearsal::WireStory(StoryData& story) {
  engine::Handle<StoryData> handle(&story);
  engine::Handle<StoryRehearsal> self(this);
  const int id = storyId_;
  StoryLinks links;
  // During the opening talk a finished step advances talk_; otherwise it asks the story for its
  // next event. Mixing the two up would start the story's steps before it has slid in.
  links.stepCompleted = [handle, self] {
    StoryRehearsal* rehearsal = self.get();
    if (rehearsal && rehearsal->talking_) {
      rehearsal->talk_.Next();
    } else if (StoryData* s = handle.get()) {
      s->GetNextEvent();
    }
  };
  // The link returns at once; the story's next event comes from DressFriend when that routine is
  // done.
  links.dressUpMidStory = [self] {
    if (StoryRehearsal* rehearsal = self.get()) rehearsal->StartCoroutine(rehearsal->DressFriend());
  };
  links.isMidStoryWaiting = [] { return false; };
  // Does nothing until the story has its picture, because both the diary pages and the log line
  // depend on it. The diary object is switched on before it is given the pages.
  links.initDiary = [handle, id] {
    StoryData* s = handle.get();
    if (s == nullptr || !s->Texture()) return;
    // The diary the level placed takes the story's pages, as at the end of
    // a level; the story then slides onto its left page.
    if (DiaryController* diary = s->world().FindObjectOfType<DiaryController>(true)) {
      diary->gameObject().SetActive(true);
      diary->InitDiary(s->GetPageData());
    }
    spdlog::info("Rehearsal: story {} is over after {} steps, photographed at {}x{}", id,
                 s->CurrentEventIndex(), s->Texture()->size().x, s->Texture()->size().y);
  };
  links.moveCamera = [](glm::vec3 pos, float delay, bool isChangeZ, float z,
                        std::function<void()> done) {
    if (CameraController* camera = CameraController::Instance()) {
      camera->MoveCamera(pos, delay, isChangeZ, z, std::move(done));
    }
  };
  story.SetLinks(std::move(links));
}

// Plays the opening lines and returns when the last has closed. The doll is optional: if the
// prefab, the catalog or the dressing fails, talker_ stays unset and the lines are still shown.
engine::Routine StoryRehearsal::Talk(StoryData& story) {
  engine::Resources* resources = world().resources();
  const auto prefab = resources->Load<engine::Prefab>(DOLL_PREFAB);
  const std::shared_ptr<WardrobeCatalog> catalog = WardrobeCatalog::Load(&resources->assets());
  if (prefab && catalog) {
    engine::GameObject& object = engine::Instantiate(*prefab, world(), &transform());
    auto* doll = object.GetComponent<ModelController>();
    if (doll && DressFromWardrobe(*doll, catalog->sprites(), UserData::ModelIndex())) {
      object.transform().setPosition(GameController::DOLL_PHOTO_POS);
      object.transform().setLocalScale(GameController::DOLL_TALK_SCALE);
      talker_ = doll;
    }
  }
  spdlog::info("Rehearsal: story {} opens with a talk of {} lines", storyId_,
               story.EventTalkStart().size());
  // Set before the first Next, so that a step that finishes at once is already routed to talk_ and
  // a talk that ends at once can still clear the flag. Set afterwards, it would overwrite that and
  // the wait below would never end.
  talking_ = true;
  talk_.SetSteps(story.EventTalkStart());
  // The index starts one before the first step, because Next is also what begins the talk.
  talk_.SetCurrentIndex(-1);
  talk_.Next();
  co_await engine::WaitWhile([this] { return talking_; });
  story.SetIsTalkStart(false);
  if (ModelController* doll = talker_.get()) engine::Destroy(doll->gameObject());
}

// Stands in for the dressing screen in the middle of a story: after a fixed pause the friend's
// picture goes in, then the story moves on.
engine::Routine StoryRehearsal::DressFriend() {
  co_await engine::WaitForSeconds(FRIEND_DRESS_SECONDS);
  // Looked up after the pause, since the story may have gone during it.
  StoryData* story = story_.get();
  if (story == nullptr) co_return;
  story->SetFriendPhoto(friendPhoto_);
  story->AttachModelStoryMid(true);
  // Comes last, so that the friend's picture is in place before the next event starts.
  story->GetNextEvent();
}

// Writes to the caller's variable through a reference, so that variable must live until the
// routine ends; Rehearse ensures this by awaiting it. On each early exit photo keeps its previous
// value, and the caller has to cope with null.
engine::Routine StoryRehearsal::PhotographDoll(int dollIndex,
                                               std::shared_ptr<engine::Texture>& photo) {
  engine::Resources* resources = world().resources();
  if (resources == nullptr) co_return;
  const auto prefab = resources->Load<engine::Prefab>(DOLL_PREFAB);
  const std::shared_ptr<WardrobeCatalog> catalog = WardrobeCatalog::Load(&resources->assets());
  if (!prefab || !catalog) {
    spdlog::error("Rehearsal: no doll to photograph ({} or the wardrobe does not load)",
                  DOLL_PREFAB);
    co_return;
  }
  engine::GameObject& object = engine::Instantiate(*prefab, world(), &transform());
  object.transform().setPosition(PHOTO_STAND);
  auto* doll = object.GetComponent<ModelController>();
  if (doll == nullptr || !DressFromWardrobe(*doll, catalog->sprites(), dollIndex)) {
    engine::Destroy(object);
    co_return;
  }
  // The mid-story photo: drawn, handed back, and written nowhere.
  bool taken = false;
  // The callback refers to a local flag and to the caller's photo. That holds because this routine
  // stays suspended until the flag is set, and the links are emptied before it returns, so the
  // doll keeps no reference to either.
  DollLinks links;
  links.setModelScreenShotMidStory = [&photo, &taken](std::shared_ptr<engine::RenderTexture> p) {
    photo = std::move(p);
    taken = true;
  };
  doll->SetLinks(std::move(links));
  co_await engine::NextFrame();
  doll->GetScreenShotMidStory(nullptr);
  // Waits on a flag of its own, not on photo, which could already hold a picture before this one
  // arrives.
  co_await engine::WaitUntil([&taken] { return taken; });
  // The picture stays in the render texture; the doll can go.
  doll->SetLinks({});
  engine::Destroy(object);
}

}  // namespace game
