#pragma once
// The persistent store of named integers and strings that player state and
// settings live in.
//
// Every set is on disk when it returns (or, when writes are held, at the end
// of the frame), so a crash or a killed app loses nothing already committed. The whole store is
// also held in memory and read from there, so a store that can no longer be written (a full disk, a
// file made read-only) still plays on: sets keep working for the session, and the log says once
// that progress is not being saved.
//
// A damaged store never stops the game: it is moved aside (kept, for support
// to look at), every entry that can still be read from it is carried over,
// and the game goes on with that. Use it from the main thread only.

#include <filesystem>
#include <map>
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
  // throws for a bad file:
  // - one that fails its integrity check, has another table layout than the
  //   store's own, or has a write-ahead log from another database beside it
  //   is renamed to "<name>.corrupt-<YYYYMMDD-HHMMSS>" (its journals beside
  //   it; a foreign log as "<that name>.foreign-wal") and replaced by a fresh
  //   store holding every entry that could still be read from it;
  // - a sound one that cannot be written is read and played from memory;
  // - when no store can be made at that path the result lives in memory only.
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

  // From now on, writes are held in one open transaction until
  // CommitWrites() puts them on disk together, with one sync instead of one
  // per write. The runtime does so at the end of every frame, so a crash
  // loses at most the frame in progress. The destructor commits what is held.
  void HoldWritesUntilCommit() { holdWrites_ = true; }
  void CommitWrites();

  // The file the store was read from; empty when it lives in memory, which
  // includes the fallback when no file could be used.
  const std::filesystem::path& file() const { return file_; }
  // Whether sets still reach the file: false in memory, for a file that
  // cannot be written, and from the first write that failed on.
  bool saving() const { return connection_ != nullptr; }

 private:
  struct Connection;  // the open database and its prepared statements
  using Value = std::variant<int, std::string>;

  KeyValueStore(std::filesystem::path file, std::unique_ptr<Connection> connection,
                std::map<std::string, Value, std::less<>> entries);
  // Runs one write on the file; when it fails, stops saving for the session.
  template <class Write>
  void Persist(std::string_view what, Write&& write);
  void StopSaving(std::string_view what, int code);

  std::filesystem::path file_;
  std::unique_ptr<Connection> connection_;  // null once nothing more is saved
  std::map<std::string, Value, std::less<>> entries_;
  bool holdWrites_ = false;
};

}  // namespace engine
