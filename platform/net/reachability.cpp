#include "platform/net/reachability.h"

#include <atomic>

namespace platform::net {
namespace {
// 0: no fake, 1: fake disconnected, 2: fake connected.
std::atomic<int> fake{0};
}  // namespace

bool NetworkState::IsNetworkConnected() { return fake.load(std::memory_order_acquire) != 1; }

void NetworkState::SetFake(std::optional<bool> connected) {
  fake.store(connected ? (*connected ? 2 : 1) : 0, std::memory_order_release);
}

}  // namespace platform::net
