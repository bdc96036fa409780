/*
 * Holds a subscription to the lure card's upgrade button for as long as the object lives, and on a
 * click passes the active lure to the card upgrade system. The click handler captures this, so the
 * subscription has to end no later than the object does, and both Dispose and the destructor end
 * it.
 */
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
  // Clearing the handle lets Dispose run twice, as it does when the destructor follows an explicit
  // call.
  if (_click) _click->Dispose();
  _click = nullptr;
}

namespace {

// Holds the upgrade system for as long as its upgrade runs.
platform::async::Task<> UpgradeHeld(std::shared_ptr<player_state::ICardsUpgradeSystem> upgrades, player_state::LureCardPtr lure) {
  co_await upgrades->UpgradeLureCard(std::move(lure), nullptr);
}

}  // namespace

void RadarLureCardUpgradeStandIn::Upgrade() {
  // Read at each click, so the lure active now is upgraded, not the one active at construction.
  const auto lure = _lures->ActiveLure().Value();
  if (!lure || !_upgrades->CanPurchaseUpgrade(*lure)) return;
  _upgrade.Press([&] { return UpgradeHeld(_upgrades, lure); });
}

}  // namespace game::startup
