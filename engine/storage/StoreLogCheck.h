#pragma once
// Whether the write-ahead log beside a store belongs to it.
//
// SQLite replays any well-formed "-wal" file it finds beside a database, even
// one copied there from another database, which would lay that database's
// pages over the player's. The store therefore gives each database an
// identity (its application id, chosen at random when the store is made) and
// makes every log it writes carry page 1, which holds that identity, in its
// first transaction. Read before SQLite opens the file: a log whose page size
// or identity differs from the database's is someone else's.

#include <filesystem>
#include <string>

namespace engine {

// Why the "-wal" file beside `database` is not that database's own log; empty
// when it is, when there is no log, or when there is nothing to compare (a
// database not yet written out, or made before stores had identities).
std::string ForeignLogProblem(const std::filesystem::path& database);

}  // namespace engine
