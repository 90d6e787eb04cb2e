#pragma once
// The persistent store of named integers and strings that player state and
// settings live in.
//
// Every set is on disk when it returns, so a crash or a killed app loses
// nothing already set. A damaged store never stops the game: it is moved aside
// (kept, for support to look at) and the game starts with a fresh, empty one.
// Use it from the main thread only.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class KeyValueStore {
 public:
  // Opens the store in file, creating it and its folder if needed. Never
  // throws for a bad file: an unreadable one is renamed to
  // "<name>.corrupt-<YYYYMMDD-HHMMSS>" and replaced by an empty store, and if
  // no store can be made at that path the result lives in memory only.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
  // A store that is never written to disk, for tests and tools.
  static std::unique_ptr<KeyValueStore> InMemory();

  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  ~KeyValueStore();

  // A key holds one int or one string; setting it replaces both value and
  // type. Reading a missing key, or one holding the other type, gives the
  // default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  void SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Every entry, sorted by key (byte order), for the --dump-prefs tool.
  struct Entry {
    std::string key;
    std::variant<int, std::string> value;
  };
  std::vector<Entry> All() const;
  // One JSON object sorted by key: integers as numbers, strings as strings.
  nlohmann::json ToJson() const;

  // The file the store lives in; empty when it lives in memory, which
  // includes the fallback when no file could be used.
  const std::filesystem::path& file() const { return file_; }

 private:
  struct Connection;  // the open database and its prepared statements

  KeyValueStore(std::filesystem::path file, std::unique_ptr<Connection> connection);

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;
};

}  // namespace engine
