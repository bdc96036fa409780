// The fishing model's choice of handler and its outcomes in the round's
// state, the provider's kinds, the networking handler's requests and
// replies, and the fish records' conversions.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/fishing/round/fishing_model.h"
#include "game/fishing/round/networking_fishing_handler.h"
#include "game/networking/testing/scripted_network.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/testing/player_state_test.h"
#include "game/fishing/radar/radar_result.h"
#include "libs/protocol_client/operation_exception.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::fishing {
namespace {

namespace ps = game::player_state;
namespace sm = game::state_machine;
using ps::FishRadarStats;
using ps::FishRewards;
using ps::FishStats;
using Code = Common::Protocol::CustomErrorCode;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<Code>;
// The default argument lets Task<> stand for an operation that returns nothing.
template <class T = void>
using Task = platform::async::Task<T>;

// Answers every call from its fields and writes it to the shared log; a set
// failure fails every operation but the handler choice.
class FakeHandler final : public IFishingHandler {
 public:
  // The log is kept by reference and shared between handlers, so it must outlive them.
  FakeHandler(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  // Not noted in the log, so the expected call lists hold operations only and do not depend on how
  // often a handler is asked.
  Task<bool> CanHandleFish(int32_t) override { return Task<bool>::FromResult(Handles); }
  Task<FishStats> GetFish(int32_t count, float probability, bool resetSonar) override {
    // std::to_string writes a bool as 0 or 1 and a float with six decimals, so 0.75 and true
    // become "0.750000 1" in the expected strings.
    Note("GetFish " + std::to_string(count) + " " + std::to_string(probability) + " " + std::to_string(resetSonar));
    // The call is noted before the failure is looked at, so a failing call still shows in the log.
    // The error travels inside the task and is not thrown at the call itself.
    return failure ? Task<FishStats>::FromException(failure) : Task<FishStats>::FromResult(Stats);
  }
  Task<> RodThrowRetry() override {
    Note("RodThrowRetry");
    return failure ? Task<>::FromException(failure) : Task<>::CompletedTask();
  }
  Task<FishRewards> RodPull(int32_t count, bool isCompleted, double combo, int32_t powerMoves, float) override {
    Note("RodPull " + std::to_string(count) + " " + std::to_string(isCompleted) + " " + std::to_string(combo) + " " +
         std::to_string(powerMoves));
    return failure ? Task<FishRewards>::FromException(failure) : Task<FishRewards>::FromResult(Rewards);
  }
  Task<> ReportRodPull(int32_t count, bool, int32_t, double, float) override {
    Note("ReportRodPull " + std::to_string(count));
    // The report's own failure takes precedence, which lets a test have the pull succeed and only
    // its report fail.
    auto error = reportFailure ? reportFailure : failure;
    return error ? Task<>::FromException(error) : Task<>::CompletedTask();
  }
  Task<FishRadarStats> GetFishSonar(int32_t count, bool isNextFish, float probability) override {
    Note("GetFishSonar " + std::to_string(count) + " " + std::to_string(isNextFish) + " " + std::to_string(probability));
    return failure ? Task<FishRadarStats>::FromException(failure) : Task<FishRadarStats>::FromResult(Sonar);
  }

  // A handler claims nothing until a test says so, which is how the case without a willing handler
  // is set up.
  bool Handles = false;
  // These values differ from a default FishStats, so a real answer cannot be mistaken for the
  // empty one returned after a swallowed failure.
  FishStats Stats{7, 100, 20, 50, 12.5, false, 0, 0, 0, std::nullopt};
  FishRewards Rewards{30, 9, 2, 1, std::nullopt};
  FishRadarStats Sonar{7, 12};
  std::exception_ptr failure;
  std::exception_ptr reportFailure;

 private:
  void Note(const std::string& call) { log_.push_back(name_ + "." + call); }
  std::string name_;
  std::vector<std::string>& log_;
};

// Records each fish under its own id, so no mapping between ids gets in the way of the tests.
class NoBestFish final : public ps::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

// Builds the model over two fake handlers and a real state model, so tests can see both which
// handler was called and what the round's state became.
class FishingModelTest : public ps::testing::PlayerStateTest {
 protected:
  FishingModelTest() {
    inventory = MakeInventory();
    appEvents->OnStorageSynced.Trigger();
    state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<player_state::SettableEquippedRodCardsData>(), rules,
                                                    weights, std::make_shared<ps::TensionData>(),
                                                    std::make_shared<NoBestFish>());
    state->FishEscaped += [this] { ++escaped; };
    // The cast takes its probability from this radar result: 0.75 turns up in the GetFish call
    // although no test passes it in.
    radar->SetProbabilityResult({0.75f, radar::RadarResultType::Great});
    // The order of the two handlers matters: when both claim a count, the first one, scripted, is
    // used.
    model = std::make_shared<FishingModel>(inventory, scripted, network, state, radar);
  }
  // Lets go of the model before the state it works on, and of both before the base fixture is torn
  // down.
  ~FishingModelTest() override {
    model.reset();
    state.reset();
  }

  // Declared ahead of the handlers because their initialisers bind a reference to it, and members
  // are initialised in declaration order.
  std::vector<std::string> calls;
  std::shared_ptr<FakeHandler> scripted = std::make_shared<FakeHandler>("Scripted", calls);
  std::shared_ptr<FakeHandler> network = std::make_shared<FakeHandler>("Network", calls);
  std::shared_ptr<ps::testing::FakeGameRulesBalancing> rules = std::make_shared<ps::testing::FakeGameRulesBalancing>();
  std::shared_ptr<ps::testing::FakeFishingResultBalancingProvider> weights =
      std::make_shared<ps::testing::FakeFishingResultBalancingProvider>();
  std::shared_ptr<radar::RadarResultData> radar = std::make_shared<radar::RadarResultData>();
  // Left empty here because the state and the model need the inventory, which the constructor body
  // creates first.
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<FishingModel> model;
  int escaped = 0;
};

TEST_F(FishingModelTest, EachOperationGoesToTheHandlerThatClaimsTheCount) {
  struct Case {
    bool scripted;
    std::optional<int32_t> successes;  // none: no counter item at all
    std::string handler;
    std::string count;
  };
  // The cases without a counter must come first. The inventory is shared by all turns of the loop,
  // and once a case has stored 4 nothing takes the counter away again.
  for (const Case& c : {Case{false, std::nullopt, "Network", "0"}, Case{true, std::nullopt, "Scripted", "0"},
                        Case{true, 4, "Scripted", "4"}, Case{false, 4, "Network", "4"}}) {
    SCOPED_TRACE(c.handler + " " + c.count);
    calls.clear();
    scripted->Handles = c.scripted;
    // The network handler claims the count in all four cases, so the scripted ones show precedence
    // and not just availability.
    network->Handles = true;
    if (c.successes) inventory->SetCompletedFishing(*c.successes);
    // These values must survive the cast and the retry: they come back in the RodPull call as
    // "3.000000 2".
    state->ComboBonus = 3;
    state->PowerMoveActivations = 2;
    // Both fakes hold the same default answers, so comparing with scripted also works when network
    // replies. The call log is what tells them apart.
    EXPECT_EQ(model->CastRodAsync(true, false).Result(), scripted->Stats);
    // The sonar uses the probability it is given, 0.5, and not the radar's 0.75.
    EXPECT_EQ(model->CastSonarAsync(true, 0.5f, false).Result(), scripted->Sonar);
    model->CastRodRetryAsync(false).Result();
    EXPECT_EQ(model->PullRodAsync(true, false).Result(), scripted->Rewards);
    const std::string& h = c.handler;
    // One PullRodAsync accounts for the last two calls: the pull itself, followed by its report
    // with the same count.
    EXPECT_EQ(calls, (std::vector<std::string>{h + ".GetFish " + c.count + " 0.750000 1",
                                               h + ".GetFishSonar " + c.count + " 1 0.500000", h + ".RodThrowRetry",
                                               h + ".RodPull " + c.count + " 1 3.000000 2",
                                               h + ".ReportRodPull " + c.count}));
    EXPECT_TRUE(state->FishDataGot && state->PullReported);
  }
}

TEST_F(FishingModelTest, ACodedRefusalFailsTheRoundAndIsThrownOnlyWhenAsked) {
  network->Handles = true;
  network->failure = std::make_exception_ptr(OperationException("no bait", Code::RodThrowFailed));
  // Both turns share one state model, so the counter, the level and the flags are put back before
  // each cast.
  for (const bool throwException : {false, true}) {
    SCOPED_TRACE(throwException);
    escaped = 0;
    // A leftover from an earlier fish, which the failed cast has to clear to 0.
    state->FishData.CurrentItemLevel = 3;
    state->FishDataGot = state->PullReported = false;
    bool received = false;
    auto subscription = state->FishReceived.Add([&] { received = true; });
    auto cast = model->CastRodAsync(false, throwException);
    // Nothing steps the engine here. The fakes return finished tasks, so the cast must be complete
    // at once, and the assertion stops the test before Result is read on a pending one.
    ASSERT_TRUE(cast.IsCompleted());
    // The flag only decides how the caller learns of the refusal, by exception or by a default
    // FishStats. The changes to the state checked below are the same either way.
    if (throwException)
      EXPECT_THROW(cast.Result(), OperationException);
    else
      EXPECT_EQ(cast.Result(), FishStats{});
    EXPECT_EQ(state->FishData.CurrentItemLevel, 0);
    EXPECT_EQ(escaped, 1);
    // Both flags end up true even though the cast failed, so they cannot be read as a sign of
    // success.
    EXPECT_TRUE(state->FishDataGot && state->PullReported);
    EXPECT_FALSE(received) << "a failed cast records no fish";
  }
}

TEST_F(FishingModelTest, OtherFailuresAreLoggedNotCountedAsAnEscape) {
  // No handler claims the count.
  EXPECT_EQ(model->CastRodAsync(false, false).Result(), FishStats{});
  network->Handles = true;
  // This exception carries no protocol code, and that is what separates it from a refusal: it is
  // logged, but the fish does not count as escaped.
  network->failure = std::make_exception_ptr(platform::KeyNotFoundException("no row"));
  EXPECT_EQ(model->PullRodAsync(true, false).Result(), FishRewards{});
  EXPECT_EQ(escaped, 0);
  const auto lines = engineLog->Texts(platform::engine::LogType::Error);
  ASSERT_EQ(lines.size(), 2u);
  // Calling rfind with position 0 can match only at the very start, so this is a prefix test and
  // the rest of the line is free to vary. The count reads 0 because the inventory has no counter
  // item.
  EXPECT_EQ(lines[0].rfind("RodThrowOperation Fail! error: InvalidOperationException: No fish provider can handle cast. "
                           "Successful fishing count = 0", 0),
            0u)
      << lines[0];
  EXPECT_EQ(lines[1].rfind("RodPullOperation Fail! error: KeyNotFoundException: no row", 0), 0u) << lines[1];
  EXPECT_FALSE(state->FishDataGot) << "flags keep the values they had reached";
}

TEST_F(FishingModelTest, AFailedReportKeepsThePullsRewards) {
  network->Handles = true;
  // Only the report is made to fail; RodPull still answers with its rewards.
  network->reportFailure = std::make_exception_ptr(OperationException("late", Code::HardcodeRodPullFailed));
  bool pulledUp = false;
  auto subscription = state->FishPulledUp.Add([&] { pulledUp = true; });
  // With throwException set, the report's error reaches the caller, but by then the rewards have
  // been stored and FishPulledUp raised.
  EXPECT_THROW(model->PullRodAsync(true, true).Result(), OperationException);
  EXPECT_TRUE(pulledUp);
  EXPECT_EQ(state->FishData.GoldReward, network->Rewards.Gold);
  EXPECT_TRUE(state->FishDataGot && state->PullReported);
}

// Type can be changed between calls, which shows whether the provider asks again or remembers its
// first answer.
class FixedSelector final : public sm::IFishingModelTypeSelector {
 public:
  sm::ModelType Select() override { return Type; }
  sm::ModelType Type = sm::ModelType::Base;
};
// What counts is the interface it derives from, as the provider sorts models by that. The answers
// are finished tasks with default values.
class DuelModel final : public sm::IDuelFishingModel {
 public:
  Task<FishRadarStats> CastSonarAsync(bool, float, bool) override { return Task<FishRadarStats>::FromResult(FishRadarStats{}); }
  Task<FishStats> CastRodAsync(bool, bool) override { return Task<FishStats>::FromResult(FishStats{}); }
  Task<> CastRodRetryAsync(bool) override { return Task<>::CompletedTask(); }
  Task<FishRewards> PullRodAsync(bool, bool) override { return Task<FishRewards>::FromResult(FishRewards{}); }
};
// Implements only the general interface, so it belongs to no kind the provider knows.
class OtherModel final : public sm::IFishingModel {
 public:
  Task<FishRadarStats> CastSonarAsync(bool, float, bool) override { return Task<FishRadarStats>::FromResult(FishRadarStats{}); }
  Task<FishStats> CastRodAsync(bool, bool) override { return Task<FishStats>::FromResult(FishStats{}); }
  Task<> CastRodRetryAsync(bool) override { return Task<>::CompletedTask(); }
  Task<FishRewards> PullRodAsync(bool, bool) override { return Task<FishRewards>::FromResult(FishRewards{}); }
};

TEST_F(FishingModelTest, TheProviderHandsOutTheModelOfTheMoment) {
  auto selector = std::make_shared<FixedSelector>();
  auto duel = std::make_shared<DuelModel>();
  FishingModelProvider provider({model, duel}, selector);
  EXPECT_EQ(provider.GetFishingModel(), model);
  selector->Type = sm::ModelType::Duel;
  // The same provider now returns the other model, so the selector is consulted on each request
  // and not once at construction.
  EXPECT_EQ(provider.GetFishingModel(), duel);

  // A try block is used instead of EXPECT_THROW because the message is checked too.
  try {
    FishingModelProvider other({model, std::make_shared<OtherModel>()}, selector);
    ADD_FAILURE() << "an unknown model class is refused";
  } catch (const platform::InvalidOperationException& e) {
    // The message contains the full type name, so renaming OtherModel or moving it to another
    // namespace changes the expected text.
    EXPECT_EQ(e.Message(), "IFishingModel with type game::fishing::(anonymous namespace)::OtherModel is not supported");
  }
  // Two models of one kind are refused when the provider is built, while a missing kind is noticed
  // only when it is asked for. The selector still says Duel at that point.
  EXPECT_THROW(FishingModelProvider({model, model}, selector), platform::ArgumentException);
  FishingModelProvider onlyBase({model}, selector);
  EXPECT_THROW(onlyBase.GetFishingModel(), platform::KeyNotFoundException);
}

namespace RAR = Common::Protocol::RequestAndResponse;
namespace Data = Common::Protocol::Data;
using networking::testing::ScriptedNetwork;

class NetworkingFishingHandlerTest : public ps::testing::PlayerStateTest {
 protected:
  template <class T>
  T Run(Task<T> task) {
    // Steps the engine until the reply has been delivered. The limit of 10 keeps a task that never
    // finishes from hanging the test.
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) engine.Step();
    return task.Result();
  }

  // The three members depend on each other in this order: the network writes to the log, and the
  // handler is built on the network.
  std::shared_ptr<networking::testing::EventLog> sent = std::make_shared<networking::testing::EventLog>();
  ScriptedNetwork network{sent};
  NetworkingFishingHandler handler{network.Network()};
};

TEST_F(NetworkingFishingHandlerTest, RequestsCarryTheGivenValuesAndRepliesConvert) {
  RAR::RodThrowResponse thrown;
  // The DTO lists its values in another order than FishStats: 40 comes third and 33 seventh here,
  // while the converted stats have 33 third and 40 fourth.
  thrown.FishStatsDTO = std::make_shared<Data::FishStatsDTO>(Data::FishStatsDTO{5, 300, 40, 12.5, true, 0.25, 33, 0.6});
  // The replies are queued in the order of the calls below: the throw, two sonar requests, then
  // the pull.
  network.Push({ScriptedNetwork::Ok(thrown), ScriptedNetwork::Ok(RAR::UserSonarInfoGetResponse{{}, 9, 12.5}),
                ScriptedNetwork::Ok(RAR::UserSonarInfoGetResponse{{}, 9, 13.5}), ScriptedNetwork::Ok(RAR::RodPullResponse{})});
  // Accepts even a count of 1000 and sends nothing for it: only four requests are counted further
  // down, one for each queued reply.
  EXPECT_TRUE(Run(handler.CanHandleFish(1000)));
  const FishStats stats = Run(handler.GetFish(3, 0.4f, true));
  EXPECT_EQ(stats, (FishStats{5, 300, 33, 40, 12.5, true, 0.25, 0, 1, 0.6}));
  // Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Rounding halves up would
  // give 13 and 14, and cutting them off 12 and 13.
  EXPECT_EQ(Run(handler.GetFishSonar(3, true, 0.9f)), (FishRadarStats{9, 12}));
  EXPECT_EQ(Run(handler.GetFishSonar(3, false, 0.9f)), (FishRadarStats{9, 14}));
  EXPECT_EQ(Run(handler.RodPull(3, true, 2.5, 4, 0.4f)), FishRewards{}) << "a pull without rewards gives the default";

  const auto& requests = network.Requests();
  // Asserted, not merely expected, because the lines below index into the list up to 3.
  ASSERT_EQ(requests.size(), 4u);
  const auto* rodThrow = requests[0].TryGet<RAR::RodThrowRequest>();
  ASSERT_TRUE(rodThrow);
  EXPECT_EQ(rodThrow->BaitRadarBonusStorageId, 0);
  EXPECT_TRUE(rodThrow->ResetSonar);
  EXPECT_FLOAT_EQ(rodThrow->LureProbability, 0.4f);
  const auto* sonar = requests[1].TryGet<RAR::UserSonarInfoGetRequest>();
  ASSERT_TRUE(sonar);
  EXPECT_TRUE(sonar->IsNextFish);
  EXPECT_FALSE(sonar->LureId.has_value());
  EXPECT_FLOAT_EQ(sonar->LureProbability, 0.9f);
  // Index 3 is the pull; index 2 is the second sonar request, which is checked only through its
  // converted reply.
  const auto* pull = requests[3].TryGet<RAR::RodPullRequest>();
  ASSERT_TRUE(pull);
  EXPECT_TRUE(pull->IsCompleted);
  EXPECT_DOUBLE_EQ(pull->Combo, 2.5);
  EXPECT_EQ(pull->PowerMoveCount, 4);
}

TEST_F(NetworkingFishingHandlerTest, ACodeWithoutAMessageThrowsItUnderItsName) {
  network.Push(ScriptedNetwork::Code(Code::ThrowNotFound));
  auto pull = handler.RodPull(0, false, 0, 0, 0);
  // Stepped by hand here so that the try block holds nothing but the read of the result, where the
  // refusal comes out.
  for (int i = 0; i < 10 && !pull.IsCompleted(); ++i) engine.Step();
  try {
    pull.Result();
    ADD_FAILURE() << "the refusal is thrown";
  } catch (const OperationException& e) {
    EXPECT_EQ(e.ErrorCode(), static_cast<int16_t>(Code::ThrowNotFound));
    // The scripted reply has a code but no text, so the code's name serves as the message.
    EXPECT_EQ(e.Message(), "ThrowNotFound");
  }
}

TEST(FishRecords, ConversionsKeepWhatEachSideHolds) {
  const Data::FishStatsDTO dto{5, 300, 40, 12.5, true, 0.25, 33, 0.6};
  const FishStats stats = ps::FishExtension::ToStats(dto);
  // Neither value is among those set in the DTO; the conversion fills in 1 and 0 by itself.
  EXPECT_EQ(stats.HardcodeSchedulerId, 1);
  EXPECT_EQ(stats.AimFailProbability, 0);
  // Going back is not a full round trip: length and HP return unchanged, but the lure percent is
  // dropped.
  const auto back = ps::FishExtension::ToStatsDTO(stats);
  EXPECT_EQ(back->Lenght, 33);
  EXPECT_EQ(back->HP, 40);
  EXPECT_FALSE(back->LurePercent.has_value()) << "the lure percent stays on the client";
  const ps::Fish fish(11, stats, FishRewards{250, 3, 2, 0, 0.5});
  // Only the id inside the stats becomes 8. BestFishId keeps the 11 it was built with, and the
  // rewards are carried over.
  const ps::Fish renamed = fish.WithFishId(8);
  EXPECT_EQ(renamed.BestFishId, 11);
  EXPECT_EQ(renamed.Stats, stats.WithFishId(8));
  EXPECT_EQ(renamed.Rewards, fish.Rewards);
  EXPECT_FALSE(ps::FishExtension::ToRewardsDTO(fish.Rewards)->NewLurePercent.has_value());
}

TEST_F(FishingModelTest, TheLocationsFollowTheInventorysArea) {
  auto data = std::make_shared<ps::LocationsData>();
  Respond([] {
    Common::Protocol::Data::ChangePropertiesDTO delta;
    delta.ResourcesItemsAdded = std::vector<Common::Protocol::Data::ResourcesItemDTO>{{ps::ItemType::Personal, 3, 2}};
    return delta;
  }());
  // Built after the first reply, so the current location of 2 must be read from the inventory at
  // construction. No change has been seen yet, which leaves the previous location at 0.
  ps::LocationsModel model(data, inventory);
  EXPECT_EQ(data->CurrentLocation().Value(), 2);
  EXPECT_EQ(data->PreviousLocation(), 0);
  Respond([] {
    Common::Protocol::Data::ChangePropertiesDTO delta;
    // A changed item carries its new amount, not a difference: the location becomes 5, not 2 + 5 =
    // 7.
    delta.ResourcesItemsChanged = std::vector<Common::Protocol::Data::ResourcesItemDTO>{{ps::ItemType::Personal, 3, 5}};
    return delta;
  }());
  EXPECT_EQ(data->CurrentLocation().Value(), 5);
  // The old current value moves to previous as the new one arrives, without any call to the model.
  EXPECT_EQ(data->PreviousLocation(), 2);
}

}  // namespace
}  // namespace game::fishing
