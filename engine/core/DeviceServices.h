#pragma once
// The bridge to the phone's own services that the game uses: the vibration
// motor, the network reachability query and the languages the player set
// the device to.
//
// This base class is the desktop implementation. Platform builds and tests
// derive from it and install theirs with Runtime::SetDevice.

#include <string>
#include <vector>

namespace engine {

class DeviceServices {
 public:
  DeviceServices() = default;
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;
  virtual ~DeviceServices();

  // Runs the vibration motor for the given time. The desktop has no motor, so
  // the request is only logged at debug level.
  virtual void Vibrate(int milliseconds);

  // Whether any carrier or local network is reachable. The desktop build is
  // offline-first and never blocks play on the network, so it always answers
  // true.
  virtual bool IsNetworkReachable() const;

  // The device's languages, most preferred first, as locale names ("pt_BR",
  // "vi", "en-US"): the system's preferred locales, else the LANG variable
  // of the environment; empty when neither says.
  virtual std::vector<std::string> PreferredLanguages() const;
};

}  // namespace engine
