/*
 * Turns a clip's JSON into an AnimationClip and gathers its problems as content errors.
 * ReadAnimationClip checks "type" if there is one, lets AnimationClip::FromJson read the rest, and
 * then has the sprite keys checked against the asset source. CheckAssetType is also used by the
 * animator controller's reader.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/content/AssetCodecs.h"
#include "engine/content/EngineAssetReaders.h"
#include "engine/content/ResourcePath.h"

namespace engine {
namespace {

// The clip reader's messages read "<source>: <field>: <message>".
ContentError SplitClipError(const std::string& error, const std::string& sourceName,
                            const std::string& file) {
  // With the source "hand", "hand: length: too short" becomes the field "length" and the message
  // "too short". Text without a further ": " is kept whole, with no field.
  std::string_view rest = error;
  if (rest.starts_with(sourceName + ": ")) rest.remove_prefix(sourceName.size() + 2);
  const size_t colon = rest.find(": ");
  if (colon == std::string_view::npos) return {file, "", std::string(rest)};
  std::string field(rest.substr(0, colon));
  if (field == "clip") field.clear();  // the clip as a whole
  return {file, std::move(field), std::string(rest.substr(colon + 2))};
}

// Sprite keys that hold a resource path ("art/hand/click") must name a
// cooked sprite. Plain names ("Click") are for a resolver of the game's own
// (a hand whose skin changes), so they are left alone.
void CheckSpriteKeys(const nlohmann::json& document, DecodeContext& context) {
  const auto tracks = document.find("tracks");
  if (tracks == document.end() || !tracks->is_array()) return;
  for (size_t t = 0; t < tracks->size(); ++t) {
    const nlohmann::json& track = (*tracks)[t];
    const auto keys = track.find("keys");
    if (keys == track.end() || !keys->is_array()) continue;
    // Opened from the outside in, so that an error is placed at its track and key. They end with
    // the loop body, before the next track opens its own.
    DecodeContext::Scope trackScope(context, "tracks");
    DecodeContext::Scope indexScope(context, t);
    DecodeContext::Scope keysScope(context, "keys");
    for (size_t k = 0; k < keys->size(); ++k) {
      const nlohmann::json& key = (*keys)[k];
      if (!key.is_object() || !key.contains("sprite")) continue;
      const nlohmann::json& sprite = key["sprite"];
      // Only strings without a slash are passed over; a sprite that is not a string still goes to
      // the codec.
      if (sprite.is_string() &&
          sprite.get_ref<const std::string&>().find('/') == std::string::npos) {
        continue;
      }
      DecodeContext::Scope keyScope(context, k);
      DecodeContext::Scope spriteScope(context, "sprite");
      // The decoded sprite is dropped: the call is made for the errors it leaves in the context.
      SpriteCodec<std::shared_ptr<Sprite>>{}.Decode(sprite, context);
    }
  }
}

}  // namespace

// Adds at most one error, for the first check that fails, and adds none when it returns true.
bool CheckAssetType(const JsonAsset& asset, std::string_view expected, ContentErrors& errors) {
  if (!asset.json.is_object()) {
    errors.push_back({asset.file, "", fmt::format("expected an object (a {})", expected)});
    return false;
  }
  const auto type = asset.json.find("type");
  if (type == asset.json.end()) {
    errors.push_back({asset.file, "type", fmt::format("missing (expected \"{}\")", expected)});
    return false;
  }
  // is_string comes first because get<std::string> throws on any other JSON type.
  if (!type->is_string() || type->get<std::string>() != expected) {
    errors.push_back(
        {asset.file, "type", fmt::format("expected \"{}\", not {}", expected, type->dump())});
    return false;
  }
  return true;
}

// A lone "name" is not enough: {"name", "loop"} is a clip, while {"name"}, {} and {"loop",
// "speed"} are not.
bool LooksLikeAnimationClip(const nlohmann::json& document) {
  if (!document.is_object() || document.contains("type")) return false;
  bool clipKey = false;
  for (const auto& [key, value] : document.items()) {
    if (key == "length" || key == "loop" || key == "tracks" || key == "events") {
      clipKey = true;
    } else if (key != "name") {
      return false;  // a key a clip does not have
    }
  }
  return clipKey;
}

LoadResult<const AnimationClip> ReadAnimationClip(const JsonAsset& asset, AssetSource& source) {
  ContentErrors errors;
  // The clip format predates "type", so a clip file may leave it out.
  if (asset.json.is_object() && asset.json.contains("type") &&
      !CheckAssetType(asset, "AnimationClip", errors)) {
    return LoadResult<const AnimationClip>::Failed(std::move(errors));
  }
  // Works on a copy, since the asset is const and the clip reader is not to see "type".
  nlohmann::json clipData = asset.json;
  clipData.erase("type");
  const std::string name = ResourceName(asset.resourcePath);
  ClipLoadResult read = AnimationClip::FromJson(clipData, name);
  // A failed read does not end the work, so sprite errors are reported along with it.
  if (!read) errors.push_back(SplitClipError(read.error, name, asset.file));
  DecodeContext context(source, asset.file, errors);
  CheckSpriteKeys(clipData, context);
  if (!errors.empty()) return LoadResult<const AnimationClip>::Failed(std::move(errors));
  // read.clip is taken only here, since a failed read has left an error and returned above.
  return {std::make_shared<const AnimationClip>(std::move(*read.clip)), {}};
}

}  // namespace engine
