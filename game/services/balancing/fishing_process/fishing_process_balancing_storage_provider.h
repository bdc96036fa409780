#pragma once
// The fishing round's tuning that belongs to no single fish: the fishing
// process values, read once when the store has synced, and the fish tension
// behaviours (scripted tension speeds the idle-playing mechanic plays while
// the player holds), one of which is drawn at each request.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/services/balancing/balancing_families.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"

namespace game::services::balancing {

using player_state::IFishingProcessConfig;

class IFishTensionBehavioursStep {
 public:
  virtual ~IFishTensionBehavioursStep() = default;
  virtual float TensionSpeedMin() const = 0;
  virtual float TensionSpeedMax() const = 0;
  virtual float TimeMin() const = 0;
  virtual float TimeMax() const = 0;
};

using FishTensionBehavioursSteps = std::vector<std::shared_ptr<const IFishTensionBehavioursStep>>;

class IFishTensionBehavioursConfig {
 public:
  virtual ~IFishTensionBehavioursConfig() = default;
  virtual const FishTensionBehavioursSteps& Steps() const = 0;
};

struct IFishTensionBehavioursStepExtensions {
  // The engine's uniform float draws, both ends included.
  static float GetRandomSpeed(const IFishTensionBehavioursStep& step);
  static float GetRandomTime(const IFishTensionBehavioursStep& step);
};

// The four columns of one behaviour row, copied when it is built.
class FishTensionBehavioursStepStorageProvider final : public IFishTensionBehavioursStep {
 public:
  FishTensionBehavioursStepStorageProvider(float tensionSpeedMin, float tensionSpeedMax, float timeMin, float timeMax)
      : _tensionSpeedMin(tensionSpeedMin), _tensionSpeedMax(tensionSpeedMax), _timeMin(timeMin), _timeMax(timeMax) {}
  float TensionSpeedMin() const override { return _tensionSpeedMin; }
  float TensionSpeedMax() const override { return _tensionSpeedMax; }
  float TimeMin() const override { return _timeMin; }
  float TimeMax() const override { return _timeMax; }

 private:
  float _tensionSpeedMin;
  float _tensionSpeedMax;
  float _timeMin;
  float _timeMax;
};

// The rows of one behaviour in ascending step, read when it is built; a
// negative id has no steps and reads nothing.
class FishTensionBehavioursConfigStorageProvider final : public IFishTensionBehavioursConfig {
 public:
  explicit FishTensionBehavioursConfigStorageProvider(int32_t configId);
  const FishTensionBehavioursSteps& Steps() const override { return _steps; }

 private:
  FishTensionBehavioursSteps _steps;
};

// The fishing configuration values at the moment it is built; counts and the
// retry price truncated toward zero.
class FishingProcessConfigStorageProvider final : public IFishingProcessConfig {
 public:
  FishingProcessConfigStorageProvider();
  int32_t ThrowRetryPrice() const override { return _throwRetryPrice; }
  float PassiveFishMoveSpeed() const override { return _passiveFishMoveSpeed; }
  float AggressiveFishMoveSpeed() const override { return _aggressiveFishMoveSpeed; }
  float FishVerticalSpeedMultiplier() const override { return _fishVerticalSpeedMultiplier; }
  float ReelRotationAngle() const { return _reelRotationAngle; }
  int32_t MaxTaps() const override { return _maxTaps; }
  float TapWindow() const override { return _tapWindow; }
  float IdlePlayingTime() const override { return _idlePlayingTime; }
  float SwitchToNextStateTime() const override { return _switchToNextStateTime; }
  void SetSwitchToNextStateTime(float value) { _switchToNextStateTime = value; }
  float BasePoints() const override { return _basePoints; }
  void SetBasePoints(float value) { _basePoints = value; }

 private:
  int32_t _throwRetryPrice;
  float _passiveFishMoveSpeed;
  float _aggressiveFishMoveSpeed;
  float _fishVerticalSpeedMultiplier;
  float _reelRotationAngle;
  int32_t _maxTaps;
  float _tapWindow;
  float _idlePlayingTime;
  float _switchToNextStateTime;
  float _basePoints;
};

class FishingProcessBalancingStorageProvider final : public IFishingProcessBalancingProvider {
 public:
  // Null until Setup.
  std::shared_ptr<const IFishingProcessConfig> FishingProcessConfig() const override { return _fishingProcessConfig; }
  // A behaviour drawn with the engine's integer range over the ids, new with
  // new steps at each call. Without any behaviour, behaviour -1 (no steps, no
  // draw): the fight then switches idle playing off. Before Setup,
  // InvalidOperationException "Storage has not been synced yet".
  std::shared_ptr<const IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const override;

  // The configuration and the behaviour ids (each once, where it first
  // occurs in table order), as the store holds them now.
  void Setup();
  const std::optional<std::vector<int32_t>>& Items() const { return _items; }

 private:
  std::optional<std::vector<int32_t>> _items;
  std::shared_ptr<const IFishingProcessConfig> _fishingProcessConfig;
};

// Makes the provider and sets it up when the store has synced (at once when
// it already has); later syncs of the session change nothing.
class FishingProcessBalancingStorageProviderSetup final : public platform::di::IFactory<FishingProcessBalancingStorageProvider> {
 public:
  using Dependencies = platform::di::Deps<startup::AppEventsData>;
  explicit FishingProcessBalancingStorageProviderSetup(std::shared_ptr<startup::AppEventsData> appEventsData)
      : _appEventsData(std::move(appEventsData)) {}
  std::shared_ptr<FishingProcessBalancingStorageProvider> Create() override;

 private:
  std::shared_ptr<startup::AppEventsData> _appEventsData;
};

class FishingProcessBalancingInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing
