#include "game/services/analytics/location_event_models.h"

namespace game::services::analytics {

SdkParameters LocationChangedAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({IntParam("new_location", NewLocation), IntParam("old_location", PreviousLocation)},
                                 *this);
}

SdkParameters LocationUnlockedAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({IntParam("new_location", UnlockedLocation)}, *this);
}

LocationChangedAnalyticModelFactory::LocationChangedAnalyticModelFactory(
    std::shared_ptr<player_state::UserInventory> inventory,
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
    std::shared_ptr<player_state::DuelStateModel> duelState, std::shared_ptr<player_state::ICardsSystem> cards,
    std::shared_ptr<player_state::IBoostersService> boosters)
    : PlayerStateFactoryBase({std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                              std::move(duelState), std::move(cards), std::move(boosters)}) {}

std::shared_ptr<LocationChangedAnalyticModel> LocationChangedAnalyticModelFactory::Create(int16_t newLocation,
                                                                                          int16_t previousLocation) {
  auto model = std::make_shared<LocationChangedAnalyticModel>(newLocation, previousLocation);
  PlayerStatePropertySets::AddFullPlayerState(*model, sources_);
  return model;
}

LocationUnlockedAnalyticModelFactory::LocationUnlockedAnalyticModelFactory(
    std::shared_ptr<player_state::UserInventory> inventory,
    std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
    std::shared_ptr<player_state::DuelStateModel> duelState, std::shared_ptr<player_state::ICardsSystem> cards,
    std::shared_ptr<player_state::IBoostersService> boosters)
    : PlayerStateFactoryBase({std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                              std::move(duelState), std::move(cards), std::move(boosters)}) {}

std::shared_ptr<LocationUnlockedAnalyticModel> LocationUnlockedAnalyticModelFactory::Create(int16_t unlockedLocation) {
  auto model = std::make_shared<LocationUnlockedAnalyticModel>(unlockedLocation);
  PlayerStatePropertySets::AddFullPlayerState(*model, sources_);
  return model;
}

}  // namespace game::services::analytics
