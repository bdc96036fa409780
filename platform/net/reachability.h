#pragma once
// The phone's network-state check. A Linux host has no such plug-in and is
// always reachable; tests switch in a fake answer.
#include <optional>

namespace platform::net {

class NetworkState {
 public:
  // Any thread.
  static bool IsNetworkConnected();
  // A fixed answer until reset with nullopt (tests).
  static void SetFake(std::optional<bool> connected);
};

}  // namespace platform::net
