/*
 * A pot's index is its place among its siblings, so reordering them changes the index the kit
 * sees.
 */
#include "game/makeup/MkCheeks.h"

#include "engine/scene/Transform.h"
#include "game/core/OnceOnlyKeys.h"

namespace game {

int MkCheeks::Index() const {
  return transform().GetSiblingIndex();
}

glm::vec3 MkCheeks::GetOriginPos() const {
  return transform().position();
}

void MkCheeks::OnPick() {
  cues().TrackOnce(Configs::KEY_CHEEK_TAP);
}

}  // namespace game
