/*
 * Runs a batch of rewards through nested waits: Show takes the semaphore, ShowUnsafe raises the
 * shared view, and Play awaits one flow per group. A flow's ShowAsync stays suspended until
 * ReportFinished completes its source or the application's token cancels it. On the way out, by
 * return or by exception, each level undoes its own step: registration, view, then permit.
 */
#include "game/player_state/rewards_claim_system.h"

#include <fmt/format.h>

#include "platform/engine/log_console.h"

namespace game::player_state {

using platform::async::Task;

Task<void> BaseRewardsClaimFlow::ShowAsync(RewardList rewards, FlowInput inputData) {
  // A source completes only once, so each show needs a new one; the callback below holds its own
  // copy and so cannot cancel a later show.
  _completion = platform::async::TaskCompletionSource<void>();
  const auto completion = _completion;
  // Set before the view opens, so that the presenter finds this show's rewards.
  _data->SetData(std::move(rewards), inputData ? inputData->From : nullptr);
  _viewEntrySystem->Show();
  // Registered once the popup is up: a source cancelled already hides it at once.
  auto registration = _cancellationService->Token().Register([this, completion] {
    Hide();
    completion.TrySetCanceled();
  });
  auto shown = completion.Task();
  try {
    co_await shown;
  } catch (...) {
    // Otherwise a later cancellation would still run this callback and hide a newer popup.
    registration.Dispose();
    throw;
  }
  registration.Dispose();
}

void BaseRewardsClaimFlow::ReportFinished() {
  Hide();
  // Does nothing if cancellation completed the source first.
  _completion.TrySetResult();
}

Task<void> ChestRewardsClaimFlow::ShowAsync(RewardList rewards, FlowInput inputData) {
  // Must precede the base call, which opens the view; a null input fails the cast and changes
  // nothing.
  if (const auto* chest = dynamic_cast<const ChestFlowInputData*>(inputData.get())) _data->ChestSource = chest->ChestSource;
  return BaseRewardsClaimFlow::ShowAsync(std::move(rewards), std::move(inputData));
}

RewardFlowType ConstantRewardFlowTypeProvider::GetFlowType(ItemType itemType, int32_t count) const {
  if (count <= 0) return RewardFlowType::None;
  switch (itemType) {
    case ItemType::Currency:
      return RewardFlowType::Currencies;
    case ItemType::Boosters:
      return RewardFlowType::Boosters;
    case ItemType::Lure:
    case ItemType::Rod:
      // One rod gives SingleCard, three give MultipleCards; a lure and a rod are two groups of
      // one.
      return count == 1 ? RewardFlowType::SingleCard : RewardFlowType::MultipleCards;
    case ItemType::Chests:
      return RewardFlowType::Chest;
    default:
      return RewardFlowType::None;
  }
}

Task<void> RewardsClaimSystem::Show(RewardList rewards, FlowInput inputData) {
  if (rewards.empty()) co_return;
  auto permit = _semaphore.WaitAsync();
  co_await permit;
  auto play = ShowUnsafe(std::move(rewards), std::move(inputData));
  try {
    co_await play;
  } catch (...) {
    // Without this a failed show would keep the only permit and block every later batch.
    _semaphore.Release();
    throw;
  }
  _semaphore.Release();
}

Task<void> RewardsClaimSystem::ShowUnsafe(RewardList rewards, FlowInput inputData) {
  if (rewards.empty()) co_return;
  _rewardsClaimViewEntrySystem->Show();
  try {
    auto play = Play(Group(rewards), std::move(inputData));
    co_await play;
  } catch (...) {
    _rewardsClaimViewEntrySystem->Hide();
    throw;
  }
  _rewardsClaimViewEntrySystem->Hide();
}

// Needs a non-empty list for front(), which ShowUnsafe ensures. Groups keep the order in which
// their kinds first appear: lure card, currency, lure card gives Lure with two, then Currency with
// one.
std::vector<std::pair<ItemType, RewardList>> RewardsClaimSystem::Group(const RewardList& rewards) const {
  // A leading chest presents the whole batch.
  if (rewards.front().Type == ItemType::Chests) return {{ItemType::Chests, rewards}};
  std::vector<std::pair<ItemType, RewardList>> groups;
  for (ItemValue reward : rewards) {
    if (reward.Type == ItemType::Card) {
      const auto item = _gameBalancingProvider->GetLureOrRodItemFromCardItem({ItemType::Card, reward.Id});
      reward = ItemValue(item.ItemType, item.ItemId, reward.Value);
    }
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == reward.Type; });
    if (group == groups.end()) group = groups.insert(groups.end(), {reward.Type, {}});
    group->second.push_back(reward);
  }
  return groups;
}

Task<void> RewardsClaimSystem::Play(std::vector<std::pair<ItemType, RewardList>> groups, FlowInput inputData) {
  for (auto& [kind, group] : groups) {
    // Read before the group is moved into the flow.
    const auto count = static_cast<int32_t>(group.size());
    const RewardFlowType type = _flowTypeProvider->GetFlowType(kind, count);
    const auto flow = std::find_if(_flows.begin(), _flows.end(), [type](const auto& f) { return f->FlowType() == type; });
    if (type == RewardFlowType::None || flow == _flows.end()) {
      platform::engine::EngineLog::LogError(
          fmt::format("Could not find flow for the type {0} and count {1}", Orvendal::EnumToString(kind), count));
      continue;
    }
    auto show = (*flow)->ShowAsync(std::move(group), inputData);
    try {
      co_await show;
    } catch (const platform::OperationCanceledException&) {
      // Cancellation drops the remaining groups but ends normally, so the caller of Show sees no
      // exception.
      co_return;
    }
  }
}

RewardList& RewardsClaimSystemExtensions::FixChestRewards(RewardList& rewards, ItemValue chestItem) {
  if (!rewards.empty() && rewards.front().Type == ItemType::Chests) return rewards;
  if (chestItem.Type == ItemType::None && chestItem.Id == 0 && chestItem.Value == 0) chestItem = ItemValue(ItemType::Chests, 0, 0);
  // With a chest in front, Group keeps the list whole.
  rewards.insert(rewards.begin(), chestItem);
  return rewards;
}

}  // namespace game::player_state
