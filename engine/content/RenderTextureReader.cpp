/*
 * Reads a render texture's JSON: checks its type, refuses keys other than "type" and "size", and
 * decodes the two sides for the texture it creates. A wrong type ends the read at once, while
 * later problems gather in one list and are returned together.
 */
#include <nlohmann/json.hpp>

#include "engine/content/EngineAssetReaders.h"
#include "engine/content/ValueCodecs.h"
#include "engine/gfx/RenderTexture.h"

namespace engine {

LoadResult<RenderTexture> ReadRenderTexture(const JsonAsset& asset, AssetSource& source) {
  // Larger targets than the biggest cooked picture make no sense on a phone.
  constexpr int64_t MAX_SIDE = 4096;
  ContentErrors errors;
  if (!CheckAssetType(asset, "RenderTexture", errors)) {
    return LoadResult<RenderTexture>::Failed(std::move(errors));
  }
  DecodeContext context(source, asset.file, errors);
  for (const auto& [key, value] : asset.json.items()) {
    if (key == "type" || key == "size") continue;
    DecodeContext::Scope scope(context, key);
    context.Error("unknown field (a render texture has: size)");
  }
  glm::ivec2 size{0};
  const auto it = asset.json.find("size");
  DecodeContext::Scope scope(context, "size");
  if (it == asset.json.end()) {
    context.Error("missing (the picture's [width, height] in pixels)");
  } else if (!it->is_array() || it->size() != 2) {
    context.Error("expected [width, height] in pixels");
  } else {
    // A bad width does not stop the height from being checked, and each side is decoded under its
    // own index.
    for (int axis = 0; axis < 2; ++axis) {
      DecodeContext::Scope element(context, static_cast<size_t>(axis));
      if (auto side = DecodeWholeNumber((*it)[static_cast<size_t>(axis)], context, 1, MAX_SIDE)) {
        size[axis] = static_cast<int>(*side);
      }
    }
  }
  // Create must wait for this test, since a side that did not decode is still 0 in size.
  if (!errors.empty()) return LoadResult<RenderTexture>::Failed(std::move(errors));
  return {RenderTexture::Create(size), {}};
}

}  // namespace engine
