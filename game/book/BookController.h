#pragma once
// The fashion book: the dress-up screen. An open book rises from the bottom
// of the screen with two item sets as its left and right page; the player
// swipes to turn pages and touches a garment to have the hand pick it up, or
// touches a worn garment on the doll to take it off.
//
// The book counts nothing itself: the doll reports how many items she wears
// and the book shows its Next button once one is. It carries the first
// level's book tutorial (BookTutorial), pops up an emote bubble when the
// doll receives an item, and logs the first page turn ever.
//
// Every set instance of the book is made once per build and parked in the
// content holder; turning pages only moves instances between the holder and
// the two page anchors and hands their finished pictures to the turning
// sheet.
//
// Only the sets near the pages shown hold a page picture (PagesWithPictures.h):
// the book lends its few pictures to them and takes them back as the pages
// move on, so a book of many sets costs no more than one of four.
//
// Pages: the left page shows set i and the right one set i + 1, both counted
// round the list, so any number of sets fills both pages (a single set fills
// the left page and leaves nothing to turn to). With an odd number a set
// moves from one page to the other during a turn; the page it leaves shows
// its picture until the sheet covers it.

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/book/BookLinks.h"
#include "game/book/ItemSetSource.h"
#include "game/book/TutorialBook.h"
#include "game/core/SoundIndex.h"
#include "game/wardrobe/IFashionBook.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class SpriteRenderer;
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

namespace game {

class FlipMechanic;
class HandController;
class ItemSets;
class ItemWearable;
class BookTutorial;
class ReturnHint;
class TutorialHand;
class WorldLabel;

// One emote line in every language, indexed by language id.
struct EmoteLine {
  std::vector<EmoteText> byLanguage;
  // The line in `languageId`, else in the first language, else none.
  const EmoteText* For(int languageId) const;
};

class BookController : public engine::Component, public IFashionBook, public TutorialBook {
 public:
  // A press becomes a swipe once the pointer is more than this far away.
  static constexpr float DRAG_THRESHOLD = 25.0f;  // screen pixels
  // A press on a garment still turns the page once the finger has gone this
  // far sideways, at least twice as far across as up or down: the doll
  // stands above the book, so carrying a garment to her goes up.
  static constexpr float SIDEWAYS_SWIPE_PIXELS = 60.0f;
  // Whether a finger that moved by `moved` (screen pixels) since a press on
  // a garment is turning the page rather than carrying the garment.
  static bool IsSidewaysSwipe(glm::vec2 moved);
  // Radius of the sphere cast that finds the item under the finger.
  static constexpr float TOUCH_RADIUS = 0.35f;  // world units
  // Items the doll must wear before the Next button shows.
  static constexpr int ITEM_REQUIRED = 1;
  // Hidden below the screen, and shown (world y).
  static constexpr glm::vec3 ORG_POSITION{0.0f, -57.5f, 0.0f};
  static constexpr float SHOWN_Y = -11.8f;
  static constexpr float SHOW_DELAY = 1.0f;
  // Parking places of the set instances along the content holder.
  static constexpr float PARKING_STEP = 20.0f;
  // The name tags turn away and back while the page turns.
  static constexpr float NAME_TAG_TURN_SECONDS = 0.5f;
  // The emote bubble, in the book's space: its middle, right of the doll's
  // face and clear of the goal tag and coin counter above her.
  static constexpr glm::vec3 CHAT_BOX_POSITION{6.0f, 33.5f, 0.0f};
  static constexpr float CHAT_BOX_SCALE = 2.0f;
  // Extra pages come from the collection slots 0..2.
  static constexpr int COLLECTION_SLOTS = 3;

  // --- Set-up (content: the book's prefab; the level wires the hands) ------------
  // Where the set instances park, off to the side.
  void SetContents(engine::Transform* contents);
  engine::Transform* Contents() const;
  void SetFlipMechanic(FlipMechanic* flipMechanic);
  // Per side (0 left, 1 right): the page anchor a set lies under, the page's
  // picture while its set lies elsewhere (under the anchor), the name tag and
  // its title.
  void SetPageParent(int side, engine::Transform* anchor);
  engine::Transform* PageParent(int side) const;
  void SetPageStill(int side, engine::SpriteRenderer* still);
  engine::SpriteRenderer* PageStill(int side) const;
  void SetNameTag(int side, engine::Transform* tag);
  engine::Transform* NameTag(int side) const;
  void SetNameTagText(int side, WorldLabel* title);
  WorldLabel* NameTagTitle(int side) const;
  void SetNextButton(engine::ui::Button* button);
  void SetReturnHint(ReturnHint* hint);
  ReturnHint* GetReturnHint() const;
  // The first level's lessons, on the book's object.
  void SetTutorial(BookTutorial* tutorial);
  // Once the parts are set: each page's still picture gets a material of its
  // own, whose main texture shows the picture of the set that left it.
  void OwnStillMaterials();
  void SetHand(HandController* hand);
  void SetTutorialHand(TutorialHand* tutorialHand);
  void SetLinks(BookLinks links) { links_ = std::move(links); }
  BookLinks& Links() { return links_; }
  void SetEmotes(std::vector<EmoteLine> emotes) { emoteData_ = std::move(emotes); }

  // --- Building and showing ----------------------------------------------------------
  // Rebuilds the book from `orgSet` (then the collection's pages); opens it
  // when `isShow`. A battle shuffles the pages; otherwise the stored doll's
  // shirts are shown and `modelIndex` is ignored.
  void InitBookContent(std::span<const ItemSetSource> orgSet, bool isShow, bool isBattle,
                       int modelIndex);
  // Rises (after a second) and becomes interactive; `isBackTrack` (back from
  // makeup) shows the Next button at once.
  void ShowBook(bool isBackTrack);
  // Sinks and deactivates; a page turn under way lands at once.
  void HideBook();
  // Input off, the book stays where it is.
  void UnClickBook();
  // Destroys every set instance.
  void ResetBook();
  // Every page shows shirt variant `id`.
  void UpdateSpriteShirt(int id);
  // Every set of `sets` shows the stored doll's shirt.
  void SetSprShirt(std::span<ItemSets* const> sets);

  // --- Pages ---------------------------------------------------------------------------
  // Puts the set of page `pageNumber` under its anchor, and whatever else
  // lies there away.
  void LoadPage(int pageNumber);
  // Two pages forward or back; nothing to turn to with fewer than two sets.
  void ChangePage(bool isNext);
  // Page `index`'s set index moved by `offset`, counted round the list.
  int GetNextPageIndex(int index, int offset) const;

  // --- IFashionBook ----------------------------------------------------------------------
  void CheckEnableContinue(int count) override;
  bool IsEnableChatBox() const override;
  void ShowChatBox() override;
  bool IsClickItem() const override { return isClickItem_; }
  void SetClickItem(bool isClickItem) override { isClickItem_ = isClickItem; }

  // --- Goal tag, tutorial ---------------------------------------------------------------
  void EnableGoal(bool isEnable);
  // Advances the first level's book tutorial (see BookTutorial).
  void TriggerTutorialStage(bool isClick);
  BookTutorial* Tutorial() const;

  // --- State -----------------------------------------------------------------------------
  bool Interactable() const override { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool IsEnableFlip() const { return isEnableFlip_; }
  void SetEnableFlip(bool isEnableFlip) override { isEnableFlip_ = isEnableFlip; }
  bool IsDrag() const { return isDrag_; }
  FlipMechanic* GetFlipMechanic() const;
  HandController* Hand() const override;
  const std::vector<engine::Handle<ItemSets>>& ListSet() const { return listSet_; }
  int CurrentPageIndex(int page) const { return currentPageIndex_.at(static_cast<size_t>(page)); }
  ItemSets* CurrentPage(int page) const override;
  // Whether page `page` shows a picture in place of its set.
  bool IsStillShown(int page) const;
  // A turn has started and not yet landed.
  bool IsTurning() const { return pendingPage_ >= 0; }
  // The title on a name tag.
  std::string_view NameTagText(int page) const;
  // Whether the Next button is shown, and whether it may be pressed.
  bool IsNextShown() const;
  bool IsNextUsable() const;
  // Whether the book shows how to get back a garment the hand keeps.
  bool IsReturnHintShown() const;
  engine::GameObject* ChatBox() const;
  // The Next button, for the level to wire to its continue step.
  engine::ui::Button* NextButton() const;
  int LastChatIndex() const { return lastChatIndex_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Input.
  void CheckTouch();
  void CheckDrag();
  void CheckSidewaysSwipe();
  void HandleRelease();
  // The garment the hand keeps after the finger lifted, or null.
  const ItemWearable* GarmentWaiting() const;
  ItemWearable* DetectItem() const;
  void OnClickItem(ItemWearable& item);
  void UpdateNextButton();
  bool IsPopupShown() const;
  bool IsShowingAds() const;
  void PlaySound(Configs::SOUND_INDEX sound) const;

  // Pages.
  ItemSets* SetAt(int index) const;
  void ParkSet(ItemSets& set);
  // The sets near the pages shown get a picture, lent from those the pages
  // have left behind (or made afresh); the others give theirs back.
  void SharePictures();
  // Every set gives its picture back into the spares, and nothing shows one.
  void TakeBackPictures();
  // Page `page` shows `set`'s picture (none: hides it).
  void ShowStill(int page, const ItemSets* set);
  // A turn under way lands at once (its last page loaded, the titles final);
  // `loadPage` false only stops it (the book is being rebuilt).
  void FinishTurn(bool loadPage);
  void SetNameTagShown(int page, bool shown);
  void TurnNameTag(int page, std::string title);
  void SetNameTagText(int page, std::string_view title);
  // The set's name in the player's language (its own text, else its
  // catalogue name); empty without a set.
  std::string SetTitle(const ItemSets* set) const;
  // Both name tags in the new language.
  void OnLanguageChanged();
  std::vector<ItemSetSource> CollectTemplates(std::span<const ItemSetSource> orgSet) const;
  void OnShown(bool isBackTrack);

  engine::Handle<engine::GameObject> contents_;
  engine::Handle<FlipMechanic> flipMechanic_;
  std::array<engine::Handle<engine::GameObject>, 2> pageParent_;
  std::array<engine::Handle<engine::SpriteRenderer>, 2> pageStill_;
  std::array<engine::Handle<engine::GameObject>, 2> nameTag_;
  std::array<engine::Handle<WorldLabel>, 2> nameTagText_;
  engine::Handle<HandController> hand_;
  engine::Handle<engine::ui::Button> btnNext_;
  engine::Handle<BookTutorial> tutorial_;
  engine::Handle<ReturnHint> returnHint_;
  BookLinks links_;
  std::vector<EmoteLine> emoteData_;
  engine::Subscription language_;

  bool isClickItem_ = false;
  engine::Handle<engine::GameObject> chatBox_;
  engine::Handle<engine::Camera> cam_;
  bool isDrag_ = false;
  // The press picked a garment up and is watched for a sideways swipe.
  bool isPickPress_ = false;
  glm::vec3 lastTouchPos_{0.0f};
  std::vector<engine::Handle<ItemSets>> listSet_;
  // Pictures taken back and not yet lent again (only between the two).
  std::vector<std::shared_ptr<engine::RenderTexture>> sparePictures_;
  std::array<int, 2> currentPageIndex_{0, 1};
  std::array<engine::Handle<ItemSets>, 2> currentPage_;
  // The page a running turn loads when it lands; -1 when none runs.
  int pendingPage_ = -1;
  bool interactable_ = false;
  bool isEnableFlip_ = true;
  int lastChatIndex_ = -1;
};

}  // namespace game
