#pragma once
// The bridge to the phone's own services that the game uses: the vibration
// motor and the network reachability query.
//
// This base class is the desktop implementation. Platform builds and tests
// derive from it and install theirs with Runtime::SetDevice.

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
};

}  // namespace engine
