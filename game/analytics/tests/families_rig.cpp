/*
 * Seeds a typical player and builds the container, bus and recorder that the analytics family
 * tests run on. The fixture's constructor installs the bus and hands it to a recorder; a test then
 * binds its player state into the same container and calls Start. Inventory changes go in through
 * Feed, and published models come out as the recorder's lists. Teardown runs the other way, the
 * recorder's subscriptions first and the container after them.
 */
#include "game/analytics/tests/families_rig.h"

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/analytics/analytics_service.h"
#include "libs/game_utils/app_events_data.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::analytics::testing {

using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::PersonalItemType;
using player_state::UserInventory;
namespace an = services::analytics;

// `duel` is built from `player`, so `player` must stay declared before it in the struct.
// Participant 2 is kept in no field of its own; it is handed straight to the duel state.
PlayerStateFakes::PlayerStateFakes()
    : equippedLure(std::make_shared<player_state::testing::FakeEquippedLureCardsData>()),
      equippedRod(std::make_shared<EquippedRodStandIn>()),
      cards(std::make_shared<player_state::testing::FakeCardsSystem>()),
      boosters(std::make_shared<player_state::testing::FakeBoostersService>()),
      player(std::make_shared<player_state::testing::FakeDuelParticipantModel>(1)),
      duel(std::make_shared<player_state::DuelStateModel>(
          player, std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
          std::make_shared<player_state::testing::FakeGameRulesBalancing>())) {}

void PlayerStateFakes::SetTypicalPlayer(UserInventory& inventory) {
  inventory.UpdateItemCount({ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Soft)}, 120);
  inventory.UpdateItemCount({ItemType::Currency, static_cast<int16_t>(CurrencyItemType::Hard)}, 7);
  inventory.UpdateItemCount(UserInventory::PersonalId(PersonalItemType::CurrentLocation), 3);
  inventory.UpdateItemCount(UserInventory::PersonalId(PersonalItemType::Stars), 40);
  inventory.UpdateItemCount(UserInventory::PersonalId(PersonalItemType::Rank), 5);
  // The lure's id and level turn up again as {"L12":3} in TypicalPlayerState, and the counts above
  // as its numbers, so the two functions have to change together.
  equippedLure->Lure.SetValue(player_state::testing::MakeLureCard(12, 3));
}

void PlayerStateFakes::Bind(platform::di::DiContainer& container, const std::shared_ptr<UserInventory>& inventory) {
  container.Bind<UserInventory, player_state::IUserInventoryReader>().To<UserInventory>().FromInstance(inventory);
  container.Bind<player_state::IEquippedLureCardsData>().FromInstance(equippedLure);
  container.Bind<player_state::IEquippedRodCardsData>().FromInstance(equippedRod);
  container.Bind<player_state::ICardsSystem>().FromInstance(cards);
  container.Bind<player_state::IBoostersService>().FromInstance(boosters);
  container.Bind<player_state::DuelStateModel>().FromInstance(duel);
}

an::SdkParameters TypicalPlayerState() {
  return {an::IntParam("current_location", 3), an::TextParam("equiped_items", "{\"L12\":3}"),
          an::IntParam("player_coins", 120),   an::IntParam("player_bucks", 7),
          an::IntParam("player_stars", 40),    an::TextParam("active_boosters", "[]"),
          an::IntParam("player_rating", 5)};
}

an::SdkParameter SentEvent::Param(const std::string& name) const {
  for (const auto& parameter : Parameters)
    if (parameter.Name == name) return parameter;
  // ADD_FAILURE does not stop the test, so the caller gets an empty parameter back and carries on
  // with its own comparison.
  ADD_FAILURE() << Name << " has no parameter " << name;
  return {};
}

BusRecorder::~BusRecorder() { Clear(); }

// The lists given out by Sent and Kept are shared with their holders, so they stay readable after
// this and merely stop growing.
void BusRecorder::Clear() {
  for (auto& subscription : _subscriptions) platform::DisposeOf(subscription);
  _subscriptions.clear();
}

Strings LinesOf(const Orvendal::Logger::CapturingLogWriter& writer, Orvendal::Logger::CapturingLogWriter::Op op) {
  Strings out;
  for (const auto& e : writer.Entries())
    if (e.op == op) out.push_back(e.text);
  return out;
}

FamiliesRig::FamiliesRig() : container(std::make_shared<platform::di::DiContainer>("app")) {
  inventory = MakeInventory();
  appEvents->OnStorageSynced.Trigger();
  platform::di::SignalBus::Install(*container);
  bus = container->Resolve<platform::di::SignalBus>();
  recorder = std::make_unique<BusRecorder>(bus);
  container->Bind<an::AnalyticsService>().AsSingle();
}

FamiliesRig::~FamiliesRig() {
  recorder.reset();
  Stop();
}

void FamiliesRig::Stop() {
  // A null container means an earlier Stop, so a test may stop by hand and the destructor's call
  // then does nothing.
  if (!container) return;
  container->Disposables().Dispose();
  container.reset();
}

void FamiliesRig::Feed(const std::vector<player_state::ResourcesItemDTO>& items) {
  player_state::ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = items;
  Respond(delta);
  // The inventory applies a delta on the main thread.
  engine.Step();
}

}  // namespace game::analytics::testing
