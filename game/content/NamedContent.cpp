#include "game/content/NamedContent.h"

#include <fmt/format.h>

#include "game/app/GameSetup.h"
#include "game/battle/OpponentNames.h"
#include "game/battle/ThemeDataSO.h"
#include "game/collection/CollectionUnlocks.h"
#include "game/collection/ShowCollection.h"
#include "game/core/LoadingArt.h"
#include "game/core/Stories.h"
#include "game/daily/ShowDailyReward.h"
#include "game/hand/HandSkinSet.h"
#include "game/level/EmoteLines.h"
#include "game/level/StoryLoader.h"
#include "game/localization/BoxChatPath.h"
#include "game/localization/FontSlots.h"
#include "game/localization/LanguageList.h"
#include "game/selection/SelectionTextIds.h"
#include "game/services/ServicesContentTypes.h"
#include "game/ui/popups/ViewRouter.h"
#include "game/wardrobe/WardrobeData.h"
#include "services/remote_config/RemoteConfigData.h"

namespace game {

std::vector<std::string> ContentNamedByCode() {
  std::vector<std::string> paths;
  for (int story = 1; story <= Configs::TOTAL_STORY; ++story) {
    paths.push_back(StoryLoader::PathOf(story));
  }
  // The scenes by build index (game/app/GameSetup.h) and the object
  // manager's templates the main scene names.
  for (std::string_view scene : {LOADING_SCENE_PATH, MAIN_SCENE_PATH, BATTLE_SCENE_PATH}) {
    paths.emplace_back(scene);
  }
  // The level's pieces (the main scene names them too; listed so that a
  // broken one is reported even when the scene itself is the problem).
  for (const char* name : {"Hand", "TutorialHand", "FashionBook", "EmoteBubble", "ChatBubble",
                           "Doll", "SelectionScreen", "PaperSheet1", "PaperSheet2", "PaperSheet3",
                           "ItemSetPage", "PageItem", "Diary", "DollPhoto", "DollHouse"}) {
    paths.push_back(fmt::format("Prefabs/{}", name));
  }
  for (const char* name :
       {"Outline", "Silhouette", "PriceTag", "IconAds", "SparkingTrail", "DollSparklingBox",
        "DollSparklingBoxSmall", "EffDollHouse", "DollEquip", "EffHaha", "EffLove"}) {
    paths.push_back(fmt::format("Templates/{}", name));
  }
  paths.emplace_back(FontSlots::RESOURCE_PATH);      // the font of each language
  paths.emplace_back(LanguageList::RESOURCE_PATH);   // the interface texts
  paths.push_back(std::string(EMOTE_FOLDER) + "/");  // the doll's comments in the book
  // The selection screen's dialog after the tear and its captions.
  for (int line : SelectionTextIds::DIALOG_LINES) {
    paths.push_back(BoxChatPath(Configs::LOCALIZE_TYPE::SELECT, line, 0));
  }
  paths.emplace_back(SelectionTextIds::TAP_HINT);
  paths.emplace_back(SelectionTextIds::SWIPE_HINT);
  // The wardrobe the book and the dolls are built from, the hand's skins,
  // and the pictures and fonts the screens load by path.
  paths.emplace_back(WardrobeData::RESOURCE_PATH);
  paths.emplace_back(HandSkinSet::RESOURCE_PATH);
  // The interface's popup views.
  for (const std::string& view : ViewRouter::TemplatePaths()) paths.push_back(view);
  // The reward calendar and the collection of outfit packs.
  paths.emplace_back(daily::VIEW_PATH);
  paths.emplace_back(collection::VIEW_PATH);
  paths.emplace_back(collection::TABLE_PATH);
  paths.emplace_back("Views/DollHouseScene");  // the doll house's furnishing panel
  // The battle's themes (every number the roller can draw) and opponents.
  for (int theme = 0; theme < ThemeDataSO::THEME_COUNT; ++theme) {
    paths.push_back(ThemeDataSO::PathOf(theme));
  }
  paths.emplace_back(OpponentNames::RESOURCE_PATH);
  // The services kit's advertisement cards and consent dialog.
  for (const std::string& path : ServicesContentPaths()) paths.push_back(path);
  // The remote variables the game reads, with their defaults.
  paths.emplace_back(services::VM_RemoteConfig::RESOURCE_PATH);
  for (const auto& named : {LoadingArt::PicturePaths()}) {
    paths.insert(paths.end(), named.begin(), named.end());
  }
  return paths;
}

}  // namespace game
