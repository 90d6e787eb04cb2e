// Reading an AnimationClip from JSON. Every error names the source and the
// path of the offending field, e.g. "pick.json: tracks[1].keys[0].value:
// expected an array of 3 numbers".

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"

namespace engine {
namespace {

using nlohmann::json;

// Thrown through Fail by the readers below and caught in FromJson, so a reader can give up at any
// depth without passing an error back by hand.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// At the top level the parent is empty and the field stands alone, as in "length"; deeper down it
// gives "tracks[0].path".
std::string Join(const std::string& parent, std::string_view field) {
  return parent.empty() ? std::string(field) : fmt::format("{}.{}", parent, field);
}

std::string Index(const std::string& parent, size_t index) {
  return fmt::format("{}[{}]", parent, index);
}

// Being noreturn lets the readers end on a Fail call with no value to return. An empty `where`
// means the root object, which is reported as "clip".
[[noreturn]] void Fail(const std::string& where, std::string_view what) {
  throw FieldError(fmt::format("{}: {}", where.empty() ? "clip" : where, what));
}

// Has to come before AllowOnly, Optional and Required, which take for granted that they look up
// fields by name in an object.
void RequireObject(const json& value, const std::string& where) {
  if (!value.is_object()) Fail(where, "expected an object");
}

// Rejects fields the format does not know, so a typo is reported, not ignored.
void AllowOnly(const json& object, const std::string& where,
               std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : object.items()) {
    bool found = false;
    for (std::string_view k : known) found = found || k == key;
    if (!found) Fail(Join(where, key), "unknown field");
  }
}

// The pointer leads into the caller's document and lives no longer than it. A field written as
// null still counts as present, so "length": null fails as not a number instead of taking the
// default.
const json* Optional(const json& object, std::string_view field) {
  const auto it = object.find(field);
  return it == object.end() ? nullptr : &*it;
}

const json& Required(const json& object, const std::string& where, std::string_view field) {
  const json* value = Optional(object, field);
  if (!value) Fail(Join(where, field), "missing");
  return *value;
}

// The finite check matters for documents built in code, since a json value can hold NaN or
// infinity although JSON text cannot. A NaN time would slip past the comparisons with 0 and with
// the clip length.
float ReadNumber(const json& value, const std::string& where) {
  if (!value.is_number()) Fail(where, "expected a number");
  const double number = value.get<double>();
  if (!std::isfinite(number)) Fail(where, "expected a finite number");
  return static_cast<float>(number);
}

// Keys and events share this check, so a time in a loaded clip is present, finite and at least 0.
float ReadTime(const json& object, const std::string& where) {
  const std::string field = Join(where, "time");
  const float time = ReadNumber(Required(object, where, "time"), field);
  if (time < 0.0f) Fail(field, "must not be negative");
  return time;
}

// With allowUniform a lone number fills all three axes, so 2 becomes (2, 2, 2). An error inside an
// array names the element, such as "value[1]".
glm::vec3 ReadVec3(const json& value, const std::string& where, bool allowUniform) {
  if (allowUniform && value.is_number()) return glm::vec3(ReadNumber(value, where));
  if (!value.is_array() || value.size() != 3) {
    Fail(where, allowUniform ? "expected a number or an array of 3 numbers"
                             : "expected an array of 3 numbers");
  }
  glm::vec3 v;
  for (int i = 0; i < 3; ++i) v[i] = ReadNumber(value[i], Index(where, i));
  return v;
}

std::string ReadString(const json& value, const std::string& where) {
  if (!value.is_string()) Fail(where, "expected a string");
  return value.get<std::string>();
}

// The interpolation read here shapes the segment that starts at this key, not the one that ends at
// it.
KeyInterpolation ReadInterpolation(const json& key, const std::string& where) {
  const json* value = Optional(key, "interpolation");
  if (!value) return KeyInterpolation::Linear;
  const std::string field = Join(where, "interpolation");
  const std::string name = ReadString(*value, field);
  if (name == "linear") return KeyInterpolation::Linear;
  if (name == "smooth") return KeyInterpolation::Smooth;
  if (name == "constant") return KeyInterpolation::Constant;
  Fail(field, fmt::format("unknown interpolation \"{}\" (linear, smooth or constant)", name));
}

// The first three values become channels of one transform track type; the others each have a track
// type of their own.
enum class Property { Position, Rotation, Scale, Alpha, Sprite, Active };

Property ReadProperty(const json& track, const std::string& where) {
  const std::string field = Join(where, "property");
  const std::string name = ReadString(Required(track, where, "property"), field);
  if (name == "position") return Property::Position;
  if (name == "rotation") return Property::Rotation;
  if (name == "scale") return Property::Scale;
  if (name == "alpha") return Property::Alpha;
  if (name == "sprite") return Property::Sprite;
  if (name == "active") return Property::Active;
  Fail(field, fmt::format("unknown property \"{}\" (position, rotation, scale, alpha, sprite or "
                          "active)",
                          name));
}

// Refusing an empty list means a track loaded from JSON has at least one key to sample.
const json& ReadKeys(const json& track, const std::string& where) {
  const json& keys = Required(track, where, "keys");
  if (!keys.is_array() || keys.empty()) Fail(Join(where, "keys"), "expected a non-empty array");
  return keys;
}

// Calls read(key, where) for each key object of a track.
template <class Read>
void ForEachKey(const json& keys, const std::string& where, Read&& read) {
  // The index goes into the path handed to `read`, as in "tracks[1].keys[0]". The object check
  // comes first because the callbacks look up fields straight away.
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string keyWhere = Index(Join(where, "keys"), i);
    RequireObject(keys[i], keyWhere);
    read(keys[i], keyWhere);
  }
}

// Appends one track to `clip`. When a later field fails, the exception also discards the
// half-built clip, which is local to ReadClip.
void ReadTrack(const json& track, const std::string& where, AnimationClip& clip) {
  RequireObject(track, where);
  AllowOnly(track, where, {"path", "property", "keys"});
  std::string path;
  // Without a path the track drives the animator's own object, the same as an explicit "".
  if (const json* p = Optional(track, "path")) path = ReadString(*p, Join(where, "path"));
  // The property is settled before the keys are read because it decides which fields a key may
  // have and what type its value is.
  const Property property = ReadProperty(track, where);
  const json& keys = ReadKeys(track, where);

  switch (property) {
    case Property::Position:
    case Property::Rotation:
    case Property::Scale: {
      // Only scale accepts a single number for its value. Tangents need three numbers even on a
      // scale track.
      const bool uniform = property == Property::Scale;
      std::vector<Vec3Key> read;
      ForEachKey(keys, where, [&](const json& key, const std::string& kw) {
        // Tangents are accepted with any interpolation, but MakeCurve uses them only at the ends
        // of a smooth segment.
        AllowOnly(key, kw, {"time", "value", "interpolation", "inTangent", "outTangent"});
        Vec3Key k;
        k.time = ReadTime(key, kw);
        k.value = ReadVec3(Required(key, kw, "value"), Join(kw, "value"), uniform);
        k.interpolation = ReadInterpolation(key, kw);
        // A missing tangent stays nullopt, which MakeCurve takes as the request to derive one from
        // the neighbouring keys; a given 0 is a real flat slope.
        if (const json* t = Optional(key, "inTangent")) {
          k.inTangent = ReadVec3(*t, Join(kw, "inTangent"), false);
        }
        if (const json* t = Optional(key, "outTangent")) {
          k.outTangent = ReadVec3(*t, Join(kw, "outTangent"), false);
        }
        read.push_back(k);
      });
      const TransformChannel channel =
          property == Property::Position   ? TransformChannel::LocalPosition
          : property == Property::Rotation ? TransformChannel::LocalEulerAngles
                                           : TransformChannel::LocalScale;
      clip.AddTransformTrack(std::move(path), channel, read);
      break;
    }
    case Property::Alpha: {
      std::vector<FloatKey> read;
      ForEachKey(keys, where, [&](const json& key, const std::string& kw) {
        AllowOnly(key, kw, {"time", "value", "interpolation", "inTangent", "outTangent"});
        FloatKey k;
        k.time = ReadTime(key, kw);
        k.value = ReadNumber(Required(key, kw, "value"), Join(kw, "value"));
        k.interpolation = ReadInterpolation(key, kw);
        if (const json* t = Optional(key, "inTangent")) {
          k.inTangent = ReadNumber(*t, Join(kw, "inTangent"));
        }
        if (const json* t = Optional(key, "outTangent")) {
          k.outTangent = ReadNumber(*t, Join(kw, "outTangent"));
        }
        read.push_back(k);
      });
      // This picks the overload taking FloatKeys, which sorts them and builds the curve through
      // MakeCurve.
      clip.AddAlphaTrack(std::move(path), std::move(read));
      break;
    }
    case Property::Sprite: {
      std::vector<SpriteKey> read;
      ForEachKey(keys, where, [&](const json& key, const std::string& kw) {
        // A sprite cannot be blended, so "interpolation" and the tangents are unknown fields here,
        // as they are for active keys.
        AllowOnly(key, kw, {"time", "sprite"});
        SpriteKey k;
        k.time = ReadTime(key, kw);
        // Only the name is filled in; the sprite pointer stays null, and the name is resolved when
        // Animator::Apply writes the value.
        k.sprite.name = ReadString(Required(key, kw, "sprite"), Join(kw, "sprite"));
        read.push_back(std::move(k));
      });
      clip.AddSpriteTrack(std::move(path), std::move(read));
      break;
    }
    case Property::Active: {
      std::vector<ActiveKey> read;
      ForEachKey(keys, where, [&](const json& key, const std::string& kw) {
        AllowOnly(key, kw, {"time", "value"});
        ActiveKey k;
        k.time = ReadTime(key, kw);
        const json& value = Required(key, kw, "value");
        // Numbers are refused, so 0 and 1 do not pass for false and true.
        if (!value.is_boolean()) Fail(Join(kw, "value"), "expected true or false");
        k.active = value.get<bool>();
        read.push_back(k);
      });
      clip.AddActiveTrack(std::move(path), std::move(read));
      break;
    }
  }
}

// An event needs a name because Animator::Dispatch compares names, and there an empty handler name
// already stands for any event.
void ReadEvent(const json& event, const std::string& where, AnimationClip& clip) {
  RequireObject(event, where);
  AllowOnly(event, where, {"time", "name"});
  const float time = ReadTime(event, where);
  std::string name = ReadString(Required(event, where, "name"), Join(where, "name"));
  if (name.empty()) Fail(Join(where, "name"), "must not be empty");
  clip.AddEvent(time, std::move(name));
}

// Keys and events past an explicit length could never play.
void CheckTimesWithinLength(const json& data, float length) {
  // Relies on ReadTrack and ReadEvent having accepted these objects, which is why it can use at()
  // and get() without checks of its own. A time equal to the length passes; with length 0.5, a key
  // at 0.6 fails.
  const auto check = [&](const json& object, const std::string& where) {
    const float time = object.at("time").get<float>();
    if (time > length) {
      Fail(Join(where, "time"), fmt::format("{} is past the clip length {}", time, length));
    }
  };
  if (const json* tracks = Optional(data, "tracks")) {
    for (size_t t = 0; t < tracks->size(); ++t) {
      const json& keys = (*tracks)[t].at("keys");
      for (size_t k = 0; k < keys.size(); ++k) {
        check(keys[k], Index(Join(Index("tracks", t), "keys"), k));
      }
    }
  }
  if (const json* events = Optional(data, "events")) {
    for (size_t e = 0; e < events->size(); ++e) check((*events)[e], Index("events", e));
  }
}

// The order matters: tracks and events are read before the length, because the length check
// rereads their times and the default length comes from them.
AnimationClip ReadClip(const json& data, std::string_view sourceName) {
  RequireObject(data, "");
  AllowOnly(data, "", {"name", "length", "loop", "tracks", "events"});
  // A clip without a name goes by its source; a name in the data replaces it.
  std::string name(sourceName);
  if (const json* n = Optional(data, "name")) name = ReadString(*n, "name");
  bool loop = false;
  if (const json* l = Optional(data, "loop")) {
    if (!l->is_boolean()) Fail("loop", "expected true or false");
    loop = l->get<bool>();
  }
  // The length stays 0 until the keys and events are known; both branches below set it.
  AnimationClip clip(std::move(name), 0.0f, loop);

  if (const json* tracks = Optional(data, "tracks")) {
    if (!tracks->is_array()) Fail("tracks", "expected an array");
    for (size_t i = 0; i < tracks->size(); ++i) ReadTrack((*tracks)[i], Index("tracks", i), clip);
  }
  if (const json* events = Optional(data, "events")) {
    if (!events->is_array()) Fail("events", "expected an array");
    for (size_t i = 0; i < events->size(); ++i) ReadEvent((*events)[i], Index("events", i), clip);
  }

  // An explicit length may lie beyond the last key, which leaves a stretch at the end where the
  // last values hold.
  if (const json* l = Optional(data, "length")) {
    const float length = ReadNumber(*l, "length");
    if (length < 0.0f) Fail("length", "must not be negative");
    // Checked against the JSON and not the clip, since sorted and merged keys no longer tell which
    // field a time came from.
    CheckTimesWithinLength(data, length);
    clip.setLength(length);
  } else {
    // With a last key at 0.5 and an event at 0.75 the length becomes 0.75.
    clip.setLength(clip.LastKeyTime());
  }
  // Tested after both branches, so it also catches a looping clip with no "length" whose keys all
  // sit at time 0. Such a loop would have no period to wrap around.
  if (clip.loop() && clip.length() <= 0.0f) Fail("length", "a looping clip needs a length above 0");
  return clip;
}

}  // namespace

// On success `error` is empty; on a FieldError `clip` is empty and the message starts with the
// source name. Other exceptions pass through to the caller.
ClipLoadResult AnimationClip::FromJson(const nlohmann::json& data, std::string_view sourceName) {
  try {
    return ClipLoadResult{ReadClip(data, sourceName), {}};
  } catch (const FieldError& e) {
    return ClipLoadResult{std::nullopt, fmt::format("{}: {}", sourceName, e.what())};
  }
}

}  // namespace engine
