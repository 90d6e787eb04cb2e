#pragma once
// The kinds of item set (page) of the fashion book.

#include <cstdint>

namespace game::Configs {

// Kind of an item set (page) of the fashion book.
enum class SET_TYPE : int32_t {
  DEFAULT = 0,
  BRUSH = 1,
};

}  // namespace game::Configs
