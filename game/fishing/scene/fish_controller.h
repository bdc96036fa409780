#pragma once
// The component on every fish object: the states pose, scale, animate and
// re-skin the fish through it, and read where the hook and line attach.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "libs/game_utils/range.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"
#include "platform/ui/render_pipeline.h"

namespace game::fishing {

enum class PresentationType : int32_t { None = 0, LureMenu = 1, JumpOut = 2, Demonstration = 3 };

class FishController : public platform::engine::Component {
 public:
  static constexpr float DefaultScale = 50;
  static constexpr const char* SwimTrigger = "Swim";
  static constexpr const char* PullTrigger = "Pull";
  static constexpr const char* WobbleTrigger = "Wobble";
  static constexpr int BlurForegroundLayer = 15;

  FishController() = default;
  // A template's copy: its values and parts, no listeners and no routine.
  FishController(const FishController& other);

  platform::Event<> OnWobblingStarted;

  void SetForPullUp();
  void SetForPresentation(PresentationType type);
  platform::engine::Vector3 GetPositionOffset(PresentationType type) const;
  void ApplyScaleForPresentation(PresentationType type);
  void MoveToCorrectLayerForBlur();

  // Wobbles after a pause drawn from `ranges` (seconds, scaled time), again
  // and again until stopped; a running wobble starts over.
  void WobbleRandomly(std::vector<Quellbay::Utils::Range> ranges);
  virtual void StopWobbling();
  bool IsWobbling() const { return _wobbleRoutine.IsRunning(); }

  void PlayPullTrigger();
  void PlaySwimAnimation();
  void PlayWobbleAnimation();

  // The first override keeps the fish's own materials for the revert.
  void SetMaterial(const std::shared_ptr<platform::engine::Material>& material);
  void RevertOriginalMaterials();

  std::shared_ptr<platform::ui::Animator> animator;
  std::shared_ptr<platform::ui::Renderer> mesh;
  float LureListScale = 1;
  float JumpOutScale = 1;
  float DemostrationScreenScale = 1;
  platform::engine::Vector3 CameraOffset{};
  platform::engine::Vector3 PresentationRotation{};
  platform::engine::Vector3 PresentationPositionOffset{};
  platform::engine::Vector3 DemonstrationPositionOffset{};
  platform::engine::Transform* MouthBone = nullptr;
  platform::engine::Transform* BodyMiddle = nullptr;
  platform::engine::Transform* StomachPoint = nullptr;
  platform::engine::Vector3 CalculatedCameraOffset{};

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::engine::Routine Wobble();
  // A restart is not a stop: StopWobbling is what the round's states call.
  void StopWobbleRoutine();

  platform::engine::RoutineHandle _wobbleRoutine;
  std::vector<Quellbay::Utils::Range> _wobbleTimeRanges;
  std::optional<std::vector<std::shared_ptr<platform::engine::Material>>> _originalMaterials;
};

class DragRotator final : public platform::engine::Component {};

}  // namespace game::fishing
