#pragma once
// Which sets of the book need a finished page picture: the two pages shown
// (a set moving from one page to the other during a turn leaves its picture
// behind) and the two the turning sheet may carry next, the page a turn
// forward brings to the left (its left index + 2) and the one a turn back
// brings to the right (its right index - 2). Every other set of the book
// needs none until a turn brings it near, so the book keeps at most four
// pictures however many sets it holds.

#include <array>
#include <vector>

namespace game {

// The indexes (into the book's list of `count` sets, counted round it) of
// the sets that need a picture while `shown` are the left and right pages,
// each once, in ascending order.
std::vector<int> PagesWithPictures(std::array<int, 2> shown, int count);

}  // namespace game
