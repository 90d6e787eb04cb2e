#pragma once
// The wardrobe's pictures by sprite id ("dolls/doll1/body"), loaded through
// the content's asset source as "art/<id>" with the pivot and density their
// sidecars give, and the sidecar keys the game reads beside them (a doll
// part's rigPosition, a tag's text box). Everything that shows a picture
// shares the source's one copy of it.

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/wardrobe/WardrobeData.h"

namespace engine {
class AssetSource;
class Sprite;
}  // namespace engine

namespace game {

class SpriteLibrary {
 public:
  // `source` (null: no pictures) must outlive the library.
  SpriteLibrary(engine::AssetSource* source, std::shared_ptr<const WardrobeData> wardrobe);

  const WardrobeData& wardrobe() const { return *wardrobe_; }

  // The sprite of `id`, or null (logged once) when there is no such picture.
  std::shared_ptr<engine::Sprite> Get(std::string_view id);

  // Keys of the picture's sidecars; nothing when absent or not of that shape.
  std::optional<glm::vec2> RigPosition(std::string_view id);
  std::optional<glm::vec4> TextRectPx(std::string_view id);
  std::optional<glm::vec4> TextColour(std::string_view id);

 private:
  engine::AssetSource* source_;
  std::shared_ptr<const WardrobeData> wardrobe_;
  // Ids that failed are remembered as null so they are reported only once.
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> loaded_;
};

}  // namespace game
