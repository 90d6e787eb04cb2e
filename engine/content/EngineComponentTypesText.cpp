/*
 * Registers the two alignment enumerations and the Text component. The colour and ray-cast fields
 * come from the shared helper and the rest are declared here; each value reaches a live object
 * through a setter, both from content and in a clone.
 */
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/content/EngineComponentTypesSharedFields.h"
#include "engine/content/FontAsset.h"
#include "engine/ui/Text.h"

namespace engine::engine_types {

void RegisterText(ComponentRegistry& types) {
  types.RegisterEnum<HorizontalAlignment>("HorizontalAlignment",
                                          {{"Left", HorizontalAlignment::Left},
                                           {"Center", HorizontalAlignment::Center},
                                           {"Right", HorizontalAlignment::Right}});
  types.RegisterEnum<VerticalAlignment>("VerticalAlignment",
                                        {{"Top", VerticalAlignment::Top},
                                         {"Middle", VerticalAlignment::Middle},
                                         {"Bottom", VerticalAlignment::Bottom}});

  auto& text = types.RegisterComponent<ui::Text>("Text");
  AddGraphicFields(text);
  // setAlignment takes both axes at once, so each alignment setter passes along the other axis's
  // current value. Content that gives only horizontalAlignment "Right" keeps the vertical
  // alignment the object already had; when both are given, the second call keeps what the first
  // one set.
  text.Field("text", &ui::Text::text, &ui::Text::setText)
      .Field("fontSize", &ui::Text::fontSize, &ui::Text::setFontSize)
      .Field("horizontalAlignment", &ui::Text::horizontalAlignment,
             [](ui::Text& t, HorizontalAlignment h) { t.setAlignment(h, t.verticalAlignment()); })
      .Field("verticalAlignment", &ui::Text::verticalAlignment,
             [](ui::Text& t, VerticalAlignment v) { t.setAlignment(t.horizontalAlignment(), v); })
      .Field("wrap", &ui::Text::wrap, &ui::Text::setWrap)
      .Field("richText", &ui::Text::richText, &ui::Text::setRichText)
      .Field("lineSpacing", &ui::Text::lineSpacing, &ui::Text::setLineSpacing)
      .Field("minFontSize", &ui::Text::minFontSize, &ui::Text::setMinFontSize)
      .Field("font", &ui::Text::font, &ui::Text::setFont, FontCodec{});
}

}  // namespace engine::engine_types
