#pragma once
// The languages the game ships in, by the id the player's setting stores
// (UserData::LanguageId()) and per-language text lists are indexed by.

#include <array>
#include <optional>
#include <string_view>

namespace game::language {

inline constexpr int kEnglish = 0;
inline constexpr int kVietnamese = 1;
inline constexpr int kRussian = 2;
inline constexpr int kPortuguese = 3;
inline constexpr int kIndonesian = 4;
inline constexpr int kCount = 5;

// English names, for logs and messages.
inline constexpr std::array<std::string_view, kCount> kNames = {"English", "Vietnamese", "Russian",
                                                                "Portuguese", "Indonesian"};
inline constexpr std::string_view NameOf(int id) {
  return id >= 0 && id < kCount ? kNames[static_cast<size_t>(id)] : "another language";
}

// Two-letter codes, for the command line and the voice clips' folders.
inline constexpr std::array<std::string_view, kCount> kCodes = {"en", "vi", "ru", "pt", "id"};
inline constexpr std::optional<int> IdOfCode(std::string_view code) {
  for (int id = 0; id < kCount; ++id) {
    if (kCodes[static_cast<size_t>(id)] == code) return id;
  }
  return std::nullopt;
}

}  // namespace game::language
