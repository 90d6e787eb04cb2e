#pragma once
// The collection's types as content names them: the pack data assets, the
// pack cell and the collection view.

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterCollectionContentTypes(engine::ComponentRegistry& types);

}  // namespace game
