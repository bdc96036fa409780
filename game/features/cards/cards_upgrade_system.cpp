/*
 * Runs a paid lure upgrade as one coroutine and builds the automatic unlock on top of it. A check
 * takes a locked card, tests it with CanPurchaseUpgrade and then awaits UpgradeLureCard, which
 * sends the request, rebuilds the card and raises two notifications. Affordability mixes two
 * sources: card counts come from the record's UpgradeInfo, while currencies are read live from the
 * tracker, so an outdated record can give an outdated answer.
 */
#include "game/features/cards/cards_upgrade_system.h"

#include "game/features/cards/lure_card_data_factory.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/inventory_trackers.h"

namespace game::features::cards {

using platform::async::Task;

CardsUpgradeSystem::CardsUpgradeSystem(std::shared_ptr<player_state::IInventoryCurrencyTracker> currencyTracker,
                                       std::shared_ptr<networking::LureMenuNetworkOperations> lureMenuNetworkOperations,
                                       std::shared_ptr<LureCardDataFactory> lureCardDataFactory)
    : _currencyTracker(std::move(currencyTracker)),
      _lureMenuNetworkOperations(std::move(lureMenuNetworkOperations)),
      _lureCardDataFactory(std::move(lureCardDataFactory)) {}

Task<LureCardPtr> CardsUpgradeSystem::UpgradeLureCard(LureCardPtr card, std::function<void()> onFailed) {
  // Errors from the request, the rebuild or the notifications end up in this flag, so onFailed
  // runs after the handler has finished.
  bool failed = false;
  try {
    co_await _lureMenuNetworkOperations->UpgradeLure(card->ItemId);
    // Must follow the await, because the factory reads the new level and counts from the
    // inventory. If the request throws, this is skipped and the caller gets back the card it
    // passed in.
    card = _lureCardDataFactory->ActualizeCardData(*card);
    OnCardLureUpgraded(card);
    OnCardUpgraded();
  } catch (...) {
    failed = true;
  }
  // The caller decides what a failure shows; only its own failure fails the task.
  if (failed && onFailed) onFailed();
  co_return card;
}

Task<RodCardPtr> CardsUpgradeSystem::UpgradeRodCard(RodCardPtr card, std::function<void()>) {
  co_return card;
}

Task<void> CardsUpgradeSystem::CheckMultipleLureCardsForAutoUpgradeAsync(std::vector<LureCardPtr> cards) {
  // One after another: each check reads what the previous upgrade spent.
  for (auto& card : cards) co_await CheckLureCardForAutoUpgradeAsync(std::move(card));
}

Task<void> CardsUpgradeSystem::CheckMultipleRodCardsForAutoUpgrade(std::vector<RodCardPtr>) { co_return; }

Task<void> CardsUpgradeSystem::CheckLureCardForAutoUpgradeAsync(LureCardPtr card) {
  // Only locked lures unlock by themselves.
  if (card->IntLevel == 0 && CanPurchaseUpgrade(*card)) co_await UpgradeLureCard(card, nullptr);
}

Task<void> CardsUpgradeSystem::CheckRodCardForAutoUpgradeAsync(RodCardPtr) { co_return; }

bool CardsUpgradeSystem::CanPurchaseUpgrade(const LureCardData& card) const {
  const auto& info = card.UpgradeInfo;
  if (!info.CanReachNextLevel) return false;
  if (!HasEnoughCards(card)) return false;
  // A price of 0 skips the balance check, and an exact balance is enough: 50 pays a price of 50
  // but not 51.
  if (info.UpgradeHardPrice > 0 && _currencyTracker->HardCurrency().Value() < info.UpgradeHardPrice) return false;
  if (info.UpgradeSoftPrice > 0 && _currencyTracker->SoftCurrency().Value() < info.UpgradeSoftPrice) return false;
  return true;
}

bool CardsUpgradeSystem::HasEnoughCards(const LureCardData& card) const {
  return card.UpgradeInfo.Progress >= card.UpgradeInfo.NextLevelProgress;
}

bool CardsUpgradeSystem::CanPurchaseUpgrade(const RodCardData&) const { return false; }

}  // namespace game::features::cards
