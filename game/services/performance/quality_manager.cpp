/*
 * Turns a graphics level into process-wide pipeline, sync, physics and shader keyword state, and
 * decides when automatic mode may move it. Every level change runs through
 * SetQualityLevel(int32_t): ApplyLevel checks the number and writes the globals, then the stored
 * level is replaced, then the events fire. Requests from the monitor enter through
 * HandleAutomaticQualityChange, which moves the level one step at a time. The automatic flag, read
 * from the preferences on first use, decides whether those requests are obeyed and whether the
 * monitor tracks at all.
 */
#include "game/services/performance/quality_manager.h"

#include <fmt/format.h>

#include <string>

#include "game/services/performance/performance_monitor.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::services::performance {

using platform::storage::PreferencesHolder;
using namespace platform::ui;

QualityManager::QualityManager(std::shared_ptr<PerformanceMonitor> performanceMonitor,
                               std::shared_ptr<RenderPipelineAssetGroup> renderPipelineAssets,
                               std::shared_ptr<startup::AppEventsData> appEventsData)
    : _performanceMonitor(std::move(performanceMonitor)),
      _renderPipelineAssets(std::move(renderPipelineAssets)),
      _appEventsData(std::move(appEventsData)) {
  platform::engine::Time::SetTargetFrameRate(TargetFrameRate);
  _monitorSubscription =
      _performanceMonitor->QualityChangeRequested.Add([this](QualityChange change) { HandleAutomaticQualityChange(change); });
  // The start-up callback captures this, and the event source is shared and may outlive the
  // manager, so the callback first checks a weak token that expires with the manager.
  std::weak_ptr<bool> alive = _alive;
  _appEventsData->OnFinishStartupFlow.SubscribeOrCall([this, alive] {
    if (alive.lock()) UpdateTracking();
  }, true);
}

QualityManager::~QualityManager() {
  // This is the sole owner of the token, so from here on the start-up callback finds it expired
  // and does nothing.
  _alive.reset();
  if (_monitorSubscription) _monitorSubscription->Dispose();
}

void QualityManager::ApplyLevel(int32_t level) {
  // The check comes before the first write, so a refused number leaves the globals and the stored
  // level as they were.
  if (!IsQualityLevel(level))
    throw platform::ArgumentOutOfRangeException("level", "Quality level " + std::to_string(level) + " is not a level.");
  // Levels 0 and 1 get identical render state; they differ only in the number passed to listeners
  // such as the switchers.
  const bool high = level == HighestQualityLevel;
  QualitySettings::renderPipeline = high ? _renderPipelineAssets->HighQuality : _renderPipelineAssets->LowQuality;
  // Replaces whatever SetCutFps wrote; the physics lines below undo SetPhysicsEnabled(true) in the
  // same way.
  QualitySettings::vSyncCount = high ? 1 : 0;
  Physics::autoSimulation = false;
  Physics2D::simulationMode = SimulationMode2D::Script;
  const std::string own(high ? QualityHigh : QualityLow);
  const std::string other(high ? QualityLow : QualityHigh);
  // Enabling comes first so that there is no moment with neither quality keyword on.
  Shader::EnableKeyword(own);
  Shader::DisableKeyword(other);
  // These keywords switch an effect off, so the high level disables them and the others enable
  // them.
  for (const auto keyword : {SpecularHighLightsOff, EnvironmentReflectionsOff}) {
    if (high)
      Shader::DisableKeyword(std::string(keyword));
    else
      Shader::EnableKeyword(std::string(keyword));
  }
}

void QualityManager::SetQualityLevel(int32_t level) {
  ApplyLevel(level);
  // Stored before the events are raised, so a listener that asks for QualityLevel() already sees
  // the new value. Setting the same level again still raises both events, the first with
  // Unchanged.
  const int32_t old = std::exchange(_currentQualityLevel, level);
  QualityChanged(level > old ? QualityChange::Increased : level < old ? QualityChange::Decreased : QualityChange::Unchanged);
  _onQualityChanged(level);
}

void QualityManager::SetQualityLevel(GraphicsSettings graphicsSettings) {
  if (graphicsSettings == GraphicsSettings::Automatic) {
    SetAutomaticQualityLevel(true);
    SetQualityLevel(static_cast<int32_t>(_performanceMonitor->DefaultQuality()));
    return;
  }
  SetAutomaticQualityLevel(false);
  SetQualityLevel(static_cast<int32_t>(graphicsSettings));
}

bool QualityManager::AutomaticQualityLevel() {
  // A missing key counts as 1, so automatic mode is the default; a stored number other than 1
  // reads as off.
  if (!_automaticQualityLevel)
    _automaticQualityLevel = PreferencesHolder::Current().GetInt(SetQualityAutomatically, 1) == 1;
  return *_automaticQualityLevel;
}

void QualityManager::SetAutomaticQualityLevel(bool value) {
  // While the flag has not been read yet the optional is empty and equals neither value, so the
  // first call goes on to save and update tracking.
  if (_automaticQualityLevel == value) return;
  _automaticQualityLevel = value;
  auto& preferences = PreferencesHolder::Current();
  preferences.SetInt(SetQualityAutomatically, value ? 1 : 0);
  preferences.Save();
  UpdateTracking();
}

void QualityManager::UpdateTracking() {
  if (AutomaticQualityLevel())
    _performanceMonitor->StartPerformanceTracking();
  else
    _performanceMonitor->StopPerformanceTracking();
}

void QualityManager::HandleAutomaticQualityChange(QualityChange change) {
  if (!AutomaticQualityLevel()) {
    platform::engine::EngineLog::LogWarning(
        fmt::format("{0} User disabled the ability to set quality automatically", LogPrefix));
    return;
  }
  // From level 2 a decrease gives 1; Unchanged gives the current level, which is then applied
  // again.
  const int32_t next = _currentQualityLevel + (change == QualityChange::Increased   ? 1
                                               : change == QualityChange::Decreased ? -1
                                                                                    : 0);
  if (IsQualityLevel(next)) {
    SetQualityLevel(next);
    platform::engine::EngineLog::LogWarning(
        fmt::format("{0} Quality level {1} to {2}", LogPrefix, QualityChangeName(change), next));
    return;
  }
  // Raised once at the bottom until a refusal at the top re-arms it.
  if (!_minQualityReached) QualityLimitReached();
  // At level 0 a decrease gives -1: the first refusal raises the event and sets the flag, the
  // second stays silent. At level 2 an increase gives 3, which leaves the flag false, so the next
  // refusal there raises the event again.
  _minQualityReached = next < 0;
}

bool QualityManager::HalfResolutionEnabled() const {
  return QualitySettings::renderPipeline && QualitySettings::renderPipeline->renderScale != FullResolution;
}

void QualityManager::SetHalfResolutionEnabled(bool value) {
  // The scale belongs to the asset, so it stays with that asset when a level change swaps in the
  // other one.
  if (QualitySettings::renderPipeline) QualitySettings::renderPipeline->renderScale = value ? HalfResolution : FullResolution;
}

int QualityManager::CutFps() const { return QualitySettings::vSyncCount; }

void QualityManager::SetCutFps(int vSyncCount) { QualitySettings::vSyncCount = vSyncCount; }

bool QualityManager::PhysicsEnabled() const {
  // Both engines must be running; a mixed state reads as disabled.
  return Physics::autoSimulation && Physics2D::simulationMode != SimulationMode2D::Script;
}

void QualityManager::SetPhysicsEnabled(bool value) {
  Physics::autoSimulation = value;
  Physics2D::simulationMode = value ? SimulationMode2D::FixedUpdate : SimulationMode2D::Script;
}

}  // namespace game::services::performance
