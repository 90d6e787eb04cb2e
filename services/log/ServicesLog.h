#pragma once
// The services kit's lines in the log, each led by the kit's mark so that
// they can be told from the game's own:
//
//   ServicesLog::Warn("Fetching Remote Config Data Key {} not found!", key);
//   -> "====> Velmora SDK: Fetching Remote Config Data Key Skip_Stroy not found!"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <string_view>
#include <utility>

namespace services {

struct ServicesLog {
  static constexpr std::string_view PREFIX = "====> Velmora SDK: ";

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::info("{}{}", PREFIX, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warn(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::warn("{}{}", PREFIX, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    spdlog::error("{}{}", PREFIX, fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace services
