#pragma once
// The player's own name on the battle's labels (the name spinner and the
// judging header), by language id.

#include <array>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 5> PLAYER_NAMES{"You", "Bạn", "Ты", "Você", "Kamu"};

}  // namespace game
