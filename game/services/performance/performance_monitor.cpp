/*
 * Turns closed measuring windows into log lines, quality requests and a continuous-batch event.
 * Storage sync applies the configuration and makes the trackers; the end of the start-up flow then
 * begins the continuous window, which stops and starts with the location events. The quality
 * window runs only between StartPerformanceTracking and StopPerformanceTracking, and its batches
 * go through ProcessPerformanceResults to QualityChangeRequested. Starts, stops and averages need
 * the trackers, so they throw before storage sync.
 */
#include "game/services/performance/performance_monitor.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "game/networking/global_config.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::services::performance {

using platform::engine::EngineLog;

namespace {

// The window handler is attached once however often tracking starts: two
// attachments would evaluate one measurement twice.
void Attach(platform::Event<>& event, platform::DisposablePtr& handler, std::function<void()> action) {
  if (!handler) handler = event.Add(std::move(action));
}

// An empty window's average is not a number, logged as "NaN".
std::string AverageText(float average) { return platform::FloatToString(average); }

// Clearing the pointer matters as much as disposing: Attach skips a handler that is set, so a
// stale one would leave the next start without evaluation.
void Detach(platform::DisposablePtr& handler) {
  if (handler) handler->Dispose();
  handler = nullptr;
}

}  // namespace

PerformanceMonitor::PerformanceMonitor(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                       std::shared_ptr<PerformanceMonitorSettings> settings,
                                       std::shared_ptr<networking::IGlobalConfigBalancingProvider> balancingProvider,
                                       std::shared_ptr<startup::AppEventsData> appEventsData)
    : _coroutineManager(std::move(coroutineManager)),
      _settings(std::move(settings)),
      _balancingProvider(std::move(balancingProvider)),
      _appEventsData(std::move(appEventsData)) {
  std::weak_ptr<bool> alive = _alive;
  // Subscribed before the start-up event on purpose of order: when both were raised already, the
  // trackers exist by the time OnStartupFinished starts one.
  _appEventsData->OnStorageSynced.SubscribeOrCall([this, alive] {
    if (alive.lock()) OnStorageSynced();
  }, true);
  _appEventsData->OnFinishStartupFlow.SubscribeOrCall([this, alive] {
    if (alive.lock()) OnStartupFinished();
  }, true);
}

PerformanceMonitor::~PerformanceMonitor() {
  // Expires the weak pointers first, so a late storage or start-up event finds nothing to lock and
  // does not touch this object.
  _alive.reset();
  _subscriptions.Dispose();
  Detach(_qualityHandler);
  Detach(_continuousHandler);
}

void PerformanceMonitor::OnStorageSynced() {
  const auto config = _balancingProvider ? _balancingProvider->GlobalConfig() : nullptr;
  // Setup comes before the trackers because each takes its interval at construction; a later
  // change of the settings would not reach them.
  _settings->Setup(config.get());
  _qualityFpsTracker = std::make_unique<FpsTracker>(_coroutineManager, _settings->MeasureIntervalSeconds);
  _continuousFpsTracker = std::make_unique<FpsTracker>(_coroutineManager, _settings->ContinuousMeasureIntervalSeconds);
  _temperatureTracker = std::make_unique<TemperatureTracker>(_coroutineManager, _settings->MeasureIntervalSeconds);
  // Raised last, so a handler can already start tracking or read the settings in their final
  // state.
  SettingsReady();
}

void PerformanceMonitor::OnStartupFinished() {
  // These handlers hold a plain `this`, which holds up because the destructor disposes
  // _subscriptions.
  _subscriptions.Add(_appEventsData->OnLocationSceneUnloadingRequested.Add([this] { StopContinuousFpsTracking(); }));
  _subscriptions.Add(_appEventsData->OnInitialStateEntered.Add([this] { StartContinuousFpsTracking(); }));
  // Does not wait for OnInitialStateEntered. If that event follows while the window runs, the
  // second start changes nothing but adds a log line.
  StartContinuousFpsTracking();
}

void PerformanceMonitor::RequireTrackers() const {
  // The three trackers are made together, so testing one covers them.
  if (!_qualityFpsTracker)
    throw platform::InvalidOperationException("The performance monitor has no trackers before the storage is synced.");
}

void PerformanceMonitor::StartPerformanceTracking() {
  RequireTrackers();
  _temperatureTracker->StartTracking();
  _qualityFpsTracker->StartTracking();
  Attach(_qualityFpsTracker->MeasuringBatchFinished(), _qualityHandler, [this] { ProcessPerformanceResults(); });
  EngineLog::Log(fmt::format("{0} Performance tracking started", LogPrefix));
}

void PerformanceMonitor::StopPerformanceTracking() {
  RequireTrackers();
  // False drops the partial window: a quality change is asked for on full windows only.
  _temperatureTracker->StopTracking(false);
  _qualityFpsTracker->StopTracking(false);
  Detach(_qualityHandler);
  EngineLog::Log(fmt::format("{0} Performance tracking stopped", LogPrefix));
}

void PerformanceMonitor::StartContinuousFpsTracking() {
  RequireTrackers();
  _continuousFpsTracker->StartTracking();
  Attach(_continuousFpsTracker->MeasuringBatchFinished(), _continuousHandler, [this] { ProcessContinuousFpsResults(); });
  EngineLog::Log(fmt::format("{0} Continuous Fps tracking started", LogPrefix));
}

void PerformanceMonitor::StopContinuousFpsTracking() {
  RequireTrackers();
  // Stopping with true announces the partial window, so it has to come before Detach, or the last
  // batch would go unreported.
  _continuousFpsTracker->StopTracking(true);
  Detach(_continuousHandler);
  EngineLog::Log(fmt::format("{0} Continuous Fps tracking stopped", LogPrefix));
}

float PerformanceMonitor::AverageFps() const {
  RequireTrackers();
  return _qualityFpsTracker->Average();
}

float PerformanceMonitor::ContinuousAverageFps() const {
  RequireTrackers();
  return _continuousFpsTracker->Average();
}

float PerformanceMonitor::AverageTemperature() const {
  RequireTrackers();
  return _temperatureTracker->Average();
}

// Both comparisons are strict. With the defaults 30 and 55, an average of 28 asks for a decrease,
// 30 to 55 asks for nothing, and 60 asks for an increase unless a decrease came before. A
// not-a-number average fails both tests and asks for nothing.
void PerformanceMonitor::ProcessPerformanceResults() {
  const float average = _qualityFpsTracker->Average();
  EngineLog::Log(fmt::format("{0} Performance measuring finished. Average fps {1}", LogPrefix, AverageText(average)));
  if (average < _settings->FpsToDecreaseQuality) {
    _qualityDecreased = true;
    QualityChangeRequested(QualityChange::Decreased);
  } else if (average > _settings->FpsToIncreaseQuality && !_qualityDecreased) {
    QualityChangeRequested(QualityChange::Increased);
  }
}

void PerformanceMonitor::ProcessContinuousFpsResults() {
  EngineLog::Log(
      fmt::format("{0} Continuous fps measuring finished. Average fps {1}", LogPrefix, AverageText(_continuousFpsTracker->Average())));
  // The tracker still holds the closed window here, so handlers can read it through
  // ContinuousAverageFps.
  ContinuousFpsTrackingBatchFinished();
}

}  // namespace game::services::performance
