/*
 * Turns animation names into stored closures, each of which starts a coroutine when its name is
 * played. The closures capture the manager's shared state rather than the manager, so they don't
 * depend on its address. Each coroutine first builds a merged cancellation source, then drives an
 * animator trigger, a ready tween or a settings-based fade and waits for the end. The scene
 * component at the bottom fills such a manager with fades and can hook them into the view on its
 * own object. Its Construct has to run before anything is played through it.
 */
#include "game/ui/animations/animation_managers.h"

#include <vector>

#include "game/ui/ui_builder/ui_carcase.h"
#include "game/ui/view_controllers.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/async_safe.h"
#include "platform/engine/container_contexts.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {

namespace async = platform::async;
namespace engine = platform::engine;
using Quellbay::Utils::Async::AsyncSafe;

namespace {

// The cast drops any fraction of a millisecond: 0.25 s gives 250, and 0.0019 s gives 1.
int64_t Milliseconds(float seconds) { return static_cast<int64_t>(seconds * 1000.0f); }

// A play's merged source and the time-out source it links.
struct MergedToken {
  // Kept next to the linked source because Release has to dispose of both.
  std::shared_ptr<async::CancellationTokenSource> timeout;
  std::shared_ptr<async::CancellationTokenSource> linked;
  async::CancellationToken Token() const { return linked->Token(); }
  void Release() const {
    linked->Dispose();
    timeout->Dispose();
  }
};

// Runs detached from the play and holds the source by shared pointer, so the source is still there
// when the delay ends, even if the play finished long before.
async::Task<> CancelAfterUnscaled(std::shared_ptr<async::CancellationTokenSource> source, int64_t milliseconds) {
  co_await AsyncSafe::Delay(milliseconds, true, async::FramePhase::Update, source->Token());
  // By now the play may have released the source or it may be cancelled already; only a live,
  // uncancelled one is cancelled.
  if (!source->IsDisposed() && !source->IsCancellationRequested()) source->Cancel();
}

// Whichever linked token is cancelled first cancels the merged one, so a play has a single token
// to watch. Pass null for `play` when the caller's token must not stop the animation.
MergedToken GetMergedToken(const async::CancellationTokenSource& global, float seconds, const async::CancellationToken* play) {
  MergedToken merged;
  merged.timeout = std::make_shared<async::CancellationTokenSource>();
  CancelAfterUnscaled(merged.timeout, Milliseconds(seconds)).Forget();
  std::vector<async::CancellationToken> tokens{global.Token(), merged.timeout->Token()};
  // A token that can never be cancelled would add nothing to the link, so it is left out.
  if (play && play->CanBeCanceled()) tokens.push_back(*play);
  merged.linked = std::make_shared<async::CancellationTokenSource>(async::CancellationTokenSource::CreateLinkedTokenSource(tokens));
  return merged;
}

}  // namespace

// Overwrites the kept place without a check; callers first test that none is stored, or a moved
// position would replace the original one.
void OriginalLocationHolder::StoreLocalState() { OriginalLocalPos = transform().localPosition(); }

// Acts once, in the first late update after Start, and does nothing in later frames.
void OriginalLocationHolder::LateUpdate() {
  if (!_waitingFirstFrameEnd) return;
  _waitingFirstFrameEnd = false;
  // A fade that added the holder took the place already, before it moved.
  if (!OriginalLocalPos) StoreLocalState();
}

BuildableAnimationManager::BuildableAnimationManager(std::shared_ptr<async::CancellationTokenSource> globalToken,
                                                     std::shared_ptr<engine::GameObject> sceneObject,
                                                     std::shared_ptr<platform::ui::Animator> animator,
                                                     std::shared_ptr<AsyncAnimationStateAggregator> stateAggregator)
    : _shared(std::make_shared<Shared>(
          Shared{std::move(globalToken), std::move(sceneObject), std::move(animator), std::move(stateAggregator)})) {
  // Every play dereferences the global source unchecked, so a missing one is replaced by a fresh
  // source here.
  if (!_shared->globalToken) _shared->globalToken = std::make_shared<async::CancellationTokenSource>();
}

// This is no coroutine, so an unknown name throws from the call itself, before there is a task to
// await.
async::Task<> BuildableAnimationManager::PlayAnimationAsync(const std::string& animationName, async::CancellationToken token) {
  auto found = _plays.find(animationName);
  if (found == _plays.end()) throw platform::KeyNotFoundException("The given key '" + animationName + "' was not present in the dictionary.");
  return found->second(std::move(token));
}

namespace {

// The wait is asked for before the trigger: this animator enters the next
// state inside SetTrigger, and an entry nobody waits for is lost.
async::Task<> TriggerAndWait(std::shared_ptr<const void> keep, async::CancellationTokenSource& global, platform::ui::Animator* animator,
                             AsyncAnimationStateAggregator* aggregator, std::string trigger, std::string stateName, float seconds,
                             async::CancellationToken token, bool enter) {
  (void)keep;
  // An exit wait passes null, which leaves only the global token and the time-out to cancel it.
  const MergedToken merged = GetMergedToken(global, seconds, enter ? &token : nullptr);
  try {
    auto state = aggregator->GetAsyncAnimation(stateName);
    auto wait = enter ? state->WaitForStateEnter(merged.Token()) : state->WaitForStateExit(merged.Token());
    // Without an animator nothing is triggered, and the play only waits for the state to be
    // reported by the aggregator.
    if (animator) animator->SetTrigger(trigger);
    co_await wait;
  } catch (const platform::InvalidOperationException& e) {
    // An invalid operation is logged and the play then ends normally, so its caller carries on as
    // if the animation had finished.
    merged.Release();
    Orvendal::Logger::Log::Error("{0}", e.what());
    co_return;
  } catch (...) {
    // Other exceptions reach the caller, after the sources are released.
    merged.Release();
    throw;
  }
  merged.Release();
}

}  // namespace

BuildableAnimationManager& BuildableAnimationManager::AddTriggerAnimatorAndWaitForStateEnter(const std::string& animationName,
                                                                                              const std::string& animatorTrigger,
                                                                                              const std::string& stateName,
                                                                                              float secondsToCancel) {
  return AddTriggerAndWait(animationName, animatorTrigger, stateName, secondsToCancel, true);
}

BuildableAnimationManager& BuildableAnimationManager::AddTriggerAnimatorAndWaitForStateExit(const std::string& animationName,
                                                                                             const std::string& animatorTrigger,
                                                                                             const std::string& stateName,
                                                                                             float secondsToCancel) {
  return AddTriggerAndWait(animationName, animatorTrigger, stateName, secondsToCancel, false);
}

BuildableAnimationManager& BuildableAnimationManager::AddTriggerAndWait(const std::string& animationName, const std::string& animatorTrigger,
                                                                        const std::string& stateName, float secondsToCancel, bool enter) {
  _plays[animationName] = [shared = _shared, animatorTrigger, stateName, secondsToCancel, enter](async::CancellationToken token) {
    // The coroutine takes the global source by reference and the animator and aggregator as raw
    // pointers. Passing `shared` by value as well keeps all three alive in its frame while it
    // waits, even if this entry is replaced meanwhile.
    return TriggerAndWait(shared, *shared->globalToken, shared->animator.get(), shared->aggregator.get(), animatorTrigger, stateName,
                          secondsToCancel, std::move(token), enter);
  };
  return *this;
}

namespace {

// Bridges a callback to a task: the tween's end sets a flag, and the coroutine checks that flag in
// the Update phase until it is set or the merged token is cancelled.
async::Task<> PlayTween(std::shared_ptr<const void> keep, async::CancellationTokenSource& global, std::shared_ptr<ITween> tween,
                        float seconds) {
  (void)keep;
  const MergedToken merged = GetMergedToken(global, seconds, nullptr);
  // Shared with the callback, which may run after this coroutine has ended on a time-out.
  auto done = std::make_shared<bool>(false);
  tween->Play([done] { *done = true; });
  try {
    // Built outside the await: g++ 12 destroys a closure made inside it twice.
    std::function<bool()> isDone = [done] { return *done; };
    auto wait = async::WaitUntil(std::move(isDone), async::FramePhase::Update, merged.Token());
    co_await wait;
  } catch (...) {
    merged.Release();
    throw;
  }
  merged.Release();
}

// Waits out the start delay, sets the start values, starts up to two tweens and then waits for the
// duration. The object and settings are held by shared pointer for the whole play.
async::Task<> PlayFade(std::shared_ptr<engine::GameObject> object, async::CancellationTokenSource& global,
                       std::shared_ptr<const UiFadeTweenSettings> settings, float seconds, async::CancellationToken token) {
  const MergedToken merged = GetMergedToken(global, seconds, &token);
  auto tweens = std::make_shared<std::vector<platform::ui::TweenPtr>>();
  // Registered before any tween exists. The list is shared, so the callback also finds the tweens
  // added further down and stops them when the merged token is cancelled.
  merged.Token().Register([tweens] {
    for (const auto& tween : *tweens)
      if (tween) tween->Kill(false);
    tweens->clear();
  });
  auto holder = object->GetComponent<OriginalLocationHolder>();
  if (!holder) holder = object->AddComponent<OriginalLocationHolder>();
  if (settings->StartDelay > 0)
    co_await AsyncSafe::Delay(Milliseconds(settings->StartDelay), false, async::FramePhase::Update, merged.Token());
  else
    co_await async::NextFrame();
  // The one-frame wait takes no token, so a cancellation during it is noticed only here. The play
  // then ends without an exception and before alpha or position is changed.
  if (merged.Token().IsCancellationRequested()) co_return;
  auto& transform = object->transform();
  // The holder may have been added just above and not have seen a late update yet. The place must
  // be stored before the move below, or later fades would return to a shifted position.
  if (!holder->OriginalLocalPos) holder->StoreLocalState();
  if (settings->AlphaFaded()) {
    auto group = object->GetComponent<platform::ui::CanvasGroup>();
    if (!group) throw platform::NullReferenceException("No CanvasGroup on " + object->name() + " for its fade.");
    // Read before the start value is set, because both ends are worked out from it. With alpha
    // 0.4, an enabled AlphaFrom of 0 and AlphaTo disabled, the group jumps to 0 and fades back to
    // 0.4.
    const float current = group->alpha();
    // No original alpha is kept, so the current one is passed in its place and UseOriginal gives
    // the same as UseCurrent.
    group->SetAlpha(settings->AlphaFrom.GetValue(current, current));
    auto fade = platform::ui::Tweens::Fade(*group, settings->AlphaTo.GetValue(current, current), settings->Duration);
    if (settings->Ease) fade->SetEase(settings->Ease);
    tweens->push_back(fade);
  }
  if (settings->LocalXMoved() || settings->LocalYMoved()) {
    // Both ends are computed from this one reading, so an offset in the To settings counts from
    // the place before the jump to the start. With current x 30, original x 10, an XFrom offset of
    // -50 and XTo on UseOriginal, the object starts at -20 and moves to 10. An axis with both
    // settings disabled gets its current value at both ends and stays put, while z goes to the
    // original.
    const auto current = transform.localPosition();
    const auto original = *holder->OriginalLocalPos;
    transform.SetLocalPosition({settings->LocalXFrom.GetValue(current.x, original.x), settings->LocalYFrom.GetValue(current.y, original.y),
                                original.z});
    auto move = platform::ui::Tweens::LocalMove(
        transform, {settings->LocalXTo.GetValue(current.x, original.x), settings->LocalYTo.GetValue(current.y, original.y), original.z},
        settings->Duration);
    if (settings->Ease) move->SetEase(settings->Ease);
    tweens->push_back(move);
  }
  // The end is timed, not reported by the tweens, so the play takes the full duration even when
  // neither alpha nor position is enabled.
  co_await AsyncSafe::Delay(Milliseconds(settings->Duration), false, async::FramePhase::Update, merged.Token());
}

}  // namespace

BuildableAnimationManager& BuildableAnimationManager::AddITween(const std::string& animationName, std::shared_ptr<ITween> tween,
                                                                float secondsToCancel) {
  // Each play under this name starts the same tween object, as the closure holds it by shared
  // pointer.
  _plays[animationName] = [shared = _shared, tween, secondsToCancel](async::CancellationToken) {
    return PlayTween(shared, *shared->globalToken, tween, secondsToCancel);
  };
  return *this;
}

BuildableAnimationManager& BuildableAnimationManager::AddFadeTween(const std::string& animationName,
                                                                   std::shared_ptr<const UiFadeTweenSettings> settings,
                                                                   float secondsToCancel) {
  // The settings are held by pointer and their values are read when the fade runs, not when it is
  // added.
  _plays[animationName] = [shared = _shared, settings, secondsToCancel](async::CancellationToken token) {
    return PlayFade(shared->sceneObject, *shared->globalToken, settings, secondsToCancel, std::move(token));
  };
  return *this;
}

void GenericMonoAnimationManager::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &GenericMonoAnimationManager::Construct, container, arguments);
}

void GenericMonoAnimationManager::Construct(std::shared_ptr<async::CancellationTokenSource> token) {
  _manager = std::make_shared<BuildableAnimationManager>(std::move(token), platform::engine::SharedOf(gameObject()));
  // Virtual, so a derived component can add its own animations. It runs after the manager is made,
  // because Manager() dereferences it, and before the view's slots are filled.
  AddAnimations();
  // Without AutoInject the animations can still be played by name, but the view is not touched and
  // Injected() stays false.
  if (!AutoInject) return;
  auto view = GetComponent<BaseAsyncView>();
  if (!view) throw InstanceNotFoundException("Can't find BaseAsyncView for gameobject with name: " + gameObject().name());
  // Adds to a slot without dropping what it holds. If A, B and C are combined in that order, a
  // call starts A and B without waiting and returns C's task, so only C decides when the view's
  // animation is over.
  auto combine = [](BaseAsyncView::AnimationInjection& slot, BaseAsyncView::AnimationInjection next) {
    if (!slot) {
      slot = std::move(next);
      return;
    }
    // Both run; the last one's task is the result.
    slot = [first = std::move(slot), next = std::move(next)](async::CancellationToken token) {
      first(token).Forget();
      return next(std::move(token));
    };
  };
  // The view's slots hold only a weak pointer, so they don't keep the manager alive once this
  // component is gone.
  std::weak_ptr<BuildableAnimationManager> manager = _manager;
  auto play = [manager](const char* name) {
    return [manager, name = std::string(name)](async::CancellationToken token) -> async::Task<> {
      auto alive = manager.lock();
      // With the manager gone, a finished task lets the view go on at once instead of failing.
      if (!alive) return async::Task<>::CompletedTask();
      return alive->PlayAnimationAsync(name, std::move(token));
    };
  };
  // The slot looks the name up when played, so an override of AddAnimations must still add "Show"
  // and "Hide" whenever their settings are present, or the view gets a KeyNotFoundException.
  if (_showSettings) combine(view->ShowAnimationInjection, play(Animations::Show));
  if (_hideSettings) combine(view->HideAnimationInjection, play(Animations::Hide));
  _injected = true;
}

void GenericMonoAnimationManager::AddAnimations() {
  // The limit comes out above the fade's duration: 0.3 s gets 1 s, and 2.5 s gets 3 s.
  if (_showSettings) _manager->AddFadeTween(Animations::Show, _showSettings, TimeoutOf(_showSettings->Duration));
  if (_hideSettings) _manager->AddFadeTween(Animations::Hide, _hideSettings, TimeoutOf(_hideSettings->Duration));
}

async::Task<> GenericMonoAnimationManager::PlayAnimationAsync(const std::string& animationName, async::CancellationToken token) {
  // Playing before Construct has run is reported with the object's name rather than dereferencing
  // an empty pointer.
  if (!_manager) throw platform::InvalidOperationException("The animation manager of " + gameObject().name() + " is not constructed.");
  return _manager->PlayAnimationAsync(animationName, std::move(token));
}

}  // namespace game::ui
