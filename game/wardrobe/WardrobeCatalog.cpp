/*
 * Builds the catalog from the content's wardrobe asset. Load logs an error and returns null when
 * it can't get one; otherwise the sprite library and the item pictures are set up from the same
 * wardrobe.
 */
#include "game/wardrobe/WardrobeCatalog.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/content/AssetSource.h"
#include "game/wardrobe/ItemPictures.h"

namespace game {

// --- Catalog ------------------------------------------------------------------------------

std::shared_ptr<WardrobeCatalog> WardrobeCatalog::Load(engine::AssetSource* source) {
  if (!source) {
    spdlog::error("No content to take the wardrobe from");
    return nullptr;
  }
  engine::LoadResult<engine::DataAsset> loaded = source->LoadDataAsset(WardrobeData::RESOURCE_PATH);
  // The cast gives null for a failed load as well as for an asset of another type; the message
  // below tells them apart.
  auto wardrobe = std::dynamic_pointer_cast<const WardrobeData>(loaded.asset);
  if (!wardrobe) {
    spdlog::error("No wardrobe: {}",
                  loaded ? std::string(WardrobeData::RESOURCE_PATH) + " is not a WardrobeData"
                         : loaded.ErrorText());
    return nullptr;
  }
  return std::make_shared<WardrobeCatalog>(source, std::move(wardrobe));
}

// The parameter is empty after the move, so the later initialisers read wardrobe_, which the class
// must declare before them.
WardrobeCatalog::WardrobeCatalog(engine::AssetSource* source,
                                 std::shared_ptr<const WardrobeData> wardrobe)
    : wardrobe_(std::move(wardrobe)),
      sprites_(source, wardrobe_),
      pictures_(std::make_shared<ItemPictures>(wardrobe_->Shapes())) {}

const ArtItemSet* WardrobeCatalog::FindSet(std::string_view id) const {
  return wardrobe_->FindSet(id);
}

}  // namespace game
