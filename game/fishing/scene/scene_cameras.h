#pragma once
// The round's presentation in the scene: the camera rig's animator and the
// virtual cameras it blends between, the full-screen background blur and
// the tint. The round states call them at each moment of a round.
#include <cstdint>
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/virtual_camera.h"
#include "platform/ui/animator.h"

namespace game::fishing {

class CameraAnimatorController final : public platform::engine::Component {
 public:
  static constexpr const char* Idle = "Idle";
  static constexpr const char* Lure = "Lure";
  static constexpr const char* Cast = "Cast";
  static constexpr const char* PullUp = "PullUp";
  static constexpr const char* FishOut = "FishOut";
  static constexpr const char* FishPresentation = "FishPresentation";
  static const int32_t IdleInt;
  static const int32_t LureInt;
  static const int32_t CastInt;
  static const int32_t PullUpInt;
  static const int32_t FishOutInt;
  static const int32_t FishPresentationInt;

  std::shared_ptr<platform::ui::Animator> _animator;
  std::shared_ptr<platform::engine::VirtualCamera> _pullUpCamera;
  std::shared_ptr<platform::engine::VirtualCamera> _fishPresentationCamera;
  std::shared_ptr<platform::engine::VirtualCamera> _lureCamera;
  std::shared_ptr<platform::engine::VirtualCamera> _castCamera;
  float DisableFishPresentationTrackingInSeconds = 0;

  // Each sets both the follow and the look-at target; null clears both.
  void SetFishOutCameraFollowTarget(platform::engine::Transform* target) { Aim(_pullUpCamera, target); }
  void SetFishPresentationCameraFollowTarget(platform::engine::Transform* target) { Aim(_fishPresentationCamera, target); }
  void SetLureCameraFollowTarget(platform::engine::Transform* target) { Aim(_lureCamera, target); }
  void SetCastCameraFollowTarget(platform::engine::Transform* target) { Aim(_castCamera, target); }

  void IdleTrigger() { Trigger(Idle); }
  void LureTrigger() { Trigger(Lure); }
  void CastTrigger() { Trigger(Cast); }
  void PullUpTrigger() { Trigger(PullUp); }
  void FishOutTrigger() { Trigger(FishOut); }
  void FishPresentationTrigger();
  // After the set time the presentation camera stops turning after its target.
  platform::engine::Routine DisableFishPresentationTracking();

  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  static void Aim(const std::shared_ptr<platform::engine::VirtualCamera>& camera, platform::engine::Transform* target);
  void Trigger(const char* name);

  // Stopped before the presentation starts; nothing records one yet.
  platform::engine::RoutineHandle _prevDisbaleRoutine;
};

class BlurAnimatorController final : public platform::engine::Component {
 public:
  static const int32_t _blurParameterHash;
  static constexpr const char* BlurParameter = "Blur";

  std::shared_ptr<platform::ui::Animator> _animator;

  // A disabled component keeps its object hidden and the blur pass off.
  void StartBlur();
  void StopBlur();
  void ToggleBlur(bool value);

  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }

 protected:
  void Awake() override { gameObject().SetActive(false); }
};

class TintAnimatorController final : public platform::engine::Component {
 public:
  static constexpr const char* TintAnim = "Tint";
  static constexpr const char* HideAnim = "Hide";
  static const int32_t TintAnimHash;
  static const int32_t HideAnimHash;

  std::shared_ptr<platform::ui::Animator> _animator;

  void StartTintAnim() { EnableTint(); }
  void EnableTint();
  // The hide animation takes the tint away; the object stays on.
  void StarHideTintAnim();
  void DisableTint();

  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_animator); }

 protected:
  void Awake() override { gameObject().SetActive(false); }
};

}  // namespace game::fishing
