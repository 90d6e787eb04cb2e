/*
 * Registers the content types a story is made of, namely the step types, the scripted step and the
 * StoryData component, and checks each loaded story. The validator calls CheckStory, which runs
 * the checks for item sets, goal lines and diary pages, then goes through both lists of steps. The
 * step check looks for steps that the sequencer would wait on for ever, and it names objects and
 * components in its messages so that an author can find them. Problems go into the shared report
 * and do not stop the later checks.
 */
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "engine/content/ValueCodecs.h"
#include "engine/gfx/Sprite.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/GameContentTypes.h"
#include "game/content/StoryContentTypesParts.h"
#include "game/core/Interfaces.h"
#include "game/core/ScriptedEvent.h"
#include "game/diary/DiaryPage.h"
#include "game/level/StoryData.h"
#include "game/localization/Languages.h"
#include "game/scripting/ScriptedItem.h"
#include "game/wardrobe/WardrobeData.h"

namespace game {
namespace {

using SCRIPT_TYPE = ScriptedEvent::SCRIPT_TYPE;

// Gives the name that content uses for a step type. If the enum is not registered, or the value
// has no name in it, the bare number is returned, so a message can still be written.
std::string StepTypeName(const engine::ComponentRegistry& types, SCRIPT_TYPE type) {
  if (const engine::EnumTable* names = types.FindEnum(typeid(SCRIPT_TYPE))) {
    if (const std::string* name = names->NameOf(static_cast<int64_t>(type))) return *name;
  }
  return std::to_string(static_cast<int>(type));
}

// "Stage/Cat": where the object sits below the root of the story's tree.
std::string PathBelowRoot(const engine::GameObject& object) {
  std::string path;
  // Climbs from the object and puts each parent's name in front, stopping at the object with no
  // parent, whose name is left out. For Cat under Stage under the root, the path grows from "Cat"
  // to "Stage/Cat"; for the root itself it stays empty, which the caller has to handle.
  for (const engine::Transform* t = &object.transform(); t->parent(); t = t->parent()) {
    path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
  }
  return path;
}

// Lists the object's components for an error message, separated by commas.
std::string ComponentNames(const engine::ComponentRegistry& types,
                           const engine::GameObject& object) {
  std::string names;
  for (const engine::Component* component : object.GetComponents<engine::Component>()) {
    // typeid on the dereferenced component gives its actual class, not the Component base. One
    // that the registry has no name for is left out of the list.
    std::string name = types.NameOf(typeid(*component));
    if (name.empty()) continue;
    names += names.empty() ? name : ", " + name;
  }
  return names.empty() ? "no components" : names;
}

// A prop ends some steps only in some forms: one that cannot would hold the
// story for ever.
void CheckPropCanEnd(const ScriptedItem& prop, const ScriptedEvent& step, std::string_view kind,
                     std::string_view name, const std::string& where,
                     engine::ValidationReport& report) {
  const engine::GameObject& object = prop.gameObject();
  switch (step.ScriptType) {
    case SCRIPT_TYPE::ISCLICK:
      // No setting of the prop can help here, so the error is given without looking at its
      // components.
      report.Error(where, fmt::format("the prop \"{}\" never reports an {} step as done; set "
                                      "IsInstant",
                                      name, kind));
      break;
    case SCRIPT_TYPE::END:
      // Only a fade depends on the renderer; the other ways of ending pass without a check.
      if (prop.EndType() == ScriptedItem::END_TYPE::FADE &&
          !object.GetComponent<engine::SpriteRenderer>()) {
        report.Error(where, fmt::format("the prop \"{}\" fades out, but has no SpriteRenderer "
                                        "to fade, so its {} step would never end",
                                        name, kind));
      }
      break;
    // Both kinds end on a tap, so they share the test for a collider.
    case SCRIPT_TYPE::EVENT:
    case SCRIPT_TYPE::POPUP:
      if (!object.GetComponent<engine::BoxCollider>()) {
        report.Error(where, fmt::format("the prop \"{}\" waits for a tap in its {} step, but "
                                        "has no BoxCollider for the tap to hit",
                                        name, kind));
      }
      break;
    // The remaining kinds put no demand on the prop's components here.
    default:
      break;
  }
}

// A step the sequencer waits for ends only when its target says so
// (IScriptedEvent::CompleteEvent), so a target that cannot would hang the
// story. Instant steps and delays are not waited for on the target.
void CheckWaitedForSteps(const engine::ComponentRegistry& types,
                         const std::vector<ScriptedEvent>& steps, std::string_view field,
                         engine::ValidationReport& report) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const ScriptedEvent& step = steps[i];
    if (step.IsInstant || step.ScriptType == SCRIPT_TYPE::DELAY) continue;
    // The report points at the exact entry: the third step of "_scriptedEvent" gives
    // "_scriptedEvent[2].Target".
    const std::string where = fmt::format("{}[{}].Target", field, i);
    const std::string kind = StepTypeName(types, step.ScriptType);
    const engine::GameObject* target = step.Target.get();
    if (!target) {
      report.Error(where, fmt::format("the {} step is waited for, so it needs a target that "
                                      "reports when it is done (or set IsInstant)",
                                      kind));
      // Without a target there is nothing for the later checks to look at, so the loop goes on to
      // the next step.
      continue;
    }
    const std::string path = PathBelowRoot(*target);
    // PathBelowRoot returns an empty string for the root, which would leave empty quotes in the
    // messages.
    const std::string name = path.empty() ? "the story's root" : path;
    // The lookup is by interface, so any component that implements IScriptedEvent will do, not
    // only a prop.
    if (!target->GetComponent<IScriptedEvent>()) {
      report.Error(where,
                   fmt::format("\"{}\" cannot report that the {} step is done: none of its "
                               "components performs story steps (it has {}); give it a prop or "
                               "dialog component, or set IsInstant",
                               name, kind, ComponentNames(types, *target)));
      continue;
    }
    // The extra rules concern props alone; another kind of performer, such as a dialog, is
    // accepted once it has the interface.
    if (const auto* prop = target->GetComponent<ScriptedItem>()) {
      CheckPropCanEnd(*prop, step, kind, name, where, report);
    }
  }
}

// The book shows a story's sets in pairs, a left and a right page, and
// builds each from the wardrobe: every set must be one of the wardrobe's.
// A wardrobe that does not load reports its own problems at its file.
void CheckWearableSets(const StoryData& story, engine::AssetSource* source,
                       engine::ValidationReport& report) {
  const std::vector<std::string>& sets = story.WearableSets();
  // This does not end the check: the ids that are present are still looked at below, so a story
  // with one unknown set gets both errors.
  if (sets.size() < 2) {
    report.Error("_wearableSets",
                 fmt::format("a story needs at least two item sets (a left and a right page); "
                             "it has {}",
                             sets.size()));
  }
  // Declared outside the if because it owns the asset: the wardrobe pointer below refers into it
  // and is used until the end of the function.
  engine::LoadResult<engine::DataAsset> loaded;
  if (source) loaded = source->LoadDataAsset(WardrobeData::RESOURCE_PATH);
  // Null when there is no source, when the load failed or when the asset is of another type. The
  // ids then cannot be looked up, so only empty ones are reported.
  const auto* wardrobe = dynamic_cast<const WardrobeData*>(loaded.asset.get());
  for (size_t i = 0; i < sets.size(); ++i) {
    const std::string field = fmt::format("_wearableSets[{}]", i);
    if (sets[i].empty()) {
      report.Error(field, "an empty item set id");
    } else if (wardrobe && !wardrobe->FindSet(sets[i])) {
      // The known ids are gathered only for the message, so that the author can spot a misspelt
      // one.
      std::vector<std::string> known;
      for (const ArtItemSet& set : wardrobe->sets) known.push_back(set.id);
      report.Error(field, fmt::format("no item set \"{}\" in {} (it has: {})", sets[i],
                                      WardrobeData::RESOURCE_PATH, fmt::join(known, ", ")));
    }
  }
}

// The goal tag shows the line of the player's language; without one it
// would show the default line, in one language for all.
void CheckGoalLines(const StoryData& story, engine::ValidationReport& report) {
  const std::vector<std::string>& lines = story.TextGoalData();
  // The count has to match exactly, because a line's index is its language id. With a wrong count
  // the pairing is unsure, so the function returns before it names languages for empty lines.
  if (lines.size() != static_cast<size_t>(language::COUNT)) {
    report.Error("_textGoalData",
                 fmt::format("{} lines; a goal needs one line per language ({}: {})", lines.size(),
                             language::COUNT, fmt::join(language::NAMES, ", ")));
    return;
  }
  // The index doubles as the language id, which lets the message name the language whose line is
  // empty.
  for (size_t id = 0; id < lines.size(); ++id) {
    if (lines[id].empty()) {
      report.Error(
          fmt::format("_textGoalData[{}]", id),
          fmt::format("the {} goal line is empty", language::NameOf(static_cast<int>(id))));
    }
  }
}

// The story hands its pages to the diary, which drives them as DiaryPages.
void CheckDiaryPages(const StoryData& story, engine::ValidationReport& report) {
  const StoryData::PageTemplates& pages = story.DiaryPageTemplates();
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!pages[i]) continue;  // a missing template is reported where it is named
    bool carries = false;
    for (const engine::PrefabComponent& component : pages[i]->root().components) {
      // The type pointer is tested before use, so a component entry without a type is passed over.
      carries = carries || (component.type && component.type->type() == typeid(DiaryPage));
    }
    if (!carries) {
      report.Error(fmt::format("_diaryPages[{}]", i),
                   fmt::format("the root of \"{}\" has no DiaryPage", pages[i]->resourcePath()));
    }
  }
}

// Runs all checks of a story into one report. The two lists of steps go through the same check,
// each under its own field name, so that an error leads to the right list.
void CheckStory(const engine::ComponentRegistry& types, const StoryData& story,
                engine::AssetSource* source, engine::ValidationReport& report) {
  CheckWearableSets(story, source, report);
  CheckGoalLines(story, report);
  CheckDiaryPages(story, report);
  CheckWaitedForSteps(types, story.EventTalkStart(), "_scriptedEventTalkStart", report);
  CheckWaitedForSteps(types, story.ScriptedEvents(), "_scriptedEvent", report);
}

}  // namespace

// Registers the story's types and attaches the validator to StoryData. The registry is also what
// the validator uses later to turn step types and components into names.
void RegisterStoryContentTypes(engine::ComponentRegistry& types) {
  story_types::RegisterScriptedItem(types);
  // These are the names StepTypeName looks up for its messages; a step type left out here would
  // show up there as a number.
  types.RegisterEnum<SCRIPT_TYPE>("SCRIPT_TYPE", {{"START", SCRIPT_TYPE::START},
                                                  {"END", SCRIPT_TYPE::END},
                                                  {"MOVE", SCRIPT_TYPE::MOVE},
                                                  {"DELAY", SCRIPT_TYPE::DELAY},
                                                  {"JUMP", SCRIPT_TYPE::JUMP},
                                                  {"SCALE", SCRIPT_TYPE::SCALE},
                                                  {"ROTATE", SCRIPT_TYPE::ROTATE},
                                                  {"EVENT", SCRIPT_TYPE::EVENT},
                                                  {"POPUP", SCRIPT_TYPE::POPUP},
                                                  {"ISCLICK", SCRIPT_TYPE::ISCLICK}});

  types.RegisterStruct<ScriptedEvent>("ScriptedEvent")
      .Field("Target", &ScriptedEvent::Target)
      .Field("ScriptType", &ScriptedEvent::ScriptType)
      .Field("MovePos", &ScriptedEvent::MovePos)
      .Field("IsJiggling", &ScriptedEvent::IsJiggling)
      // A step of negative length, or of hours, is a mistake in the story.
      .Field("Duration", &ScriptedEvent::Duration, engine::BoundedFloatCodec{{}, 0.0, 3600.0})
      .Field("IsInstant", &ScriptedEvent::IsInstant);

  types.RegisterComponent<StoryData>("StoryData")
      .Field("_wearableSets", &StoryData::WearableSets, &StoryData::SetWearableSets)
      .Field("_textGoal", &StoryData::TextGoal,
             [](StoryData& story, std::string text) {
               // The goal's default text and its lines per language share one setter, so each of
               // the two fields passes on the other's current value. Whichever is loaded first,
               // the second write keeps it.
               story.SetTextGoal(std::move(text), story.TextGoalData());
             })
      .Field("_textGoalData", &StoryData::TextGoalData,
             [](StoryData& story, std::vector<std::string> lines) {
               // The mirror of the field above: the lines are replaced and the default text is
               // handed back unchanged.
               story.SetTextGoal(story.TextGoal(), std::move(lines));
             })
      .Field("_iconGoal", &StoryData::IconGoal, &StoryData::SetIconGoal)
      .Field("_camZ", &StoryData::CamZ, &StoryData::SetCamZ)
      .Field("_isTalkStart", &StoryData::IsTalkStart, &StoryData::SetIsTalkStart)
      .Field("_scriptedEventTalkStart", &StoryData::EventTalkStart, &StoryData::SetEventTalkStart)
      .Field("_scriptedEvent", &StoryData::ScriptedEvents, &StoryData::SetScriptedEvents)
      .Field(
          "_camera", [](const StoryData& story) { return story.PhotoCamera(); },
          [](StoryData& story, engine::Camera* camera) { story.SetPhotoCamera(camera); })
      .Field(
          "_misc", [](const StoryData& story) { return story.Misc(); },
          [](StoryData& story, engine::Transform* misc) { story.SetMisc(misc); })
      .Field(
          "_flash", [](const StoryData& story) { return story.Flash(); },
          [](StoryData& story, engine::ui::CanvasGroup* flash) { story.SetFlash(flash); })
      .Field(
          "_model", [](const StoryData& story) { return story.Model(); },
          [](StoryData& story, engine::SpriteRenderer* model) { story.SetModel(model); })
      .Field(
          "_modelFriend", [](const StoryData& story) { return story.ModelFriend(); },
          [](StoryData& story, engine::SpriteRenderer* friendDoll) {
            story.SetModelFriend(friendDoll);
          })
      .Field(
          "_preview", [](const StoryData& story) { return story.Preview(); },
          [](StoryData& story, engine::SpriteRenderer* preview) { story.SetPreview(preview); })
      .Field(
          "_layerSwitch", [](const StoryData& story) { return story.LayerSwitch(); },
          [](StoryData& story, engine::Transform* layerSwitch) {
            story.SetLayerSwitch(layerSwitch);
          })
      .Field("_diaryPages", &StoryData::DiaryPageTemplates, &StoryData::SetDiaryPageTemplates)
      .Field(
          "_unlockEffect", [](const StoryData& story) { return story.UnlockEffect(); },
          [](StoryData& story, engine::ParticleEmitter* effect) { story.SetUnlockEffect(effect); })
      .Field(
          "_highlightEffect", [](const StoryData& story) { return story.HighlightEffect(); },
          [](StoryData& story, engine::ParticleEmitter* effect) {
            story.SetHighlightEffect(effect);
          });

  // The registry holds its validators, so it outlives this one.
  types.AddValidator<StoryData>(
      "StoryData",
      [&types](const StoryData& story, engine::ValidationReport& report,
               engine::AssetSource* source) { CheckStory(types, story, source, report); });
}

}  // namespace game
