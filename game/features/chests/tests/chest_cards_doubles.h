#pragma once
// The card sources of the opening's cards as tests set them: card items 20
// stand for rod 2 and every other card item for lure 1, or for the lure of
// its own id when asked; rod and lure records carry only their ids.
#include <cstdint>

#include "game/features/cards/lure_card_data_factory.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/rod_cards.h"

namespace game::features::chests::testing {

using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;

class CardsOfRewards final : public player_state::ICardsSystem {
 public:
  platform::async::Task<void> FetchCards() override { co_return; }
  player_state::LureCardPtr GetLureCardById(int16_t lureId) override { return player_state::testing::MakeLureCard(lureId); }
  player_state::LureCardPtr GetLureData(const ItemTypeItemId& id) override {
    return player_state::testing::MakeLureCard(id.ItemId);
  }
};
class CardItems final : public player_state::IGameRulesBalancing {
 public:
  explicit CardItems(bool eachItemItsLure = false) : _eachItemItsLure(eachItemItsLure) {}
  bool PowerMoveEnabled() const override { return false; }
  float FishHPCoefficient() const override { return 1; }
  double CalculateComboCoefficient(int32_t, int32_t) const override { return 1; }
  int32_t GetDuelDuration(::Common::Base::Types::Enums::DuelType) const override { return 0; }
  int16_t TutorialOfferId() const override { return 0; }
  ItemTypeItemId GetLureOrRodItemFromCardItem(const ItemTypeItemId& cardItem) const override {
    if (cardItem.ItemId == 20) return ItemTypeItemId(ItemType::Rod, 2);
    return ItemTypeItemId(ItemType::Lure, _eachItemItsLure ? cardItem.ItemId : int16_t{1});
  }

 private:
  bool _eachItemItsLure;
};
class RodCards final : public cards::AbstractCardDataFactory<player_state::RodCardData> {
 public:
  RodCards() : AbstractCardDataFactory(nullptr, nullptr, nullptr, nullptr) {}
  player_state::RodCardPtr SetupCard(int16_t itemId) override { return player_state::testing::MakeRodCard(itemId); }
};

}  // namespace game::features::chests::testing
