/*
 * Turns received rewards into queued chests for the opening screen and tells the screen when one
 * is ready. Location rewards are fetched from the server, while other chests arrive with their
 * rewards; both end in RewardReceived, which fills the shared queue, and RewardClaimed later
 * removes the oldest entry. Only chests that arrive through ChestReceived are counted for the
 * analytics, with the counters loaded at construction and saved after each such chest. Doubling
 * changes the oldest queued chest in place and takes the change back if the server refuses it.
 */
#include "game/features/chests/opening/chest_reward_model.h"

#include <exception>
#include <utility>

#include "game/player_state/cards/card_data_utils.h"
#include "game/services/ads/ads_service.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/ui/screens_data.h"
#include "libs/foundation/log.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/protocol/custom_error_code.h"

namespace game::features::chests {

namespace ps = player_state;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using Orvendal::Logger::Log;

ChestRewardModel::ChestRewardModel(
    std::shared_ptr<ChestRewardData> data, std::shared_ptr<ChestRewardAnalyticsData> analyticsData,
    std::shared_ptr<ui::IScreensData> screensData, std::shared_ptr<services::balancing::IChestRewardBalancingProvider> chestRewardBalancing,
    std::shared_ptr<services::balancing::IChestBalancingProvider> chestBalancing,
    std::shared_ptr<services::balancing::IRodRewardBalancingProvider> rodRewardBalancing,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsNetworkHandler> collectionRewardsNetworkHandler,
    std::shared_ptr<services::ads::IAdsLimitUpdates> advertisementLimitService)
    : _data(std::move(data)),
      _analyticsData(std::move(analyticsData)),
      _screensData(std::move(screensData)),
      _chestRewardBalancing(std::move(chestRewardBalancing)),
      _chestBalancing(std::move(chestBalancing)),
      _rodRewardBalancing(std::move(rodRewardBalancing)),
      _collectionRewardsNetworkHandler(std::move(collectionRewardsNetworkHandler)),
      _advertisementLimitService(std::move(advertisementLimitService)) {
  // Reads through PreferencesHolder::Current(), so the preferences have to be set up before this
  // model is built.
  LoadCounters();
}

// Nobody awaits this task, so failures are asked not to be rethrown and show only in the log and
// in OnRewardClaimed.
void ChestRewardModel::ReceiveLocationReward(int16_t areaId, const std::string& spriteId) {
  ReceiveLocationRewardAsync(areaId, spriteId, false).Forget();
}

// The sprite id is taken by value because the coroutine may outlive the caller's string.
platform::async::Task<> ChestRewardModel::ReceiveLocationRewardAsync(int16_t areaId, std::string spriteId, bool throwException) {
  std::exception_ptr failure;
  ps::ChestRewards rewards;
  try {
    rewards = co_await _collectionRewardsNetworkHandler->LocationRewardReceiveAsync(areaId);
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& error) {
    // The code can be absent, in which case an empty string is logged in its place.
    const auto code = error.ErrorCode();
    Log::Error("{0} {1} Fail! returncode: {2}, debugmessage: {3}", LogPrefix, "UserLocationRewardReceiveOperation",
               code ? Orvendal::EnumToString(static_cast<::Common::Protocol::CustomErrorCode>(*code)) : std::string(), error.Message());
    failure = std::current_exception();
  } catch (...) {
    failure = std::current_exception();
    Log::Error("{0} {1} Fail! error: {2}", LogPrefix, "UserLocationRewardReceiveOperation", failure);
  }
  if (failure) {
    // Nothing was queued, so no opening will ever claim it: whoever waits
    // for the claim (the pre-fishing ceremony) is released here.
    OnRewardClaimed();
    if (throwException) std::rethrow_exception(failure);
    co_return;
  }
  RewardReceived(std::move(spriteId), std::move(rewards), ps::ChestOpenSource::General, false);
}

// The chest is removed first, so the second readiness update sees only what remains. With two
// chests queued, the first claim sends false then true, the second false twice. On an empty queue
// nothing is removed, but OnRewardClaimed is still raised.
void ChestRewardModel::RewardClaimed() {
  _data->ConsumeChest();
  _screensData->UpdateChestRewardReadiness(false);
  // The false-then-true pair closes the opening and opens it for the next chest.
  _screensData->UpdateChestRewardReadiness(_data->IsChestRewardAvailable());
  OnRewardClaimed();
}

// Looks up the picture, name and doubling flag by chest id; the game state argument is not used.
void ChestRewardModel::ChestReceived(int16_t chestId, ps::ChestRewards rewards, ps::ChestSource chestSource,
                                     std::optional<state_machine::FishingGameStates>, int32_t price, ps::ChestOpenSource chestOpenSource) {
  Received(chestId, _chestBalancing->GetChestSpriteId(chestId), _chestBalancing->GetChestName(chestId),
           _chestBalancing->GetChestDoubledEnabled(chestId), std::move(rewards), chestSource, price, chestOpenSource);
}

// Takes the details from the chest itself. A price of 0 is replaced by the chest's accelerate
// price: 0 with an AcceleratePrice of 30 is reported as 30, while 10 stays 10.
void ChestRewardModel::ChestReceived(const ps::ChestData& chest, ps::ChestRewards rewards, ps::ChestSource chestSource,
                                     std::optional<state_machine::FishingGameStates>, int32_t price, ps::ChestOpenSource chestOpenSource) {
  Received(chest.StorageId, chest.SpriteId.value_or(std::string()), chest.Name, chest.HasDoubleFeature, std::move(rewards), chestSource,
           price == 0 ? chest.AcceleratePrice : price, chestOpenSource);
}

void ChestRewardModel::Received(int16_t chestId, const std::string& spriteId, const std::optional<std::string>& chestName,
                                bool hasDoubleFeature, ps::ChestRewards rewards, ps::ChestSource source, int32_t price,
                                ps::ChestOpenSource openSource) {
  // The order lets OnChestOpened subscribers find the chest queued and the counters already
  // raised. SaveCounters lets no failure out, so the event is raised even when saving fails.
  RewardReceived(spriteId, std::move(rewards), openSource, hasDoubleFeature);
  _analyticsData->IncrementCounter(source, chestName);
  SaveCounters();
  if (OnChestOpened.HasSubscribers()) OnChestOpened(chestId, chestName, source, price);
}

void ChestRewardModel::RewardReceived(std::string spriteId, ps::ChestRewards rewards, ps::ChestOpenSource openSource,
                                      bool hasDoubleFeature) {
  // Done before the chest is queued and announced, so the screen finds the sort data with the
  // first chest.
  if (!_sortDataSet) UpdateSortData();
  std::optional<RodToPartsData> rodToParts;
  // A rod of value 0 is the server's mark of a rod the player owns already.
  for (const auto& reward : rewards) {
    if (reward.Type != ItemType::Rod || reward.Value != 0) continue;
    // Only the first such rod is turned into parts, as the break below ends the search. The scan
    // has to come before AddChest, which moves the rewards away.
    RodToPartsData parts{ItemTypeItemId(reward.Type, reward.Id), {}};
    for (const auto& part : _rodRewardBalancing->GetDuplicateParts(reward.Id))
      parts.RodPartsData.push_back(ps::SimpleCardData{ps::SimpleCardType::RodPart, ps::CardDataUtils::EncodeRodPart(part), part.Value});
    rodToParts = std::move(parts);
    break;
  }
  _data->AddChest(std::move(spriteId), std::move(rewards), openSource, std::move(rodToParts), hasDoubleFeature);
  _screensData->UpdateChestRewardReadiness(true);
}

void ChestRewardModel::UpdateSortData() {
  ChestRewardSortData sortData;
  sortData.CardPackSize = CardPackSize;
  sortData.ExceptionalOrBetterCardsPerPack = _chestRewardBalancing->NumberOfDropsOfNonRareCards();
  // Divided by 100 because the sort data holds a fraction from 0 to 1.
  sortData.ProbabilityOfExceptionalOrBetterDrop = _chestRewardBalancing->ProbabilityOfDroppingExceptionalOrLegendaryCard() / 100;
  sortData.NumberOfFirstNonRareDrops = NumberOfFirstNonRareDrops;
  _data->UpdateSortData(sortData);
  // Set last: if a balancing call throws, the flag stays unset and the next chest tries again.
  _sortDataSet = true;
}

platform::async::Task<> ChestRewardModel::DoubleAndStoreReward() {
  const auto current = _data->CurrentChestRewardData();
  if (!current) throw platform::InvalidOperationException("No opened chest waits to be doubled");
  // Kept for the way back, since `doubled` is moved into the request.
  const ps::ChestRewards undoubled = current->Rewards;
  ps::ChestRewards doubled = undoubled;
  // Doubling in unsigned arithmetic makes an overflow wrap instead of being undefined: 1073741824
  // becomes -2147483648. A 0 stays 0, so the mark of an owned rod survives.
  for (auto& reward : doubled) reward.Value = static_cast<int32_t>(static_cast<uint32_t>(reward.Value) * 2u);
  // Stored before the request is awaited, so readers see the doubled amounts while it is in
  // flight.
  current->Rewards = doubled;
  std::shared_ptr<::Common::Protocol::Data::UserAdsDTO> userAds;
  std::exception_ptr failure;
  try {
    userAds = co_await _collectionRewardsNetworkHandler->AddItemsAsync(std::move(doubled));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // The server stored nothing, so the chest keeps what it was granted.
    current->Rewards = undoubled;
    std::rethrow_exception(failure);
  }
  // Without ads data in the answer the placement limit stays as it was.
  if (userAds)
    _advertisementLimitService->UpdatePlacementLimit(services::ads::AdvertisementPlacements::DoubleChest, userAds->DoubleRewardsLeft,
                                                     userAds->LastDoubleRewardsAt);
}

// A missing key, a blank text and a text that Read rejects with a platform::Exception end alike:
// the message is logged and counting starts from nothing. A first run therefore logs an error too.
void ChestRewardModel::LoadCounters() {
  auto& preferences = platform::storage::PreferencesHolder::Current();
  const std::string key(ChestRewardCountersJson::PreferenceKey);
  try {
    if (!preferences.HasKey(key)) throw platform::InvalidOperationException("No data was saved at key [" + key + "]");
    const std::string text = preferences.GetString(key);
    if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
      throw platform::InvalidOperationException("Saved data at key [" + key + "] is empty");
    _analyticsData->Init(ChestRewardCountersJson::Read(text));
  } catch (const platform::Exception& error) {
    Log::Error("{0}", error.Message());
    _analyticsData->Init({});
  }
}

// A failure is logged and dropped, so it cannot interrupt the receiving of a chest. The counters
// stay in memory and are written whole with the next save.
void ChestRewardModel::SaveCounters() {
  try {
    auto& preferences = platform::storage::PreferencesHolder::Current();
    preferences.SetString(ChestRewardCountersJson::PreferenceKey, ChestRewardCountersJson::Write(_analyticsData->GetCounters()));
    preferences.Save();
  } catch (...) {
    Log::Error("{0} {1}", LogPrefix, std::current_exception());
  }
}

}  // namespace game::features::chests
