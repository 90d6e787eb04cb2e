#pragma once
// Registers the doll house's data assets and components for content.

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterDollHouseContentTypes(engine::ComponentRegistry& types);

}  // namespace game
