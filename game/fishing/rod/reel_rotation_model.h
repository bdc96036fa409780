#pragma once
// The reel's angle frame by frame: the main direction while the reel button
// is down and for the turns each press owes, the opposite drift otherwise;
// one model serves every rod of the scene.
#include <map>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/di/kernel_interfaces.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::fishing {
namespace pulling {
class ReelInputController;
}

enum class ReelDirection : int32_t { Clockwise = 0, CounterClockwise = 1 };

// Designer values; the three tension values have their initial ones.
class ReelSettings {
 public:
  float MinCycles = 0;
  ReelDirection MainDirection = ReelDirection::Clockwise;
  float Speed = 0;
  float OppositeSpeed = 0;
  float ButtonSpeedMultiplier = 0;
  float ModelSpeedMultiplier = 0;
  float LowTensionLockTime = 1.5f;
  float LowTensionThreshold = 0.1f;
  float HighTensionThreshold = 0.9f;

  float MinCyclesInDegrees() const { return MinCycles * 360; }
  ReelDirection GetOppositeDirection() const { return GetOppositeForDirection(MainDirection); }
  static ReelDirection GetOppositeForDirection(ReelDirection d) {
    return d == ReelDirection::Clockwise ? ReelDirection::CounterClockwise : ReelDirection::Clockwise;
  }
  float GetSpeedForDirection(ReelDirection d) const;
  static float GetValueForDirection(ReelDirection d) { return d == ReelDirection::Clockwise ? 1.0f : -1.0f; }
  // Designer JSON with the field names; FormatException naming the field
  // for a value of the wrong kind.
  static std::shared_ptr<ReelSettings> FromJson(const nlohmann::json& values);

 private:
  mutable std::map<ReelDirection, float> _directionSpeeds;
};

class ReelRotationModelAndData final : public IGameReelModel, public IGameReelData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<pulling::ReelInputController, ReelSettings, platform::di::Arg<float>>;
  using Interfaces = platform::di::Contracts<IGameReelModel, IGameReelData, platform::IDisposable>;
  ReelRotationModelAndData(std::shared_ptr<pulling::ReelInputController> input, std::shared_ptr<ReelSettings> settings,
                           float speedMultiplier);
  ~ReelRotationModelAndData() override;

  void Update() override;
  void ToggleRotating(bool value) override;
  const platform::reactive::IReadOnlyReactiveProperty<float>& Angle() const override { return _angleProperty; }
  const platform::reactive::IReadOnlyReactiveProperty<float>& AngleDelta() const override { return _angleDeltaProperty; }
  bool RotatingEnabled() const override { return _rotatingEnabled; }
  void SetRotatingEnabled(bool value) { _rotatingEnabled = value; }
  void Reset();
  void Rotate(float delta);
  bool CyclesLeft() const { return _cyclesAngleQueue > 0; }
  bool CanAddCycles() const { return _cyclesAngleQueue < _settings->MinCyclesInDegrees(); }
  float CyclesAngleQueue() const { return _cyclesAngleQueue; }
  void Dispose() override;

 private:
  void SetNeedRotating(bool value);
  float StepDelta(ReelDirection direction) const;
  void SetAngle(float angle, float delta);

  std::shared_ptr<pulling::ReelInputController> _input;
  std::shared_ptr<ReelSettings> _settings;
  float _speedMultiplier;
  float _angle = 0;
  float _angleDelta = 0;
  float _cyclesAngleQueue = 0;
  bool _needRotating = false;
  platform::reactive::ReactiveProperty<float> _angleProperty{0};
  platform::reactive::ReactiveProperty<float> _angleDeltaProperty{0};
  bool _rotatingEnabled = false;
  std::vector<platform::DisposablePtr> _subscriptions;
};

// Turns the rod's reel parts to the model's angle while rotating is enabled.
class GameReelRotationPresenter final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<IGameReelRotator, IGameReelData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  GameReelRotationPresenter(std::shared_ptr<IGameReelRotator> rotator, std::shared_ptr<IGameReelData> data);
  ~GameReelRotationPresenter() override { Dispose(); }
  void Dispose() override;

 private:
  platform::DisposablePtr _subscription;
};

// The reel model's sub-container with ModelSpeedMultiplier as its float
// argument, exposed to the scene, and the reel sounds.
class ReelButtonMechanicsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::fishing
