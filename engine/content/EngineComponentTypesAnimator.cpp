#include <spdlog/spdlog.h>

#include <memory>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"

namespace engine::engine_types {
namespace {

// An animator hands out its controller only as a plain pointer. The getter
// wraps it without owning it, and Remap swaps that for the shared pointer the
// content cache holds, so a copy never keeps a pointer it does not own.
struct AnimatorControllerFieldCodec
    : AnimatorControllerCodec<std::shared_ptr<const AnimatorController>> {
  Value Remap(const Value& borrowed, const CloneMap& map) const {
    if (!borrowed) return nullptr;
    Value owned = map.source() ? map.source()->FindLoadedController(borrowed.get()) : nullptr;
    if (!owned) {
      spdlog::warn("A copied animator loses its controller: it was not loaded from content");
    }
    return owned;
  }
};

}  // namespace

void RegisterAnimator(ComponentRegistry& types) {
  types.RegisterEnum<AnimatorUpdateMode>(
      "AnimatorUpdateMode",
      {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});

  types.RegisterComponent<Animator>("Animator")
      .Field(
          "controller",
          [](const Animator& a) {
            return std::shared_ptr<const AnimatorController>(std::shared_ptr<const void>(),
                                                             a.controller());
          },
          [](Animator& a, std::shared_ptr<const AnimatorController> c) {
            a.setController(std::move(c));
          },
          AnimatorControllerFieldCodec{})
      .Field("speed", &Animator::speed, &Animator::setSpeed)
      .Field("updateMode", &Animator::updateMode, &Animator::setUpdateMode)
      // Sprite keys of clips from content carry sprite paths.
      .OnFieldsSet([](Animator& a, AssetSource& source) {
        a.binders().setSpriteResolver(source.SpriteResolver());
      });
}

}  // namespace engine::engine_types
