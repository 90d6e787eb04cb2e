#include "engine/content/ContentValidation.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineAssetReaders.h"
#include "engine/content/EngineComponentTypes.h"
#include "engine/content/JsonAssetKind.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ResourcePath.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Resources.h"
#include "engine/content/SpriteSidecar.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view kSidecarSuffix = ".sprite.json";
constexpr std::string_view kFolderSidecar = "_folder.sprite.json";

// Every JSON file below the root as a resource-relative name, sorted.
std::vector<std::string> JsonFiles(const fs::path& root) {
  std::vector<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root, error), end; it != end; it.increment(error)) {
    if (error) break;
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    files.push_back(fs::relative(it->path(), root, error).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void CheckSidecar(ResourceStore& store, const std::string& file, ContentErrors& errors) {
  std::optional<json> document = ReadJsonFile(store.contentRoot() / file, file, errors);
  if (!document) return;
  CheckSidecarFile(*document, file, store, errors);
  const std::string fileName = fs::path(file).filename().string();
  if (fileName == kFolderSidecar) return;
  const std::string sprite = file.substr(0, file.size() - kSidecarSuffix.size());
  if (!fs::is_regular_file(store.contentRoot() / (sprite + ".png"))) {
    errors.push_back({file, "", fmt::format("no cooked picture {}.png beside it", sprite)});
  }
}

// Loads one asset file the way the game would, by what it says it is.
void CheckAsset(ResourceStore& store, const std::string& file, ContentErrors& errors) {
  std::optional<json> document = ReadJsonFile(store.contentRoot() / file, file, errors);
  if (!document) return;
  const std::string path = file.substr(0, file.size() - 5);
  if (std::string problem = CheckResourcePath(path); !problem.empty()) {
    errors.push_back({file, "", "cannot be named by a resource path: " + problem});
    return;
  }
  LoadJsonAssetByKind(store, *document, path, errors);
}

bool HoldsAnAsset(const fs::path& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::path& p = entry.path();
    if (entry.is_regular_file() && (p.extension() == ".json" || p.extension() == ".png" ||
                                    p.extension() == ".ogg" || p.extension() == ".wav")) {
      return true;
    }
  }
  return false;
}

void CheckNamedPath(const fs::path& root, const std::string& named, ContentErrors& errors) {
  if (named.ends_with('/')) {
    const std::string folder = named.substr(0, named.size() - 1);
    std::string problem = CheckResourcePath(folder);
    if (problem.empty() && !HoldsAnAsset(root / folder)) {
      problem = "named by the game's code, but there is no folder of assets with this path";
    }
    if (!problem.empty()) errors.push_back({named, "", problem});
    return;
  }
  if (std::string problem = CheckResourcePath(named); !problem.empty()) {
    errors.push_back({named, "", problem});
    return;
  }
  for (std::string_view extension : {".json", ".png", ".ogg", ".wav"}) {
    if (fs::is_regular_file(ResourceFile(root, named, extension))) return;
  }
  errors.push_back({named, "", "named by the game's code, but no asset has this path"});
}

}  // namespace

ValidationSummary ValidateAll(const ResourcesOptions& options,
                              std::shared_ptr<ComponentRegistry> types,
                              std::span<const std::string> namedByCode) {
  auto store = std::make_shared<ResourceStore>(options, std::move(types));
  ValidationSummary summary;
  ContentErrors found;
  std::error_code error;
  if (!fs::is_directory(store->contentRoot(), error)) {
    found.push_back({store->contentRoot().string(), "", "no such content folder"});
  } else {
    for (const std::string& file : JsonFiles(store->contentRoot())) {
      ++summary.filesChecked;
      if (file.ends_with(kSidecarSuffix)) {
        CheckSidecar(*store, file, found);
      } else if (file.starts_with("art/")) {
        ReadJsonFile(store->contentRoot() / file, file, found);
      } else {
        CheckAsset(*store, file, found);
      }
    }
    for (const std::string& named : namedByCode) {
      CheckNamedPath(store->contentRoot(), named, found);
    }
  }
  // An asset's problems also come up wherever it is named; say each once,
  // grouped by file.
  std::set<std::string> seen;
  for (ContentError& e : found) {
    if (seen.insert(e.ToString()).second) summary.errors.push_back(std::move(e));
  }
  std::stable_sort(summary.errors.begin(), summary.errors.end(),
                   [](const ContentError& a, const ContentError& b) { return a.file < b.file; });
  return summary;
}

ValidationSummary ValidateAll(const fs::path& contentRoot,
                              std::span<const std::string> namedByCode) {
  auto types = std::make_shared<ComponentRegistry>();
  RegisterEngineComponentTypes(*types);
  ResourcesOptions options;
  options.contentRoot = contentRoot;
  return ValidateAll(options, std::move(types), namedByCode);
}

int PrintValidation(const ValidationSummary& summary, std::ostream& out) {
  for (const ContentError& e : summary.errors) out << e.ToString() << '\n';
  if (summary.ok()) {
    out << fmt::format("Content OK: {} files checked\n", summary.filesChecked);
    return 0;
  }
  std::set<std::string> files;
  for (const ContentError& e : summary.errors) files.insert(e.file);
  out << fmt::format("{} problem{} in {} file{} ({} files checked)\n", summary.errors.size(),
                     summary.errors.size() == 1 ? "" : "s", files.size(),
                     files.size() == 1 ? "" : "s", summary.filesChecked);
  return 1;
}

int ValidateContentCommand(const fs::path& contentRoot, std::ostream& out) {
  return PrintValidation(ValidateAll(contentRoot), out);
}

int ValidateContentCommand(const Resources& resources, std::ostream& out,
                           std::span<const std::string> namedByCode) {
  return PrintValidation(resources.ValidateAll(namedByCode), out);
}

}  // namespace engine
