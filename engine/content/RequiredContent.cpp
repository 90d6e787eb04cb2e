/*
 * Walks a list of required paths and loads each through Resources, gathering the problems instead
 * of stopping at the first. A path ending in a slash goes to the folder loader; any other is
 * probed on disk to find what kind of file it has. JSON files from both routes are read here and
 * handed on by kind. Repeated problems are removed only at the end, over the whole list.
 */
#include "engine/content/RequiredContent.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/content/EngineAssetReaders.h"
#include "engine/content/JsonAssetKind.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ResourcePath.h"
#include "engine/content/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::array<std::string_view, 2> SOUND_EXTENSIONS = {".ogg", ".wav"};

// The error_code overload makes a failed lookup count as "no such file" instead of throwing.
bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

template <class T>
void CollectErrors(const LoadResult<T>& result, ContentErrors& errors) {
  errors.insert(errors.end(), result.errors.begin(), result.errors.end());
}

// A JSON asset by the kind it names in "type" (none: a template, or a clip
// when it has only a clip's keys).
void LoadJsonAsset(Resources& resources, const std::string& path, ContentErrors& errors) {
  const std::string file = ResourceFileName(path, ".json");
  std::optional<json> document =
      ReadJsonFile(ResourceFile(resources.contentRoot(), path, ".json"), file, errors);
  if (!document) return;
  LoadJsonAssetByKind(resources.assets(), *document, path, errors);
}

void LoadAsset(Resources& resources, const std::string& path, ContentErrors& errors) {
  if (std::string problem = CheckResourcePath(path); !problem.empty()) {
    errors.push_back({path, "", std::move(problem)});
    return;
  }
  const fs::path& root = resources.contentRoot();
  // The order of the probes decides when several files share a path: JSON wins over a picture, and
  // a picture over a sound.
  if (IsRegularFile(ResourceFile(root, path, ".json"))) {
    LoadJsonAsset(resources, path, errors);
    return;
  }
  if (IsRegularFile(ResourceFile(root, path, ".png"))) {
    CollectErrors(resources.LoadSprite(path), errors);
    return;
  }
  for (std::string_view extension : SOUND_EXTENSIONS) {
    if (IsRegularFile(ResourceFile(root, path, extension))) {
      CollectErrors(resources.assets().LoadAudioClip(path), errors);
      return;
    }
  }
  errors.push_back({path, "", "required, but no asset has this path"});
}

void LoadFolder(Resources& resources, const std::string& folder, ContentErrors& errors) {
  if (std::string problem = CheckResourcePath(folder); !problem.empty()) {
    errors.push_back({folder + "/", "", std::move(problem)});
    return;
  }
  std::vector<std::string> jsonNames;
  bool holdsAnAsset = false;
  // With an error_code, a folder that cannot be opened yields an empty range, so it ends in the
  // same message as a folder without assets.
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(resources.contentRoot() / folder, error)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& file = entry.path();
    const std::string extension = file.extension().string();
    // Sidecars are skipped before the folder is marked as holding an asset, so a folder of nothing
    // but sidecars counts as empty.
    if (extension == ".json") {
      // Sidecars describe pictures; they are not assets of their own.
      if (file.filename().string().ends_with(".sprite.json")) continue;
      jsonNames.push_back(file.stem().string());
    }
    // Pictures and sounds only prove that the folder is not empty; just the names in jsonNames are
    // loaded.
    holdsAnAsset = holdsAnAsset || extension == ".json" || extension == ".png" ||
                   extension == ".ogg" || extension == ".wav";
  }
  if (!holdsAnAsset) {
    errors.push_back(
        {folder + "/", "", "required, but there is no folder of assets with this path"});
    return;
  }
  // Directory order is unspecified, so sorting keeps the order of loading and of the problems the
  // same from run to run.
  std::sort(jsonNames.begin(), jsonNames.end());
  for (const std::string& name : jsonNames) LoadJsonAsset(resources, folder + "/" + name, errors);
}

}  // namespace

ContentErrors LoadRequiredContent(Resources& resources, std::span<const std::string> paths) {
  ContentErrors found;
  for (const std::string& path : paths) {
    // "ui/" loads the folder "ui". A lone "/" becomes an empty path, which CheckResourcePath
    // refuses.
    if (path.ends_with('/')) {
      LoadFolder(resources, path.substr(0, path.size() - 1), found);
    } else {
      LoadAsset(resources, path, found);
    }
  }
  // An asset's problems come up again wherever another required asset names it.
  ContentErrors problems;
  std::set<std::string> seen;
  for (ContentError& e : found) {
    // Two problems are the same when their full text is; the first one keeps its place.
    if (seen.insert(e.ToString()).second) problems.push_back(std::move(e));
  }
  return problems;
}

}  // namespace engine
