#pragma once
// The positions of the interface-text table (Localization/LocalizeData.json)
// that every part of the game shares: settings, connection, rating, rewards,
// the doll house and the general words. Code names a text by these, never by
// a bare number:
//
//   Localization::Instance()->GetStr(InterfaceTexts::RETRY)
//
// Texts of one screen only have their own small header beside that screen.
// Ranges kept for screens that bring their own texts: 60-79 the heads-up
// display, 80-99 the popups.

namespace game::InterfaceTexts {

inline constexpr int SETTINGS = 0;
inline constexpr int MUSIC = 1;
inline constexpr int SOUND = 2;
inline constexpr int VIBRATION = 3;
inline constexpr int LANGUAGE = 4;
inline constexpr int NO_INTERNET = 5;
inline constexpr int CHECK_CONNECTION = 6;
inline constexpr int RETRY = 7;
inline constexpr int ENJOY_THE_GAME = 8;
inline constexpr int TAP_A_STAR = 9;
inline constexpr int RATE = 10;
inline constexpr int UNLOCK = 11;
// The daily reward's caption, followed by a space and the day's number.
inline constexpr int DAY = 12;
inline constexpr int WATCH_AD_TO_UNLOCK = 13;
inline constexpr int STORY_COMPLETE = 14;
inline constexpr int CLAIM = 15;
inline constexpr int NO_THANKS = 16;
inline constexpr int REWARD = 17;
inline constexpr int FREE_REWARD = 18;
inline constexpr int BATTLE_WON = 19;
inline constexpr int NEXT_STORY = 20;
inline constexpr int BATTLE = 21;
inline constexpr int NO_AD_AVAILABLE = 22;
inline constexpr int DOLL_HOUSE = 23;
inline constexpr int SKIP = 24;
inline constexpr int BACK = 25;
inline constexpr int PLAY = 26;
inline constexpr int NOT_ENOUGH_COINS = 27;
inline constexpr int LATER = 28;
inline constexpr int WATCH_AD = 29;
inline constexpr int CLAIM_X3 = 30;
inline constexpr int CLAIM_X2 = 31;
inline constexpr int COINS = 32;
inline constexpr int TAP_TO_CONTINUE = 33;
inline constexpr int WELL_DONE = 34;
// 35-41: the selection screen and the book (SelectionTextIds.h, BookTextIds.h).
inline constexpr int STILL_NO_CONNECTION = 42;
inline constexpr int NEW_ITEM_UNLOCKED = 43;
inline constexpr int TRY_AGAIN = 44;
inline constexpr int FREE = 45;
inline constexpr int NEW = 46;
inline constexpr int COLLECTION = 47;
inline constexpr int DAILY_REWARD = 48;
inline constexpr int GRAND_PRIZE = 49;  // the seventh day's reward
inline constexpr int LOADING = 50;
// The doll house's rooms, in room order.
inline constexpr int ROOM_BEDROOM = 51;
inline constexpr int ROOM_LIVING_ROOM = 52;
inline constexpr int ROOM_KITCHEN = 53;
inline constexpr int ROOM_BATHROOM = 54;
inline constexpr int ROOM_GARDEN = 55;
inline constexpr int ROOM_DRESSING_ROOM = 56;
inline constexpr int NEXT = 57;
inline constexpr int DONE = 58;
inline constexpr int CLOSE = 59;

// The first position of each screen's own range, and the end of the table's
// shared part.
inline constexpr int SHARED_COUNT = 60;
inline constexpr int HUD_FIRST = 60;
inline constexpr int POPUPS_FIRST = 80;

}  // namespace game::InterfaceTexts
