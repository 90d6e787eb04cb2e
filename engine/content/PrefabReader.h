#pragma once
// Reads a template document (Prefab.h) into a Prefab, checking everything:
// the keys of every object, the component types, every field, every
// reference to an object of the template and every asset it names.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/Prefab.h"

namespace engine {

struct PrefabDocument {
  const nlohmann::json& json;
  std::string resourcePath;  // "Stories/Story1"
  std::string file;          // "Stories/Story1.json", for messages
};

// Null when anything is wrong; the problems are added to `errors`.
// `source` loads the assets fields name; `self` is what the template keeps
// (weakly) to set up components later.
std::shared_ptr<const Prefab> ReadPrefab(const PrefabDocument& document, AssetSource& source,
                                         std::shared_ptr<const ComponentRegistry> types,
                                         std::weak_ptr<AssetSource> self, ContentErrors& errors);

// Where each node of the template is written in its file: "" for the root,
// "children[2].children[0]" and so on.
std::vector<std::string> NodeFieldPaths(const Prefab& prefab);

}  // namespace engine
