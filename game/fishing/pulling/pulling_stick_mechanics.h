#pragma once
// The steering variant of the fight: the fish's direction on screen is
// tracked and the player holds a joystick within a zone around the
// direction it dictates (along its swim or against it). In the zone the
// fish takes full damage and the combo grows; out of it the damage is
// reduced, the combo shrinks, a hint shows after a while and holding wrong
// too long breaks the line. The fish keeps its resisting and resting cycle.
#include <cstdint>
#include <memory>

#include "game/fishing/pulling/fish_state_rules.h"
#include "platform/di/dependencies.h"
#include "platform/engine/value_types.h"
#include "shared_model/enums/fishing_configs.h"

namespace platform::engine {
class Camera;
}
namespace game::services::balancing {
class GameBalancingProvider;
class IComboBalancingProvider;
}  // namespace game::services::balancing
namespace game::player_state {
class IEquippedRodCardsData;
}

namespace game::fishing::pulling {

using platform::engine::Vector2;
using platform::engine::Vector3;
using ControlsModeEnum = ::Common::Base::Types::Enums::ControlsModeEnum;

class IStickModel {
 public:
  virtual ~IStickModel() = default;
  virtual Vector2 StickDirection() const = 0;
  virtual void SetStickDirection(Vector2 value) = 0;
  virtual Vector2 NormalizedStickDirection() const = 0;
};

class IFishDirectionModel {
 public:
  virtual ~IFishDirectionModel() = default;
  virtual ControlsModeEnum ControlsMode() const = 0;
  virtual void SetControlsMode(ControlsModeEnum value) = 0;
  virtual Vector2 TrueDirection() const = 0;
  virtual void SetTrueDirection(Vector2 value) = 0;
  virtual Vector2 FishDirection() const = 0;
  virtual void SetFishDirection(Vector2 value) = 0;
  virtual Vector2 DesiredDirection() const = 0;
  virtual Vector3 FishPosition() const = 0;
  virtual void SetFishPosition(Vector3 value) = 0;
  virtual float TargetZoneSize() const = 0;
  virtual void SetTargetZoneSize(float degrees) = 0;
};

class IComboModel {
 public:
  virtual ~IComboModel() = default;
  virtual int32_t MaxCombo() const = 0;
  virtual void SetMaxCombo(int32_t value) = 0;
  virtual float ComboBonus() const = 0;
  virtual void SetComboBonus(float value) = 0;
  virtual float ComboBar() const = 0;
};

class IHintModel {
 public:
  virtual ~IHintModel() = default;
  virtual bool HintNeeded() const = 0;
  virtual void SetHintNeeded(bool value) = 0;
  virtual Vector2 DesiredDirection() const = 0;
};

class PullingStickMechanicsModel final : public IStickModel, public IFishDirectionModel, public IComboModel, public IHintModel {
 public:
  using Interfaces = platform::di::Contracts<IStickModel, IFishDirectionModel, IComboModel, IHintModel>;

  bool FishingComplete = false;
  bool LineIsBroken = false;
  player_state::PowerStage PowerStage = player_state::PowerStage::Min;

  Vector2 StickDirection() const override { return _stickDirection; }
  // Also sets the unit direction, zero for a stick at rest.
  void SetStickDirection(Vector2 value) override;
  Vector2 NormalizedStickDirection() const override { return _normalizedStickDirection; }

  ControlsModeEnum ControlsMode() const override { return _controlsMode; }
  void SetControlsMode(ControlsModeEnum value) override { _controlsMode = value; }
  Vector2 TrueDirection() const override { return _trueDirection; }
  void SetTrueDirection(Vector2 value) override { _trueDirection = value; }
  Vector2 FishDirection() const override { return _fishDirection; }
  // The desired direction follows: the same along, reversed opposite.
  void SetFishDirection(Vector2 value) override;
  Vector2 DesiredDirection() const override { return _desiredDirection; }
  Vector3 FishPosition() const override { return _fishPosition; }
  void SetFishPosition(Vector3 value) override { _fishPosition = value; }
  float TargetZoneSize() const override { return _targetZoneSize; }
  void SetTargetZoneSize(float degrees) override { _targetZoneSize = degrees; }

  int32_t MaxCombo() const override { return _maxCombo; }
  void SetMaxCombo(int32_t value) override { _maxCombo = value; }
  float ComboBonus() const override { return _comboBonus; }
  // Kept within [0, MaxCombo].
  void SetComboBonus(float value) override;
  // Empty while there is no largest combo to fill.
  float ComboBar() const override { return _maxCombo > 0 ? _comboBonus / static_cast<float>(_maxCombo) : 0.0f; }

  bool HintNeeded() const override { return _hintNeeded; }
  void SetHintNeeded(bool value) override { _hintNeeded = value; }

 private:
  ControlsModeEnum _controlsMode = ControlsModeEnum::Along;
  Vector2 _trueDirection{};
  Vector2 _fishDirection{};
  Vector2 _desiredDirection{};
  Vector3 _fishPosition{};
  float _targetZoneSize = 0;
  Vector2 _stickDirection{};
  Vector2 _normalizedStickDirection{};
  bool _hintNeeded = false;
  int32_t _maxCombo = 0;
  float _comboBonus = 0;
};

// The stick fight's tuning: the one row of its table and the equipped rod's
// largest combo.
struct StickPullingValues {
  float ComboIncreaseRate = 0;
  float ComboDecreaseRate = 0;
  float TimeToShowHint = 0;
  float TimeToBreakLine = 0;
  float DamageMultiplier = 0;
  float TargetZoneSize = 0;
  float DirectionWeight = 0;
  ControlsModeEnum ControlsMode = ControlsModeEnum::Along;
  int32_t MaxCombo = 0;
};

class IStickPullingBalancing {
 public:
  virtual ~IStickPullingBalancing() = default;
  virtual StickPullingValues StickValues() const = 0;
};

// The values from the balancing facade and the equipped rod's combo config.
class GameBalancingStickReader final : public IStickPullingBalancing {
 public:
  using Dependencies = platform::di::Deps<services::balancing::GameBalancingProvider, services::balancing::IComboBalancingProvider,
                                          player_state::IEquippedRodCardsData>;
  using Interfaces = platform::di::Contracts<IStickPullingBalancing>;
  GameBalancingStickReader(std::shared_ptr<services::balancing::GameBalancingProvider> facade,
                           std::shared_ptr<services::balancing::IComboBalancingProvider> combo,
                           std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod)
      : _facade(std::move(facade)), _combo(std::move(combo)), _equippedRod(std::move(equippedRod)) {}
  StickPullingValues StickValues() const override;

 private:
  std::shared_ptr<services::balancing::GameBalancingProvider> _facade;
  std::shared_ptr<services::balancing::IComboBalancingProvider> _combo;
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRod;
};

// Turns the fish's movement on screen into the direction the stick is held
// against, weighted towards the swimming direction.
class DirectionTransformMechanics {
 public:
  DirectionTransformMechanics(IFishDirectionModel& model, std::shared_ptr<platform::engine::Camera> camera, float directionWeight)
      : _model(model), _camera(std::move(camera)), _directionWeight(directionWeight) {}
  void Reset() { _previousScreenPosition = {}; }
  void Update();

 private:
  IFishDirectionModel& _model;
  std::shared_ptr<platform::engine::Camera> _camera;
  float _directionWeight;
  Vector2 _previousScreenPosition{};
};

class DirectionInZoneMechanics {
 public:
  DirectionInZoneMechanics(const IStickModel& stick, const IFishDirectionModel& direction) : _stick(stick), _direction(direction) {}
  // A stick at rest is never in the zone.
  bool InZone() const;

 private:
  const IStickModel& _stick;
  const IFishDirectionModel& _direction;
};

// Damage in windows of one second: what a window gathers lands when it closes.
class FishDamageMechanics {
 public:
  FishDamageMechanics(std::shared_ptr<player_state::FishingStateModel> state, float damageMultiplier)
      : _state(std::move(state)), _damageMultiplier(damageMultiplier) {}
  void Reset() { _accumulated = _elapsed = 0; }
  // True once the fish's health is gone.
  bool Update(bool inZone, float dt);

 private:
  std::shared_ptr<player_state::FishingStateModel> _state;
  float _damageMultiplier;
  float _accumulated = 0;
  float _elapsed = 0;
};

class FishStateMechanics {
 public:
  explicit FishStateMechanics(std::shared_ptr<player_state::FishingStateModel> state) : _state(std::move(state)) {}
  void Reset();
  bool StateChangeRequired() const { return _secondsLeft <= 0; }
  FishState GetNextFishState() const { return NextFishState(_state->FishData.FishState); }
  void UpdateStateTime(float dt) { _secondsLeft -= dt; }
  void SetFishStateDuration();
  void Update(float dt);
  float SecondsLeft() const { return _secondsLeft; }

 private:
  std::shared_ptr<player_state::FishingStateModel> _state;
  float _secondsLeft = 0;
};

class PullingStickMechanics {
 public:
  using Dependencies = platform::di::Deps<PullingStickMechanicsModel, player_state::FishingStateModel, platform::engine::Camera,
                                          IStickPullingBalancing>;
  PullingStickMechanics(std::shared_ptr<PullingStickMechanicsModel> model, std::shared_ptr<player_state::FishingStateModel> state,
                        std::shared_ptr<platform::engine::Camera> camera, std::shared_ptr<IStickPullingBalancing> balancing);

  void Reset();
  void Update();

  float WrongTime() const { return _wrongTime; }
  float HintHeat() const { return _hintHeat; }

 private:
  PullingStickMechanics(std::shared_ptr<PullingStickMechanicsModel> model, std::shared_ptr<player_state::FishingStateModel> state,
                        std::shared_ptr<platform::engine::Camera> camera, const StickPullingValues& values);

  std::shared_ptr<PullingStickMechanicsModel> _model;
  std::shared_ptr<player_state::FishingStateModel> _state;
  float _comboIncreaseRate;
  float _comboDecreaseRate;
  float _heatToShowHint;
  float _heatToHideHint;
  float _timeToBreakLine;
  FishStateMechanics _fishState;
  FishDamageMechanics _damage;
  DirectionInZoneMechanics _inZone;
  DirectionTransformMechanics _direction;
  float _wrongTime = 0;
  float _hintHeat = 0;
};

}  // namespace game::fishing::pulling
