#pragma once
// The kinds of makeup tool.

#include <cstdint>

namespace game::Configs {

// Kind of makeup tool.
enum class MAKE_UP_TYPE : int32_t {
  CHEEK = 0,
  LIPS = 1,
  LENS = 2,
  EYELASH = 3,
};

}  // namespace game::Configs
