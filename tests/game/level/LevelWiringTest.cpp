// The first level as the game builds it (the main scene from content, after
// the start-up scene): every link and host its pieces call is given a real
// receiver, and the requests reach them.
//
// Not checked here: the book's collection pages, which come with the
// collection, and the doll's remote lips switch, which reads its default
// until remote configuration is in the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Image.h"
#include "game/audio/SFXManager.h"
#include "game/book/BookController.h"
#include "game/core/ObjectsManager.h"
#include "game/core/UserData.h"
#include "game/doll/ModelController.h"
#include "game/hand/HandController.h"
#include "game/level/GameController.h"
#include "game/level/LevelWardrobeHost.h"
#include "game/level/StoryData.h"
#include "game/scripting/ChatBox.h"
#include "game/selection/PaperTear.h"
#include "game/selection/SelectModel.h"
#include "game/services/SDKManager.h"
#include "game/ui/popups/UnlockView.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/ItemWearable.h"
#include "game/wardrobe/WardrobeHost.h"
#include "tests/game/core/RecordingAnalytics.h"
#include "tests/game/level/MainSceneStartup.h"

namespace game::testing {
namespace {

class LevelWiringTest : public MainSceneStartup {
 protected:
  void SetUp() override {
    MainSceneStartup::SetUp();
    if (IsSkipped()) return;
    ASSERT_NE(SDKManager::Instance(), nullptr) << "the start-up scene carries the services kit";
    SDKManager::Instance()->SetAnalytics(std::make_unique<RecordingAnalytics>(events_));
    Frames(90);  // the main scene is in and has started
    ASSERT_TRUE(log_.appOpenFinished);
    log_.appOpenFinished();  // the loading screen closes
    Frames(30);
    controller_ = GameController::Instance();
    ASSERT_NE(controller_, nullptr);
    book_ = controller_->FashionBook();
    ASSERT_NE(book_, nullptr);
    selection_ = controller_->GetSelectModel();
    ASSERT_NE(selection_, nullptr);
  }

  std::vector<std::string> events_;
  GameController* controller_ = nullptr;
  BookController* book_ = nullptr;
  SelectModel* selection_ = nullptr;
};

TEST_F(LevelWiringTest, EveryLinkOfTheFirstLevelHasAReceiver) {
  HandController* hand = book_->Hand();
  ASSERT_NE(hand, nullptr);
  const HandLinks& handLinks = hand->Links();
  EXPECT_TRUE(handLinks.isPopupShown);
  EXPECT_TRUE(handLinks.currentModel);
  EXPECT_TRUE(handLinks.playSound);

  const BookLinks& links = book_->Links();
  const std::pair<bool, const char*> bookLinks[] = {
      {static_cast<bool>(links.isPopupShown), "isPopupShown"},
      {static_cast<bool>(links.enableSetting), "enableSetting"},
      {static_cast<bool>(links.enableTextCoin), "enableTextCoin"},
      {static_cast<bool>(links.enableGoal), "enableGoal"},
      {static_cast<bool>(links.isShowingAds), "isShowingAds"},
      {static_cast<bool>(links.requestInterstitial), "requestInterstitial"},
      {static_cast<bool>(links.trackEvent), "trackEvent"},
      {static_cast<bool>(links.playSound), "playSound"},
      {static_cast<bool>(links.showEmoteBubble), "showEmoteBubble"},
  };
  for (const auto& [set, name] : bookLinks) EXPECT_TRUE(set) << "book link " << name;

  EXPECT_TRUE(controller_->cameraMove());
  EXPECT_TRUE(selection_->cameraMove());
  ASSERT_NE(controller_->CurrentStory(), nullptr) << "the story loader";
  const std::vector<ItemSetSource> pages = controller_->StoryWearableSets();
  ASSERT_FALSE(pages.empty()) << "the wardrobe lookup";
  for (const ItemSetSource& page : pages) {
    SCOPED_TRACE(page.name);
    ItemSets* set = page.create(rt_.world(), nullptr);
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->Host(), nullptr) << "the garments' host";
    const auto* host = dynamic_cast<const LevelWardrobeHost*>(set->Host());
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->HasSoundPlayer()) << "the garments' sounds";
  }

  // The doll handed over by the selection sends her photo back to the level.
  Frames(60);  // behind the curtain's fade, the sheets come in
  ASSERT_TRUE(selection_->gameObject().activeSelf()) << "level 1 opens doll selection";
  ASSERT_FALSE(selection_->Sheets().empty());
  ModelController* doll = selection_->Sheets().front()->GetModel();
  ASSERT_NE(doll, nullptr);
  controller_->OnPlayerSelectDoll(doll);
  EXPECT_TRUE(doll->Links().setModelScreenShot);
}

TEST_F(LevelWiringTest, TheBooksRequestsReachTheirReceivers) {
  controller_->InitFashionBook();
  ItemSets* page = book_->CurrentPage(0);
  ASSERT_NE(page, nullptr);
  Frames(2);

  // The doll's comments come from content, and she says them.
  ASSERT_NE(SFXManager::Instance(), nullptr);
  SFXManager::Instance()->StopDialog();
  book_->ShowChatBox();
  EXPECT_NE(book_->ChatBox(), nullptr) << "the book has emote lines";
  Frames(static_cast<int>(ChatBox::SHOW_DELAY * 60.0f) + 2);
  EXPECT_TRUE(rt_.audio().voice().isPlaying()) << "the comment's voice, once it shows";

  // The goal tag shows the story's goal icon and line.
  book_->Links().enableGoal(true);
  EXPECT_TRUE(ui().IsTagShown());
  EXPECT_EQ(ui().TagText(), controller_->CurrentStory()->GetTextGoal());
  EXPECT_EQ(ui().TagIcon(), controller_->CurrentStory()->IconGoal());
  EXPECT_NE(ui().TagIcon(), nullptr);

  // A garment the player cannot pay for asks the interface for its unlock view.
  UserData::SetCoin(0);
  ItemWearable* priced = nullptr;
  for (ItemWearable* item : page->GetAllItem()) {
    if (item->IsLock() && item->settings().costInCoin > 0 && !item->settings().isRequireAds) {
      priced = item;
    }
  }
  ASSERT_NE(priced, nullptr) << "the first page sells something for coins";
  priced->CheckUnlockCondition();
  UnlockView* unlock = ui().UnlockView();
  ASSERT_NE(unlock, nullptr);
  EXPECT_TRUE(unlock->gameObject().activeSelf());
  EXPECT_TRUE(unlock->HasCallback());
  EXPECT_NE(unlock->preview()->sprite(), nullptr) << "the garment's picture";
  EXPECT_TRUE(ui().IsTextCoinEnabled());

  // Analytics from the book and its garments go through the one entry, once.
  events_.clear();
  book_->Links().trackEvent("First_page_flip");
  page->Host()->TrackEvent("item_unlock_Picni");
  EXPECT_EQ(events_, (std::vector<std::string>{"First_page_flip", "item_unlock_Picni"}));
}

TEST_F(LevelWiringTest, TheSharedEffectsSoundThroughTheSoundManager) {
  ObjectsManager* objects = ObjectsManager::Instance();
  ASSERT_NE(objects, nullptr) << "the main scene carries the shared effects";
  ASSERT_NE(SFXManager::Instance(), nullptr);
  SFXManager::Instance()->StopSFXAudio();
  ASSERT_FALSE(rt_.audio().effects().isPlaying());
  objects->ShowDollSparklingBoxSmall(glm::vec3(0.0f));
  EXPECT_TRUE(rt_.audio().effects().isPlaying()) << "the sparkle cue";
}

}  // namespace
}  // namespace game::testing
