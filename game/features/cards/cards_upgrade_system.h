#pragma once
// Decides whether a lure card's next upgrade can be paid, and performs the
// upgrade through the server: the reply's delta is applied to the inventory
// before the request's task resumes, then the card is rebuilt and announced.
// Rods are upgraded elsewhere; their slots here do nothing. Upgrades are not
// serialised: each request is a paid upgrade the server validates.
#include <memory>
#include <vector>

#include "game/player_state/cards/cards_faces.h"
#include "platform/di/dependencies.h"

namespace game::networking {
class LureMenuNetworkOperations;
}
namespace game::player_state {
class IInventoryCurrencyTracker;
}

namespace game::features::cards {

class LureCardDataFactory;
using player_state::LureCardData;
using player_state::LureCardPtr;
using player_state::RodCardData;
using player_state::RodCardPtr;

class CardsUpgradeSystem final : public player_state::ICardsUpgradeSystem {
 public:
  using Dependencies =
      platform::di::Deps<player_state::IInventoryCurrencyTracker, networking::LureMenuNetworkOperations, LureCardDataFactory>;
  using Interfaces = platform::di::Contracts<player_state::ICardsUpgradeSystem>;

  CardsUpgradeSystem(std::shared_ptr<player_state::IInventoryCurrencyTracker> currencyTracker,
                     std::shared_ptr<networking::LureMenuNetworkOperations> lureMenuNetworkOperations,
                     std::shared_ptr<LureCardDataFactory> lureCardDataFactory);

  platform::async::Task<LureCardPtr> UpgradeLureCard(LureCardPtr card, std::function<void()> onFailed) override;
  platform::async::Task<RodCardPtr> UpgradeRodCard(RodCardPtr card, std::function<void()> onFailed) override;
  platform::async::Task<void> CheckMultipleLureCardsForAutoUpgradeAsync(std::vector<LureCardPtr> cards) override;
  platform::async::Task<void> CheckMultipleRodCardsForAutoUpgrade(std::vector<RodCardPtr> cards) override;
  platform::async::Task<void> CheckLureCardForAutoUpgradeAsync(LureCardPtr card) override;
  platform::async::Task<void> CheckRodCardForAutoUpgradeAsync(RodCardPtr card) override;
  // Also false at the top level, where the next level has no row: the
  // server would refuse the upgrade, and the card's badges would stay on.
  bool CanPurchaseUpgrade(const LureCardData& card) const override;
  bool HasEnoughCards(const LureCardData& card) const override;
  bool CanPurchaseUpgrade(const RodCardData& card) const override;

 private:
  const std::shared_ptr<player_state::IInventoryCurrencyTracker> _currencyTracker;
  const std::shared_ptr<networking::LureMenuNetworkOperations> _lureMenuNetworkOperations;
  const std::shared_ptr<LureCardDataFactory> _lureCardDataFactory;
};

}  // namespace game::features::cards
