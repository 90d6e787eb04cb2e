// The doll house as the game runs it: rooms unlocking with the level, dolls
// placed in at most three rooms, furniture choices saved and applied again,
// items bought with coins, and stored values that do not fit read as the
// nearest sound value with a log line.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/gfx/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "game/content/GameContentTypes.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/dollhouse/CatalogSO.h"
#include "game/dollhouse/DollHouseFiles.h"
#include "game/dollhouse/ItemDollHouseSO.h"
#include "game/house/DollHouseController.h"
#include "game/house/DollHouseScene.h"
#include "game/house/ItemDollHouse.h"
#include "game/house/ItemPreview.h"
#include "game/house/RoomController.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/services/CapturedLog.h"

namespace game {
namespace {

// Builds a small doll house from content files written to a temporary folder, then plays it
// through the controller, its rooms and the item cells. Three places hold what a test checks: the
// key-value store (level, coins, unlocks, the doll of each room), the JSON save files in the data
// folder, and the live objects of the house. The store and the files outlast a house within a
// test, so calling MakeHouse again stands for a new visit that finds what the last one saved.
constexpr int ROOMS = 6;
// Has to equal the _requireCoin written into the item files by the fixture's constructor; the
// number is spelled out there as text.
constexpr int PRICE = 50;

// Holds the folder, the runtime and the current house. The constructor writes the content and
// hands it to the runtime; no house exists until a test calls MakeHouse.
class DollHouseControllerTest : public ::testing::Test {
 protected:
  DollHouseControllerTest() {
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(content / "art");
    // Every item file names this picture as its _preview, so it has to exist before items are
    // loaded.
    engine::Image(4, 4, engine::Rgba8{255, 0, 0, 255}).SavePng(content / "art" / "pic.png");
    std::vector<int> ids;
    for (int room = 0; room < ROOMS; ++room) {
      // Per room: a free item, one for PRICE coins and one for an
      // advertisement; room 1 has two more.
      const char* locks[] = {R"("NONE")", R"("COIN", "_requireCoin": 50)", R"("ADS")"};
      for (int v = 0; v < (room == 1 ? 5 : 3); ++v) {
        // An item's ID is its room times ten plus its variant: room 1 holds 10 to 14 and room 3
        // holds 30 to 32. The tests below name items by these numbers.
        ids.push_back(room * 10 + v);
        // The variant picks the lock in turn, so in room 1 variant 3 is free again and variant 4
        // costs coins. Doubled braces in the pattern come out of fmt as single ones.
        Write(fmt::format("ItemDollHouseData/Sofa/Room{}_{}.json", room, v),
              fmt::format(
                  R"({{ "type": "ItemDollHouseSO", "_catalogSO": "ItemDollHouseData/Catalog/Sofa",
                  "_preview": "art/pic", "_indexRoom": {}, "_itemID": {}, "_typeLock": {} }})",
                  room, room * 10 + v, locks[v % 3]));
      }
    }
    // One catalog lists the items of all six rooms, 20 in all (five rooms with three and one with
    // five). What belongs to a single room has to be picked out by _indexRoom.
    Write("ItemDollHouseData/Catalog/Sofa.json",
          fmt::format(R"({{ "type": "CatalogSO", "_catalogName": "Sofa", "_slotID": "SOFA",
              "_itemIDs": [{}] }})",
                      fmt::join(ids, ", ")));
    auto resources = std::make_unique<engine::Resources>(
        engine::ResourcesOptions{.contentRoot = content, .audio = &rt.audio()});
    // The content types are registered before the runtime receives the resources, so the JSON
    // "type" names can be resolved from the first load on.
    RegisterGameContentTypes(resources->types());
    rt.SetResources(std::move(resources));
    world.CreateObject("UserData").AddComponent<UserData>();
  }

  void Write(const std::string& file, std::string_view text) const {
    const std::filesystem::path path = content / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string ReadData(std::string_view name) const {
    // A file that does not exist reads as an empty string; the purchase test relies on this to see
    // that nothing was saved.
    std::ifstream in(data / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Six rooms opening at levels 1 to 6, each with one sofa; a fresh house
  // reads the save files again.
  DollHouseController& MakeHouse() {
    // The previous house goes first, so that two controllers never stand in the world together.
    // Pointers a test took from the old house, its rooms or its pieces are dead after this.
    if (house) world.DestroyImmediate(house->gameObject());
    auto catalog = rt.resources()->Load<CatalogSO>("ItemDollHouseData/Catalog/Sofa");
    EXPECT_TRUE(catalog) << catalog.ErrorText();
    engine::GameObject& root = world.CreateObject("DollHouse");
    // The root stays inactive while rooms, pieces and renderers are attached, and is switched on
    // at the end, when the room list and the data folder are set. Switched on earlier, the
    // controller would be active without them.
    root.SetActive(false);
    std::vector<RoomController*> rooms;
    for (int i = 0; i < ROOMS; ++i) {
      engine::GameObject& roomObject =
          world.CreateObject(fmt::format("Room{}", i), &root.transform());
      auto& room = roomObject.AddComponent<RoomController>();
      room.SetIndexRoom(i);
      // Levels count from 1 and rooms from 0: room 2 opens at level 3.
      room.SetOpenLevel(i + 1);
      room.SetListCatalogInRoom({catalog.asset});
      engine::GameObject& sofa = world.CreateObject("Sofa", &roomObject.transform());
      auto& piece = sofa.AddComponent<ItemDollHouse>();
      piece.SetSpriteRenderer(&sofa.AddComponent<engine::SpriteRenderer>());
      piece.SetCatalogAsset(catalog.asset);
      piece.SetIndexRoom(i);
      room.SetListItem({&piece});
      engine::GameObject& doll = world.CreateObject("Doll", &roomObject.transform());
      room.SetSpriteDollRenderer(&doll.AddComponent<engine::SpriteRenderer>());
      room.SetIcLock(&world.CreateObject("Lock", &roomObject.transform()));
      rooms.push_back(&room);
    }
    house = &root.AddComponent<DollHouseController>();
    house->SetListRoom(rooms);
    house->SetDataFolder(data);
    root.SetActive(true);
    return *house;
  }

  // Opens `room`, places the newest doll there and leaves the room.
  void PlaceDollIn(int room) {
    house->SetIsClickRoom(true);
    house->Room(room)->OnCLickRoom();
    // A click that did not open the room ends the helper here. The assertion returns from this
    // helper only, so the calling test carries on with the failure recorded.
    ASSERT_EQ(house->RoomSelected(), house->Room(room));
    house->SetSpriteDollInRoom();
    house->ResetDataRoom();
  }

  // The fallback of -99 keeps a missing key apart from -1, which is a value the house really
  // stores.
  int Stored(std::string_view key, int fallback = -99) const { return store.GetInt(key, fallback); }

  // Declared first because the two paths below are built from it, and therefore destroyed last,
  // after the runtime that uses the files. In the same way rt stands before the world and store
  // references taken from it.
  TempFolder folder;
  const std::filesystem::path content = folder / "content";
  const std::filesystem::path data = folder / "data";
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  engine::World& world = rt.world();
  engine::KeyValueStore& store = rt.store();
  DollHouseController* house = nullptr;
};

TEST_F(DollHouseControllerTest, RoomsUnlockAsTheLevelRises) {
  UserData::SetCurrentLevel(3);
  MakeHouse().EnterHouse(nullptr);
  // The stored index is the first room still locked, which is also the number of open rooms.
  EXPECT_EQ(UserData::IndexUnlockRoom(), 3) << "rooms 0 to 2 open at levels 1 to 3";
  EXPECT_EQ(UserData::LevelUnLockNextRoom(), 4) << "the badge waits for the next locked room";
  // On the next visit the open rooms' locks are gone before the camera moves.
  MakeHouse();
  house->UnlockIndexRoom(UserData::IndexUnlockRoom());
  for (int i = 0; i < ROOMS; ++i) EXPECT_EQ(house->Room(i)->IsLockShown(), i >= 3) << "room " << i;
}

TEST_F(DollHouseControllerTest, StoredValuesThatDoNotFitReadAsTheNearestSoundOneAndAreLogged) {
  // Capturing starts before the house is made, so lines logged while it starts are caught as well.
  testing::CapturedLog log;
  store.SetInt("index_unlock", -4);
  store.SetInt("doll_in_room2", 7);  // there is no photo 7
  store.SetInt("doll_in_room4", -1);
  MakeHouse();
  // The -4 is read as 0, so no room opens and the loop below expects all six locks.
  house->UnlockIndexRoom(UserData::IndexUnlockRoom());
  house->SeatSavedDolls();
  for (int i = 0; i < ROOMS; ++i) {
    EXPECT_TRUE(house->Room(i)->IsLockShown()) << "room " << i;
    EXPECT_FALSE(house->Room(i)->IsHasDoll()) << "room " << i;
    EXPECT_EQ(house->Room(i)->spriteDoll()->sprite(), nullptr) << "room " << i;
  }
  EXPECT_NE(log.Text().find("\"index_unlock\" -4 is outside 0..6; read as 0"), std::string::npos)
      << log.Text();
  EXPECT_NE(log.Text().find("\"doll_in_room2\" names photo 7, but there are 0 photos"),
            std::string::npos)
      << log.Text();
  EXPECT_NE(log.Text().find("\"doll_in_room4\" names photo -1"), std::string::npos) << log.Text();
}

TEST_F(DollHouseControllerTest, AtMostThreeRoomsShowADollAndTheOldestLeavesFirst) {
  MakeHouse();
  // The fourth doll is one too many: after rooms 0, 1 and 2 the list is full, and placing in room
  // 3 drops room 0 from its front, leaving 1, 2, 3.
  for (const int room : {0, 1, 2, 3}) PlaceDollIn(room);
  EXPECT_EQ(Stored("countOfDoll"), 3);
  EXPECT_EQ(Stored("doll_in_room0"), UserData::NO_DOLL_IN_ROOM);
  for (const int room : {1, 2, 3}) {
    // No photo has been taken: the room remembers the photo before the first.
    EXPECT_EQ(Stored(fmt::format("doll_in_room{}", room)), -1) << "room " << room;
    EXPECT_TRUE(house->Room(room)->IsHasDoll()) << "room " << room;
  }
  EXPECT_FALSE(house->Room(0)->IsHasDoll());
  EXPECT_EQ(ReadData(LIST_DOLL_FILE), R"({"ListIndexDollInRoom":[1,2,3]})");
  // Room 2 keeps its place in the middle of the list; a repeated placing does not make its doll
  // the newest.
  PlaceDollIn(2);  // again: nothing moves
  EXPECT_EQ(Stored("countOfDoll"), 3);
  EXPECT_EQ(ReadData(LIST_DOLL_FILE), R"({"ListIndexDollInRoom":[1,2,3]})");
}

TEST_F(DollHouseControllerTest, FurnitureChoicesAreSavedAndAppliedUntilOneDoesNotFit) {
  MakeHouse();
  house->Room(1)->OnCLickRoom();
  house->CheckSetAnimItem(*house->Room(1)->ListItem()[0], 1);
  house->SaveChoice(2, 1);
  house->SaveChoice(1, 1);  // the same piece again replaces its record
  house->ResetDataRoom();
  EXPECT_EQ(ReadData(CONFIG_ITEM_FILE), R"({"ListDataToJson":[{"Id":0,"IdSprite":1,"IdRoom":1}]})");

  // A later record for a room the house does not have stops the pass there.
  MyJson saved{{{0, 1, 1}, {0, 2, 9}, {0, 2, 3}}};
  // The records read as piece, sprite, room. The first gives room 1 its variant 1, item 11. The
  // second names room 9, while the rooms end at 5, so the pass stops. The third would have given
  // room 3 item 32, but the room keeps its free item 30.
  ASSERT_TRUE(SaveChoicesFile(data, saved));
  MakeHouse().InitData();
  EXPECT_EQ(house->Room(1)->ListItem()[0]->ItemData()->ItemID, 11);
  EXPECT_EQ(house->Room(3)->ListItem()[0]->ItemData()->ItemID, 30) << "not applied";
}

TEST_F(DollHouseControllerTest, ADamagedSaveFileAtStartIsKeptAsideAndTheHouseStartsFromDefaults) {
  testing::CapturedLog log;
  ASSERT_TRUE(SaveDollRoomsFile(data, DataDollInIndexRoom{{2}}));
  // The text breaks off inside a key, as a write cut short would leave it. The list of doll rooms
  // saved just above is intact and has to be read all the same: one damaged file does not reset
  // the other.
  std::ofstream(data / CONFIG_ITEM_FILE, std::ios::binary) << R"({"ListDataToJson":[{"Id":0,"Id)";
  MakeHouse();
  EXPECT_TRUE(house->ListDataConfigs().ListDataToJson.empty());
  EXPECT_EQ(house->DataDollDataInRoom().ListIndexDollInRoom, std::vector<int>{2});
  EXPECT_FALSE(std::filesystem::exists(data / CONFIG_ITEM_FILE));
  EXPECT_NE(log.Text().find("configItem.json is unusable"), std::string::npos) << log.Text();
}

TEST_F(DollHouseControllerTest, AnItemIsBoughtWithCoinsOnlyWhenTheyAreEnough) {
  // One attempt to buy, with the state expected afterwards. The price itself is enough: 50 coins
  // leave 0, 57 leave 7, and 49 buy nothing and stay 49. In the advertisement row 500 coins are no
  // substitute for watching it.
  struct Purchase {
    const char* what;
    int coins;
    int variant;  // 1: PRICE coins, 2: an advertisement (none can be shown here)
    bool unlocked;
    int coinsAfter;
  };
  const Purchase cases[] = {
      {"exactly the price", PRICE, 1, true, 0},
      {"more than the price", PRICE + 7, 1, true, 7},
      {"too few coins", PRICE - 1, 1, false, PRICE - 1},
      {"an advertisement that is not shown", 500, 2, false, 500},
  };
  for (const Purchase& c : cases) {
    // The cases share one store and one data folder. Coins and unlocks are wiped here and the
    // saved choice is removed at the end of the loop; otherwise a refused purchase would find the
    // record of an earlier successful one.
    store.DeleteAll();
    UserData::SetCoin(c.coins);
    MakeHouse();
    house->Room(0)->OnCLickRoom();
    // Selects the sofa of room 0, the piece that the bought item is recorded for (Id 0, IdRoom 0).
    house->CheckSetAnimItem(*house->Room(0)->ListItem()[0], 0);
    auto item = rt.resources()->Load<ItemDollHouseSO>(
        fmt::format("ItemDollHouseData/Sofa/Room0_{}", c.variant));
    ASSERT_TRUE(item) << item.ErrorText();
    engine::GameObject& cellObject = world.CreateObject("Cell");
    auto& cell = cellObject.AddComponent<ItemPreview>();
    cell.SetData(item.asset, c.variant);
    // The cell has to start locked, or the check after the click would say nothing about the
    // purchase.
    ASSERT_TRUE(cell.IsLock()) << c.what;
    cell.OnClickItem();
    EXPECT_EQ(!cell.IsLock(), c.unlocked) << c.what;
    EXPECT_EQ(UserData::Coin(), c.coinsAfter) << c.what;
    EXPECT_EQ(store.GetString("Unlock_Sofa", "<none>"),
              c.unlocked ? fmt::format(R"({{"Data":[{}]}})", c.variant) : "<none>")
        << c.what;
    EXPECT_EQ(Stored("DollHouse_buy_0", 0), c.unlocked ? 1 : 0) << c.what;
    EXPECT_EQ(ReadData(CONFIG_ITEM_FILE),
              c.unlocked
                  ? fmt::format(R"({{"ListDataToJson":[{{"Id":0,"IdSprite":{},"IdRoom":0}}]}})",
                                c.variant)
                  : "")
        << c.what;
    world.DestroyImmediate(cellObject);
    std::filesystem::remove(data / CONFIG_ITEM_FILE);
  }
}

TEST_F(DollHouseControllerTest, ThePanelShowsTheOpenRoomsItemsAndReusesItsCells) {
  MakeHouse();
  engine::GameObject& panelObject = world.CreateObject("Panel");
  // As with the house, the panel is switched on only after its strip and its template cell are
  // set.
  panelObject.SetActive(false);
  auto& panel = panelObject.AddComponent<DollHouseScene>();
  engine::GameObject& strip = world.CreateObject("Content", &panelObject.transform());
  engine::GameObject& cellObject = world.CreateObject("Cell", &strip.transform());
  panel.SetPreviewContent(&strip.transform());
  panel.SetTemplateItemPreview(&cellObject.AddComponent<ItemPreview>());
  panelObject.SetActive(true);
  const CatalogSO* sofas = house->Room(0)->ListCatalogInRoom()[0].get();

  const auto shown = [&panel] {
    std::vector<int> ids;
    for (ItemPreview* cell : panel.ListPreview()) {
      // Cells left over from a larger room stay in the list but are inactive, so only active ones
      // count as shown.
      if (cell && cell->gameObject().activeSelf()) ids.push_back(cell->ItemSO()->ItemID);
    }
    return ids;
  };
  // The room is chosen before the panel is filled, because the catalog passed in covers all rooms
  // and the selection decides which items appear.
  house->SetIndexRoomSelected(1);
  panel.UpdatePreviewContent(*sofas);
  EXPECT_EQ(shown(), (std::vector<int>{10, 11, 12, 13, 14}));
  // A copy of the cell pointers, taken while the larger room is shown. Going from five items to
  // three needs no new cell, so the list has to come out identical, with two cells merely hidden.
  const std::vector<ItemPreview*> cells = panel.ListPreview();
  house->SetIndexRoomSelected(0);
  panel.UpdatePreviewContent(*sofas);
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(panel.ListPreview(), cells) << "the cells are reused, none made or destroyed";
  EXPECT_FALSE(cellObject.activeSelf()) << "the template itself stays hidden";
}

}  // namespace
}  // namespace game
