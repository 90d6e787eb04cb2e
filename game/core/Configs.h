#pragma once
// The game's shared vocabulary: the enumerations that several subsystems
// exchange, the numeric constants (render layers, camera distances, doll
// scales, counts) and the names of every key the player's state is kept under.
//
// Many enumerations are stored or used as indexes by value (scene build index,
// slot arrays, the sound clip table, saved furniture kinds), so every member
// has its number written out and the numbers must never change.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class Configs {
 public:
  Configs() = delete;

  // ---------------------------------------------------------------------------
  // Enumerations
  // ---------------------------------------------------------------------------

  // The scenes, loaded by this value as their build index.
  enum class SCENE_INDEX : int32_t {
    LOAD = 0,    // start-up scene: application manager, loading screen
    MAIN = 1,    // home and story scene (levels, diary, doll house entry)
    BATTLE = 2,  // fashion battle scene
  };

  // Direction of a panel slide.
  enum class SLIDE_DIRECTION : int32_t {
    LEFT_TO_RIGHT = 0,
    RIGHT_TO_LEFT = 1,
    DOWN_TO_UP = 2,
    UP_TO_DOWN = 3,
  };

  // How a doll-house furniture item is unlocked.
  enum class TYPE_LOCK : int32_t {
    NONE = 0,  // free
    ADS = 1,   // by watching a rewarded advertisement
    COIN = 2,  // by paying coins
  };

  // The 0/1 encoding of every flag kept in the store.
  enum class BOOLEAN : int32_t {
    FALSE = 0,
    TRUE = 1,
  };

  // Kind of a doll-house furniture item or catalogue.
  enum class TYPE_ITEM_DOLL_HOUSE : int32_t {
    BATH_TUB = 0,
    TOILET = 1,
    FACE_TUB = 2,
    MIRROR = 3,
    WALL = 4,
    BED = 5,
    DESK = 6,
    TEDDY = 7,
    LIGHT = 8,
    TABLE = 9,
    SOFA = 10,
    LAMP = 11,
    PICTURE = 12,
    HOUSE = 13,
    TOY = 14,
    TENT = 15,
    CARPET = 16,
    CABINET = 17,
    STOVE = 18,
    FRIDGE = 19,
    CHAIR = 20,
    PLANT = 21,
  };

  // Which setting a settings-panel button toggles.
  enum class SETTING_BUTTON : int32_t {
    MUSIC = 0,
    SOUND = 1,
    VIBRATE = 2,
    LANGUAGE = 3,
  };

  // State of one day cell of the daily reward calendar.
  enum class DAILY_BONUS_STATE : int32_t {
    UNAVAILABLE = 0,
    AVAILABLE = 1,
    CLAIMED = 2,
  };

  // Body slot of a doll where a wearable item or makeup goes; slot arrays are
  // indexed by it.
  enum class SLOT_ID : int32_t {
    HEAD = 0,
    HAIR = 1,
    EYES = 2,
    LIPS = 3,
    UPPER = 4,
    LOWER = 5,
    SHOE = 6,
    CHEEK = 7,
    PROP_CENTER = 8,
    PROP_LEFT = 9,
    PROP_RIGHT = 10,
    PROP_HAND = 11,
    INSHIRT = 12,
    OUTSHIRT = 13,
    EYELASH = 14,
    HAND = 15,
  };
  static constexpr int SLOT_ID_COUNT = 16;

  // Kind of makeup tool.
  enum class MAKE_UP_TYPE : int32_t {
    CHEEK = 0,
    LIPS = 1,
    LENS = 2,
    EYELASH = 3,
  };

  // Sound cue; the index into the sound manager's clip table, which is ordered
  // by these values.
  enum class SOUND_INDEX : int32_t {
    BUTTON = 0,
    FLIP = 1,
    HAND_MOVE = 2,
    ITEM_PICK_UP = 3,
    COIN = 4,
    SHAKE = 5,
    STAR = 6,
    DIP_BRUSH = 7,
    BRUSHING = 8,
    SPARKLE = 9,
    CAMERA = 10,
    SPIN = 11,
    ENTER_BATTLE = 12,
    SCORE_REVEAL = 13,
    SCORE_NORMAL = 14,
    SCORE_MEDIUM = 15,
    SCORE_HIGH = 16,
    STORY_UNLOCKED = 17,
    CONFETTI = 18,
    SCORE_PARTICLE = 19,
    LIPSTICK_OPEN = 20,
    LIPSTICK_CLOSE = 21,
    PAPER_TEAR = 22,
    ITEM_INSPECT = 23,
    PHOTO_PASTED = 24,
    SPIN_COMPLETED = 25,
    HAND_JIGGLE = 26,
    REWARD_APPEAR = 27,
  };
  // Number of clips the sound manager's table must hold.
  static constexpr int SOUND_INDEX_COUNT = 28;

  // Group of localized dialog texts; a dialog line is addressed by
  // (group, id).
  enum class LOCALIZE_TYPE : int32_t {
    SELECT = 0,  // doll-selection dialogs
    SCRIPTED_EVENT = 1,
    STORY = 2,
    EMOTE = 3,
    BATTLE = 4,
    STARTSTORY = 5,
  };

  // Kind of global event broadcast by the application manager.
  enum class EVENT_TYPE : int32_t {
    WIN = 0,
    RESET = 1,
    COIN_CHANGED = 2,
    AUDIO_CHANGED = 3,
    REMOTE_FETCHED = 4,
  };

  // Kind of an item set (page) of the fashion book.
  enum class SET_TYPE : int32_t {
    DEFAULT = 0,
    BRUSH = 1,
  };

  // ---------------------------------------------------------------------------
  // Render layers
  // ---------------------------------------------------------------------------

  // Everything worn by the doll; the doll camera renders it for photos.
  static constexpr int LAYER_MODEL = 3;
  // Makeup tools at rest.
  static constexpr int LAYER_3D = 7;
  // Items lying in the book or kit (not held, not worn).
  static constexpr int LAYER_2D = 8;
  // Whatever the hand carries, drawn above the doll; also the story photo.
  static constexpr int LAYER_3D_OVERLAY = 9;
  // Interface; a touch over this layer or LAYER_UI_OVERLAY is an interface
  // touch.
  static constexpr int LAYER_UI = 5;
  static constexpr int LAYER_UI_OVERLAY = 11;

  // ---------------------------------------------------------------------------
  // Numbers
  // ---------------------------------------------------------------------------

  static constexpr int TOTAL_STORY = 10;  // distinct stories in one cycle
  static constexpr int TOTAL_REWARD = 7;  // days in the daily reward calendar
  // Seconds: default camera move and the pause between end-of-story steps.
  static constexpr float TRANSITION_TIME = 0.75f;
  static constexpr float CAM_Z = -65.0f;                // main camera: story, book, battle
  static constexpr float CAM_Z_DAILY = -65.0f;          // the diary's camera
  static constexpr float MODEL_SCALE = 1.5f;            // a doll on stage
  static constexpr float MODEL_SCALE_SELECTED = 1.65f;  // a selected doll
  // Added to MODEL_SCALE_SELECTED while a doll stands on the tearing paper.
  static constexpr float MODEL_SCALE_BONUS = 0.02f;

  // The story (1..TOTAL_STORY) shown for a 1-based level: levels cycle
  // through the stories, so level 11 shows story 1 again. A level below 1
  // never comes from play; it is read as level 1.
  static constexpr int StoryIndexForLevel(int level) {
    if (level < 1) return 1;
    return (level - 1) % TOTAL_STORY + 1;
  }

  // ---------------------------------------------------------------------------
  // Storage keys, with the player data property that reads each
  // ---------------------------------------------------------------------------

  static constexpr std::string_view CURRENT_LEVEL = "Qira7_CurrentLevel";
  static constexpr std::string_view LEVEL = "Level";
  static constexpr std::string_view SELECTED_MODEL_INDEX = "SelectedModelIndex_Q7";
  static constexpr std::string_view BOOK_TUT_STAGE = "BookTutStage_Q7";
  static constexpr std::string_view COIN = "Coin";
  static constexpr std::string_view IS_SOUND = "IsSound";
  static constexpr std::string_view IS_MUSIC = "IsMusic";
  static constexpr std::string_view IS_VIBRATE = "IsVibrate";
  static constexpr std::string_view LANGUAGE_ID = "languageId";
  static constexpr std::string_view CHECK_LANGUAGE = "checkLanguage";
  static constexpr std::string_view STORY_CONSECUTIVE = "StoryConsecutive";
  static constexpr std::string_view BATTLE_CONSECUTIVE = "BattleConsecutive";
  static constexpr std::string_view LAST_SCENE = "LastScene";
  static constexpr std::string_view BATTLE_COUNT = "BattleCount";
  static constexpr std::string_view CURRENT_DIALOG_SET = "CurrentDialogSet";
  static constexpr std::string_view BATTLE_ADS = "Battle_Ads";
  static constexpr std::string_view LAST_RATE_LEVEL = "LastRateLevel";
  static constexpr std::string_view TIME_DAILY_REWARD = "TimeDailyReward";
  static constexpr std::string_view DAILY_REWARD_COUNT = "DailyRewardCount";
  static constexpr std::string_view NOTIFY_NEW_COLLECTION = "NotifyNewCollection";
  static constexpr std::string_view FIRST_SKIP = "first_skip";
  // An integer key that is exactly the unlock-list prefix with nothing after
  // it; this is why no furniture catalogue may have an empty name.
  static constexpr std::string_view CAPTURE_DOLL = "Unlock_";
  static constexpr std::string_view INDEX_UNLOCK_ROOM = "index_unlock";
  static constexpr std::string_view LEVEL_UNLOCK_NEXT_ROOM = "levelUnlockNextRoom";
  static constexpr std::string_view COUNT_OF_DOLL = "countOfDoll";
  // Prefixes, followed by a decimal index or a catalogue name.
  static constexpr std::string_view DOLL_IN_ROOM = "doll_in_room";                // + room 0..5
  static constexpr std::string_view COLLECTION_ITEM_DATA = "CollectionItemData";  // + slot
  static constexpr std::string_view PREFIX_DATA_UNLOCK = "Unlock_";  // + catalogue name

  // ---------------------------------------------------------------------------
  // Once-only keys (integer 1 once the named thing has happened). Most also
  // guard the analytics event of the same text, logged only the first time.
  // ---------------------------------------------------------------------------

  static constexpr std::string_view KEY_IS_FIRST_OPEN = "IsFirstOpen_Q7";
  static constexpr std::string_view KEY_IS_PLAYED = "IsPlayed_Q7";
  static constexpr std::string_view KEY_IS_RATED = "IsRated_Q7";
  static constexpr std::string_view KEY_IS_TUT_MAKEUP = "IsTutMakeup_Q7";
  static constexpr std::string_view KEY_IS_TUT_BATTLE = "IsTutBattle_Q7";
  static constexpr std::string_view KEY_IS_RECEIVED_FIRST_REWARD = "IsReceivedFirstReward";
  static constexpr std::string_view KEY_FAVOR_STORY = "Favor_story";
  static constexpr std::string_view KEY_FIRST_FINISH_DOLL = "First_finish_doll";
  static constexpr std::string_view KEY_FAVOR_BATTLE = "Favor_battle";
  static constexpr std::string_view KEY_FIRST_PAGE_FLIP = "First_page_flip";
  static constexpr std::string_view KEY_FIRST_ITEM_TAKE = "First_item_take";
  static constexpr std::string_view KEY_FIRST_ITEM_USE = "First_item_use";
  static constexpr std::string_view KEY_PURCHASE_SUCCESS = "Purchase_success";
  static constexpr std::string_view KEY_PURCHASE_BY_ADS = "Purchase_by_ads";
  static constexpr std::string_view KEY_CHEEK_TAP = "Cheek_tap";
  static constexpr std::string_view KEY_LIPSTICK_TAP = "Lipstick_tap";
  static constexpr std::string_view KEY_CHEEK_FINISH = "Cheek_finish";
  static constexpr std::string_view KEY_LIPSTICK_FINISH = "Lipstick_finish";
  static constexpr std::string_view KEY_DOLLHOUSE_TAP = "Dollhouse_tap";
  static constexpr std::string_view KEY_TUT_CLICK_HOUSE = "tutclickHouse";
  static constexpr std::string_view KEY_CLICK_DOLL_HOUSE = "click_doll_house";
  static constexpr std::string_view KEY_DOLLHOUSE_PLACE = "Dollhouse_place";
  static constexpr std::string_view KEY_COLLECTION_USE = "Collection_Use";
  // Once-only prefixes, followed by a decimal level, room or collection index.
  static constexpr std::string_view KEY_START_STORY_PREFIX = "Start_Story_";        // + level
  static constexpr std::string_view KEY_FINISH_STORY_PREFIX = "Finish_Story_";      // + level
  static constexpr std::string_view KEY_SKIP_STORY_PREFIX = "Skip_story_";          // + level
  static constexpr std::string_view KEY_DOLLHOUSE_BUY_PREFIX = "DollHouse_buy_";    // + room
  static constexpr std::string_view KEY_COLLECTION_DATA_PREFIX = "CollectionData";  // + index

  // A prefix followed by a decimal index, e.g. ("doll_in_room", 3) gives
  // "doll_in_room3".
  static std::string IndexedKey(std::string_view prefix, int index) {
    std::string key(prefix);
    key += std::to_string(index);
    return key;
  }
};

// The clip table is filled in cue order, so the last cue must be the last
// clip: REWARD_APPEAR (27) is the 28th.
static_assert(static_cast<int>(Configs::SOUND_INDEX::REWARD_APPEAR) + 1 ==
              Configs::SOUND_INDEX_COUNT);
static_assert(Configs::SOUND_INDEX_COUNT == 28);
static_assert(static_cast<int>(Configs::SLOT_ID::HAND) + 1 == Configs::SLOT_ID_COUNT);

}  // namespace game
