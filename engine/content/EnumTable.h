#pragma once
// The names of an enumeration's values as content writes them
// ("clearFlags": "SolidColor"), registered once per enumeration.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct EnumTable {
  std::string typeName;
  std::vector<std::pair<std::string, int64_t>> values;

  const int64_t* Find(std::string_view valueName) const {
    for (const auto& [n, v] : values) {
      if (n == valueName) return &v;
    }
    return nullptr;
  }
  const std::string* NameOf(int64_t value) const {
    for (const auto& [n, v] : values) {
      if (v == value) return &n;
    }
    return nullptr;
  }
  // "A, B or C", for messages.
  std::string Names() const {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
      if (i > 0) text += i + 1 == values.size() ? " or " : ", ";
      text += values[i].first;
    }
    return text;
  }
};

}  // namespace engine
