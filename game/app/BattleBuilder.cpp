/*
 * Assembles a battle in one pass: it instantiates the prefabs, gives each part its links to the
 * shared managers, and hands the parts to the controller. The controller drives the rest through
 * callbacks set here, which make dolls, look up pages, load pictures and move the camera.
 * Callbacks that lead back to the controller hold a handle and test it on use, while shared
 * pointers captured in the callbacks keep the catalogue and its host alive after the build
 * returns. Without a wardrobe the kit, doll maker and page lookup are left out, and the remaining
 * parts are still built.
 */
#include "game/app/BattleBuilder.h"

#include <spdlog/spdlog.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SFXManager.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleResultUI.h"
#include "game/battle/BattleUI.h"
#include "game/battle/BgSplit.h"
#include "game/battle/BotOutfitController.h"
#include "game/battle/OpponentNames.h"
#include "game/battle/ThemeDataSO.h"
#include "game/battle/ThemeRandomize.h"
#include "game/book/BookController.h"
#include "game/camera/CameraController.h"
#include "game/doll/DollFromWardrobe.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/hand/TutorialHand.h"
#include "game/level/EmoteLines.h"
#include "game/level/LevelWardrobeHost.h"
#include "game/makeup/MakeupKit.h"
#include "game/makeup/MakeupKitBuilder.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "game/wardrobe/ItemSetsFromWardrobe.h"
#include "game/wardrobe/WardrobeCatalog.h"

namespace game {
namespace {

// Looks the manager up on each call, so it can be linked before a UIManager exists; until then it
// answers that no popup is shown.
bool BattlePopupShown() {
  const UIManager* ui = UIManager::Instance();
  return ui && ui->IsShowPopup();
}

void BattleCue(Configs::SOUND_INDEX sound) {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(sound);
}

bool BattleShowingAds() {
  ServiceHub* services = ServiceHub::Instance();
  return services && services->mediation().IsShowingAds();
}

// A button of the book or the kit leads the battle on.
void WireBattleButton(engine::ui::Button* button, BattleController& controller,
                      void (BattleController::*press)(), const char* what) {
  if (button == nullptr) {
    spdlog::error("The battle has no {} button: that step cannot be left", what);
    return;
  }
  // The click handler outlives this function, so it holds a handle instead of the reference: a
  // press after the controller is gone does nothing.
  const engine::Handle<BattleController> target(&controller);
  button->onClick()
      .Subscribe([target, press] {
        if (BattleController* c = target.get()) (c->*press)();
      })
      .Detach();
}

engine::ui::Button* ButtonOn(engine::GameObject* object) {
  return object ? object->GetComponent<engine::ui::Button>() : nullptr;
}

// The book's Next button: the child button the book builder names so.
engine::ui::Button* FindBookNextButton(BookController& book) {
  // The book's own pointer wins; the search by name is the fallback. It has to include inactive
  // children, because BuildBattle hides the book before it asks for this button.
  if (engine::ui::Button* next = book.NextButton()) return next;
  for (engine::ui::Button* button :
       book.gameObject().GetComponentsInChildren<engine::ui::Button>(true)) {
    if (button->gameObject().name() == "NextButton") return button;
  }
  return nullptr;
}

// Gives an empty list when there are no resources or the names fail to load, so the battle is
// still built; a failed load is logged.
std::vector<std::string> LoadOpponentNames(engine::Resources* resources) {
  if (!resources) return {};
  auto names = resources->Load<OpponentNames>(OpponentNames::RESOURCE_PATH);
  if (!names) {
    spdlog::error("No opponent names: {}", names.ErrorText());
    return {};
  }
  return names->names;
}

// A screen is a canvas of its own at the scene's root; the battle drives
// the component of type T somewhere in it.
template <class T>
T* PlaceScreen(engine::World& world, const std::shared_ptr<const engine::Prefab>& prefab) {
  // A prefab that isn't set gives null without a message, while one that lacks the component T
  // gives null and an error naming its resource.
  if (!prefab) return nullptr;
  T* screen = engine::Instantiate(*prefab, world).template GetComponentInChildren<T>(true);
  if (!screen)
    spdlog::error("\"{}\" is not the battle screen it should be", prefab->resourcePath());
  return screen;
}

void PlaceBattleScreens(engine::World& world, const BattlePrefabs& prefabs,
                        const BattleScreenPlaces& places, BattleController& controller) {
  // Index 0 is the left half and index 1 the right.
  controller.bgSplit[0] = PlaceScreen<BgSplit>(world, prefabs.bgSplitLeft);
  controller.bgSplit[1] = PlaceScreen<BgSplit>(world, prefabs.bgSplitRight);
  controller.themeRandomize = PlaceScreen<ThemeRandomize>(world, prefabs.themeRoller);
  controller.battleUI = PlaceScreen<BattleUI>(world, prefabs.battleHeader);
  controller.battleResultUI = PlaceScreen<BattleResultUI>(world, prefabs.battleResult);
  if (BattleResultUI* result = controller.battleResultUI.get()) {
    // The panel keeps these links, so they reach the controller through a handle that may have
    // gone empty by the time a button is pressed.
    const engine::Handle<BattleController> target(&controller);
    result->SetLinks(BattleResultLinks{
        .playStory =
            [target] {
              if (BattleController* c = target.get()) c->OnPlayStory();
            },
        .replayBattle =
            [target] {
              if (BattleController* c = target.get()) c->OnReplayBattle();
            },
    });
    // The panel is hidden only after its links are set, so whoever shows it later finds them in
    // place.
    result->gameObject().SetActive(false);
  }
  // Cleared first, so that the list holds the boards made here and none from before.
  controller.scoreBoardNewBattle.clear();
  for (engine::Transform* place : places.scoreBoards) {
    // A null place is passed over without a record; the boards that are made keep the order of the
    // places.
    if (!prefabs.scoreBoard || !place) continue;
    engine::GameObject& board = engine::Instantiate(*prefabs.scoreBoard, world, place);
    ScoreBoard record;
    record.Board = &board;
    // The record keeps the board together with its label, so the mark can be written without
    // another search. Both are found before the board is hidden.
    record.Text = board.GetComponentInChildren<engine::ui::Text>(/*includeInactive=*/true);
    controller.scoreBoardNewBattle.push_back(record);
    board.SetActive(false);
  }
}

}  // namespace

BuiltBattle BuildBattle(engine::World& world, engine::Camera& mainCamera,
                        engine::AssetSource* assets, const BattlePrefabs& prefabs,
                        const BattleScreenPlaces& places, BattleController& controller) {
  BuiltBattle built;
  // The camera move set on the controller further down goes through CameraController::Instance(),
  // so the main camera gets one here unless the scene already gave it one.
  if (!mainCamera.GetComponent<CameraController>()) {
    mainCamera.gameObject().AddComponent<CameraController>();
  }
  // As a child of the main camera's transform, the hand follows the camera. The prefab is
  // dereferenced without a test, which is why the caller must have set it.
  built.hand = engine::Instantiate(*prefabs.hand, world, &mainCamera.transform())
                   .GetComponent<HandController>();
  built.hand->SetCamera(&mainCamera);
  // The links are copied, changed and set back, so those the hand already had stay as they were.
  HandLinks handLinks = built.hand->Links();
  handLinks.isPopupShown = BattlePopupShown;
  handLinks.playSound = BattleCue;
  built.hand->SetLinks(std::move(handLinks));
  auto* tutHand = engine::Instantiate(*prefabs.tutorialHand, world).GetComponent<TutorialHand>();
  // The pointer starts hidden; the book, the controller and the kit each receive it.
  if (tutHand) tutHand->gameObject().SetActive(false);

  std::shared_ptr<WardrobeCatalog> catalog = WardrobeCatalog::Load(assets);
  if (!catalog) spdlog::error("No wardrobe: the battle has no dolls and no book");
  auto wardrobeHost = std::make_shared<LevelWardrobeHost>();
  wardrobeHost->SetSoundPlayer(BattleCue);
  // The catalogue gets a plain pointer to the host. The page lookup below captures the shared
  // pointer, and that keeps the host alive once this function has returned.
  if (catalog) catalog->SetHost(wardrobeHost.get());

  built.book = engine::Instantiate(*prefabs.fashionBook, world).GetComponent<BookController>();
  built.book->SetHand(built.hand);
  built.book->SetTutorialHand(tutHand);
  // Same pattern as for the hand: start from the book's present links and replace just the ones
  // the battle supplies.
  BookLinks bookLinks = built.book->Links();
  bookLinks.isPopupShown = BattlePopupShown;
  bookLinks.playSound = BattleCue;
  bookLinks.trackEvent = SDKManager::AddTrackingEvent;
  bookLinks.enableSetting = [](bool isEnable) {
    if (UIManager* ui = UIManager::Instance()) ui->EnableSetting(isEnable);
  };
  bookLinks.enableTextCoin = [](bool isEnable) {
    if (UIManager* ui = UIManager::Instance()) ui->EnableTextCoin(isEnable);
  };
  bookLinks.isShowingAds = BattleShowingAds;
  bookLinks.showEmoteBubble = EmoteBubblesFrom(prefabs.emoteBubble);
  built.book->SetLinks(std::move(bookLinks));
  built.book->SetEmotes(LoadBookEmotes(world.resources()));
  // Hidden once its hand, links and emotes are in place.
  built.book->gameObject().SetActive(false);

  engine::GameObject& botObject = world.CreateObject("BotOutfit");
  built.bot = &botObject.AddComponent<BotOutfitController>();

  controller.SetFashionBook(built.book);
  controller.SetHand(built.hand);
  controller.SetTutorialHand(tutHand);
  controller.SetBotOutfit(built.bot);
  controller.SetBotNames(LoadOpponentNames(world.resources()));
  controller.SetDialogBubble(prefabs.emoteBubble);
  // The camera controller is looked up at each move, so a move asked for while there is none is
  // dropped.
  controller.SetCameraMove([](const glm::vec3& position, float delay) {
    if (CameraController* camera = CameraController::Instance()) {
      camera->MoveCamera(position, delay, false, 0.0f, nullptr);
    }
  });
  engine::Resources* resources = world.resources();
  // The id becomes a resource path through ThemeDataSO::SpritePath. A picture that can't be loaded
  // is logged and comes back null, so the caller must cope with a null sprite.
  controller.SetSpriteLoader([resources](std::string_view id) -> std::shared_ptr<engine::Sprite> {
    if (!resources) return nullptr;
    auto sprite = resources->LoadSprite(ThemeDataSO::SpritePath(id));
    if (!sprite) spdlog::warn("No battle picture {}", id);
    return sprite.asset;
  });

  // The kit, the doll maker and the page lookup all draw on the catalogue, so they are skipped
  // together when it failed to load.
  if (catalog) {
    MakeupKitLinks kitLinks;
    kitLinks.isPopupShown = BattlePopupShown;
    kitLinks.cues.playSound = BattleCue;
    kitLinks.cues.trackOnce = SDKManager::AddTrackingEventOnce;
    // The kit dresses the battle's doll, whichever she is.
    const engine::Handle<BattleController> target(&controller);
    // Asked afresh at each call, because the doll being dressed changes during the battle. With no
    // controller or no current doll it answers 0.
    kitLinks.modelIndex = [target] {
      const BattleController* c = target.get();
      const ModelController* doll = c ? c->CurrentModel() : nullptr;
      return doll ? doll->ModelIndex() : 0;
    };
    // The links are moved into the kit, so they must be complete by this line.
    built.makeupKit = BuildMakeupKit(world, *catalog, built.hand, tutHand, std::move(kitLinks));
    controller.SetMakeupKit(built.makeupKit);
    if (built.makeupKit) {
      WireBattleButton(ButtonOn(built.makeupKit->BtnNext()), controller,
                       &BattleController::ProgressBattle, "makeup done");
      WireBattleButton(ButtonOn(built.makeupKit->BtnBack()), controller,
                       &BattleController::BacktrackStep, "makeup back");
    }
    // The catalogue and the doll prefab are captured by value, as shared pointers, and so last as
    // long as the controller keeps this function; the world is captured by reference and has to
    // outlive it.
    controller.SetDollMaker(
        [&world, catalog, doll = prefabs.doll](int index) -> ModelController* {
          auto* made = engine::Instantiate(*doll, world).GetComponent<ModelController>();
          // A doll the wardrobe can't dress for this index is destroyed again, so the caller gets
          // either a dressed doll or null.
          if (!DressFromWardrobe(*made, catalog->sprites(), index)) {
            engine::Destroy(made->gameObject());
            return nullptr;
          }
          return made;
        },
        static_cast<int>(catalog->wardrobe().dolls.size()));
    // Both prefabs travel by value into the lookup and from there into each maker.
    const ItemSetPrefabs pagePrefabs{prefabs.itemSetPage, prefabs.pageItem};
    controller.SetItemSetLookup([catalog, wardrobeHost, pagePrefabs](
                                    std::string_view id, int page) -> std::optional<ItemSetSource> {
      // An id the catalogue doesn't know gives no source at all, which the caller can tell apart
      // from a source that makes an empty page.
      if (!catalog->FindSet(id)) return std::nullopt;
      // The page number is reduced to 0 or 1, so pages 0, 2 and 4 pass 0 while 1, 3 and 5 pass 1.
      auto make = ItemSetMaker(catalog, pagePrefabs, std::string(id), page % 2);
      // The source may be run long after the lookup, so it owns its copy of the id and its maker,
      // and holds the host as well.
      return ItemSetSource{std::string(id), [make = std::move(make), wardrobeHost](
                                                engine::World& w, engine::Transform* parent) {
                             return make(w, parent);
                           }};
    });
  }
  PlaceBattleScreens(world, prefabs, places, controller);
  WireBattleButton(FindBookNextButton(*built.book), controller, &BattleController::ProgressBattle,
                   "book done");
  return built;
}

}  // namespace game
