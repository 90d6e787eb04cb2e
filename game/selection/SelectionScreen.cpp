/*
 * Finishes a screen already made from its prefab: it sets the font and the dialog lines on what is
 * there and turns the sheet prefabs into templates. No sheet is made here; SelectModel calls each
 * template's build function at every opening, and that function makes the copy and gives it its
 * font, pick-me line and doll. PrepareSelectionScreen therefore has to run before the screen
 * opens.
 */
#include "game/selection/SelectionScreen.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/doll/ModelController.h"
#include "game/scripting/ChatBox.h"
#include "game/selection/PaperTear.h"
#include "game/selection/SelectModel.h"
#include "game/selection/SelectionTextIds.h"

namespace game {
namespace {

// Every canvas and text under `root` is set in `font` (canvases keep their
// own when it is the library's default).
void ApplyFont(engine::GameObject& root, const engine::Font& font) {
  if (font) {
    // The argument true takes in inactive objects too, which matters because a sheet copy is still
    // inactive when its font is set.
    for (engine::ui::Canvas* canvas : root.GetComponentsInChildren<engine::ui::Canvas>(true)) {
      canvas->setDefaultFont(font);
    }
  }
  for (engine::ui::Text* text : root.GetComponentsInChildren<engine::ui::Text>(true)) {
    text->setFont(font);
  }
}

}  // namespace

void PrepareSelectionScreen(SelectModel& select, const SelectionScreenSetup& setup) {
  ApplyFont(select.gameObject(), setup.font);
  // The hints sit where the screen's size puts them.
  select.SetHints(select.SwipeIcon(), select.TapHint(), select.SwipeHint());
  const std::vector<ScriptedEvent>& steps = select.DialogSteps();
  // Stops at the shorter of the two lists. A step without a ChatBox still uses up its line, so the
  // lines after it do not shift.
  for (size_t i = 0; i < steps.size() && i < SelectionTextIds::DIALOG_LINES.size(); ++i) {
    engine::GameObject* target = steps[i].Target.get();
    ChatBox* bubble = target ? target->GetComponent<ChatBox>() : nullptr;
    if (bubble)
      bubble->SetDialogLine(Configs::LOCALIZE_TYPE::SELECT, SelectionTextIds::DIALOG_LINES[i]);
  }

  std::vector<PaperTearTemplate> templates;
  engine::World& world = select.world();
  const auto& sheets = select.SheetPrefabs();
  for (size_t i = 0; i < sheets.size(); ++i) {
    const std::shared_ptr<const engine::Prefab>& sheet = sheets[i];
    if (!sheet) continue;
    const int index = static_cast<int>(i);
    // The function outlives this call, so it holds its own copy of the setup and a share in the
    // prefab; the world is held by reference and must outlive the templates. With more sheets than
    // pick-me lines, the lines start over from the first.
    templates.push_back({sheet->root().position,
                         [&world, sheet, index, setup,
                          line = SelectionTextIds::PICK_ME[i % SelectionTextIds::PICK_ME.size()]](
                             engine::Transform& parent) -> PaperTear& {
                           engine::GameObject& object = engine::Instantiate(*sheet, world, &parent);
                           // The screen's checks make sure the root carries one.
                           PaperTear& paper = *object.GetComponent<PaperTear>();
                           paper.SetIndex(index);
                           ApplyFont(object, setup.font);
                           if (ChatBox* bubble = paper.ChatBox()) bubble->SetTextLine(line);
                           engine::Transform* place = paper.DollParent();
                           // Without a maker or a doll place the sheet goes out empty. The pose is
                           // set after the doll is made, since makeDoll leaves it at the parent's
                           // origin.
                           if (setup.makeDoll && place) {
                             if (ModelController* doll = setup.makeDoll(index, *place)) {
                               doll->transform().setLocalPosition(paper.DollPosition());
                               doll->transform().setLocalScale(paper.DollScale());
                             }
                           }
                           // Left inactive: the selection screen places the sheet, then wakes it.
                           return paper;
                         }});
  }
  select.SetPaperTemplates(std::move(templates));
}

}  // namespace game
