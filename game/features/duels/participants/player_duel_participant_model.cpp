/*
 * Answers for the local player by reading its sources on each call rather than keeping copies: id
 * and name come from the user data, avatar, country and rank from personal inventory items. A
 * change there therefore shows on the next call. The lure slots get the equipped rod as their
 * placeholder.
 */
#include "game/features/duels/participants/player_duel_participant_model.h"

#include "game/networking/local_user_data.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/user_inventory.h"

namespace game::features::duels {

namespace Enums = ::Common::Base::Types::Enums;

PlayerDuelParticipantModel::PlayerDuelParticipantModel(std::shared_ptr<networking::LocalUserData> localUserData,
                                                       std::shared_ptr<player_state::IUserInventoryReader> inventory,
                                                       std::shared_ptr<const services::balancing::GameBalancingProvider> balancing,
                                                       std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod)
    : BaseDuelParticipantModel(std::move(inventory), std::move(balancing)),
      _localUserData(std::move(localUserData)),
      _equippedRod(std::move(equippedRod)) {}

int64_t PlayerDuelParticipantModel::Id() const { return _localUserData->UserId().Value(); }
std::string PlayerDuelParticipantModel::Name() const { return _localUserData->Name(); }
int32_t PlayerDuelParticipantModel::AvatarId() const { return Personal(Enums::PersonalItemType::AvatarId); }
int32_t PlayerDuelParticipantModel::CountryId() const { return Personal(Enums::PersonalItemType::CountryId); }
int32_t PlayerDuelParticipantModel::Rank() const { return Personal(Enums::PersonalItemType::Rank); }

// These values share one item type and differ only by the enum value, used as the 16-bit item id;
// an item the inventory cannot give reads as 0.
int32_t PlayerDuelParticipantModel::Personal(Enums::PersonalItemType item) const {
  int32_t value = 0;
  if (!_inventory->TryGetItemAmount(Enums::ItemType::Personal, static_cast<int16_t>(item), value)) return 0;
  return value;
}

void PlayerDuelParticipantModel::SetAvailableLures(const std::vector<int16_t>& ids) {
  // Rod id 0 stands in when nothing is equipped. The rod is read once per call, so a later change
  // of equipment is not followed here.
  const auto rod = _equippedRod ? _equippedRod->EquippedRod().Value() : nullptr;
  if (Points()) Points()->SetAvailableLures(ids, rod ? rod->ItemId : int16_t{0});
}

}  // namespace game::features::duels
