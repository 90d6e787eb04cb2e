#include "engine/content/ComponentRegistry.h"
#include "game/book/WorldLabelLanguage.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterWorldLabelLanguage(engine::ComponentRegistry& types) {
  // "textId": a row of the interface-text table (BookTextIds.h names the
  // book's).
  types.RegisterComponent<WorldLabelLanguage>("WorldLabelLanguage")
      .Field("textId", &WorldLabelLanguage::textId, &WorldLabelLanguage::setTextId);
}

}  // namespace game::scene_types
