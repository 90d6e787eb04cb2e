#pragma once
// Fonts as content: a font is an asset of the engine's own, loaded by
// resource path like a data asset,
//
//   Fonts/Display.json   { "type": "Font", "family": "Comfortaa",
//                          "fallbacks": ["Noto Sans", "DejaVu Sans"] }
//
// that names a font family, looked up by FontLibrary in the font folders.
// It never names a file or a path, so the same content works on every
// machine that has the font packages installed. The face used is the
// family's; a machine without that family uses the first fallback it has
// (and says so in the log), so a missing font package never leaves the game
// without text. A family that is not installed, with no installed fallback
// either, is an error at "family".
//
// Labels and canvases name fonts by path (Text "font", Canvas "defaultFont",
// read with FontCodec):
//
//   { "type": "Text", "text": "Pick me!", "font": "Fonts/Display" }
//
// null, or no "font" at all, leaves a label to its canvas's default font.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodec.h"
#include "engine/text/Font.h"

namespace engine {

class ComponentRegistry;
class FontLibrary;

class FontAsset final : public DataAsset {
 public:
  const std::string& family() const { return family_; }
  const std::vector<std::string>& fallbacks() const { return fallbacks_; }

  // The face text is set in: the family's, else the first installed
  // fallback's; invalid when none is installed.
  const Font& font() const { return font_; }
  // True when the family itself is missing and a fallback stands in.
  bool usesFallback() const { return usesFallback_; }

  // Sets the names and picks the face from `library`.
  void SetFamily(std::string family, FontLibrary& library);
  void SetFallbacks(std::vector<std::string> fallbacks, FontLibrary& library);

 private:
  void ChooseFace(FontLibrary& library);

  std::string family_;
  std::vector<std::string> fallbacks_;
  Font font_;
  bool usesFallback_ = false;
};

// Registers the "Font" asset type and its checks. Every font asset read with
// this registry shares one FontLibrary, started when the first font loads.
void RegisterFontAssetType(ComponentRegistry& types);

// Whether a name is a font file or a path ("Comfortaa-Regular.ttf",
// "fonts/x.otf") rather than a family.
bool NamesAFontFile(std::string_view name);

// A field holding a Font, read from the resource path of a Font asset; null
// reads as no font (an invalid Font).
struct FontCodec : PlainCodec<Font> {
  std::optional<Font> Decode(const nlohmann::json& json, DecodeContext& context) const;
};

}  // namespace engine
