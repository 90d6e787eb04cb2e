/*
 * Registers the TearLayout struct and the PaperTear component that is rigged from it. The chat
 * bubble, the doll's parent and placement, and the tear itself come in as separate fields through
 * setters. RigTear is called from the fields-set hook and not from a setter, because it needs the
 * finished layout: run sooner, it could rig the tear from values that content had not yet
 * replaced.
 */
#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/scripting/ChatBox.h"
#include "game/selection/PaperTear.h"
#include "game/selection/TearAnimation.h"

namespace game::scene_types {

void RegisterPaperTear(engine::ComponentRegistry& types) {
  types.RegisterStruct<TearLayout>("TearLayout")
      .Field("topPosition", &TearLayout::topPosition)
      .Field("bottomPosition", &TearLayout::bottomPosition)
      .Field("tearLineY", &TearLayout::tearLineY)
      .Field("halfWidth", &TearLayout::halfWidth);
  types.RegisterComponent<PaperTear>("PaperTear")
      .Field(
          "chatBox", [](const PaperTear& paper) { return paper.ChatBox(); },
          [](PaperTear& paper, ChatBox* bubble) { paper.SetChatBox(bubble); })
      .Field(
          "dollParent", [](const PaperTear& paper) { return paper.DollParent(); },
          [](PaperTear& paper, engine::Transform* parent) { paper.SetDollParent(parent); })
      .Field("dollPosition", &PaperTear::DollPosition, &PaperTear::SetDollPosition)
      .Field("dollScale", &PaperTear::DollScale, &PaperTear::SetDollScale)
      .Field("tear", &PaperTear::Tear, &PaperTear::SetTear)
      // The tear's clips are drawn from the layout (TearAnimation).
      .OnFieldsSet([](PaperTear& paper, engine::AssetSource&) { paper.RigTear(); });
}

}  // namespace game::scene_types
