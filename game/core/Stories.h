#pragma once
// The stories of one cycle and which a level shows.

namespace game::Configs {

inline constexpr int TOTAL_STORY = 10;  // distinct stories in one cycle

// The story (1..TOTAL_STORY) shown for a 1-based level: levels cycle
// through the stories, so level 11 shows story 1 again. A level below 1
// never comes from play; it is read as level 1.
constexpr int StoryIndexForLevel(int level) {
  if (level < 1) return 1;
  return (level - 1) % TOTAL_STORY + 1;
}

}  // namespace game::Configs
