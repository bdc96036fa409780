#pragma once
// Stand-ins for the phone's sign-in services: sign-in with the platform
// maker's account, which this host does not offer, and the unique device
// identifier that a simulated account is keyed by.
#include <optional>
#include <string>

namespace platform::sdk {

struct PlatformSignIn {
  // Whether the platform offers sign-in with its maker's account; never here.
  static bool IsCurrentPlatformSupported() { return false; }
};

struct DeviceIdentity {
  // This host's machine id, or a fixed text when none can be read.
  static std::string UniqueDeviceIdentifier();
  // A fixed answer until reset with nullopt (tests).
  static void SetFake(std::optional<std::string> identifier);
};

}  // namespace platform::sdk
