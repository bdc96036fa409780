#pragma once
// What the lessons read of the cards menu's data until the cards menu
// brings its own: the lures tab shows the player's lure cards, the rods tab
// the player's rod cards in their order of ids.
#include <memory>
#include <vector>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards_menu/cards_menu_data.h"
#include "game/player_state/cards/cards_faces.h"
#include "libs/game_utils/reactive_dictionary_observer.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::startup {

class LureMenuDataAdapter final : public features::cards_menu::ILureMenuData {
 public:
  using Dependencies = platform::di::Deps<player_state::ILureCardsData>;
  using Interfaces = platform::di::Contracts<features::cards_menu::ILureMenuData>;
  explicit LureMenuDataAdapter(std::shared_ptr<player_state::ILureCardsData> lureCards) : _lureCards(std::move(lureCards)) {}
  const player_state::LureCardDictionary& LureCards() const override { return _lureCards->Lures(); }

 private:
  std::shared_ptr<player_state::ILureCardsData> _lureCards;
};

class RodsMenuDataAdapter final : public features::cards_menu::IRodsMenuData {
 public:
  using Dependencies = platform::di::Deps<features::cards::RodCardsData>;
  using Interfaces = platform::di::Contracts<features::cards_menu::IRodsMenuData>;
  explicit RodsMenuDataAdapter(std::shared_ptr<features::cards::RodCardsData> rods);
  const platform::reactive::IReadOnlyReactiveProperty<std::vector<player_state::RodCardPtr>>& Cards() const override {
    return _cards;
  }

 private:
  void Refresh();

  std::shared_ptr<features::cards::RodCardsData> _rods;
  platform::reactive::ReactiveProperty<std::vector<player_state::RodCardPtr>> _cards;
  std::unique_ptr<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, player_state::RodCardPtr>> _observer;
};

}  // namespace game::startup
