/*
 * Draws one entry of the star track and loads its reward picture late. An update writes the texts
 * and state at once, then starts a coroutine that waits for the visible event, then for a slot of
 * the shared throttle, and only then asks the reward view for its picture. The track drives the
 * visible event through SetInsideContainer, so an entry that is never scrolled into view never
 * reaches the throttle. Destroying the entry cancels its lifetime token, which is linked into each
 * load.
 */
#include "game/features/collections/star_progress/star_progress_step_view.h"

#include <initializer_list>
#include <string>

#include "game/features/collections/star_progress/rewards_milestone_indicator.h"
#include "game/features/collections/star_progress/star_reward_view.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/game_utils/wait_handle_async_factory.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/wait_handle.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/format.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::star_progress {

namespace {

using ::Common::Base::Types::Enums::ItemType;

// Parts the layout left unset are skipped.
void ShowStepPart(const std::shared_ptr<platform::engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Gives the slot back however the load ends.
struct ThrottleSlot {
  // Takes over a slot that is already held, so it must be built only after the wait for the slot
  // has succeeded. A null throttle means there is nothing to give back.
  explicit ThrottleSlot(std::shared_ptr<platform::async::AsyncSemaphore> taken) : throttle(std::move(taken)) {}
  ThrottleSlot(const ThrottleSlot&) = delete;
  ThrottleSlot& operator=(const ThrottleSlot&) = delete;
  ~ThrottleSlot() {
    if (throttle) throttle->Release();
  }
  std::shared_ptr<platform::async::AsyncSemaphore> throttle;
};

// Unlinks the load's token from its parents however the load ends.
struct LinkedLoadToken {
  // The lifetime token outlives a single load, and an entry can be updated many times; without the
  // Dispose, finished loads would stay registered with it.
  explicit LinkedLoadToken(std::initializer_list<platform::async::CancellationToken> tokens)
      : source(platform::async::CancellationTokenSource::CreateLinkedTokenSource(tokens)) {}
  LinkedLoadToken(const LinkedLoadToken&) = delete;
  LinkedLoadToken& operator=(const LinkedLoadToken&) = delete;
  ~LinkedLoadToken() { source.Dispose(); }
  platform::async::CancellationTokenSource source;
};

}  // namespace

StarProgressStepView::StarProgressStepView() : _visibleEvent(std::make_shared<platform::async::ManualResetEvent>(false)) {}

// The visible event is made anew instead of copied: sharing the template's pointer would make one
// entry's visibility switch that of its siblings. The click subscription, throttle, lifetime
// source, step index and localisation provider are left at their defaults, and the provider
// arrives by injection.
StarProgressStepView::StarProgressStepView(const StarProgressStepView& other)
    : Component(other),
      MilestoneInidcator(other.MilestoneInidcator),
      _starGoal(other._starGoal),
      _rewardAmount(other._rewardAmount),
      _stepRewardView(other._stepRewardView),
      _availableTint(other._availableTint),
      _claimedTint(other._claimedTint),
      _claimButton(other._claimButton),
      _waitableLoaderButton(other._waitableLoaderButton),
      _firstStepText(other._firstStepText),
      _centerRect(other._centerRect),
      _content(other._content),
      _visibleEvent(std::make_shared<platform::async::ManualResetEvent>(false)) {}

StarProgressStepView::~StarProgressStepView() = default;

// After the copy constructor the pointers still name the template's parts; here they are turned to
// the clone's own. A new layout field needs a line both there and here, or the copy would draw on
// the template.
void StarProgressStepView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(MilestoneInidcator);
  map.Remap(_starGoal);
  map.Remap(_rewardAmount);
  map.Remap(_stepRewardView);
  map.Remap(_availableTint);
  map.Remap(_claimedTint);
  map.Remap(_claimButton);
  map.Remap(_waitableLoaderButton);
  map.Remap(_firstStepText);
  map.Remap(_centerRect);
  map.Remap(_content);
}

void StarProgressStepView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &StarProgressStepView::Construct, container, arguments);
}

void StarProgressStepView::Construct(
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider) {
  _localisationDataProvider = std::move(localisationDataProvider);
}

void StarProgressStepView::Awake() {
  // The `_click` check keeps a repeated Awake from adding a second handler, which would raise
  // OnClaimedClicked twice for one press.
  if (_claimButton && !_click)
    _click = _claimButton->onClick.Add(platform::Action(this, &StarProgressStepView::OnClaimButtonClicked));
}

void StarProgressStepView::OnDestroy() {
  // The field is emptied before the subscription is disposed, so a second call finds nothing to
  // dispose.
  if (_click) std::exchange(_click, nullptr)->Dispose();
  // A load still waiting would wait for an entry that is gone.
  _lifetime.Cancel();
}

// The index is read at the moment of the press, so listeners get the one from the latest update,
// or 0 if there was none.
void StarProgressStepView::OnClaimButtonClicked() { OnClaimedClicked(_stepId); }

// A plain function, not a coroutine: the texts and state are in place when it returns, even if the
// caller never awaits the task. Only the picture load runs on in the returned task.
platform::async::Task<> StarProgressStepView::UpdateVisualsAsync(StarProgressStepViewData data,
                                                                 platform::async::CancellationToken token) {
  _stepId = data.StepId;
  // With Stars 120 the text becomes "<sprite=5>120".
  if (_starGoal) _starGoal->SetText(platform::FormatText(starFormat, data.Stars));
  if (_rewardAmount) {
    // Switched on again because an earlier FirstStep state may have hidden it.
    _rewardAmount->gameObject().SetActive(true);
    // A location shows its name instead of an amount. For other rewards a value of 1 gives an
    // empty text, as the picture alone says enough, and 5 gives "5".
    if (data.Reward.Type == ItemType::LocationReward)
      _rewardAmount->SetText(_localisationDataProvider->GetLocalisedLocationName(data.Reward.Id));
    else
      _rewardAmount->SetText(data.Reward.Value < 2 ? std::string() : std::to_string(data.Reward.Value));
  }
  // Must follow the amount block: FirstStep hides the amount object that the block has just
  // switched on.
  SetState(data.State);
  return LoadRewardAsync(platform::engine::SharedOf(*this), std::move(data), std::move(token));
}

// Static, with `self` and the data taken by value, so the coroutine's frame keeps the entry and
// its arguments alive across the waits.
platform::async::Task<> StarProgressStepView::LoadRewardAsync(std::shared_ptr<StarProgressStepView> self,
                                                              StarProgressStepViewData data,
                                                              platform::async::CancellationToken token) {
  const LinkedLoadToken linked{token, self->_lifetime.Token()};
  const auto loadToken = linked.source.Token();
  // Visible first, then a slot: an entry out of sight never keeps a slot
  // from one the player can see.
  const auto visible = self->_visibleEvent;
  // Each awaited task named: g++ 12 destroys some temporaries of a suspended
  // co_await expression twice.
  auto seen = Quellbay::Utils::Async::WaitHandleAsyncFactory::FromWaitHandle(*visible, loadToken);
  co_await seen;
  // A local copy, so the slot goes back to the semaphore it came from even if SetThrottle is
  // called during the load.
  const auto throttle = self->_throttle;
  if (throttle) {
    auto slotFree = throttle->WaitAsync(loadToken);
    co_await slotFree;
  }
  // Made after the wait, not before: a cancelled wait leaves the coroutine above this line, and a
  // guard built earlier would release a slot that was never taken.
  const ThrottleSlot slot(throttle);
  if (self->_stepRewardView) {
    auto shown = self->_stepRewardView->SetRewardAsync(data.Reward, loadToken);
    co_await shown;
  }
}

// Switches the state's parts off first, so states can follow each other in any order. Claimed
// shows both tints, Available one tint and the button, Locked none of them. The amount text is
// only hidden here, for FirstStep; switching it back on is left to UpdateVisualsAsync.
void StarProgressStepView::SetState(StarsProgressStepState state) {
  if (_claimButton) _claimButton->gameObject().SetActive(false);
  ShowStepPart(_availableTint, false);
  ShowStepPart(_claimedTint, false);
  ShowStepPart(_firstStepText, false);
  switch (state) {
    case StarsProgressStepState::FirstStep:
      if (_rewardAmount) _rewardAmount->gameObject().SetActive(false);
      ShowStepPart(_firstStepText, true);
      break;
    case StarsProgressStepState::Available:
      ShowStepPart(_availableTint, true);
      if (_claimButton) _claimButton->gameObject().SetActive(true);
      break;
    case StarsProgressStepState::Claimed:
      ShowStepPart(_availableTint, true);
      ShowStepPart(_claimedTint, true);
      break;
    case StarsProgressStepState::Locked:
      break;
  }
}

// Acts only on a change, so the track may call it for each entry on each scroll without cost.
// Setting the event releases a waiting load, which then finds the content already on. Resetting it
// does not stop a load that has passed the wait.
void StarProgressStepView::SetInsideContainer(bool isInside) {
  const bool visible = IsVisible();
  if (isInside && !visible) {
    ShowStepPart(_content, true);
    _visibleEvent->Set();
  } else if (!isInside && visible) {
    _visibleEvent->Reset();
    ShowStepPart(_content, false);
  }
}

// A zero timeout polls without blocking, and a manual reset event stays set after a successful
// wait, so asking does not change the answer.
bool StarProgressStepView::IsVisible() const { return _visibleEvent->WaitOne(0); }

std::shared_ptr<platform::engine::RectTransform> StarProgressStepView::GetRewardRectTransform() const {
  auto rect = _stepRewardView ? _stepRewardView->GetRewardRectTransform() : nullptr;
  return rect ? rect : _centerRect;
}

std::shared_ptr<platform::engine::RectTransform> StarProgressStepView::RectTransform() const {
  return GetComponent<platform::engine::RectTransform>();
}

}  // namespace game::features::collections::star_progress
