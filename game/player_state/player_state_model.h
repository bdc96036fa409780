#pragma once
// Where the player is and what the player holds, read on every call from the
// inventory and the equipped cards, so a value is always the one the last
// delta or local write left; plus the flag that the player has entered the
// game. No notifications of its own: listeners follow the inventory.
#include <cstdint>
#include <memory>

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/cards/cards_faces.h"
#include "libs/game_utils/reactive_unique_collection.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::player_state {

class PlayerStateModel {
 public:
  using Dependencies =
      platform::di::Deps<UserInventory, player_state::IEquippedRodCardsData, IEquippedLureCardsData>;

  PlayerStateModel(std::shared_ptr<UserInventory> userInventory,
                   std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
                   std::shared_ptr<IEquippedLureCardsData> equippedLure)
      : _userInventory(std::move(userInventory)),
        _equippedRod(std::move(equippedRod)),
        _equippedLure(std::move(equippedLure)) {}

  // Set once when the player presses Play; never set back.
  platform::reactive::ReactiveProperty<bool> GameEnteringScreenShown{false};

  int32_t CurrentLocation() const { return Personal(PersonalItemType::CurrentLocation); }
  int32_t CurrentLicense() const { return Personal(PersonalItemType::SelectedLicense); }
  int32_t Level() const { return Personal(PersonalItemType::Level); }
  int32_t Stars() const { return Personal(PersonalItemType::Stars); }
  // 0 while nothing is equipped.
  int32_t CurrentRodId() const;
  int32_t CurrentLureId() const;
  int32_t CurrentLureLevel() const;

 private:
  int32_t Personal(PersonalItemType id) const;

  std::shared_ptr<UserInventory> _userInventory;
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRod;
  std::shared_ptr<IEquippedLureCardsData> _equippedLure;
};

class IExtraCeremonies {
 public:
  virtual ~IExtraCeremonies() = default;
  virtual void Execute() = 0;
};

// The extra steps the pre-fishing ceremonies run before the next cast. Whoever
// adds an entry removes it when its ceremony is done.
class ICeremoniesModel {
 public:
  virtual ~ICeremoniesModel() = default;
  virtual Quellbay::Utils::ReactiveUniqueCollection<std::shared_ptr<IExtraCeremonies>>& ExtraPreFishingCeremonies() = 0;
};

class CeremoniesModel final : public ICeremoniesModel {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ICeremoniesModel>;

  Quellbay::Utils::ReactiveUniqueCollection<std::shared_ptr<IExtraCeremonies>>& ExtraPreFishingCeremonies() override {
    return _extraPreFishingCeremonies;
  }

 private:
  Quellbay::Utils::ReactiveUniqueCollection<std::shared_ptr<IExtraCeremonies>> _extraPreFishingCeremonies;
};

}  // namespace game::player_state
