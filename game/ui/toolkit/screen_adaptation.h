#pragma once
// Adapting the phone layout to the device once, when a screen is made: the
// safe area, regular and tablet variants chosen by the screen's aspect
// ratio, a layout that cancels the canvas scaling; and layouts that move
// between their regular and duel places on a signal.
#include <memory>
#include <string>
#include <vector>

#include "platform/di/signal_bus.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"
#include "platform/ui/animator.h"
#include "platform/ui/layout.h"
#include "platform/ui/render_quality.h"
#include "platform/ui/widgets.h"

namespace game::services::performance {
class ISceneDestroyNotifier;
}

namespace game::ui {

// x:y as designers write it.
struct AspectRatio {
  int x = 16;
  int y = 9;
  float Value() const { return y != 0 ? static_cast<float>(x) / static_cast<float>(y) : 0.0f; }
};

struct ScreenAspect {
  // Width over height, as floats.
  static float Current();
  // Compact (tablet-like) when the screen is at most as wide as `reference`.
  static bool IsCompact(float reference) { return Current() <= reference; }
};

class SafeAreaContainerFixer final : public platform::engine::Component {
 public:
  bool _fixAnchorMin = false;
  bool _fixAnchorMax = false;
  float _maxAnchorMin = 0;
  float _maxAnchorMax = 0;
  float _LeftCornerOffset = 0;
  float _RightCornerOffset = 0;  // not used

  // Fits the rectangle to the safe area.
  void Fix();

 protected:
  void Start() override { Fix(); }
};

struct AnchorsOnTablets {
  AspectRatio _minAspectRatioForCompact;
  platform::engine::Vector2 _regularAnchors;
  platform::engine::Vector2 _tabletAnchors;

  platform::engine::Vector2 Get() const {
    return ScreenAspect::IsCompact(GetReferenceAspectRatio()) ? _tabletAnchors : _regularAnchors;
  }
  float GetScreenAspectRatio() const { return ScreenAspect::Current(); }
  float GetReferenceAspectRatio() const { return _minAspectRatioForCompact.Value(); }
};

// A value chosen once, at start: the compact one on screens at most as wide
// as the reference.
class MatchValueOnTablets : public platform::engine::Component {
 public:
  AspectRatio _maxAspectRatioForCompact{4, 3};
  float _regularMatchValue = 0.75f;
  float _compactMatchValue = 0;
  float MatchValue() const {
    return ScreenAspect::IsCompact(_maxAspectRatioForCompact.Value()) ? _compactMatchValue : _regularMatchValue;
  }
  virtual void Adapt() = 0;

 protected:
  void Start() override { Adapt(); }
};

class CanvasScaleOnTablets final : public MatchValueOnTablets {
 public:
  std::shared_ptr<platform::ui::CanvasScaler> _canvasScaler;
  void Adapt() override;
};

class ChangeLayoutOnTablets final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::ui::GridLayoutGroup> _gridLayout;
  std::shared_ptr<platform::ui::LayoutGroup> _horizontalLayout;
  AspectRatio _minAspectRatioForCompact;
  std::vector<std::shared_ptr<platform::engine::RectTransform>> _contents;
  void Adapt();

 protected:
  void Start() override { Adapt(); }
};

class FishRescaleOnTablets final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::Transform> _regularGameReferencePoint;
  std::shared_ptr<platform::engine::Transform> _tabletsGameReferencePoint;
  std::shared_ptr<platform::engine::Transform> _content;
  float _minAspectRatioForCompact = 1.523f;
  void Adapt();

 protected:
  void Start() override { Adapt(); }
};

class RescaleOnTablets final : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::RectTransform> _regularGameReferencePoint;
  std::shared_ptr<platform::engine::RectTransform> _tabletsGameReferencePoint;
  std::shared_ptr<platform::engine::RectTransform> _content;
  float _minAspectRatioForCompact = 1.523f;
  void Adapt();

 protected:
  void Start() override { Adapt(); }
};

class FontSizeOnTablets final : public platform::engine::Component {
 public:
  AspectRatio _minAspectRatioForCompact;
  float _regularGameFontSize = 36;
  float _tabletGameFontSize = 36;
  std::shared_ptr<platform::ui::Text> _contentText;
  void Adapt();

 protected:
  void Start() override { Adapt(); }
};

class ParticleLayerScaleOnTablets final : public MatchValueOnTablets {
 public:
  std::shared_ptr<platform::ui::ParticleLayer> _particleLayer;
  void Adapt() override;
};

class AnimationSwitch final : public platform::engine::Component {
 public:
  static constexpr const char* SwitchParameter = "Switch";
  std::shared_ptr<platform::ui::Animator> _animator;
  AspectRatio _minAspectRatioForCompact;

 protected:
  void OnEnable() override;
};

// Cancels the canvas scaling so its content keeps one pixel size, with the
// scale a fallback resolution would give applied instead when asked.
class ScalableLayout final : public platform::engine::Component {
 public:
  bool _useScalerReferenceResolution = true;
  platform::engine::Vector2 _fallbackReferenceResolution{1920, 1080};

  // Finds the outermost canvas scaler and follows its changes.
  void Attach();
  void ForceResize();

 protected:
  void Start() override { Attach(); }
  void OnDestroy() override;

 private:
  std::shared_ptr<platform::ui::CanvasScaler> _scaler;
  platform::DisposablePtr _subscription;
};

enum class LayoutModes : int32_t { RegularGame = 0, Duels = 1, Tutorial = 2 };
// Fired on the application's bus when the fishing screen turns into the
// duel's and back.
struct SwitchLayoutSignal {
  LayoutModes Mode = LayoutModes::RegularGame;
};

class BaseSwitchableLayout : public platform::engine::Component {
 public:
  virtual void SwitchToRegularGameUI() = 0;
  virtual void SwitchToDuelUI() = 0;
};

class SwitchableLayout : public BaseSwitchableLayout {
 public:
  std::shared_ptr<platform::engine::RectTransform> _regularGameReferencePoint;
  std::shared_ptr<platform::engine::RectTransform> _duelGameReferencePoint;
  std::shared_ptr<platform::engine::RectTransform> _content;
  const std::shared_ptr<platform::engine::RectTransform>& Content() const { return _content; }
  void SwitchToRegularGameUI() override;
  void SwitchToDuelUI() override;
};

class AdvancedSwitchableLayout final : public SwitchableLayout {
 public:
  std::shared_ptr<platform::engine::RectTransform> _compactDuelGameReferencePoint;
  AspectRatio _minAspectRatioForCompact;
  void SwitchToRegularGameUI() override;
  void SwitchToDuelUI() override;
};

class NestedSwitchableLayout final : public BaseSwitchableLayout {
 public:
  std::vector<std::shared_ptr<BaseSwitchableLayout>> _children;
  void SwitchToRegularGameUI() override;
  void SwitchToDuelUI() override;
};

class SignalBusSwitchableLayoutController final : public platform::engine::Component {
 public:
  std::shared_ptr<BaseSwitchableLayout> _baseSwitchableLayout;

  SignalBusSwitchableLayoutController() = default;
  SignalBusSwitchableLayoutController(const SignalBusSwitchableLayoutController& other)
      : Component(other), _baseSwitchableLayout(other._baseSwitchableLayout) {}
  ~SignalBusSwitchableLayoutController() override;

  void Construct(std::shared_ptr<platform::di::SignalBus> signalBus,
                 std::shared_ptr<services::performance::ISceneDestroyNotifier> sceneController);

 protected:
  void OnDestroy() override { Teardown(); }

 private:
  void OnSignal(const SwitchLayoutSignal& signal);
  void Teardown();

  std::shared_ptr<platform::di::SignalBus> _signalBus;
  std::shared_ptr<services::performance::ISceneDestroyNotifier> _sceneController;
  platform::DisposablePtr _signal;
  platform::DisposablePtr _sceneDestroy;
};

}  // namespace game::ui
