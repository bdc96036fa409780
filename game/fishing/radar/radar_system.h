#pragma once
// The radar mini-game's conductor: once per cast it shows the field, the
// marker, the targets and the chance-booster panel, sweeps the marker until
// a validated shot, grades the targets every frame, and completes with the
// shot target's result. While the radar is locked it shows nothing and
// completes at once with the first target at the zone's minimum probability.
// A cancelled game completes with the empty result, never with a failure.
// Main thread; one game at a time.
#include <functional>
#include <memory>

#include "game/fishing/radar/radar_records.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::balancing {
class IRadarBalancingProvider;
}

namespace game::fishing::radar {

class IFieldModel;
class IMarkerModel;
class IProbabilityCalculator;
class IRadarBoostersModel;
class IRadarResultModel;
class ITargetsCollectionData;
class ITargetsCollectionModel;
template <class Kind>
class IUnlockData;
struct RadarSystemUnlock;
using IRadarUnlockData = IUnlockData<RadarSystemUnlock>;

// True allows the shot.
using ShootValidationDelegate = std::function<bool()>;

class IRadarSystem {
 public:
  virtual ~IRadarSystem() = default;
  virtual platform::async::Task<MinigameResult> PlayMinigameAsync(platform::async::CancellationToken token) = 0;
  // Ends the running game's sweep when the validation allows it. A shot
  // before the sweep has started (while the field still appears) is lost.
  virtual void Shoot() = 0;
  // Only one validation is held: a second replaces the first.
  virtual void AddShootValidation(ShootValidationDelegate validation) = 0;
  // Back to allowing every shot.
  virtual void RemoveShootValidation() = 0;
  virtual void Dispose() = 0;
};

class RadarSystem final : public IRadarSystem, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<IRadarSystem, platform::IDisposable>;
  using Dependencies =
      platform::di::Deps<IRadarUnlockData, IFieldModel, IRadarBoostersModel, IMarkerModel, ITargetsCollectionModel,
                         ITargetsCollectionData, IProbabilityCalculator, IRadarResultModel,
                         services::balancing::IRadarBalancingProvider>;
  RadarSystem(std::shared_ptr<IRadarUnlockData> unlockData, std::shared_ptr<IFieldModel> field,
              std::shared_ptr<IRadarBoostersModel> boosters, std::shared_ptr<IMarkerModel> marker,
              std::shared_ptr<ITargetsCollectionModel> targets, std::shared_ptr<ITargetsCollectionData> targetsData,
              std::shared_ptr<IProbabilityCalculator> probabilityCalculator, std::shared_ptr<IRadarResultModel> radarResult,
              std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider);
  ~RadarSystem() override { Dispose(); }

  platform::async::Task<MinigameResult> PlayMinigameAsync(platform::async::CancellationToken token) override;
  void Shoot() override;
  void AddShootValidation(ShootValidationDelegate validation) override { _shootValidationCallback = std::move(validation); }
  void RemoveShootValidation() override;
  void Dispose() override;

 private:
  MinigameResult PlayLocked();
  platform::async::Task<MinigameResult> PlayUnlocked(platform::async::CancellationToken token);
  void HideAll();

  std::shared_ptr<IFieldModel> _field;
  std::shared_ptr<IRadarBoostersModel> _boosters;
  std::shared_ptr<IMarkerModel> _marker;
  std::shared_ptr<ITargetsCollectionModel> _targets;
  std::shared_ptr<ITargetsCollectionData> _targetsData;
  std::shared_ptr<IProbabilityCalculator> _probabilityCalculator;
  std::shared_ptr<IRadarResultModel> _radarResult;
  float _probabilityForLockedMinigame;
  platform::DisposablePtr _unlockSubscription;
  ShootValidationDelegate _shootValidationCallback;
  bool _isUnlocked = false;
  bool _isUpdateActive = false;
};

}  // namespace game::fishing::radar
