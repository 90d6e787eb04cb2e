// The battle scene's own components: its controller with the scene objects
// it drives, and the set-up that builds the dressing stage and places the
// screens around it; and the check that the theme roller draws only themes
// there are.

#include <fmt/format.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/BattleSetup.h"
#include "game/battle/BattleController.h"
#include "game/battle/ThemeDataSO.h"
#include "game/battle/ThemeRandomize.h"
#include "game/content/GameContentTypes.h"
#include "game/localization/StaticText.h"

namespace game {
namespace {

using BattlePrefabSlot = std::shared_ptr<const engine::Prefab> BattlePrefabs::*;

// Ties a content field's name to the member of BattlePrefabs it fills. The slot is a pointer to
// member, not to an object, so one row serves every BattleSetup.
struct BattlePlacedPrefab {
  const char* field;
  BattlePrefabSlot slot;
};

// Both the registration and the validation of BattleSetup run over this table, so adding a row
// gives a prefab its content field and makes it required at once. The name serves as the key in
// content and as the place shown in an error.
const BattlePlacedPrefab BATTLE_PREFABS[] = {
    {"hand", &BattlePrefabs::hand},
    {"tutorialHand", &BattlePrefabs::tutorialHand},
    {"fashionBook", &BattlePrefabs::fashionBook},
    {"emoteBubble", &BattlePrefabs::emoteBubble},
    {"doll", &BattlePrefabs::doll},
    {"itemSetPage", &BattlePrefabs::itemSetPage},
    {"pageItem", &BattlePrefabs::pageItem},
    {"themeRoller", &BattlePrefabs::themeRoller},
    {"bgSplitLeft", &BattlePrefabs::bgSplitLeft},
    {"bgSplitRight", &BattlePrefabs::bgSplitRight},
    {"battleHeader", &BattlePrefabs::battleHeader},
    {"battleResult", &BattlePrefabs::battleResult},
    {"scoreBoard", &BattlePrefabs::scoreBoard},
};

// Every theme number the roller can draw (one per emblem) needs its theme.
void CheckRollerThemes(const ThemeRandomize& roller, engine::ValidationReport& report,
                       engine::AssetSource* source) {
  // Whether a theme exists can be told only by loading it, so without a source there is nothing to
  // check.
  if (!source) return;
  // Theme numbers start at 0: a roller with 6 emblems needs themes 0 to 5.
  const size_t emblems = roller.listTheme().size();
  for (size_t theme = 0; theme < emblems; ++theme) {
    const std::string path = ThemeDataSO::PathOf(static_cast<int>(theme));
    const engine::LoadResult<engine::DataAsset> loaded = source->LoadDataAsset(path);
    // A null asset and an asset of another type both fail this cast, and each bad number is
    // reported on its own.
    if (!dynamic_cast<const ThemeDataSO*>(loaded.asset.get())) {
      report.Error(
          fmt::format("_listTheme[{}]", theme),
          fmt::format("the roller can draw theme {}, but \"{}\" is no ThemeDataSO", theme, path));
    }
  }
}

// A pair of references (left, right) is written as a list of two.
template <class T>
auto PairGetter(std::array<engine::Handle<T>, 2> BattleController::*pair) {
  // The lambda keeps the pointer to member by value, so one template serves all the paired fields
  // whatever their element type. The list it makes is a copy of the two handles, in the array's
  // order.
  return [pair](const BattleController& battle) {
    return std::vector<engine::Handle<T>>((battle.*pair).begin(), (battle.*pair).end());
  };
}

template <class T>
auto PairSetter(std::array<engine::Handle<T>, 2> BattleController::*pair) {
  return [pair](BattleController& battle, std::vector<engine::Handle<T>> list) {
    // Both sides are written every time, so a short list clears the side it leaves out, and
    // entries past the second are ignored: [a] gives {a, null} and [a, b, c] gives {a, b}.
    for (size_t i = 0; i < 2; ++i) (battle.*pair)[i] = i < list.size() ? list[i] : nullptr;
  };
}

}  // namespace

void RegisterBattleSceneContentTypes(engine::ComponentRegistry& types) {
  types.RegisterComponent<BattleController>("BattleController")
      .Field("selectedBg", &BattleController::selectedBg)
      .Field("botNameUI", &BattleController::botNameUI)
      .Field("playerName", PairGetter(&BattleController::playerName),
             PairSetter(&BattleController::playerName))
      .Field("textSelectColor", &BattleController::textSelectColor)
      .Field("textFindOpponent", &BattleController::textFindOpponent)
      .Field("previewSprite", PairGetter(&BattleController::previewSprite),
             PairSetter(&BattleController::previewSprite))
      .Field("themeName", PairGetter(&BattleController::themeName),
             PairSetter(&BattleController::themeName))
      .Field("previewGroup", &BattleController::previewGroup)
      .Field("light", PairGetter(&BattleController::light), PairSetter(&BattleController::light));
  // Only the check is attached here; the roller's fields are not described in this function.
  types.AddValidator<ThemeRandomize>("ThemeRandomize", CheckRollerThemes);

  // The field table is kept by reference because the prefab fields are added in a loop, which a
  // single chain of calls could not do.
  auto& setup = types.RegisterComponent<BattleSetup>("BattleSetup");
  setup.Field("mainCamera", &BattleSetup::mainCamera);
  setup.Field("controller", &BattleSetup::controller);
  for (const BattlePlacedPrefab& placed : BATTLE_PREFABS) {
    // The lambdas are kept by the field table and run after this loop has ended, so they capture
    // the member pointer by value.
    const BattlePrefabSlot slot = placed.slot;
    setup.Field(
        placed.field, [slot](const BattleSetup& battle) { return battle.prefabs.*slot; },
        [slot](BattleSetup& battle, std::shared_ptr<const engine::Prefab> prefab) {
          // The parameter is the setter's own shared pointer, so moving it passes on its share of
          // the prefab without another count.
          battle.prefabs.*slot = std::move(prefab);
        });
  }
  setup.Field("scoreBoardPlaces", &BattleSetup::scoreBoardPlaces);
  // The source is not a content field. The set-up is given its address once its fields are set, as
  // a plain pointer without ownership, so the source has to live as long as the set-up uses it.
  setup.OnFieldsSet(
      [](BattleSetup& battle, engine::AssetSource& source) { battle.assets = &source; });
  // Nothing stops at the first fault: a set-up with no camera and two empty prefabs gives three
  // errors in one run, each under its own field name.
  types.AddValidator<BattleSetup>(
      "BattleSetup", [](const BattleSetup& battle, engine::ValidationReport& report) {
        if (!battle.mainCamera) report.Error("mainCamera", "the battle needs the main camera");
        if (!battle.controller) report.Error("controller", "the battle needs its controller");
        for (const BattlePlacedPrefab& placed : BATTLE_PREFABS) {
          if (!(battle.prefabs.*placed.slot)) {
            report.Error(placed.field, "the battle needs this prefab");
          }
        }
        // The places of both sides are in one flat list, and the size must match exactly. If
        // `SHOWN_MARKS` were 3, the list would need 6 places, and 5 or 7 would be reported.
        if (battle.scoreBoardPlaces.size() != 2 * BattleScoring::SHOWN_MARKS) {
          report.Error("scoreBoardPlaces",
                       fmt::format("{} board places; the judging shows {} marks per side",
                                   battle.scoreBoardPlaces.size(), BattleScoring::SHOWN_MARKS));
        }
      });
}

}  // namespace game
