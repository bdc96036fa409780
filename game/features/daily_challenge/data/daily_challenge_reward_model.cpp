/*
 * Turns inventory changes into the reward data that the popup and the analytics read. A new place
 * passes through the change handler to the balance row lookup, which writes the description; the
 * two counters go straight to the analytics writer. The server refresh then overwrites the prizes
 * and sets the start time, and a claim copies the current data into one record and announces it.
 * To announce the granted items, the refresh must have finished before the claim.
 */
#include "game/features/daily_challenge/data/daily_challenge_reward_model.h"

#include <exception>
#include <functional>

#include "game/features/daily_challenge/config/daily_challenge_reward_balancing_provider.h"
#include "game/features/daily_challenge/data/daily_challenge_reward_data.h"
#include "game/features/daily_challenge/network/daily_challenge_network_handler_face.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "platform/async/scheduler.h"

namespace game::features::daily_challenge {

namespace {

using Orvendal::Logger::Log;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using PersonalItemType = ::Common::Base::Types::Enums::PersonalItemType;
using CounterItemType = ::Common::Base::Types::Enums::CounterItemType;

}  // namespace

DailyChallengeRewardModel::DailyChallengeRewardModel(
    std::shared_ptr<player_state::IUserInventoryReader> inventory, std::shared_ptr<IDailyChallengeRewardData> data,
    std::shared_ptr<IDailyChallengeRewardDataWriter> writer,
    std::shared_ptr<IDailyChallengeAnalyticsRewardDataWriter> analyticsWriter,
    std::shared_ptr<services::balancing::IDailyChallengeRewardBalancingProvider> rewards,
    std::shared_ptr<services::balancing::IChestBalancingProvider> chests,
    std::shared_ptr<IDailyChallengeNetworkHandler> networkHandler,
    std::shared_ptr<player_state::IDailyChallengeCurrencyAccountingModel> currencyAccounting)
    : _inventory(std::move(inventory)),
      _data(std::move(data)),
      _writer(std::move(writer)),
      _analyticsWriter(std::move(analyticsWriter)),
      _rewards(std::move(rewards)),
      _chests(std::move(chests)),
      _networkHandler(std::move(networkHandler)),
      _currencyAccounting(std::move(currencyAccounting)) {
  // Shared wiring for the three watched items: each gets a view, a subscription and its own write
  // action, and the model keeps the first two until Dispose.
  const auto watch = [this](const player_state::ItemTypeItemId& item, std::function<void(int32_t)> write) {
    // The view ends its subscription when it goes: it is kept with it.
    auto view = _inventory->GetReactive(item);
    _subscriptions.push_back(view->Subscribe(
        [alive = std::weak_ptr<char>(_alive), write = std::move(write)](const player_state::ItemValue& value) {
          // Only the number is carried over, not the reference, which may be gone by the time the
          // task runs. The token is tested inside the task, because Dispose may come between
          // queueing and running; Dispose therefore belongs on the main thread as well.
          platform::async::RunInMainThread([alive, write, amount = value.Value] {
            if (!alive.expired()) write(amount);
          });
        }));
    _views.push_back(std::move(view));
  };
  // The item's value is the place itself: 3 means a reward for third place, 0 that none is
  // waiting.
  watch(player_state::UserInventory::PersonalId(PersonalItemType::DailyChallengeRewardAvailable),
        [this](int32_t place) { RewardAvailableChangeHandler(place); });
  watch(player_state::UserInventory::Counter(CounterItemType::DailyChallengeRewardsSum),
        [this](int32_t value) { _analyticsWriter->SetRewardNum(value); });
  watch(player_state::UserInventory::Counter(CounterItemType::DailyChallengeTotalRewardsSum),
        [this](int32_t value) { _analyticsWriter->SetTotalRewardNum(value); });
}

DailyChallengeRewardModel::~DailyChallengeRewardModel() { Dispose(); }

void DailyChallengeRewardModel::Dispose() {
  // The token goes first so that values already queued are dropped, then the subscriptions, then
  // the views they came from. A second call finds everything empty, which lets the destructor
  // repeat it.
  _alive.reset();
  for (const auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
  _subscriptions.clear();
  _views.clear();
}

void DailyChallengeRewardModel::RewardAvailableChangeHandler(int32_t place) {
  // A place of 0 or one without a balance row leaves the old description untouched, so it can
  // still be read after the inventory value has dropped.
  if (place > 0 && _rewards->HasDailyChallengeReward(place)) UpdateChestData(place);
}

void DailyChallengeRewardModel::UpdateChestData(int32_t place) {
  const auto row = _rewards->GetDailyChallengeRewardChest(place);
  // Nothing to show and nothing to decide the display by: as if the place had no row.
  if (!row || row->TierPrize.empty()) {
    Log::Error("Daily challenge reward for place {0} has no prizes; it is not shown", place);
    return;
  }
  const auto& first = row->TierPrize.front();
  // Only the first prize decides the display. With coins first and a chest second, the chest
  // fields keep their earlier values.
  if (first.Type == ItemType::Chests) {
    try {
      _writer->SetChestName(_chests->GetChestName(first.Id));
      _writer->SetChestSpriteId(_chests->GetChestSpriteId(first.Id));
    } catch (const std::exception& e) {
      Log::Error("Daily challenge reward for place {0}: chest {1} is not in the chest table: {2}", place, first.Id, e.what());
      // Both are blanked, since the name may have been written before the sprite lookup threw;
      // otherwise a new name could stand beside an old sprite.
      _writer->SetChestName(std::string());
      _writer->SetChestSpriteId(std::string());
    }
    _writer->SetChestId(first.Id);
  }
  _writer->SetRewards(row->TierPrize);
  _writer->SetPlace(place);
  _writer->SetRewardType(first.Type);
  _writer->SetRewardCount(first.Value);
}

platform::async::Task<> DailyChallengeRewardModel::UpdateDailyChallengeRewards() {
  const auto response = co_await _networkHandler->ReceiveDailyChallengeRewardsAsync();
  // An answer without a list empties the prizes, while place, type and count stay as the balance
  // row set them. If the request throws, neither write happens.
  _writer->SetRewards(response.Rewards.value_or(RewardItems{}));
  _writer->SetDailyChallengeStartedAt(Orvendal::Common::CustomDate::DateTimeFromSeconds(response.DailyChallengeStartedAt));
}

void DailyChallengeRewardModel::ClaimReward() {
  // A copy, so that the journal and the listeners receive the same record even if a new place
  // changes the data meanwhile.
  player_state::DailyChallengeReward reward;
  reward.Place = _data->Place().Value();
  reward.ChestName = _data->ChestName().Value();
  reward.ChestSpriteId = _data->ChestSpriteId().Value();
  reward.Rewards = _data->Rewards().Value();
  reward.DailyChallengeStartedAt = _data->DailyChallengeStartedAt().Value();
  _currencyAccounting->OnRewardClaimed(reward);
  RewardClaimed(reward);
}

}  // namespace game::features::daily_challenge
