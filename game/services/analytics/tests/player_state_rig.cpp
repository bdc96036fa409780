/*
 * Builds and drives the fake player state that the analytics tests read. The constructor wires the
 * fakes together and makes the inventory, then items enter it as server deltas, while the lure,
 * rod and duel are set directly on their fakes. Changes that depend on the engine are followed by
 * steps, so a test sees settled state when a helper returns.
 */
#include "game/services/analytics/tests/player_state_rig.h"

#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::services::analytics::testing {

using ::Common::Base::Types::Enums::CounterItemType;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::PersonalItemType;
using player_state::testing::Item;

platform::async::Task<void> CardsSystemStandIn::FetchCards() { co_return; }
// An id the test never put into the map gives null, not an error, which lets a test play out a
// missing card.
player_state::LureCardPtr CardsSystemStandIn::GetLureCardById(int16_t lureId) {
  auto found = lures.find(lureId);
  return found == lures.end() ? nullptr : found->second;
}
// Looks up by ItemId alone and ignores the item type, so both lookups share one map and one null
// rule.
player_state::LureCardPtr CardsSystemStandIn::GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) {
  return GetLureCardById(id.ItemId);
}

// The duel state is built from player, so player has to stay declared before duel in the class.
// Participant 1 is kept for the tests to change, while the opponent, participant 2, is reachable
// only through the duel.
PlayerStateRig::PlayerStateRig()
    : equippedLure(std::make_shared<player_state::testing::FakeEquippedLureCardsData>()),
      equippedRod(std::make_shared<EquippedRodStandIn>()),
      cards(std::make_shared<CardsSystemStandIn>()),
      boosters(std::make_shared<player_state::testing::FakeBoostersService>()),
      player(std::make_shared<player_state::testing::FakeDuelParticipantModel>(1)),
      duel(std::make_shared<player_state::DuelStateModel>(
          player, std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
          std::make_shared<player_state::testing::FakeGameRulesBalancing>())) {
  inventory = MakeInventory();
  // Fired after the inventory is made, so that the inventory exists when the event goes out.
  appEvents->OnStorageSynced.Trigger();
}

PlayerStateRig::~PlayerStateRig() = default;

void PlayerStateRig::Feed(const std::vector<player_state::ResourcesItemDTO>& items) {
  player_state::ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = items;
  Respond(delta);
  // The inventory applies a delta on the main thread.
  engine.Step();
}

void PlayerStateRig::FeedTypicalPlayer() {
  Feed({Item(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Soft), 120),
        Item(ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Hard), 7),
        Item(ItemType::Personal, static_cast<int16_t>(PersonalItemType::CurrentLocation), 3),
        Item(ItemType::Personal, static_cast<int16_t>(PersonalItemType::Stars), 40),
        Item(ItemType::Personal, static_cast<int16_t>(PersonalItemType::Rank), 5),
        Item(ItemType::Counter, static_cast<int16_t>(CounterItemType::Fishing), 9),
        Item(ItemType::Counter, static_cast<int16_t>(CounterItemType::FishingSuccess), 2)});
  // The lure and rod do not come through the delta. Their reactive values are set here, after the
  // inventory has its items.
  equippedLure->Lure.SetValue(player_state::testing::MakeLureCard(12, 3));
  player_state::testing::RodSteps steps;
  steps.Pole.push_back({});
  steps.Pole.back().DisplayValue = 1.5f;
  steps.Reel.push_back({});
  steps.Reel.back().DisplayValue = 2.f;
  steps.Handle.push_back({});
  steps.Handle.back().DisplayValue = 3.f;
  steps.Line.push_back({});
  steps.Line.back().DisplayValue = 1.f;
  equippedRod->Rod.SetValue(player_state::testing::MakeRodCard(4, std::move(steps)));
}

// The id and the lure are in place before the state turns to Started, so whatever reacts to that
// change already finds both.
void PlayerStateRig::EnterDuel(int64_t duelId, int16_t lureId) {
  duel->DuelId = duelId;
  player->selectedLureId.SetValue(lureId);
  duel->CurrentDuelState.SetValue(player_state::DuelStateEnum::Started);
  engine.Step(2);
}

// Picks the warnings out of the captured log in the order written, and leaves the log as it is.
std::vector<std::string> PlayerStateRig::Warnings() const {
  std::vector<std::string> out;
  for (const auto& e : logWriter->Entries())
    if (e.op == player_state::testing::CapturingLogWriter::Op::Warning) out.push_back(e.text);
  return out;
}

PlayerStateSources PlayerStateRig::Sources() const {
  // The order is positional and differs from the location factories, which take boosters before
  // duel and cards.
  return {inventory, equippedLure, equippedRod, duel, cards, boosters};
}

}  // namespace game::services::analytics::testing
