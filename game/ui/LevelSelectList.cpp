/*
 * Builds one button per level from a template when the component wakes, and routes each tap
 * through Select to the callback. Content, template, count and spacing must be set before Awake,
 * since later changes do not rebuild the list; the callback may come later, as Select looks it up
 * on each call.
 */
#include "game/ui/LevelSelectList.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void LevelSelectList::Awake() {
  engine::ui::Button* entry = entryTemplate_.get();
  engine::GameObject* content = content_.get();
  engine::Resources* resources = world().resources();
  if (!entry || !content || !resources) return;
  entry->gameObject().SetActive(false);
  if (auto* rect = content->GetComponent<engine::ui::RectTransform>()) {
    rect->setSizeDelta({rect->sizeDelta().x, spacing_ * static_cast<float>(levelCount_)});
  }
  engine::Handle<LevelSelectList> self(this);
  for (int level = 1; level <= levelCount_; ++level) {
    engine::GameObject& copy = resources->Instantiate(entry->gameObject(), &content->transform());
    copy.setName("Level" + std::to_string(level));
    if (auto* rect = copy.GetComponent<engine::ui::RectTransform>()) {
      // Centres each entry in its slot: with a spacing of 120, level 1 sits at -60 and level 2 at
      // -180, and ten levels fill the 1200 units set above.
      rect->setAnchoredPosition({0.0f, -spacing_ * (static_cast<float>(level) - 0.5f)});
    }
    if (auto* label = copy.GetComponentInChildren<engine::ui::Text>(true)) {
      label->setText(std::to_string(level));
    }
    auto* button = copy.GetComponent<engine::ui::Button>();
    if (!button) continue;
    button->onClick()
        .Subscribe([self, level] {
          if (LevelSelectList* list = self.get()) list->Select(level);
        })
        .Detach();
    entries_.emplace_back(button);
    copy.SetActive(true);
  }
}

void LevelSelectList::Select(int level) {
  if (onSelect_) onSelect_(level);
}

}  // namespace game
