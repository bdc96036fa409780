/*
 * Turns the calls of a round into animator parameters: triggers for the camera rig and the tint,
 * and a lasting bool for the blur. The blur and tint also switch their own objects on and off, and
 * the blur sets a static flag on the render feature, which is shared by every user of that pass. A
 * missing animator or camera is skipped.
 */
#include "game/fishing/scene/scene_cameras.h"

#include "game/services/render_passes/render_features.h"
#include "platform/engine/transform.h"

namespace game::fishing {

using platform::ui::Animator;

const int32_t CameraAnimatorController::IdleInt = Animator::StringToHash(Idle);
const int32_t CameraAnimatorController::LureInt = Animator::StringToHash(Lure);
const int32_t CameraAnimatorController::CastInt = Animator::StringToHash(Cast);
const int32_t CameraAnimatorController::PullUpInt = Animator::StringToHash(PullUp);
const int32_t CameraAnimatorController::FishOutInt = Animator::StringToHash(FishOut);
const int32_t CameraAnimatorController::FishPresentationInt = Animator::StringToHash(FishPresentation);
const int32_t BlurAnimatorController::_blurParameterHash = Animator::StringToHash(BlurParameter);
const int32_t TintAnimatorController::TintAnimHash = Animator::StringToHash(TintAnim);
const int32_t TintAnimatorController::HideAnimHash = Animator::StringToHash(HideAnim);

void CameraAnimatorController::Aim(const std::shared_ptr<platform::engine::VirtualCamera>& camera, platform::engine::Transform* target) {
  if (!camera) return;
  camera->Follow = target;
  camera->LookAt = target;
}

void CameraAnimatorController::Trigger(const char* name) {
  if (_animator) _animator->SetTrigger(name);
}

void CameraAnimatorController::FishPresentationTrigger() {
  if (_prevDisbaleRoutine) StopRoutine(_prevDisbaleRoutine);
  Trigger(FishPresentation);
}

// The camera is checked after the wait because it may be gone by then. Only the aim component is
// switched off; the follow and look-at targets stay set.
platform::engine::Routine CameraAnimatorController::DisableFishPresentationTracking() {
  co_yield platform::engine::WaitForSeconds{DisableFishPresentationTrackingInSeconds};
  if (!_fishPresentationCamera) co_return;
  if (auto aim = _fishPresentationCamera->gameObject().GetComponent<platform::engine::VirtualCameraAim>()) aim->SetEnabled(false);
}

void CameraAnimatorController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_animator);
  map.Remap(_pullUpCamera);
  map.Remap(_fishPresentationCamera);
  map.Remap(_lureCamera);
  map.Remap(_castCamera);
}

void BlurAnimatorController::StartBlur() {
  // The object follows the component's enabled flag and is switched before the parameter is set,
  // so the animator gets its value with the object already on.
  gameObject().SetActive(enabled());
  ToggleBlur(true);
}

void BlurAnimatorController::StopBlur() {
  gameObject().SetActive(false);
  ToggleBlur(false);
}

void BlurAnimatorController::ToggleBlur(bool value) {
  // For a disabled component a true value still reaches the animator, but the render pass stays
  // off.
  services::render_passes::DualBlurFeature::Enabled = value && enabled();
  if (_animator) _animator->SetBool(BlurParameter, value);
}

void TintAnimatorController::EnableTint() {
  // The object comes on before the trigger, so the animator is not addressed on a hidden object.
  gameObject().SetActive(true);
  if (_animator) _animator->SetTrigger(TintAnim);
}

void TintAnimatorController::StarHideTintAnim() {
  if (_animator) _animator->SetTrigger(HideAnim);
}

void TintAnimatorController::DisableTint() {
  gameObject().SetActive(false);
  if (_animator) _animator->SetTrigger(HideAnim);
}

}  // namespace game::fishing
