/*
 * Supplies the current time and zone offset from the system unless another clock is installed.
 * Current picks the clock on each call, so an installed one serves the reads that come after it.
 */
#include "platform/system/device_clock.h"

#include <chrono>
#include <ctime>

#include "platform/system/service_slot.h"

namespace platform {
namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

SystemDeviceClock& SystemClock() {
  static SystemDeviceClock clock;
  return clock;
}

ServiceSlot<IDeviceClock>& Slot() {
  static ServiceSlot<IDeviceClock> slot;
  return slot;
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
  // An instant the C library can't convert gets a zero offset, as if local time were UTC.
  if (!localtime_r(&t, &local)) return {};
  return TimeSpan::FromSeconds(local.tm_gmtoff);
}

const IDeviceClock& DeviceClock::Current() {
  const IDeviceClock* clock = Slot().Get();
  return clock ? *clock : SystemClock();
}

void DeviceClock::Install(std::shared_ptr<IDeviceClock> clock) { Slot().Install(std::move(clock)); }

// ToLocalTime adds the offset because UtcNow marks its result as Utc; a Local kind would come back
// unchanged.
DateTime DeviceClock::Now() { return UtcNow().ToLocalTime(); }

}  // namespace platform
