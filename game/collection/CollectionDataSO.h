#pragma once
// One outfit pack of the collection, authored under Collection/:
//
//   { "type": "CollectionDataSO", "Index": 0, "ItemSets": ["picnic"],
//     "Preview": "art/collection/pack_meadow", "Bg": "art/collection/cell_mint",
//     "Title": "Collection/Texts/MeadowTitle", "Detail": "Collection/Texts/LockedHint" }
//
// `ItemSets` are wardrobe set ids that join the fashion book after the
// story's own pages while the pack is chosen. `Index` is the pack's place in
// the collection table (CollectionTableSO), which the stored slots name.
// `Title` and `Detail` (the hint a locked pack shows) are texts in every
// language.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "game/localization/StaticTextSO.h"

namespace engine {
class ComponentRegistry;
class Sprite;
}  // namespace engine

namespace game {

class CollectionDataSO final : public engine::DataAsset {
 public:
  const std::vector<std::string>& ItemSets() const { return itemSets_; }
  void SetItemSets(std::vector<std::string> sets) { itemSets_ = std::move(sets); }
  const std::shared_ptr<engine::Sprite>& Preview() const { return preview_; }
  void SetPreview(std::shared_ptr<engine::Sprite> preview) { preview_ = std::move(preview); }
  const std::shared_ptr<engine::Sprite>& Bg() const { return bg_; }
  void SetBg(std::shared_ptr<engine::Sprite> bg) { bg_ = std::move(bg); }
  const std::shared_ptr<const StaticTextSO>& Title() const { return title_; }
  void SetTitle(std::shared_ptr<const StaticTextSO> title) { title_ = std::move(title); }
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  const std::shared_ptr<const StaticTextSO>& Detail() const { return detail_; }
  void SetDetail(std::shared_ptr<const StaticTextSO> detail) { detail_ = std::move(detail); }

 private:
  std::vector<std::string> itemSets_;
  std::shared_ptr<engine::Sprite> preview_;
  std::shared_ptr<engine::Sprite> bg_;
  std::shared_ptr<const StaticTextSO> title_;
  int index_ = 0;
  std::shared_ptr<const StaticTextSO> detail_;
};

// The collection's packs in order: Collection/CollectionTable.
class CollectionTableSO final : public engine::DataAsset {
 public:
  using Entries = std::vector<std::shared_ptr<const CollectionDataSO>>;
  const Entries& Packs() const { return packs_; }
  void SetPacks(Entries packs) { packs_ = std::move(packs); }

 private:
  Entries packs_;
};

// Registers both and their checks: a pack names at least one set, has a
// picture and a title, and its Index is its place in the table.
void RegisterCollectionDataTypes(engine::ComponentRegistry& types);

}  // namespace game
