/*
 * Does the type-independent part of reading a field that names an asset: a codec has the JSON
 * value checked and turned into a path here, loads that path, then hands over the outcome to be
 * reported. Problems go to the DecodeContext before nullopt or false is returned, so the codec
 * only has to give up.
 */
#include "engine/content/AssetCodecs.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

std::optional<std::string> DecodeAssetPath(const nlohmann::json& json, DecodeContext& context,
                                           std::string_view kind) {
  if (json.is_null()) return std::string();
  if (!json.is_string()) {
    context.Error(fmt::format("expected the resource path of a {} (a string) or null", kind));
    return std::nullopt;
  }
  std::string path = json.get<std::string>();
  // A written "" is refused because the empty string returned for null already means "no asset" to
  // the codecs.
  if (path.empty()) {
    context.Error(fmt::format("empty {} path (write null for none)", kind));
    return std::nullopt;
  }
  return path;
}

bool CheckAssetLoaded(DecodeContext& context, std::string_view kind, std::string_view path,
                      ContentErrors errors, bool notFound, bool loaded) {
  if (loaded) return true;
  if (notFound) {
    context.Error(fmt::format("no {} \"{}\"", kind, path));
    // The loader's own note (which file it looked for) adds nothing here.
    return false;
  }
  // The asset exists but is broken: say so here, and pass on its own problems,
  // which name its file.
  bool pathProblem = false;
  // One error without a file is enough to drop the general "could not be loaded" message, since
  // that error is reported at this field instead.
  for (const ContentError& e : errors) pathProblem = pathProblem || e.file.empty();
  if (pathProblem) {
    for (const ContentError& e : errors) {
      if (e.file.empty()) context.Error(e.message);
    }
    // Already reported above, so they must not reach Absorb as well.
    std::erase_if(errors, [](const ContentError& e) { return e.file.empty(); });
  } else {
    context.Error(fmt::format("{} \"{}\" could not be loaded", kind, path));
  }
  context.Absorb(std::move(errors));
  return false;
}

void ReportWrongAssetType(DecodeContext& context, std::string_view path, const DataAsset& asset,
                          std::type_index wanted) {
  context.Error(
      fmt::format("\"{}\" is a {}, not a {}", path,
                  RegisteredTypeName(context.types(), typeid(asset), "data asset of another type"),
                  RegisteredTypeName(context.types(), wanted, "data asset of this field's type")));
}

}  // namespace engine
