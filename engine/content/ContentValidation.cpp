/*
 * Walks a content folder, tries the JSON files and pictures it finds, and gathers the problems
 * into one list instead of stopping at the first. ListContent names the files, then pictures are
 * checked, then JSON files, then the paths named by the game's code. The checkers return nothing:
 * they append to one shared error vector. ValidateAll then drops repeats and sorts by file, and
 * PrintValidation turns the result into text and an exit status.
 */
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
#include "engine/gfx/Image.h"
#include "engine/gfx/ImageHeader.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view SIDECAR_SUFFIX = ".sprite.json";
// Ends in SIDECAR_SUFFIX too, so it also reaches CheckSidecar, which tells it apart by the full
// file name.
constexpr std::string_view FOLDER_SIDECAR = "_folder.sprite.json";

// No content folder comes near this many entries; a folder that does (the
// wrong --content-dir, say) is named as such instead of walked for minutes.
constexpr size_t MAX_CONTENT_ENTRIES = 100'000;
// A cooked picture is at least this many pixels a side; a smaller one is art
// that was lost on the way.
constexpr int MIN_PICTURE_SIDE = 2;

struct ContentListing {
  std::vector<std::string> json;      // resource-relative names, sorted
  std::vector<std::string> pictures;  // the same for .png files
};

// Folders inside folders: the game's content goes 6 deep.
constexpr int MAX_CONTENT_DEPTH = 32;

// Every JSON file and picture below the root, without following links to
// folders (they could loop). An entry that cannot be looked at (a link loop,
// a folder we may not read) is a problem named by its path, never the end
// of the walk.
ContentListing ListContent(const fs::path& root, ContentErrors& errors) {
  ContentListing listing;
  size_t entries = 0;
  // Falls back to the path as given when no relative one can be made, so a problem never goes out
  // without a name.
  const auto name = [&](const fs::path& path) {
    std::error_code relativeError;
    std::string relative = fs::relative(path, root, relativeError).generic_string();
    return relativeError || relative.empty() ? path.generic_string() : relative;
  };
  const auto add = [&](const fs::path& path) {
    if (path.extension() == ".json") listing.json.push_back(name(path));
    if (path.extension() == ".png") listing.pictures.push_back(name(path));
  };
  std::vector<std::pair<fs::path, int>> folders = {{root, 0}};
  while (!folders.empty()) {
    // Copied, not referenced: pop_back destroys the element on the next line.
    const auto [folder, depth] = folders.back();
    folders.pop_back();
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // A failed increment sets error and ends the loop; the entries listed before it are kept, and
    // the folder is reported below.
    for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
      // Counts the entries of all folders together, folders included: number 100,000 still passes,
      // the next ends the walk.
      if (++entries > MAX_CONTENT_ENTRIES) {
        errors.push_back(
            {root.string(), "",
             fmt::format("holds more than {} entries: not a content folder", MAX_CONTENT_ENTRIES)});
        return listing;
      }
      const fs::path path = it->path();
      std::error_code entryError;
      // Looks at the link itself, so a linked folder is not taken for a directory here and is
      // never entered.
      const fs::file_status status = it->symlink_status(entryError);
      if (entryError) {
        errors.push_back({name(path), "", "cannot be looked at: " + entryError.message()});
      } else if (fs::is_directory(status)) {
        // The root has depth 0, so folders down to depth 31 are walked and one at depth 32 is
        // reported instead.
        if (depth + 1 >= MAX_CONTENT_DEPTH) {
          errors.push_back(
              {name(path), "", fmt::format("folders nested deeper than {}", MAX_CONTENT_DEPTH)});
        } else {
          folders.emplace_back(path, depth + 1);
        }
      } else if (fs::is_symlink(status)) {
        // Now the link is followed: a linked file is listed like any other, while a linked folder
        // matches no branch and is passed over.
        const fs::file_status target = fs::status(path, entryError);
        if (entryError || !fs::exists(target)) {
          errors.push_back({name(path), "", "a link to nothing (or a loop of links)"});
        } else if (fs::is_regular_file(target)) {
          add(path);
        }
      } else if (fs::is_regular_file(status)) {
        add(path);
      }
    }
    if (error) errors.push_back({name(folder), "", "cannot be read: " + error.message()});
  }
  std::sort(listing.json.begin(), listing.json.end());
  std::sort(listing.pictures.begin(), listing.pictures.end());
  return listing;
}

// A picture is read as the game would read it: header, size, then decoded.
void CheckPicture(const fs::path& root, const std::string& file, ContentErrors& errors) {
  const std::optional<std::vector<std::byte>> bytes = ReadFileBytes(root / file);
  if (!bytes) {
    errors.push_back({file, "", "cannot be read"});
    return;
  }
  std::string problem;
  // From here each step runs only while problem is empty, so a picture gets at most one message,
  // that of the first step to fail.
  const std::optional<ImageHeader> header = ReadImageHeader(*bytes, &problem);
  if (header && std::string_view(header->format) != "PNG") problem = "not a PNG";
  if (header && problem.empty()) problem = ProblemWithImageSize(*header);
  if (header && problem.empty() &&
      (header->width < MIN_PICTURE_SIDE || header->height < MIN_PICTURE_SIDE)) {
    problem = fmt::format("a picture of {}x{} pixels: the cooked art is missing", header->width,
                          header->height);
  }
  if (problem.empty() && !Image::DecodePng(*bytes))
    problem = "cannot be decoded (cut short or damaged)";
  if (!problem.empty()) errors.push_back({file, "", problem});
}

// Makes two independent checks, of the sidecar's contents and of the picture it describes, so one
// file can yield problems of both kinds.
void CheckSidecar(ResourceStore& store, const std::string& file, ContentErrors& errors) {
  std::optional<json> document = ReadJsonFile(store.contentRoot() / file, file, errors);
  if (!document) return;
  CheckSidecarFile(*document, file, store, errors);
  const std::string fileName = fs::path(file).filename().string();
  if (fileName == FOLDER_SIDECAR) return;
  // Cuts 12 characters: "art/hand/pick.sprite.json" gives "art/hand/pick". The caller must have
  // matched the suffix, or the subtraction could wrap.
  const std::string sprite = file.substr(0, file.size() - SIDECAR_SUFFIX.size());
  std::error_code error;
  if (!fs::is_regular_file(store.contentRoot() / (sprite + ".png"), error)) {
    errors.push_back({file, "", fmt::format("no cooked picture {}.png beside it", sprite)});
  }
}

// Loads one asset file the way the game would, by what it says it is.
void CheckAsset(ResourceStore& store, const std::string& file, ContentErrors& errors) {
  std::optional<json> document = ReadJsonFile(store.contentRoot() / file, file, errors);
  if (!document) return;
  // Drops ".json", which ListContent guarantees: "Stories/Story1.json" gives "Stories/Story1".
  const std::string path = file.substr(0, file.size() - 5);
  if (std::string problem = CheckResourcePath(path); !problem.empty()) {
    errors.push_back({file, "", "cannot be named by a resource path: " + problem});
    return;
  }
  LoadJsonAssetByKind(store, *document, path, errors);
}

// Looks at the folder's direct entries only, so assets in subfolders do not count. A folder that
// cannot be opened yields no entries and thus false.
bool HoldsAnAsset(const fs::path& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const fs::path& p = entry.path();
    std::error_code entryError;
    if (entry.is_regular_file(entryError) && (p.extension() == ".json" || p.extension() == ".png" ||
                                              p.extension() == ".ogg" || p.extension() == ".wav")) {
      return true;
    }
  }
  return false;
}

// A trailing slash asks for a folder with an asset in it, anything else for a single asset. Only
// existence is tested here; contents are left to the walk in ValidateAll.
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
    std::error_code error;
    if (fs::is_regular_file(ResourceFile(root, named, extension), error)) return;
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
  // Without the folder neither the walk nor the named paths are tried, so the result is this one
  // problem, not one more for each name.
  if (!fs::is_directory(store->contentRoot(), error)) {
    found.push_back({store->contentRoot().string(), "", "no such content folder"});
  } else {
    const ContentListing listing = ListContent(store->contentRoot(), found);
    for (const std::string& file : listing.pictures) {
      ++summary.filesChecked;
      CheckPicture(store->contentRoot(), file, found);
    }
    for (const std::string& file : listing.json) {
      ++summary.filesChecked;
      // Must come before the art/ test: a sidecar such as "art/hand/pick.sprite.json" fits both,
      // and the other branch would check only that it is JSON.
      if (file.ends_with(SIDECAR_SUFFIX)) {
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
    // The printed text is the key, so two problems are the same when file, field and message
    // agree. It is built before e is moved from.
    if (seen.insert(e.ToString()).second) summary.errors.push_back(std::move(e));
  }
  // Stable, so problems within one file keep the order in which they were found.
  std::stable_sort(summary.errors.begin(), summary.errors.end(),
                   [](const ContentError& a, const ContentError& b) { return a.file < b.file; });
  return summary;
}

// Fills a fresh registry with the engine's types, then hands over to the other overload, so both
// run the same checks.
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
  // Counts distinct names, which may also be folders or paths named by code: two problems in one
  // file and one in another print "3 problems in 2 files".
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
