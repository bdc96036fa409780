#pragma once
// The rod's motion while a fish is on the line: the line stretches with the
// tension, the rod bends with the hook's sideways distance from the reel,
// slides to the side away from the fish, leans towards the hook, pitches to
// its working angle, wobbles while the reel is held and turns the reel. Every
// value approaches its target by a fraction per frame. The biting state uses
// the timed blend to bring the rod into this pose.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/fishing/rod/game_rod_interfaces.h"
#include "libs/game_utils/easing.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class FishingStateModel;
}
namespace game::fishing::pulling {
class ICoreMechanicsModel;
class ReelInputController;
}  // namespace game::fishing::pulling

namespace game::fishing {

class ReelButtonController;
class RodRotateController;

// Designer values; the ones a designer may leave out default to 1.
class PullingRodMoveSettings {
 public:
  float RodSwitchingBorderX = 0;
  Vector3 LeftRodPosition{};
  Vector3 RightRodPosition{};
  float RodSideSwitchingSpeed = 0;
  float MaxRodDeformDistance = 0;
  float RodDeformSpeed = 0;
  float MinRodDeformLevel = 0;
  float RodTensionMultiplier = 1;
  float RodTensionOffset = 0;
  float RodTensionChnagingSpeed = 1;
  float StartFullStretchtensionTime = 1;
  float GlobalHorizontalRotation = 0;
  float GlobalHorizontalRotationSpeed = 1;
  float MoveToRingsSpeed = 1;
  float ReelRotationSpeed = 0;
  float HoldStartDelayTime = 0;
  float ActiveResponseTime = 0;
  float WobbleSpeedMultiplier = 0;
  float RodDeformWobblingAmplitude = 0;
  float GlobalHorizontalRotationWobblingAmplitude = 0;
  Quellbay::Utils::EasingFunctions GlobalHorizontalRotationEasing = Quellbay::Utils::EasingFunctions::Linear;
  bool RodResponseEnabled = false;
  // Editor drawing of the side border only.
  bool VisualiseRodSwitching = false;
  float RodSwitchingDebugHeight = 0;
  Vector3 RodSwitchingDebugSize{};

  // Designer JSON with the field names; `asset` names the settings in the
  // FormatException a value of the wrong kind raises.
  static std::shared_ptr<PullingRodMoveSettings> FromJson(const nlohmann::json& values, const char* asset);
};

class IRodMoveStrategy {
 public:
  virtual ~IRodMoveStrategy() = default;
  virtual void Update() = 0;
  virtual void Update(float lerpMultiplier) = 0;
  // Blends the rod from its pose into this strategy's over `duration`
  // seconds; a NaN `overrideTension` blends the line to the computed stretch.
  virtual platform::engine::Routine InterpolateToNextStrategyValue(float duration, float overrideTension) = 0;
  virtual void Reset() = 0;
  virtual void EnableReelRotation() = 0;
  virtual void DisableReelRotation() = 0;
};

class PullingRodMovingStrategy final : public IRodMoveStrategy, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<pulling::ReelInputController, pulling::ICoreMechanicsModel,
                         platform::di::Id<PullingRodMoveSettings, "NormalSettings">,
                         platform::di::Id<PullingRodMoveSettings, "PowerMoveSettings">, ReelButtonController,
                         player_state::FishingStateModel, IGameRodProvider>;
  using Interfaces = platform::di::Contracts<IRodMoveStrategy, platform::IDisposable>;

  PullingRodMovingStrategy(std::shared_ptr<pulling::ReelInputController> reelInput,
                           std::shared_ptr<pulling::ICoreMechanicsModel> coreMechanics,
                           std::shared_ptr<PullingRodMoveSettings> normalSettings,
                           std::shared_ptr<PullingRodMoveSettings> powerMoveSettings,
                           std::shared_ptr<ReelButtonController> reelButton,
                           std::shared_ptr<player_state::FishingStateModel> state,
                           std::shared_ptr<IGameRodProvider> rodProvider);
  ~PullingRodMovingStrategy() override;

  void Update() override;
  void Update(float lerpMultiplier) override;
  platform::engine::Routine InterpolateToNextStrategyValue(float duration, float overrideTension) override;
  void Reset() override;
  void EnableReelRotation() override;
  void DisableReelRotation() override;
  void Dispose() override;

  bool ActiveResponseEnabled() const { return _activeResponseTime > 0; }
  float HoldTime() const { return _holdTime; }
  float ActiveResponseTime() const { return _activeResponseTime; }
  float FullStretchCountdown() const { return _fullStretchCountdown; }

 private:
  void SelectSettings();
  float Fraction(float speed) const;
  float NextStretch() const;
  float NextBend() const;
  Vector3 SidePosition() const;
  float WobblePitchTarget() const;
  Vector3 HookPosition() const;
  void UpdateWobbleClock(float dt);
  void UpdateReel(float dt);

  std::shared_ptr<pulling::ReelInputController> _reelInput;
  std::shared_ptr<pulling::ICoreMechanicsModel> _coreMechanics;
  std::shared_ptr<PullingRodMoveSettings> _normalSettings;
  std::shared_ptr<PullingRodMoveSettings> _powerMoveSettings;
  std::shared_ptr<ReelButtonController> _reelButton;
  std::shared_ptr<player_state::FishingStateModel> _state;
  platform::DisposablePtr _rodSubscription;

  std::shared_ptr<IRodLine> _line;
  std::shared_ptr<IGameRodDeformer> _deformer;
  std::shared_ptr<RodRotateController> _rotator;
  std::shared_ptr<IGameReelRotator> _reelRotator;
  std::shared_ptr<IGameReelModel> _reelModel;

  PullingRodMoveSettings* _settings = nullptr;
  float _lerpMultiplier = 1;
  bool _useMaximumLerp = false;
  float _fullStretchCountdown = 0;
  // A fight's first update loads the countdown, so the line starts taut and
  // then follows the tension.
  bool _countdownPending = false;
  float _holdTime = 0;
  float _activeResponseTime = 0;
};

}  // namespace game::fishing
