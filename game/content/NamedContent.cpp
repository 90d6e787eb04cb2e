#include "game/content/NamedContent.h"

#include <fmt/format.h>

#include "game/core/Configs.h"

namespace game {

std::vector<std::string> ContentNamedByCode() {
  std::vector<std::string> paths;
  for (int story = 1; story <= Configs::TOTAL_STORY; ++story) {
    paths.push_back(fmt::format("Stories/Story{}", story));
  }
  return paths;
}

}  // namespace game
