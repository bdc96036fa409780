/*
 * Upgrades a lure card, then books the resulting card in the currency accounting. The booking
 * method arrives as a member pointer, so the shared coroutine serves different kinds of booking;
 * the controller chooses the fishing one and plays a sound after both steps.
 */
#include "game/features/cards_menu/lure_upgrade_controller.h"

#include <utility>

#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/currency_accounting.h"

namespace game::features::cards_menu {

namespace ps = game::player_state;

platform::async::Task<ps::LureCardPtr> UpgradeAndBookLureAsync(std::shared_ptr<ps::ICardsUpgradeSystem> cardsUpgradeSystem,
                                                               std::shared_ptr<ps::IUpgradeCurrencyAccountingModel> currencyAccounting,
                                                               UpgradeBooking book, ps::LureCardPtr card) {
  // The arguments are taken by value, so the coroutine's own copies keep both systems alive across
  // the await. If the upgrade throws, nothing is booked.
  auto upgrade = cardsUpgradeSystem->UpgradeLureCard(std::move(card), nullptr);
  auto result = co_await upgrade;
  ((*currencyAccounting).*book)(*result);
  co_return result;
}

LureUpgradeController::LureUpgradeController(std::shared_ptr<ps::ICardsUpgradeSystem> cardsUpgradeSystem,
                                             std::shared_ptr<fishing::FishingGameUiAudioSystem> audioSystem,
                                             std::shared_ptr<ps::IUpgradeCurrencyAccountingModel> currencyAccounting)
    : _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _audioSystem(std::move(audioSystem)),
      _currencyAccounting(std::move(currencyAccounting)) {}

platform::async::Task<void> LureUpgradeController::UpgradeLure(ps::LureCardPtr card) {
  auto upgrade = UpgradeAndBookLureAsync(_cardsUpgradeSystem, _currencyAccounting,
                                         &ps::IUpgradeCurrencyAccountingModel::OnLureUpgradedInFishing, std::move(card));
  co_await upgrade;
  // Reached only after the upgrade and its booking have succeeded; an exception from either skips
  // the sound.
  _audioSystem->PlayRodUpgrade();
}

}  // namespace game::features::cards_menu
