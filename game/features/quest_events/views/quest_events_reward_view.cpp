/*
 * Shows one reward of the points track and reports presses on its claim button. SetData stores the
 * record and starts loading the icon without waiting for it; SetStatus passes the state to the
 * animator and reads the stored record to decide on the card effect, so the data has to be set
 * before the status. A press sends out the stored record with the icon's rectangle. Opening and
 * closing set an animator flag and then wait a fixed time.
 */
#include "game/features/quest_events/views/quest_events_reward_view.h"

#include <cmath>
#include <vector>

#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace pa = platform::async;

// The animator, the rectangle and the status are left out too: a copy looks up its own components
// on first use and starts as Closed, whatever the source showed.
QuestEventsRewardView::QuestEventsRewardView(const QuestEventsRewardView& other)
    : Component(other),
      _rewardIcon(other._rewardIcon),
      _pointsText(other._pointsText),
      _amountLabelParent(other._amountLabelParent),
      _amountLabel(other._amountLabel),
      _claimButton(other._claimButton),
      _loadingButton(other._loadingButton),
      _pointsFormat(other._pointsFormat),
      _openCloseAnimationDuration(other._openCloseAnimationDuration) {}

// The copy constructor leaves these pointers on the source's parts; the map turns them to the
// copy's own. A new layout pointer has to be added in both places.
void QuestEventsRewardView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_rewardIcon);
  map.Remap(_pointsText);
  map.Remap(_amountLabelParent);
  map.Remap(_amountLabel);
  map.Remap(_claimButton);
  map.Remap(_loadingButton);
}

std::shared_ptr<platform::engine::RectTransform> QuestEventsRewardView::Rect() {
  if (!_rect) _rect = gameObject().GetComponent<platform::engine::RectTransform>();
  return _rect;
}

// The result is dereferenced unchecked, so an Animator must sit on the same object.
platform::ui::Animator& QuestEventsRewardView::Animator() {
  if (!_animator) _animator = gameObject().GetComponent<platform::ui::Animator>();
  return *_animator;
}

void QuestEventsRewardView::Awake() {
  if (_claimButton) _click = _claimButton->onClick.Add(platform::Action(this, &QuestEventsRewardView::OnClaimButtonClicked));
}

void QuestEventsRewardView::OnDestroy() {
  if (_click) _click->Dispose();
}

void QuestEventsRewardView::OnClaimButtonClicked() {
  // The flight starts from the icon's content: a click while it is still
  // loading is dropped here rather than unwinding through the button.
  std::shared_ptr<platform::engine::RectTransform> from;
  try {
    from = _rewardIcon->GetActiveContent();
  } catch (const platform::InvalidOperationException& error) {
    Orvendal::Logger::Log::Warn("[QuestEventsRewardView] Claim click ignored: {0}", error.Message());
    return;
  }
  _onClaimClicked(_data, std::move(from));
}

// The task holds a shared pointer to the view, which keeps it alive while the icon loads.
void QuestEventsRewardView::SetData(QuestEventRewardDataPtr data) {
  SetDataAsync(platform::engine::SharedOf(*this), std::move(data)).Forget();
}

pa::Task<> QuestEventsRewardView::SetDataAsync(std::shared_ptr<QuestEventsRewardView> self, QuestEventRewardDataPtr data) {
  // Stored before the wait, so a status change or a claim during the load already works with the
  // new record.
  self->_data = data;
  std::vector<ItemValue> items = data->Rewards();
  // A reward without items has no amount to show.
  if (items.empty()) {
    if (self->_amountLabelParent) self->_amountLabelParent->SetActive(false);
  } else {
    // Only the first item sets the label: items worth 5 and 3 show "x5".
    self->SetRewardAmount(items.front().Value);
  }
  co_await self->_rewardIcon->SetContent(std::move(items), data->IsCard() && data->IsFinalReward());
}

// Both anchors get the same x, so 0.25 pins the view a quarter of the way along its parent. The
// heights stay, and the value is not clamped.
void QuestEventsRewardView::SetPercentPosition(float percent) {
  auto rect = Rect();
  rect->SetAnchorMin({percent, rect->anchorMin().y});
  rect->SetAnchorMax({percent, rect->anchorMax().y});
}

void QuestEventsRewardView::SetPointsRequired(int32_t points) {
  if (_pointsText) _pointsText->SetText(platform::FormatText(_pointsFormat, points));
}

void QuestEventsRewardView::SetStatus(RewardStatus status, bool force) {
  // A new view counts as Closed, so a first call with Closed returns here; force makes no
  // difference to a repeated status.
  if (status == _currentStatus) return;
  _currentStatus = status;
  auto& animator = Animator();
  animator.SetBool(ForceKey, force);
  animator.SetInteger(StatusKey, static_cast<int>(status));
  if (_data && _data->IsCard() && _data->IsFinalReward() && status == RewardStatus::Opened) _rewardIcon->PlayVFX();
}

void QuestEventsRewardView::TriggerClaimed() { Animator().SetTrigger(ClaimedKey); }

void QuestEventsRewardView::SetRewardAmount(int32_t amount) {
  if (_amountLabel) _amountLabel->SetText("x" + std::to_string(amount));
  // An amount of 3 shows "x3"; 1 or less hides the label's parent.
  if (_amountLabelParent) _amountLabelParent->SetActive(amount > 1);
}

void QuestEventsRewardView::ShowLoading() {
  if (_loadingButton) _loadingButton->SetLoaderActive(true);
}

pa::Task<> QuestEventsRewardView::PlayOpenAnimationAsync() { return PlayAnimationAsync(platform::engine::SharedOf(*this), true); }

pa::Task<> QuestEventsRewardView::PlayCloseAnimationAsync() {
  return PlayAnimationAsync(platform::engine::SharedOf(*this), false);
}

pa::Task<> QuestEventsRewardView::PlayAnimationAsync(std::shared_ptr<QuestEventsRewardView> self, bool open) {
  self->Animator().SetBool(OpenKey, open);
  // The wait follows the clock, not the animator: 0.3 seconds becomes 300 milliseconds, whatever
  // the clip's length.
  co_await pa::Delay(static_cast<int64_t>(std::lround(self->_openCloseAnimationDuration * 1000.0f)));
}

void BindQuestEventsRewardViewFactory(platform::di::DiContainer& container) {
  container.BindFactory<QuestEventsRewardView::Factory>().FromMethod(
      [](platform::di::DiContainer& c, std::shared_ptr<QuestEventsRewardView> viewTemplate) {
        return platform::engine::InstantiatePrefabForComponent<QuestEventsRewardView>(c, viewTemplate->gameObject(), nullptr);
      });
}

}  // namespace game::features::quest_events
