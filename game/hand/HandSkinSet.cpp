/*
 * Describes the hand skin set to the content system and adds a check that reports incomplete sets.
 * The pose field names come from HandSkin::PoseName, which keeps the content keys in step with the
 * positions in the poses array.
 */
#include "game/hand/HandSkinSet.h"

#include <fmt/format.h>

#include "engine/content/ComponentRegistry.h"
#include "engine/gfx/Sprite.h"

namespace game {

void RegisterHandSkinSetType(engine::ComponentRegistry& types) {
  auto& skin = types.RegisterStruct<HandSkinDrawings>("HandSkinDrawings");
  skin.Field("name", &HandSkinDrawings::name);
  for (int i = 0; i < HAND_POSE_COUNT; ++i) {
    // Captured by value, as both accessors outlive this pass of the loop and need their own
    // position.
    const auto index = static_cast<size_t>(i);
    skin.Field(
        std::string(HandSkin::PoseName(static_cast<HandPose>(i))),
        [index](const HandSkinDrawings& s) { return s.poses[index]; },
        [index](HandSkinDrawings& s, std::shared_ptr<engine::Sprite> sprite) {
          s.poses[index] = std::move(sprite);
        });
  }
  types.RegisterDataAsset<HandSkinSet>("HandSkins").Field("skins", &HandSkinSet::skins);
  types.AddValidator<HandSkinSet>(
      "HandSkins", [](const HandSkinSet& set, engine::ValidationReport& report) {
        if (set.skins.empty()) report.Error("skins", "the hand needs at least one skin");
        for (size_t k = 0; k < set.skins.size(); ++k) {
          for (int i = 0; i < HAND_POSE_COUNT; ++i) {
            // Each gap gets its own error: a second skin without its Click drawing is reported at
            // "skins[1].Click".
            if (set.skins[k].poses[static_cast<size_t>(i)]) continue;
            const std::string_view pose = HandSkin::PoseName(static_cast<HandPose>(i));
            report.Error(fmt::format("skins[{}].{}", k, pose),
                         fmt::format("every skin needs a {} drawing", pose));
          }
        }
      });
}

}  // namespace game
