#pragma once
// Small stateless helpers shared across the game: number display, shuffling,
// the daily-reward clock and its time stamp, the pointer-over-interface test,
// layer setting, vibration and the network check.

#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"

namespace engine {
class Sprite;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class Utils {
 public:
  Utils() = delete;

  // How long Vibrate() runs the motor.
  static constexpr int VIBRATE_MILLISECONDS = 100;

  // --- Display ---------------------------------------------------------------------
  // Compact number for coin and score displays: plain from -999 to 999, else
  // thousands with up to one decimal ("1.5K"), beyond +-999 999 millions with
  // up to two ("1.23M"), beyond +-999 999 999 billions with up to three
  // ("2.5B"). Decimals are rounded half away from zero; trailing zeros and a
  // trailing point are dropped, so 999 999 shows as "1000K".
  static std::string FormatNumber(long long num);

  // The text with its first character upper-cased when it is an ASCII a-z;
  // everything else is left as it is.
  static std::string FormatPath(std::string_view input);

  // --- Pictures --------------------------------------------------------------------
  // World sprites made in code from a picture.
  static constexpr float SPRITE_PIXELS_PER_UNIT = 100.0f;
  // A sprite over the whole texture, pivot in the middle, 100 pixels per
  // unit; null for a null texture.
  static std::shared_ptr<engine::Sprite> ConvertToSprite(std::shared_ptr<engine::Texture> texture);

  // --- Shuffling -------------------------------------------------------------------
  // Shuffles in place with the game world's random source, so a seed repeats the
  // order: for each i but the last, swaps element i with one drawn from
  // [i, n).
  template <class T>
  static void Shuffle(std::span<T> ts);
  template <class T>
  static void Shuffle(std::vector<T>& ts) {
    Shuffle(std::span<T>(ts));
  }
  // The same shuffle, for the battle theme order.
  template <class T>
  static void ShuffleTheme(std::span<T> ts) {
    Shuffle(ts);
  }
  template <class T>
  static void ShuffleTheme(std::vector<T>& ts) {
    Shuffle(std::span<T>(ts));
  }

  // --- Daily reward clock ----------------------------------------------------------
  // Whether a daily reward can be claimed at `now` (local time): never once
  // the seven days of the cycle are claimed; the first reward of a cycle at
  // once; every further one on a later calendar day than the previous claim.
  // Only the date and time fields of `now` are read.
  // A damaged stamp reads as a claim long ago, so it never locks the player
  // out of the calendar.
  static bool CheckValidDailyBonus(const std::tm& now);
  static bool CheckValidDailyBonus();  // at the current local time
  // The time of the last claim as stored: `now` when nothing is stored, the
  // first day of 1970 when the stamp cannot be read (logged).
  static std::tm LastDailyClaim(const std::tm& now);
  // Whether `now` falls on a later calendar day than `earlier`, the year
  // included.
  static bool IsLaterCalendarDay(const std::tm& earlier, const std::tm& now);
  // Stores `now` as the time of the last claim.
  static void SetTimeStamp(const std::tm& now);
  static void SetTimeStamp();  // the current local time

  // The stored form of a local date and time: "MM/dd/yyyy HH:mm:ss", 24-hour
  // clock, the same in every language.
  static std::string FormatTimeStamp(const std::tm& time);
  // Reads that form back (one-digit month, day and hour are accepted too);
  // nothing when the text is not a valid date and time. The result has its
  // date, time, day of the week and day of the year set.
  static std::optional<std::tm> ParseTimeStamp(std::string_view text);
  // The game world's wall clock (which a run may start at a chosen moment),
  // or the system's when there is no game world.
  static std::tm LocalNow();

  // --- Device and input --------------------------------------------------------------
  // Whether the primary pointer is over an interface element (layer LAYER_UI
  // or LAYER_UI_OVERLAY), so world objects must ignore the press.
  static bool IsOverUI();
  // Gives `item`'s object, its children and their children `layer`; objects
  // three or more levels below keep theirs.
  static void SetLayer(engine::Transform& item, int layer);
  // A short buzz, when the player has vibration switched on.
  static void Vibrate();
  // True unless the device reports the network as not reachable.
  static bool CheckInternetConnection();

  // --- Stored flags ------------------------------------------------------------------
  static constexpr bool IntToBool(int input) { return input == 1; }
  static constexpr int BoolToInt(bool input) { return input ? 1 : 0; }
};

template <class T>
void Utils::Shuffle(std::span<T> ts) {
  const int n = static_cast<int>(ts.size());
  engine::Random& random = GameWorld::Get().random();
  for (int i = 0; i < n - 1; ++i) {
    const int j = random.Range(i, n);
    using std::swap;
    swap(ts[i], ts[j]);
  }
}

}  // namespace game
