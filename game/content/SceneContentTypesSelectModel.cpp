/*
 * Registers SelectModel and the validator for its sheets. The dialog is authored as a plain list
 * of chat bubbles, while the component keeps scripted events, so the field's getter and setter
 * convert between the two. The validator asks for at least one sheet and for a PaperTear on the
 * root of each.
 */
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/scripting/ChatBox.h"
#include "game/selection/PaperTear.h"
#include "game/selection/SelectModel.h"

namespace game::scene_types {

void RegisterSelectModel(engine::ComponentRegistry& types) {
  types.RegisterComponent<SelectModel>("SelectModel")
      .Field("sheets", &SelectModel::SheetPrefabs, &SelectModel::SetSheetPrefabs)
      .Field(
          "dialog",
          [](const SelectModel& select) {
            std::vector<ChatBox*> bubbles;
            for (const ScriptedEvent& step : select.DialogSteps()) {
              engine::GameObject* target = step.Target.get();
              // A step without a target, or whose target has no ChatBox, still adds a null entry,
              // so the list keeps one entry per step in the same order.
              bubbles.push_back(target ? target->GetComponent<ChatBox>() : nullptr);
            }
            return bubbles;
          },
          [](SelectModel& select, std::vector<ChatBox*> bubbles) {
            std::vector<ScriptedEvent> steps;
            for (ChatBox* bubble : bubbles) {
              // Only the target is filled in; the rest of the step keeps its defaults. Reading the
              // dialog and writing it back therefore drops any other step settings.
              ScriptedEvent step;
              // A null bubble becomes a step with an empty handle and is not skipped, so later
              // steps keep their positions.
              step.Target =
                  engine::Handle<engine::GameObject>(bubble ? &bubble->gameObject() : nullptr);
              steps.push_back(step);
            }
            select.SetScriptedEvents(std::move(steps));
          })
      .Field(
          "swipeArrow", [](const SelectModel& select) { return select.SwipeIcon(); },
          [](SelectModel& select, engine::GameObject* arrow) { select.SetSwipeIcon(arrow); })
      .Field(
          "tapHint", [](const SelectModel& select) { return select.TapHint(); },
          [](SelectModel& select, engine::GameObject* hint) { select.SetTapHint(hint); })
      .Field(
          "swipeHint", [](const SelectModel& select) { return select.SwipeHint(); },
          [](SelectModel& select, engine::GameObject* hint) { select.SetSwipeHint(hint); });

  // The screen makes its sheets from the roots of these prefabs.
  types.AddValidator<SelectModel>(
      "SelectModel", [](const SelectModel& select, engine::ValidationReport& report) {
        const auto& sheets = select.SheetPrefabs();
        if (sheets.empty()) report.Error("sheets", "the screen needs a sheet for each doll");
        for (size_t i = 0; i < sheets.size(); ++i) {
          // Stays false for a null sheet too, so a missing prefab and a root without PaperTear
          // give the same error. For the third sheet it is reported at "sheets[2]".
          bool carries = false;
          if (sheets[i]) {
            for (const engine::PrefabComponent& component : sheets[i]->root().components) {
              carries = carries || component.type->type() == typeid(PaperTear);
            }
          }
          if (!carries) report.Error(fmt::format("sheets[{}]", i), "its root has no PaperTear");
        }
      });
}

}  // namespace game::scene_types
