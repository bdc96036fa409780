// The fishing model and its two handlers against the local server: throws
// and pulls, the sonar before its activation exists, a scripted refusal, a
// pull, a paid retry and a lure upgrade whose replies are cut and resent
// after the popup, paid retries of a lost fish and the scripted catches that
// only report their pull.
#include <map>
#include <mutex>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards_menu/models/lure_menu_model.h"
#include "game/fishing/hub/card_equipment_model.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/player_state_model.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/cards_menu_faces.h"
#include "game/fishing/round/fish_provider.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/testing/counting_game_session.h"
#include "shared_model/protocol/operations/equipment_operations.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "game/fishing/round/fishing_model.h"
#include "game/fishing/round/hardcoded_fishing_handler.h"
#include "game/fishing/round/networking_fishing_handler.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/fishing/radar/radar_result.h"
#include "libs/protocol_client/operation_exception.h"
#include "libs/storage/storage_initializer.h"
#include "shared_model/protocol/operations/fishing_operations.h"
#include "tests/end_to_end_fixture.h"
#include "tests/player_file.h"
#include "tests/player_inventory.h"
#include "tests/popup_stack.h"

namespace EndToEnd {
namespace {

namespace PS = game::player_state;
namespace GF = game::fishing;
using Enums = ::Common::Base::Types::Enums::ItemType;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
using OpCode = ::Common::Protocol::CustomOperationCode;
constexpr OpCode kThrow = OpCode::RodThrow, kPull = OpCode::RodPull, kRetry = OpCode::UserRodThrowRetry,
                 kScriptedPull = OpCode::HardcodeRodPull;

class NoBestFish final : public PS::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

// The body of every request the client hands to its transport, by
// operation; called from the pool's threads.
class SentBodies final : public Orvendal::Protocol::Http::Client::RequestRunner::IDiagnostics {
 public:
  // The bytes are copied under the lock, since requests may arrive from several pool threads at
  // once. A resend comes through here again and adds a second entry under the same operation name,
  // which is what SendCut counts and compares.
  void OnRequest(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>& info,
                 const Orvendal::Protocol::Http::Operations::RequestData& data, int64_t) override {
    std::lock_guard lock(mutex_);
    bodies_[info.Operation().CodeName()].push_back(data.DataBytes);
  }
  void OnResponse(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>&,
                  const Orvendal::Protocol::Http::Client::RequestRunner::Models::ResponseData&, int64_t) override {}
  void OnError(Orvendal::Protocol::Http::Client::RequestRunner::Models::RequestInfo<>&,
               const Orvendal::Protocol::Http::Client::RequestRunner::Models::Errors::ErrorBase&, int64_t) override {}
  // Returns a copy made under the lock, so the caller can walk it while the pool's threads go on
  // adding. An operation that was never sent gives an empty list.
  std::vector<std::vector<uint8_t>> Of(const std::string& codeName) const {
    std::lock_guard lock(mutex_);
    const auto it = bodies_.find(codeName);
    return it == bodies_.end() ? std::vector<std::vector<uint8_t>>{} : it->second;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<std::vector<uint8_t>>> bodies_;
};

// The engine transport's failure for the server's cut reply, in libcurl's
// words: headers that announce a body of one byte, and the connection
// closed before it.
constexpr const char* kEngineCutFailure = "HttpRequestException: transfer closed with 1 bytes remaining to read";

// Each test calls Begin itself, because the tables and the starting currency differ between tests
// and have to be in place before the server and the storage read them. After that a test drives
// model_ and can check both sides: Gold(), Hard() and Successes() read the client's inventory,
// Player() reads what the server stored. Agreement of the two shows that an operation was applied
// once.
class FishingOperations : public EndToEndTest {
 protected:
  // The fishing store on both sides, the player signed in and started up,
  // and the round's model over the real handlers.
  void Begin(bool scripted, int hardCurrency = 25, const json& extra = json::object()) {
    // A table named in extra replaces the whole table of that name and is not merged row by row.
    // Tables that only add rows, as in BoosterTables, therefore start from a copy of the default
    // rows.
    json tables = LocalServerTesting::FishingTables(scripted);
    for (const auto& [name, table] : extra.items()) tables[name] = table;
    json description = LocalServerTesting::StoreDescription(3, tables);
    // The starting amount of the currency Hard() reads sits in row "1,2". It is written after
    // extra was merged, so it also reaches a replaced table; without a row of that key
    // hardCurrency has no effect.
    for (auto& row : description["tables"]["DefaultResourcesItemDGSI"]["rows"])
      if (row["key"] == "1,2") row["values"]["DefaultValue"] = hardCurrency;
    LocalServerTesting::WriteStore(ServerResources(), description);
    LocalServerTesting::WriteStore(ClientResources(), description);
    platform::engine::ApplicationPaths::SetResourcesPath(ClientResources());
    platform::engine::ApplicationPaths::SetPersistentDataPath(ClientData());
    storage_ = std::make_unique<Storage::StorageInitializer>(
        "prod", 1, std::make_shared<Storage::StorageLogger>(Orvendal::Logger::LogLevel::All, storageLog_));
    storage_->Initialize("EN");
    // The inventory was given appEvents_ when the fixture was constructed, before there was any
    // storage. The event comes after Initialize so that its listeners find the tables loaded.
    appEvents_->OnStorageSynced.Trigger();

    StartServer({"--seed", "7"});
    network_ = Network(bodies_);
    ASSERT_TRUE(SignIn(*network_).Success());
    const auto startup = Startup(*network_, 3);
    ASSERT_TRUE(startup.Success());
    // The response is copied because startup is a local; the booster test reads its BoosterItems
    // after Begin has returned.
    startup_ = *startup.Response();
    // Loads the inventory with the amounts from the startup reply, which tests take as their
    // baseline right after Begin. ResourcesItems is dereferenced, so the reply has to carry it.
    static_cast<game::networking::IUserInventorySync&>(*inventory_).UserResourcesItemsGot(&*startup.Response()->ResourcesItems);

    state_ = std::make_shared<PS::FishingStateModel>(inventory_, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(),
                                                     std::make_shared<PS::testing::FakeGameRulesBalancing>(),
                                                     std::make_shared<PS::testing::FakeFishingResultBalancingProvider>(),
                                                     std::make_shared<PS::TensionData>(), std::make_shared<NoBestFish>());
    // Captures the fixture, which outlives state_: TearDown drops state_ while escaped_ still
    // exists.
    state_->FishEscaped += [this] { ++escaped_; };
    radar_->SetProbabilityResult({0.5f, GF::radar::RadarResultType::Nice});
    // The model receives both handlers, and the tables passed to Begin decide which one serves a
    // cast. With scripted true no RodThrow or RodPull reaches the server, only HardcodeRodPull;
    // with scripted false the ordinary throw and pull do.
    auto scriptedHandler = std::make_shared<GF::HardcodedFishingHandler>(std::make_shared<GF::FishProvider>(), network_,
                                                                         inventory_, std::make_shared<game::player_state::testing::FakeEquippedLureCardsData>());
    model_ = std::make_shared<GF::FishingModel>(inventory_, scriptedHandler,
                                                std::make_shared<GF::NetworkingFishingHandler>(network_), state_, radar_);
  }
  // The model shares state_, so it goes first, and both are gone before the base fixture takes
  // down what they were built on.
  void TearDown() override {
    model_.reset();
    state_.reset();
    EndToEndTest::TearDown();
  }

  // Sends through the game's send-error handler and its popups while the
  // server cuts the operation's next reply after handling it, the player
  // pressing each popup's button; then the popups seen, the operation
  // received twice, and its two requests one body.
  template <class T>
  platform::async::Task<T> SendCut(OpCode code, const std::function<platform::async::Task<T>()>& send,
                                   const std::string& failure = kEngineCutFailure) {
    // The handler has to be in place before the request goes out, or the failure would not become
    // a popup. It stays on network_ for the rest of the test.
    network_->RequestErrorHandler = popups_.Handler();
    // One reply is cut and no more, so the first request fails on the client although the server
    // has handled it, and the resend gets its answer. This is also why send is a function and not
    // a ready task: the request must not start before the cut is armed.
    Api().CutReplies(code, 1);
    auto task = send();
    // The popup is pressed from inside the frame loop: the task cannot finish until Retry is
    // pressed, and the popup only appears as frames are pumped.
    EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] {
      popups_.View().Press();
      return task.IsCompleted();
    }));
    // This text serves twice, in the popup's message and as the key into bodies_, so it has to
    // equal the CodeName() recorded with the request.
    const std::string name = Orvendal::EnumToString(code);
    // The whole log is compared, so a second popup or press fails too. For a pull over the engine
    // transport the message ends in "Ok: RodPull - HttpRequestException: transfer closed with 1
    // bytes remaining to read".
    EXPECT_EQ(*popups_.Log(), (std::vector<std::string>{
                                  "popup Error Fatal | Error Occured\r\nOk: " + name + " - " + failure + " | Retry",
                                  "press Retry"}));
    EXPECT_EQ(Api().ReceivedCount(code), 2);
    const auto bodies = bodies_->Of(name);
    EXPECT_EQ(bodies.size(), 2u);
    // EXPECT_EQ on the size does not stop the function, so the indexing needs its own check. Equal
    // bytes show that the resend is the same request and not a new one built for the retry.
    if (bodies.size() == 2) {
      EXPECT_EQ(bodies[0], bodies[1]);
    }
    // The task is complete but its outcome has not been looked at: the caller awaits it for the
    // result, or for the exception if the resend failed.
    return task;
  }
  // The server's record of the player.
  LocalServer::PlayerState Player() const {
    // Read from the server's data directory, independent of the client's inventory. If no player
    // is found the expectation fails and an empty state is returned, so later checks report
    // mismatches instead of reading an empty optional.
    const auto player = OnlyPlayer(ServerData());
    EXPECT_TRUE(player.has_value());
    return player.value_or(LocalServer::PlayerState{});
  }

  int32_t Successes() const { return inventory_->GetFishingSuccessCount(); }
  int32_t Gold() const { return inventory_->GetInventoryAmount(Enums::Currency, 1); }
  int32_t Hard() const { return inventory_->GetInventoryAmount(Enums::Currency, 2); }
  // The code a failed task threw.
  template <class T>
  std::optional<int16_t> CodeOf(platform::async::Task<T> task) {
    // Result() rethrows what the task failed with. A server refusal yields its code, a task that
    // succeeded yields nullopt, which equals no expected code, and another exception type passes
    // through and fails the test.
    EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] { return task.IsCompleted(); }));
    try {
      task.Result();
    } catch (const OperationException& e) {
      return e.ErrorCode();
    }
    return std::nullopt;
  }

  std::shared_ptr<SentBodies> bodies_ = std::make_shared<SentBodies>();
  PopupStack popups_{engine_};
  std::shared_ptr<CapturingLogWriter> storageLog_ = std::make_shared<CapturingLogWriter>();
  std::unique_ptr<Storage::StorageInitializer> storage_;
  // Declared with appEvents_ ahead of inventory_, whose initialiser uses both; members are
  // initialised in declaration order.
  std::shared_ptr<PS::testing::FakeGameBalancingProvider> balancing_ = std::make_shared<PS::testing::FakeGameBalancingProvider>();
  std::shared_ptr<game::startup::AppEventsData> appEvents_ = std::make_shared<game::startup::AppEventsData>();
  // Hooked into the binding the model's replies pass through.
  std::shared_ptr<PS::UserInventory> inventory_ = MakeInventory(binding_, balancing_, appEvents_, engine_);
  std::shared_ptr<GF::radar::RadarResultData> radar_ = std::make_shared<GF::radar::RadarResultData>();
  std::shared_ptr<CustomNetwork> network_;
  std::shared_ptr<PS::FishingStateModel> state_;
  std::shared_ptr<GF::FishingModel> model_;
  RAR::StartupResponse startup_;
  int escaped_ = 0;
};

TEST_F(FishingOperations, AThrowThenACompletedPullIsGrantedAndCounted) {
  Begin(false);
  const int32_t gold = Gold();
  const auto fish = Await(model_->CastRodAsync(false, true));
  EXPECT_GT(fish.FishId, 0);
  // The first argument is the outcome of the pull: true counts as a success here, while the retry
  // tests pass false and find no success.
  const auto rewards = Await(model_->PullRodAsync(true, true));
  EXPECT_GT(rewards.Gold, 0);
  EXPECT_EQ(Gold(), gold + rewards.Gold);
  EXPECT_EQ(Successes(), 1);
  EXPECT_EQ(Api().ReceivedCount(kThrow), 1);
  EXPECT_EQ(Api().ReceivedCount(kPull), 1);
}

TEST_F(FishingOperations, TheSonarIsRefusedWhileNoBoosterCanActivateIt) {
  Begin(false);
  // Here the refusal reaches the caller as an exception, and the fish counts as escaped as well.
  EXPECT_EQ(CodeOf(model_->CastSonarAsync(false, 0.5f, true)), static_cast<int16_t>(CustomErrorCode::SonarIsNotActivated));
  EXPECT_EQ(escaped_, 1);
}

TEST_F(FishingOperations, AScriptedThrowRefusalIsRecordedAndAnsweredWithADefaultFish) {
  Begin(false);
  Api().FailWith(kThrow, static_cast<CustomErrorCode>(32390));
  // Unlike the sonar's refusal this one does not throw: the await returns normally with a
  // value-initialised fish, so a caller sees the refusal in the state and not through an
  // exception.
  const auto fish = Await(model_->CastRodAsync(false, false));
  EXPECT_EQ(fish, PS::FishStats{});
  EXPECT_EQ(escaped_, 1);
  EXPECT_TRUE(state_->FishDataGot);
  EXPECT_TRUE(state_->PullReported);
  EXPECT_EQ(state_->FishData.CurrentItemLevel, 0);
}

// A reply cut after the server handled the request is the transport's
// HTTP-request failure, whichever the transport: the fatal popup with the
// transport's text, its Retry, the same request again, answered with the
// reply the server kept; the operation applied once.
struct CutTransport {
  // Chosen through transport_ and used again as the test's name suffix, so it may hold only
  // characters that GoogleTest accepts in names, here letters and digits.
  const char* Transport;
  // The failure as the popup words it.
  const char* Failure;
};

class CutReplyOverEachTransport : public FishingOperations, public ::testing::WithParamInterface<CutTransport> {};

TEST_P(CutReplyOverEachTransport, APullWhoseReplyIsCutIsResentAfterThePopupAndGrantedOnce) {
  // Has to be set before Begin, which creates network_.
  transport_ = GetParam().Transport;
  Begin(false);
  Await(model_->CastRodAsync(false, true));
  const int32_t gold = Gold();
  const auto rewards =
      Await(SendCut<PS::FishRewards>(kPull, [&] { return model_->PullRodAsync(true, true); }, GetParam().Failure));
  EXPECT_GT(rewards.Gold, 0);
  EXPECT_EQ(Gold(), gold + rewards.Gold);
  EXPECT_EQ(Successes(), 1);
  const auto player = Player();
  // The client could look right while the server had applied the pull twice, so its record is
  // checked as well: one success, one caught fish and the same gold as the client.
  EXPECT_EQ(SuccessCount(player), 1);
  EXPECT_EQ(player.CaughtFish.value_or(std::vector<LocalServer::Data::UserFishDTO>{}).size(), 1u);
  EXPECT_EQ(HeldCount(player, Enums::Currency, 1), gold + rewards.Gold);
  // The kept reply answered once: a third pull has no throw left.
  EXPECT_EQ(CodeOf(model_->PullRodAsync(true, true)), static_cast<int16_t>(CustomErrorCode::ThrowNotFound));
  EXPECT_EQ(Successes(), 1);
}

// The same cut surfaces in different words on each transport. SendCut compares the popup text
// exactly, so a change of a transport's message has to be followed here.
const CutTransport kCutTransports[] = {
    {"EngineTransport", kEngineCutFailure},
    {"HttpClientTransport", "HttpRequestException: Read"},
    {"Http2", "Http2ClientException: transfer closed with 1 bytes remaining to read"}};
INSTANTIATE_TEST_SUITE_P(Transports, CutReplyOverEachTransport, ::testing::ValuesIn(kCutTransports),
                         [](const auto& info) { return std::string(info.param.Transport); });

TEST_F(FishingOperations, APaidRetryWhoseReplyIsCutIsResentAfterThePopupAndChargedOnce) {
  Begin(false);
  Await(model_->CastRodAsync(false, true));
  Await(model_->PullRodAsync(false, true));
  const int32_t hard = Hard();
  Await(SendCut<void>(kRetry, [&] { return model_->CastRodRetryAsync(true); }));
  // One price is gone on the client and on the server; a resend handled as a new retry would have
  // taken it twice.
  EXPECT_EQ(Hard(), hard - LocalServerTesting::kFishingRetryPrice);
  EXPECT_EQ(HeldCount(Player(), Enums::Currency, 2), hard - LocalServerTesting::kFishingRetryPrice);
  // The one retry put the fish back on the line once.
  Await(model_->PullRodAsync(true, true));
  EXPECT_EQ(Successes(), 1);
  EXPECT_EQ(CodeOf(model_->PullRodAsync(true, true)), static_cast<int16_t>(CustomErrorCode::ThrowNotFound));
  EXPECT_EQ(SuccessCount(Player()), 1);
}

// Lure 2, held at level 1 from the start, goes to level 2 for 200 gold.
json LureUpgradeTables() {
  const auto row = [](const std::string& key, json values) { return json{{"key", key}, {"values", std::move(values)}}; };
  // The upgrade row's key "2,2" is lure 2 and the level it goes to. The price "Currency,1,200"
  // names item type, id and amount: 200 of currency 1, which Gold() reads. The card has row key 1
  // but stands for lure 2, and it is the lure's id that the test passes to UpgradeLure.
  return {{"CardGSI", {{"rows", {row("1", {{"CardType", "Lure"}, {"ItemId", 2}})}}}},
          {"LureUpgradeGSI", {{"rows", {row("2,2", {{"UpgradePrice", {"Currency,1,200"}}, {"Rewards", json::array()}})}}}}};
}

TEST_F(FishingOperations, ALureUpgradeWhoseReplyIsCutIsResentAfterThePopupAndPaidOnce) {
  Begin(false, 25, LureUpgradeTables());
  const int32_t gold = Gold();
  // A lure's inventory amount is its level. The upgrade table holds only the step to level 2, so
  // the test stops here if the lure does not start at level 1.
  ASSERT_EQ(inventory_->GetInventoryAmount(Enums::Lure, 2), 1);
  game::networking::LureMenuNetworkOperations lures(network_);
  Await(SendCut<void>(OpCode::LureUpgrade, [&] { return lures.UpgradeLure(2); }));
  EXPECT_EQ(inventory_->GetInventoryAmount(Enums::Lure, 2), 2);
  EXPECT_EQ(Gold(), gold - 200);
  const auto player = Player();
  EXPECT_EQ(HeldCount(player, Enums::Lure, 2), 2);
  EXPECT_EQ(HeldCount(player, Enums::Currency, 1), gold - 200);
}

TEST_F(FishingOperations, AnAcceptedRetryIsPulledWithoutANewThrow) {
  Begin(false);
  Await(model_->CastRodAsync(false, true));
  Await(model_->PullRodAsync(false, true));
  EXPECT_EQ(Successes(), 0);
  const int32_t hard = Hard();
  Await(model_->CastRodRetryAsync(true));
  EXPECT_EQ(Hard(), hard - LocalServerTesting::kFishingRetryPrice);
  const auto rewards = Await(model_->PullRodAsync(true, true));
  EXPECT_GT(rewards.Gold, 0);
  EXPECT_EQ(Successes(), 1);
  // Two pulls were made but RodThrow was sent once: the retry revived the first throw.
  EXPECT_EQ(Api().ReceivedCount(kThrow), 1);
  EXPECT_EQ(Api().ReceivedCount(kRetry), 1);
}

TEST_F(FishingOperations, ARetryShortOfCurrencyChargesNothingAndLeavesNoThrow) {
  // One unit below the price, the largest balance that must still be refused.
  Begin(false, LocalServerTesting::kFishingRetryPrice - 1);
  Await(model_->CastRodAsync(false, true));
  Await(model_->PullRodAsync(false, true));
  const int32_t hard = Hard();
  EXPECT_EQ(CodeOf(model_->CastRodRetryAsync(true)), static_cast<int16_t>(CustomErrorCode::NotEnoughCurrency));
  EXPECT_EQ(Hard(), hard);
  // The refused retry did not revive the throw, so a pull finds nothing to complete.
  EXPECT_EQ(CodeOf(model_->PullRodAsync(true, true)), static_cast<int16_t>(CustomErrorCode::ThrowNotFound));
  EXPECT_EQ(Successes(), 0);
}

TEST_F(FishingOperations, AScriptedCountSendsOnlyItsPullReportAndTheScheduleMovesOn) {
  Begin(true);
  const auto first = Await(model_->CastRodAsync(false, true));
  EXPECT_EQ(first.FishId, 1);
  Await(model_->PullRodAsync(true, true));
  EXPECT_EQ(Successes(), 1);
  const auto second = Await(model_->CastRodAsync(false, true));
  EXPECT_EQ(second.FishId, 2);
  // The cast itself sends nothing. Two casts and one pull leave a single HardcodeRodPull on the
  // server.
  EXPECT_EQ(Api().ReceivedCount(kThrow), 0);
  EXPECT_EQ(Api().ReceivedCount(kPull), 0);
  EXPECT_EQ(Api().ReceivedCount(kScriptedPull), 1);
}

}  // namespace
}  // namespace EndToEnd

namespace EndToEnd {
namespace {

// Five boosters and a starting player with two each of Weight, Chance and
// Speed, as the shipped balance gives them.
json BoosterTables() {
  const auto row = [](const std::string& key, json values) { return json{{"key", key}, {"values", std::move(values)}}; };
  json boosters = json::array();
  // Ids follow the order of the list: Weight 1, Chance 2, Speed 3, Sonar 4, Luck 5. Reordering it
  // would hand the starting amounts below to other boosters.
  int id = 1;
  for (const char* type : {"Weight", "Chance", "Speed", "Sonar", "Luck"})
    boosters.push_back(row(std::to_string(id++), {{"Type", type}, {"Name", {{"EN", type}}}, {"EffectValue", 1.2}}));
  // Without this copy the currency rows would be missing once Begin swaps the table in, among them
  // "1,2", where it writes the hard currency.
  json defaults = LocalServerTesting::FishingTables(false)["DefaultResourcesItemDGSI"];
  // The second number in each key is the booster's id: 1, 2 and 3 get two pieces each, while Sonar
  // and Luck have no row and start at 0.
  for (const char* key : {"10,1", "10,2", "10,3"}) defaults["rows"].push_back(row(key, {{"DefaultValue", 2}}));
  return {{"BoosterGSI", {{"rows", boosters}}},
          {"DefaultResourcesItemDGSI", defaults},
          {"RodGSI", {{"rows", {row("1", {{"ComboConfigId", 1}, {"LocationIds", {1}}})}}}}};
}

TEST_F(FishingOperations, TheBoostersFollowTheServerAndTheRodOfTheAreaIsSelected) {
  Begin(false, 25, BoosterTables());
  auto session = std::make_shared<game::networking::testing::CountingGameSession>();
  auto boosters = std::make_shared<game::features::cards::BoostersService>(
      std::make_shared<game::features::cards::BoostersSettings>(), inventory_,
      std::make_shared<game::features::cards::NetworkingBoostersHandler>(network_), appEvents_, session);
  boosters->Setup(startup_.BoosterItems);
  std::vector<int32_t> amounts;
  for (const auto& [type, record] : boosters->Boosters()) amounts.push_back(record->Amount());
  EXPECT_EQ(amounts, (std::vector<int32_t>{2, 2, 2, 0, 0}));

  const auto weight = boosters->GetBoosterIdByType(::Common::Base::Types::Enums::BoosterTypeEnum::Weight);
  Await(boosters->ActivateBoosterAsync(weight));
  EXPECT_TRUE(boosters->CheckBoosterActivated(weight));
  Await(boosters->DeactivateBoosterAsync(weight));
  EXPECT_FALSE(boosters->CheckBoosterActivated(weight));
  Await(boosters->RadarCancelFishing());  // refused with SonarIsNotActivated, which counts as done
  // The counter shows that the refusal was swallowed and not treated as a broken session.
  EXPECT_EQ(session->invalidated, 0);

  RAR::RodSelectRequest select;
  select.RodStorageId = 1;
  EXPECT_TRUE(Await(network_->SendRequestAsync([](const CO::Operations& o) { return o.RodSelectOp; }, select)).Success());
}

}  // namespace
}  // namespace EndToEnd

namespace EndToEnd {
namespace {

// The lures tab's model over the local server: equipping a lure of another
// area moves the player there, selects the lure and starts one load.
class LuresTabOverLoopback : public FishingOperations {
 protected:
  class NoRod final : public PS::IEquippedRodCardsData {
   public:
    const platform::reactive::IReadOnlyReactiveProperty<PS::RodCardPtr>& EquippedRod() const override { return rod; }
    platform::reactive::ReactiveProperty<PS::RodCardPtr> rod{nullptr};
  };
  class AllLures final : public PS::ILureCardsData {
   public:
    const PS::LureCardDictionary& Lures() const override { return lures; }
    platform::reactive::ReactiveDictionary<int16_t, PS::LureCardPtr> lures;
  };
  class NoBooking final : public PS::IUpgradeCurrencyAccountingModel {
   public:
    void OnCardUpgradedInCardMenu(const PS::LureCardData&) override {}
    void OnLureUpgradedInFishing(const PS::LureCardData&) override {}
  };
  // Both area ids are one property that stays at 1, so lure 2 of area 2 counts as lying elsewhere.
  class FirstArea final : public game::ui::IAreaSelectorDataAccess {
   public:
    const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedAreaId() const override { return area; }
    const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedLuresAndRodsAreaId() const override { return area; }
    platform::reactive::ReactiveProperty<int32_t> area{1};
  };
  // Keeps each load for the test to finish.
  class HeldLoader final : public game::services::location_loading::IScreenLocationLoaderStrategy {
   public:
    // The callback is kept and not called, so the load stays unfinished and the second equip meets
    // it still running. There is no progress object to report, hence the null.
    game::startup::ProgressStatePtr LoadLevel(int32_t levelId, std::function<void()> onComplete, bool) override {
      loads.push_back(levelId);
      completions.push_back(std::move(onComplete));
      return nullptr;
    }
    game::startup::ProgressStatePtr LoadLevelDependencies(int32_t, std::function<void()>) override { return nullptr; }
    std::vector<int32_t> loads;
    std::vector<std::function<void()>> completions;
  };

  // Two open areas; lure 1 is shown in area 1 and the player's lure 2 in area 2.
  void Begin() {
    json areas = {{"rows",
                   {{{"key", "1"}, {"values", {{"Level", 1}, {"LocationCoef", 2.0}, {"IsImplemented", true}}}},
                    {{"key", "2"}, {"values", {{"Level", 1}, {"LocationCoef", 2.0}, {"IsImplemented", true}}}}}}};
    FishingOperations::Begin(true, 25, {{"LocationGSI", areas}});
    // Each pair is a lure id and its area. The same card goes into the area's list and the full
    // list, so both lookups lead to one lure.
    for (const auto& [id, area] : {std::pair<int16_t, int16_t>{1, 1}, {2, 2}}) {
      balancing_->AddFish(id, area);
      const auto card = PS::testing::MakeLureCard(id, 1, {}, area);
      areaLures_->Of(area).Set(id, card);
      allLures_->lures.Set(id, card);
    }
    equipped_->Lure.SetValue(allLures_->lures.At(1));
    auto player = std::make_shared<PS::PlayerStateModel>(inventory_, std::make_shared<NoRod>(), equipped_);
    auto equipment = std::make_shared<GF::CardEquipmentModel>(equipped_, allLures_,
                                                              std::make_shared<GF::CardEquipmentNetworkHandler>(network_));
    // This model_ hides the fishing model of the same name, which the base Begin also built; each
    // TearDown releases its own.
    model_ = std::make_shared<game::features::cards_menu::LureMenuModel>(
        std::make_shared<game::ui::CardMenuSharedData>(), data_, std::make_shared<PS::testing::FakeCardsUpgradeSystem>(), areaLures_,
        equipped_, player, inventory_, std::make_shared<PS::ItemConsts>(appEvents_, balancing_), std::make_shared<NoBooking>(),
        equipment, std::make_shared<FirstArea>(), std::make_shared<game::networking::LocationNetworkOperations>(network_), loader_);
  }
  void TearDown() override {
    model_.reset();
    FishingOperations::TearDown();
  }

  std::shared_ptr<PS::testing::FakeLocationLureCardsData> areaLures_ = std::make_shared<PS::testing::FakeLocationLureCardsData>();
  std::shared_ptr<PS::testing::FakeEquippedLureCardsData> equipped_ = std::make_shared<PS::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<AllLures> allLures_ = std::make_shared<AllLures>();
  std::shared_ptr<game::features::cards_menu::LureMenuData> data_ = std::make_shared<game::features::cards_menu::LureMenuData>();
  std::shared_ptr<HeldLoader> loader_ = std::make_shared<HeldLoader>();
  std::shared_ptr<game::features::cards_menu::LureMenuModel> model_;
};

TEST_F(LuresTabOverLoopback, ALureOfAnotherAreaMovesThePlayerSelectsItAndStartsOneLoad) {
  Begin();
  model_->SetRequestedItemId(int16_t{2});
  Await(model_->InitialiseAsync(std::nullopt));
  ASSERT_EQ(data_->Location(), 2) << "the tab opens on the requested lure's area";
  int closed = 0;
  const auto subscription = model_->OnCloseMenu.Add([&] { ++closed; });

  Await(model_->EquipLureAsync(allLures_->lures.At(2)));
  EXPECT_EQ(Api().ReceivedCount(OpCode::LocationChange), 1);
  EXPECT_EQ(Api().ReceivedCount(OpCode::LureSelect), 1);
  EXPECT_EQ(loader_->loads, std::vector<int32_t>{2}) << "one load of the new area";
  EXPECT_EQ(closed, 1);
  const LocalServer::PlayerState player = Player();
  // For these items the count is an id and not a quantity: area 2, lure 2. LocationLure is keyed
  // by the area and holds the lure last chosen there.
  EXPECT_EQ(HeldCount(player, Enums::Personal, static_cast<int16_t>(PS::PersonalItemType::CurrentLocation)), 2);
  EXPECT_EQ(HeldCount(player, Enums::Personal, static_cast<int16_t>(PS::PersonalItemType::SelectedLure)), 2);
  EXPECT_EQ(HeldCount(player, Enums::LocationLure, 2), 2) << "the area's last lure";

  // A second equip while the load runs asks for the area again, but the
  // lure is the area's last by now and no second load starts.
  Await(model_->EquipLureAsync(allLures_->lures.At(2)));
  EXPECT_EQ(Api().ReceivedCount(OpCode::LureSelect), 1);
  EXPECT_EQ(loader_->loads.size(), 1u);
  // Disposed before closed goes out of scope, since the callback refers to it and model_ lives on
  // until TearDown.
  subscription->Dispose();
}

}  // namespace
}  // namespace EndToEnd
