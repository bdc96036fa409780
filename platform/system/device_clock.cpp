#include "platform/system/device_clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <vector>

namespace platform {
namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

SystemDeviceClock& SystemClock() {
  static SystemDeviceClock clock;
  return clock;
}

std::atomic<const IDeviceClock*> g_current{nullptr};

// Every installed clock stays alive for the process, so a reader that fetched
// the pointer just before a swap never sees a freed object.
std::mutex g_keepMutex;
std::vector<std::shared_ptr<IDeviceClock>>& KeepAlive() {
  static std::vector<std::shared_ptr<IDeviceClock>> clocks;
  return clocks;
}

}  // namespace

int64_t SystemDeviceClock::UtcNowTicks() const {
  using namespace std::chrono;
  const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return kUnixEpochTicks + since / 100;
}

TimeSpan SystemDeviceClock::LocalOffset(int64_t utcTicks) const {
  const std::time_t t = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond);
  std::tm local{};
  if (!localtime_r(&t, &local)) return {};
  return TimeSpan::FromSeconds(local.tm_gmtoff);
}

const IDeviceClock& DeviceClock::Current() {
  const IDeviceClock* clock = g_current.load(std::memory_order_acquire);
  return clock ? *clock : SystemClock();
}

void DeviceClock::Install(std::shared_ptr<IDeviceClock> clock) {
  std::lock_guard lock(g_keepMutex);
  g_current.store(clock.get(), std::memory_order_release);
  if (clock) KeepAlive().push_back(std::move(clock));
}

DateTime DeviceClock::Now() { return UtcNow().ToLocalTime(); }

}  // namespace platform
