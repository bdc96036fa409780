/*
 * Builds a duel session in which the duel manager, chests, boosters and inventory are real and the
 * server's answers are scripted. The free functions make those answers, and SetUp wires the
 * services from the bottom up over the sides and balancing that Build creates. ReachLureSelected
 * then queues answers and drives the manager through matchmaking and lure choice, leaving a test
 * at the point before the duel starts. Matchmaking alone is wrapped, so that a test can hold back
 * its answer. What happened is read back from the request log, the log writer, the engine console
 * and the event list.
 */
#include "game/features/duels/tests/duel_session_fixture.h"

#include <utility>

#include "game/features/chests/chests_network_handler.h"
#include "platform/system/exceptions.h"
#include "game/networking/api_protocol.h"
#include "game/networking/local_user_data.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/recording_chests_journal.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/cancellation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/main_thread_queue.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::features::duels::testing {

using nlohmann::json;
using services::balancing::testing::Rows;
namespace Data = ::Common::Protocol::Data;
namespace Enums = ::Common::Base::Types::Enums;

namespace {

// The session only makes chest records; it never sends a chest operation.
// The won screen's chest upgrade answers with the slot the test gives.
class NoChestsNetwork final : public chests::IChestsNetworkHandler {
 public:
  // A pointer to a pointer: the test keeps the outer one and can fill or change the chest after
  // the service was built. While the inner one is null, upgrades are refused.
  explicit NoChestsNetwork(std::shared_ptr<chests::ChestSlotPtr> upgraded) : _upgraded(std::move(upgraded)) {}
  platform::async::Task<std::vector<chests::ChestSlotDTO>> ChestSlotsListGet() override { return Refused<std::vector<chests::ChestSlotDTO>>(); }
  platform::async::Task<chests::ChestSlotPtr> ChestUnlock(uint8_t) override { return Refused<chests::ChestSlotPtr>(); }
  platform::async::Task<chests::ChestSlotPtr> ChestUpgradeRequest(uint8_t) override {
    if (*_upgraded) return platform::async::Task<chests::ChestSlotPtr>::FromResult(*_upgraded);
    return Refused<chests::ChestSlotPtr>();
  }
  platform::async::Task<chests::ItemValues> ChestOpen(uint8_t, bool) override { return Refused<chests::ItemValues>(); }
  platform::async::Task<chests::ItemValues> ChestQuickOpen(uint8_t, bool) override { return Refused<chests::ItemValues>(); }
  platform::async::Task<chests::ItemValues> ChestAccumulativeOpen(bool) override { return Refused<chests::ItemValues>(); }
  platform::async::Task<chests::ChestSlotPtr> GenerateChestCheat(int16_t) override { return Refused<chests::ChestSlotPtr>(); }
  platform::async::Task<chests::ChestSlotPtr> AccelerateChestWithAdsAsync(uint8_t) override { return Refused<chests::ChestSlotPtr>(); }

 private:
  // The refusal is a task that has already failed rather than a throw from the call, so the caller
  // meets the exception where it awaits the result.
  template <class T>
  static platform::async::Task<T> Refused() {
    return platform::async::Task<T>::FromException(std::make_exception_ptr(platform::InvalidOperationException("no chest operations here")));
  }
  std::shared_ptr<chests::ChestSlotPtr> _upgraded;
};

}  // namespace

// The rival's name and rank are fixed; a test varies just the duel's and the bot's ids.
Answer Found(int64_t duelId, int64_t botId) {
  RAR::DuelOpponentFindResponse reply;
  reply.DuelId = duelId;
  reply.Opponent = std::make_shared<Data::DuelBotDTO>();
  reply.Opponent->BotId = botId;
  reply.Opponent->Name = "Rival";
  reply.Opponent->Rank = 40;
  return ScriptedNetwork::Ok(reply);
}

Answer Lures(std::vector<int16_t> lures) {
  RAR::UserDuelLuresGetResponse reply;
  reply.LureIds = std::move(lures);
  return ScriptedNetwork::Ok(reply);
}

Answer BotLure(int16_t lure) {
  RAR::DuelLureSelectResponse reply;
  reply.BotLureId = lure;
  return ScriptedNetwork::Ok(reply);
}

Answer Started(int32_t duration, bool surrender) {
  RAR::DuelStartResponse reply;
  // Both lists are made present but empty. Left alone, the optionals would hold no value, which is
  // a different answer from a bot without throws or rods.
  reply.BotRodThrows.emplace();
  reply.BotRodIds.emplace();
  reply.DuelDuration = duration;
  reply.IsSurrender = surrender;
  return ScriptedNetwork::Ok(reply);
}

Answer Finished(int64_t winnerId, std::optional<std::vector<player_state::ItemValue>> rewards, int32_t rank,
                std::shared_ptr<Data::ChestSlotDTO> chest) {
  RAR::DuelFinishResponse reply;
  reply.WinnerId = winnerId;
  reply.Rewards = std::move(rewards);
  reply.Rank = rank;
  reply.Chest = std::move(chest);
  return ScriptedNetwork::Ok(reply);
}

Answer Cancelled(int32_t rank) {
  RAR::DuelCancelResponse reply;
  reply.Rank = rank;
  return ScriptedNetwork::Ok(reply);
}

// An operation failure that carries no error code, for paths that cannot choose their reaction by
// code.
Answer Uncoded() {
  return ScriptedNetwork::Throw(
      std::make_exception_ptr(Orvendal::Protocol::CustomOperations::OperationException<>("no code given", std::nullopt)));
}

platform::async::Task<RAR::DuelOpponentFindResponse> HeldMatchmaking::DuelFindOpponentAsync(Enums::DuelType duelType) {
  // The inner call is made before the wait, so holding delays the answer handed to the caller and
  // not the making of the call. The flag is looked at once per call, right here.
  auto reply = inner_->DuelFindOpponentAsync(duelType);
  if (hold) {
    // A held call gets a fresh gate, so one that was released earlier cannot let the next call
    // through.
    gate_ = std::make_shared<platform::async::TaskCompletionSource<void>>();
    co_await gate_->Task();
  }
  co_return co_await reply;
}

void HeldMatchmaking::Release() {
  // Does nothing if no call was ever held, and releasing twice is harmless because TrySetResult
  // ignores a completed gate. The hold flag stays as it is, so a later call waits again unless the
  // test clears it.
  if (gate_) gate_->TrySetResult();
}

DuelSessionTest::DuelSessionTest() = default;
DuelSessionTest::~DuelSessionTest() = default;

// The order follows the dependencies: balancing and sides first, then localisation and inventory,
// then the boosters and chests that need the inventory, and the manager last.
void DuelSessionTest::SetUp() {
  DuelsTest::SetUp();
  const auto chest = [](const std::string& name) {
    return json{{"Name", {{"EN", name}}}, {"Description", {{"EN", name}}}, {"UnlockTime", 3600}, {"SpriteId", "sprite_" + name}};
  };
  // The chest table has a single chest with storage id 1, so tests that need a real chest use that
  // id.
  Build({}, 5, 0,
        {{"ChestGSI", Rows({{"1", chest("Silver")}})}, {"ChestConfigGSI", Rows({{"1", {{"MinChestOpenPrice", 5}}}})}});
  const auto facade = Facade();
  appEvents_->OnStorageSynced.Trigger();
  const auto itemConsts = std::make_shared<player_state::ItemConsts>(appEvents_, facade);
  localisation = std::make_shared<services::localisation::LocalisationDataProvider>(
      itemConsts, std::make_shared<services::localisation::StorageLocalisationProvider>(), facade,
      std::make_shared<services::localisation::MeasurementProvider>(), facade);
  binding = std::make_shared<networking::ApiOperationHandlerBinding>();
  // The last argument is a shared pointer with an empty owner: it points at the engine's main
  // thread without owning it and will never delete it. The engine must therefore outlive the
  // inventory.
  realInventory = std::make_shared<player_state::UserInventory>(
      binding, facade, std::make_shared<player_state::CustomFishValidator>(itemConsts), appEvents_,
      std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  // Hands the inventory a resource list that is present but empty, so the session starts with no
  // items rather than with no answer.
  realInventory->UserResourcesItemsGot(std::optional<std::vector<Data::ResourcesItemDTO>>(std::vector<Data::ResourcesItemDTO>{}));
  // The row ids given here, 1 for Weight and 2 for Speed, are the item ids SetBoosters writes.
  // Changing one side without the other would break the link between amounts and booster types.
  boosters = std::make_shared<cards::BoostersService>(
      std::make_shared<cards::BoostersSettings>(), realInventory, std::make_shared<cards::NetworkingBoostersHandler>(nullptr),
      appEvents_, session, [] {
        return std::vector<cards::BoosterRow>{{1, Enums::BoosterTypeEnum::Weight, "Weight"},
                                              {2, Enums::BoosterTypeEnum::Speed, "Speed"}};
      });
  const auto network = scripted.Network();
  host = platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  // The upgrade holder is passed on as a shared pointer, which is how a chest set later by a test
  // reaches the network fake.
  chests = std::make_shared<chests::ChestsService>(
      realInventory, host, localisation, std::make_shared<NoChestsNetwork>(upgradedChest), facade,
      std::make_shared<player_state::testing::RecordingChestsJournal>(),
      std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>());
  userData->SetUserId(PlayerId);
  // The model shares the player and the bot that exist at this moment, so this has to come after
  // Build.
  duel = std::make_shared<player_state::DuelStateModel>(player, bot, facade);
  matchmaking = std::make_shared<HeldMatchmaking>(std::make_shared<networking::MatchmakingNetworkHandler>(network));
  manager = std::make_shared<DuelManager>(duel, boosters, matchmaking,
                                          std::make_shared<networking::DuelLureNetworkHandler>(network),
                                          std::make_shared<networking::DuelControlNetworkHandler>(network), chests, session);
}

void DuelSessionTest::TearDown() {
  // The listeners capture this fixture, so they go first. The services follow with users before
  // what they use, the manager ahead of the duel, chests and boosters, and the inventory last.
  subscriptions.Dispose();
  manager.reset();
  duel.reset();
  chests.reset();
  boosters.reset();
  realInventory.reset();
  DuelsTest::TearDown();
}

// Sets the amounts the way a server answer would, as changed properties passed through the
// inventory's operation handlers, so the real update path runs.
void DuelSessionTest::SetBoosters(int32_t weight, int32_t speed) {
  Data::ChangePropertiesDTO delta;
  delta.ResourcesItemsChanged = std::vector<Data::ResourcesItemDTO>{{Enums::ItemType::Boosters, 1, weight}, {Enums::ItemType::Boosters, 2, speed}};
  // The action below is a reference into this object, which must stay alive through both handler
  // calls.
  const ::Common::Protocol::CustomOperations::Operations operations;
  const auto& action = *operations.RodThrowOp;
  binding->PreProcessHandler()(action, delta);
  binding->PostProcessHandler()(action, delta);
}

// Lures must not be empty, as both ends are read. With 7 and 8 the player gets 7 and the bot 8;
// with a single lure both get the same one.
void DuelSessionTest::ReachLureSelected(DuelType type, std::vector<int16_t> lures) {
  duel->DuelType = type;
  // Queued in the order the manager asks: opponent, lures, then the bot's lure.
  scripted.Push({Found(), Lures(lures), BotLure(lures.back())});
  // A failed ASSERT leaves this helper but not the test that called it, so later failures in that
  // test may stem from here.
  ASSERT_TRUE(Drive(manager->FetchOpponentDataAsync()));
  auto got = manager->GetLuresAsync(true);
  ASSERT_TRUE(Drive(got));
  // Finishing is not the same as succeeding, so a fault is checked separately and its reason
  // printed.
  ASSERT_FALSE(got.IsFaulted()) << FailureOf(got);
  (*duel->AvailableLures)[0] = lures.front();
  ASSERT_TRUE(Drive(manager->LureSelectedAsync(true)));
  ASSERT_EQ(duel->CurrentDuelState.Value(), player_state::DuelStateEnum::LureSelected);
}

// A storage id of 0 describes an empty slot; the index is still set.
std::shared_ptr<Data::ChestSlotDTO> ChestSlot(uint8_t index, int16_t storageId) {
  auto slot = std::make_shared<Data::ChestSlotDTO>();
  slot->Index = index;
  slot->ChestStorageId = storageId;
  return slot;
}

void DuelSessionTest::SetUpChestSlots() {
  std::vector<Data::ChestSlotDTO> slots;
  // Five empty slots with indices 0 to 4, copied by value into the list, so a chest can later land
  // in any of them.
  for (uint8_t index = 0; index < 5; ++index) slots.push_back(*ChestSlot(index, 0));
  chests->Setup(slots);
}

Strings DuelSessionTest::Sends() const {
  Strings sends;
  // Keeps the order of the log and the "send " prefix, so expected lines must include it.
  for (const auto& line : *log)
    if (line.starts_with("send ")) sends.push_back(line);
  return sends;
}

Strings DuelSessionTest::Infos() const { return logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Info); }

// Read from the engine's console, a separate sink from the log writer that Infos reads.
Strings DuelSessionTest::EngineErrors() const { return console->Texts(platform::engine::LogType::Error); }

// Not called by SetUp, so a test that checks events has to call it before acting. The events share
// one list, which shows their order.
void DuelSessionTest::ListenToEvents() {
  subscriptions.Add(manager->OnDuelStarted.Add([this] { events.push_back("started"); }));
  subscriptions.Add(manager->OnDuelResumed.Add([this] { events.push_back("resumed"); }));
  subscriptions.Add(manager->OnDuelResult.Add([this] { events.push_back("result"); }));
}

}  // namespace game::features::duels::testing
