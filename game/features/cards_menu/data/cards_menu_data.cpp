/*
 * Derives one flag from two reactive sources, the hidden mode switch and the selected rod card. A
 * change of either runs the same recalculation, which reads both current values, so the order of
 * the changes does not matter.
 */
#include "game/features/cards_menu/data/cards_menu_data.h"

namespace game::features::cards_menu {

RodsMenuVData::RodsMenuVData() {
  // Both greet at once; the pair is read whole on each change of either.
  _subscriptions.push_back(_hiddenModeActive.Subscribe([this](bool) { UpdateHiddenModeEnabledAndRodStatsAvailable(); }));
  _subscriptions.push_back(
      _selectedItemData.Subscribe([this](const player_state::RodCardPtr&) { UpdateHiddenModeEnabledAndRodStatsAvailable(); }));
}

RodsMenuVData::~RodsMenuVData() {
  for (const auto& subscription : _subscriptions) subscription->Dispose();
}

void RodsMenuVData::UpdateHiddenModeEnabledAndRodStatsAvailable() {
  const auto& rod = _selectedItemData.Get();
  // The null test comes before the reads through the rod, because no card is selected at
  // construction.
  _hiddenModeEnabledAndRodStatsAvailable.SetValue(_hiddenModeActive.Get() && rod && rod->RodStatistics.has_value() &&
                                                  !rod->ItemLocked);
}

}  // namespace game::features::cards_menu
