#pragma once
// The radar target: the active lure's fish at an angle and radial place on
// the field, inside three nested zones whose widths come from the lure card
// (the zone grows while the Chance booster is active and the rod's handle
// has an effect for it). Between two mini-games it moves to a new random
// place each time its regeneration time on the game clock runs out. The
// collection holds one target, index 0. Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/fishing/radar/radar_records.h"
#include "game/fishing/radar/view_report_wait.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/value_types.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::services::balancing {
class ICommonRadarConfig;
class IRadarBalancingProvider;
}  // namespace game::services::balancing
namespace game::player_state {
class ICardsUpgradeSystem;
class IRodBoostersService;
class LureCardData;
}  // namespace game::player_state

namespace game::fishing::radar {

class IFieldData;
class IRadarBoostersData;
class IRadarLuresData;
class ITimer;
template <class T>
using ReadOnlyProperty = platform::reactive::IReadOnlyReactiveProperty<T>;
using platform::engine::Vector2;
using platform::engine::Vector3;

// Widths in degrees of the field's angle; all zero while no size is known.
struct TargetSize {
  TargetSize() = default;
  TargetSize(float zoneDiameter, float zeroZoneDiameter, float deadZoneDiameter)
      : ZoneDiameter(zoneDiameter), ZeroZoneDiameter(zeroZoneDiameter), DeadZoneDiameter(deadZoneDiameter) {}
  static TargetSize FromCard(const player_state::LureCardData& card);
  // Inside it the probability falls from the maximum to the zone's minimum.
  float ZoneDiameter = 0;
  // Inside it, and outside the zone, it falls further to the lowest value.
  float ZeroZoneDiameter = 0;
  // Inside it the probability is the maximum.
  float DeadZoneDiameter = 0;
  bool operator==(const TargetSize&) const = default;
};
struct TargetSizeExtensions {
  // Only the zone grows; the dead and zero zones keep their widths.
  static TargetSize WithZoneMultiplier(const TargetSize& size, float multiplier);
};

class ITargetData {
 public:
  virtual ~ITargetData() = default;
  // The tracked lure's item id; 0 until one is tracked.
  virtual int16_t FishId() const = 0;
  virtual int32_t Index() const = 0;
  // x the angle in degrees, y the radial place from 0 to the field's height.
  virtual Vector2 Position() const = 0;
  // Both coordinates as 0..1.
  virtual Vector2 RelativePosition() const = 0;
  // Reported by the target view: its fish icon's world position and its own scale.
  virtual Vector3 WorldPosition() const = 0;
  virtual Vector3 WorldScale() const = 0;
  virtual const ReadOnlyProperty<bool>& Shown() const = 0;
  virtual const ReadOnlyProperty<radar::TargetSize>& TargetSize() const = 0;
  virtual const ReadOnlyProperty<radar::ProbabilityResult>& ProbabilityResult() const = 0;
};
class ITargetMutableData : public ITargetData {
 public:
  virtual void SetFishId(int16_t fishId) = 0;
  virtual void SetPosition(Vector2 position) = 0;
  virtual void SetRelativePosition(Vector2 relativePosition) = 0;
  virtual void SetWorldPosition(Vector3 worldPosition) = 0;
  virtual void SetWorldScale(Vector3 worldScale) = 0;
  virtual void SetShown(bool shown) = 0;
  virtual void SetTargetSize(radar::TargetSize size) = 0;
  virtual void SetProbabilityResult(radar::ProbabilityResult result) = 0;
};

class TargetData final : public ITargetMutableData {
 public:
  explicit TargetData(int32_t index) : _index(index) {}
  int16_t FishId() const override { return _fishId; }
  int32_t Index() const override { return _index; }
  Vector2 Position() const override { return _position; }
  Vector2 RelativePosition() const override { return _relativePosition; }
  Vector3 WorldPosition() const override { return _worldPosition; }
  Vector3 WorldScale() const override { return _worldScale; }
  const ReadOnlyProperty<bool>& Shown() const override { return _shown; }
  const ReadOnlyProperty<radar::TargetSize>& TargetSize() const override { return _targetSize; }
  const ReadOnlyProperty<radar::ProbabilityResult>& ProbabilityResult() const override { return _probabilityResult; }
  void SetFishId(int16_t fishId) override { _fishId = fishId; }
  void SetPosition(Vector2 position) override { _position = position; }
  void SetRelativePosition(Vector2 relativePosition) override { _relativePosition = relativePosition; }
  void SetWorldPosition(Vector3 worldPosition) override { _worldPosition = worldPosition; }
  void SetWorldScale(Vector3 worldScale) override { _worldScale = worldScale; }
  void SetShown(bool shown) override { _shown.SetValue(shown); }
  void SetTargetSize(radar::TargetSize size) override { _targetSize.SetValue(size); }
  void SetProbabilityResult(radar::ProbabilityResult result) override { _probabilityResult.SetValue(result); }

 private:
  int16_t _fishId = 0;
  int32_t _index;
  Vector2 _position{};
  Vector2 _relativePosition{};
  Vector3 _worldPosition{};
  Vector3 _worldScale{};
  platform::reactive::ReactiveProperty<bool> _shown{false};
  platform::reactive::ReactiveProperty<radar::TargetSize> _targetSize{radar::TargetSize{}};
  platform::reactive::ReactiveProperty<radar::ProbabilityResult> _probabilityResult{radar::ProbabilityResult{}};
};

class ITargetModel {
 public:
  virtual ~ITargetModel() = default;
  // Raised when the target is shot; its view then plays the shot effect.
  platform::Event<> OnShot;
  // A new lure: its fish, its zones, a new place and a restarted timer (once
  // the field size is known); the lure already tracked changes nothing.
  virtual void TrackLure(const player_state::LureCardData& card) = 0;
  // A new random place, and the timer restarted.
  virtual void GenerateNewPosition() = 0;
  virtual void ReportWorldPosition(Vector3 worldPosition, Vector3 worldScale) = 0;
  virtual void StartTimer() = 0;
  virtual void StopTimer() = 0;
  virtual void ResetProbability() = 0;
  virtual void UpdateProbability(radar::ProbabilityResult result) = 0;
  // Completes when the view has confirmed the shot, or after ten seconds of
  // real time; a confirmation from inside OnShot completes it at once.
  virtual platform::async::Task<> ShootAsync() = 0;
  virtual void ReportShootConfirmed() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Dispose() = 0;
};

class TargetModel final : public ITargetModel {
 public:
  TargetModel(std::shared_ptr<ITargetMutableData> data, std::shared_ptr<IFieldData> fieldData,
              std::shared_ptr<IRadarBoostersData> boostersData, std::shared_ptr<ITimer> timer,
              std::shared_ptr<player_state::ICardsUpgradeSystem> lureCardsSystemEvents,
              std::shared_ptr<const services::balancing::ICommonRadarConfig> commonConfig,
              std::shared_ptr<player_state::IRodBoostersService> rodBoostersService);
  ~TargetModel() override;
  TargetModel(const TargetModel&) = delete;
  TargetModel& operator=(const TargetModel&) = delete;

  void TrackLure(const player_state::LureCardData& card) override;
  void GenerateNewPosition() override;
  void ReportWorldPosition(Vector3 worldPosition, Vector3 worldScale) override;
  void StartTimer() override;
  void StopTimer() override;
  void ResetProbability() override;
  void UpdateProbability(radar::ProbabilityResult result) override;
  platform::async::Task<> ShootAsync() override;
  void ReportShootConfirmed() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

 private:
  void OnCardLureUpgraded(const player_state::LureCardData& card);
  void UpdateZone(bool chanceBoosterActivated);
  void PlaceAtRandom();

  std::shared_ptr<ITargetMutableData> _data;
  std::shared_ptr<IFieldData> _fieldData;
  std::shared_ptr<IRadarBoostersData> _boostersData;
  std::shared_ptr<ITimer> _timer;
  std::shared_ptr<player_state::ICardsUpgradeSystem> _lureCardsSystemEvents;
  std::shared_ptr<player_state::IRodBoostersService> _rodBoostersService;
  float _regenerationTime;
  // From the tracked card as it is now, and as it was when tracking began
  // (the margins of new places keep to that one).
  radar::TargetSize _lureCardTargetSize;
  radar::TargetSize _maxTargetSize;
  ViewReportWait _shot;
  platform::DisposablePtr _timeIsUp;
  platform::DisposablePtr _upgraded;
  platform::DisposablePtr _boostersSubscription;
  platform::DisposablePtr _fieldInitializedSubscription;
};

using TargetComposite = ModelDataComposite<ITargetModel, ITargetData>;

class ITargetFactory {
 public:
  virtual ~ITargetFactory() = default;
  virtual TargetComposite Create(int32_t index) = 0;
};

// Each target with its own timer on the game clock.
class TargetFactory final : public ITargetFactory {
 public:
  using Interfaces = platform::di::Contracts<ITargetFactory>;
  using Dependencies =
      platform::di::Deps<IFieldData, player_state::ICardsUpgradeSystem, IRadarBoostersData, services::balancing::IRadarBalancingProvider,
                         Quellbay::Utils::CoroutineManager, player_state::IRodBoostersService>;
  TargetFactory(std::shared_ptr<IFieldData> fieldData, std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                std::shared_ptr<IRadarBoostersData> boostersData,
                std::shared_ptr<services::balancing::IRadarBalancingProvider> radarBalancingProvider,
                std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                std::shared_ptr<player_state::IRodBoostersService> rodBoostersService);
  TargetComposite Create(int32_t index) override;

 private:
  std::shared_ptr<IFieldData> _fieldData;
  std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  std::shared_ptr<IRadarBoostersData> _boostersData;
  std::shared_ptr<services::balancing::IRadarBalancingProvider> _radarBalancingProvider;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  std::shared_ptr<player_state::IRodBoostersService> _rodBoostersService;
};

class ITargetsCollectionData {
 public:
  virtual ~ITargetsCollectionData() = default;
  virtual const ReadOnlyProperty<bool>& Initialized() const = 0;
  virtual const platform::reactive::ReactiveCollection<TargetComposite>& Targets() const = 0;
  // The target when 0 <= index < count, else none.
  virtual std::optional<TargetComposite> TryGetTarget(int32_t index) const = 0;
};
class ITargetsCollectionMutableData : public ITargetsCollectionData {
 public:
  virtual void SetInitialized(bool initialized) = 0;
  virtual void AddTarget(TargetComposite target) = 0;
};
class TargetsCollectionData final : public ITargetsCollectionMutableData {
 public:
  using Interfaces = platform::di::Contracts<ITargetsCollectionData, ITargetsCollectionMutableData>;
  const ReadOnlyProperty<bool>& Initialized() const override { return _initialized; }
  const platform::reactive::ReactiveCollection<TargetComposite>& Targets() const override { return _targets; }
  std::optional<TargetComposite> TryGetTarget(int32_t index) const override;
  void SetInitialized(bool initialized) override { _initialized.SetValue(initialized); }
  void AddTarget(TargetComposite target) override;

 private:
  platform::reactive::ReactiveProperty<bool> _initialized{false};
  platform::reactive::ReactiveCollection<TargetComposite> _targets;
};

class ITargetsCollectionModel {
 public:
  virtual ~ITargetsCollectionModel() = default;
  // Each applies the target operation of its name to every target in order.
  virtual void StartTimers() = 0;
  virtual void StopTimers() = 0;
  virtual void GenerateNewPositions() = 0;
  virtual void ResetProbabilities() = 0;
  virtual void ShowAll() = 0;
  virtual void HideAll() = 0;
  virtual void Dispose() = 0;
};

// Every target tracks the active lure once the lures are known.
class TargetsCollectionModel final : public ITargetsCollectionModel, public platform::IDisposable {
 public:
  static constexpr int32_t TargetsCount = 1;
  using Interfaces = platform::di::Contracts<ITargetsCollectionModel, platform::IDisposable>;
  using Dependencies = platform::di::Deps<ITargetsCollectionMutableData, IRadarLuresData, ITargetFactory>;
  TargetsCollectionModel(std::shared_ptr<ITargetsCollectionMutableData> data, std::shared_ptr<IRadarLuresData> luresData,
                         std::shared_ptr<ITargetFactory> targetFactory);
  ~TargetsCollectionModel() override;

  void StartTimers() override;
  void StopTimers() override;
  void GenerateNewPositions() override;
  void ResetProbabilities() override;
  void ShowAll() override;
  void HideAll() override;
  void Dispose() override;

 private:
  template <class F>
  void ForEach(F&& apply);

  std::shared_ptr<ITargetsCollectionMutableData> _data;
  std::shared_ptr<IRadarLuresData> _luresData;
  platform::DisposablePtr _activeLureSubscription;
  platform::DisposablePtr _luresInitializedSubscription;
  bool _disposed = false;
};

}  // namespace game::fishing::radar
