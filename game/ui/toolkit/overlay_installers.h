#pragma once
// The scene installers of the tutorial overlays: each binds its scene-set
// instance with what the container supplies it. Pools of views start with
// three copies of their template and grow one at a time.
#include <memory>

#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"

namespace game::ui {

class ArrowViewController;
class ArrowsUiHighlightController;
class BaseMaskBridge;
class ButtonUiHighlightController;
class HintItemView;
class InputLockController;
class ShadowsUiHighlightController;
class SpecialTutorialIconsController;
class TapPointHighlight;
class TapPointHighlightController;
class TutorialNpcController;
class TutorialSkipButtonController;
class UpgradeInformationBlockController;
class ViewHighlightComponent;

// The lock and every raycaster companion share one hole map; the
// application's cross-scene provider of the lock is pointed at this one.
class InputLockInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<platform::engine::RectTransform> _holePrototype;
  std::shared_ptr<InputLockController> _inputLockController;
  void InstallBindings() override;
};

class ShadowUiHighlightInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<BaseMaskBridge> _unmaskPrototype;
  std::shared_ptr<ShadowsUiHighlightController> _highlightController;
  void InstallBindings() override;
};

class ArrowUiHighlightInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<ArrowViewController> _arrowPrototype;
  std::shared_ptr<ArrowsUiHighlightController> _arrowsUiHighlightController;
  void InstallBindings() override;
};

class TapPointHighlightInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<TapPointHighlight> _pointHighlight;
  std::shared_ptr<TapPointHighlightController> _controller;
  void InstallBindings() override;
};

class DimmingInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;
};

class ButtonUiHighlightControllerInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<ButtonUiHighlightController> _buttonUiHighlightController;
  void InstallBindings() override;
};

class SpecialTutorialIconsInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<SpecialTutorialIconsController> _controller;
  void InstallBindings() override;
};

class SkipButtonControllerInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<TutorialSkipButtonController> _tutorialSkipButtonController;
  void InstallBindings() override;
};

class UpgradeInformationBlockInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<UpgradeInformationBlockController> _upgradeInformationBlockController;
  void InstallBindings() override;
};

// The guide takes her portraits from the application's sprite factory.
class TutorialNpcInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<TutorialNpcController> _tutorialNpcController;
  void InstallBindings() override;
};

// The hint service over the layer and a pool of light and one of dark
// bubbles, told apart by their hint type.
class HintInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<ViewHighlightComponent> _viewHighlightComponent;
  std::shared_ptr<HintItemView> _lightPrototype;
  std::shared_ptr<HintItemView> _darkPrototype;
  void InstallBindings() override;
};

// The standard indents, measured once from the arrows, the hints and the
// scene's indents rectangle.
class IntentsInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<platform::engine::RectTransform> _rectTransform;
  void InstallBindings() override;
};

}  // namespace game::ui
