/*
 * Turns a font family named in content into a loaded font. Setting an asset's family or fallbacks
 * makes ChooseFace look for an installed face, and CheckFontAsset later reports what could not be
 * used. FontCodec serves fields that refer to a font asset by path: it loads the asset and hands
 * over the font already chosen.
 */
#include "engine/content/FontAsset.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "engine/content/AssetCodecs.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

constexpr std::string_view NOT_A_FAMILY =
    "names a font file or a path; write the family (\"Comfortaa\"), which is looked up in the "
    "font folders";

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  // Without this test the subtraction below would wrap around and substr would throw.
  if (text.size() < suffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - suffix.size());
  // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
  // the casts.
  return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// The font lookups of one registry, made when the first font asset loads, so
// that registries which never meet a font never start the font system.
class SharedFontLibrary {
 public:
  FontLibrary& get() {
    if (!library_) library_ = std::make_unique<FontLibrary>();
    return *library_;
  }

 private:
  std::unique_ptr<FontLibrary> library_;
};

void CheckFontAsset(const FontAsset& asset, ValidationReport& report) {
  const std::string& family = asset.family();
  if (family.empty()) {
    report.Error("family", "missing (a font family by name, e.g. \"Comfortaa\")");
  } else if (NamesAFontFile(family)) {
    // ChooseFace leaves the font empty for such a name, so this branch must precede the valid()
    // test to give the more precise message.
    report.Error("family", std::string(NOT_A_FAMILY));
  } else if (!asset.font().valid()) {
    report.Error("family", fmt::format("no font of the family \"{}\" is installed{}", family,
                                       asset.fallbacks().empty() ? "" : ", nor of its fallbacks"));
  }
  // Bad fallbacks are reported even when the family itself was found and they were not needed.
  for (size_t i = 0; i < asset.fallbacks().size(); ++i) {
    const std::string& fallback = asset.fallbacks()[i];
    if (fallback.empty()) {
      report.Error(fmt::format("fallbacks[{}]", i), "empty (a font family by name)");
    } else if (NamesAFontFile(fallback)) {
      report.Error(fmt::format("fallbacks[{}]", i), std::string(NOT_A_FAMILY));
    }
  }
}

}  // namespace

bool NamesAFontFile(std::string_view name) {
  return name.find_first_of("/\\") != std::string_view::npos ||
         EndsWithIgnoringCase(name, ".ttf") || EndsWithIgnoringCase(name, ".otf") ||
         EndsWithIgnoringCase(name, ".ttc");
}

// Both setters choose again because the fields arrive one at a time. With family "A" not installed
// and fallbacks "x.ttf" and "B", setting the family finds nothing; setting the fallbacks then
// skips "x.ttf" and takes "B" if it is installed.
void FontAsset::SetFamily(std::string family, FontLibrary& library) {
  family_ = std::move(family);
  ChooseFace(library);
}

void FontAsset::SetFallbacks(std::vector<std::string> fallbacks, FontLibrary& library) {
  fallbacks_ = std::move(fallbacks);
  ChooseFace(library);
}

void FontAsset::ChooseFace(FontLibrary& library) {
  // Clearing first keeps an earlier choice from surviving when nothing is found now.
  font_ = {};
  usesFallback_ = false;
  // Files and paths are refused by the asset's check; they are never opened.
  if (family_.empty() || NamesAFontFile(family_)) return;
  if (library.Locate(family_)) {
    font_ = library.Get(family_);
    return;
  }
  for (const std::string& fallback : fallbacks_) {
    if (fallback.empty() || NamesAFontFile(fallback) || !library.Locate(fallback)) continue;
    font_ = library.Get(fallback);
    usesFallback_ = true;
    spdlog::warn("The font family \"{}\" is not installed; \"{}\" stands in for it", family_,
                 fallback);
    return;
  }
}

void RegisterFontAssetType(ComponentRegistry& types) {
  // A second call on the same registry changes nothing, so the existing fields and their library
  // stay in use.
  if (types.FindDataAsset("Font")) return;
  // Both setters capture this pointer, so they share one library, which lives as long as either of
  // them.
  auto library = std::make_shared<SharedFontLibrary>();
  types.RegisterDataAsset<FontAsset>("Font")
      .Field("family", &FontAsset::family,
             [library](FontAsset& asset, std::string family) {
               asset.SetFamily(std::move(family), library->get());
             })
      .Field("fallbacks", &FontAsset::fallbacks,
             [library](FontAsset& asset, std::vector<std::string> fallbacks) {
               asset.SetFallbacks(std::move(fallbacks), library->get());
             });
  types.AddValidator<FontAsset>("Font", CheckFontAsset);
}

std::optional<Font> FontCodec::Decode(const nlohmann::json& json, DecodeContext& context) const {
  constexpr std::string_view KIND = "font";
  std::optional<std::string> path = DecodeAssetPath(json, context, KIND);
  if (!path) return std::nullopt;
  // An empty path is a usable value, not an error: the field is set to a default Font.
  if (path->empty()) return Font{};
  LoadResult<DataAsset> loaded = context.source().LoadDataAsset(*path);
  if (!CheckAssetLoaded(context, KIND, *path, std::move(loaded.errors), loaded.notFound,
                        loaded.ok())) {
    return std::nullopt;
  }
  // The path may lead to a data asset of another type, which loads without errors and is only told
  // apart here.
  const auto* font = dynamic_cast<const FontAsset*>(loaded.asset.get());
  if (!font) {
    ReportWrongAssetType(context, *path, *loaded.asset, typeid(FontAsset));
    return std::nullopt;
  }
  // The caller gets the chosen face alone, so it cannot tell from the result whether a fallback
  // was used.
  return font->font();
}

}  // namespace engine
