#pragma once
// The rods tab's model: which area's rods the tab shows (kept live in one
// array), the selected rod's position, and the rod actions: the equip that
// moves the player to the browsed area first, the part upgrade and the
// favourite declaration. Lives with the location scene.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/models/one_location_load.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/ui/cards_menu_faces.h"
#include "libs/game_utils/reactive_dictionary_observer.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/enums/item_type.h"

namespace game::player_state {
class PlayerStateModel;
class UserInventory;
class ILocationsData;
}  // namespace game::player_state
namespace game::features::cards {
class RodCardsData;
class LocationRodCardsData;
class RodCardsSystem;
class BoostersService;
}  // namespace game::features::cards
namespace game::networking {
class LocationNetworkOperations;
}
namespace game::services::location_loading {
class IScreenLocationLoaderStrategy;
}
namespace game::ui {
class CardMenuSharedData;
}

namespace game::features::cards_menu {

using RodParameterType = ::Common::Base::Types::Enums::RodParameterType;

// What the rods tab's presenters call; other screens only request a rod.
class IRodMenuModel : public ui::IRodsMenuModel {
 public:
  platform::Event<> OnCloseMenu;
  // Raised after equipping a rod of the area the player is in.
  platform::Event<> OnCloseMenuAndExit;
  platform::Event<RodParameterType> RodParameterUpgraded;

  // Whether the declaration went through.
  virtual platform::async::Task<bool> SetRodFavoriteStatusAsync(int16_t rodId, bool isFavorite) = 0;
  // Whether the part was upgraded.
  virtual platform::async::Task<bool> UpgradeRodPartAsync(int16_t rodId, RodParameterType type) = 0;
  virtual platform::async::Task<void> InitialiseAsync() = 0;
  virtual platform::async::Task<void> EquipRodAsync(int16_t rodId) = 0;
};

class RodMenuModel final : public IRodMenuModel, public platform::IDisposable {
 public:
  static constexpr const char* LogPrefix = "[RodsMenuModel]";
  using Dependencies =
      platform::di::Deps<ui::CardMenuSharedData, RodsMenuData, cards::RodCardsData, cards::LocationRodCardsData,
                         player_state::IEquippedRodCardsData, cards::RodCardsSystem, cards::BoostersService,
                         player_state::PlayerStateModel, player_state::UserInventory, player_state::ILocationsData,
                         networking::LocationNetworkOperations, services::location_loading::IScreenLocationLoaderStrategy>;
  using Interfaces = platform::di::Contracts<IRodMenuModel, ui::IRodsMenuModel, platform::IDisposable>;

  RodMenuModel(std::shared_ptr<ui::CardMenuSharedData> sharedData, std::shared_ptr<RodsMenuData> data,
               std::shared_ptr<cards::RodCardsData> rodCardsData, std::shared_ptr<cards::LocationRodCardsData> locationRodCardsData,
               std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData,
               std::shared_ptr<cards::RodCardsSystem> rodCardsSystem, std::shared_ptr<cards::BoostersService> boostersService,
               std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
               std::shared_ptr<player_state::UserInventory> userInventory,
               std::shared_ptr<player_state::ILocationsData> locationsData,
               std::shared_ptr<networking::LocationNetworkOperations> locationNetworkOperations,
               std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> locationLoader);
  ~RodMenuModel() override;

  void SetRequestedItemId(std::optional<int16_t> rodId) override;
  platform::async::Task<bool> SetRodFavoriteStatusAsync(int16_t rodId, bool isFavorite) override;
  platform::async::Task<bool> UpgradeRodPartAsync(int16_t rodId, RodParameterType type) override;
  platform::async::Task<void> InitialiseAsync() override;
  platform::async::Task<void> EquipRodAsync(int16_t rodId) override;
  // Selects the requested rod, else the equipped one, else the first, and
  // announces the position even when it did not change.
  void ResetSelectedRodId();
  void Dispose() override;

  // A location load started here has not completed yet.
  bool SwitchingInProgress() const { return _load.InProgress(); }

 private:
  void AddRod(const player_state::RodCardPtr& rod);
  void RemoveRod(int16_t rodId);
  void ReplaceRod(int16_t rodId, const player_state::RodCardPtr& rod);

  const std::shared_ptr<ui::CardMenuSharedData> _sharedData;
  const std::shared_ptr<RodsMenuData> _data;
  const std::shared_ptr<cards::RodCardsData> _rodCardsData;
  const std::shared_ptr<cards::LocationRodCardsData> _locationRodCardsData;
  const std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRodCardsData;
  const std::shared_ptr<cards::RodCardsSystem> _rodCardsSystem;
  const std::shared_ptr<cards::BoostersService> _boostersService;
  const std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  const std::shared_ptr<player_state::UserInventory> _userInventory;
  const std::shared_ptr<player_state::ILocationsData> _locationsData;
  const std::shared_ptr<networking::LocationNetworkOperations> _locationNetworkOperations;
  std::unique_ptr<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, player_state::RodCardPtr>> _rodCardsObserver;
  OneLocationLoad _load;
};

}  // namespace game::features::cards_menu
