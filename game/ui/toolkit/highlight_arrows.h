#pragma once
// Arrows that point at elements from one of their sides and stay glued to
// them while they move, scale or turn.
#include <memory>
#include <vector>

#include "game/ui/model_view_controllers.h"
#include "game/ui/toolkit/rect_transform_struct.h"
#include "game/ui/view_controllers.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"

namespace game::ui {

enum class ArrowPosition { Up = 0, Right = 1, Down = 2, Left = 3 };

struct ArrowViewModel {
  std::weak_ptr<platform::engine::RectTransform> Target;
  // Relative to the target: only Position (world offset) and RotationEuler.
  RectTransformStruct DeltaRect;
  // The absolute placement when the model was made.
  RectTransformStruct TargetRect;
  bool ApplyRotation = false;

  static ArrowViewModel Make(const std::shared_ptr<platform::engine::RectTransform>& target,
                             const RectTransformStruct& placement, bool applyRotation);
};

class ArrowViewController final : public SimpleModelViewController<ArrowViewModel> {
 public:
  using SimpleModelViewController<ArrowViewModel>::UpdateModel;
  void UpdateModel(ArrowViewModel model) override { _viewModel = std::move(model); }
  const ArrowViewModel& Model() const { return _viewModel; }
  void RotateArrow(ArrowPosition position);

 protected:
  void LateUpdate() override;

 private:
  ArrowViewModel _viewModel;
};

class ArrowsPool : public platform::di::MemoryPool<ArrowViewController> {};

class ArrowsUiHighlightController final : public BaseViewController {
 public:
  // Scene content: the rectangle whose size is the arrow's.
  std::shared_ptr<platform::engine::RectTransform> _arrowBoundsRect;

  ArrowsUiHighlightController() = default;
  ArrowsUiHighlightController(const ArrowsUiHighlightController& other)
      : BaseViewController(other), _arrowBoundsRect(other._arrowBoundsRect) {}

  void Construct(std::shared_ptr<ArrowsPool> pool) { _pool = std::move(pool); }

  void HighlightUiElement(const std::shared_ptr<platform::engine::RectTransform>& rect, ArrowPosition position,
                          bool applyRotation);
  void HighlightUiElement(const platform::engine::GameObject& object, ArrowPosition position, bool applyRotation);
  void HideArrow(const platform::engine::RectTransform& rect);
  void HideArrows();
  void Hide(bool skipAnimation) override;
  using BaseViewController::Hide;
  // The flag has no effect.
  void Show(bool raycastBlocking) {
    (void)raycastBlocking;
    BaseViewController::Show();
  }
  using BaseViewController::Show;
  platform::engine::Vector2 ArrowSize() const;

  const std::shared_ptr<ArrowsPool>& Pool() const { return _pool; }
  std::shared_ptr<ArrowViewController> ArrowOf(const platform::engine::RectTransform& rect) const;
  int ArrowCount() const { return static_cast<int>(_arrows.size()); }
  int RunningFollowers() const;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_arrowBoundsRect); }

 private:
  struct Entry {
    std::weak_ptr<platform::engine::RectTransform> element;
    std::shared_ptr<ArrowViewController> arrow;
    platform::engine::RoutineHandle updater;
  };
  // Places the arrow on its side of `rect` and hands it the model.
  static void Place(const std::shared_ptr<platform::engine::RectTransform>& rect, ArrowViewController& arrow,
                    ArrowPosition position, bool applyRotation);
  platform::engine::Routine Follow(std::weak_ptr<platform::engine::RectTransform> rect,
                                   std::weak_ptr<ArrowViewController> arrow, ArrowPosition position, bool applyRotation);
  void Release(Entry& entry);

  std::shared_ptr<ArrowsPool> _pool;
  std::vector<Entry> _arrows;
};

}  // namespace game::ui
