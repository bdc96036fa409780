#pragma once
// A lure's upgrade outside the cards menu (the duel lure selection): the
// card service decides, the currency journal books the card it returns and
// the upgrade sound plays, whatever the server said.
#include <memory>

#include "game/player_state/cards/cards_faces.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class IUpgradeCurrencyAccountingModel;
}
namespace game::fishing {
class FishingGameUiAudioSystem;
}

namespace game::features::cards_menu {

using UpgradeBooking = void (player_state::IUpgradeCurrencyAccountingModel::*)(const player_state::LureCardData&);

// The card as the upgrade service returns it, booked through `book` either
// way: a refusal returns the card unchanged, and that card is booked.
platform::async::Task<player_state::LureCardPtr> UpgradeAndBookLureAsync(
    std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
    std::shared_ptr<player_state::IUpgradeCurrencyAccountingModel> currencyAccounting, UpgradeBooking book,
    player_state::LureCardPtr card);

class LureUpgradeController {
 public:
  using Dependencies = platform::di::Deps<player_state::ICardsUpgradeSystem, fishing::FishingGameUiAudioSystem,
                                          player_state::IUpgradeCurrencyAccountingModel>;

  LureUpgradeController(std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                        std::shared_ptr<fishing::FishingGameUiAudioSystem> audioSystem,
                        std::shared_ptr<player_state::IUpgradeCurrencyAccountingModel> currencyAccounting);

  // Never fails on a refusal: the caller sees it in the card service's state.
  platform::async::Task<void> UpgradeLure(player_state::LureCardPtr card);

 private:
  const std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  const std::shared_ptr<fishing::FishingGameUiAudioSystem> _audioSystem;
  const std::shared_ptr<player_state::IUpgradeCurrencyAccountingModel> _currencyAccounting;
};

}  // namespace game::features::cards_menu
