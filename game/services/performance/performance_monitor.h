#pragma once
// Measures the frame rate in windows. In automatic quality mode each closed
// window of the quality tracker asks for a lower level when its average is
// below one threshold, or a higher one when above another, and never again
// for a higher one once a lower was asked for. A longer window runs while a
// location is on screen, each batch logged and announced.
#include <memory>
#include <string_view>

#include "game/services/performance/graphics_settings.h"
#include "game/services/performance/performance_monitor_settings.h"
#include "game/services/performance/performance_tracker.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::networking {
class IGlobalConfigBalancingProvider;
}
namespace game::startup {
class AppEventsData;
}

namespace game::services::performance {

class PerformanceMonitor {
 public:
  using Dependencies = platform::di::Deps<Quellbay::Utils::CoroutineManager, PerformanceMonitorSettings,
                                          networking::IGlobalConfigBalancingProvider, startup::AppEventsData>;
  static constexpr std::string_view LogPrefix = "[PerformanceMonitor]";

  // Takes its settings and makes its trackers at storage sync, and starts
  // the continuous window when the start-up flow finishes (each at once
  // when its event was raised already).
  PerformanceMonitor(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                     std::shared_ptr<PerformanceMonitorSettings> settings,
                     std::shared_ptr<networking::IGlobalConfigBalancingProvider> balancingProvider,
                     std::shared_ptr<startup::AppEventsData> appEventsData);
  ~PerformanceMonitor();
  PerformanceMonitor(const PerformanceMonitor&) = delete;
  PerformanceMonitor& operator=(const PerformanceMonitor&) = delete;

  platform::Event<QualityChange> QualityChangeRequested;
  platform::Event<> ContinuousFpsTrackingBatchFinished;
  platform::Event<> SettingsReady;

  // The quality window and the temperature one. A second start while
  // running leaves the running windows and their one evaluation as they
  // are; starts and stops are logged each time. InvalidOperationException
  // before storage sync.
  void StartPerformanceTracking();
  void StopPerformanceTracking();
  // The continuous window; a stop reports the partial window once.
  void StartContinuousFpsTracking();
  void StopContinuousFpsTracking();

  GraphicsSettings DefaultQuality() const { return _settings->DefaultQuality; }
  float AverageFps() const;
  float ContinuousAverageFps() const;
  float AverageTemperature() const;
  const PerformanceMonitorSettings& Settings() const { return *_settings; }

 private:
  void OnStorageSynced();
  void OnStartupFinished();
  void ProcessPerformanceResults();
  void ProcessContinuousFpsResults();
  void RequireTrackers() const;

  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<PerformanceMonitorSettings> _settings;
  std::shared_ptr<networking::IGlobalConfigBalancingProvider> _balancingProvider;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::unique_ptr<FpsTracker> _qualityFpsTracker;
  std::unique_ptr<FpsTracker> _continuousFpsTracker;
  std::unique_ptr<TemperatureTracker> _temperatureTracker;
  bool _qualityDecreased = false;
  platform::DisposablePtr _qualityHandler;
  platform::DisposablePtr _continuousHandler;
  platform::CompositeDisposable _subscriptions;
  // Cleared on destruction: the latched events' handlers hold it weakly.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::services::performance
