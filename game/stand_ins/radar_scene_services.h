#pragma once
// Stand-ins for the location scene's part of the radar mini-game, fishing
// scene and HUD subsystem, which replaces them with its radar and
// scene installers. What the round's states call of them does
// nothing, or the least that lets a round go on; tests derive recording ones.
#include <cstdint>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

namespace game::stand_ins {

enum class ProbabilityResultType : int32_t { None = 0, Perfect = 1, Great = 2, Nice = 3 };
struct ProbabilityResult {
  float Probability = 0;
  ProbabilityResultType ResultType = ProbabilityResultType::None;
};
// The outcome of one radar mini-game, which the cast aims by.
struct MinigameResult {
  int16_t FishId = 0;
  int32_t TargetIndex = 0;
  platform::engine::Vector3 TargetWorldPosition{};
  platform::engine::Vector3 TargetWorldScale{};
  stand_ins::ProbabilityResult ProbabilityResult;
};
class IRadarResultData {
 public:
  virtual ~IRadarResultData() = default;
  virtual MinigameResult Result() const = 0;
  virtual stand_ins::ProbabilityResult ProbabilityResult() const = 0;
};
class IRadarResultModel : public IRadarResultData {
 public:
  virtual void SaveResult(const MinigameResult& result) = 0;
  // The result's presentation was shown.
  virtual void ReportPresented() = 0;
  // At once when the presentation was already reported; after 0.67 s when
  // the result type is None; else when reported or after 10 s; ends early,
  // without a failure, on cancellation.
  virtual platform::async::Task<> WaitForPresentationAsync(platform::async::CancellationToken token) = 0;
};
// Keeps the last saved result.
class RadarResultModel final : public IRadarResultModel {
 public:
  using Interfaces = platform::di::Contracts<IRadarResultData, IRadarResultModel>;
  MinigameResult Result() const override { return _result; }
  stand_ins::ProbabilityResult ProbabilityResult() const override { return _result.ProbabilityResult; }
  void SaveResult(const MinigameResult& result) override {
    _result = result;
    _presented = PresentOnSave;
  }
  // Headless nothing shows the result: it counts as presented once saved.
  bool PresentOnSave = false;
  void ReportPresented() override { _presented = true; }
  platform::async::Task<> WaitForPresentationAsync(platform::async::CancellationToken token) override;

 private:
  MinigameResult _result;
  bool _presented = false;
};

// The radar mini-game: plays until the player shoots. Until the radar
// exists the first Shoot ends it at the first target.
class IRadarSystem {
 public:
  virtual ~IRadarSystem() = default;
  virtual platform::async::Task<MinigameResult> PlayMinigameAsync(platform::async::CancellationToken token);
  virtual void Shoot();

 protected:
  // The outcome of the shot that ends the game.
  virtual MinigameResult ShotResult() { return {}; }

 private:
  std::optional<platform::async::TaskCompletionSource<MinigameResult>> _shot;
};

// The radar's targets (relative positions 0..1) and its moving marker.
class ITargetsCollectionData {
 public:
  virtual ~ITargetsCollectionData() = default;
  virtual std::optional<platform::engine::Vector2> TryGetTarget(int32_t /*index*/) const { return std::nullopt; }
};
class IMarkerData {
 public:
  virtual ~IMarkerData() = default;
  virtual float RelativePosition() const { return 0.5f; }
};
class ITargetsCollectionModel {
 public:
  virtual ~ITargetsCollectionModel() = default;
  virtual void StopTimers() {}
  virtual void StartTimers() {}
  // New target positions for the next round.
  virtual void GenerateNewPositions() { ++Generations; }
  int Generations = 0;
};
enum class TargetSplashDisplayMode : int32_t { Normal = 0, Minigame = 1 };
class ITargetSplashModel {
 public:
  virtual ~ITargetSplashModel() = default;
  virtual void Start() {}
  virtual void SetDisplayMode(TargetSplashDisplayMode /*mode*/) {}
  virtual void Stop() {}
};
// The lure the radar plays with.
class IRadarLuresData {
 public:
  virtual ~IRadarLuresData() = default;
  platform::reactive::ReactiveProperty<int16_t> ActiveLure{0};
};
class RadarFieldActivation {
 public:
  virtual ~RadarFieldActivation() = default;
  virtual void Activate() {}
  virtual void Deactivate() {}
};

class RadarSceneInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class TargetSplashViewInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

}  // namespace game::stand_ins
