/*
 * Runs the points track: it follows the time left frame by frame and opens, finds, updates and
 * removes the reward views that the active bar makes. A new view enters _rewardViews before its
 * opening animation, so lookups by reward key reach it while it is still opening. Claims travel
 * from a view's click through OnRewardClaimClicked to _onRewardClaimed. The coroutines are static
 * and take shared pointers, which keep their objects alive while they are suspended.
 */
#include "game/features/quest_events/views/quest_events_progress_view.h"

#include "game/services/app_services/vibration_system.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/widgets/tween_widgets.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/when_all.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace pa = platform::async;

void QuestEventsProgressView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &QuestEventsProgressView::Construct, container, arguments);
}

void QuestEventsProgressView::Construct(std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                        std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem) {
  // The member is filled first because the timer below is given the member; the parameter is empty
  // after the move.
  _localisation = std::move(localisation);
  _vibrationSystem = std::move(vibrationSystem);
  // The timer has no injection of its own.
  if (_timer) _timer->Construct(_localisation);
}

// Expects Construct to have run, since the prefix text comes from _localisation.
void QuestEventsProgressView::Awake() {
  if (!_timer || !_localisation) return;
  std::string prefix = _localisation->GetLocalisedKey(TimerPrefixKey);
  const auto first = prefix.find_first_not_of('\n');
  // Line feeds are cut at both ends and kept inside. For a feed, "Ends in" and another feed, first
  // is 1 and the last kept position is 7, so 7 characters remain. A text of nothing but line feeds
  // becomes empty.
  prefix = first == std::string::npos ? std::string() : prefix.substr(first, prefix.find_last_not_of('\n') - first + 1);
  _timer->SetPrefix(std::move(prefix));
}

void QuestEventsProgressView::Update() {
  // Past the finish the span grows again; the screen closes at the end.
  _timeLeft = (_finishTime - Quellbay::Utils::CustomDateTimeUtils::Now()).Duration();
  // This runs every frame, but the timer is touched only when the Seconds() value differs from the
  // one shown.
  if (_timeLeft.Seconds() == _displayedTimeLeft.Seconds()) return;
  _displayedTimeLeft = _timeLeft;
  if (_timer) _timer->UpdateTimeLeft(_timeLeft);
}

void QuestEventsProgressView::SetQuestEventName(std::string eventName) {
  if (_eventNameLabel) _eventNameLabel->SetText(std::move(eventName));
}

pa::Task<> QuestEventsProgressView::CreateRewardsViewsAsync(std::vector<QuestEventRewardDataPtr> rewards) {
  DestroyViewsImmediately();
  // The list must exist before the tasks below are created, because each of them appends its view
  // to it.
  _rewardViews.emplace();
  auto self = platform::engine::SharedOf(*this);
  std::vector<pa::Task<>> creations;
  creations.reserve(rewards.size());
  for (auto& reward : rewards) creations.push_back(CreateRewardViewAsync(self, std::move(reward)));
  return pa::WhenAll(std::move(creations));
}

pa::Task<> QuestEventsProgressView::CreateRewardViewAsync(std::shared_ptr<QuestEventsProgressView> self, QuestEventRewardDataPtr reward) {
  auto view = self->_progressBar.CreateRewardView(reward);
  self->_rewardViews->push_back(view);
  co_await view->PlayOpenAnimationAsync();
  // Claims are forwarded only once the view has opened.
  view->OnClaimClicked() += RewardClaimDelegate::Handler(self.get(), &QuestEventsProgressView::OnRewardClaimClicked);
}

void QuestEventsProgressView::OnRewardClaimClicked(QuestEventRewardDataPtr data, std::shared_ptr<platform::engine::RectTransform> from) {
  _onRewardClaimed(std::move(data), std::move(from));
}

pa::Task<> QuestEventsProgressView::DestroyViewsAsync() { return DestroyViewsAsync(platform::engine::SharedOf(*this)); }

// Each view is unsubscribed before its closing animation, so a click during the animation raises
// no claim. The list is cleared once all views have closed, and until then lookups still find
// them. Afterwards RewardViews returns an empty list, not none.
pa::Task<> QuestEventsProgressView::DestroyViewsAsync(std::shared_ptr<QuestEventsProgressView> self) {
  if (!self->_rewardViews) co_return;
  // Built from the same object and method as the handler added in CreateRewardViewAsync; the two
  // must stay alike for the removal to match.
  const RewardClaimDelegate::Handler handler(self.get(), &QuestEventsProgressView::OnRewardClaimClicked);
  std::vector<pa::Task<>> teardowns;
  for (const auto& view : *self->_rewardViews) {
    view->OnClaimClicked() -= handler;
    teardowns.push_back(CloseAndDestroyAsync(view));
  }
  co_await pa::WhenAll(std::move(teardowns));
  self->_rewardViews->clear();
}

// Takes the pointer by value, so the view outlives the animation even if the list drops it
// meanwhile.
pa::Task<> QuestEventsProgressView::CloseAndDestroyAsync(std::shared_ptr<QuestEventsRewardView> view) {
  co_await view->PlayCloseAnimationAsync();
  platform::engine::Object::Destroy(&view->gameObject());
}

// Skips the closing animations and leaves the list empty on return, which CreateRewardsViewsAsync
// relies on before it makes new views.
void QuestEventsProgressView::DestroyViewsImmediately() {
  if (!_rewardViews) return;
  const RewardClaimDelegate::Handler handler(this, &QuestEventsProgressView::OnRewardClaimClicked);
  for (const auto& view : *_rewardViews) {
    view->OnClaimClicked() -= handler;
    platform::engine::Object::Destroy(&view->gameObject());
  }
  _rewardViews->clear();
}

// Returns null before the first creation and for an unknown key; the callers then do nothing.
// Views without data are passed over, and if two share a key the earlier one in the list wins.
std::shared_ptr<QuestEventsRewardView> QuestEventsProgressView::FindRewardView(int16_t key) const {
  if (!_rewardViews) return nullptr;
  for (const auto& view : *_rewardViews)
    if (view->Data() && view->Data()->Key() == key) return view;
  return nullptr;
}

void QuestEventsProgressView::UpdateReward(const QuestEventRewardDataPtr& data) {
  if (auto view = FindRewardView(data->Key())) view->SetStatus(data->Status().Value(), false);
}

void QuestEventsProgressView::TriggerClaimed(int16_t id) {
  if (auto view = FindRewardView(id)) view->TriggerClaimed();
}

void QuestEventsProgressView::ShowClaimLoading(const QuestEventRewardDataPtr& rewardData) {
  if (auto view = FindRewardView(rewardData->Key())) view->ShowLoading();
}

void QuestEventsProgressView::Haptic() { _vibrationSystem->Haptic(services::app_services::HapticType::Medium); }

}  // namespace game::features::quest_events
