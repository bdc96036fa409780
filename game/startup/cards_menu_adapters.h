#pragma once
// What the lessons read of the cards menu's data until the menus' models
// fill the holders: the lures tab shows the player's lure cards, the rods
// tab the player's rod cards in their order of ids; every other member keeps
// the holders' initial value (nothing requested or selected, the lures on
// area 0 and the rods on area 1, neither unlocked).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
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
  std::optional<int16_t> RequestedActiveLureId() const override { return std::nullopt; }
  const player_state::LureCardDictionary& LureCards() const override { return _lureCards->Lures(); }
  const platform::reactive::IReadOnlyReactiveProperty<player_state::LureCardPtr>& SelectedLureCard() const override {
    return _selectedLureCard;
  }
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& SelectedLureId() const override { return _selectedLureId; }
  int16_t Location() const override { return 0; }
  bool IsLocationUnlocked() const override { return false; }

 private:
  std::shared_ptr<player_state::ILureCardsData> _lureCards;
  platform::reactive::ReactiveProperty<player_state::LureCardPtr> _selectedLureCard{nullptr};
  platform::reactive::ReactiveProperty<int16_t> _selectedLureId{-1};
};

class RodsMenuDataAdapter final : public features::cards_menu::IRodsMenuData {
 public:
  using Dependencies = platform::di::Deps<features::cards::RodCardsData>;
  using Interfaces = platform::di::Contracts<features::cards_menu::IRodsMenuData>;
  explicit RodsMenuDataAdapter(std::shared_ptr<features::cards::RodCardsData> rods);
  const platform::reactive::IReadOnlyReactiveProperty<std::vector<player_state::RodCardPtr>>& Cards() const override {
    return _cards;
  }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedRodLocalId() const override {
    return _selectedRodLocalId;
  }
  std::optional<int16_t> RequestedActiveRodId() const override { return std::nullopt; }
  int16_t Location() const override { return 1; }
  bool IsLocationUnlocked() const override { return false; }

 private:
  void Refresh();

  std::shared_ptr<features::cards::RodCardsData> _rods;
  platform::reactive::ReactiveProperty<std::vector<player_state::RodCardPtr>> _cards;
  platform::reactive::ReactiveProperty<int32_t> _selectedRodLocalId{-1};
  std::unique_ptr<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, player_state::RodCardPtr>> _observer;
};

}  // namespace game::startup
