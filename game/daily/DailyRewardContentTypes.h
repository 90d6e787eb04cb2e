#pragma once
// The daily reward calendar's types as content names them: the day data
// asset, the day cell and the calendar view.

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterDailyRewardContentTypes(engine::ComponentRegistry& types);

}  // namespace game
