#pragma once
// The collection reward operations. A star-step claim, the marker list and
// the last viewed stars resend their retry codes at once and silently; a
// first-catch claim shows the error popup before each resend, and a refusal
// because its marker is gone reaches the caller as the coded operation error,
// with no popup. An area reward is sent once and a refusal reaches the caller
// the same way: the caller decides what a refused claim means. Adding items
// retries a refusal after the error popup. What is left over ends in the
// white state.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/networking/custom_request_handler_provider.h"
#include "game/networking/game_network_fwd.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/request_and_response/collection_records.h"
#include "shared_model/structs/item_keys.h"

namespace game::services::collection_rewards {

using ItemValue = ::Common::Base::Types::Structs::ItemValue;

class ICollectionRewardsNetworkHandler {
 public:
  virtual ~ICollectionRewardsNetworkHandler() = default;
  // The items granted for the star-track step, as the server numbers it.
  virtual platform::async::Task<std::vector<ItemValue>> StarsRewardReceiveAsync(int16_t stepId) = 0;
  // The rewards the server granted for the area (none when the reply lists none).
  virtual platform::async::Task<std::vector<ItemValue>> LocationRewardReceiveAsync(int16_t areaId) = 0;
  // The player's ad counters after the grant; null when the reply carries none.
  virtual platform::async::Task<std::shared_ptr<::Common::Protocol::Data::UserAdsDTO>> AddItemsAsync(
      std::vector<ItemValue> items) = 0;
  // The items granted for the fish's first catch.
  virtual platform::async::Task<std::vector<ItemValue>> NewUnlockedFishRewardRecieveAsync(int16_t fishId) = 0;
  virtual platform::async::Task<void> UpdateLastViewedStarsProgress(int32_t starsInProgress) = 0;
};

class CollectionRewardsNetworkHandler final : public ICollectionRewardsNetworkHandler {
 public:
  using Dependencies = platform::di::Deps<networking::ICustomRequestResultHandlerProvider, networking::GameNetwork>;
  using Interfaces = platform::di::Contracts<ICollectionRewardsNetworkHandler>;

  CollectionRewardsNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider,
                                  std::shared_ptr<networking::GameNetwork> network);

  platform::async::Task<std::vector<ItemValue>> StarsRewardReceiveAsync(int16_t stepId) override;
  platform::async::Task<std::vector<ItemValue>> LocationRewardReceiveAsync(int16_t areaId) override;
  platform::async::Task<std::shared_ptr<::Common::Protocol::Data::UserAdsDTO>> AddItemsAsync(
      std::vector<ItemValue> items) override;
  platform::async::Task<std::vector<ItemValue>> NewUnlockedFishRewardRecieveAsync(int16_t fishId) override;
  platform::async::Task<void> UpdateLastViewedStarsProgress(int32_t starsInProgress) override;
  // The held markers of the basic kinds; no client flow asks for them.
  platform::async::Task<std::vector<::Common::Protocol::Data::AchievementDTO>> GetAvailableCollectionRewardsAsync();

 private:
  using Items = std::vector<ItemValue>;
  std::shared_ptr<networking::GameNetwork> _network;
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::UserStarsRewardReceiveRequest,
                               ::Common::Protocol::RequestAndResponse::UserStarsRewardReceiveResponse, Items>
      _userStarRewardReceive;
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::NewUnlockedFishRewardsReceiveRequest,
                               ::Common::Protocol::RequestAndResponse::NewUnlockedFishRewardsReceiveResponse, Items>
      _newUnlockedFishRewardReceive;
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::AchievementsGetRequest,
                               ::Common::Protocol::RequestAndResponse::AchievementsGetResponse,
                               std::vector<::Common::Protocol::Data::AchievementDTO>>
      _getAchievementList;
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::LastViewedStarsUpdateRequest,
                               ::Common::Protocol::RequestAndResponse::LastViewedStarsUpdateResponse, networking::VoidResult>
      _updateLastViewedStars;
  networking::ResultHandlerPtr<::Common::Protocol::RequestAndResponse::AddItemsRequest,
                               ::Common::Protocol::RequestAndResponse::AddItemsResponse,
                               std::shared_ptr<::Common::Protocol::Data::UserAdsDTO>>
      _addItems;
};

}  // namespace game::services::collection_rewards
