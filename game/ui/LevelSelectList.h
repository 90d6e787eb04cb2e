#pragma once
// The designers' level list: a scrolling column of numbered buttons, one
// per level, that jumps the game to that level. It is part of the display
// only in developer runs (`paperdoll --dev`), where the cheat button opens
// and closes it; players never see it.
//
// The entries are copies of the hidden entry template, made when the list
// first wakes, labelled 1 to `levelCount`.

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

class LevelSelectList : public engine::Component {
 public:
  void SetOnSelect(std::function<void(int level)> onSelect) { onSelect_ = std::move(onSelect); }
  // Picks a level as a tap on its entry would.
  void Select(int level);
  int EntryCount() const { return static_cast<int>(entries_.size()); }

  engine::GameObject* content() const { return content_.get(); }
  void setContent(engine::GameObject* content) { content_ = content; }
  engine::ui::Button* entryTemplate() const { return entryTemplate_.get(); }
  void setEntryTemplate(engine::ui::Button* entry) { entryTemplate_ = entry; }
  int levelCount() const { return levelCount_; }
  void setLevelCount(int count) { levelCount_ = count; }
  // Canvas units from one entry to the next.
  float spacing() const { return spacing_; }
  void setSpacing(float spacing) { spacing_ = spacing; }

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::GameObject> content_;
  engine::Handle<engine::ui::Button> entryTemplate_;
  int levelCount_ = 10;
  float spacing_ = 120.0f;
  std::function<void(int)> onSelect_;
  std::vector<engine::Handle<engine::ui::Button>> entries_;
};

}  // namespace game
