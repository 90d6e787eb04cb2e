#pragma once
// A furniture catalogue of the doll house: a designer-made data asset
// grouping the furniture items of one kind, shown as one tab of the
// furnishing panel.
//
//   ItemDollHouseData/Catalog/Bed.json
//     { "type": "CatalogSO", "_catalogID": 5, "_catalogName": "Bed", "_slotID": "BED",
//       "_preview": "art/dollhouse/tabs/bed", "_itemIDs": [0, 1, 2, 3] }
//
// The asset's name matters: its items live in the folder
// "ItemDollHouseData/" + FormatPath(name) ("Bed"), and the store keeps its
// unlock list under "Unlock_" + name. Catalogues are compared by identity.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "game/dollhouse/DollHouseKinds.h"

namespace engine {
class ComponentRegistry;
class Sprite;
}  // namespace engine

namespace game {

class CatalogSO : public engine::DataAsset {
 public:
  CatalogSO() = default;
  // A catalogue made in code under `assetName` (a loaded one takes its file's name).
  explicit CatalogSO(std::string assetName) : codeName_(std::move(assetName)) {}

  // The asset's name: its file name when loaded, else the name given in code.
  const std::string& AssetName() const { return name().empty() ? codeName_ : name(); }

  int CatalogID() const { return catalogID_; }
  void SetCatalogID(int id) { catalogID_ = id; }
  const std::string& CatalogName() const { return catalogName_; }
  void SetCatalogName(std::string name) { catalogName_ = std::move(name); }
  Configs::TYPE_ITEM_DOLL_HOUSE SlotID() const { return slotID_; }
  void SetSlotID(Configs::TYPE_ITEM_DOLL_HOUSE slot) { slotID_ = slot; }
  const std::shared_ptr<engine::Sprite>& Preview() const { return preview_; }
  void SetPreview(std::shared_ptr<engine::Sprite> preview) { preview_ = std::move(preview); }
  // The ids its items carry (and its unlock list stores).
  const std::vector<int>& ItemIDs() const { return itemIDs_; }
  void SetItemIDs(std::vector<int> ids) { itemIDs_ = std::move(ids); }
  bool HasItemID(int id) const;

 private:
  std::string codeName_;
  int catalogID_ = 0;
  std::string catalogName_;
  Configs::TYPE_ITEM_DOLL_HOUSE slotID_ = Configs::TYPE_ITEM_DOLL_HOUSE::WALL;
  std::shared_ptr<engine::Sprite> preview_;
  std::vector<int> itemIDs_;
};

// The resource folder of a catalogue's items: "ItemDollHouseData/" and the
// asset name lower-cased with its first letter upper-cased.
std::string CatalogItemFolder(const CatalogSO& catalog);

// Registers "CatalogSO", "ItemDollHouseSO", the furniture kinds and lock
// types, and their checks: a catalogue needs a name and distinct item ids,
// an item an id of its catalogue and a place in its catalogue's folder.
void RegisterDollHouseDataTypes(engine::ComponentRegistry& types);

}  // namespace game
