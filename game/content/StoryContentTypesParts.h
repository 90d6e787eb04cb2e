#pragma once
// The registration of the story's types, one type per file.

namespace engine {
class ComponentRegistry;
}

namespace game::story_types {

void RegisterScriptedItem(engine::ComponentRegistry& types);

}  // namespace game::story_types
