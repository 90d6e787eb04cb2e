/*
 * Turns the JSON form of a reference into a PrefabLink, a node index plus a component index for
 * fields that want a component. The JSON is first reduced to a path and an optional component
 * type, the path is then looked up in the outline the context carries, and last the node's
 * components are tried in order. A failure is reported through the context and gives nullopt,
 * which keeps it apart from null, a valid link with node -1.
 */
#include "engine/content/ReferenceCodec.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

std::optional<PrefabLink> DecodeReference(const json& value, DecodeContext& context,
                                          const ReferenceTarget& target) {
  // Null is settled before the outline is asked for, so it decodes even where there is no template
  // to refer into.
  if (value.is_null()) return PrefabLink{};
  std::string path;
  std::string componentType;
  if (value.is_string()) {
    path = value.get<std::string>();
  } else if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      DecodeContext::Scope scope(context, key);
      if (key != "path" && key != "component") {
        context.Error("unknown field (a reference has \"path\" and \"component\")");
        return std::nullopt;
      }
      if (!member.is_string()) {
        context.Error("expected a string");
        return std::nullopt;
      }
      (key == "path" ? path : componentType) = member.get<std::string>();
    }
    if (!value.contains("path")) {
      context.Error("a reference needs a \"path\"");
      return std::nullopt;
    }
    // An empty "component" string counts as absent, here and in the search below.
    if (!target.component && !componentType.empty()) {
      context.Error("this field refers to an object, not a component");
      return std::nullopt;
    }
  } else {
    context.Error(
        "expected a path in this template (a string such as \"Hand/Finger\"), "
        "{\"path\", \"component\"} or null");
    return std::nullopt;
  }

  const PrefabOutline* outline = context.outline();
  if (!outline) {
    context.Error(fmt::format(
        "refers to the object \"{}\", but only fields of a template's components can refer to "
        "its objects",
        path));
    return std::nullopt;
  }
  const std::optional<int> node = outline->FindNode(path);
  if (!node) {
    context.Error(fmt::format("no object \"{}\" in this template", path));
    return std::nullopt;
  }
  if (!target.component) return PrefabLink{*node, -1};

  const std::vector<OutlineComponent> components = outline->ComponentsAt(*node);
  // The index counts skipped entries too, so it stays an index into the node's own list: with an
  // unknown type at 0 and a fitting component at 1, the link is {node, 1}.
  for (size_t i = 0; i < components.size(); ++i) {
    const OutlineComponent& c = components[i];
    if (!c.thrower) continue;  // an entry of an unknown type, reported where it is written
    if (!componentType.empty() && c.typeName != componentType) continue;
    if (!target.fits(c.thrower)) {
      // A type named in the JSON must fit or the reference fails; with no name, the search moves
      // on to the next component.
      if (!componentType.empty()) {
        context.Error(
            fmt::format("the {} on \"{}\" is not a {}", componentType, path, target.description));
        return std::nullopt;
      }
      continue;
    }
    return PrefabLink{*node, static_cast<int>(i)};
  }
  context.Error(fmt::format("no {} on \"{}\"",
                            componentType.empty() ? target.description : componentType, path));
  return std::nullopt;
}

}  // namespace engine
