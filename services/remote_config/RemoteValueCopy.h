#pragma once
// Copies fetched remote values into the player's store, each under its
// variable's own name, in the order the asset lists the variables:
//   NUMBER   a JSON number, or a text holding one, stored as an int truncated
//            toward zero (45.9 -> 45, -2.5 -> -2)
//   BOOLEAN  true / false, or the text "true" / "false" in any letter case,
//            stored as 1 / 0
//   STRING   a text, stored as it is
// A variable the values do not hold is left alone, and so is one whose value
// has the wrong type (reported): it keeps what it had, which is the asset's
// default unless an earlier fetch stored a value. Names the asset does not
// list are reported and ignored.

#include <string>
#include <vector>

#include "services/remote_config/RemoteConfigService.h"

namespace engine {
class KeyValueStore;
}

namespace services {

class VM_RemoteConfig;

struct RemoteCopyReport {
  std::vector<std::string> copied;    // variable names, in asset order
  std::vector<std::string> problems;  // one line per refused or unknown value
};

RemoteCopyReport CopyRemoteValues(const VM_RemoteConfig& config, const RemoteValues& values,
                                  engine::KeyValueStore& store);

}  // namespace services
