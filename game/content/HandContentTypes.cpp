/*
 * Passes the registry on to the hand skin set's own registration.
 */
#include "game/content/GameContentTypes.h"
#include "game/hand/HandSkinSet.h"

namespace game {

void RegisterHandContentTypes(engine::ComponentRegistry& types) {
  RegisterHandSkinSetType(types);
}

}  // namespace game
