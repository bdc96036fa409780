/*
 * Declares the interface the presenter works against and the one class that implements it. The
 * shown cards, the area and the selection live in the injected LureMenuData, so the class itself
 * owns little beyond the observer and the location load. A lure may be requested first, then
 * InitialiseAsync consumes the request and prepares the data, and after that selecting, upgrading
 * and equipping make sense. Dispose stops the live updates, and a new InitialiseAsync starts them
 * again.
 */
#pragma once
// The lures tab's model: which area's lures the tab shows, the shown cards
// and the selected lure (kept live while the cards change), the upgrade and
// the equip of a lure, the latter moving the player to the lure's area
// first when the tab shows another one. Lives with the location scene.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/models/one_location_load.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/ui/cards_menu_faces.h"
#include "libs/game_utils/reactive_dictionary_observer.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::player_state {
class PlayerStateModel;
class UserInventory;
class ItemConsts;
class IUpgradeCurrencyAccountingModel;
}  // namespace game::player_state
namespace game::fishing {
class CardEquipmentModel;
}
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

// What the lures tab's presenter calls; other screens only request a lure.
class ILureMenuModel : public ui::ILuresMenuModel {
 public:
  // Raised after equipping a lure of another area, just before that area's load is started.
  platform::Event<> OnCloseMenu;
  // Raised after equipping a lure of the area the player is in.
  platform::Event<> OnCloseMenuAndExit;

  // Call it on each opening of the tab: it rebuilds the shown cards and uses up the requested
  // lure.
  virtual platform::async::Task<void> InitialiseAsync(std::optional<platform::async::CancellationToken> cancellationToken) = 0;
  // The card as the upgrade service returns it: unchanged when refused.
  virtual platform::async::Task<player_state::LureCardPtr> UpgradeLureAsync(player_state::LureCardPtr lure) = 0;
  // The lure must be among the shown cards. One of the two closing events follows when every
  // awaited step has succeeded.
  virtual platform::async::Task<void> EquipLureAsync(player_state::LureCardPtr lure) = 0;
  virtual void ReportInfoButtonPressed() = 0;
  // Accepts an id from the shown cards; it changes the selection without equipping the lure.
  virtual void SetSelectedLure(int16_t lureId) = 0;
};

// Registered under three contracts, so screens that merely request a lure and the presenter can
// reach it through different interfaces.
class LureMenuModel final : public ILureMenuModel, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<ui::CardMenuSharedData, LureMenuData, player_state::ICardsUpgradeSystem, player_state::ILocationLureCardsData,
                         player_state::IEquippedLureCardsData, player_state::PlayerStateModel, player_state::UserInventory,
                         player_state::ItemConsts, player_state::IUpgradeCurrencyAccountingModel, fishing::CardEquipmentModel,
                         ui::IAreaSelectorDataAccess, networking::LocationNetworkOperations,
                         services::location_loading::IScreenLocationLoaderStrategy>;
  using Interfaces = platform::di::Contracts<ILureMenuModel, ui::ILuresMenuModel, platform::IDisposable>;

  LureMenuModel(std::shared_ptr<ui::CardMenuSharedData> sharedData, std::shared_ptr<LureMenuData> data,
                std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                std::shared_ptr<player_state::ILocationLureCardsData> locationLureCardsData,
                std::shared_ptr<player_state::IEquippedLureCardsData> equippedLureCardsData,
                std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                std::shared_ptr<player_state::UserInventory> userInventory, std::shared_ptr<player_state::ItemConsts> itemConsts,
                std::shared_ptr<player_state::IUpgradeCurrencyAccountingModel> currencyAccounting,
                std::shared_ptr<fishing::CardEquipmentModel> cardEquipmentModel,
                std::shared_ptr<ui::IAreaSelectorDataAccess> areaSelectorData,
                std::shared_ptr<networking::LocationNetworkOperations> locationNetworkOperations,
                std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> locationLoader);
  ~LureMenuModel() override;

  // Stores the wish for the next InitialiseAsync and does not alter the present selection. An
  // empty value withdraws it, which lets the equipped lure be preselected again.
  void SetRequestedItemId(std::optional<int16_t> lureId) override;
  // The token is ignored: the work is done synchronously and the returned task is already
  // complete.
  platform::async::Task<void> InitialiseAsync(std::optional<platform::async::CancellationToken> cancellationToken) override;
  platform::async::Task<player_state::LureCardPtr> UpgradeLureAsync(player_state::LureCardPtr lure) override;
  // A coroutine that uses members after its awaits, so the model has to stay alive until the task
  // ends.
  platform::async::Task<void> EquipLureAsync(player_state::LureCardPtr lure) override;
  void ReportInfoButtonPressed() override;
  void SetSelectedLure(int16_t lureId) override;
  // Called by InitialiseAsync and the destructor as well as through IDisposable, so it must
  // tolerate repeated calls.
  void Dispose() override;

  // A location load started here has not completed yet.
  bool SwitchingInProgress() const { return _load.InProgress(); }

 private:
  // Reads the pending requests, so it has to run before InitialiseAsync clears the requested lure.
  int16_t RequestedLocation() const;
  // The three handlers below run as observer callbacks for the area chosen at initialisation.
  // Adding and replacing also refresh the selected card when its item id matches; removing does
  // not.
  void AddLure(int16_t key, const player_state::LureCardPtr& card);
  void RemoveLure(int16_t key);
  void ReplaceLure(int16_t key, const player_state::LureCardPtr& card);

  // Read here for the requested area, which this class never clears, unlike the requested lure.
  const std::shared_ptr<ui::CardMenuSharedData> _sharedData;
  // The state that the tab displays. Writes go through its mutable accessors, by initialisation,
  // selection and the observer's handlers.
  const std::shared_ptr<LureMenuData> _data;
  const std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  const std::shared_ptr<player_state::ILocationLureCardsData> _locationLureCardsData;
  // Supplies the preselected lure when none was requested; equipping goes through
  // _cardEquipmentModel instead.
  const std::shared_ptr<player_state::IEquippedLureCardsData> _equippedLureCardsData;
  const std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  const std::shared_ptr<player_state::UserInventory> _userInventory;
  const std::shared_ptr<player_state::ItemConsts> _itemConsts;
  const std::shared_ptr<player_state::IUpgradeCurrencyAccountingModel> _currencyAccounting;
  const std::shared_ptr<fishing::CardEquipmentModel> _cardEquipmentModel;
  // Its selected area decides whether equipping can finish in place or needs a change of location.
  const std::shared_ptr<ui::IAreaSelectorDataAccess> _areaSelectorData;
  const std::shared_ptr<networking::LocationNetworkOperations> _locationNetworkOperations;
  // Empty before initialisation and after Dispose. It watches a single area's dictionary, so
  // showing another area requires a new observer.
  std::unique_ptr<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, player_state::LureCardPtr>> _lureCardsObserver;
  // Started by equipping a lure of another area, and the source of SwitchingInProgress.
  OneLocationLoad _load;
};

}  // namespace game::features::cards_menu
