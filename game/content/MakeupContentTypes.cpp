// The makeup kit's prefab (content/Prefabs/MakeupKit.json): the kit, its
// four kinds of tools and the brush's item set, and the check that every
// tool has a layer in the wardrobe's rows.

#include <fmt/format.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/GameContentTypes.h"
#include "game/makeup/MakeupKit.h"
#include "game/makeup/MkCheeks.h"
#include "game/makeup/MkEyelash.h"
#include "game/makeup/MkEyes.h"
#include "game/makeup/MkLips.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/WardrobeData.h"

namespace game {
namespace {

// "Case/Lips/Lipstick2": where the object sits below the kit.
std::string PathBelow(const engine::GameObject& root, const engine::GameObject& object) {
  // Climbs from the object towards the root, putting each name in front of what is there:
  // "Lipstick2", then "Lips/Lipstick2", then "Case/Lips/Lipstick2". The root's own name is left
  // out, so the root itself gives an empty path. For an object that is not below the root, the
  // climb ends at the top of its own tree.
  std::string path;
  for (const engine::Transform* t = &object.transform(); t && t != &root.transform();
       t = t->parent()) {
    path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
  }
  return path;
}

// Every tool applies a layer of the wardrobe's row of its kind, and a slotted
// tool has its slot.
void CheckKit(const MakeupKit& kit, engine::ValidationReport& report, engine::AssetSource* source) {
  // With no source `wardrobe` stays null, and the loop below then checks only the slots.
  engine::LoadResult<engine::DataAsset> loaded;
  if (source) loaded = source->LoadDataAsset(WardrobeData::RESOURCE_PATH);
  const auto* wardrobe = dynamic_cast<const WardrobeData*>(loaded.asset.get());
  for (const MakeupTool* tool : kit.Tools()) {
    const std::string where = PathBelow(kit.gameObject(), tool->gameObject());
    // MkCheeks is registered without a `_slot` field, so it is excused here. Its index is still
    // checked below like that of the other tools.
    if (!dynamic_cast<const MkCheeks*>(tool) && tool->Slot() == nullptr) {
      report.Error(where + "._slot", "a tool needs its place in the kit");
    }
    if (!wardrobe) continue;
    // A kind with no page counts as having zero layers, so every tool of that kind is reported.
    // With 4 layers, indices 0 to 3 pass, while -1 and 4 fail.
    const ArtMakeupPage* page = wardrobe->FindMakeupPage(tool->MkType());
    const int count = page ? static_cast<int>(page->layers.size()) : 0;
    if (tool->Index() < 0 || tool->Index() >= count) {
      report.Error(where + "._index",
                   fmt::format("tool {} has no layer: the wardrobe's row of its kind has {}",
                               tool->Index(), count));
    }
  }
}

// Registers the two fields that the slotted tools share and returns the field table, so that a
// caller can go on adding its own, as MkLips does with `_cap`. The lambdas take `Tool` itself, so
// they fit the table of each tool class whichever class declares the accessors.
template <class Tool>
engine::FieldTable<Tool>& RegisterSlottedTool(engine::ComponentRegistry& types, std::string name) {
  return types.RegisterComponent<Tool>(std::move(name))
      .Field(
          "_slot", [](const Tool& tool) { return tool.Slot(); },
          [](Tool& tool, engine::Transform* slot) { tool.SetSlot(slot); })
      .Field(
          "_index", [](const Tool& tool) { return tool.Index(); },
          [](Tool& tool, int index) { tool.SetIndex(index); });
}

}  // namespace

void RegisterMakeupContentTypes(engine::ComponentRegistry& types) {
  using S = Configs::SET_TYPE;
  // Content writes the set type by these names, not by number.
  types.RegisterEnum<S>("SET_TYPE", {{"DEFAULT", S::DEFAULT}, {"BRUSH", S::BRUSH}});
  types.RegisterComponent<ItemSets>("ItemSets")
      .Field("_setType", &ItemSets::SetType, &ItemSets::SetSetType)
      .Field(
          "_brush", [](const ItemSets& set) { return set.Brush(); },
          [](ItemSets& set, engine::Transform* brush) {
            // `SetBrush` takes all three parts at once, so each of these setters passes its new
            // part along with the current values of the other two. The fields can therefore arrive
            // in any order: if `_brush` is set first and `_brushTip` later, the second call hands
            // the brush back unchanged. Passing null for the others would wipe what was set
            // before.
            set.SetBrush(brush, set.BrushSlot(), set.BrushTip());
          })
      .Field(
          "_brushSlot", [](const ItemSets& set) { return set.BrushSlot(); },
          [](ItemSets& set, engine::Transform* slot) {
            set.SetBrush(set.Brush(), slot, set.BrushTip());
          })
      .Field(
          "_brushTip", [](const ItemSets& set) { return set.BrushTip(); },
          [](ItemSets& set, engine::SpriteRenderer* tip) {
            set.SetBrush(set.Brush(), set.BrushSlot(), tip);
          });

  // The cheeks tool takes no fields from content, so it does not go through RegisterSlottedTool.
  types.RegisterComponent<MkCheeks>("MkCheeks");
  RegisterSlottedTool<MkLips>(types, "MkLips")
      .Field(
          "_cap", [](const MkLips& lips) { return lips.Cap(); },
          [](MkLips& lips, engine::SpriteRenderer* cap) { lips.SetCap(cap); });
  RegisterSlottedTool<MkEyes>(types, "MkEyes");
  RegisterSlottedTool<MkEyelash>(types, "MkEyelash");

  // The tools themselves are not a field of the kit; CheckKit gets them from `Tools()`. The
  // brush's base colour names its codec explicitly, while the other fields leave the choice to
  // their type.
  types.RegisterComponent<MakeupKit>("MakeupKit")
      .Field(
          "_btnNext", [](const MakeupKit& kit) { return kit.BtnNext(); },
          [](MakeupKit& kit, engine::GameObject* button) { kit.SetBtnNext(button); })
      .Field(
          "_btnBack", [](const MakeupKit& kit) { return kit.BtnBack(); },
          [](MakeupKit& kit, engine::GameObject* button) { kit.SetBtnBack(button); })
      .Field(
          "_animator", [](const MakeupKit& kit) { return kit.KitAnimator(); },
          [](MakeupKit& kit, engine::Animator* animator) { kit.SetAnimator(animator); })
      .Field(
          "_eyeLash", [](const MakeupKit& kit) { return kit.EyeLash(); },
          [](MakeupKit& kit, engine::SpriteRenderer* eyeLash) { kit.SetEyeLash(eyeLash); })
      .Field(
          "_brushSet", [](const MakeupKit& kit) { return kit.BrushSet(); },
          [](MakeupKit& kit, ItemSets* set) { kit.SetBrushSet(set); })
      .Field("_brushBaseColor", &MakeupKit::BrushBaseColor, &MakeupKit::SetBrushBaseColor,
             engine::ColorCodec{});
  // CheckKit takes the asset source as a third argument because it has to load the wardrobe to
  // compare the tools with it.
  types.AddValidator<MakeupKit>("MakeupKit", CheckKit);
}

}  // namespace game
