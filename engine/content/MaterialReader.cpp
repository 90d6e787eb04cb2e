/*
 * Builds a Material from a JSON document: it checks the type and the keys, creates the material
 * for its effect, then fills in floats, colors and textures. Problems are gathered in one list
 * while reading continues, so a single load reports as many as it can. The material is handed out
 * only if that list is still empty at the end.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/content/AssetCodecs.h"
#include "engine/content/EngineAssetReaders.h"
#include "engine/content/ValueCodecs.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"

namespace engine {
namespace {

const EnumTable& EffectNames() {
  // Adding an effect to the enum does not make it readable from content; its name has to be listed
  // here too.
  static const EnumTable names{"material effect",
                               {{"Default", static_cast<int64_t>(MaterialEffect::Default)},
                                {"Blur", static_cast<int64_t>(MaterialEffect::Blur)},
                                {"Split", static_cast<int64_t>(MaterialEffect::Split)},
                                {"Picture", static_cast<int64_t>(MaterialEffect::Picture)}}};
  return names;
}

// Calls read(name, value) for each member of the object at `key`, inside its
// field scope.
template <class Read>
void ForEachProperty(const nlohmann::json& document, std::string_view key, DecodeContext& context,
                     Read read) {
  const auto it = document.find(key);
  // An absent group is fine and leaves the material's properties of that kind untouched.
  if (it == document.end()) return;
  DecodeContext::Scope scope(context, key);
  if (!it->is_object()) {
    context.Error("expected an object of property names and values");
    return;
  }
  for (const auto& [name, value] : it->items()) {
    // Nested in the scope of `key`, so a bad value is reported under both the group and the
    // property name.
    DecodeContext::Scope property(context, name);
    read(name, value);
  }
}

}  // namespace

LoadResult<Material> ReadMaterial(const JsonAsset& asset, AssetSource& source) {
  ContentErrors errors;
  if (!CheckAssetType(asset, "Material", errors)) {
    return LoadResult<Material>::Failed(std::move(errors));
  }
  DecodeContext context(source, asset.file, errors);
  for (const auto& [key, value] : asset.json.items()) {
    if (key == "type" || key == "effect" || key == "floats" || key == "colors" ||
        key == "textures") {
      continue;
    }
    // An unknown key does not stop the reading, but its error makes the load fail at the end.
    DecodeContext::Scope scope(context, key);
    context.Error("unknown field (a material has: effect, floats, colors, textures)");
  }

  // Stays Default when "effect" is absent. It also does so when the name cannot be decoded, so the
  // properties can still be read and checked.
  MaterialEffect effect = MaterialEffect::Default;
  if (const auto it = asset.json.find("effect"); it != asset.json.end()) {
    DecodeContext::Scope scope(context, "effect");
    if (auto value = DecodeEnumName(*it, context, &EffectNames(), typeid(MaterialEffect))) {
      effect = static_cast<MaterialEffect>(*value);
    }
  }
  auto material = Material::Create(effect);
  ForEachProperty(asset.json, "floats", context, [&](const std::string& name, const auto& value) {
    if (auto number = DecodeNumber(value, context)) {
      material->SetFloat(name, static_cast<float>(*number));
    }
  });
  ForEachProperty(asset.json, "colors", context, [&](const std::string& name, const auto& value) {
    if (auto color = DecodeColor(value, context)) material->SetColor(name, *color);
  });
  ForEachProperty(asset.json, "textures", context, [&](const std::string& name, const auto& value) {
    if (auto texture = TextureCodec<std::shared_ptr<Texture>>{}.Decode(value, context)) {
      material->SetTexture(name, std::move(*texture));
    }
  });
  // Everything that reports through `context` has run by now; the context writes into `errors`, so
  // the list must not be moved away earlier.
  if (!errors.empty()) return LoadResult<Material>::Failed(std::move(errors));
  return {std::move(material), {}};
}

}  // namespace engine
