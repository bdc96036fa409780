/*
 * Keeps the count of open rods in step with the rods tab's card list and publishes which part
 * upgrade is ready.
 */
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"

#include <algorithm>

#include "game/features/cards_menu/data/cards_menu_data.h"

namespace game::features::cards_menu {

CardsMenuTutorialData::CardsMenuTutorialData(std::shared_ptr<IRodsMenuData> rodsMenuData) {
  _cardsSubscription = rodsMenuData->Cards().Subscribe([this](const std::vector<player_state::RodCardPtr>& cards) {
    // Recounts the whole list on each change; null entries are skipped, so one open, one locked
    // and one null card give 1.
    _openRodsCount.SetValue(static_cast<int32_t>(
        std::count_if(cards.begin(), cards.end(), [](const player_state::RodCardPtr& card) { return card && !card->ItemLocked; })));
  });
}

CardsMenuTutorialData::~CardsMenuTutorialData() { Dispose(); }

void CardsMenuTutorialData::SetUpgradeRodPartReadyForParameterType(RodParameterType type) {
  _upgradeRodPartReady.SetValue(true);
  _upgradeRodPartParameter.SetValue(type);
}

void CardsMenuTutorialData::Dispose() {
  // Emptying the pointer first makes a repeated call harmless, as when the destructor follows an
  // explicit Dispose. The callback captures this, so it must not outlive the object.
  if (auto subscription = std::exchange(_cardsSubscription, nullptr)) subscription->Dispose();
}

}  // namespace game::features::cards_menu
