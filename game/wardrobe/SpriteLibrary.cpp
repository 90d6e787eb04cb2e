/*
 * Loads pictures by id and reads single keys from their sidecars. Get keeps each result in
 * loaded_, so a later call for the same id doesn't reach the source, while the sidecar readers
 * keep nothing and ask the source on each call. An empty id or a null source gives an empty result
 * before anything is loaded.
 */
#include "game/wardrobe/SpriteLibrary.h"

#include <spdlog/spdlog.h>

#include "engine/content/AssetSource.h"
#include "engine/content/SpriteSidecar.h"
#include "engine/gfx/Sprite.h"
#include "engine/text/RichText.h"

namespace game {
namespace {

// A sidecar key of numbers, read without reporting (the sidecar's own check
// reports a malformed one).
template <int N>
std::optional<glm::vec<N, float>> Numbers(const nlohmann::json& keys, std::string_view key) {
  const auto it = keys.find(key);
  // The length must match exactly: with N = 2, [10, 20] gives (10, 20), but [10, 20, 30] gives
  // nothing.
  if (it == keys.end() || !it->is_array() || it->size() != N) return std::nullopt;
  glm::vec<N, float> value(0.0f);
  for (int i = 0; i < N; ++i) {
    const nlohmann::json& element = (*it)[static_cast<size_t>(i)];
    if (!element.is_number()) return std::nullopt;
    value[i] = element.get<float>();
  }
  return value;
}

}  // namespace

SpriteLibrary::SpriteLibrary(engine::AssetSource* source,
                             std::shared_ptr<const WardrobeData> wardrobe)
    : source_(source), wardrobe_(std::move(wardrobe)) {}

std::shared_ptr<engine::Sprite> SpriteLibrary::Get(std::string_view id) {
  if (id.empty() || !source_) return nullptr;
  if (const auto it = loaded_.find(id); it != loaded_.end()) return it->second;
  engine::LoadResult<engine::Sprite> sprite = source_->LoadSprite(SpritePathOf(id));
  if (!sprite) spdlog::warn("Sprite '{}': {}", id, sprite.ErrorText());
  // The key is copied into a string because id is only a view of the caller's text. A failed load
  // is stored too, which keeps the warning from repeating.
  loaded_.emplace(std::string(id), sprite.asset);
  return sprite.asset;
}

std::optional<glm::vec2> SpriteLibrary::RigPosition(std::string_view id) {
  if (id.empty() || !source_) return std::nullopt;
  auto sidecar = source_->LoadSpriteSidecar(SpritePathOf(id));
  return sidecar ? Numbers<2>(sidecar->keys, "rigPosition") : std::nullopt;
}

std::optional<glm::vec4> SpriteLibrary::TextRectPx(std::string_view id) {
  if (id.empty() || !source_) return std::nullopt;
  auto sidecar = source_->LoadSpriteSidecar(SpritePathOf(id));
  return sidecar ? Numbers<4>(sidecar->keys, "textRectPx") : std::nullopt;
}

std::optional<glm::vec4> SpriteLibrary::TextColour(std::string_view id) {
  if (id.empty() || !source_) return std::nullopt;
  auto sidecar = source_->LoadSpriteSidecar(SpritePathOf(id));
  if (!sidecar) return std::nullopt;
  const auto it = sidecar->keys.find("textColour");
  // Tested first because get<std::string> throws on a value of another type.
  if (it == sidecar->keys.end() || !it->is_string()) return std::nullopt;
  return engine::ParseHexColor(it->get<std::string>());
}

}  // namespace game
