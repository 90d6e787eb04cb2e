#include "game/wardrobe/IFashionBook.h"

#include "engine/scene/World.h"

namespace game {

IFashionBook* FindActiveFashionBook(const engine::World& world) {
  // Books are components; the lookup matches any component that also is a
  // book. The scene comparison picks the battle's book over a leftover one.
  IFashionBook* anyBook = nullptr;
  for (engine::GameObject* root : world.roots()) {
    if (!root->activeInHierarchy()) continue;
    for (auto* component : root->GetComponentsInChildren<engine::Component>()) {
      auto* book = dynamic_cast<IFashionBook*>(component);
      if (book == nullptr || !component->isActiveAndEnabled()) continue;
      if (root->scene() == world.activeScene()) return book;
      if (anyBook == nullptr) anyBook = book;
    }
  }
  return anyBook;
}

}  // namespace game
