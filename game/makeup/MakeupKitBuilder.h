#pragma once
// Puts the makeup kit into a scene: the kit's prefab (Prefabs/MakeupKit)
// with its case, tools, brush and buttons, and from the wardrobe the makeup
// layers its tools apply, the brush-tip colours of the blush pots and each
// doll's own lashes for the first eyelash tool. The kit starts hidden; the
// level shows it for the makeup step.

#include <string_view>

namespace engine {
class World;
}

namespace game {

class HandController;
class MakeupKit;
class TutorialHand;
class WardrobeCatalog;
struct MakeupKitLinks;

inline constexpr std::string_view MAKEUP_KIT_PREFAB = "Prefabs/MakeupKit";
// The hidden object that holds the layer templates under the kit.
inline constexpr std::string_view MAKEUP_LAYERS_NAME = "Layers";

// Null (logged) when the prefab does not load.
MakeupKit* BuildMakeupKit(engine::World& world, WardrobeCatalog& catalog, HandController* hand,
                          TutorialHand* tutHand, MakeupKitLinks links);

}  // namespace game
