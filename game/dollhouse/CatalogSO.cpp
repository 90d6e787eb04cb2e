/*
 * Teaches the component registry to read furniture catalogues and items from data assets, and to
 * report faulty ones. The enum names are registered first, then the two asset types whose fields
 * use them. Each validator adds its findings to the report and goes on, so one pass can show
 * several problems in an asset. The item validator leans on HasItemID and CatalogItemFolder to
 * make an item and its catalogue agree on both id and folder.
 */
#include "game/dollhouse/CatalogSO.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/content/ComponentRegistry.h"
#include "engine/gfx/Sprite.h"
#include "game/dollhouse/ItemDollHouseSO.h"

namespace game {
namespace {

constexpr std::string_view ITEM_DATA_FOLDER = "ItemDollHouseData/";

// The strings are the spellings that asset files carry, as in "_slotID": "BED". Renaming one here
// therefore breaks the assets already written with it, while a kind added to the enum needs its
// own pair here to be nameable in an asset.
void RegisterKinds(engine::ComponentRegistry& types) {
  using K = Configs::TYPE_ITEM_DOLL_HOUSE;
  types.RegisterEnum<K>(
      "TYPE_ITEM_DOLL_HOUSE",
      {{"BATH_TUB", K::BATH_TUB}, {"TOILET", K::TOILET}, {"FACE_TUB", K::FACE_TUB},
       {"MIRROR", K::MIRROR},     {"WALL", K::WALL},     {"BED", K::BED},
       {"DESK", K::DESK},         {"TEDDY", K::TEDDY},   {"LIGHT", K::LIGHT},
       {"TABLE", K::TABLE},       {"SOFA", K::SOFA},     {"LAMP", K::LAMP},
       {"PICTURE", K::PICTURE},   {"HOUSE", K::HOUSE},   {"TOY", K::TOY},
       {"TENT", K::TENT},         {"CARPET", K::CARPET}, {"CABINET", K::CABINET},
       {"STOVE", K::STOVE},       {"FRIDGE", K::FRIDGE}, {"CHAIR", K::CHAIR},
       {"PLANT", K::PLANT}});
  using L = Configs::TYPE_LOCK;
  types.RegisterEnum<L>("TYPE_LOCK", {{"NONE", L::NONE}, {"ADS", L::ADS}, {"COIN", L::COIN}});
}

void RegisterCatalog(engine::ComponentRegistry& types) {
  types.RegisterDataAsset<CatalogSO>("CatalogSO")
      .Field("_catalogID", &CatalogSO::CatalogID, &CatalogSO::SetCatalogID)
      .Field("_catalogName", &CatalogSO::CatalogName, &CatalogSO::SetCatalogName)
      .Field("_slotID", &CatalogSO::SlotID, &CatalogSO::SetSlotID)
      .Field("_preview", &CatalogSO::Preview, &CatalogSO::SetPreview)
      .Field("_itemIDs", &CatalogSO::ItemIDs, &CatalogSO::SetItemIDs);
  types.AddValidator<CatalogSO>(
      "CatalogSO", [](const CatalogSO& catalog, engine::ValidationReport& report) {
        if (catalog.CatalogName().empty()) {
          report.Error("_catalogName", "is empty; every catalogue needs a name for its tab");
        }
        // AssetName falls back to the name given in code, so it is empty only when both the loaded
        // name and the code name are.
        if (catalog.AssetName().empty()) {
          report.Error("", "the catalogue has no asset name; its unlock list would have no key");
        }
        if (catalog.ItemIDs().empty()) report.Error("_itemIDs", "lists no item");
        // insert() returns false in `second` for an id already in the set, so the later copy is
        // the one reported. With ids [4, 7, 4] the error lands on _itemIDs[2], and the first 4
        // passes.
        std::set<int> seen;
        for (size_t i = 0; i < catalog.ItemIDs().size(); ++i) {
          if (!seen.insert(catalog.ItemIDs()[i]).second) {
            report.Error(fmt::format("_itemIDs[{}]", i),
                         fmt::format("item id {} is listed twice", catalog.ItemIDs()[i]));
          }
        }
      });
}

void RegisterItem(engine::ComponentRegistry& types) {
  // "_itemID" goes through a pair of lambdas because ItemID is a plain data member, whereas the
  // other fields have getter and setter methods to bind.
  types.RegisterDataAsset<ItemDollHouseSO>("ItemDollHouseSO")
      .Field("_catalogSO", &ItemDollHouseSO::CatalogAsset, &ItemDollHouseSO::SetCatalogAsset)
      .Field("_preview", &ItemDollHouseSO::Preview, &ItemDollHouseSO::SetPreview)
      .Field("_indexRoom", &ItemDollHouseSO::IndexRoom, &ItemDollHouseSO::SetIndexRoom)
      .Field("_typeLock", &ItemDollHouseSO::TypeLock, &ItemDollHouseSO::SetTypeLock)
      .Field("_requireCoin", &ItemDollHouseSO::RequireCoin, &ItemDollHouseSO::SetRequireCoin)
      .Field(
          "_itemID", [](const ItemDollHouseSO& item) { return item.ItemID; },
          [](ItemDollHouseSO& item, int id) { item.ItemID = id; });
  types.AddValidator<ItemDollHouseSO>(
      "ItemDollHouseSO", [](const ItemDollHouseSO& item, engine::ValidationReport& report) {
        if (!item.Preview()) report.Error("_preview", "the item has no picture");
        // The upper bound is exclusive: with six rooms, 5 passes while 6 and -1 are reported.
        if (item.IndexRoom() < 0 || item.IndexRoom() >= DOLL_HOUSE_ROOM_COUNT) {
          report.Error("_indexRoom", fmt::format("room {} is not one of the house's rooms 0..{}",
                                                 item.IndexRoom(), DOLL_HOUSE_ROOM_COUNT - 1));
        }
        // The price matters only for the COIN lock; a free or advertisement item may leave it at
        // 0.
        if (item.TypeLock() == Configs::TYPE_LOCK::COIN && item.RequireCoin() <= 0) {
          report.Error("_requireCoin", "an item sold for coins needs a price above 0");
        }
        const CatalogSO* catalog = item.Catalog;
        // The checks below dereference the catalogue, so a missing one ends the validation here,
        // after the item's own fields have been checked.
        if (catalog == nullptr) {
          report.Error("_catalogSO", "the item names no catalogue");
          return;
        }
        if (!catalog->HasItemID(item.ItemID)) {
          report.Error("_itemID", fmt::format("item id {} is not in its catalogue \"{}\"",
                                              item.ItemID, catalog->AssetName()));
        }
        // The panel finds a catalogue's items by folder: one kept elsewhere
        // would never be offered.
        const std::string folder = CatalogItemFolder(*catalog) + "/";
        // An item without a resource path is exempt, having no folder to compare. The slash at the
        // end of `folder` keeps "Bed" from matching a sibling such as "Bed2", and the search for a
        // further slash rejects subfolders: "ItemDollHouseData/Bed/a" passes,
        // "ItemDollHouseData/Bed/old/a" does not.
        if (!item.resourcePath().empty() &&
            (!item.resourcePath().starts_with(folder) ||
             item.resourcePath().find('/', folder.size()) != std::string::npos)) {
          report.Error("_catalogSO", fmt::format("the item of catalogue \"{}\" must lie in {}",
                                                 catalog->AssetName(), folder));
        }
      });
}

}  // namespace

bool CatalogSO::HasItemID(int id) const {
  return std::find(itemIDs_.begin(), itemIDs_.end(), id) != itemIDs_.end();
}

// Lower-cases the whole name before raising its first letter, so "bathTub" gives
// "ItemDollHouseData/Bathtub". The result has no trailing slash; a caller that matches prefixes
// adds one.
std::string CatalogItemFolder(const CatalogSO& catalog) {
  std::string name = catalog.AssetName();
  // The cast to unsigned char is required: tolower and toupper are undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return std::string(ITEM_DATA_FOLDER) + name;
}

void RegisterDollHouseDataTypes(engine::ComponentRegistry& types) {
  // Makes repeated calls harmless. "CatalogSO" stands for the whole group, so the three
  // registrations below must stay together: one made elsewhere would not be covered by this test.
  if (types.FindDataAsset("CatalogSO")) return;
  RegisterKinds(types);
  RegisterCatalog(types);
  RegisterItem(types);
}

}  // namespace game
