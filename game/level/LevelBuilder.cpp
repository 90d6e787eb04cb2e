/*
 * Assembles a playable story level from prefabs in one pass and joins its parts with callbacks.
 * The hands come first because the book, the selection screen and the makeup kit take pointers to
 * them; the controller follows, and the diary and photo holders are placed under it. Calls back
 * into the controller go through handles, while UI, sound, ads and camera are looked up at the
 * moment of each call. The wardrobe catalogue is shared by the closures that make dolls and book
 * pages; without it the level is still built, but with no dolls, makeup kit or item sets.
 */
#include "game/level/LevelBuilder.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>

#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/audio/SFXManager.h"
#include "game/book/BookController.h"
#include "game/camera/CameraController.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"
#include "game/diary/DiaryController.h"
#include "game/diary/DiaryLinks.h"
#include "game/doll/DollFromWardrobe.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/level/EmoteLines.h"
#include "game/level/GameController.h"
#include "game/level/LevelHudLinks.h"
#include "game/level/LevelWardrobeHost.h"
#include "game/level/StoryLoader.h"
#include "game/localization/LanguageFont.h"
#include "game/makeup/MakeupKit.h"
#include "game/makeup/MakeupKitBuilder.h"
#include "game/selection/SelectModel.h"
#include "game/selection/SelectionScreen.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemSetsFromWardrobe.h"
#include "game/wardrobe/WardrobeCatalog.h"

namespace game {
namespace {

constexpr std::string_view PAGE_TURN_PLACEMENT = "book_page_turn";

// Looked up at each call, so the UI manager may appear after the level is built. Without one no
// popup counts as shown, and the hand, book and kit that ask this are not held back.
bool IsPopupShown() {
  const UIManager* ui = UIManager::Instance();
  return ui && ui->IsShowPopup();
}

void EnableSetting(bool isEnable) {
  if (UIManager* ui = UIManager::Instance()) ui->EnableSetting(isEnable);
}

void EnableTextCoin(bool isEnable) {
  if (UIManager* ui = UIManager::Instance()) ui->EnableTextCoin(isEnable);
}

// Without the services no ad can be on screen, so the answer is false and the book does not wait
// for one.
bool IsShowingAds() {
  ServiceHub* services = ServiceHub::Instance();
  return services && services->mediation().IsShowingAds();
}

// A page turn asks for an interstitial; the mediation decides whether one
// shows.
void RequestPageTurnInterstitial() {
  if (ServiceHub* services = ServiceHub::Instance()) {
    // No callback is passed, so the page turn does not depend on whether an ad is shown or how it
    // ends.
    services->mediation().ShowInterstitial(std::string(PAGE_TURN_PLACEMENT), nullptr);
  }
}

void PlayCue(Configs::SOUND_INDEX sound) {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound);
}

// The short form for the selection screen: no delay, the depth left alone and nothing to run
// afterwards. Without a camera controller the call does nothing.
void MoveMainCamera(const glm::vec3& position) {
  if (CameraController* camera = CameraController::Instance()) {
    camera->MoveCamera(position, 0.0f, false, 0.0f, nullptr);
  }
}

void MoveCameraFully(const glm::vec3& position, float delay, bool isChangeZ, float z,
                     std::function<void()> action) {
  if (CameraController* camera = CameraController::Instance()) {
    camera->MoveCamera(position, delay, isChangeZ, z, std::move(action));
  } else if (action) {
    // Callers chain their next step to the end of the move. Without a camera controller the action
    // runs at once, so that the chain does not stop here.
    action();
  }
}

// The diary lies under the level controller; its continue goes back to it.
DiaryController* PlaceDiary(engine::World& world, const engine::Prefab& prefab,
                            GameController& controller) {
  auto* diary =
      engine::Instantiate(prefab, world, &controller.transform()).GetComponent<DiaryController>();
  const engine::Handle<GameController> target(&controller);
  DiaryLinks links;
  links.prepareNextStory = [target] {
    if (GameController* c = target.get()) c->PrepareNextStory();
  };
  // The continue is there to go on from a written story; on a home screen
  // whose story is still to be played the next-story button leads into it.
  links.isSkip = [target] {
    const GameController* c = target.get();
    // Before a story is played this is true, after it has been written it is false, and after a
    // skip it is true again. A controller that is gone counts as false.
    return c != nullptr && (c->IsSkip() || !c->IsStoryOver());
  };
  diary->SetLinks(std::move(links));
  // The diary rests hidden until the level opens it; GameController::InitDiary switches it on
  // before filling it.
  diary->gameObject().SetActive(false);
  return diary;
}

// The two photo holders: the player's under the controller, the friend's
// under an anchor of its own that it flies with.
void PlacePhotoHolders(engine::World& world, const engine::Prefab& prefab,
                       GameController& controller) {
  engine::GameObject& photo = engine::Instantiate(prefab, world, &controller.transform());
  engine::GameObject& anchor = world.CreateObject("MidStoryPhotoAnchor");
  anchor.transform().SetParent(&controller.transform(), false);
  engine::GameObject& friendPhoto = engine::Instantiate(prefab, world, &anchor.transform());
  // Hides the friend's photo through its parent. SetModelScreenShotMidStory switches the anchor on
  // for the flight and off again on arrival, so the anchor and not the photo decides what is seen.
  anchor.SetActive(false);
  controller.SetPhotoHolders(&photo, &friendPhoto);
}

// The kit's buttons call the level.
void WireKitButton(engine::GameObject* button, GameController& controller,
                   void (GameController::*press)()) {
  // A missing button and an object without a Button component are treated alike: the error is
  // logged and the rest of the level is still built.
  auto* control = button ? button->GetComponent<engine::ui::Button>() : nullptr;
  if (control == nullptr) {
    spdlog::error("The makeup kit lacks a button: the makeup step cannot be left that way");
    return;
  }
  // As long as the button: the handle guards against a controller gone first.
  engine::Handle<GameController> target(&controller);
  control->onClick()
      .Subscribe([target, press] {
        if (GameController* c = target.get()) (c->*press)();
      })
      .Detach();
}

// The book's Next button: the child button the book builder names so.
engine::ui::Button* FindNextButton(BookController& book) {
  for (engine::ui::Button* button :
       book.gameObject().GetComponentsInChildren<engine::ui::Button>(true)) {
    // The search covers the whole book and takes the first button with exactly this name, so
    // renaming it in the book builder cuts the level's way forward. No match gives null, which
    // BuildLevel logs.
    if (button->gameObject().name() == "NextButton") return button;
  }
  return nullptr;
}

}  // namespace

BuiltLevel BuildLevel(engine::World& world, engine::Camera& mainCamera, engine::AssetSource* assets,
                      const LevelPrefabs& prefabs) {
  BuiltLevel level;
  // A controller already on the scene's camera is kept with its settings; adding a second would
  // leave two of them on the same camera.
  if (!mainCamera.GetComponent<CameraController>()) {
    mainCamera.gameObject().AddComponent<CameraController>();
  }

  // As a child of the camera the hand follows every camera move and keeps its place in the view.
  level.hand = engine::Instantiate(*prefabs.hand, world, &mainCamera.transform())
                   .GetComponent<HandController>();
  level.hand->SetCamera(&mainCamera);
  level.tutorialHand =
      engine::Instantiate(*prefabs.tutorialHand, world).GetComponent<TutorialHand>();
  // The links are taken as a copy, changed and set back, so those the hand already had and that
  // are not named here are kept. The book's links below are handled in the same way.
  HandLinks handLinks = level.hand->Links();
  handLinks.isPopupShown = IsPopupShown;
  handLinks.playSound = PlayCue;
  level.hand->SetLinks(std::move(handLinks));

  // A failed load does not stop the build. Each later step that needs the wardrobe tests the
  // catalogue itself, so a new use of it has to do the same.
  std::shared_ptr<WardrobeCatalog> catalog = WardrobeCatalog::Load(assets);
  if (!catalog) spdlog::error("No wardrobe: the book has no pages");
  // The garments' analytics, unlock view and sounds; kept alive by every
  // maker of the book's pages (the sets only point at it).
  auto wardrobeHost = std::make_shared<LevelWardrobeHost>();
  level.wardrobeHost = wardrobeHost.get();
  wardrobeHost->SetSoundPlayer(PlayCue);
  if (catalog) catalog->SetHost(wardrobeHost.get());

  level.book = engine::Instantiate(*prefabs.fashionBook, world).GetComponent<BookController>();
  level.book->SetHand(level.hand);
  level.book->SetTutorialHand(level.tutorialHand);
  BookLinks bookLinks = level.book->Links();
  bookLinks.isPopupShown = IsPopupShown;
  bookLinks.playSound = PlayCue;
  bookLinks.trackEvent = SDKManager::AddTrackingEvent;
  bookLinks.enableSetting = EnableSetting;
  bookLinks.enableTextCoin = EnableTextCoin;
  bookLinks.isShowingAds = IsShowingAds;
  bookLinks.requestInterstitial = RequestPageTurnInterstitial;
  // The doll's comments are custom speech bubbles under the book.
  bookLinks.showEmoteBubble = EmoteBubblesFrom(prefabs.emoteBubble);
  level.book->SetLinks(std::move(bookLinks));
  level.book->SetEmotes(LoadBookEmotes(world.resources()));

  level.selection =
      engine::Instantiate(*prefabs.selectionScreen, world).GetComponent<SelectModel>();
  // Dolls are the doll prefab dressed from the wardrobe; the catalogue
  // outlives the makers that hold it.
  auto makeDoll = [&world, catalog, doll = prefabs.doll](
                      int index, engine::Transform* parent) -> ModelController* {
    // Null is a regular result of this maker, for a missing wardrobe as well as for a doll that
    // cannot be dressed. GameController::GetNewModel, for one, stops when it gets it.
    if (!catalog) return nullptr;
    auto* made = engine::Instantiate(*doll, world, parent).GetComponent<ModelController>();
    if (!DressFromWardrobe(*made, catalog->sprites(), index)) {
      // A doll that could not be dressed is already in the world, so she is removed here;
      // otherwise a bare doll would stay behind with nobody holding her.
      engine::Destroy(made->gameObject());
      return nullptr;
    }
    return made;
  };

  SelectionScreenSetup selection;
  // The font follows the language stored at the time of building; a later change of language does
  // not pass through here.
  selection.font = LanguageFont(world.resources(), UserData::LanguageId());
  // The maker is left unset without a wardrobe, so the screen can tell that there are no dolls
  // instead of receiving null for each sheet.
  if (catalog) {
    selection.makeDoll = [makeDoll](int index, engine::Transform& parent) {
      return makeDoll(index, &parent);
    };
  }
  PrepareSelectionScreen(*level.selection, selection);
  level.selection->SetHand(level.hand);
  level.selection->SetTutorialHand(level.tutorialHand);
  level.selection->SetCameraMove(MoveMainCamera);

  if (catalog) {
    MakeupKitLinks kitLinks;
    kitLinks.isPopupShown = IsPopupShown;
    kitLinks.cues.playSound = PlayCue;
    kitLinks.cues.trackOnce = SDKManager::AddTrackingEventOnce;
    // Built only with a wardrobe. Otherwise level.makeupKit stays null, the controller is handed
    // that null, and the buttons are not wired.
    level.makeupKit =
        BuildMakeupKit(world, *catalog, level.hand, level.tutorialHand, std::move(kitLinks));
  }

  // Created after the parts it is given, but before the diary and the photo holders, which need
  // its transform as their parent.
  engine::GameObject& controllerObject = world.CreateObject("GameController");
  level.controller = &controllerObject.AddComponent<GameController>();
  GameController& controller = *level.controller;
  controller.SetFashionBook(level.book);
  controller.SetHand(level.hand);
  controller.SetSelectModel(level.selection);
  controller.SetMakeupKit(level.makeupKit);
  if (level.makeupKit) {
    // The kit's next button calls the same ProgressStory as the book's Next button, so the
    // controller decides by its own step what going on means.
    WireKitButton(level.makeupKit->BtnNext(), controller, &GameController::ProgressStory);
    WireKitButton(level.makeupKit->BtnBack(), controller, &GameController::BacktrackStep);
  }
  if (catalog) {
    // These dolls get no parent and stand free in the world, where the controller places them;
    // those of the selection screen are made under their sheets.
    controller.SetDollMaker([makeDoll](int index) { return makeDoll(index, nullptr); });
  }
  controller.SetCameraMove(MoveCameraFully);
  controller.SetItemSetStory(prefabs.itemSetStory);
  // The count bounds the draw of the friend's doll in GetNewModel, which needs at least two, so it
  // has to match the dolls the maker can index.
  if (catalog) controller.SetDollCount(static_cast<int>(catalog->wardrobe().dolls.size()));
  level.diary = PlaceDiary(world, *prefabs.diary, controller);
  controller.SetDiary(level.diary);
  PlacePhotoHolders(world, *prefabs.dollPhoto, controller);
  controller.SetStoryLoader(std::make_shared<StoryLoader>());
  if (catalog) {
    const ItemSetPrefabs pagePrefabs{prefabs.itemSetPage, prefabs.pageItem};
    // Turns an item set id into a maker for its book page. An id the wardrobe does not know gives
    // no source instead of an empty page. Positions 0, 1, 2, 3 become sides 0, 1, 0, 1 through the
    // remainder by 2.
    controller.SetItemSetLookup(
        [catalog, wardrobeHost, pagePrefabs](std::string_view id,
                                             int position) -> std::optional<ItemSetSource> {
          const ArtItemSet* set = catalog->FindSet(id);
          if (!set) return std::nullopt;
          // The book shows the story's sets in pairs, left then right.
          auto make = ItemSetMaker(catalog, pagePrefabs, std::string(id), position % 2);
          // The host is captured though the body never uses it: the catalogue holds only a bare
          // pointer to it, and this copy keeps it alive as long as the page maker exists.
          return ItemSetSource{std::string(id), [make = std::move(make), wardrobeHost](
                                                    engine::World& w, engine::Transform* parent) {
                                 return make(w, parent);
                               }};
        });
  }
  {
    // The goal tag shows the level's story, which the controller holds.
    engine::Handle<GameController> target(level.controller);
    // Changed in place, because the controller did not exist yet when the book received its other
    // links above. Setting a fresh set of links here would lose those.
    level.book->Links().enableGoal = [target](bool isEnable) {
      if (GameController* c = target.get()) c->EnableGoal(isEnable);
    };
  }
  if (engine::ui::Button* next = FindNextButton(*level.book)) {
    engine::Handle<GameController> target(level.controller);
    // As long as the button: the handle guards against a controller gone first.
    next->onClick()
        .Subscribe([target] {
          if (GameController* c = target.get()) c->ProgressStory();
        })
        .Detach();
  } else {
    spdlog::error("The fashion book has no Next button: the level cannot continue");
  }
  // Done last, when the controller has its book, hand, diary and loaders, so that what the HUD
  // triggers finds a complete level.
  ConnectHudToLevel(*level.controller);
  return level;
}

}  // namespace game
