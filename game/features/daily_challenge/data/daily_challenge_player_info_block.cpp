/*
 * Maintains the local player's public face as one reactive value assembled from four sources:
 * name, avatar, flag and best rod. The constructor first reads all four to build a complete
 * starting value, then subscribes to each. From then on a change in one source copies the current
 * block, alters one field and publishes the result. Disposal detaches all four sources.
 */
#include "game/features/daily_challenge/data/daily_challenge_player_info_block.h"

#include "game/features/cards/rod_card_sets.h"
#include "game/networking/local_user_data.h"

namespace game::features::daily_challenge {

namespace {

using ItemType = ::Common::Base::Types::Enums::ItemType;
using PersonalItemType = player_state::PersonalItemType;

player_state::ItemTypeItemId Personal(PersonalItemType item) { return {ItemType::Personal, static_cast<int16_t>(item)}; }

// Starting from 0 gives the amount a defined value even if the lookup writes nothing.
int32_t Amount(const player_state::IUserInventoryReader& inventory, PersonalItemType item) {
  int32_t value = 0;
  inventory.TryGetItemAmount(Personal(item), value);
  return value;
}

std::optional<RodInformation> InformationOf(const player_state::RodCardPtr& rod) {
  if (!rod) return std::nullopt;
  return RodInformation{rod->ItemId, rod->ItemName, rod->IconPath, rod->RarityEnum};
}

}  // namespace

// The name is read through _userData because the userData parameter has already been moved from.
// This relies on _userData being declared before _playerInfo in the class, as members initialise
// in declaration order.
DailyChallengePlayerInfoBlock::DailyChallengePlayerInfoBlock(std::shared_ptr<networking::LocalUserData> userData,
                                                             std::shared_ptr<player_state::IUserInventoryReader> inventory,
                                                             std::shared_ptr<cards::BestRodCardsData> bestRod)
    : _userData(std::move(userData)),
      _playerInfo(UserInfoBlock{_userData->Name(), Amount(*inventory, PersonalItemType::AvatarId),
                                Amount(*inventory, PersonalItemType::CountryId), InformationOf(bestRod->BestRod().Value())}),
      _avatar(inventory->GetReactive(Personal(PersonalItemType::AvatarId))),
      _flag(inventory->GetReactive(Personal(PersonalItemType::CountryId))) {
  _subscriptions.Add(bestRod->BestRod().Subscribe([this](const player_state::RodCardPtr& rod) {
    // A null rod is ignored, so the last known rod stays on show and is not cleared.
    if (rod) Update([&](UserInfoBlock& info) { info.RodInformation = InformationOf(rod); });
  }));
  _subscriptions.Add(_avatar->Subscribe([this](const player_state::ItemValue& item) {
    Update([&](UserInfoBlock& info) { info.Avatar = item.Value; });
  }));
  _subscriptions.Add(_flag->Subscribe([this](const player_state::ItemValue& item) {
    Update([&](UserInfoBlock& info) { info.Flag = item.Value; });
  }));
  _nameHandler = _userData->OnNameChanged.Add([this](const std::string& name) {
    Update([&](UserInfoBlock& info) { info.Name = name; });
  });
}

DailyChallengePlayerInfoBlock::~DailyChallengePlayerInfoBlock() { Dispose(); }

// Subscribers get a whole block each time; if avatar and flag both change, two blocks are
// published, the first still with the old value of the other field.
template <class Change>
void DailyChallengePlayerInfoBlock::Update(Change change) {
  UserInfoBlock info = _playerInfo.Value();
  change(info);
  _playerInfo.SetValue(std::move(info));
}

// The destructor calls this too, so it may run a second time after an explicit call; resetting the
// handler makes that pass skip it.
void DailyChallengePlayerInfoBlock::Dispose() {
  if (_nameHandler) {
    _nameHandler->Dispose();
    _nameHandler.reset();
  }
  _subscriptions.Dispose();
}

}  // namespace game::features::daily_challenge
