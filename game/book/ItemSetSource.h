#pragma once
// A page the fashion book can be built from: its name and how to make a
// fresh instance of it. Stories, the battle themes and the collection list
// their pages this way; the book makes one instance of each when it is built
// and destroys them when it is rebuilt.

#include <functional>
#include <string>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class ItemSets;

struct ItemSetSource {
  std::string name;
  // Builds the page at the origin under `parent` (may be null) and returns
  // its set; null when it cannot be made.
  std::function<ItemSets*(engine::World& world, engine::Transform* parent)> create;
};

}  // namespace game
