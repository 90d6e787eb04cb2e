#include "game/level/LevelBuilder.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/audio/SFXManager.h"
#include "game/book/BookArt.h"
#include "game/book/BookBuilder.h"
#include "game/book/BookController.h"
#include "game/camera/CameraController.h"
#include "game/core/UserData.h"
#include "game/doll/DollFactory.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandBuilder.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/level/GameController.h"
#include "game/level/StoryLoader.h"
#include "game/localization/LanguageFont.h"
#include "game/selection/SelectModel.h"
#include "game/selection/SelectionScreenBuilder.h"
#include "game/ui/UIManager.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/WardrobeCatalog.h"

namespace game {
namespace {

bool IsPopupShown() {
  const UIManager* ui = UIManager::Instance();
  return ui && ui->IsShowPopup();
}

void PlayCue(Configs::SOUND_INDEX sound) {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound);
}

void MoveMainCamera(const glm::vec3& position) {
  if (CameraController* camera = CameraController::Instance()) {
    camera->MoveCamera(position, 0.0f, false, 0.0f, nullptr);
  }
}

// The book's Next button: the child button the book builder names so.
engine::ui::Button* FindNextButton(BookController& book) {
  for (engine::ui::Button* button :
       book.gameObject().GetComponentsInChildren<engine::ui::Button>(true)) {
    if (button->gameObject().name() == "NextButton") return button;
  }
  return nullptr;
}

}  // namespace

BuiltLevel BuildLevel(engine::World& world, engine::Camera& mainCamera,
                      const std::filesystem::path& contentFolder) {
  BuiltLevel level;
  if (!mainCamera.GetComponent<CameraController>()) {
    mainCamera.gameObject().AddComponent<CameraController>();
  }

  const HandArt handArt = HandArt::Load(contentFolder);
  level.hand = HandBuilder::BuildHand(world, mainCamera, handArt).hand;
  level.tutorialHand = HandBuilder::BuildTutorialHand(world, handArt).tutorialHand;
  HandLinks handLinks = level.hand->Links();
  handLinks.isPopupShown = IsPopupShown;
  handLinks.playSound = PlayCue;
  level.hand->SetLinks(std::move(handLinks));

  std::shared_ptr<WardrobeCatalog> catalog = WardrobeCatalog::Load(contentFolder);
  if (!catalog) spdlog::error("No wardrobe in {}: the book has no pages", contentFolder.string());

  const BookArt bookArt = catalog ? BookArt::Load(catalog->sprites()) : BookArt{};
  level.book = &BookBuilder::Build(world, bookArt, level.hand, level.tutorialHand);
  BookLinks bookLinks = level.book->Links();
  bookLinks.isPopupShown = IsPopupShown;
  bookLinks.playSound = PlayCue;
  bookLinks.trackEvent = [](std::string_view name) { spdlog::info("Analytics event {}", name); };
  level.book->SetLinks(std::move(bookLinks));

  SelectionScreenSetup selection;
  selection.sprites = catalog ? &catalog->sprites() : nullptr;
  selection.font = LanguageFont(engine::Runtime::Current().resources(), UserData::LanguageId());
  selection.hand = level.hand;
  selection.tutHand = level.tutorialHand;
  if (catalog) {
    // The catalogue outlives the screen: the maker holds it.
    selection.makeDoll = [&world, catalog](int index, engine::Transform& parent) {
      return BuildDoll(world, catalog->sprites(), index, &parent);
    };
  }
  level.selection = &BuildSelectionScreen(world, nullptr, selection);
  level.selection->SetCameraMove(MoveMainCamera);

  engine::GameObject& controllerObject = world.CreateObject("GameController");
  level.controller = &controllerObject.AddComponent<GameController>();
  GameController& controller = *level.controller;
  controller.SetFashionBook(level.book);
  controller.SetHand(level.hand);
  controller.SetSelectModel(level.selection);
  controller.SetCameraMove(MoveMainCamera);
  controller.SetStoryLoader(std::make_shared<StoryLoader>());
  if (catalog) {
    controller.SetItemSetLookup([catalog](std::string_view id,
                                          int position) -> std::optional<ItemSetSource> {
      const ArtItemSet* set = catalog->FindSet(id);
      if (!set) return std::nullopt;
      // The book shows the story's sets in pairs, left then right.
      return ItemSetSource{std::string(id), ItemSetMaker(catalog, std::string(id), position % 2)};
    });
  }
  if (engine::ui::Button* next = FindNextButton(*level.book)) {
    engine::Handle<GameController> target(level.controller);
    next->onClick().AddListener([target] {
      if (GameController* c = target.get()) c->ProgressStory();
    });
  } else {
    spdlog::error("The fashion book has no Next button: the level cannot continue");
  }
  return level;
}

}  // namespace game
