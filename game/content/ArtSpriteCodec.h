#pragma once
// Content codecs of the wardrobe's own shapes of value:
//
//   ArtSpriteIdCodec   a sprite id, "dolls/doll1/body": the cooked picture
//                      "art/dolls/doll1/body" is loaded while the field is
//                      read, so a wrong id is reported at the field;
//                      "" means none.
//   SlotMapCodec<C>    an object keyed by body slot name,
//                      { "HAIR": ..., "EYES": ... }, each value read by C.

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/AssetCodecs.h"
#include "engine/content/ValueCodecs.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/SlotNames.h"
#include "game/wardrobe/WardrobeData.h"

namespace game {

struct ArtSpriteIdCodec : engine::PlainCodec<std::string> {
  std::optional<std::string> Decode(const nlohmann::json& json,
                                    engine::DecodeContext& context) const {
    std::optional<std::string> id = engine::DecodeString(json, context);
    if (!id || id->empty()) return id;
    const std::string path = SpritePathOf(*id);
    auto sprite = context.source().LoadSprite(path);
    if (!engine::CheckAssetLoaded(context, "sprite", path, std::move(sprite.errors),
                                  sprite.notFound, sprite.ok())) {
      return std::nullopt;
    }
    return id;
  }
};

template <class Element>
struct SlotMapCodec {
  using Value = std::map<Configs::SLOT_ID, typename Element::Value>;
  using Stored = std::map<Configs::SLOT_ID, typename Element::Stored>;
  Element element{};

  std::optional<Stored> Decode(const nlohmann::json& json, engine::DecodeContext& context) const {
    if (!json.is_object()) {
      context.Error("expected an object keyed by slot name (\"HAIR\", \"EYES\", ...)");
      return std::nullopt;
    }
    Stored stored;
    bool ok = true;
    for (const auto& [name, value] : json.items()) {
      engine::DecodeContext::Scope scope(context, name);
      const std::optional<Configs::SLOT_ID> slot = SlotIdFromName(name);
      if (!slot) {
        context.Error(fmt::format("\"{}\" is not a body slot", name));
        ok = false;
        continue;
      }
      auto decoded = element.Decode(value, context);
      if (decoded) {
        stored.emplace(*slot, std::move(*decoded));
      } else {
        ok = false;  // every bad entry is worth reporting
      }
    }
    if (!ok) return std::nullopt;
    return stored;
  }

  Value Resolve(const Stored& stored, const engine::PrefabLinks& links) const {
    Value value;
    for (const auto& [slot, s] : stored) value.emplace(slot, element.Resolve(s, links));
    return value;
  }

  Value Remap(const Value& value, const engine::CloneMap& map) const {
    Value copy;
    for (const auto& [slot, v] : value) copy.emplace(slot, element.Remap(v, map));
    return copy;
  }
};

}  // namespace game
