#pragma once
// Follows the fish album and the collection rewards and writes their
// analytics records: each opening of the album (with the player's
// location) and of a fish card, each star-track step that becomes claimable
// after construction, each step reward claimed, and each first-catch reward
// that holds a currency. Only the first reward of a step is reported, and
// only the first currency of a first catch; a step the collection table
// lacks writes one warning and no record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/analytics/collections/collection_events_data.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {
class IUserInventoryReader;
}
namespace game::features::collections {
class IFishCollectionsData;
}
namespace game::services::collection_rewards {
class CollectionRewardsModel;
class ICollectionRewardsData;
}  // namespace game::services::collection_rewards
namespace game::services::balancing {
class ICollectionRewardsBalancingProvider;
}
namespace game::ui {
class FishAlbumViewEntryData;
class FishDemonstrationViewEntryData;
}  // namespace game::ui

namespace game::analytics::collections {

class CollectionEvents final : public platform::IDisposable {
 public:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  using Dependencies =
      platform::di::Deps<CollectionEventsModel, player_state::IUserInventoryReader, features::collections::IFishCollectionsData,
                         services::collection_rewards::CollectionRewardsModel,
                         services::collection_rewards::ICollectionRewardsData,
                         services::balancing::ICollectionRewardsBalancingProvider, ui::FishAlbumViewEntryData,
                         ui::FishDemonstrationViewEntryData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  static constexpr const char* UnlockAction = "unlock";
  static constexpr const char* ClaimAction = "claim";

  CollectionEvents(std::shared_ptr<CollectionEventsModel> model, std::shared_ptr<player_state::IUserInventoryReader> inventory,
                   std::shared_ptr<features::collections::IFishCollectionsData> fishCollectionsData,
                   std::shared_ptr<services::collection_rewards::CollectionRewardsModel> rewardsModel,
                   std::shared_ptr<services::collection_rewards::ICollectionRewardsData> rewardsData,
                   std::shared_ptr<services::balancing::ICollectionRewardsBalancingProvider> balancing,
                   std::shared_ptr<ui::FishAlbumViewEntryData> albumEntry,
                   std::shared_ptr<ui::FishDemonstrationViewEntryData> fishCardEntry);
  ~CollectionEvents() override;
  CollectionEvents(const CollectionEvents&) = delete;
  CollectionEvents& operator=(const CollectionEvents&) = delete;

  void Dispose() override;

 private:
  void OnRewardStepUnlocked(int16_t stepId);
  void OnStepRewardClaimed(int32_t stepId, const std::vector<ItemValue>& rewards);
  void OnNewFishRewardClaimed(int32_t fishId, const std::vector<ItemValue>& rewards);
  void ReportStepReward(const char* action, const ItemValue& reward, int32_t stepId);

  const std::shared_ptr<CollectionEventsModel> _model;
  const std::shared_ptr<features::collections::IFishCollectionsData> _fishCollectionsData;
  const std::shared_ptr<services::collection_rewards::CollectionRewardsModel> _rewardsModel;
  const std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _rewardsData;
  const std::shared_ptr<services::balancing::ICollectionRewardsBalancingProvider> _balancing;
  const std::shared_ptr<ui::FishAlbumViewEntryData> _albumEntry;
  const std::shared_ptr<ui::FishDemonstrationViewEntryData> _fishCardEntry;
  // The player's location, followed from the inventory.
  platform::reactive::ReactiveProperty<int32_t> _currentLocation{0};
  std::shared_ptr<const void> _locationView;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::analytics::collections
