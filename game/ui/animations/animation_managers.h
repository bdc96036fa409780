#pragma once
// Named asynchronous animations of views. A manager maps an animation name
// to a play function that takes a cancellation token; the buildable manager
// makes them from animator triggers with a wait for an animator state, ready
// tweens, and fade tweens described by settings (alpha of the UI group and
// local position). Every play runs under a merged token: the manager's
// global token, a time-out counted in unscaled frame time from the start of
// the play, and (except for state-exit waits and tweens) the play's own token.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/ui/animations/async_animation_state.h"
#include "game/ui/widgets/tween_face.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/ui/tween.h"

namespace platform::ui {
class Animator;
}

namespace game::ui {

class IAnimationManager {
 public:
  virtual ~IAnimationManager() = default;
  virtual platform::async::Task<> PlayAnimationAsync(const std::string& animationName, platform::async::CancellationToken token) = 0;
};

struct Animations {
  static constexpr const char* Idle = "Idle";
  static constexpr const char* Show = "Show";
  static constexpr const char* Hide = "Hide";
  static constexpr const char* Shown = "Shown";
  static constexpr const char* Hidden = "Hidden";
  static constexpr const char* Play = "Play";
  static constexpr const char* Stop = "Stop";
  static constexpr const char* FadeIn = "FadeIn";
  static constexpr const char* FadeOut = "FadeOut";
};

struct AnimationManagerExtensions {
  static platform::async::Task<> PlayShowAsync(IAnimationManager& manager, platform::async::CancellationToken token) {
    return manager.PlayAnimationAsync(Animations::Show, std::move(token));
  }
  static platform::async::Task<> PlayHideAsync(IAnimationManager& manager, platform::async::CancellationToken token) {
    return manager.PlayAnimationAsync(Animations::Hide, std::move(token));
  }
};

struct FadeSettings {
  bool Enabled = false;
  bool UseCurrent = false;
  bool UseOriginal = false;
  bool IsOffset = false;
  float Value = 0;

  bool EnabledAndUseCurrent() const { return Enabled && UseCurrent; }
  float GetValue(float current, float original) const {
    if (!Enabled || UseCurrent) return current;
    if (UseOriginal) return original;
    if (IsOffset) return current + Value;
    return Value;
  }
};

struct UiFadeTweenSettings {
  float StartDelay = 0;
  float Duration = 0;
  // Linear when empty.
  platform::ui::EaseFunction Ease;
  FadeSettings AlphaFrom, AlphaTo;
  FadeSettings LocalXFrom, LocalXTo;
  FadeSettings LocalYFrom, LocalYTo;

  bool AlphaFaded() const { return AlphaFrom.Enabled || AlphaTo.Enabled; }
  bool LocalXMoved() const { return LocalXFrom.Enabled || LocalXTo.Enabled; }
  bool LocalYMoved() const { return LocalYFrom.Enabled || LocalYTo.Enabled; }
};

// Keeps an object's local position from its first frame (or the first fade
// that moves it) for fades back to the original place.
class OriginalLocationHolder final : public platform::engine::Component {
 public:
  OriginalLocationHolder() = default;
  OriginalLocationHolder(const OriginalLocationHolder& other) : Component(other) {}

  std::optional<platform::engine::Vector3> OriginalLocalPos;
  void StoreLocalState();

 protected:
  void Start() override { _waitingFirstFrameEnd = true; }
  void LateUpdate() override;

 private:
  bool _waitingFirstFrameEnd = false;
};

class BuildableAnimationManager final : public IAnimationManager {
 public:
  using PlayFunction = std::function<platform::async::Task<>(platform::async::CancellationToken)>;

  // The animator and the aggregator may be none when no trigger animation is added.
  BuildableAnimationManager(std::shared_ptr<platform::async::CancellationTokenSource> globalToken,
                            std::shared_ptr<platform::engine::GameObject> sceneObject,
                            std::shared_ptr<platform::ui::Animator> animator = nullptr,
                            std::shared_ptr<AsyncAnimationStateAggregator> stateAggregator = nullptr);

  // KeyNotFoundException for a name never added.
  platform::async::Task<> PlayAnimationAsync(const std::string& animationName, platform::async::CancellationToken token) override;

  // A later addition under the same name replaces the earlier one.
  BuildableAnimationManager& AddTriggerAnimatorAndWaitForStateEnter(const std::string& animationName, const std::string& animatorTrigger,
                                                                    const std::string& stateName, float secondsToCancel);
  BuildableAnimationManager& AddTriggerAnimatorAndWaitForStateExit(const std::string& animationName, const std::string& animatorTrigger,
                                                                   const std::string& stateName, float secondsToCancel);
  BuildableAnimationManager& AddITween(const std::string& animationName, std::shared_ptr<ITween> tween, float secondsToCancel);
  BuildableAnimationManager& AddFadeTween(const std::string& animationName, std::shared_ptr<const UiFadeTweenSettings> settings,
                                          float secondsToCancel);

  bool Has(const std::string& animationName) const { return _plays.contains(animationName); }

 private:
  BuildableAnimationManager& AddTriggerAndWait(const std::string& animationName, const std::string& animatorTrigger,
                                               const std::string& stateName, float secondsToCancel, bool enter);
  struct Shared {
    std::shared_ptr<platform::async::CancellationTokenSource> globalToken;
    std::shared_ptr<platform::engine::GameObject> sceneObject;
    std::shared_ptr<platform::ui::Animator> animator;
    std::shared_ptr<AsyncAnimationStateAggregator> aggregator;
  };
  std::shared_ptr<Shared> _shared;
  std::map<std::string, PlayFunction> _plays;
};

class BaseAsyncView;

// The scene component that gives a view its "Show" and "Hide" fades.
class GenericMonoAnimationManager : public platform::engine::Component, public IAnimationManager {
 public:
  GenericMonoAnimationManager() = default;
  GenericMonoAnimationManager(const GenericMonoAnimationManager& other)
      : Component(other), AutoInject(other.AutoInject), _showSettings(other._showSettings), _hideSettings(other._hideSettings) {}

  bool AutoInject = false;
  std::shared_ptr<const UiFadeTweenSettings> _showSettings;
  std::shared_ptr<const UiFadeTweenSettings> _hideSettings;

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  // InstanceNotFoundException when AutoInject finds no BaseAsyncView on the object.
  void Construct(std::shared_ptr<platform::async::CancellationTokenSource> token);
  platform::async::Task<> PlayAnimationAsync(const std::string& animationName, platform::async::CancellationToken token) override;

  bool Injected() const { return _injected; }
  // The whole seconds of `duration`, plus one.
  static float TimeoutOf(float duration) { return static_cast<float>(static_cast<int64_t>(duration) + 1); }

 protected:
  virtual void AddAnimations();
  BuildableAnimationManager& Manager() { return *_manager; }

 private:
  std::shared_ptr<BuildableAnimationManager> _manager;
  bool _injected = false;
};

}  // namespace game::ui
