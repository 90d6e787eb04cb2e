/*
 * Loads assets by resource path and shares them through one cache per kind. A load checks the
 * path, asks the cache, reads the file and stores the result only on success, so a failed load is
 * tried afresh next time. Readers are given the store itself and can load the assets they name, so
 * loads nest; loading_ holds the JSON files in progress and turns a cycle into an error. Templates
 * and data assets also pass their registered validators before they are cached. UnloadUnused later
 * drops what nothing but the caches holds.
 */
#include "engine/content/ResourceStore.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineAssetReaders.h"
#include "engine/content/Instantiate.h"
#include "engine/content/JsonFile.h"
#include "engine/content/PrefabReader.h"
#include "engine/content/ResourcePath.h"
#include "engine/content/SpriteSidecar.h"
#include "engine/core/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/World.h"
#include "engine/sequence/Scheduler.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// notFound is set where the file is absent, so that callers can tell this from a file that exists
// but cannot be used.
template <class T>
LoadResult<T> Fail(ContentError error, bool notFound = false) {
  return LoadResult<T>::Failed({std::move(error)}, notFound);
}

// A problem with the path itself, reported at whatever field names it.
template <class T>
LoadResult<T> PathProblem(std::string message) {
  return Fail<T>({"", "", std::move(message)});
}

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

// Either part may be empty, as the root's path is: "" and "components[1]" give "components[1]"
// without a leading dot, while "children[0]" and "components[1]" give "children[0].components[1]".
std::string JoinField(const std::string& base, const std::string& field) {
  if (base.empty()) return field;
  if (field.empty()) return base;
  return base + "." + field;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
  return text.empty() ? "none" : text;
}

}  // namespace

// Marks a file as being loaded for as long as the guard lives, on every way out of the load. A
// second guard for the same file fails to insert the key and reports circular. Its destructor then
// leaves the key alone, because the key belongs to the outer guard, whose load is still running.
class ResourceStore::LoadingGuard {
 public:
  LoadingGuard(std::set<std::string, std::less<>>& loading, std::string key)
      : loading_(loading), key_(std::move(key)), entered_(loading_.insert(key_).second) {}
  ~LoadingGuard() {
    if (entered_) loading_.erase(key_);
  }
  // A copy would carry entered_ along and erase the key while the first guard still needs it.
  LoadingGuard(const LoadingGuard&) = delete;
  LoadingGuard& operator=(const LoadingGuard&) = delete;

  bool circular() const { return !entered_; }

 private:
  std::set<std::string, std::less<>>& loading_;
  std::string key_;
  // Must stay declared after loading_ and key_: members are initialised in declaration order, and
  // the insert that sets this one uses both.
  bool entered_;
};

ResourceStore::ResourceStore(ResourcesOptions options, std::shared_ptr<ComponentRegistry> types)
    : options_(std::move(options)), types_(std::move(types)) {
  if (options_.contentRoot.empty()) options_.contentRoot = DefaultContentRoot();
}

ResourceStore::~ResourceStore() = default;

fs::path ResourceStore::DefaultContentRoot() {
  // SDL knows where the executable is on every platform (inside the app
  // bundle on a phone); the build puts the cooked content beside it.
  char* base = SDL_GetBasePath();
  if (!base) {
    spdlog::warn("The program's folder is unknown ({}); loading content from ./content",
                 SDL_GetError());
    return fs::current_path() / "content";
  }
  fs::path folder(base);
  // SDL leaves the string to the caller; it can go as soon as fs::path has its own copy.
  SDL_free(base);
  return folder / "content";
}

// --- JSON assets -----------------------------------------------------------------------

template <class T, class Reader>
LoadResult<T> ResourceStore::LoadJsonAsset(std::string_view path, Cache<T>& cache,
                                           std::string_view kind, Reader read) {
  if (std::string problem = CheckResourcePath(path); !problem.empty()) {
    return PathProblem<T>(std::move(problem));
  }
  const std::string key(path);
  // The cache is asked before the disk, so a loaded asset is returned even if its file has changed
  // or gone since.
  if (const auto it = cache.find(key); it != cache.end()) return {it->second, {}};
  const std::string file = ResourceFileName(path, ".json");
  const fs::path onDisk = options_.contentRoot / file;
  if (!IsFile(onDisk)) {
    return Fail<T>({file, "", fmt::format("no such file (no {} \"{}\")", kind, path)}, true);
  }
  // The key is the file name and the set is shared by all JSON kinds. If a.json needs b.json and
  // b.json needs a.json, the third load finds "a.json" still in the set and fails instead of
  // recursing without end. A cached asset has returned above, so naming a finished one again is no
  // cycle.
  LoadingGuard guard(loading_, file);
  if (guard.circular()) {
    return PathProblem<T>(
        fmt::format("\"{}\" needs itself (directly or through the assets it names)", path));
  }
  ContentErrors errors;
  std::optional<json> document = ReadJsonFile(onDisk, file, errors);
  if (!document) return LoadResult<T>::Failed(std::move(errors));
  // The reader may load other assets through this store before it returns. This asset enters the
  // cache only afterwards, so a nested load cannot pick up a half-read one.
  LoadResult<T> result = read(path, file, *document);
  if (result.ok()) cache[key] = result.asset;
  return result;
}

// The JSON loaders from here on supply only a cache, a word for messages and a reader; path
// checks, caching and cycle detection are LoadJsonAsset's.
LoadResult<const AnimationClip> ResourceStore::LoadAnimationClip(std::string_view path) {
  return LoadJsonAsset(path, animationClips_, "animation clip",
                       [this](std::string_view p, const std::string& file, const json& document) {
                         return ReadAnimationClip({document, std::string(p), file}, *this);
                       });
}

LoadResult<const AnimatorController> ResourceStore::LoadAnimatorController(std::string_view path) {
  return LoadJsonAsset(path, controllers_, "animator controller",
                       [this](std::string_view p, const std::string& file, const json& document) {
                         return ReadAnimatorController({document, std::string(p), file}, *this);
                       });
}

LoadResult<Material> ResourceStore::LoadMaterial(std::string_view path) {
  return LoadJsonAsset(path, materials_, "material",
                       [this](std::string_view p, const std::string& file, const json& document) {
                         return ReadMaterial({document, std::string(p), file}, *this);
                       });
}

LoadResult<RenderTexture> ResourceStore::LoadRenderTexture(std::string_view path) {
  return LoadJsonAsset(path, renderTextures_, "render texture",
                       [this](std::string_view p, const std::string& file, const json& document) {
                         return ReadRenderTexture({document, std::string(p), file}, *this);
                       });
}

LoadResult<const Prefab> ResourceStore::LoadPrefab(std::string_view path) {
  return LoadJsonAsset(path, prefabs_, "template",
                       [this](std::string_view p, const std::string& file, const json& document) {
                         return ReadPrefabDocument(p, file, document);
                       });
}

LoadResult<DataAsset> ResourceStore::LoadDataAsset(std::string_view path) {
  return LoadJsonAsset(path, dataAssets_, "data asset",
                       [this](std::string_view p, const std::string& file, const json& document) {
                         return ReadDataAsset(p, file, document);
                       });
}

LoadResult<const Prefab> ResourceStore::ReadPrefabDocument(std::string_view path,
                                                           const std::string& file,
                                                           const json& document) {
  // dump() prints any JSON value, so a "type" that is a number or an object can be shown in the
  // message too.
  if (document.is_object() && document.contains("type")) {
    return Fail<const Prefab>(
        {file, "type",
         fmt::format("templates have no type; this file is a {}", document["type"].dump())});
  }
  ContentErrors errors;
  // weak_from_this needs a store owned by a shared_ptr; for any other it gives an empty pointer.
  // PrefabDocument only refers to the JSON, so the document has to outlive this call.
  std::shared_ptr<const Prefab> prefab =
      ReadPrefab({document, std::string(path), file}, *this, types_, weak_from_this(), errors);
  // Validators need a whole template to build from, so they are skipped when reading failed. What
  // they find joins the same list, and one entry is enough to keep the template out of the cache.
  if (prefab) ValidatePrefab(*prefab, file, errors);
  if (!errors.empty()) return LoadResult<const Prefab>::Failed(std::move(errors));
  return {std::move(prefab), {}};
}

LoadResult<DataAsset> ResourceStore::ReadDataAsset(std::string_view path, const std::string& file,
                                                   const json& document) {
  if (!document.is_object()) {
    return Fail<DataAsset>({file, "", "expected an object with a \"type\""});
  }
  const auto type = document.find("type");
  if (type == document.end()) {
    return Fail<DataAsset>(
        {file, "type", "missing (a data asset names its type, e.g. \"type\": \"ThemeDataSO\")"});
  }
  if (!type->is_string()) return Fail<DataAsset>({file, "type", "expected a string"});
  // A reference into the document, valid because the document outlives this function's use of it.
  const std::string& typeName = type->get_ref<const std::string&>();
  const DataAssetTypeInfo* info = types_->FindDataAsset(typeName);
  if (!info) {
    // A reserved name is a known type of another kind, so it gets its own message rather than the
    // list of registered data assets.
    if (ComponentRegistry::IsReservedAssetType(typeName)) {
      return Fail<DataAsset>({file, "type", fmt::format("a {} is not a data asset", typeName)});
    }
    return Fail<DataAsset>({file, "type",
                            fmt::format("unknown data asset type \"{}\" (registered: {})", typeName,
                                        Joined(types_->DataAssetNames()))});
  }
  ContentErrors errors;
  DecodeContext context(*this, file, errors);
  std::shared_ptr<DataAsset> asset = info->Read(document, context);
  if (asset) {
    // Name and path are set before validation, so validators already see them. The error list, not
    // the pointer, decides the outcome: an asset that was returned along with problems is dropped
    // below.
    asset->name_ = ResourceName(path);
    asset->resourcePath_ = std::string(path);
    ValidateDataAsset(*asset, file, errors);
  }
  if (!errors.empty()) return LoadResult<DataAsset>::Failed(std::move(errors));
  return {std::move(asset), {}};
}

// --- Checks beyond the fields ---------------------------------------------------------

World& ResourceStore::ScratchWorld() {
  // Built on first need and kept for later templates. The order is fixed: the scheduler is
  // constructed from the time, and the world from the scheduler. Time is the only service filled
  // in here.
  if (!scratchWorld_) {
    scratchTime_ = std::make_unique<Time>();
    scratchScheduler_ = std::make_unique<Scheduler>(*scratchTime_);
    scratchWorld_ = std::make_unique<World>(*scratchScheduler_);
    WorldServices services;
    services.time = scratchTime_.get();
    scratchWorld_->SetServices(std::move(services));
  }
  return *scratchWorld_;
}

// Validators are handed live components, so the template is built once in the scratch world, each
// component is checked there, and the instance is destroyed again. Problems are only added to the
// list; the caller decides what they mean for the template.
void ResourceStore::ValidatePrefab(const Prefab& prefab, const std::string& file,
                                   ContentErrors& errors) {
  const std::vector<PrefabNode>& nodes = prefab.nodes();
  // Building an instance is costly next to this scan, so a template whose component types have no
  // validators skips it.
  const auto any = std::any_of(nodes.begin(), nodes.end(), [&](const PrefabNode& node) {
    return std::any_of(
        node.components.begin(), node.components.end(),
        [&](const PrefabComponent& c) { return types_->ValidatorsFor(c.type->name()) != nullptr; });
  });
  if (!any) return;

  World& world = ScratchWorld();
  // The links, the paths and nodes are all indexed by node, so links.components[i][k] is the live
  // copy of nodes[i].components[k]. The loops below depend on the three staying in step.
  const PrefabLinks links = BuildAsleep(prefab, world);
  const std::vector<std::string> paths = NodeFieldPaths(prefab);
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (size_t k = 0; k < nodes[i].components.size(); ++k) {
      const std::vector<Validator>* validators =
          types_->ValidatorsFor(nodes[i].components[k].type->name());
      if (!validators) continue;
      ValidationReport report;
      const ValidationSubject subject{links.components[i][k], nullptr, this, file};
      // All validators of one type write into the same report, so one that finds a problem does
      // not keep the next from running.
      for (const Validator& validate : *validators) validate(subject, report);
      // Turns a validator's field into its place in the file: field "speed" of component 1 on
      // "children[2]" becomes "children[2].components[1].speed". On the root it is
      // "components[1].speed", and an empty field names the component itself.
      const std::string where = JoinField(paths[i], fmt::format("components[{}]", k));
      for (const auto& [field, message] : report.problems()) {
        errors.push_back({file, JoinField(where, field), message});
      }
    }
  }
  // Destroying the root clears the instance away, so the shared world does not fill up as
  // templates load. It has to be immediate, as nothing here runs the scratch world's frames.
  world.DestroyImmediate(*links.objects.front());
}

void ResourceStore::ValidateDataAsset(const DataAsset& asset, const std::string& file,
                                      ContentErrors& errors) {
  // typeid looks at the object behind the reference, so this finds the entry of the asset's own
  // class and not of DataAsset.
  const DataAssetTypeInfo* info = types_->FindDataAsset(typeid(asset));
  if (!info) return;
  const std::vector<Validator>* validators = types_->ValidatorsFor(info->name());
  if (!validators) return;
  ValidationReport report;
  // The subject carries the asset and no component, the reverse of what ValidatePrefab passes.
  const ValidationSubject subject{nullptr, &asset, this, file};
  for (const Validator& validate : *validators) validate(subject, report);
  for (const auto& [field, message] : report.problems()) errors.push_back({file, field, message});
}

// --- Pictures and sounds --------------------------------------------------------------

LoadResult<Texture> ResourceStore::LoadTexture(std::string_view path) {
  if (std::string problem = CheckResourcePath(path); !problem.empty()) {
    return PathProblem<Texture>(std::move(problem));
  }
  const std::string key(path);
  if (const auto it = textures_.find(key); it != textures_.end()) return {it->second, {}};
  const std::string file = ResourceFileName(path, ".png");
  const fs::path onDisk = options_.contentRoot / file;
  if (!IsFile(onDisk)) {
    return Fail<Texture>({file, "", fmt::format("no such file (no texture \"{}\")", path)}, true);
  }
  // Only the header is read here: the pixels wait until the picture is drawn
  // or read, so loading content costs no decoding.
  std::shared_ptr<Texture> texture = Texture::FromPngFileOnDemand(onDisk);
  if (!texture) return Fail<Texture>({file, "", "not a readable picture"});
  // The pointer is copied into the cache before the return moves it out; the other way round, a
  // null would be cached.
  textures_[key] = texture;
  return {std::move(texture), {}};
}

LoadResult<const SpriteSidecar> ResourceStore::LoadSpriteSidecar(std::string_view path) {
  if (std::string problem = CheckResourcePath(path); !problem.empty()) {
    return PathProblem<const SpriteSidecar>(std::move(problem));
  }
  const std::string key(path);
  if (const auto it = sidecars_.find(key); it != sidecars_.end()) return {it->second, {}};
  ContentErrors errors;
  // A missing sidecar file is not tested for here: only an error added by the reader makes this
  // load fail.
  auto sidecar = std::make_shared<const SpriteSidecar>(
      ReadSpriteSidecar(options_.contentRoot, path, *this, errors));
  if (!errors.empty()) return LoadResult<const SpriteSidecar>::Failed(std::move(errors));
  sidecars_[key] = sidecar;
  return {std::move(sidecar), {}};
}

LoadResult<Sprite> ResourceStore::LoadSprite(std::string_view path) {
  if (std::string problem = CheckResourcePath(path); !problem.empty()) {
    return PathProblem<Sprite>(std::move(problem));
  }
  const std::string key(path);
  if (const auto it = sprites_.find(key); it != sprites_.end()) return {it->second, {}};
  const std::string file = ResourceFileName(path, ".png");
  // The picture is looked for before its sidecar, so a wrong path is reported as a missing sprite,
  // with notFound set, and not as a sidecar or texture problem.
  if (!IsFile(options_.contentRoot / file)) {
    return Fail<Sprite>({file, "", fmt::format("no such file (no sprite \"{}\")", path)}, true);
  }
  LoadResult<const SpriteSidecar> sidecar = LoadSpriteSidecar(path);
  if (!sidecar) return LoadResult<Sprite>::Failed(std::move(sidecar.errors));
  LoadResult<Texture> texture = LoadTexture(path);
  if (!texture) return LoadResult<Sprite>::Failed(std::move(texture.errors));
  // The sprite covers the entire picture, measured in pixels: one of 200 by 100 gets the rectangle
  // 0, 0, 200, 100. Pivot and scale come from the sidecar.
  const PixelRect whole{0.0f, 0.0f, static_cast<float>(texture->width()),
                        static_cast<float>(texture->height())};
  auto sprite = Sprite::Create(texture.asset, whole, sidecar->pivot, sidecar->pixelsPerUnit);
  sprites_[key] = sprite;
  return {std::move(sprite), {}};
}

LoadResult<AudioClip> ResourceStore::LoadAudioClip(std::string_view path) {
  if (std::string problem = CheckResourcePath(path); !problem.empty()) {
    return PathProblem<AudioClip>(std::move(problem));
  }
  const std::string key(path);
  if (const auto it = audioClips_.find(key); it != audioClips_.end()) return {it->second, {}};
  std::string file;
  // The first match wins, so an .ogg hides a .wav of the same name. If neither exists, file stays
  // empty and the error names the .ogg.
  for (std::string_view extension : {".ogg", ".wav"}) {
    if (IsFile(options_.contentRoot / ResourceFileName(path, extension))) {
      file = ResourceFileName(path, extension);
      break;
    }
  }
  if (file.empty()) {
    return Fail<AudioClip>({ResourceFileName(path, ".ogg"), "",
                            fmt::format("no such file (no sound \"{}\" as .ogg or .wav)", path)},
                           true);
  }
  AudioSystem* audio = options_.audio;
  // A system passed in the options is borrowed through a raw pointer and must live as long as
  // clips are loaded. Without one, the store creates its own at the first sound and keeps it for
  // the following ones.
  if (!audio) {
    if (!ownAudio_) ownAudio_ = AudioSystem::Create(true, [] { return 0.0; });
    audio = ownAudio_.get();
  }
  if (!audio) return Fail<AudioClip>({file, "", "no sound system to decode it"});
  AudioClipResult clip = audio->LoadClipFile(options_.contentRoot / file);
  if (!clip) return Fail<AudioClip>({file, "", clip.error});
  audioClips_[key] = clip.clip;
  return {std::move(clip.clip), {}};
}

// Turns a plain pointer back into a shared one by searching the cache for the same address. The
// result is null for a controller that this store did not load or has since unloaded, so callers
// must test it. The search visits the loaded controllers one by one.
std::shared_ptr<const AnimatorController> ResourceStore::FindLoadedController(
    const AnimatorController* controller) const {
  if (!controller) return nullptr;
  for (const auto& [path, loaded] : controllers_) {
    if (loaded.get() == controller) return loaded;
  }
  return nullptr;
}

std::function<std::shared_ptr<Sprite>(std::string_view)> ResourceStore::SpriteResolver() {
  // Only resource paths are looked up; plain names are the game's to resolve.
  return [store = weak_from_this()](std::string_view name) -> std::shared_ptr<Sprite> {
    // The returned function holds the store weakly and may outlive it; it then answers null. The
    // lock keeps the store alive until this call is done.
    const std::shared_ptr<ResourceStore> self = store.lock();
    // "hero" has no slash and gives null without a warning, while "art/hero" is loaded like any
    // other sprite. A failed load is not cached, so its warning repeats with each lookup.
    if (!self || name.find('/') == std::string_view::npos) return nullptr;
    LoadResult<Sprite> sprite = self->LoadSprite(name);
    if (!sprite) spdlog::warn("Animation sprite key: {}", sprite.ErrorText());
    return sprite.asset;
  };
}

// --- Folders ------------------------------------------------------------------------

std::vector<std::string> ResourceStore::ListFolder(std::string_view folder, ContentErrors& errors,
                                                   bool& notFound) const {
  // An empty result has several meanings: a bad path, a missing folder or a folder without JSON
  // assets. The error list tells the first two from the last, and notFound is set only for the
  // missing folder.
  if (std::string problem = CheckResourcePath(folder); !problem.empty()) {
    errors.push_back({std::string(folder), "", problem});
    return {};
  }
  const fs::path onDisk = options_.contentRoot / fs::path(std::string(folder));
  std::error_code error;
  if (!fs::is_directory(onDisk, error)) {
    errors.push_back({std::string(folder) + "/", "", "no such folder"});
    notFound = true;
    return {};
  }
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(onDisk, error)) {
    const std::string fileName = entry.path().filename().string();
    if (!entry.is_regular_file() || !fileName.ends_with(".json") ||
        fileName.ends_with(".sprite.json")) {
      continue;
    }
    // Cuts the five characters of ".json": "Story1.json" has 11, so the first 6 remain, "Story1".
    // The caller puts the folder back in front.
    names.push_back(fileName.substr(0, fileName.size() - 5));
  }
  // By name, byte by byte: the same order on every machine.
  std::sort(names.begin(), names.end());
  return names;
}

// Gathers the folder's data assets that the filter accepts, in name order. A broken file adds its
// errors and the loop goes on, so the result can hold assets and errors together; callers should
// look at both.
LoadAllResult<DataAsset> ResourceStore::LoadAllDataAssets(std::string_view folderPath,
                                                          const DataAssetFilter& filter) {
  LoadAllResult<DataAsset> result;
  std::string folder(folderPath);
  // CheckResourcePath refuses a trailing slash, so one is taken off here; "themes/" and "themes"
  // name the same folder and give the same cache keys.
  if (folder.ends_with('/')) folder.pop_back();
  bool notFound = false;
  for (const std::string& name : ListFolder(folder, result.errors, notFound)) {
    const std::string path = folder + "/" + name;
    // A cached asset needs no look at its file: its class gives the type entry the filter asks
    // for.
    if (const auto it = dataAssets_.find(path); it != dataAssets_.end()) {
      const DataAsset& cached = *it->second;
      const DataAssetTypeInfo* info = types_->FindDataAsset(typeid(cached));
      if (info && filter(*info)) result.assets.push_back(it->second);
      continue;
    }
    // Only the files of the wanted kind are loaded; the others are looked
    // at just enough to tell their kind.
    const std::string file = path + ".json";
    std::optional<json> document = ReadJsonFile(options_.contentRoot / file, file, result.errors);
    // An unreadable file has already had the chance to report into result.errors. A document
    // without a string "type" is no data asset and is passed over without an error.
    if (!document || !document->is_object()) continue;
    const auto type = document->find("type");
    if (type == document->end() || !type->is_string()) continue;
    const DataAssetTypeInfo* info = types_->FindDataAsset(type->get<std::string>());
    if (!info) {
      // Reserved types belong to other kinds of asset, which may share the folder, so they are
      // skipped quietly. Any other unknown name is reported, since it may be a misspelt data asset
      // type.
      if (!ComponentRegistry::IsReservedAssetType(type->get<std::string>())) {
        result.errors.push_back(
            {file, "type", fmt::format("unknown data asset type {}", type->dump())});
      }
      continue;
    }
    if (!filter(*info)) continue;
    // Reads the file a second time, but through the normal route, so the asset gets the cycle
    // check, its validators and a place in the cache.
    LoadResult<DataAsset> loaded = LoadDataAsset(path);
    if (loaded) {
      result.assets.push_back(std::move(loaded.asset));
    } else {
      result.errors.insert(result.errors.end(), loaded.errors.begin(), loaded.errors.end());
    }
  }
  return result;
}

LoadAllResult<const Prefab> ResourceStore::LoadAllPrefabs(std::string_view folderPath) {
  LoadAllResult<const Prefab> result;
  std::string folder(folderPath);
  if (folder.ends_with('/')) folder.pop_back();
  bool notFound = false;
  for (const std::string& name : ListFolder(folder, result.errors, notFound)) {
    const std::string path = folder + "/" + name;
    // A path in this cache is already known to be a template, so the look at its file is needed
    // only for the others.
    if (!prefabs_.contains(path)) {
      const std::string file = path + ".json";
      std::optional<json> document = ReadJsonFile(options_.contentRoot / file, file, result.errors);
      // Files with a "type" are other kinds and are left out quietly. A document that is not an
      // object, such as a bare list, still goes on to LoadPrefab, so that it is judged as a
      // template and not silently ignored.
      if (!document || (document->is_object() && document->contains("type"))) continue;
    }
    LoadResult<const Prefab> loaded = LoadPrefab(path);
    if (loaded) {
      result.assets.push_back(std::move(loaded.asset));
    } else {
      result.errors.insert(result.errors.end(), loaded.errors.begin(), loaded.errors.end());
    }
  }
  return result;
}

// Drops the assets that nobody outside the caches shares. Plain and weak pointers do not keep an
// asset here, so whoever needs one across this call must hold a shared_ptr to it. A dropped asset
// is read from disk again at its next load.
void ResourceStore::UnloadUnused() {
  // Templates and data assets hold the sprites they name, so dropping them
  // can free more: repeat until nothing changes.
  const auto drop = [](auto& cache) {
    // A count of 1 is the cache's own reference.
    return std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
  };
  // A sprite held by an unused template has a count of 2. Once the template is dropped it falls to
  // 1, and this round or the next removes it. Adding the counts sweeps all caches in each round,
  // whatever order the calls run in, and the loop ends after a round that drops nothing.
  while (drop(prefabs_) + drop(dataAssets_) + drop(controllers_) + drop(animationClips_) +
             drop(materials_) + drop(renderTextures_) + drop(sprites_) + drop(textures_) +
             drop(audioClips_) + drop(sidecars_) >
         0) {
  }
}

}  // namespace engine
