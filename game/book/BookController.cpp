/*
 * Runs a two-page dress-up book, from building its item sets to showing them, turning pages and
 * reading the pointer. InitBookContent fills listSet_, currentPageIndex_ says which entry each
 * page should show, and LoadPage makes currentPage_ follow it, so the indices must change before a
 * page is loaded. ChangePage loads one page at once and leaves the other to the landing callback,
 * with pendingPage_ marking the time between. Update turns a press into either a garment pick or a
 * page turn. Page turns and new presses depend on interactable_, which a starting turn clears and
 * its landing sets again.
 */
#include "game/book/BookController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <utility>

// ItemWearable.h and ModelController.h read these types in their inline
// accessors without including them.
#include "engine/content/Resources.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/book/BookTextIds.h"
#include "game/book/BookTutorial.h"
#include "game/book/FlipMechanic.h"
#include "game/book/PagesWithPictures.h"
#include "game/book/ReturnHint.h"
#include "game/book/WorldLabel.h"
#include "game/core/OnceOnlyKeys.h"
#include "game/core/RenderLayers.h"
#include "game/core/SoundIndex.h"
#include "game/core/Transitions.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/localization/StaticTextSO.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"

namespace game {

using engine::Ease;
namespace tween = engine::tween;

namespace {

template <class T>
engine::Handle<engine::GameObject> ObjectOf(T* component) {
  // A null component gives an empty handle, so the getters built on it return null rather than
  // needing a separate flag.
  return component ? engine::Handle<engine::GameObject>(&component->gameObject())
                   : engine::Handle<engine::GameObject>();
}

// For an engine::Transform* this plain overload wins over the template, since both match exactly
// and a non-template is preferred.
engine::Handle<engine::GameObject> ObjectOf(engine::Transform* transform) {
  return transform ? engine::Handle<engine::GameObject>(&transform->gameObject())
                   : engine::Handle<engine::GameObject>();
}

}  // namespace

// The pointer leads into byLanguage itself, so it lasts only while that vector is unchanged. With
// three languages, id 2 gives the third entry, while 3 or -1 falls back to the first.
const EmoteText* EmoteLine::For(int languageId) const {
  if (languageId >= 0 && languageId < static_cast<int>(byLanguage.size())) {
    return &byLanguage[static_cast<size_t>(languageId)];
  }
  return byLanguage.empty() ? nullptr : &byLanguage.front();
}

FlipMechanic* BookController::GetFlipMechanic() const {
  return flipMechanic_.get();
}

HandController* BookController::Hand() const {
  return hand_.get();
}

ItemSets* BookController::CurrentPage(int page) const {
  // at() throws for a page other than 0 or 1; a negative page becomes a huge size_t and throws as
  // well.
  return currentPage_.at(static_cast<size_t>(page)).get();
}

engine::ui::Button* BookController::NextButton() const {
  return btnNext_.get();
}

engine::GameObject* BookController::ChatBox() const {
  return chatBox_.get();
}

// --- Set-up ---------------------------------------------------------------------------

void BookController::SetContents(engine::Transform* contents) {
  contents_ = ObjectOf(contents);
}

engine::Transform* BookController::Contents() const {
  // The handle is resolved on each call, so callers get null when no holder has been set.
  engine::GameObject* contents = contents_.get();
  return contents ? &contents->transform() : nullptr;
}

void BookController::SetFlipMechanic(FlipMechanic* flipMechanic) {
  flipMechanic_ = engine::Handle<FlipMechanic>(flipMechanic);
}

void BookController::SetPageParent(int side, engine::Transform* anchor) {
  pageParent_.at(static_cast<size_t>(side)) = ObjectOf(anchor);
}

engine::Transform* BookController::PageParent(int side) const {
  engine::GameObject* anchor = pageParent_.at(static_cast<size_t>(side)).get();
  return anchor ? &anchor->transform() : nullptr;
}

void BookController::SetPageStill(int side, engine::SpriteRenderer* still) {
  pageStill_.at(static_cast<size_t>(side)) = engine::Handle<engine::SpriteRenderer>(still);
}

engine::SpriteRenderer* BookController::PageStill(int side) const {
  return pageStill_.at(static_cast<size_t>(side)).get();
}

void BookController::SetNameTag(int side, engine::Transform* tag) {
  nameTag_.at(static_cast<size_t>(side)) = ObjectOf(tag);
}

engine::Transform* BookController::NameTag(int side) const {
  engine::GameObject* tag = nameTag_.at(static_cast<size_t>(side)).get();
  return tag ? &tag->transform() : nullptr;
}

void BookController::SetNameTagText(int side, WorldLabel* title) {
  nameTagText_.at(static_cast<size_t>(side)) = engine::Handle<WorldLabel>(title);
}

WorldLabel* BookController::NameTagTitle(int side) const {
  return nameTagText_.at(static_cast<size_t>(side)).get();
}

void BookController::SetNextButton(engine::ui::Button* button) {
  btnNext_ = engine::Handle<engine::ui::Button>(button);
}

void BookController::SetReturnHint(ReturnHint* hint) {
  returnHint_ = engine::Handle<ReturnHint>(hint);
}

ReturnHint* BookController::GetReturnHint() const {
  return returnHint_.get();
}

void BookController::SetTutorial(BookTutorial* tutorial) {
  tutorial_ = engine::Handle<BookTutorial>(tutorial);
  // The link goes both ways: the tutorial needs the book it teaches, and the book forwards its
  // stages and the hand to it.
  if (tutorial) tutorial->SetBook(this);
}

void BookController::OwnStillMaterials() {
  for (const engine::Handle<engine::SpriteRenderer>& still : pageStill_) {
    if (engine::SpriteRenderer* renderer = still.get()) {
      // ShowStill writes the picture into the renderer's material. If both stills shared one, a
      // picture set for the left page would appear on the right page too. Only stills already set
      // by SetPageStill are reached here.
      renderer->setMaterial(engine::Material::Create());
    }
  }
}

void BookController::SetHand(HandController* hand) {
  hand_ = engine::Handle<HandController>(hand);
}

void BookController::SetTutorialHand(TutorialHand* tutorialHand) {
  // The hand is passed on, not stored, so a call made before SetTutorial has no effect.
  if (BookTutorial* tutorial = tutorial_.get()) tutorial->SetTutorialHand(tutorialHand);
}

BookTutorial* BookController::Tutorial() const {
  return tutorial_.get();
}

void BookController::TriggerTutorialStage(bool isClick) {
  if (BookTutorial* tutorial = tutorial_.get()) tutorial->TriggerTutorialStage(isClick);
}

void BookController::Awake() {
  cam_ = engine::Handle<engine::Camera>(engine::Camera::Main(world()));
  // The listener captures this, and the returned subscription is kept because OnDestroy needs it
  // to unregister.
  language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE,
                                            [this] { OnLanguageChanged(); });
}

void BookController::OnDestroy() {
  // Without this a later language change would call into a destroyed book.
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
}

// Works out a title and returns it; nothing is written to a tag here. The object's name, which
// InitBookContent takes from the source, selects the text resource.
std::string BookController::SetTitle(const ItemSets* set) const {
  if (set == nullptr) return {};
  if (engine::Resources* resources = world().resources()) {
    auto name = resources->Load<StaticTextSO>(BookTextIds::SetNamePath(set->gameObject().name()));
    if (name) return std::string(name->TextFor(Localization::LanguageId()));
    // A set without a text of its own is normal and falls through quietly to the catalogue name.
    // Other load errors are logged, then use the same fallback.
    if (!name.notFound) spdlog::warn("The set's name cannot be read: {}", name.ErrorText());
  }
  return set->CatalogName();
}

void BookController::OnLanguageChanged() {
  for (int page = 0; page < 2; ++page) SetNameTagText(page, SetTitle(CurrentPage(page)));
}

// --- Building and showing ---------------------------------------------------------------

std::vector<ItemSetSource> BookController::CollectTemplates(
    std::span<const ItemSetSource> orgSet) const {
  // Copied because the collection's sets are appended behind the given ones, so the first pages
  // stay those of orgSet unless a battle shuffles them.
  std::vector<ItemSetSource> templates(orgSet.begin(), orgSet.end());
  if (!links_.collectionSets) return templates;
  for (int slot = 0; slot < COLLECTION_SLOTS; ++slot) {
    const int entry = UserData::GetCollectionData(slot);
    if (entry < 0) continue;  // an empty slot
    for (ItemSetSource& set : links_.collectionSets(entry)) templates.push_back(std::move(set));
  }
  return templates;
}

void BookController::InitBookContent(std::span<const ItemSetSource> orgSet, bool isShow,
                                     bool isBattle, int modelIndex) {
  // The book is put below the screen first, so that the rise started by ShowBook begins there and
  // not at the old height.
  transform().setPosition(ORG_POSITION);
  if (isShow) ShowBook(false);
  ResetBook();

  engine::GameObject* contents = contents_.get();
  // Without a content holder the sets park directly under the book.
  engine::Transform* holder = contents ? &contents->transform() : &transform();
  const std::vector<ItemSetSource> templates = CollectTemplates(orgSet);
  for (size_t i = 0; i < templates.size(); ++i) {
    const ItemSetSource& source = templates[i];
    // A skipped source still uses up its place: the entry at i = 2 parks at x = 40 whether or not
    // entry 1 was made. In listSet_, however, the sets follow each other without gaps.
    if (!source.create) continue;
    ItemSets* set = source.create(world(), nullptr);
    if (set == nullptr) continue;
    set->transform().SetParent(holder, false);
    set->transform().setLocalPosition({PARKING_STEP * static_cast<float>(i), 0.0f, 0.0f});
    set->gameObject().setName(source.name);
    set->BorrowPictures();
    set->InitSet();
    listSet_.emplace_back(set);
  }

  if (isBattle) {
    // Has to come before the pages are loaded, since currentPageIndex_ refers to positions in this
    // list.
    Utils::Shuffle(listSet_);
  } else {
    modelIndex = UserData::ModelIndex();
  }
  UpdateSpriteShirt(modelIndex);

  // ResetBook has put the indices back to 0 and 1. With a single set, index 1 is past the end and
  // the right page stays empty.
  LoadPage(0);
  LoadPage(1);
  SharePictures();
  for (int page = 0; page < 2; ++page) {
    const ItemSets* set = CurrentPage(page);
    SetNameTagText(page, SetTitle(set));
    // A page without a set has no title to show.
    SetNameTagShown(page, set != nullptr);
  }
  // Zero is below ITEM_REQUIRED, so a rebuilt book starts with the Next button hidden.
  CheckEnableContinue(0);
}

void BookController::ResetBook() {
  // A running turn is stopped first, because its landing would load a page from the list that is
  // about to be emptied.
  FinishTurn(/*loadPage=*/false);
  for (int page = 0; page < 2; ++page) ShowStill(page, nullptr);
  // The sets go at the end of the frame; their pictures serve the next ones.
  TakeBackPictures();
  const auto destroy = [](engine::GameObject& object) {
    // One set can be met up to three times below, through its page, the holder's children and
    // listSet_. The check keeps it from being destroyed twice.
    if (!object.isDestroyed()) engine::Destroy(object);
  };
  for (auto& page : currentPage_) {
    if (ItemSets* set = page.get()) destroy(set->gameObject());
    page.reset();
  }
  if (engine::GameObject* contents = contents_.get()) {
    for (engine::Transform* child : contents->transform().children()) destroy(child->gameObject());
  }
  for (const auto& set : listSet_) {
    if (ItemSets* instance = set.get()) destroy(instance->gameObject());
  }
  // Index and list are reset together; an old index such as 4 would point past a shorter new list.
  currentPageIndex_ = {0, 1};
  listSet_.clear();
  isDrag_ = false;
}

void BookController::ShowBook(bool isBackTrack) {
  // The object was switched off when it last finished sinking, and it has to be active again
  // before it rises.
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  isDrag_ = false;
  if (links_.enableSetting) links_.enableSetting(true);
  if (HandController* hand = hand_.get()) hand->EnableHand();
  // A sinking book must not finish sinking (and switch itself off) after it
  // has been asked to rise again.
  tween::Kill(gameObject());
  // Only the movement starts here. The flags that let the player touch items and turn pages are
  // set by OnShown, after the delay and the whole rise.
  tween::MoveY(transform(), SHOWN_Y, Configs::TRANSITION_TIME)
      .SetDelay(SHOW_DELAY)
      .SetEase(Ease::InOutSine)
      .OnComplete([this, isBackTrack] { OnShown(isBackTrack); });
}

void BookController::OnShown(bool isBackTrack) {
  EnableGoal(true);
  interactable_ = true;
  isEnableFlip_ = true;
  isClickItem_ = true;
  TriggerTutorialStage(false);
  if (links_.enableTextCoin) links_.enableTextCoin(true);
  // Passing the threshold itself meets the count test, so the button appears without asking the
  // doll how many items she wears.
  if (isBackTrack) CheckEnableContinue(ITEM_REQUIRED);
}

void BookController::HideBook() {
  // Put away with a page half turned, the book would show the old page under
  // the new title when it opens again.
  FinishTurn(/*loadPage=*/true);
  // The input flags go off before the sinking starts, so no press is taken while the book is still
  // in view on its way down.
  isPickPress_ = false;
  interactable_ = false;
  isEnableFlip_ = false;
  isClickItem_ = false;
  tween::Kill(gameObject());
  if (engine::GameObject* bubble = chatBox_.get()) engine::Destroy(*bubble);
  // Cleared at once, because IsEnableChatBox looks at this handle to decide whether a new bubble
  // may appear.
  chatBox_.reset();
  // The object stays active until it is down, since the callback is what switches it off. ShowBook
  // kills this tween if the book is wanted again sooner.
  tween::MoveY(transform(), ORG_POSITION.y, Configs::TRANSITION_TIME)
      .SetEase(Ease::InOutSine)
      .OnComplete([this] { gameObject().SetActive(false); });
  if (BookTutorial* tutorial = tutorial_.get()) tutorial->StopLessonLoop();
  EnableGoal(false);
}

void BookController::UnClickBook() {
  interactable_ = false;
}

void BookController::UpdateSpriteShirt(int id) {
  for (const auto& set : listSet_) {
    if (ItemSets* instance = set.get()) instance->UpdateShirt(id);
  }
}

void BookController::SetSprShirt(std::span<ItemSets* const> sets) {
  for (ItemSets* set : sets) {
    if (set) set->SetSprShirt();
  }
}

// --- Pages ---------------------------------------------------------------------------------

ItemSets* BookController::SetAt(int index) const {
  // An index outside the list means an empty page, not an error; LoadPage and the title code rely
  // on getting null here.
  if (index < 0 || index >= static_cast<int>(listSet_.size())) return nullptr;
  return listSet_[static_cast<size_t>(index)].get();
}

void BookController::ParkSet(ItemSets& set) {
  // Without a holder the set keeps its present parent and is only discarded.
  if (engine::GameObject* contents = contents_.get()) {
    set.transform().SetParent(&contents->transform(), false);
  }
  set.DiscardSet();
}

void BookController::LoadPage(int pageNumber) {
  if (pageNumber < 0 || pageNumber > 1) return;
  const auto page = static_cast<size_t>(pageNumber);
  const auto other = static_cast<size_t>(1 - pageNumber);
  // The page to load is read from currentPageIndex_, so a caller that turns pages must have stored
  // the new indices already.
  ItemSets* next = SetAt(currentPageIndex_[page]);
  engine::GameObject* anchor = pageParent_[page].get();

  // What lies under the anchor goes away, whatever was last recorded for the
  // page: a turn may have moved the recorded set to the other page.
  if (anchor != nullptr) {
    // Kept as a separate list because ParkSet moves children away from the anchor while the loop
    // runs.
    const std::vector<engine::Transform*> lying = anchor->transform().children();
    for (engine::Transform* child : lying) {
      auto* set = child->gameObject().GetComponent<ItemSets>();
      // Children without an ItemSets component, such as the page's still picture, stay where they
      // are. The wanted set stays too if it already lies here.
      if (set != nullptr && set != next) ParkSet(*set);
    }
  } else if (ItemSets* previous = currentPage_[page].get(); previous && previous != next) {
    ParkSet(*previous);
  }

  // A set still shown on the other page leaves its picture there until that
  // page is loaded too.
  if (next != nullptr && currentPage_[other].get() == next) {
    // With three sets, turning forward from {0, 1} gives {2, 0}. The right page loads first and
    // takes set 0 from the left page, which shows set 0's picture until set 2 is loaded there. The
    // record is cleared so that set 0 no longer counts as lying on the left.
    ShowStill(static_cast<int>(other), next);
    currentPage_[other].reset();
  }

  currentPage_[page] = engine::Handle<ItemSets>(next);
  // Hidden before the early return, so a page without a set does not keep showing an old picture.
  ShowStill(pageNumber, nullptr);
  if (next == nullptr) return;
  if (anchor != nullptr) next->transform().SetParent(&anchor->transform(), false);
  // Removes the offset the set was given along the holder.
  next->transform().setLocalPosition(glm::vec3(0.0f));
  next->ShowOnSide(pageNumber);
}

// Works in two passes: sets out of range give their pictures up first, so the second pass can hand
// those on before making new ones. During a turn it waits for the landing, because the sheet still
// shows pictures of the pages being left.
void BookController::SharePictures() {
  const int count = static_cast<int>(listSet_.size());
  const std::vector<int> wanted = PagesWithPictures(currentPageIndex_, count);
  const auto isWanted = [&wanted](int index) {
    // The binary search needs the list from PagesWithPictures to be in ascending order.
    return std::binary_search(wanted.begin(), wanted.end(), index);
  };
  for (int index = 0; index < count; ++index) {
    ItemSets* set = SetAt(index);
    if (set == nullptr || !set->BorrowsPictures() || isWanted(index)) continue;
    if (auto picture = set->ReturnPicture()) sparePictures_.push_back(std::move(picture));
  }
  for (const int index : wanted) {
    ItemSets* set = SetAt(index);
    // A set that already has a picture keeps it, so a neighbour that stays in range is not given
    // another.
    if (set == nullptr || !set->BorrowsPictures() || set->Texture()) continue;
    std::shared_ptr<engine::RenderTexture> picture;
    if (!sparePictures_.empty()) {
      picture = std::move(sparePictures_.back());
      sparePictures_.pop_back();
    } else {
      // A new picture is made only when the spares have run out, as on the first build, when no
      // set has given one back.
      picture = engine::RenderTexture::Create(ItemSets::PAGE_PICTURE_SIZE);
    }
    set->LendPicture(std::move(picture));
  }
  // A spare nobody needs now would only hold memory.
  sparePictures_.clear();
}

// Has to run while listSet_ is still filled. Unlike SharePictures it keeps the spares, so the next
// build can lend them out again.
void BookController::TakeBackPictures() {
  for (const auto& set : listSet_) {
    ItemSets* instance = set.get();
    if (instance == nullptr || !instance->BorrowsPictures()) continue;
    if (auto picture = instance->ReturnPicture()) sparePictures_.push_back(std::move(picture));
  }
  // The turning sheet and the stills let go of the pictures they showed.
  if (FlipMechanic* flip = flipMechanic_.get()) {
    flip->SetTexture(0, nullptr);
    flip->SetTexture(1, nullptr);
  }
  for (const auto& still : pageStill_) {
    if (engine::SpriteRenderer* renderer = still.get(); renderer && renderer->material()) {
      // The material shares ownership of its texture, so an old picture would stay in use here
      // even while its still is hidden.
      renderer->material()->SetTexture(engine::Material::MAIN_TEX, nullptr);
    }
  }
}

void BookController::ShowStill(int page, const ItemSets* set) {
  engine::SpriteRenderer* still = pageStill_[static_cast<size_t>(page)].get();
  if (still == nullptr) return;
  // Hiding leaves the last picture in the material; TakeBackPictures is what clears it.
  if (set != nullptr && still->material()) {
    still->material()->SetTexture(engine::Material::MAIN_TEX,
                                  std::static_pointer_cast<engine::Texture>(set->Texture()));
  }
  still->gameObject().SetActive(set != nullptr);
}

bool BookController::IsStillShown(int page) const {
  const engine::SpriteRenderer* still = pageStill_.at(static_cast<size_t>(page)).get();
  return still && still->gameObject().activeSelf();
}

// Only computes, so both new indices can be worked out before either is stored. The second
// remainder is needed because % keeps the sign in C++: with five sets, index 1 and offset -2 give
// -1, then 4. An empty list returns the current index and avoids dividing by zero.
int BookController::GetNextPageIndex(int index, int offset) const {
  const int count = static_cast<int>(listSet_.size());
  const int current = currentPageIndex_.at(static_cast<size_t>(index));
  if (count == 0) return current;
  // Round the list, whatever the offset and the count.
  return ((current + offset) % count + count) % count;
}

void BookController::FinishTurn(bool loadPage) {
  // Without a turn under way nothing is touched, so callers need not ask first.
  if (pendingPage_ < 0) return;
  const int page = pendingPage_;
  // Cleared before the sheet is stopped, so the turn already counts as over while the rest is put
  // in order.
  pendingPage_ = -1;
  if (FlipMechanic* flip = flipMechanic_.get()) flip->Stop();
  if (loadPage) {
    LoadPage(page);
    SharePictures();
  }
  for (int tagPage = 0; tagPage < 2; ++tagPage) {
    if (engine::GameObject* tag = nameTag_[static_cast<size_t>(tagPage)].get()) {
      // The killed tween would have set the new title half-way round, so the tag is laid flat here
      // and, unless the book is being rebuilt, gets its title directly below.
      tween::Kill(*tag);
      tag->transform().setLocalEulerAngles(glm::vec3(0.0f));
    }
    if (!loadPage) continue;
    const ItemSets* set = SetAt(currentPageIndex_[static_cast<size_t>(tagPage)]);
    SetNameTagText(tagPage, SetTitle(set));
  }
}

void BookController::ChangePage(bool isNext) {
  FlipMechanic* flip = flipMechanic_.get();
  HandController* hand = hand_.get();
  // A held garment blocks the turn, which is why CheckSidewaysSwipe makes the hand give it up
  // first.
  if (!interactable_ || (flip && flip->IsFlipping()) || (hand && hand->ItemHold())) return;
  // One set fills the left page; there is nothing to turn to.
  if (listSet_.size() < 2) return;
  if (links_.requestInterstitial) links_.requestInterstitial();

  interactable_ = false;
  // The old indices are kept because the sheet has to show a page that the new ones no longer
  // name.
  const std::array<int, 2> old = currentPageIndex_;
  const int offset = isNext ? 2 : -2;
  // With five sets, forward goes {0, 1}, {2, 3}, {4, 0}, and back from {0, 1} gives {3, 4}. With
  // two sets the indices come out unchanged, and the turn plays over the same pages.
  currentPageIndex_ = {GetNextPageIndex(0, offset), GetNextPageIndex(1, offset)};

  // The turning sheet carries the page that leaves on its front and the one
  // that arrives on its back; the page under the sheet's landing place
  // changes once the sheet covers it.
  const auto picture = [this](int index) {
    ItemSets* set = SetAt(index);
    return set ? std::static_pointer_cast<engine::Texture>(set->Texture()) : nullptr;
  };
  // Going forward, the sheet lifts off the right page, so that one changes now and the left one
  // after landing; going back it is the other way round.
  const int revealedNow = isNext ? 1 : 0;
  const int coveredLater = isNext ? 0 : 1;
  if (flip) {
    if (!flip->gameObject().activeSelf()) flip->gameObject().SetActive(true);
    if (isNext) {
      // From {0, 1} to {2, 3}, side 0 gets the picture of set 1 and side 1 that of set 2.
      flip->SetTexture(0, picture(old[1]));
      flip->SetTexture(1, picture(currentPageIndex_[0]));
    } else {
      // Side 0 is again the right-hand page and side 1 the left-hand one, so here the arriving
      // page is on side 0: from {2, 3} back to {0, 1} they get the pictures of sets 1 and 2.
      flip->SetTexture(0, picture(currentPageIndex_[1]));
      flip->SetTexture(1, picture(old[0]));
    }
  }
  LoadPage(revealedNow);
  // Must be set before the flip starts. Without a sheet, landed runs straight away, and a later
  // assignment would leave the turn marked as running for good.
  pendingPage_ = coveredLater;
  const auto landed = [this, coveredLater] {
    pendingPage_ = -1;
    LoadPage(coveredLater);
    SharePictures();
    // Input returns last, once both pages and their pictures are in place.
    interactable_ = true;
  };
  if (flip) {
    flip->DoFlip(isNext, landed);
  } else {
    landed();
  }

  for (int page = 0; page < 2; ++page) {
    // Taken from the new indices and not from CurrentPage, because the covered page still records
    // its old set until the landing.
    const ItemSets* set = SetAt(currentPageIndex_[static_cast<size_t>(page)]);
    TurnNameTag(page, SetTitle(set));
  }

  isClickItem_ = true;
  TriggerTutorialStage(false);
  PlaySound(Configs::SOUND_INDEX::FLIP);
  if (!UserData::CheckUniqueKey(Configs::KEY_FIRST_PAGE_FLIP)) {
    if (links_.trackEvent) links_.trackEvent(Configs::KEY_FIRST_PAGE_FLIP);
    // Stored even when no trackEvent link is set, so the first turn is used up either way.
    UserData::SetUniqueKey(Configs::KEY_FIRST_PAGE_FLIP);
  }
}

void BookController::TurnNameTag(int page, std::string title) {
  engine::GameObject* tag = nameTag_[static_cast<size_t>(page)].get();
  if (tag == nullptr) {
    // With no tag to rotate, the title changes at once.
    SetNameTagText(page, title);
    return;
  }
  engine::Transform& turned = tag->transform();
  // A new turn can begin while the tag is still moving; the old tween must not bring its own title
  // in afterwards.
  tween::Kill(*tag);
  // Edge-on half-way, where the new title goes on unseen.
  tween::LocalRotate(turned, {90.0f, 0.0f, 0.0f}, NAME_TAG_TURN_SECONDS)
      .SetEase(Ease::InOutSine)
      .OnComplete([this, page, &turned, title = std::move(title)] {
        SetNameTagText(page, title);
        // Started only when the first half is done, so the whole change takes two times
        // NAME_TAG_TURN_SECONDS, one second in all.
        tween::LocalRotate(turned, {0.0f, 0.0f, 0.0f}, NAME_TAG_TURN_SECONDS)
            .SetEase(Ease::OutSine);
      });
}

void BookController::SetNameTagShown(int page, bool shown) {
  if (engine::GameObject* tag = nameTag_[static_cast<size_t>(page)].get()) tag->SetActive(shown);
}

void BookController::SetNameTagText(int page, std::string_view title) {
  if (WorldLabel* label = nameTagText_[static_cast<size_t>(page)].get()) {
    label->SetText(std::string(title));
  }
}

std::string_view BookController::NameTagText(int page) const {
  const WorldLabel* label = nameTagText_.at(static_cast<size_t>(page)).get();
  return label ? std::string_view(label->Text()) : std::string_view();
}

// --- Next button and emotes ---------------------------------------------------------------

void BookController::CheckEnableContinue(int count) {
  if (engine::ui::Button* button = btnNext_.get()) {
    // Works both ways: a count of 1 shows the button, and a drop back to 0 hides it again.
    button->gameObject().SetActive(count >= ITEM_REQUIRED);
  }
}

bool BookController::IsNextShown() const {
  const engine::ui::Button* button = btnNext_.get();
  return button && button->gameObject().activeSelf();
}

bool BookController::IsNextUsable() const {
  const engine::ui::Button* button = btnNext_.get();
  // IsNextShown is false for a missing button, so the pointer is not used in that case.
  return IsNextShown() && button->interactable();
}

void BookController::UpdateNextButton() {
  engine::ui::Button* button = btnNext_.get();
  if (button == nullptr) return;
  const HandController* hand = hand_.get();
  // Worked out again each frame, so a page turn or a garment in the hand blocks the button without
  // either having to report to it.
  const bool usable = interactable_ && !(hand && hand->ItemHold());
  button->setInteractable(usable);
  if (button->transform().childCount() > 0) {
    button->transform().GetChild(0)->gameObject().SetActive(usable);
  }
}

bool BookController::IsEnableChatBox() const {
  return !chatBox_;
}

void BookController::ShowChatBox() {
  if (chatBox_ || emoteData_.empty()) return;
  lastChatIndex_ =
      lastChatIndex_ + 1 >= static_cast<int>(emoteData_.size()) ? 0 : lastChatIndex_ + 1;
  const EmoteText* line =
      emoteData_[static_cast<size_t>(lastChatIndex_)].For(UserData::LanguageId());
  if (line == nullptr || !links_.showEmoteBubble) return;
  chatBox_ = engine::Handle<engine::GameObject>(
      links_.showEmoteBubble(transform(), CHAT_BOX_POSITION, CHAT_BOX_SCALE, *line));
}

void BookController::EnableGoal(bool isEnable) {
  if (links_.enableGoal) links_.enableGoal(isEnable);
}

// --- Input -----------------------------------------------------------------------------------

void BookController::Update() {
  // The button and the hint are updated before the interactable_ check, since they must also react
  // while input is off.
  UpdateNextButton();
  if (ReturnHint* hint = returnHint_.get()) hint->Follow(GarmentWaiting());
  if (!interactable_) return;
  const engine::Input& input = world().input();
  // The press is handled before the movement checks, because it sets the start point and the flags
  // they read. The release comes last, so a movement in the same frame is still judged first.
  if (input.GetMouseButtonDown(0)) CheckTouch();
  if (isDrag_) CheckDrag();
  if (isPickPress_) CheckSidewaysSwipe();
  if (input.GetMouseButtonUp(0)) HandleRelease();
}

const ItemWearable* BookController::GarmentWaiting() const {
  const HandController* hand = hand_.get();
  // While the garment is still on its way to the hand, or the hand is holding or blocked, there is
  // nothing to hint at.
  if (hand == nullptr || !hand->Interactable() || hand->IsHold() || !hand->IsEnableDrop()) {
    return nullptr;
  }
  return hand->ItemHold();
}

bool BookController::IsReturnHintShown() const {
  const ReturnHint* hint = returnHint_.get();
  return hint && hint->IsShown();
}

bool BookController::IsSidewaysSwipe(glm::vec2 moved) {
  const float across = std::abs(moved.x);
  // A move of (-70, 30) counts, as 70 is over 60 and at least twice 30. A move of (70, 40) does
  // not, because 70 is less than 80.
  return across > SIDEWAYS_SWIPE_PIXELS && across >= 2.0f * std::abs(moved.y);
}

void BookController::CheckSidewaysSwipe() {
  if (IsPopupShown() || !isEnableFlip_) return;
  const glm::vec2 pointer = world().input().mousePosition();
  const glm::vec2 moved = pointer - glm::vec2(lastTouchPos_);
  if (!IsSidewaysSwipe(moved)) return;
  // Cleared first, so one press can cause only one sideways turn.
  isPickPress_ = false;
  if (HandController* hand = hand_.get(); hand && hand->ItemHold()) {
    if (hand->IsEnableDrop()) {
      // It reached the hand already: it goes straight back to its place.
      hand->CancelAnim();
    } else {
      // Still on its way to the hand, so the pick itself is called off.
      hand->CancelPick();
    }
  }
  isClickItem_ = true;
  ChangePage(moved.x < 0.0f);
}

void BookController::HandleRelease() {
  // Done before the early return, so the swipe watch also ends when the finger lifts over a popup
  // or the interface.
  isPickPress_ = false;
  if (IsPopupShown() || Utils::IsOverUI()) return;
  if (HandController* hand = hand_.get()) {
    ItemWearable* under = DetectItem();
    // A finger lifted on the garment being picked lets the pick run on; lifted anywhere else
    // before the garment has arrived, it calls the pick off.
    if ((under == nullptr || under != hand->ItemHold()) && !hand->IsEnableDrop()) {
      hand->CancelPick();
      // A press on an item that turned into a swipe still turns the page.
      CheckDrag();
    }
  }
  isDrag_ = false;
  TriggerTutorialStage(true);
}

void BookController::CheckTouch() {
  if (!interactable_ || IsPopupShown() || Utils::IsOverUI() || IsShowingAds() || !isClickItem_) {
    return;
  }
  const glm::vec2 pointer = world().input().mousePosition();
  lastTouchPos_ = glm::vec3(pointer, 0.0f);
  // Set before looking for an item because OnClickItem clears it again: a press on bare paper
  // starts a drag, a press on a garment does not.
  isDrag_ = true;
  if (ItemWearable* item = DetectItem()) OnClickItem(*item);
}

void BookController::CheckDrag() {
  // isDrag_ is not tested here, which lets HandleRelease use this for a press on an item, where
  // the flag is already off.
  if (IsPopupShown() || Utils::IsOverUI() || !interactable_) return;
  const glm::vec2 pointer = world().input().mousePosition();
  if (glm::distance(pointer, glm::vec2(lastTouchPos_)) > DRAG_THRESHOLD && isEnableFlip_) {
    // Cleared before turning, so one swipe turns one page even if the finger keeps moving.
    isDrag_ = false;
    // A swipe to the left brings the next pages.
    ChangePage(pointer.x < lastTouchPos_.x);
  }
}

ItemWearable* BookController::DetectItem() const {
  // Asks for the main camera again when Awake's handle is empty.
  const engine::Camera* camera = cam_ ? cam_.get() : engine::Camera::Main(world());
  if (camera == nullptr) return nullptr;
  const glm::vec2 pointer = world().input().mousePosition();
  // Only these two layers are searched: objects on other layers neither count as items nor cover
  // one.
  const int items = (1 << Configs::LAYER_2D) | (1 << Configs::LAYER_MODEL);
  const auto hit =
      engine::physics::SphereCast(world(), camera->ScreenPointToRay(pointer), TOUCH_RADIUS,
                                  engine::physics::INFINITE_DISTANCE, items);
  if (!hit) return nullptr;
  engine::GameObject* object = hit->gameObject();
  // The component must sit on the very object that was hit; a hit on another object gives null.
  return object ? object->GetComponent<ItemWearable>() : nullptr;
}

void BookController::OnClickItem(ItemWearable& item) {
  if (Utils::IsOverUI()) return;
  // Update runs CheckDrag right after the press, so the flag has to go off here to keep this press
  // out of it.
  isDrag_ = false;
  HandController* hand = hand_.get();
  const bool handEmpty = hand == nullptr || hand->ItemHold() == nullptr;
  if (item.IsEquipped()) {
    // A worn item comes off only when the hand is free; with a full hand the touch changes nothing
    // on the doll.
    if (handEmpty && hand) {
      if (ModelController* model = hand->GetModel()) model->UnequipItem(item);
    }
  } else if (handEmpty) {
    if (item.IsLock()) {
      // A locked item is not picked up; the touch goes to its unlock condition.
      item.CheckUnlockCondition();
    } else if (hand) {
      hand->PickItem(item);
      // From here until the release, CheckSidewaysSwipe may still turn this pick into a page turn.
      isPickPress_ = true;
    }
  }
  if (BookTutorial* tutorial = tutorial_.get()) tutorial->StopLesson();
  TriggerTutorialStage(false);
}

bool BookController::IsPopupShown() const {
  // An unset link counts as no popup, so the book works without that part of the game being wired
  // up.
  return links_.isPopupShown && links_.isPopupShown();
}

bool BookController::IsShowingAds() const {
  return links_.isShowingAds && links_.isShowingAds();
}

void BookController::PlaySound(Configs::SOUND_INDEX sound) const {
  if (links_.playSound) links_.playSound(sound);
}

}  // namespace game
