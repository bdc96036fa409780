#pragma once
// Builds the fish collections at start-up from the areas of the balance
// tables, the lure cards (one per fish, in the store's order) and the
// player's best catches, then follows new best catches, the pending
// first-catch rewards and the player's change of area.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/collections/collections_location_data.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "shared_model/protocol/data/inventory_records.h"

namespace game::player_state {
class ILureCardsData;
class IGameBalancingProvider;
class ItemConsts;
class UserInventory;
}  // namespace game::player_state
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::services::collection_rewards {
class ICollectionRewardsData;
struct PendingFishReward;
}  // namespace game::services::collection_rewards

namespace game::features::collections {

class FishCollectionsData;

class IFishCollectionsModel {
 public:
  virtual ~IFishCollectionsModel() = default;
  virtual void SelectNextFish() = 0;
  virtual void SelectPreviousFish() = 0;
  virtual void SelectFish(int16_t id) = 0;
  virtual void SelectLocation(int32_t id) = 0;
  // Back to the player's current area.
  virtual void ResetLocation() = 0;
};

class FishCollectionsModel : public IFishCollectionsModel, public platform::IDisposable {
 public:
  using UserFishDTO = ::Common::Protocol::Data::UserFishDTO;
  using Dependencies =
      platform::di::Deps<FishCollectionsData, player_state::ILureCardsData, player_state::IGameBalancingProvider,
                         services::localisation::LocalisationDataProvider, player_state::UserInventory,
                         services::collection_rewards::ICollectionRewardsData, player_state::ItemConsts>;
  using Interfaces = platform::di::Contracts<IFishCollectionsModel, platform::IDisposable>;

  FishCollectionsModel(std::shared_ptr<FishCollectionsData> fishCollectionsData,
                       std::shared_ptr<player_state::ILureCardsData> lureCardsData,
                       std::shared_ptr<player_state::IGameBalancingProvider> gameBalancingProvider,
                       std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                       std::shared_ptr<player_state::UserInventory> userInventory,
                       std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                       std::shared_ptr<player_state::ItemConsts> itemConsts);
  ~FishCollectionsModel() override;
  FishCollectionsModel(const FishCollectionsModel&) = delete;
  FishCollectionsModel& operator=(const FishCollectionsModel&) = delete;

  void SelectNextFish() override;
  void SelectPreviousFish() override;
  void SelectFish(int16_t id) override;
  void SelectLocation(int32_t id) override;
  void ResetLocation() override;

  // Builds the collections and starts following the inventory and the
  // pending rewards; once per container, after the lure cards, the pending
  // rewards and the markers are in. Virtual so that start-up's order test
  // can record the call.
  virtual void Setup();
  void Dispose() override;

 private:
  void LoadFishCollectionsData();
  CollectionsFishData CreateFishData(int16_t fishId, const std::optional<UserFishDTO>& fish) const;
  // The fish's area when the collection has a record of it; none, after
  // the area lookup's own line, otherwise.
  std::optional<int32_t> CollectedLocationOf(int16_t fishId) const;
  void NewBestFishesCaughtHandler(const std::vector<UserFishDTO>& records);
  void RewardAddHandler(const services::collection_rewards::PendingFishReward& reward);
  void RewardRemoveHandler(const services::collection_rewards::PendingFishReward& reward);
  void RepublishRewardCount(int32_t locationId);

  std::shared_ptr<FishCollectionsData> _fishCollectionsData;
  std::shared_ptr<player_state::ILureCardsData> _lureCardsData;
  std::shared_ptr<player_state::IGameBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<player_state::UserInventory> _userInventory;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _collectionRewardsData;
  std::shared_ptr<player_state::ItemConsts> _itemConsts;
  platform::CompositeDisposable _disposables;
  platform::DisposablePtr _locationChanged;
  platform::DisposablePtr _newBestFishesCaught;
};

}  // namespace game::features::collections
