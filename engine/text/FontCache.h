#pragma once
// The open font faces shared by a FontLibrary and every Font it handed out:
// one TTF_Font per (file, pixel size), opened on first use and closed when
// the last owner lets go. Holding the font system open (TTF_Init) is part of
// its job, so faces never outlive it.

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <utility>

namespace engine {

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  bool ready() const { return ready_; }
  // Null when the file cannot be read as a font.
  TTF_Font* Open(const std::filesystem::path& file, int pixelSize);
  int openFaceCount() const { return static_cast<int>(faces_.size()); }

 private:
  struct CloseFace {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  using Key = std::pair<std::filesystem::path, int>;

  bool ready_ = false;
  std::map<Key, std::unique_ptr<TTF_Font, CloseFace>> faces_;
  std::set<Key> failed_;  // tried once and reported; not retried every frame
};

}  // namespace engine
