#pragma once
// The graphics level and how it is applied: the render pipeline asset,
// vertical sync, physics and the global quality keywords. The player picks a
// level or automatic mode; in automatic mode the performance monitor's
// requests step the level, and the automatic flag is kept in the
// preferences.
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/services/performance/graphics_settings.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/render_quality.h"

namespace game::startup {
class AppEventsData;
}

namespace game::services::performance {

class PerformanceMonitor;

// The two pipeline assets the levels render with.
class RenderPipelineAssetGroup : public platform::engine::Object {
 public:
  explicit RenderPipelineAssetGroup(std::string name = "RenderPipelineAssetGroup") : Object(std::move(name)) {}
  std::shared_ptr<platform::ui::RenderPipelineAsset> HighQuality;
  std::shared_ptr<platform::ui::RenderPipelineAsset> LowQuality;
};

class IQualityManager {
 public:
  virtual ~IQualityManager() = default;
  // Raised with the new level each time one is applied.
  virtual platform::Event<int32_t>& OnQualityChanged() = 0;
  virtual int32_t QualityLevel() const = 0;
  // Automatic turns automatic quality on; any other value turns it off and
  // sets that level.
  virtual void SetQualityLevel(GraphicsSettings graphicsSettings) = 0;
};

class QualityManager final : public IQualityManager {
 public:
  using Dependencies = platform::di::Deps<PerformanceMonitor, RenderPipelineAssetGroup, startup::AppEventsData>;
  using Interfaces = platform::di::Contracts<IQualityManager>;

  static constexpr std::string_view LogPrefix = "[QualityManager]";
  static constexpr std::string_view SetQualityAutomatically = "SetQualityAutomatically";
  static constexpr std::string_view QualityLow = "QUALITY_LOW";
  static constexpr std::string_view QualityHigh = "QUALITY_HIGH";
  static constexpr std::string_view SpecularHighLightsOff = "_SPECULARHIGHLIGHTS_OFF";
  static constexpr std::string_view EnvironmentReflectionsOff = "_ENVIRONMENTREFLECTIONS_OFF";
  static constexpr float HalfResolution = 0.5f;
  static constexpr float FullResolution = 1.0f;
  static constexpr int TargetFrameRate = 60;

  // Sets the target frame rate, follows the monitor's requests, and runs the
  // tracking update once the start-up flow has finished.
  QualityManager(std::shared_ptr<PerformanceMonitor> performanceMonitor,
                 std::shared_ptr<RenderPipelineAssetGroup> renderPipelineAssets,
                 std::shared_ptr<startup::AppEventsData> appEventsData);
  ~QualityManager() override;
  QualityManager(const QualityManager&) = delete;
  QualityManager& operator=(const QualityManager&) = delete;

  platform::Event<QualityChange> QualityChanged;
  platform::Event<> QualityLimitReached;
  platform::Event<int32_t>& OnQualityChanged() override { return _onQualityChanged; }

  // Automatic: the flag on, then the monitor's default level; a level: the
  // flag off, then that level.
  void SetQualityLevel(GraphicsSettings graphicsSettings) override;
  int32_t QualityLevel() const override { return _currentQualityLevel; }
  // ArgumentOutOfRangeException for a number that is not a level, before
  // anything changes.
  void SetQualityLevel(int32_t level);
  bool AutomaticQualityLevel();
  void SetAutomaticQualityLevel(bool value);
  static std::vector<int32_t> GetQualityLevels() { return {0, 1, 2}; }
  void HandleAutomaticQualityChange(QualityChange change);

  // The developer overlay's controls.
  bool HalfResolutionEnabled() const;
  void SetHalfResolutionEnabled(bool value);
  int CutFps() const;
  void SetCutFps(int vSyncCount);
  bool PhysicsEnabled() const;
  void SetPhysicsEnabled(bool value);

 private:
  void ApplyLevel(int32_t level);
  void UpdateTracking();

  std::shared_ptr<PerformanceMonitor> _performanceMonitor;
  std::shared_ptr<RenderPipelineAssetGroup> _renderPipelineAssets;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  int32_t _currentQualityLevel = 0;
  std::optional<bool> _automaticQualityLevel;
  bool _minQualityReached = false;
  platform::Event<int32_t> _onQualityChanged;
  platform::DisposablePtr _monitorSubscription;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::services::performance
