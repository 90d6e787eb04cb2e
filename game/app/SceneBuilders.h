#pragma once
// The content of the three scenes by build index, until scenes are data.

#include "game/core/Configs.h"

namespace engine {
class World;
}

namespace game {

void BuildLoadingScene(engine::World& world);
void BuildMainScene(engine::World& world);
void BuildBattleScene(engine::World& world);

}  // namespace game
