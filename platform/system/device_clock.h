#pragma once
// The phone's clock: UTC now in 100-ns ticks and the local time zone. Code
// reads it through DeviceClock so tests can install a fake and move time.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/system/date_time.h"

namespace platform {

class IDeviceClock {
 public:
  virtual ~IDeviceClock() = default;
  // Ticks since 0001-01-01 UTC.
  virtual int64_t UtcNowTicks() const = 0;
  // Offset of local time from UTC at the given UTC instant.
  virtual TimeSpan LocalOffset(int64_t utcTicks) const = 0;
};

class SystemDeviceClock final : public IDeviceClock {
 public:
  int64_t UtcNowTicks() const override;
  TimeSpan LocalOffset(int64_t utcTicks) const override;
};

// A clock that stands still until told to move; safe to read from any thread.
class FakeDeviceClock final : public IDeviceClock {
 public:
  explicit FakeDeviceClock(DateTime utcNow = DateTime(2024, 1, 1), TimeSpan localOffset = {})
      : now_(utcNow.Ticks()), offset_(localOffset.Ticks) {}
  int64_t UtcNowTicks() const override { return now_.load(std::memory_order_relaxed); }
  TimeSpan LocalOffset(int64_t) const override { return TimeSpan{offset_.load(std::memory_order_relaxed)}; }
  void Set(DateTime utcNow) { now_.store(utcNow.Ticks(), std::memory_order_relaxed); }
  void Advance(TimeSpan by) { now_.fetch_add(by.Ticks, std::memory_order_relaxed); }
  void SetLocalOffset(TimeSpan offset) { offset_.store(offset.Ticks, std::memory_order_relaxed); }

 private:
  std::atomic<int64_t> now_;
  std::atomic<int64_t> offset_;
};

class DeviceClock {
 public:
  static const IDeviceClock& Current();
  // Installs a clock (nullptr restores the system clock). Install before other
  // threads read it; the previous clock is kept alive by the caller's handle.
  static void Install(std::shared_ptr<IDeviceClock> clock);

  static DateTime UtcNow() { return DateTime(Current().UtcNowTicks(), DateTimeKind::Utc); }
  static DateTime Now();  // local time
};

// Installs a clock for the lifetime of a scope (tests).
class ScopedDeviceClock {
 public:
  explicit ScopedDeviceClock(std::shared_ptr<IDeviceClock> clock) { DeviceClock::Install(std::move(clock)); }
  ~ScopedDeviceClock() { DeviceClock::Install(nullptr); }
  ScopedDeviceClock(const ScopedDeviceClock&) = delete;
  ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;
};

}  // namespace platform
