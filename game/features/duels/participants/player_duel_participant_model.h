#pragma once
// The local player's side of a duel: its identity from the user data and
// the inventory, its empty slots holding the equipped rod.
#include <memory>

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "platform/di/dependencies.h"

namespace game::networking {
class LocalUserData;
}
namespace game::player_state {
class IEquippedRodCardsData;
}

namespace game::features::duels {

class PlayerDuelParticipantModel final : public BaseDuelParticipantModel {
 public:
  using Dependencies = platform::di::Deps<networking::LocalUserData, player_state::IUserInventoryReader,
                                          services::balancing::GameBalancingProvider, player_state::IEquippedRodCardsData>;

  PlayerDuelParticipantModel(std::shared_ptr<networking::LocalUserData> localUserData,
                             std::shared_ptr<player_state::IUserInventoryReader> inventory,
                             std::shared_ptr<const services::balancing::GameBalancingProvider> balancing,
                             std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod);

  int64_t Id() const override;
  std::string Name() const override;
  int32_t AvatarId() const override;
  int32_t CountryId() const override;
  int32_t Rank() const override;
  // The rank is the inventory's.
  void SetRank(int32_t) override {}
  bool IsLocalPlayer() const override { return true; }
  void SetAvailableLures(const std::vector<int16_t>& ids) override;
  // A player's side has no server record and no scripted throws; its past
  // throws come through ProcessPastActions.
  void UpdateWithData(const ::Common::Protocol::Data::DuelBotDTO&) override {}
  void SetAndProcessActions(const std::vector<DuelRodThrowDTO>& actions) override { ProcessPastActions(actions); }

 private:
  int32_t Personal(::Common::Base::Types::Enums::PersonalItemType item) const;

  std::shared_ptr<networking::LocalUserData> _localUserData;
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRod;
};

}  // namespace game::features::duels
