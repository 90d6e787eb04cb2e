#pragma once
// Where the remote values come from. A fetch answers once, on the main loop,
// with the values the source holds by variable name (a JSON object, each
// value as the source wrote it), or with nothing when no values could be
// fetched; the game then runs on the asset's defaults and on what earlier
// runs stored.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace services {

using RemoteValues = nlohmann::json;  // an object: variable name -> value

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;

  virtual void Fetch(std::function<void(std::optional<RemoteValues>)> onFetched) = 0;
};

}  // namespace services
