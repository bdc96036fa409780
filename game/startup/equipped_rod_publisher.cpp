/*
 * Works out which rod the player fishes with and keeps a shared value up to date with it. The
 * inventory gives the rod's id and the start-up reply its part levels; Publish builds a fresh card
 * from both, compares it with the published one and sets the value only on a difference. The
 * constructor publishes once and then item count changes drive it, until Dispose ends the
 * subscription. Two free readers derive a booster factor and the stars of the next area from the
 * same player state.
 */
#include "game/startup/equipped_rod_publisher.h"

#include "game/services/balancing/balancing_families.h"

namespace game::startup {

namespace Enums = ::Common::Base::Types::Enums;
using player_state::UserInventory;

std::shared_ptr<player_state::RodCardData> CurrentLocationRod(const UserInventory& inventory,
                                                                 const std::optional<std::vector<Dto::RodInfoDTO>>& rods) {
  int32_t rodId = inventory.GetLastEquipedRod(static_cast<int16_t>(inventory.GetCurrentLocation()));
  // An id of 0 means no rod. If the location gives 0 and the selected rod is 12, the result is rod
  // 12; if that is 0 or absent as well, there is no rod at all.
  if (rodId == 0) {
    const int32_t* selected = inventory.Items.Find(UserInventory::PersonalId(Enums::PersonalItemType::SelectedRod));
    rodId = selected ? *selected : 0;
  }
  if (rodId == 0) return nullptr;
  // The card starts with part levels of 1, which remain when the reply has no rods or no usable
  // entry for this id.
  auto rod = std::make_shared<player_state::RodCardData>(
      static_cast<int16_t>(rodId), Enums::ItemRarity::Common, "", "", "", "", true, false, nullptr, player_state::LocationIdSet{},
      false, 1, 1, 1, 1, nullptr, nullptr, nullptr, nullptr, std::nullopt);
  if (!rods) return rod;
  for (const auto& info : *rods) {
    // An entry without parameters is passed over like a foreign one, so the search goes on and the
    // first entry with both the id and parameters decides.
    if (info.Id != rod->ItemId || !info.RodParameters) continue;
    const auto level = [&](Enums::RodParameterType part, int32_t fallback) {
      const uint8_t* found = info.RodParameters->Find(part);
      return found ? static_cast<int32_t>(*found) : fallback;
    };
    // The card's own level is the fallback. An entry with Speed 4 and no Combo gives a reel level
    // of 4 and leaves the line level at 1.
    rod->ReelLevel = level(Enums::RodParameterType::Speed, rod->ReelLevel);
    rod->LineLevel = level(Enums::RodParameterType::Combo, rod->LineLevel);
    rod->HandleLevel = level(Enums::RodParameterType::BoosterBonus, rod->HandleLevel);
    break;
  }
  return rod;
}

EquippedRodPublisher::EquippedRodPublisher(std::shared_ptr<UserInventory> inventory, std::shared_ptr<IAllStartupData> startupData,
                                           std::shared_ptr<player_state::SettableEquippedRodCardsData> equippedRod,
                                           std::function<void(player_state::RodCardData&)> fillSteps)
    : _inventory(std::move(inventory)),
      _startupData(std::move(startupData)),
      _equippedRod(std::move(equippedRod)),
      _fillSteps(std::move(fillSteps)) {
  // The callback holds a plain this, so the subscription must end before the publisher does; the
  // destructor sees to that through Dispose.
  _subscription = _inventory->AnyItemCountUpdated.Add([this](const player_state::ItemValue& item) {
    const bool personal = item.Type == Enums::ItemType::Personal &&
                          (item.Id == static_cast<int16_t>(Enums::PersonalItemType::CurrentLocation) ||
                           item.Id == static_cast<int16_t>(Enums::PersonalItemType::SelectedRod));
    // A changed rod of another location passes this test too; Publish then finds the same card and
    // sets nothing.
    if (personal || item.Type == Enums::ItemType::LocationRod) Publish();
  });
  Publish();
}

void EquippedRodPublisher::Publish() {
  auto rod = CurrentLocationRod(*_inventory, _startupData->Fields().Rods);
  const auto published = _equippedRod->EquippedRod().Value();
  // With both rods present the id and three part levels decide. Otherwise the pointers are
  // compared: two nulls are equal, while a rod against null counts as a change.
  const bool same = rod && published ? rod->ItemId == published->ItemId && rod->ReelLevel == published->ReelLevel &&
                                           rod->LineLevel == published->LineLevel && rod->HandleLevel == published->HandleLevel
                                     : rod == published;
  if (same) return;
  // The steps are filled before the value is set, so subscribers never receive a card that is
  // still being completed here.
  if (rod && _fillSteps) _fillSteps(*rod);
  _equippedRod->Rod.SetValue(std::move(rod));
}

void EquippedRodPublisher::Dispose() {
  if (_subscription) _subscription->Dispose();
  // Dropping the pointer makes a second call harmless, as happens when the destructor follows an
  // explicit Dispose.
  _subscription.reset();
}

std::optional<float> HandleBoosterEffect(const services::balancing::IRodBalancingProvider& rods, const player_state::RodCardData* rod,
                                         Enums::BoosterTypeEnum booster) {
  if (!rod) return std::nullopt;
  const auto handle = rods.GetRodHandleUpgradeAtStep(rod->ItemId, rod->HandleLevel);
  const float* factor = handle.BoosterEffects.Find(booster);
  return factor ? std::optional(*factor) : std::nullopt;
}

int32_t NextLockedAreaStars(const UserInventory& inventory, const player_state::IGameBalancingProvider& areas) {
  // Empty until a locked area is met, so a real count of 0 is not mistaken for no area yet. Locked
  // areas at 30 and 12 stars give 12, whatever their order.
  std::optional<int32_t> next;
  for (const auto& [area, sprite] : areas.GetAllAreas()) {
    if (inventory.IsLocationUnlocked(static_cast<int16_t>(area))) continue;
    const int32_t stars = areas.GetStarsNeededToUnlockArea(area);
    if (!next || stars < *next) next = stars;
  }
  return next.value_or(0);
}

}  // namespace game::startup
