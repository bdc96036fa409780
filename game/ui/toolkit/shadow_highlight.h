#pragma once
// The shadow overlay: a dimming layer over the screen with cut-outs shaped
// like the elements a step points at, elements lifted above it on their own
// sorting layer, and a tap-to-continue label. It fades in and out on real
// time.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/ui/view_controllers.h"
#include "libs/game_utils/easing.h"
#include "platform/di/memory_pool.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"

namespace game::ui {

// Says what shape an element's cut-out takes.
class MaskHolder final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::Sprite> _spriteRef;
  std::shared_ptr<platform::ui::Image> _imageRef;
  std::shared_ptr<platform::engine::Sprite> TryGetSprite() const;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_imageRef); }
};

// One cut-out; it follows its target after every frame update while both
// exist.
class BaseMaskBridge : public platform::engine::Component {
 public:
  virtual void SetMaskSprite(std::shared_ptr<platform::engine::Sprite> sprite, platform::ui::ImageType type,
                             bool preserveAspect) = 0;
  virtual void FitTo(const std::shared_ptr<platform::engine::RectTransform>& target);
  std::shared_ptr<platform::engine::RectTransform> Target() const { return _target.lock(); }

 protected:
  void LateUpdate() override;
  // Its own rectangle, or null.
  std::shared_ptr<platform::engine::RectTransform> OwnRect() const;

 private:
  std::weak_ptr<platform::engine::RectTransform> _target;
  bool _fitToTarget = false;
};

// The cut-out takes the shape of the image that feeds its soft mask.
class ImageMaskBridge final : public BaseMaskBridge {
 public:
  std::shared_ptr<platform::ui::Image> _image;
  void SetMaskSprite(std::shared_ptr<platform::engine::Sprite> sprite, platform::ui::ImageType type,
                     bool preserveAspect) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_image); }
};

class MaskBridgePool : public platform::di::MemoryPool<BaseMaskBridge> {
 protected:
  void OnDespawned(BaseMaskBridge& bridge) override { bridge.gameObject().SetActive(false); }
};

struct CanvasHighlightData {
  std::shared_ptr<platform::ui::Canvas> CanvasInstance;
  std::shared_ptr<platform::ui::GraphicRaycaster> Raycaster;
  int PreviousSortingOrder = 0;
  bool PreviousOverrideSort = false;
};

class ShadowsUiHighlightController final : public BaseViewController {
 public:
  // The sorting order a lifted element is drawn with; the overlay sorts
  // below it.
  static constexpr int LiftedSortingOrder = 2;

  // Scene content.
  std::shared_ptr<platform::ui::Image> _overlay;
  std::shared_ptr<platform::ui::Text> _tapToContinue;
  Quellbay::Utils::EasingFunctions _easing = Quellbay::Utils::EasingFunctions::Linear;
  float _appearingTime = 0.3f;
  std::shared_ptr<platform::engine::Transform> _poolRoot;
  std::optional<float> CustomAlpha;

  ShadowsUiHighlightController() = default;
  ShadowsUiHighlightController(const ShadowsUiHighlightController& other);

  // Takes the scene colours and clears every cut-out.
  void Construct(std::shared_ptr<MaskBridgePool> pool);

  void HighlightUiElement(const std::shared_ptr<platform::engine::RectTransform>& element, bool tryToFindSprite = false);
  void HighlightUiElement(const platform::engine::GameObject& element, bool tryToFindSprite = false);
  void HighlightUiElements(const std::vector<std::shared_ptr<platform::engine::RectTransform>>& elements);
  void UnhighlightUiElement(const platform::engine::RectTransform& element);
  void UnhighlightUiElement(const platform::engine::GameObject& element);
  void UnhighlightUiElements(const std::vector<std::shared_ptr<platform::engine::RectTransform>>& elements);
  void UnhighlightAll();
  void RenderOverShadow(const std::shared_ptr<platform::engine::RectTransform>& rect);
  void HideRenderOverShadow(const platform::engine::RectTransform& rect);
  void Show() override;
  void ShowWithTapToContinue();
  void Activate() override;
  void Deactivate() override;

  const std::shared_ptr<MaskBridgePool>& Pool() const { return _pool; }
  int CutOutCount() const { return static_cast<int>(_masks.size()); }
  std::shared_ptr<BaseMaskBridge> CutOutOf(const platform::engine::RectTransform& element) const;

 protected:
  void StartHideAnimation(bool skipAnimation) override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  struct Mask {
    std::weak_ptr<platform::engine::RectTransform> element;
    std::shared_ptr<BaseMaskBridge> bridge;
  };
  struct Lift {
    std::weak_ptr<platform::engine::RectTransform> element;
    CanvasHighlightData data;
  };
  void UndoLift(Lift& lift);
  void UndoAllLifts();
  void StopFade();
  platform::engine::Routine Fade(float from, float to, float textFrom, float textTo, bool hiding, bool skipAnimation);

  std::shared_ptr<MaskBridgePool> _pool;
  platform::engine::Color _cachedColor;
  platform::engine::Color _cachedTextColor;
  platform::engine::RoutineHandle _fade;
  std::vector<Mask> _masks;
  std::vector<Lift> _canvasHighlight;
  bool _showTapToContinue = false;
};

}  // namespace game::ui
