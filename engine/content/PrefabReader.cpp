/*
 * Reads a template document into a Prefab in two passes. ReadNode first walks the JSON by
 * recursion and fills an Outline with the nodes, their field paths and their still undecoded
 * components. ReadPrefab then decodes the component fields with that Outline at hand, so a field
 * can refer to an object that comes later in the document. Problems are collected along the way,
 * and one is enough for no Prefab to be returned.
 */
#include "engine/content/PrefabReader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ValueCodecs.h"

namespace engine {
namespace {

using nlohmann::json;

// Used for the unknown-key check and for the list in its message. A new key needs an entry here as
// well as a read() call in ReadNode, or documents using it are rejected.
constexpr std::string_view NODE_KEYS[] = {"name",     "layer", "active",     "position",
                                          "rotation", "scale", "components", "children"};
// The highest layer accepted, so valid layers run from 0 to 31.
constexpr int MAX_LAYER = 31;
// The game's deepest template is 8 objects deep and its largest a few hundred
// objects; the bounds keep a damaged file from costing the start-up minutes
// (or the reader, which descends by recursion, its stack).
constexpr int MAX_TEMPLATE_DEPTH = 24;
constexpr size_t MAX_TEMPLATE_OBJECTS = 5'000;

// A component entry seen in the first pass and decoded in the second. `entry` points into the
// document's JSON, so the document must stay alive and unchanged until ReadPrefab is done.
struct PendingComponent {
  const json* entry;
  const ComponentTypeInfo* type;  // null: unknown, already reported
  std::string typeName;
};

// The tree as read in the first pass, before any field is decoded.
class Outline final : public PrefabOutline {
 public:
  // The three vectors run in parallel: ReadNode adds to each of them for every node, so one index
  // fits all.
  std::vector<PrefabNode> nodes;
  std::vector<std::vector<PendingComponent>> pending;  // by node
  std::vector<std::string> paths;                      // by node

  // Follows child names down from the root: "Hand/Finger" looks for Hand among the root's
  // children, then Finger among Hand's. An empty path is the root itself. If siblings share a
  // name, the first in document order is taken.
  std::optional<int> FindNode(std::string_view path) const override {
    int node = 0;
    while (!path.empty()) {
      const size_t slash = path.find('/');
      const std::string_view step = path.substr(0, slash);
      std::optional<int> next;
      for (int child : nodes[node].children) {
        if (nodes[child].name == step) {
          next = child;
          break;
        }
      }
      if (!next) return std::nullopt;
      node = *next;
      if (slash == std::string_view::npos) break;
      path.remove_prefix(slash + 1);
      // For "Hand/" the remainder is empty after Hand is found; without this check the loop would
      // end and return Hand.
      if (path.empty()) return std::nullopt;  // a trailing slash
    }
    return node;
  }

  // Unknown components are listed too, with a null thrower, so a position in this list equals the
  // position in the document's "components" array.
  std::vector<OutlineComponent> ComponentsAt(int node) const override {
    std::vector<OutlineComponent> list;
    for (const PendingComponent& c : pending[node]) {
      list.push_back({c.typeName, c.type ? c.type->thrower() : nullptr});
    }
    return list;
  }
};

// An empty path adds no dot: "" and "children[0]" give "children[0]", and joining "children[2]" to
// that gives "children[0].children[2]".
std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string NodeKeyList() {
  std::string keys;
  for (std::string_view k : NODE_KEYS) {
    if (!keys.empty()) keys += ", ";
    keys += k;
  }
  return keys;
}

// Accepts one number for all three axes, so 1.5 becomes (1.5, 1.5, 1.5), or an array of three.
// Zero is refused in either form, while negative values pass.
std::optional<glm::vec3> ReadScale(const json& value, DecodeContext& context) {
  if (value.is_number()) {
    auto uniform = DecodeNumber(value, context);
    if (!uniform) return std::nullopt;
    if (*uniform == 0.0) {
      context.Error("a scale of 0 flattens the object: use \"active\": false to hide it");
      return std::nullopt;
    }
    return glm::vec3(static_cast<float>(*uniform));
  }
  // Checked here so that the message names both accepted shapes.
  if (!value.is_array()) {
    context.Error("expected a number or an array of 3 numbers");
    return std::nullopt;
  }
  auto v = DecodeFloats(value, context, 3);
  if (!v) return std::nullopt;
  // A scale of 0 flattens the object and everything below it, and cannot be
  // undone by a parent's transform.
  if ((*v).x == 0.0f || (*v).y == 0.0f || (*v).z == 0.0f) {
    context.Error("a scale of 0 flattens the object: use \"active\": false to hide it");
    return std::nullopt;
  }
  return glm::vec3(*v);
}

// First pass over one object of the tree and, depth first, its children.
void ReadNode(const json& value, int parent, int depth, std::string defaultName, Outline& outline,
              const ComponentRegistry& types, DecodeContext& context) {
  // The node's place in all the Outline vectors. Children are added after it, so a parent's index
  // is lower than those of its descendants, which Build and NodeFieldPaths rely on.
  const int index = static_cast<int>(outline.nodes.size());
  outline.nodes.emplace_back();
  outline.pending.emplace_back();
  // The path is kept so the second pass can report component problems at the same place in the
  // document.
  outline.paths.push_back(context.field());
  outline.nodes[index].parent = parent;
  outline.nodes[index].name = std::move(defaultName);
  // Children are linked in document order, so position c in this list matches "children[c]" in the
  // JSON.
  if (parent >= 0) outline.nodes[parent].children.push_back(index);

  if (!value.is_object()) {
    context.Error("expected an object (a template object with name, components, children...)");
    // The node stays in the outline as a leaf with its default name, which keeps the indexes
    // aligned; the reported error already rules out a Prefab.
    return;
  }
  for (const auto& [key, member] : value.items()) {
    bool known = false;
    for (std::string_view k : NODE_KEYS) known = known || k == key;
    if (!known) {
      DecodeContext::Scope scope(context, key);
      context.Error(fmt::format("unknown field (an object has: {})", NodeKeyList()));
    }
  }

  // Fields of the node itself. PrefabNode is re-fetched by index after each
  // recursion, since the vector grows.
  const auto read = [&](std::string_view key, auto&& apply) {
    const auto it = value.find(key);
    // A missing key leaves the default from PrefabNode, or the name given by the caller.
    if (it == value.end()) return;
    DecodeContext::Scope scope(context, key);
    apply(*it);
  };
  read("name", [&](const json& v) {
    if (auto name = DecodeString(v, context)) outline.nodes[index].name = std::move(*name);
  });
  read("layer", [&](const json& v) {
    if (auto layer = DecodeWholeNumber(v, context, 0, MAX_LAYER)) {
      outline.nodes[index].layer = static_cast<int>(*layer);
    }
  });
  read("active", [&](const json& v) {
    if (auto active = DecodeBool(v, context)) outline.nodes[index].active = *active;
  });
  read("position", [&](const json& v) {
    if (auto p = DecodeFloats(v, context, 3)) outline.nodes[index].position = glm::vec3(*p);
  });
  read("rotation", [&](const json& v) {
    if (auto r = DecodeFloats(v, context, 3)) outline.nodes[index].rotation = glm::vec3(*r);
  });
  read("scale", [&](const json& v) {
    if (auto s = ReadScale(v, context)) outline.nodes[index].scale = *s;
  });
  read("components", [&](const json& list) {
    if (!list.is_array()) {
      context.Error("expected an array of components");
      return;
    }
    for (size_t k = 0; k < list.size(); ++k) {
      DecodeContext::Scope entryScope(context, k);
      const json& entry = list[k];
      // Starts with a null type, which stays null on each of the error paths below and tells the
      // second pass to skip the entry.
      PendingComponent pending{&entry, nullptr, {}};
      if (!entry.is_object()) {
        context.Error("expected an object with a \"type\"");
      } else if (const auto type = entry.find("type"); type == entry.end()) {
        context.Error("a component needs a \"type\"");
      } else {
        DecodeContext::Scope typeScope(context, "type");
        if (auto name = DecodeString(*type, context)) {
          pending.typeName = *name;
          pending.type = types.FindComponent(*name);
          if (!pending.type) context.Error(fmt::format("unknown component type \"{}\"", *name));
        }
      }
      // Bad entries are kept as well. Dropping one would shift the indexes of those after it, and
      // later messages would point at the wrong component.
      outline.pending[index].push_back(std::move(pending));
    }
  });
  read("children", [&](const json& list) {
    if (!list.is_array()) {
      context.Error("expected an array of objects");
      return;
    }
    // The root has depth 0, so a node at depth 23 is on the 24th level and may have no children.
    // An empty list is still accepted there.
    if (!list.empty() && depth + 1 >= MAX_TEMPLATE_DEPTH) {
      context.Error(fmt::format("objects nested deeper than {} levels", MAX_TEMPLATE_DEPTH));
      return;
    }
    for (size_t c = 0; c < list.size(); ++c) {
      // Counts the objects of the whole template, not just this list, and is tested before each
      // child so the outline never grows past the limit.
      if (outline.nodes.size() >= MAX_TEMPLATE_OBJECTS) {
        DecodeContext::Scope childScope(context, c);
        context.Error(fmt::format("more than {} objects in one template", MAX_TEMPLATE_OBJECTS));
        return;
      }
      DecodeContext::Scope childScope(context, c);
      // Goes through the child's entire subtree before the next sibling, which gives the
      // depth-first order Prefab expects.
      ReadNode(list[c], index, depth + 1, "GameObject", outline, types, context);
    }
  });
}

// Takes what follows the last slash, so "Stories/Story1" gives "Story1"; a path without a slash is
// used whole.
std::string ResourceName(const std::string& resourcePath) {
  const size_t slash = resourcePath.rfind('/');
  return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

}  // namespace

// `source` serves the decoding done here, while `self` is what the finished Prefab keeps for later
// instantiation.
std::shared_ptr<const Prefab> ReadPrefab(const PrefabDocument& document, AssetSource& source,
                                         std::shared_ptr<const ComponentRegistry> types,
                                         std::weak_ptr<AssetSource> self, ContentErrors& errors) {
  // The caller's list may already hold problems from other files, so success is judged by whether
  // it grew, not by whether it is empty.
  const size_t errorsBefore = errors.size();
  Outline outline;
  {
    // This context has no outline, since the tree is still incomplete and a reference could not be
    // looked up reliably.
    DecodeContext context(source, document.file, errors);
    ReadNode(document.json, -1, 0, ResourceName(document.resourcePath), outline, *types, context);
  }

  // Second pass: component fields, with the whole tree known for references.
  DecodeContext context(source, document.file, errors, &outline);
  for (size_t node = 0; node < outline.nodes.size(); ++node) {
    // Reopens the path saved by ReadNode, so this flat loop reports the same nested locations as
    // the recursion did.
    DecodeContext::Scope nodeScope(context, outline.paths[node]);
    DecodeContext::Scope listScope(context, "components");
    for (size_t k = 0; k < outline.pending[node].size(); ++k) {
      const PendingComponent& pending = outline.pending[node][k];
      // The first pass has reported this entry, so the load fails anyway; the loop goes on to find
      // problems in the other components.
      if (!pending.type) continue;
      DecodeContext::Scope entryScope(context, k);
      if (auto fields = pending.type->Decode(*pending.entry, context)) {
        outline.nodes[node].components.push_back({pending.type, std::move(fields)});
      }
    }
  }
  // Must come before the Prefab is made: with an entry skipped, a node's components would no
  // longer line up with the indexes in the document.
  if (errors.size() != errorsBefore) return nullptr;
  return std::make_shared<Prefab>(document.resourcePath, std::move(outline.nodes), std::move(types),
                                  std::move(self));
}

// Rebuilds the document path of each node from the finished template, indexed like nodes(). The
// root's path is empty.
std::vector<std::string> NodeFieldPaths(const Prefab& prefab) {
  const std::vector<PrefabNode>& nodes = prefab.nodes();
  std::vector<std::string> paths(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (size_t c = 0; c < nodes[i].children.size(); ++c) {
      // The parent's path is ready because parents come first. The root's second child gets
      // "children[1]", and that child's first child gets "children[1].children[0]".
      paths[nodes[i].children[c]] = Join(paths[i], fmt::format("children[{}]", c));
    }
  }
  return paths;
}

}  // namespace engine
