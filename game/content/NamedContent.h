#pragma once
// Every resource path the game's code loads by name, for content validation
// (`paperdoll --validate-content`) and the start-up check of required
// content. A path ending in "/" names a folder that must hold at least one
// asset. Code that loads a new path by name adds it here.

#include <string>
#include <vector>

namespace game {

std::vector<std::string> ContentNamedByCode();

}  // namespace game
