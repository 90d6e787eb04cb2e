#pragma once
// Finds font files and hands out Fonts. Fonts are looked up by file name
// ("Comfortaa-Regular.ttf") or by family ("Comfortaa", "Noto Sans Bold"),
// searched for in the game's own font folders first and then in the
// standard font folders of the system, so nothing depends on where a machine
// keeps its fonts. Faces are opened once per (file, pixel size) and shared.
//
// The game's fonts come from Debian font packages:
//   Comfortaa (fonts-comfortaa)   rounded display face for titles and buttons
//   Noto Sans (fonts-noto-core)   body text
//   DejaVu Sans (fonts-dejavu-core) last resort
// All three cover Latin with Vietnamese marks and Cyrillic.

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

class FontCache;

class FontLibrary {
 public:
  static constexpr std::string_view DISPLAY_FAMILY = "Comfortaa";
  static constexpr std::string_view BODY_FAMILY = "Noto Sans";
  static constexpr std::string_view FALLBACK_FAMILY = "DejaVu Sans";

  // Searches the standard folders.
  FontLibrary();
  explicit FontLibrary(std::vector<std::filesystem::path> searchFolders);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The system's font folders, whether they exist or not: /usr/share/fonts,
  // /usr/local/share/fonts and the user's own.
  static std::vector<std::filesystem::path> StandardFolders();

  // Searched before the folders given so far (the game's bundled fonts).
  void AddSearchFolder(std::filesystem::path folder);
  // Names a file for a family that the naming convention would not find.
  void RegisterFamily(std::string family, std::string fileName);

  // The file for a family or file name; none when nothing matches.
  std::optional<std::filesystem::path> Locate(std::string_view familyOrFile);
  // An invalid Font (and a warning) when nothing matches.
  Font Get(std::string_view familyOrFile);
  // The first of several choices that exists: Get({DISPLAY_FAMILY, BODY_FAMILY}).
  Font GetFirstAvailable(std::initializer_list<std::string_view> choices);
  // Display face, else body face, else the last resort.
  Font DefaultFont() { return GetFirstAvailable({DISPLAY_FAMILY, BODY_FAMILY, FALLBACK_FAMILY}); }

  int openFaceCount() const;

 private:
  std::optional<std::filesystem::path> FindFile(const std::string& fileName);

  std::shared_ptr<FontCache> cache_;
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, std::string, std::less<>> families_;
  std::map<std::string, std::optional<std::filesystem::path>, std::less<>> found_;
};

// File names a family may be stored under, most likely first:
// "Noto Sans Bold" -> NotoSans-Bold.ttf, ..., "DejaVu Sans" -> DejaVuSans.ttf.
std::vector<std::string> CandidateFileNames(std::string_view family);

}  // namespace engine
