/*
 * Changes the fish's local transform, animator and mesh materials, and runs one routine for random
 * wobbles. A presentation sets the rotation, then the offset and scale chosen by its type.
 * WobbleRandomly stores the ranges that the routine reads on each pass and keeps its handle for
 * stopping it. Without an animator or a mesh, the steps that need one are skipped.
 */
#include "game/fishing/scene/fish_controller.h"

#include <utility>

#include "platform/engine/engine_random.h"
#include "platform/engine/transform.h"

namespace game::fishing {

using platform::engine::Vector3;

// Fields are copied by hand, so a new one left out of this list starts at its default in every
// copy. The part pointers still name the template's parts until OnCloned remaps them.
FishController::FishController(const FishController& other)
    : Component(other),
      animator(other.animator),
      mesh(other.mesh),
      LureListScale(other.LureListScale),
      JumpOutScale(other.JumpOutScale),
      DemostrationScreenScale(other.DemostrationScreenScale),
      CameraOffset(other.CameraOffset),
      PresentationRotation(other.PresentationRotation),
      PresentationPositionOffset(other.PresentationPositionOffset),
      DemonstrationPositionOffset(other.DemonstrationPositionOffset),
      MouthBone(other.MouthBone),
      BodyMiddle(other.BodyMiddle),
      StomachPoint(other.StomachPoint),
      CalculatedCameraOffset(other.CalculatedCameraOffset),
      _wobbleTimeRanges(other._wobbleTimeRanges),
      _originalMaterials(other._originalMaterials) {}

// Each pointer to a part of the fish needs its line here; otherwise a clone would go on driving or
// reading the template's part.
void FishController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(animator);
  map.Remap(mesh);
  map.Remap(MouthBone);
  map.Remap(BodyMiddle);
  map.Remap(StomachPoint);
}

void FishController::SetForPullUp() { transform().SetLocalEulerAngles({0, 180, 0}); }

void FishController::SetForPresentation(PresentationType type) {
  transform().SetLocalEulerAngles(PresentationRotation);
  transform().SetLocalPosition(GetPositionOffset(type));
  ApplyScaleForPresentation(type);
}

Vector3 FishController::GetPositionOffset(PresentationType type) const {
  switch (type) {
    case PresentationType::Demonstration:
      return DemonstrationPositionOffset;
    case PresentationType::LureMenu:
      return PresentationPositionOffset;
    default:
      // JumpOut and None have no offset of their own, so SetForPresentation puts the fish at its
      // parent's origin.
      return {};
  }
}

void FishController::ApplyScaleForPresentation(PresentationType type) {
  float factor = 1;
  switch (type) {
    case PresentationType::Demonstration:
      factor = DemostrationScreenScale;
      break;
    case PresentationType::JumpOut:
      factor = JumpOutScale;
      break;
    case PresentationType::LureMenu:
      factor = LureListScale;
      break;
    case PresentationType::None:
      break;
  }
  // The scale is set outright, not multiplied onto the current one, so repeated calls do not add
  // up: a factor of 1.5 gives 75, and None gives 50.
  const float scale = DefaultScale * factor;
  transform().SetLocalScale({scale, scale, scale});
}

void FishController::MoveToCorrectLayerForBlur() {
  if (mesh) mesh->gameObject().SetLayer(BlurForegroundLayer);
}

void FishController::WobbleRandomly(std::vector<Quellbay::Utils::Range> ranges) {
  _wobbleTimeRanges = std::move(ranges);
  // The old routine must end before the new one starts, or two loops would wobble the fish and
  // only the later could be stopped.
  StopWobbleRoutine();
  _wobbleRoutine = StartRoutine(Wobble());
}

void FishController::StopWobbling() { StopWobbleRoutine(); }

void FishController::StopWobbleRoutine() {
  if (_wobbleRoutine) StopRoutine(_wobbleRoutine);
  _wobbleRoutine = {};
}

platform::engine::Routine FishController::Wobble() {
  // Without a range there is no pause to draw: the fish stays still.
  while (!_wobbleTimeRanges.empty()) {
    const auto count = static_cast<int32_t>(_wobbleTimeRanges.size());
    // A range is picked first and the pause drawn inside it, so width gives no extra weight: with
    // 1 to 2 and 5 to 9, the index alone decides which is used.
    const auto& range = _wobbleTimeRanges[static_cast<size_t>(platform::engine::Random::Range(0, count))];
    co_yield platform::engine::WaitForSeconds{platform::engine::Random::Range(range.Min, range.Max)};
    PlayWobbleAnimation();
    // Raised after the trigger, and also when there is no animator to play it.
    OnWobblingStarted();
  }
}

void FishController::PlayPullTrigger() {
  if (animator) animator->SetTrigger(PullTrigger);
}

void FishController::PlaySwimAnimation() {
  if (animator) animator->SetTrigger(SwimTrigger);
}

void FishController::PlayWobbleAnimation() {
  if (animator) animator->SetTrigger(WobbleTrigger);
}

void FishController::SetMaterial(const std::shared_ptr<platform::engine::Material>& material) {
  if (!mesh) return;
  // Saved only once, as a second override would otherwise store the first override's material as
  // the original.
  if (!_originalMaterials) _originalMaterials = mesh->materials;
  mesh->materials.assign(4, material);
}

void FishController::RevertOriginalMaterials() {
  // The saved list is kept after the revert, so later overrides return to the same materials.
  if (mesh && _originalMaterials) mesh->materials = *_originalMaterials;
}

}  // namespace game::fishing
