#pragma once
// The artists' drawings as the build cooks them: "<content>/art/<id>.png"
// for a sprite id such as "loading/star". Code that can also paint a piece
// itself asks here first, so a drawing replaces the painted stand-in as soon
// as it is cooked, with no other change.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {
class Texture;
}

namespace game {

class CookedArt {
 public:
  // `contentFolder` holds the cooked content ("art/..."); empty means there
  // is none and every piece is painted.
  explicit CookedArt(std::filesystem::path contentFolder = {})
      : contentFolder_(std::move(contentFolder)) {}

  const std::filesystem::path& contentFolder() const { return contentFolder_; }
  // Where the cooked picture of `id` would be; empty without a content folder.
  std::filesystem::path PathOf(std::string_view id) const;
  // The cooked picture of `id`, or null when it is not there (or unreadable).
  std::shared_ptr<engine::Texture> Load(std::string_view id) const;
  // The cooked picture, else the one `paint` makes.
  std::shared_ptr<engine::Texture> LoadOr(std::string_view id,
                                          const std::function<engine::Image()>& paint) const;

 private:
  std::filesystem::path contentFolder_;
};

}  // namespace game
