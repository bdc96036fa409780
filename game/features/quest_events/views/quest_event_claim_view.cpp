/*
 * Fills the reward slots of a claim view and passes on the claim-all click. SetData picks the
 * rewards that fit, sets the name, hides the loader and starts the filling without waiting for it.
 * Slots are filled one after another, and the list of shown rewards is replaced only after the
 * last. A click can come before that, so the handler first asks every active slot for its content.
 */
#include "game/features/quest_events/views/quest_event_claim_view.h"

#include "game/features/quest_events/views/async_image.h"
#include "game/features/quest_events/views/quest_event_reward_icon.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/ui/widgets/small_widgets.h"
#include "libs/foundation/log.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::quest_events {

namespace pa = platform::async;
namespace da = services::dynamic_assets;

pa::Task<> QuestEventClaimRewardView::SetData(QuestEventRewardDataPtr rewardData) {
  return SetDataAsync(platform::engine::SharedOf(*this), std::move(rewardData));
}

pa::Task<> QuestEventClaimRewardView::SetDataAsync(std::shared_ptr<QuestEventClaimRewardView> self,
                                                   QuestEventRewardDataPtr rewardData) {
  self->gameObject().SetActive(true);
  const bool glow = rewardData->IsCard() && rewardData->IsFinalReward();
  co_await self->_rewardIcon->SetContent(rewardData->Rewards(), glow);
  // Played after the await, so the effect starts only once SetContent has finished.
  if (glow) self->_rewardIcon->PlayVFX();
}

std::shared_ptr<platform::engine::RectTransform> QuestEventClaimRewardView::GetActiveContent() const {
  return _rewardIcon->GetActiveContent();
}

void QuestEventClaimView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  platform::engine::InjectMethod(*this, &QuestEventClaimView::Construct, container, arguments);
}

// Must run before SetBackgroundAsync and SetIconAsync, which use these providers without a null
// check.
void QuestEventClaimView::Construct(std::shared_ptr<da::DirectMaterialProvider> directMaterialProvider,
                                    std::shared_ptr<da::QuestEventsSpriteProvider> questEventsSpriteProvider) {
  _directMaterialProvider = std::move(directMaterialProvider);
  _questEventsSpriteProvider = std::move(questEventsSpriteProvider);
}

void QuestEventClaimView::Awake() {
  if (_claimAllButton) _claimAllButton->onClick += platform::Action(this, &QuestEventClaimView::OnClaimAllClicked);
}

void QuestEventClaimView::OnDestroy() {
  if (_claimAllButton) _claimAllButton->onClick.Clear();
}

void QuestEventClaimView::OnClaimAllClicked() {
  // The flights start from the slots' contents: a click before they exist
  // is dropped here rather than unwinding through the button.
  try {
    // The returned content is not used; the call is made for its exception, which skips
    // _claimAllClicked below. Inactive slots are passed over because they show no reward.
    for (const auto& slot : _claimRewards)
      if (slot->gameObject().activeSelf()) slot->GetActiveContent();
    _claimAllClicked();
  } catch (const platform::InvalidOperationException& error) {
    Orvendal::Logger::Log::Warn("[QuestEventClaimView] Claim-all click ignored: {0}", error.Message());
  }
}

void QuestEventClaimView::SetData(QuestEventDataPtr activeQuestEvent) {
  auto toShow = GetRewardsToShow(activeQuestEvent->Rewards(), activeQuestEvent->PointsWithOpenQuests());
  SetEventName(activeQuestEvent->Name());
  ShowLoading(false);
  // Nobody awaits this task, so SetData returns while slots may still be loading.
  ShowRewards(std::move(toShow)).Forget();
}

std::vector<QuestEventRewardDataPtr> QuestEventClaimView::GetRewardsToShow(
    const std::vector<QuestEventRewardDataPtr>& questEventRewards, int32_t pointsWithOpenQuests) const {
  std::vector<QuestEventRewardDataPtr> selected;
  for (const auto& reward : questEventRewards) {
    const RewardStatus status = reward->Status().Value();
    // Opened rewards count whatever their points; closed ones must be within reach, the limit
    // included: 50 required with 50 points is taken. Rewards in other states are left out.
    if (status == RewardStatus::Opened || (status == RewardStatus::Closed && reward->PointsRequired() <= pointsWithOpenQuests))
      selected.push_back(reward);
  }
  const size_t slots = _claimRewards.size();
  // Keeps the last entries in their order: with 5 selected and 3 slots, the first 2 go. The size
  // check also keeps the iterator arithmetic inside the vector.
  if (selected.size() > slots) selected.erase(selected.begin(), selected.end() - static_cast<std::ptrdiff_t>(slots));
  return selected;
}

pa::Task<> QuestEventClaimView::ShowRewards(std::vector<QuestEventRewardDataPtr> rewardsToShow) {
  return ShowRewardsAsync(platform::engine::SharedOf(*this), std::move(rewardsToShow));
}

pa::Task<> QuestEventClaimView::ShowRewardsAsync(std::shared_ptr<QuestEventClaimView> self,
                                                 std::vector<QuestEventRewardDataPtr> rewardsToShow) {
  auto shown = std::make_shared<ShownRewardsMap>();
  const auto slots = self->_claimRewards;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (i < rewardsToShow.size()) {
      // Awaited before GetActiveContent below, since the content to record is the one this call
      // sets up. Slots therefore fill strictly in order, and a failure here leaves the later slots
      // untouched.
      co_await slots[i]->SetData(rewardsToShow[i]);
      shown->emplace_back(rewardsToShow[i], slots[i]->GetActiveContent());
    } else {
      slots[i]->Hide();
    }
  }
  // Swapped in whole at the end, so readers see the previous list or the complete new one, never a
  // half-filled one.
  self->_shownRewards = std::move(shown);
}

void QuestEventClaimView::ShowLoading(bool show) {
  if (_loadingButton) _loadingButton->SetLoaderActive(show);
}

pa::Task<> QuestEventClaimView::SetBackgroundAsync(std::string matId) {
  // AsyncImage drops the result of an older load, so repeated calls end with the material
  // requested last.
  return _backgroundImage->SetMaterialAsync(_directMaterialProvider->GetAssetAsync(matId));
}

pa::Task<> QuestEventClaimView::SetIconAsync(std::string spriteId) {
  return _iconImage->SetSpriteAsync(_questEventsSpriteProvider->GetAssetAsync({da::QuestEventIconCategory::EventIcon, std::move(spriteId)}));
}

void QuestEventClaimView::SetEventName(std::string eventName) {
  if (_eventName) _eventName->SetText(std::move(eventName));
}

}  // namespace game::features::quest_events
