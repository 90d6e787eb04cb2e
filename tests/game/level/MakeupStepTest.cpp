// The makeup step of later levels in the level controller: the first
// continue enlarges the doll and shows the kit, the second sends the kit
// away and photographs her; the back button returns to the book only after
// a watched advertisement.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/doll/DollScales.h"
#include "game/doll/ModelController.h"
#include "game/level/GameController.h"
#include "game/makeup/MakeupKit.h"
#include "game/services/ServiceHub.h"
#include "tests/game/core/RecordingMediation.h"

namespace game {
namespace {

class MakeupStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World& world = rt_.world();
    auto& hub = world.CreateObject("Services").AddComponent<ServiceHub>();
    hub.SetMediation(std::make_unique<testing::RecordingMediation>(requests_, grantReward_));
    UserData::SetCurrentLevel(2);
    engine::GameObject& kitObject = world.CreateObject("MakeupKit");
    kitObject.SetActive(false);
    kit_ = &kitObject.AddComponent<MakeupKit>();
    controller_ = &world.CreateObject("GameController").AddComponent<GameController>();
    controller_->SetMakeupKit(kit_);
    controller_->SetDollMaker([&world](int index) {
      auto& doll =
          world.CreateObject("Doll" + std::to_string(index)).AddComponent<ModelController>();
      return &doll;
    });
    // A later level starts on the home screen; its next-story button
    // brings the saved doll on stage.
    Seconds(0.1f);
    controller_->OnSelectStory();
    Seconds(0.6f);
    doll_ = controller_->CurrentModel();
    ASSERT_NE(doll_, nullptr);
    requests_.clear();
  }

  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) rt_.Tick();
  }

  // The first continue, and the doll's way to her face.
  void StartMakeup() {
    controller_->ProgressStory();
    Seconds(GameController::MAKEUP_DELAY_SECONDS + GameController::DOLL_TO_MAKEUP_SECONDS + 0.1f);
  }

  engine::Runtime rt_;
  GameWorld gameWorld_{rt_.world()};
  std::vector<std::string> requests_;
  bool grantReward_ = false;
  MakeupKit* kit_ = nullptr;
  GameController* controller_ = nullptr;
  ModelController* doll_ = nullptr;
};

TEST_F(MakeupStepTest, TheFirstContinueEnlargesTheDollAndShowsTheKit) {
  StartMakeup();
  EXPECT_EQ(controller_->CurrentStep(), 2);
  EXPECT_EQ(doll_->transform().position(), GameController::DOLL_MAKEUP_POS);
  EXPECT_FLOAT_EQ(doll_->transform().localScale().x, GameController::DOLL_MAKEUP_SCALE);
  EXPECT_TRUE(kit_->gameObject().activeSelf());
  EXPECT_TRUE(kit_->IsEnable());
  EXPECT_EQ(requests_, std::vector<std::string>{"interstitial dressing_step"});
}

TEST_F(MakeupStepTest, TheSecondContinueSendsTheKitAwayThenPhotographsTheDoll) {
  StartMakeup();
  int photos = 0;
  engine::Subscription counted =
      controller_->OnModelPhotographed().Subscribe([&photos] { ++photos; });
  controller_->ProgressStory();
  controller_->ProgressStory();  // the kit is already leaving: no second photo
  EXPECT_FALSE(kit_->IsEnable());
  Seconds(GameController::HIDE_MAKEUP_SECONDS - 0.2f);
  EXPECT_TRUE(kit_->gameObject().activeSelf()) << "the kit takes 2.5 s to leave";
  EXPECT_EQ(controller_->CurrentStep(), 2);
  Seconds(0.3f);
  EXPECT_FALSE(kit_->gameObject().activeSelf());
  EXPECT_EQ(controller_->CurrentStep(), 3);
  Seconds(GameController::DOLL_TO_PHOTO_SECONDS + 0.3f);
  EXPECT_EQ(doll_->transform().position(), GameController::DOLL_PHOTO_POS);
  EXPECT_EQ(photos, 1);
  EXPECT_EQ(requests_.size(), 2u) << "one interstitial request per dressing step";
}

TEST_F(MakeupStepTest, BackWithoutTheRewardChangesNothing) {
  StartMakeup();
  grantReward_ = false;
  controller_->BacktrackStep();
  Seconds(GameController::HIDE_MAKEUP_SECONDS + 0.5f);
  EXPECT_EQ(controller_->CurrentStep(), 2);
  EXPECT_TRUE(kit_->IsEnable());
  EXPECT_EQ(doll_->transform().position(), GameController::DOLL_MAKEUP_POS);
  EXPECT_EQ(requests_.back(), "rewarded makeup_back_to_book");
}

TEST_F(MakeupStepTest, BackWithTheRewardReturnsToTheBook) {
  StartMakeup();
  grantReward_ = true;
  controller_->BacktrackStep();
  EXPECT_EQ(controller_->CurrentStep(), 1);
  Seconds(GameController::HIDE_MAKEUP_SECONDS + GameController::DOLL_TO_PHOTO_SECONDS + 0.3f);
  EXPECT_FALSE(kit_->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(doll_->transform().localScale().x, Configs::MODEL_SCALE);
  EXPECT_EQ(doll_->transform().localPosition(), GameController::DOLL_BOOK_LOCAL_POS);
  // Dressing again, the next continue starts makeup once more.
  StartMakeup();
  EXPECT_EQ(controller_->CurrentStep(), 2);
  EXPECT_TRUE(kit_->IsEnable());
}

}  // namespace
}  // namespace game
