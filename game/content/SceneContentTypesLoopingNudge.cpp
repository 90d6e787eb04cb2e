/*
 * Registers LoopingNudge with its offset and seconds, both bound to accessor pairs, so loaded
 * values pass through the component's own setters.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/book/LoopingNudge.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterLoopingNudge(engine::ComponentRegistry& types) {
  types.RegisterComponent<LoopingNudge>("LoopingNudge")
      .Field("offset", &LoopingNudge::Offset, &LoopingNudge::SetOffset)
      .Field("seconds", &LoopingNudge::Seconds, &LoopingNudge::SetSeconds);
}

}  // namespace game::scene_types
