#pragma once
// What the diary asks of the level around it, filled in by whoever places
// the diary (an empty link does nothing):
//   prepareNextStory  the story has been written and the player continues:
//                     the level advances and loads the next story
//   isSkip            the level skips its story; the diary's continue
//                     button then stays hidden

#include <functional>

namespace game {

struct DiaryLinks {
  std::function<void()> prepareNextStory;
  std::function<bool()> isSkip;
};

}  // namespace game
