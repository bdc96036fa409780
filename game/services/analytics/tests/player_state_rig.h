#pragma once
// The player state the analytics properties read: an inventory fed by
// server deltas, an equipped lure and rod, a cards system, the boosters and
// a duel state, as fakes the test sets. Compiled once in its own unit.
#include <cstdint>
#include <memory>

#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/boosters.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/services/analytics/tests/sdk_parameter_printing.h"
#include "game/services/analytics/user_inventory_properties.h"

namespace game::services::analytics::testing {

class EquippedRodStandIn final : public player_state::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<player_state::RodCardPtr>& EquippedRod() const override {
    return Rod;
  }
  platform::reactive::ReactiveProperty<player_state::RodCardPtr> Rod{nullptr};
};

// A cards system that knows only the lures a test gives it.
class CardsSystemStandIn final : public player_state::ICardsSystem {
 public:
  platform::async::Task<void> FetchCards() override;
  player_state::LureCardPtr GetLureCardById(int16_t lureId) override;
  player_state::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override;
  std::map<int16_t, player_state::LureCardPtr> lures;
};

class PlayerStateRig : public player_state::testing::PlayerStateTest {
 protected:
  PlayerStateRig();
  ~PlayerStateRig() override;

  // Writes the items through one server delta.
  void Feed(const std::vector<player_state::ResourcesItemDTO>& items);
  // Soft 120, hard 7, location 3, stars 40, rank 5, 9 fishings (2 landed);
  // lure 12 at level 3 equipped; a rod showing 1.5, 2, 3 and 1.
  void FeedTypicalPlayer();
  // Enters a duel with the given lure chosen; the duel flag follows a frame later.
  void EnterDuel(int64_t duelId, int16_t lureId);
  std::vector<std::string> Warnings() const;

  PlayerStateSources Sources() const;

  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equippedLure;
  std::shared_ptr<EquippedRodStandIn> equippedRod;
  std::shared_ptr<CardsSystemStandIn> cards;
  std::shared_ptr<player_state::testing::FakeBoostersService> boosters;
  std::shared_ptr<player_state::testing::FakeDuelParticipantModel> player;
  std::shared_ptr<player_state::DuelStateModel> duel;
};

}  // namespace game::services::analytics::testing
