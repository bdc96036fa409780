/*
 * Mirrors the rod dictionary into a reactive list: the observer calls Refresh on changes, and each
 * refresh rebuilds the whole list.
 */
#include "game/startup/cards_menu_adapters.h"

namespace game::startup {

RodsMenuDataAdapter::RodsMenuDataAdapter(std::shared_ptr<features::cards::RodCardsData> rods) : _rods(std::move(rods)) {
  _observer = std::make_unique<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, player_state::RodCardPtr>>(
      _rods->Rods(), nullptr, nullptr, nullptr, [this](const auto&) { Refresh(); });
  // Fills the list at once, without waiting for a first change; Refresh reads through _observer,
  // so that is assigned before.
  Refresh();
}

void RodsMenuDataAdapter::Refresh() {
  std::vector<player_state::RodCardPtr> cards;
  for (const auto& [id, card] : _observer->EnumerateDictionary()) cards.push_back(card);
  _cards.SetValue(std::move(cards));
}

}  // namespace game::startup
