#pragma once
// Measures in fixed windows of game time: each frame adds its measure and
// its scaled time, and the first frame at which the window is full closes
// it, announcing the batch and starting the next.
#include <memory>

#include "platform/engine/routine.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::services::performance {

class IPerformanceTracker {
 public:
  virtual ~IPerformanceTracker() = default;
  // Raised when a window closes; handlers read Average of that window.
  virtual platform::Event<>& MeasuringBatchFinished() = 0;
  virtual float Average() const = 0;
  virtual void StartTracking() = 0;
  virtual void StopTracking(bool completeBatch) = 0;
};

class BasePerformanceTracker : public IPerformanceTracker {
 public:
  // `interval` seconds per window, greater than 0.
  BasePerformanceTracker(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager, float interval);
  ~BasePerformanceTracker() override;
  BasePerformanceTracker(const BasePerformanceTracker&) = delete;
  BasePerformanceTracker& operator=(const BasePerformanceTracker&) = delete;

  platform::Event<>& MeasuringBatchFinished() override { return _measuringBatchFinished; }
  // Not a number while nothing was measured.
  float Average() const override { return _measure / _time; }
  // Does nothing while running; a new run starts a fresh window.
  void StartTracking() override;
  // With `completeBatch` the partial window is announced as it stands.
  void StopTracking(bool completeBatch) override;
  bool IsTracking() const;

 protected:
  virtual float GetMeasureDelta() const = 0;

 private:
  platform::engine::Routine Track();

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  float _interval;
  platform::engine::RoutineHandle _routine;
  float _measure = 0;
  float _time = 0;
  platform::Event<> _measuringBatchFinished;
};

// Frames per second over the window.
class FpsTracker final : public BasePerformanceTracker {
 public:
  using BasePerformanceTracker::BasePerformanceTracker;

 protected:
  float GetMeasureDelta() const override { return 1; }
};

// No sensor is read: its average is always 0.
class TemperatureTracker final : public BasePerformanceTracker {
 public:
  using BasePerformanceTracker::BasePerformanceTracker;
  float Temperature() const { return 0; }

 protected:
  float GetMeasureDelta() const override { return 0; }
};

}  // namespace game::services::performance
