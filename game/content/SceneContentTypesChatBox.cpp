/*
 * Registers the chat bubble, its look and the enum that says which kind of text it shows, then
 * adds a check on authored bubbles. The check has two independent parts: the line a bubble says,
 * when its file belongs to a story, and the template that gives the bubble its look.
 */
#include <optional>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/content/StoryDialogLines.h"
#include "game/localization/LocalizeType.h"
#include "game/scripting/ChatBox.h"
#include "game/scripting/ChatBubbleLook.h"

namespace game::scene_types {

void RegisterChatBox(engine::ComponentRegistry& types) {
  using Configs::LOCALIZE_TYPE;
  // Content stores these strings, so changing one breaks the files that use it, while the enum's
  // numeric values can change freely.
  types.RegisterEnum<LOCALIZE_TYPE>("LOCALIZE_TYPE",
                                    {{"SELECT", LOCALIZE_TYPE::SELECT},
                                     {"SCRIPTED_EVENT", LOCALIZE_TYPE::SCRIPTED_EVENT},
                                     {"STORY", LOCALIZE_TYPE::STORY},
                                     {"EMOTE", LOCALIZE_TYPE::EMOTE},
                                     {"BATTLE", LOCALIZE_TYPE::BATTLE},
                                     {"STARTSTORY", LOCALIZE_TYPE::STARTSTORY}});

  types.RegisterComponent<ChatBubbleLook>("ChatBubbleLook")
      .Field(
          "_text", [](const ChatBubbleLook& look) { return look.Text(); },
          [](ChatBubbleLook& look, engine::ui::Text* text) { look.SetText(text); })
      .Field("_tail", &ChatBubbleLook::Tails, &ChatBubbleLook::SetTails);

  // The poses are optional: one left out is the laid-out one (ChatBox.h).
  types.RegisterComponent<ChatBox>("ChatBox")
      .Field("_localizeType", &ChatBox::LocalizeType, &ChatBox::SetLocalizeType)
      .Field("_localizeId", &ChatBox::LocalizeId, &ChatBox::SetLocalizeId)
      .Field("_startPos", &ChatBox::StartPos, &ChatBox::SetStartPos)
      .Field("_endPos", &ChatBox::EndPos, &ChatBox::SetEndPos)
      .Field("_scale", &ChatBox::Scale, &ChatBox::SetScale)
      .Field("_flipTail", &ChatBox::IsFlipTail, &ChatBox::SetFlipTail)
      .Field("_template", &ChatBox::Template, &ChatBox::SetTemplate);

  // The look is found on the template's root; a bubble of a story says a
  // line of that story's own.
  types.AddValidator<ChatBox>("ChatBox", [](const ChatBox& bubble, engine::ValidationReport& report,
                                            const engine::ValidationSubject& subject) {
    // A file that yields no story number skips the line check. This part comes before the template
    // check because that one can return early.
    if (const std::optional<int> story = StoryNumberOfFile(subject.file)) {
      CheckStoryDialogLine(bubble.LocalizeType(), bubble.LocalizeId(), *story, subject.source,
                           report);
    }
    const std::shared_ptr<const engine::Prefab>& look = bubble.Template();
    // A bubble without a template is accepted, and there is no root to inspect.
    if (!look) return;
    bool carries = false;
    // Looks at the components on the root alone, so a look placed on a child does not count. The
    // typeid comparison is exact, so a class derived from ChatBubbleLook would not count either.
    for (const engine::PrefabComponent& component : look->root().components) {
      carries = carries || component.type->type() == typeid(ChatBubbleLook);
    }
    if (!carries) report.Error("_template", "its root has no ChatBubbleLook");
  });
}

}  // namespace game::scene_types
