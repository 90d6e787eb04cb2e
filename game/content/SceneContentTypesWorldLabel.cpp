/*
 * Registers WorldLabel, spreading its one TextStyle over separate content fields such as font,
 * size and colour. Two helper templates build the getter and setter for a given part of the style
 * from a member pointer. The box, the scale and the text have accessors of their own.
 */
#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/FontAsset.h"
#include "engine/content/ValueCodecs.h"
#include "game/book/WorldLabel.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {
namespace {

// A setter of one part of the label's style.
template <class V>
auto StyleSetter(V engine::TextStyle::*part) {
  // The label takes its style as a whole, so this copies the current one, changes a single part
  // and sets it back. The parts written by other fields survive, whatever order they come in.
  return [part](WorldLabel& label, V value) {
    engine::TextStyle style = label.Style();
    style.*part = std::move(value);
    label.SetStyle(std::move(style));
  };
}

// The lambda's deduced return type is a plain value, so the caller gets a copy of the part and no
// reference into the label's style.
template <class V>
auto StyleGetter(V engine::TextStyle::*part) {
  return [part](const WorldLabel& label) { return label.Style().*part; };
}

}  // namespace

void RegisterWorldLabel(engine::ComponentRegistry& types) {
  // The text comes last: it paints the label, with everything else set.
  types.RegisterComponent<WorldLabel>("WorldLabel")
      .Field("font", StyleGetter(&engine::TextStyle::font), StyleSetter(&engine::TextStyle::font),
             engine::FontCodec{})
      .Field("fontSize", StyleGetter(&engine::TextStyle::pixelSize),
             StyleSetter(&engine::TextStyle::pixelSize))
      .Field("color", StyleGetter(&engine::TextStyle::color),
             StyleSetter(&engine::TextStyle::color), engine::ColorCodec{})
      .Field("horizontalAlignment", StyleGetter(&engine::TextStyle::horizontal),
             StyleSetter(&engine::TextStyle::horizontal))
      .Field("verticalAlignment", StyleGetter(&engine::TextStyle::vertical),
             StyleSetter(&engine::TextStyle::vertical))
      .Field("wrap", StyleGetter(&engine::TextStyle::wrap), StyleSetter(&engine::TextStyle::wrap))
      .Field("richText", StyleGetter(&engine::TextStyle::richText),
             StyleSetter(&engine::TextStyle::richText))
      .Field("boxPx", &WorldLabel::BoxPixels, &WorldLabel::SetBoxPixels)
      .Field("pixelsPerUnit", &WorldLabel::PixelsPerUnit, &WorldLabel::SetPixelsPerUnit)
      .Field("text", &WorldLabel::Text, &WorldLabel::SetText);
}

}  // namespace game::scene_types
