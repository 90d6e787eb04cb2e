/*
 * Wraps the four candidate indexes into the list, then sorts them so that unique can drop repeats.
 */
#include "game/book/PagesWithPictures.h"

#include <algorithm>

namespace game {

std::vector<int> PagesWithPictures(std::array<int, 2> shown, int count) {
  std::vector<int> pages;
  if (count <= 0) return pages;
  // A negative index leaves a negative remainder: -1 of 5 gives -1, then 4.
  const auto round = [count](int index) { return ((index % count) + count) % count; };
  for (const int index : {shown[0], shown[1], shown[0] + 2, shown[1] - 2}) {
    pages.push_back(round(index));
  }
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  return pages;
}

}  // namespace game
