#pragma once
// The services kit's components as content names them: the managers of the
// start-up scene's long-lived object, the house advertisement cards and
// the consent dialog.

#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterServicesContentTypes(engine::ComponentRegistry& types);

// The content the kit loads by path: the card templates with the pictures
// and texts of each part of the game they present, and the consent dialog.
std::vector<std::string> ServicesContentPaths();

}  // namespace game
