#include "engine/text/FontCache.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {
// Sizes outside this range are mistakes (a zero scale, a runaway tween) and
// would make the rasterizer allocate huge glyph bitmaps.
constexpr int MIN_PIXEL_SIZE = 1;
constexpr int MAX_PIXEL_SIZE = 512;
}  // namespace

FontCache::FontCache() {
  // TTF_Init counts its callers, so several libraries (tests) can coexist.
  ready_ = TTF_Init() == 0;
  if (!ready_) spdlog::error("font system failed to start: {}", TTF_GetError());
}

FontCache::~FontCache() {
  faces_.clear();
  if (ready_) TTF_Quit();
}

TTF_Font* FontCache::Open(const std::filesystem::path& file, int pixelSize) {
  if (!ready_) return nullptr;
  pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
  const Key key{file, pixelSize};
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  if (failed_.contains(key)) return nullptr;
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    spdlog::warn("cannot open font {} at {} px: {}", file.string(), pixelSize, TTF_GetError());
    failed_.insert(key);
    return nullptr;
  }
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  faces_.emplace(key, std::unique_ptr<TTF_Font, CloseFace>(font));
  return font;
}

}  // namespace engine
