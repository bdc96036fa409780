/*
 * Shows or hides a red dot on a button according to what the player can act on. The base obtains
 * the dot from the service and guards each use of it, while the derived badges reduce their data
 * to one yes or no and pass it to SetShown. Being active and being shown are separate: a dot
 * starts deactivated, and the badge's condition does not activate it.
 */
#include "game/ui/widgets/red_dot_badges.h"

#include <optional>
#include <utility>

#include "game/player_state/player_state_model.h"
#include "game/ui/red_dots/red_dot_interfaces.h"

namespace game::ui {

using ui::RedDotAnimatingShakeType;

RedDotBadgeBase::RedDotBadgeBase(std::shared_ptr<ui::IRedDotService> redDotService,
                                 platform::engine::RectTransform* target, platform::engine::Vector2 delta)
    : _redDotService(std::move(redDotService)),
      _redDotModel(std::make_shared<ui::RedDotModel>(RedDotAnimatingShakeType::Manual)) {
  // Goes through the member, because the constructor's parameter has already been moved from.
  _dot = ui::IRedDotServiceUtils::MarkRectTransform(*_redDotService, target, delta, std::nullopt, _redDotModel);
  if (_dot) _dot->Deactivate();
}

void RedDotBadgeBase::Activate() {
  if (_dot) _dot->Activate();
}

void RedDotBadgeBase::Deactivate() {
  if (_dot) _dot->Deactivate();
}

void RedDotBadgeBase::SetShown(bool shown) {
  // Without a dot, as after Dispose, a late change of state is ignored.
  if (!_dot) return;
  if (shown)
    _dot->Show();
  else
    _dot->Hide(false);
}

void RedDotBadgeBase::Dispose() {
  if (!_dot) return;
  // Emptying the field first makes a repeated Dispose harmless, so the dot is handed back once.
  auto dot = std::exchange(_dot, nullptr);
  dot->Deactivate();
  _redDotService->DotDespawn(dot);
}

LuresRedDotController::LuresRedDotController(const std::shared_ptr<player_state::PlayerStateModel>& playerStateModel,
                                             std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                                             const std::shared_ptr<player_state::ILocationLureCardsData>& locationLureCardsData,
                                             std::shared_ptr<ui::IRedDotService> redDotService,
                                             platform::engine::RectTransform* target, platform::engine::Vector2 delta)
    : RedDotBadgeBase(std::move(redDotService), target, delta), _cardsUpgradeSystem(std::move(cardsUpgradeSystem)) {
  CheckRedDot(locationLureCardsData->GetLocationLures(playerStateModel->CurrentLocation()));
}

void LuresRedDotController::CheckRedDot(const LureCards& lures) {
  bool any = false;
  lures.ForEach([&](const int16_t&, const player_state::LureCardPtr& lure) {
    // Empty entries are skipped, and once one lure qualifies the upgrade system is not asked about
    // the rest.
    any = any || (lure && _cardsUpgradeSystem->CanPurchaseUpgrade(*lure));
  });
  SetShown(any);
}

RodsRedDotController::RodsRedDotController(const std::shared_ptr<player_state::IRodCardsRedDotSystem>& rodCardsRedDotSystem,
                                           std::shared_ptr<ui::IRedDotService> redDotService,
                                           platform::engine::RectTransform* target, platform::engine::Vector2 delta)
    : RedDotBadgeBase(std::move(redDotService), target, delta) {
  // Both sets report their current value at once; only then does the badge
  // decide, as a combination of the latest values would.
  using RodIdSet = player_state::IRodCardsRedDotSystem::RodIdSet;
  // This subscription must come first: its immediate report only stores the flag, as _bothKnown is
  // still false. The second subscription's report then sets _bothKnown and makes the first
  // decision, so with no new rods but one upgradeable rod the dot goes straight to shown. From
  // then on a change in either set decides again.
  _newRodsSubscription = rodCardsRedDotSystem->NewUnlockedRods().Subscribe([this](const RodIdSet& rods) {
    _hasNewRods = !rods.empty();
    if (_bothKnown) Evaluate();
  });
  _upgradeableRodsSubscription = rodCardsRedDotSystem->UpgradeableRods().Subscribe([this](const RodIdSet& rods) {
    _hasUpgradeableRods = !rods.empty();
    _bothKnown = true;
    Evaluate();
  });
}

// The callbacks capture this badge, so the subscriptions have to end before its members go away.
RodsRedDotController::~RodsRedDotController() { Dispose(); }

void RodsRedDotController::Evaluate() { SetShown(_hasNewRods || _hasUpgradeableRods); }

void RodsRedDotController::Dispose() {
  // Subscriptions end before the dot is given back, so that updates stop reaching the badge first.
  if (auto subscription = std::exchange(_newRodsSubscription, nullptr)) subscription->Dispose();
  if (auto subscription = std::exchange(_upgradeableRodsSubscription, nullptr)) subscription->Dispose();
  RedDotBadgeBase::Dispose();
}

}  // namespace game::ui
