#pragma once
// The cooked sprites of the art manifest by id ("dolls/doll1/body"), each
// made once from its PNG with the pivot and density the manifest gives, and
// shared by everything that shows it.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/CookedArt.h"
#include "game/wardrobe/ArtManifest.h"

namespace engine {
class Sprite;
}

namespace game {

class SpriteLibrary {
 public:
  // `contentFolder` holds the cooked content ("art/..."); the manifest must
  // outlive the library.
  SpriteLibrary(std::filesystem::path contentFolder, const ArtManifest& manifest);

  const ArtManifest& manifest() const { return manifest_; }

  // The sprite of `id`, or null (logged once) when the manifest does not know
  // it or its picture is not cooked.
  std::shared_ptr<engine::Sprite> Get(std::string_view id);

 private:
  CookedArt art_;
  const ArtManifest& manifest_;
  // Ids that failed are remembered as null so they are reported only once.
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> loaded_;
};

}  // namespace game
