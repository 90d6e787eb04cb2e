#pragma once
// The languages the game ships in, by the id the player's setting stores
// (UserData::LanguageId()) and per-language text lists are indexed by.

#include <array>
#include <optional>
#include <string_view>

namespace game::language {

inline constexpr int ENGLISH = 0;
inline constexpr int VIETNAMESE = 1;
inline constexpr int RUSSIAN = 2;
inline constexpr int PORTUGUESE = 3;
inline constexpr int INDONESIAN = 4;
inline constexpr int COUNT = 5;

// English names, for logs and messages.
inline constexpr std::array<std::string_view, COUNT> NAMES = {"English", "Vietnamese", "Russian",
                                                              "Portuguese", "Indonesian"};
inline constexpr std::string_view NameOf(int id) {
  return id >= 0 && id < COUNT ? NAMES[static_cast<size_t>(id)] : "another language";
}

// Two-letter codes, for the command line and the voice clips' folders.
inline constexpr std::array<std::string_view, COUNT> CODES = {"en", "vi", "ru", "pt", "id"};
inline constexpr std::optional<int> IdOfCode(std::string_view code) {
  for (int id = 0; id < COUNT; ++id) {
    if (CODES[static_cast<size_t>(id)] == code) return id;
  }
  return std::nullopt;
}

}  // namespace game::language
