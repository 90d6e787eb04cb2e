#include "engine/core/DeviceServices.h"

#include <spdlog/spdlog.h>

namespace engine {

DeviceServices::~DeviceServices() = default;

void DeviceServices::Vibrate(int milliseconds) {
  spdlog::debug("Vibrate for {} ms requested; this device has no vibration motor", milliseconds);
}

bool DeviceServices::IsNetworkReachable() const {
  return true;
}

}  // namespace engine
