/*
 * Registers TutorialHand with its pointer and ring, both sprite renderers. The skins are loaded
 * from the asset source in the fields-set hook, not in a setter, so the pointer they are meant for
 * has been assigned by the time WearSkins runs.
 */
#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/hand/HandSkin.h"
#include "game/hand/TutorialHand.h"

namespace game::scene_types {

void RegisterTutorialHand(engine::ComponentRegistry& types) {
  types.RegisterComponent<TutorialHand>("TutorialHand")
      .Field(
          "pointer", [](const TutorialHand& hand) { return hand.Pointer(); },
          [](TutorialHand& hand, engine::SpriteRenderer* pointer) { hand.SetPointer(pointer); })
      .Field(
          "ring", [](const TutorialHand& hand) { return hand.Ring(); },
          [](TutorialHand& hand, engine::SpriteRenderer* ring) { hand.SetRing(ring); })
      // The pointer wears the hand's skin, which is no single asset a field
      // could name (HandSkin::LoadSkins).
      .OnFieldsSet([](TutorialHand& hand, engine::AssetSource& source) {
        hand.WearSkins(HandSkin::LoadSkins(&source));
      });
}

}  // namespace game::scene_types
