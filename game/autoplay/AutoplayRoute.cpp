/*
 * Turns a written route into the list of steps to play, and steps back into text for messages. One
 * table, STEPS, pairs names with steps and serves both directions, so a new step needs its entry
 * there. ParseRoute cuts the text at its commas and stops at the first bad item, so its result
 * holds either steps or an error, not both.
 */
#include "game/autoplay/AutoplayRoute.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<std::string_view, RouteStep>, 6> STEPS{{
    {"story", RouteStep::Story},
    {"settings", RouteStep::Settings},
    {"daily", RouteStep::Daily},
    {"collection", RouteStep::Collection},
    {"house", RouteStep::House},
    {"battle", RouteStep::Battle},
}};

// Strips spaces and tabs alone; a line break stays in the name and makes it unknown.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<RouteStep> StepNamed(std::string_view name) {
  for (const auto& [known, step] : STEPS) {
    if (known == name) return step;
  }
  return std::nullopt;
}

}  // namespace

std::string_view NameOf(RouteStep step) {
  for (const auto& [name, known] : STEPS) {
    if (known == step) return name;
  }
  return "?";
}

std::string KnownRouteSteps() {
  std::string names;
  for (const auto& [name, step] : STEPS) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

RouteParse ParseRoute(std::string_view text) {
  RouteParse result;
  if (Trimmed(text).empty()) {
    result.error = fmt::format("the route is empty; name its steps ({})", KnownRouteSteps());
    return result;
  }
  size_t position = 1;
  while (true) {
    // Without a further comma, npos makes substr take the whole rest as the last item. A trailing
    // comma leaves an empty item, so "story," fails with "route step 2 is empty".
    const size_t comma = text.find(',');
    const std::string_view item = Trimmed(text.substr(0, comma));
    std::string_view name = item;
    int repeat = 1;
    if (const size_t star = item.find('*'); star != std::string_view::npos) {
      name = Trimmed(item.substr(0, star));
      const std::string_view count = Trimmed(item.substr(star + 1));
      const char* end = count.data() + count.size();
      // from_chars stops at the first character that is no digit, so comparing with the end
      // rejects "3x" and "2*3". A number too large for int comes back as an error.
      const auto [at, error] = std::from_chars(count.data(), end, repeat);
      if (count.empty() || error != std::errc() || at != end || repeat < 1 ||
          repeat > MAX_ROUTE_REPEAT) {
        result.error = fmt::format(
            "route step {} '{}': the repeat after * must be a whole "
            "number from 1 to {}",
            position, item, MAX_ROUTE_REPEAT);
        result.steps.clear();
        return result;
      }
    }
    if (name.empty()) {
      result.error = fmt::format("route step {} is empty", position);
      result.steps.clear();
      return result;
    }
    const std::optional<RouteStep> step = StepNamed(name);
    if (!step) {
      result.error =
          fmt::format("unknown route step '{}' (the steps are {})", name, KnownRouteSteps());
      result.steps.clear();
      return result;
    }
    // "story*3,settings" appends three Story entries, then one Settings.
    result.steps.insert(result.steps.end(), static_cast<size_t>(repeat), *step);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    ++position;
  }
  return result;
}

std::string DescribeRoute(std::span<const RouteStep> steps) {
  std::string text;
  for (const RouteStep step : steps) {
    if (!text.empty()) text += ", ";
    text += NameOf(step);
  }
  return text;
}

}  // namespace game
