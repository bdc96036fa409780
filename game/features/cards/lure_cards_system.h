#pragma once
// Owns the player's lure cards: builds one record per lure of the card table
// at start-up, then rebuilds a lure's record whenever its cards, its level,
// the equipped lures or the best catches change, and stores it only when it
// differs from the stored one. Also the one lookup of a lure card by lure,
// fish or card id; an unknown id yields the default card (lure 1's).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/cards/cards_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class UserInventory;
class IInventoryCardsTracker;
}  // namespace game::player_state
namespace game::networking {
class IGlobalConfigBalancingProvider;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::startup {
class AppEventsData;
}

namespace game::features::cards {

class LureCardsData;
using player_state::LureCardData;
using player_state::LureCardPtr;
class LureCardDataFactory;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

class LureCardsSystem final : public player_state::ICardsSystem, public platform::IDisposable {
 public:
  static constexpr const char* LogTag = "Cards";
  static constexpr int16_t DefaultLureId = 1;
  using Dependencies =
      platform::di::Deps<LureCardsData, LureCardDataFactory, player_state::IInventoryCardsTracker, player_state::UserInventory,
                         startup::AppEventsData, player_state::ICardsUpgradeSystem,
                         networking::IGlobalConfigBalancingProvider, services::balancing::GameBalancingProvider>;
  using Interfaces = platform::di::Contracts<player_state::ICardsSystem, platform::IDisposable>;

  LureCardsSystem(std::shared_ptr<LureCardsData> lureCardsData, std::shared_ptr<LureCardDataFactory> lureCardDataFactory,
                  std::shared_ptr<player_state::IInventoryCardsTracker> inventoryCardsTracker,
                  std::shared_ptr<player_state::UserInventory> userInventory,
                  std::shared_ptr<startup::AppEventsData> appEventsData,
                  std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                  std::shared_ptr<networking::IGlobalConfigBalancingProvider> globalConfig,
                  std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider);
  ~LureCardsSystem() override;

  platform::async::Task<void> FetchCards() override;
  LureCardPtr GetLureCardById(int16_t lureId) override;
  LureCardPtr GetLureData(const ItemTypeItemId& id) override;
  void Dispose() override;

 private:
  void Subscribe();
  void OnInventorySynced();
  // Runs detached: waits a frame, refreshes the card, lets it unlock itself.
  platform::async::Task<void> OnCardAmountChanged(ItemValue cardValue);
  void Refresh(const LureCardPtr& card);
  void UpdateLureCard(const LureCardPtr& card);
  // The lure a card item stands for; false for a card without a lure row.
  bool TryGetLureOfCard(const ItemTypeItemId& card, ItemTypeItemId& lure) const;

  const std::shared_ptr<LureCardsData> _lureCardsData;
  const std::shared_ptr<LureCardDataFactory> _factory;
  const std::shared_ptr<player_state::IInventoryCardsTracker> _cardsTracker;
  const std::shared_ptr<player_state::UserInventory> _userInventory;
  const std::shared_ptr<startup::AppEventsData> _appEventsData;
  const std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  const std::shared_ptr<networking::IGlobalConfigBalancingProvider> _globalConfig;
  const std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  std::vector<platform::DisposablePtr> _subscriptions;
  std::vector<std::shared_ptr<void>> _keptSources;
  platform::DisposablePtr _bestFishes;
  const std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace game::features::cards
