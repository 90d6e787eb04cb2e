/*
 * Makes the reward day loadable from content and has validation report a day that gives no coins.
 */
#include "game/daily/DailyRewardSO.h"

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/gfx/Sprite.h"

namespace game {

void RegisterDailyRewardSOType(engine::ComponentRegistry& types) {
  // A repeated call ends here, so the type and its validator are added once per registry.
  if (types.FindDataAsset("DailyRewardSO")) return;
  types.RegisterDataAsset<DailyRewardSO>("DailyRewardSO")
      .Field("Preview", &DailyRewardSO::Preview, &DailyRewardSO::SetPreview)
      .Field("Value", &DailyRewardSO::Value, &DailyRewardSO::SetValue);
  types.AddValidator<DailyRewardSO>(
      "DailyRewardSO", [](const DailyRewardSO& day, engine::ValidationReport& report) {
        // The value starts at 0, so a day whose Value is never set is reported too.
        if (day.Value() <= 0) {
          report.Error("Value", fmt::format("{} coins; a day gives at least one", day.Value()));
        }
      });
}

}  // namespace game
