#pragma once
// One day of the seven-day reward calendar, authored under DailyReward/:
//
//   { "type": "DailyRewardSO", "Value": 150, "Preview": "art/daily/box_rose" }
//
// `Value` is the coins the day gives; `Preview` is the picture of a special
// box, absent on a plain coin day. A box day also opens the next locked
// outfit pack of the collection.

#include <memory>

#include "engine/content/DataAsset.h"

namespace engine {
class ComponentRegistry;
class Sprite;
}  // namespace engine

namespace game {

class DailyRewardSO final : public engine::DataAsset {
 public:
  const std::shared_ptr<engine::Sprite>& Preview() const { return preview_; }
  void SetPreview(std::shared_ptr<engine::Sprite> preview) { preview_ = std::move(preview); }
  int Value() const { return value_; }
  void SetValue(int value) { value_ = value; }
  bool IsSpecialBox() const { return preview_ != nullptr; }

 private:
  std::shared_ptr<engine::Sprite> preview_;
  int value_ = 0;
};

// Registers "DailyRewardSO" and its check (a day gives at least one coin).
void RegisterDailyRewardSOType(engine::ComponentRegistry& types);

}  // namespace game
