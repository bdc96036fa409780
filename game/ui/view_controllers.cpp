/*
 * Runs the show, hide and dispose steps of a view and raises its callback slots around them. Show
 * and Hide first mark the view busy and raise the start event, then hand over to a virtual
 * animation step, which ends by clearing the flag and raising the end event. The base does this in
 * one call. The asynchronous view sends the animation through Run, which owns the cancellation
 * source in AnimationsToken and calls the end action only if that source is still current. The
 * decorator and helpers at the end apply the same ideas to plain scene objects.
 */
#include "game/ui/view_controllers.h"

#include "libs/foundation/log.h"
#include "platform/async/error_sink.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui {

using Orvendal::Logger::Log;
namespace async = platform::async;

namespace detail {
// Lets the cast templates in the header throw without naming the exception type themselves.
void ThrowInvalidCast() { throw platform::InvalidCastException(); }
}  // namespace detail

BaseViewController::BaseViewController() = default;

BaseViewController::~BaseViewController() = default;

// Only the component base is copied. The cached rectangle starts empty too, so the copy looks up
// its own instead of the source's.
BaseViewController::BaseViewController(const BaseViewController& other)
    : platform::engine::Component(other), IViewController(), IActivatable(), IMonoComponent(), IPopup() {}

// Names match exactly, case included; an unknown one gives null. The pointer leads into the view
// itself, so it must not outlive it.
platform::Event<>* BaseViewController::FindCallbackMember(std::string_view name) {
  if (name == "OnStartHide") return &_onStartHide;
  if (name == "OnStartShow") return &_onStartShow;
  if (name == "OnClose") return &_onClose;
  if (name == "OnShow") return &_onShow;
  if (name == "OnPostDispose") return &_onPostDispose;
  return nullptr;
}

// The cache is weak and does not keep the transform alive. A cached one that others still hold may
// already be destroyed, hence the second check before reuse.
std::shared_ptr<platform::engine::RectTransform> BaseViewController::RectTransform() {
  auto cached = _rectTransform.lock();
  if (cached && !cached->IsDestroyed()) return cached;
  auto rect = std::dynamic_pointer_cast<platform::engine::RectTransform>(platform::engine::SharedOf(transform()));
  if (!rect) throw platform::InvalidCastException();
  _rectTransform = rect;
  return rect;
}

// The order matters: ownership is tested before gameObject() is used.
bool BaseViewController::IsGone() const { return IsDestroyed() || !HasOwner() || gameObject().IsDestroyed(); }

void BaseViewController::Activate() {
  if (IsGone()) {
    Log::Warn("Tried to Activate destroyed Object");
    return;
  }
  gameObject().SetActive(true);
}

void BaseViewController::Deactivate() {
  if (IsGone()) {
    Log::Warn("Tried to Deactivate destroyed Object");
    return;
  }
  gameObject().SetActive(false);
}

void BaseViewController::Show() {
  TriggerStartShow();
  StartShowAnimation();
}

void BaseViewController::TriggerStartShow() {
  // Set before the event, so handlers of OnStartShow already see the view as busy.
  _isAnimating = true;
  _onStartShow();
}

void BaseViewController::StartShowAnimation() {
  Activate();
  TriggerShown();
}

void BaseViewController::TriggerShown() {
  // Cleared before the event: a handler that calls Hide from OnShow sets the flag again, and
  // clearing it afterwards would wipe that.
  _isAnimating = false;
  _onShow();
}

void BaseViewController::Hide(bool skipAnimation) {
  TriggerHidingStarted();
  StartHideAnimation(skipAnimation);
}

void BaseViewController::TriggerHidingStarted() {
  _isAnimating = true;
  _onStartHide();
}

void BaseViewController::StartHideAnimation(bool /*skipAnimation*/) {
  Deactivate();
  TriggerHidingCompleted();
}

void BaseViewController::TriggerHidingCompleted() {
  _isAnimating = false;
  _onClose();
}

void BaseViewController::Dispose() {
  DoDispose();
  _onPostDispose();
}

// ---- asynchronous view ----

BaseAsyncView::BaseAsyncView(const BaseAsyncView& other)
    : BaseViewController(other),
      ShowAnimationInjection(other.ShowAnimationInjection),
      HideAnimationInjection(other.HideAnimationInjection),
      GlobalToken(other.GlobalToken) {}

void BaseAsyncView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &BaseAsyncView::Construct, container, arguments);
}

void BaseAsyncView::StartShowAnimation() {
  // The object is activated before the animation starts, while OnShow waits for the end action.
  Activate();
  PlayAsyncAnimation([this] { return PlayShowAnimationAsync(); }, [this] { TriggerShown(); });
}

void BaseAsyncView::StartHideAnimation(bool skipAnimation) {
  if (skipAnimation) {
    // Stops the animation in progress. Its run finds the source cancelled or gone and skips its
    // own end action, so an interrupted show does not raise OnShow after this hide.
    UpdateAnimationToken(AnimationsToken, true);
    Deactivate();
    TriggerHidingCompleted();
    return;
  }
  PlayAsyncAnimation([this] { return PlayHideAnimationAsync(); },
                     [this] {
                       Deactivate();
                       TriggerHidingCompleted();
                     });
}

async::Task<> BaseAsyncView::PlayShowAnimationAsync() {
  // An empty task is not valid, so Run skips the wait and completes the show at once.
  if (!ShowAnimationInjection) return {};
  return ShowAnimationInjection(AnimationsToken ? AnimationsToken->Token() : async::CancellationToken());
}

async::Task<> BaseAsyncView::PlayHideAnimationAsync() {
  if (!HideAnimationInjection) return {};
  return HideAnimationInjection(AnimationsToken ? AnimationsToken->Token() : async::CancellationToken());
}

void BaseAsyncView::CreateToken() {
  // The previous animation is cancelled before the new source exists. Linking to GlobalToken lets
  // the application-wide cancellation stop this animation as well.
  UpdateAnimationToken(AnimationsToken, true);
  auto linked = GlobalToken ? async::CancellationTokenSource::CreateLinkedTokenSource({GlobalToken->Token()})
                            : async::CancellationTokenSource();
  AnimationsToken = std::make_shared<async::CancellationTokenSource>(std::move(linked));
}

void BaseAsyncView::UpdateAnimationToken(std::shared_ptr<async::CancellationTokenSource>& source, bool cancel) {
  if (!source) return;
  // The field is emptied before Cancel, because cancelling may run callbacks at once and they must
  // not find the old source there.
  auto held = std::move(source);
  source = nullptr;
  if (cancel) held->Cancel();
  held->Dispose();
}

void BaseAsyncView::PlayAsyncAnimation(std::function<async::Task<>()> animation, std::function<void()> endTrigger) {
  Run(std::static_pointer_cast<BaseAsyncView>(platform::engine::SharedOf(*this)), std::move(animation),
      std::move(endTrigger))
      .Forget();
}

// While it waits, the run holds neither the view nor its token source: the
// view holds the animation, whose producer may be held through that source
// (a callback registered on its token), so a strong hold would keep an
// unfinished animation and its view alive for each other after the screen
// let the view go.
async::Task<> BaseAsyncView::Run(std::shared_ptr<BaseAsyncView> self, std::function<async::Task<>()> animation,
                                 std::function<void()> endTrigger) {
  // Must come before animation(), which reads its token from AnimationsToken.
  self->CreateToken();
  std::weak_ptr<async::CancellationTokenSource> source = self->AnimationsToken;
  auto task = animation();
  self->_currentAnimation = task;
  if (task.IsValid()) {
    std::weak_ptr<BaseAsyncView> view = self;
    // Drops the strong hold for the wait. The end action captures a bare view pointer, so it may
    // run only after the lock below has succeeded.
    self = nullptr;
    std::exception_ptr failure;
    bool canceled = false;
    try {
      co_await task;
    } catch (const platform::OperationCanceledException&) {
      canceled = true;
    } catch (...) {
      failure = std::current_exception();
    }
    self = view.lock();
    // A view that went away during the animation ends its run here.
    if (!self) co_return;
    if (canceled || failure) {
      // The run ends here, without its end action.
      if (failure)
        async::ReportError(std::make_exception_ptr(platform::InvalidOperationException(
            "The animation of view '" + self->name() + "' failed.", failure)));
      co_return;
    }
    self->_currentAnimation = {};
  }
  // A later animation or a skipped hide cancelled and dropped this one's source.
  auto held = source.lock();
  if (!held) co_return;
  // The source can still be current yet cancelled, for example through the global token. An
  // animation that ends normally in spite of that gets no end action.
  if (!held->IsCancellationRequested() && endTrigger) endTrigger();
  // The end action may have started another animation, such as a hide from OnShow. The comparison
  // keeps this run from dropping the newer source.
  if (self->AnimationsToken == held) self->AnimationsToken = nullptr;
  held->Dispose();
}

// ---- decorator and utilities ----

ActivatableGameObjectDecorator::ActivatableGameObjectDecorator(std::shared_ptr<platform::engine::GameObject> gameObject)
    : _gameObject(std::move(gameObject)) {}

// The component must not be null, as its object is read here. This relies on _component being
// declared before _gameObject, since members are initialised in that order.
ActivatableGameObjectDecorator::ActivatableGameObjectDecorator(std::shared_ptr<platform::engine::Component> component)
    : _component(std::move(component)), _gameObject(platform::engine::SharedOf(_component->gameObject())) {}

void ActivatableGameObjectDecorator::Activate() {
  // The object changes state first, so handlers see the new state. The event is raised on repeated
  // calls too.
  _gameObject->SetActive(true);
  _activated();
}

void ActivatableGameObjectDecorator::Deactivate() {
  _gameObject->SetActive(false);
  _deactivated();
}

platform::engine::Routine IShowHideAnimatableUtils::WaitForAnimationEnd(std::shared_ptr<IAnimatable> component) {
  // The lambda refers to the parameter, which lives in the routine's frame and so outlasts the
  // wait.
  const platform::engine::WaitUntil idle{[&component] { return !component->IsAnimating(); }};
  co_yield idle;
}

void ViewExtensions::ToggleShowHideSafe(BaseViewController& view, bool isShow) {
  // Activity decides, not the busy flag: a view still playing its hide animation is active and
  // counts as shown.
  const bool shown = view.isActiveAndEnabled();
  if (isShow && !shown) view.Show();
  if (!isShow && shown) view.Hide(false);
}

}  // namespace game::ui
