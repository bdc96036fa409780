/*
 * Keeps the album's records in step with the inventory and the pending rewards. Setup fills the
 * records, picks the player's area and subscribes; from then on the handlers look up a fish's
 * area, write a new fish record there and, for rewards, announce the area's count again. The
 * Select methods only pass ids to FishCollectionsData, which does the searching and warns about
 * ids it does not find. The subscriptions capture a bare `this`, so Dispose must end them before
 * the object goes.
 */
#include "game/features/collections/fish_collections_model.h"

#include "game/features/collections/fish_collections_data.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "libs/foundation/log.h"

namespace game::features::collections {

using Orvendal::Logger::Log;
using services::collection_rewards::PendingFishReward;

FishCollectionsModel::FishCollectionsModel(std::shared_ptr<FishCollectionsData> fishCollectionsData,
                                           std::shared_ptr<player_state::ILureCardsData> lureCardsData,
                                           std::shared_ptr<player_state::IGameBalancingProvider> gameBalancingProvider,
                                           std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                                           std::shared_ptr<player_state::UserInventory> userInventory,
                                           std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                                           std::shared_ptr<player_state::ItemConsts> itemConsts)
    : _fishCollectionsData(std::move(fishCollectionsData)),
      _lureCardsData(std::move(lureCardsData)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _localisationDataProvider(std::move(localisationDataProvider)),
      _userInventory(std::move(userInventory)),
      _collectionRewardsData(std::move(collectionRewardsData)),
      _itemConsts(std::move(itemConsts)) {}

FishCollectionsModel::~FishCollectionsModel() { Dispose(); }

// The neighbour becomes the selection and gets neighbours of its own. With no other fish caught
// the neighbour is the selected fish itself, so the step stays where it is.
void FishCollectionsModel::SelectNextFish() { _fishCollectionsData->UpdateCurrentFish(_fishCollectionsData->NextFish().Value().ID); }
void FishCollectionsModel::SelectPreviousFish() {
  _fishCollectionsData->UpdateCurrentFish(_fishCollectionsData->PreviousFish().Value().ID);
}
void FishCollectionsModel::SelectFish(int16_t id) { _fishCollectionsData->UpdateCurrentFish(id); }
void FishCollectionsModel::SelectLocation(int32_t id) { _fishCollectionsData->UpdateCurrentLocation(id); }
void FishCollectionsModel::ResetLocation() { _fishCollectionsData->UpdateCurrentLocation(_userInventory->GetCurrentLocation()); }

void FishCollectionsModel::Setup() {
  LoadFishCollectionsData();
  // Must follow the load: an area without a record is refused, and the album would start with no
  // area set.
  _fishCollectionsData->UpdateCurrentLocation(_userInventory->GetCurrentLocation());
  // Subscribing starts only now, so that the handlers find the records they update. A move to
  // another area also takes the album there and clears the selected fish.
  _locationChanged = _userInventory->LocationChanged.Add([this](int32_t id) { SelectLocation(id); });
  _newBestFishesCaught =
      _userInventory->OnNewBestFishesCaught.Add([this](const std::vector<UserFishDTO>& records) { NewBestFishesCaughtHandler(records); });
  const auto& pending = _collectionRewardsData->PendingRewardNewFishes();
  _disposables.Add(pending.ObserveRemove().Subscribe(
      [this](const platform::reactive::CollectionRemoveEvent<PendingFishReward>& removed) { RewardRemoveHandler(removed.Value); }));
  _disposables.Add(pending.ObserveAdd().Subscribe(
      [this](const platform::reactive::CollectionAddEvent<PendingFishReward>& added) { RewardAddHandler(added.Value); }));
}

void FishCollectionsModel::Dispose() {
  // Swapping in null first makes a second call skip this, as when the destructor follows an
  // earlier Dispose.
  if (_locationChanged) std::exchange(_locationChanged, nullptr)->Dispose();
  if (_newBestFishesCaught) std::exchange(_newBestFishesCaught, nullptr)->Dispose();
  _disposables.Dispose();
}

void FishCollectionsModel::LoadFishCollectionsData() {
  std::vector<CollectionsLocationData> records;
  // Each area goes through all the lure cards and keeps its own, so its fish stay in the cards'
  // order, which is also the order that next and previous step through. An area without fish still
  // gets a record, with an empty list.
  for (const auto& area : _gameBalancingProvider->GetAllAreas()) {
    const auto areaId = area.first;
    auto fishList = std::make_shared<std::vector<CollectionsFishData>>();
    int32_t rewards = 0;
    _lureCardsData->Lures().ForEach([&](const int16_t&, const player_state::LureCardPtr& card) {
      if (!card || card->LocationId != areaId) return;
      const int16_t id = card->ItemId;
      CollectionsFishData fish;
      fish.ID = id;
      fish.Name = card->ItemName;
      fish.ItemRarity = card->RarityEnum;
      fish.HasReward = _collectionRewardsData->HasPendingNewFishReward(id);
      fish.Stars = _userInventory->GetBiggestFishStars(id);
      fish.BestLenght = _userInventory->GetBiggestFishLength(id);
      fish.BestWeight = _userInventory->GetBiggestWeighCaught(id);
      fish.BestScore = _userInventory->GetBiggestFishPoints(id);
      fish.CaughtNum = _userInventory->GetCaughtFishAmount(id);
      if (fish.HasReward) ++rewards;
      fishList->push_back(std::move(fish));
    });
    // Filled by position, so the values must keep the order that CollectionsLocationData expects.
    records.push_back({areaId, _localisationDataProvider->GetLocalisedLocationName(areaId),
                       _userInventory->IsLocationUnlocked(static_cast<int16_t>(areaId)), rewards, std::move(fishList)});
  }
  _fishCollectionsData->UpdateCollectionsData(records);
}

// Reads the reward flag, the card and the caught amount afresh, but takes the best values from
// `record`, so a new-best event can hand over the catch it carries. Without a record the best
// values keep their defaults.
CollectionsFishData FishCollectionsModel::CreateFishData(int16_t fishId, const std::optional<UserFishDTO>& record) const {
  CollectionsFishData fish;
  fish.ID = fishId;
  fish.HasReward = _collectionRewardsData->HasPendingNewFishReward(fishId);
  // Two tests, because the store may have no entry for the fish or an entry with a null card; name
  // and rarity then keep their defaults.
  if (const auto* card = _lureCardsData->Lures().Find(fishId); card && *card) {
    fish.Name = (*card)->ItemName;
    fish.ItemRarity = (*card)->RarityEnum;
  }
  fish.CaughtNum = _userInventory->GetCaughtFishAmount(fishId);
  if (record) {
    fish.Stars = record->Stars;
    fish.BestLenght = record->Length;
    fish.BestWeight = record->Weight;
    fish.BestScore = record->Points;
  }
  return fish;
}

std::optional<int32_t> FishCollectionsModel::CollectedLocationOf(int16_t fishId) const {
  const int32_t area = _itemConsts->GetFishLocation(fishId);
  // A returned area has a record, which is why the callers dereference FindLocation without a test
  // of their own.
  if (!_fishCollectionsData->FindLocation(area)) {
    Log::Warn("[FishCollectionsModel] Fish {0} has no collection (location {1}); skipped", fishId, area);
    return std::nullopt;
  }
  return area;
}

void FishCollectionsModel::NewBestFishesCaughtHandler(const std::vector<UserFishDTO>& records) {
  for (const auto& record : records) {
    const auto area = CollectedLocationOf(record.FishStorageId);
    // A fish without a collection does not stop the rest of the batch.
    if (!area) continue;
    _fishCollectionsData->UpdateFishInLocation(*area, CreateFishData(record.FishStorageId, record));
  }
}

void FishCollectionsModel::RewardAddHandler(const PendingFishReward& reward) {
  const auto area = CollectedLocationOf(reward.FishId);
  if (!area) return;
  // The fish goes before the count, because the count announced next is read back from the record
  // written here.
  _fishCollectionsData->UpdateFishInLocation(*area, CreateFishData(reward.FishId, _userInventory->GetBiggestFish(reward.FishId)));
  RepublishRewardCount(*area);
}

void FishCollectionsModel::RewardRemoveHandler(const PendingFishReward& reward) {
  const auto area = CollectedLocationOf(reward.FishId);
  if (!area) return;
  const CollectionsFishData* fish = _fishCollectionsData->FindLocation(*area)->FindFish(reward.FishId);
  if (!fish) {
    Log::Warn("[FishCollectionsModel] No fish {0} in location {1}; skipped", reward.FishId, *area);
    return;
  }
  // The flag is cleared outright and the other values are carried over, so the pending rewards are
  // not asked again. The changed copy is made before the write, which may replace the list that
  // `fish` points into.
  _fishCollectionsData->UpdateFishInLocation(*area, fish->WithRewardState(false));
  RepublishRewardCount(*area);
}

// The count already follows the reward flags; this announces it and
// recomputes the selection.
void FishCollectionsModel::RepublishRewardCount(int32_t locationId) {
  _fishCollectionsData->UpdateUncollectedRewards(locationId,
                                                 _fishCollectionsData->FindLocation(locationId)->UncollectedFirstCatchRewardsCount);
}

}  // namespace game::features::collections
