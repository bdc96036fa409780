#pragma once
// The result banner of a landed fish: given one second, or less when its
// animation reports its end earlier, and then switched off.
#include <memory>
#include <string>
#include <string_view>

#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/engine/container_contexts.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/animator.h"

namespace platform::ui {
class Text;
}
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::fishing {

class FishingResultController : public ui::BaseViewController, public platform::ui::IAnimationEventReceiver {
 public:
  // Editor-set: the text and its visual-effects copy.
  std::shared_ptr<platform::ui::Text> _text;
  std::shared_ptr<platform::ui::Text> _textVfx;
  platform::Event<> OnAnimationComplete;

  void SetText(const std::string& text);
  // The end event of the banner's animation.
  void AnimationComplete() { OnAnimationComplete(); }
  void OnAnimationEvent(std::string_view functionName) override {
    if (functionName == "AnimationComplete") AnimationComplete();
  }
};

class IFishResultMechanics {
 public:
  virtual ~IFishResultMechanics() = default;
  virtual void Start() = 0;
  platform::Event<> OnComplete;
  bool IsComplete = false;
};

// Completes at the banner's animation end and again when its one second is
// up: whoever waits for the first completion goes on, and the banner is
// switched off each time.
class FishResultMechanics final : public IFishResultMechanics, public std::enable_shared_from_this<FishResultMechanics> {
 public:
  static constexpr float Duration = 1;

  using Dependencies = platform::di::Deps<FishingResultController, Quellbay::Utils::CoroutineManager>;
  using Interfaces = platform::di::Contracts<IFishResultMechanics>;
  FishResultMechanics(std::shared_ptr<FishingResultController> fishingResultController,
                      std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager);
  ~FishResultMechanics() override;
  void Start() override;

 private:
  void Exit();
  std::shared_ptr<FishingResultController> _fishingResultController;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;
  platform::DisposablePtr _animationComplete;
};

class FishingResultInstaller final : public platform::engine::MonoInstaller {
 public:
  std::shared_ptr<FishingResultController> _fishingResultController;
  void InstallBindings() override;
};

}  // namespace game::fishing
