// Link-time stand-in for the converter factory's out-of-line members, so
// that the model's tests can subclass the factory before the converter is
// built. Goes when the converter's source lands.
#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {

DtoToDataCaster::Factory::Factory(std::shared_ptr<player_state::UserInventory> userInventory,
                                  std::shared_ptr<IRewardStatusService> rewardStatusService,
                                  std::shared_ptr<IQuestEventBalancingProvider> storage)
    : _userInventory(std::move(userInventory)), _rewardStatusService(std::move(rewardStatusService)), _storage(std::move(storage)) {}

std::unique_ptr<IDtoToDataCaster> DtoToDataCaster::Factory::Create(std::shared_ptr<const QuestEventDTO>) const {
  throw platform::NotImplementedException();
}

}  // namespace game::features::quest_events
