#include "engine/content/EngineComponentTypes.h"

#include "engine/content/EngineComponentTypesParts.h"
#include "engine/content/FontAsset.h"

namespace engine {

void RegisterEngineComponentTypes(ComponentRegistry& types) {
  using namespace engine_types;
  // Fields find the records and enumerations they name when content is read,
  // so this order only decides which registration reports a clashing name.
  RegisterParticleRecords(types);
  RegisterParticleSettings(types);

  RegisterSpriteRenderer(types);
  RegisterCamera(types);
  RegisterCameraTarget(types);
  RegisterBoxCollider(types);
  RegisterAnimator(types);
  RegisterParticleEmitter(types);

  RegisterFontAssetType(types);  // named by Text and Canvas

  RegisterCanvas(types);
  RegisterCanvasScaler(types);
  RegisterRectTransform(types);
  RegisterImage(types);
  RegisterText(types);
  RegisterButton(types);
  RegisterCanvasGroup(types);
  RegisterScrollRect(types);
  RegisterRectMask(types);
  RegisterEventSystem(types);
}

}  // namespace engine
