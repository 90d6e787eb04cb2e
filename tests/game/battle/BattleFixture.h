#pragma once
// A battle controller in a bare world: a services hub whose mediation
// answers as the test says (and records every request), analytics that
// keep every event, the makeup kit, dolls made on demand and no screens.
// The stored values are set before the controller starts, as a saved game.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/battle/BattleController.h"
#include "game/core/GameWorld.h"
#include "game/doll/ModelController.h"
#include "game/makeup/MakeupKit.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceHub.h"
#include "tests/game/core/RecordingAnalytics.h"
#include "tests/game/core/RecordingMediation.h"

namespace game::testing {

class BattleFixture : public ::testing::Test {
 protected:
  // Starts a battle on the stored values of `stored_`.
  BattleController& Start() {
    gameWorld_.reset();
    rt_.reset();
    rt_ = std::make_unique<engine::Runtime>();
    gameWorld_ = std::make_unique<GameWorld>(rt_->world());
    engine::World& world = rt_->world();
    for (const auto& [key, value] : stored_) world.store().SetInt(key, value);
    auto& services = world.CreateObject("Services");
    services.AddComponent<SDKManager>().SetAnalytics(std::make_unique<RecordingAnalytics>(events_));
    services.AddComponent<ServiceHub>().SetMediation(
        std::make_unique<RecordingMediation>(requests_, grantReward_));
    engine::GameObject& kitObject = world.CreateObject("MakeupKit");
    kitObject.SetActive(false);
    kit_ = &kitObject.AddComponent<MakeupKit>();
    battle_ = &world.CreateObject("Battle").AddComponent<BattleController>();
    battle_->SetMakeupKit(kit_);
    battle_->SetDollMaker(
        [&world](int index) {
          auto& doll =
              world.CreateObject("Doll" + std::to_string(index)).AddComponent<ModelController>();
          doll.SetModelIndex(index);
          return &doll;
        },
        3);
    battle_->SetBotNames({"Ana", "Lia", "Mai"});
    Seconds(0.1f);
    return *battle_;
  }

  // The roller's part: two themes drawn and shown; then a side is taken and
  // the name spinner runs to the dress-up.
  void ChooseSide(int side) {
    battle_->LoadBattleTheme({2, 1});
    battle_->RevealBgSelector();
    Seconds(0.6f);
    battle_->SelectTheme(side);
    Seconds(BattleController::NAME_DRAWS * BattleController::NAME_DRAW_SECONDS +
            BattleController::NAME_PAUSE_SECONDS + 0.5f);
  }

  // Dress-up done: the doll goes to her face and the kit comes.
  void StartMakeup() {
    battle_->ProgressBattle();
    Seconds(BattleController::MAKEUP_DELAY_SECONDS + BattleController::DOLL_TO_MAKEUP_SECONDS +
            0.2f);
  }

  int Stored(std::string_view key) const { return rt_->world().store().GetInt(key, -100); }

  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) rt_->Tick();
  }

  std::map<std::string, int> stored_;
  std::unique_ptr<engine::Runtime> rt_;
  std::unique_ptr<GameWorld> gameWorld_;
  std::vector<std::string> requests_;
  std::vector<std::string> events_;
  bool grantReward_ = false;
  MakeupKit* kit_ = nullptr;
  BattleController* battle_ = nullptr;
};

}  // namespace game::testing
