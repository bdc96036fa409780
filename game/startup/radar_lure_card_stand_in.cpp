#include "game/startup/radar_lure_card_stand_in.h"

#include "game/fishing/hud/booster_hints.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/player_state/cards/cards_faces.h"
#include "platform/ui/widgets.h"

namespace game::startup {

RadarLureCardUpgradeStandIn::RadarLureCardUpgradeStandIn(std::shared_ptr<fishing::hud::BaitThrowingInterfaceController> screen,
                                                         std::shared_ptr<fishing::radar::IRadarLuresData> lures,
                                                         std::shared_ptr<player_state::ICardsUpgradeSystem> upgrades)
    : _lures(std::move(lures)), _upgrades(std::move(upgrades)) {
  if (screen && screen->LureCardUpgradeButton()) _click = screen->LureCardUpgradeButton()->onClick.Add([this] { Upgrade(); });
}

RadarLureCardUpgradeStandIn::~RadarLureCardUpgradeStandIn() { Dispose(); }

void RadarLureCardUpgradeStandIn::Dispose() {
  if (_click) _click->Dispose();
  _click = nullptr;
}

void RadarLureCardUpgradeStandIn::Upgrade() {
  const auto lure = _lures->ActiveLure().Value();
  // One upgrade at a time: a press while one is under way is the same press.
  if (*_upgrading || !lure || !_upgrades->CanPurchaseUpgrade(*lure)) return;
  *_upgrading = true;
  [](std::shared_ptr<player_state::ICardsUpgradeSystem> upgrades, player_state::LureCardPtr lure,
     std::shared_ptr<bool> upgrading) -> platform::async::Task<void> {
    try {
      co_await upgrades->UpgradeLureCard(std::move(lure), nullptr);
    } catch (...) {
      *upgrading = false;
      throw;
    }
    *upgrading = false;
  }(_upgrades, lure, _upgrading)
      .Forget();
}

}  // namespace game::startup
