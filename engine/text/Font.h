#pragma once
// A font face chosen from a FontLibrary: a file that can be opened at any
// pixel size. Cheap to copy; it keeps the library's open faces alive, so a
// label holding a Font never sees its faces closed under it.

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class FontCache;

class Font {
 public:
  Font() = default;
  Font(std::shared_ptr<FontCache> cache, std::filesystem::path file);

  bool valid() const { return cache_ != nullptr && !file_.empty(); }
  explicit operator bool() const { return valid(); }
  const std::filesystem::path& file() const { return file_; }

  // The face at `pixelSize` (em size in pixels), opened once and cached; null
  // for an invalid font or an unreadable file.
  TTF_Font* AtSize(int pixelSize) const;
  // Whether the face has a glyph for the character (no fallback boxes).
  bool Covers(char32_t codePoint) const;
  // The family name stored in the file, e.g. "Comfortaa".
  std::string familyName() const;

  friend bool operator==(const Font& a, const Font& b) {
    return a.cache_ == b.cache_ && a.file_ == b.file_;
  }

 private:
  std::shared_ptr<FontCache> cache_;
  std::filesystem::path file_;
};

}  // namespace engine
