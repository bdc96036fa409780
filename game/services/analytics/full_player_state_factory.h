#pragma once
// The base of the factories whose models carry the full player state: it
// holds what that set reads, and attaches the set to a model it has made.
#include <memory>
#include <utility>

#include "game/services/analytics/item_event_models.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "platform/di/dependencies.h"

namespace game::services::analytics {

class FullPlayerStateFactoryBase : protected PlayerStateFactoryBase {
 public:
  using Dependencies =
      platform::di::Deps<player_state::UserInventory, player_state::IEquippedLureCardsData,
                         player_state::IEquippedRodCardsData, player_state::IBoostersService,
                         player_state::DuelStateModel, player_state::ICardsSystem>;
  FullPlayerStateFactoryBase(std::shared_ptr<player_state::UserInventory> inventory,
                             std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
                             std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                             std::shared_ptr<player_state::IBoostersService> boosters,
                             std::shared_ptr<player_state::DuelStateModel> duelState,
                             std::shared_ptr<player_state::ICardsSystem> cards)
      : PlayerStateFactoryBase({std::move(inventory), std::move(equippedLure), std::move(equippedRod),
                                std::move(duelState), std::move(cards), std::move(boosters)}) {}

 protected:
  // The set is read now: location, current lure, currency, stars, active
  // boosters and rating.
  template <class Model>
  std::shared_ptr<Model> WithPlayerState(std::shared_ptr<Model> model) const {
    PlayerStatePropertySets::AddFullPlayerState(*model, sources_);
    return model;
  }
};

}  // namespace game::services::analytics
