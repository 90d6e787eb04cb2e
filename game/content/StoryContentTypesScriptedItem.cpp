/*
 * Describes the story props ScriptedItem and TapHintPulse to the component registry, so content
 * can name their enum values and fields by string. Values pass through each class's getters and
 * setters. CheckProp covers the rule that no single setter can judge, as it depends on the event
 * type, the replacement renderer and the prop's own game object together.
 */
#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Validator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/content/StoryContentTypesParts.h"
#include "game/scripting/ScriptedItem.h"
#include "game/scripting/TapHintPulse.h"

namespace game::story_types {
namespace {

using START = ScriptedItem::START_TYPE;
using END = ScriptedItem::END_TYPE;
using EVENT = ScriptedItem::EVENT_TYPE;

// A prop that swaps its picture needs the picture to swap in, and a picture
// of its own to swap.
void CheckProp(const ScriptedItem& prop, engine::ValidationReport& report) {
  // DEFAULT and DRESS props leave here, so they may have no replacement renderer without an error.
  if (prop.EventType() != EVENT::REPLACE) return;
  // Neither check returns early, so a prop that lacks both renderers gets two errors in one pass.
  if (prop.SprReplace() == nullptr) {
    report.Error("_sprReplace",
                 "a prop whose tap replaces its picture needs the renderer that "
                 "holds the new picture");
  }
  // The prop's own renderer is a component beside it, not a field, so the error is put on the
  // event type that demands it.
  if (!prop.gameObject().GetComponent<engine::SpriteRenderer>()) {
    report.Error("_eventType", "a prop whose tap replaces its picture needs a SpriteRenderer");
  }
}

}  // namespace

void RegisterScriptedItem(engine::ComponentRegistry& types) {
  // The strings are the spelling used in content, so changing one breaks content that uses it,
  // while a C++ rename does not. ACTIVE and FADE also appear in END_TYPE; the two tables are kept
  // apart by their enum type.
  types.RegisterEnum<START>(
      "START_TYPE", {{"ACTIVE", START::ACTIVE}, {"FADE", START::FADE}, {"JIGGLE", START::JIGGLE}});
  types.RegisterEnum<END>("END_TYPE",
                          {{"ACTIVE", END::ACTIVE}, {"FADE", END::FADE}, {"STOP", END::STOP}});
  types.RegisterEnum<EVENT>(
      "EVENT_TYPE",
      {{"DEFAULT", EVENT::DEFAULT}, {"REPLACE", EVENT::REPLACE}, {"DRESS", EVENT::DRESS}});

  types.RegisterComponent<ScriptedItem>("ScriptedItem")
      .Field("_startType", &ScriptedItem::StartType, &ScriptedItem::SetStartType)
      .Field("_endType", &ScriptedItem::EndType, &ScriptedItem::SetEndType)
      .Field("_eventType", &ScriptedItem::EventType, &ScriptedItem::SetEventType)
      .Field("_audioClip", &ScriptedItem::AudioClip, &ScriptedItem::SetAudioClip)
      .Field(
          "_sprReplace", [](const ScriptedItem& prop) { return prop.SprReplace(); },
          [](ScriptedItem& prop, engine::SpriteRenderer* renderer) {
            prop.SetSprReplace(renderer);
          })
      .Field("_isClick", &ScriptedItem::IsClick, &ScriptedItem::SetIsClick);
  // The name must stay the same as the one the component is registered under above.
  types.AddValidator<ScriptedItem>("ScriptedItem", CheckProp);

  types.RegisterComponent<TapHintPulse>("TapHintPulse")
      .Field("grow", &TapHintPulse::Grow, &TapHintPulse::SetGrow)
      .Field("seconds", &TapHintPulse::Seconds, &TapHintPulse::SetSeconds);
}

}  // namespace game::story_types
