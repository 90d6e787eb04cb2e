/*
 * Moves fetched values into the player's store in two passes. The first follows the asset: it
 * looks up each variable, converts the value to the declared type, then stores it or notes why
 * not. The second follows the fetched names, to find those the asset does not list. Both passes
 * fill one report, whose problems are logged at the end.
 */
#include "services/remote_config/RemoteValueCopy.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <variant>

#include "engine/storage/KeyValueStore.h"
#include "services/log/ServicesLog.h"
#include "services/remote_config/RemoteConfigData.h"
#include "services/remote_config/RemoteValueText.h"

namespace services {

namespace {

// A text must be a number from its first to its last character: "45.9" gives 45.9, while "45 "
// leaves a space unread and is refused. from_chars also reads "inf" and "nan"; TruncateToInt turns
// those away later.
std::optional<double> NumberOf(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return number;
}

// The numbers 1 and 0 are refused here, although the store holds a flag in that form.
std::optional<bool> BoolOf(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return ParseBoolText(value.get_ref<const std::string&>());
  return std::nullopt;
}

// The value stored for `entry`, or the reason it is refused.
std::variant<int, std::string, std::monostate> Converted(const RemoteConfigData& entry,
                                                         const nlohmann::json& value) {
  // The alternative tells the caller what to do: an int (for NUMBER and BOOLEAN) or a string is
  // stored, monostate means refused.
  switch (entry.Type) {
    case DATA_TYPE::NUMBER:
      if (const std::optional<double> number = NumberOf(value)) {
        // 45.9 becomes 45, while 3000000000 is a number but does not fit an int, so it falls
        // through to the refusal.
        if (const std::optional<int> whole = TruncateToInt(*number)) return *whole;
      }
      return std::monostate{};
    case DATA_TYPE::BOOLEAN:
      if (const std::optional<bool> flag = BoolOf(value)) return *flag ? 1 : 0;
      return std::monostate{};
    case DATA_TYPE::STRING:
      if (value.is_string()) return value.get<std::string>();
      return std::monostate{};
  }
  return std::monostate{};
}

const char* TypeWord(DATA_TYPE type) {
  switch (type) {
    case DATA_TYPE::NUMBER:
      return "Number";
    case DATA_TYPE::BOOLEAN:
      return "Boolean";
    case DATA_TYPE::STRING:
      return "String";
  }
  return "?";
}

const char* Expected(DATA_TYPE type) {
  switch (type) {
    case DATA_TYPE::NUMBER:
      return "a number that fits 32 bits";
    case DATA_TYPE::BOOLEAN:
      return "true or false";
    case DATA_TYPE::STRING:
      return "a text";
  }
  return "?";
}

}  // namespace

RemoteCopyReport CopyRemoteValues(const VM_RemoteConfig& config, const RemoteValues& values,
                                  engine::KeyValueStore& store) {
  RemoteCopyReport report;
  // Keeps the loops below to named members; items() on an array would offer its indices as if they
  // were variable names.
  if (!values.is_object()) {
    report.problems.push_back("the remote values are not an object; nothing is copied");
    return report;
  }
  // Walking the asset rather than the values is what puts the copied names in asset order.
  for (const RemoteConfigData& entry : config.Data()) {
    const auto found = values.find(entry.VariableName);
    if (found == values.end()) continue;
    const auto converted = Converted(entry, *found);
    // Flags arrive here too, already turned into 1 or 0; only TypeWord tells them from numbers in
    // the log.
    if (const int* number = std::get_if<int>(&converted)) {
      store.SetInt(entry.VariableName, *number);
      ServicesLog::Info("Remote Config fetch success! variable: {}, value: {}, type {}",
                        entry.VariableName, *number, TypeWord(entry.Type));
    } else if (const std::string* text = std::get_if<std::string>(&converted)) {
      store.SetString(entry.VariableName, *text);
      ServicesLog::Info("Remote Config fetch success! variable: {}, value: {}, type String",
                        entry.VariableName, *text);
    } else {
      report.problems.push_back(fmt::format("{}: {} is not {}; it keeps its value",
                                            entry.VariableName, found->dump(),
                                            Expected(entry.Type)));
      // Skips the line that records the name as copied, and nothing has been written to the store
      // for this entry.
      continue;
    }
    report.copied.push_back(entry.VariableName);
  }
  // A refused value is not reported again here, since its name is in the asset. Unknown names
  // therefore follow the refused ones in problems.
  for (const auto& [name, value] : values.items()) {
    if (!config.Find(name)) {
      report.problems.push_back(
          fmt::format("{}: not a variable the game reads; it is ignored", name));
    }
  }
  for (const std::string& problem : report.problems) ServicesLog::Warn("Remote Config {}", problem);
  return report;
}

}  // namespace services
