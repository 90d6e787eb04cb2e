// The chosen packs' sets join the fashion book after the story's own pages,
// in slot order, through the level controller's list of pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "game/collection/CollectionDataSO.h"
#include "game/content/GameContentTypes.h"
#include "game/core/ObjectsManager.h"
#include "game/core/UserData.h"
#include "game/level/GameController.h"
#include "game/level/StoryLoader.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/selection/SelectionScene.h"

namespace game::test {
namespace {

// Checks which item sets the level controller lists as book pages once packs are stored in
// UserData's slots. The fixture writes a story to a temporary folder, connects a loader and a set
// lookup to the controller, and puts three packs on an ObjectsManager. Pages() asks the controller
// afresh on each call, so a test changes the slots and simply calls it again. Those calls also
// append to positions_ through the lookup, so that record has to be cleared before it is compared.
class CollectionBookPagesTest : public SelectionScene {
 protected:
  void SetUp() override {
    SelectionScene::SetUp();
    std::filesystem::create_directories(stories_ / "Stories");
    std::ofstream(stories_ / "Stories/Story1.json")
        << R"({ "components": [ { "type": "StoryData", "_textGoalData": ["Go", "Đi", "Иди", "Vai", "Ayo"], "_wearableSets": ["picnic", "party"] } ] })";
    resources_ = std::make_unique<engine::Resources>(engine::ResourcesOptions{stories_.path()});
    RegisterStoryContentTypes(resources_->types());
    controller_->SetStoryLoader(std::make_shared<StoryLoader>(resources_.get()));
    // Every id but "unknown" comes back as a page of the same name, so Pages() shows which ids
    // were accepted. The position is recorded before the id is checked, so refused sets leave a
    // trace too.
    controller_->SetItemSetLookup(
        [this](std::string_view id, int position) -> std::optional<ItemSetSource> {
          positions_.push_back(position);
          if (id == "unknown") return std::nullopt;
          return ItemSetSource{std::string(id), nullptr};
        });
    std::vector<std::shared_ptr<const CollectionDataSO>> packs;
    for (const std::vector<std::string>& sets : std::vector<std::vector<std::string>>{
             {"rainy"}, {"school", "party"}, {"unknown", "picnic"}}) {
      auto pack = std::make_shared<CollectionDataSO>();
      pack->SetIndex(static_cast<int>(packs.size()));
      pack->SetItemSets(sets);
      packs.push_back(pack);
    }
    rt_.world().CreateObject("Objects").AddComponent<ObjectsManager>().SetCollectionData(packs);
  }

  std::vector<std::string> Pages() {
    std::vector<std::string> names;
    for (const ItemSetSource& page : controller_->StoryWearableSets()) names.push_back(page.name);
    return names;
  }

  TempFolder stories_;
  std::unique_ptr<engine::Resources> resources_;
  std::vector<int> positions_;
};

TEST_F(CollectionBookPagesTest, ChosenPacksFollowTheStorysPagesInSlotOrder) {
  Tick();
  EXPECT_EQ(Pages(), (std::vector<std::string>{"picnic", "party"})) << "nothing chosen";
  UserData::SetCollectionData(0, 2);
  UserData::SetCollectionData(1, 0);
  positions_.clear();
  EXPECT_EQ(Pages(), (std::vector<std::string>{"picnic", "party", "picnic", "rainy"}));
  // Slot 0 holds pack 2 and slot 1 holds pack 0. After the story's pages at 0 and 1, "unknown" is
  // asked for at 2 and refused, so "picnic" is offered 2 again and "rainy" gets 3. A refused set
  // leaves no hole in the book.
  EXPECT_EQ(positions_, (std::vector<int>{0, 1, 2, 2, 3}))
      << "each page takes the next place of the book";
  UserData::SetCollectionData(0, 1);
  UserData::SetCollectionData(1, -1);
  UserData::SetCollectionData(2, 9);  // no such pack
  EXPECT_EQ(Pages(), (std::vector<std::string>{"picnic", "party", "school", "party"}));
}

}  // namespace
}  // namespace game::test
