// The battle's data assets: the themes the roller draws, the lines the
// dolls say before they are judged and the opponents' names.

#include <fmt/format.h>

#include "engine/content/AssetSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ListCodec.h"
#include "game/battle/BattleDialogSO.h"
#include "game/battle/OpponentNames.h"
#include "game/battle/ThemeDataSO.h"
#include "game/content/ArtSpriteCodec.h"
#include "game/content/GameContentTypes.h"
#include "game/localization/Languages.h"
#include "game/localization/StaticTextSO.h"
#include "game/wardrobe/WardrobeData.h"

namespace game {
namespace {

using ThemeSpriteList = engine::ListCodec<ArtSpriteIdCodec>;

// A theme is the player's book when chosen and the bot's wardrobe when not:
// its sets must be the wardrobe's, and every doll needs a preview of it.
void CheckTheme(const ThemeDataSO& theme, engine::ValidationReport& report,
                engine::AssetSource* source) {
  if (theme.Background().empty()) report.Error("_bg", "a theme needs its background");
  if (theme.ItemSets().empty()) report.Error("_itemSets", "a theme needs at least one item set");
  // With no source `wardrobe` stays null and the checks that need it are skipped, while the rest
  // still run. `loaded` must stay in scope as long as `wardrobe` is used, since it holds the asset
  // that the pointer refers to.
  engine::LoadResult<engine::DataAsset> loaded;
  if (source) loaded = source->LoadDataAsset(WardrobeData::RESOURCE_PATH);
  const auto* wardrobe = dynamic_cast<const WardrobeData*>(loaded.asset.get());
  if (wardrobe) {
    for (size_t i = 0; i < theme.ItemSets().size(); ++i) {
      const std::string& id = theme.ItemSets()[i];
      if (!wardrobe->FindSet(id)) {
        report.Error(fmt::format("_itemSets[{}]", i),
                     fmt::format("no item set \"{}\" in {}", id, WardrobeData::RESOURCE_PATH));
      }
    }
    // Only too few previews are an error: with 4 dolls, 3 previews are reported and 5 pass.
    if (theme.Preview().size() < wardrobe->dolls.size()) {
      report.Error("_preview", fmt::format("{} previews for {} dolls: every doll needs one",
                                           theme.Preview().size(), wardrobe->dolls.size()));
    }
  }
  // This needs no wardrobe, so empty pictures are found even when there is nothing to compare the
  // count with.
  for (size_t i = 0; i < theme.Preview().size(); ++i) {
    if (theme.Preview()[i].empty()) {
      report.Error(fmt::format("_preview[{}]", i), "an empty preview picture");
    }
  }
  // The name is the path of a text asset, not the text itself. Being empty is an error in any
  // case, but what the path leads to can be checked only with a source. An asset that is null
  // fails the cast just as one of another type does, and both get the same message.
  if (theme.Name().empty()) {
    report.Error("_name", "a theme needs its name (a StaticTextSO)");
  } else if (source) {
    engine::LoadResult<engine::DataAsset> name = source->LoadDataAsset(theme.Name());
    if (!dynamic_cast<const StaticTextSO*>(name.asset.get())) {
      report.Error("_name", fmt::format("\"{}\" is not a StaticTextSO", theme.Name()));
    }
  }
}

// A line's place in the list is its language number, so text and voices must each hold exactly
// `language::COUNT` entries. The two sizes are checked separately, and both can be reported in one
// run.
void CheckDialog(const BattleDialogSO& dialog, engine::ValidationReport& report) {
  const size_t count = static_cast<size_t>(language::COUNT);
  if (dialog.TextData().size() != count) {
    report.Error("_textData", fmt::format("{} lines; it needs one per language ({})",
                                          dialog.TextData().size(), count));
  }
  if (dialog.AudioClipData().size() != count) {
    report.Error("_audioClipData", fmt::format("{} voices; it needs one per language ({})",
                                               dialog.AudioClipData().size(), count));
  }
  // Only the text is checked entry by entry, and an empty line is reported with its language's
  // name; voices are only counted.
  for (size_t i = 0; i < dialog.TextData().size(); ++i) {
    if (dialog.TextData()[i].empty()) {
      report.Error(fmt::format("_textData[{}]", i),
                   fmt::format("the {} line is empty", language::NameOf(static_cast<int>(i))));
    }
  }
}

// The number of names must equal `OpponentNames::COUNT` exactly, and an empty name is reported at
// its own index.
void CheckNames(const OpponentNames& names, engine::ValidationReport& report) {
  if (names.names.size() != OpponentNames::COUNT) {
    report.Error("names", fmt::format("{} names; the spinner draws from {}", names.names.size(),
                                      OpponentNames::COUNT));
  }
  for (size_t i = 0; i < names.names.size(); ++i) {
    if (names.names[i].empty()) report.Error(fmt::format("names[{}]", i), "an empty name");
  }
}

}  // namespace

// The background and the previews are read through ArtSpriteIdCodec, which loads each picture
// while decoding. That is why CheckTheme tests those ids only for being empty and never loads a
// picture itself.
void RegisterBattleContentTypes(engine::ComponentRegistry& types) {
  types.RegisterDataAsset<ThemeDataSO>("ThemeDataSO")
      .Field("_bg", &ThemeDataSO::Background, &ThemeDataSO::SetBackground, ArtSpriteIdCodec{})
      .Field("_itemSets", &ThemeDataSO::ItemSets, &ThemeDataSO::SetItemSets)
      .Field("_preview", &ThemeDataSO::Preview, &ThemeDataSO::SetPreview, ThemeSpriteList{})
      .Field("_position", &ThemeDataSO::Position, &ThemeDataSO::SetPosition)
      .Field("_name", &ThemeDataSO::Name, &ThemeDataSO::SetName);
  types.AddValidator<ThemeDataSO>("ThemeDataSO", CheckTheme);
  types.RegisterDataAsset<BattleDialogSO>("BattleDialogSO")
      .Field("_textData", &BattleDialogSO::TextData, &BattleDialogSO::SetTextData)
      .Field("_audioClipData", &BattleDialogSO::AudioClipData, &BattleDialogSO::SetAudioClipData)
      .Field("_isPlayer", &BattleDialogSO::IsPlayer, &BattleDialogSO::SetIsPlayer);
  types.AddValidator<BattleDialogSO>("BattleDialogSO", CheckDialog);
  // `names` is a plain data member, so one member pointer serves for both reading and writing.
  types.RegisterDataAsset<OpponentNames>("OpponentNames").Field("names", &OpponentNames::names);
  types.AddValidator<OpponentNames>("OpponentNames", CheckNames);
}

}  // namespace game
