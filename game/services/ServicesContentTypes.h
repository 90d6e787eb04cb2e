#pragma once
// The services kit's components as content names them: the managers of the
// start-up scene's long-lived object, the house advertisement cards and
// the consent dialog.

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterServicesContentTypes(engine::ComponentRegistry& types);

}  // namespace game
