/*
 * Registers the pack and pack-table assets with their fields, and attaches a validator to each
 * that reports authoring mistakes by field name. The pack check looks set ids up in the wardrobe;
 * the table check ties each pack's Index to its position. The rest of the collection relies on
 * that tie, since unlock keys, stored slots and cell lookups all use the same number.
 */
#include "game/collection/CollectionDataSO.h"

#include <fmt/format.h>

#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/gfx/Sprite.h"
#include "game/wardrobe/WardrobeData.h"

namespace game {

void RegisterCollectionDataTypes(engine::ComponentRegistry& types) {
  // Makes a repeated call harmless: the first type's presence stands for both types and both
  // validators, which are registered together below.
  if (types.FindDataAsset("CollectionDataSO")) return;
  types.RegisterDataAsset<CollectionDataSO>("CollectionDataSO")
      .Field("ItemSets", &CollectionDataSO::ItemSets, &CollectionDataSO::SetItemSets)
      .Field("Preview", &CollectionDataSO::Preview, &CollectionDataSO::SetPreview)
      .Field("Bg", &CollectionDataSO::Bg, &CollectionDataSO::SetBg)
      .Field("Title", &CollectionDataSO::Title, &CollectionDataSO::SetTitle)
      .Field("Index", &CollectionDataSO::Index, &CollectionDataSO::SetIndex)
      .Field("Detail", &CollectionDataSO::Detail, &CollectionDataSO::SetDetail);
  types.AddValidator<CollectionDataSO>(
      "CollectionDataSO", [](const CollectionDataSO& pack, engine::ValidationReport& report,
                             engine::AssetSource* source) {
        if (pack.ItemSets().empty()) report.Error("ItemSets", "a pack adds at least one set");
        // The book builds a pack's pages from the wardrobe, as it does a
        // story's; a wardrobe that does not load reports its own problems.
        engine::LoadResult<engine::DataAsset> loaded;
        // Without a source the result stays empty, wardrobe is null, and the ids are checked only
        // for being non-empty. The loaded result must stay in scope for the loop, because wardrobe
        // is a raw pointer into it.
        if (source) loaded = source->LoadDataAsset(WardrobeData::RESOURCE_PATH);
        const auto* wardrobe = dynamic_cast<const WardrobeData*>(loaded.asset.get());
        for (size_t i = 0; i < pack.ItemSets().size(); ++i) {
          const std::string& id = pack.ItemSets()[i];
          // Each bad entry is reported under its own position: for ["picnic", ""] the empty id is
          // named as ItemSets[1].
          if (id.empty()) {
            report.Error(fmt::format("ItemSets[{}]", i), "the set id is empty");
          } else if (wardrobe && !wardrobe->FindSet(id)) {
            report.Error(fmt::format("ItemSets[{}]", i),
                         fmt::format("no item set \"{}\" in {}", id, WardrobeData::RESOURCE_PATH));
          }
        }
        // Bg has no such check, because a cell keeps its own background when the pack brings none.
        if (!pack.Preview()) report.Error("Preview", "a pack needs its picture");
        if (!pack.Title()) report.Error("Title", "a pack needs its title");
        if (!pack.Detail()) report.Error("Detail", "a pack needs the hint it shows while locked");
      });
  types.RegisterDataAsset<CollectionTableSO>("CollectionTableSO")
      .Field("Packs", &CollectionTableSO::Packs, &CollectionTableSO::SetPacks);
  types.AddValidator<CollectionTableSO>(
      "CollectionTableSO", [](const CollectionTableSO& table, engine::ValidationReport& report) {
        for (size_t i = 0; i < table.Packs().size(); ++i) {
          const auto& pack = table.Packs()[i];
          if (!pack) {
            report.Error(fmt::format("Packs[{}]", i), "the pack is missing");
          } else if (pack->Index() != static_cast<int>(i)) {
            // A pack with Index 1 at position 2 is reported as Packs[2]. An empty table passes.
            report.Error(fmt::format("Packs[{}]", i),
                         fmt::format("its Index is {}; the stored slots name a pack by its "
                                     "place in this table, so it must be {}",
                                     pack->Index(), i));
          }
        }
      });
}

}  // namespace game
