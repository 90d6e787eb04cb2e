#pragma once
// The goal tag of the heads-up display: the story's goal icon and its goal
// line in the player's language. SetData hands it both; on "change_lang",
// and whenever the tag is shown again, it asks its goal source for the line
// in the new language (the level gives the UI manager that source) and takes
// the language's font, so a tag that was hidden during a change is right
// when it comes back. Without a source, or when the source has no story, the
// line stays as it is.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TagController : public engine::Component {
 public:
  using GoalSource = std::function<std::optional<std::string>()>;

  void SetData(std::shared_ptr<engine::Sprite> sprite, std::string text);
  // Reads the goal line again from the source.
  void Refresh();
  void SetGoalSource(GoalSource source) { goalSource_ = std::move(source); }

  const std::string& NameText() const;
  const std::shared_ptr<engine::Sprite>& IconSprite() const;

  engine::ui::Image* icon() const { return icon_.get(); }
  void setIcon(engine::ui::Image* icon) { icon_ = icon; }
  engine::ui::Text* nameTag() const { return nameTag_.get(); }
  void setNameTag(engine::ui::Text* text) { nameTag_ = text; }
  // Long goal lines (and their translations) are set smaller, down to this
  // size, so they stay on the tag.
  float minFontSize() const { return minFontSize_; }
  void setMinFontSize(float size) { minFontSize_ = size; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::ui::Image> icon_;
  engine::Handle<engine::ui::Text> nameTag_;
  GoalSource goalSource_;
  float minFontSize_ = 0.0f;
  engine::Subscription language_;
};

}  // namespace game
