#pragma once
// The first wardrobe, as its data describes it (WardrobeData.h): its item
// sets (book pages) and their garments, with the cooked sprites.
//
// The catalog holds what the makers of item sets share (the wardrobe, the
// loaded sprites, the outline and silhouette pictures); the sets are made
// from their prefabs (ItemSetsFromWardrobe.h).

#include <memory>
#include <string_view>

#include "game/wardrobe/SpriteLibrary.h"
#include "game/wardrobe/WardrobeData.h"

namespace engine {
class AssetSource;
}  // namespace engine

namespace game {

class ItemPictures;
class WardrobeHost;

class WardrobeCatalog {
 public:
  // The wardrobe at WardrobeData::RESOURCE_PATH and its pictures, from
  // `source` (which must outlive the catalog); null (logged) without a
  // source or when the wardrobe does not load.
  static std::shared_ptr<WardrobeCatalog> Load(engine::AssetSource* source);
  WardrobeCatalog(engine::AssetSource* source, std::shared_ptr<const WardrobeData> wardrobe);
  WardrobeCatalog(const WardrobeCatalog&) = delete;
  WardrobeCatalog& operator=(const WardrobeCatalog&) = delete;

  const WardrobeData& wardrobe() const { return *wardrobe_; }
  SpriteLibrary& sprites() { return sprites_; }
  const std::shared_ptr<ItemPictures>& pictures() const { return pictures_; }
  const ArtItemSet* FindSet(std::string_view id) const;

  // Analytics, popups and sounds for the sets built from here (not owned;
  // may stay null).
  void SetHost(WardrobeHost* host) { host_ = host; }
  WardrobeHost* host() const { return host_; }

 private:
  std::shared_ptr<const WardrobeData> wardrobe_;
  SpriteLibrary sprites_;
  std::shared_ptr<ItemPictures> pictures_;
  WardrobeHost* host_ = nullptr;
};

}  // namespace game
