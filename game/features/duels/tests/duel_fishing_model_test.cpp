// The duel's fishing model over scripted server replies: what its casts,
// sonar readings and pulls send, how a cast's refusals end, what a pull
// credits to the player's side, and when the provider hands it out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/duels/fishing/duel_fishing_handler.h"
#include "game/features/duels/fishing/duel_fishing_model.h"
#include "game/features/duels/points/simple_points_processor.h"
#include "game/features/duels/tests/duels_fixture.h"
#include "game/fishing/radar/radar_result.h"
#include "game/fishing/round/fishing_model.h"
#include "game/networking/api_protocol.h"
#include "game/networking/testing/scripted_network.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/boosters.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/rod_cards.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/engine/frame_driver.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/fishing_records.h"

namespace game::features::duels {
namespace {

namespace ps = game::player_state;
namespace sm = game::state_machine;
namespace RAR = ::Common::Protocol::RequestAndResponse;
namespace Data = ::Common::Protocol::Data;
using Code = ::Common::Protocol::CustomErrorCode;
using DuelStateEnum = ::Common::Base::Types::Enums::DuelStateEnum;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;
using networking::testing::ScriptedNetwork;
using ps::FishRadarStats;
using ps::FishRewards;
using ps::FishStats;
using ps::testing::Booster;
template <class T = void>
using Task = platform::async::Task<T>;

// Hands each id straight back, so the state model gets a working best-fish dependency with no
// stored records behind it.
class NoBestFish final : public ps::IBestFishIds {
 public:
  int16_t RecordFishId(int16_t fishId) const override { return fishId; }
};

// Answers every pull from its fields, sending nothing.
class FixedPullHandler final : public DuelFishingHandler {
 public:
  // The base gets a null network and RodPull is the one operation replaced here, so a model built
  // on this handler is meant for pulls, not casts.
  FixedPullHandler() : DuelFishingHandler(nullptr) {}
  // The arguments are ignored and the task is already complete when returned, so whatever was last
  // put in `pull` is the answer.
  Task<Pull> RodPull(bool, int64_t, double, int32_t) override { return Task<Pull>::FromResult(pull); }
  Pull pull;
};

// Field order matters in this positional list: points come first and stars third. The 9 and the 0
// are fixed, and the tests expect to find them unchanged in the FishRewards that the model
// returns.
Data::FishRewardsDTO Rewards(double points, uint8_t stars = 1) { return {points, 9, stars, 0, std::nullopt}; }

// A Simple duel on lure 7, started, with rod 5 equipped, the radar's last
// result at 0.75 and every booster type known, none active.
class DuelFishingModelTest : public testing::DuelsTest {
 protected:
  // The order matters: the duel is built over player and bot, StartSimpleDuel needs the duel, and
  // MakeModel captures state, duel, boosters, radar and rod as they stand, so it comes last.
  void SetUp() override {
    DuelsTest::SetUp();
    Build();
    duel = std::make_shared<ps::DuelStateModel>(player, bot, std::make_shared<ps::testing::FakeGameRulesBalancing>());
    StartSimpleDuel();
    duel->DuelId = 41;
    duel->CurrentDuelState.SetValue(DuelStateEnum::Started);
    // A frame is run after the duel state changes and before anything depends on it; the tests
    // that change the state later do the same.
    engine.Step();
    // The entries exist but are inactive, which differs from having no entry at all: with the map
    // empty, a cast asks the server to reset the sonar.
    for (const auto type : {ps::BoosterTypeEnum::Weight, ps::BoosterTypeEnum::Chance, ps::BoosterTypeEnum::Speed,
                            ps::BoosterTypeEnum::Sonar, ps::BoosterTypeEnum::Luck}) {
      boosters->boosters[type] = std::make_shared<ps::BoosterData>(Booster(type, false));
    }
    rod->Rod.SetValue(ps::testing::MakeRodCard(5));
    radar->SetProbabilityResult({0.75f, fishing::radar::RadarResultType::Great});
    state = std::make_shared<ps::FishingStateModel>(MakeInventory(), rod, std::make_shared<ps::testing::FakeGameRulesBalancing>(),
                                                    std::make_shared<ps::testing::FakeFishingResultBalancingProvider>(),
                                                    std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
    // The handlers capture the fixture and the counters keep adding up, so a test that loops over
    // cases clears the ones it checks at the top of each pass.
    state->FishEscaped += [this] { ++escaped; };
    state->FishReceived += [this] { ++received; };
    state->EndFishingRequestProcessed += [this](bool successful) { ended.push_back(successful); };
    model = MakeModel(std::make_shared<DuelFishingHandler>(network.Network()));
  }
  // Releases from the user down to what it uses: the model holds the state, and the state holds
  // the inventory. The base fixture goes last because the model also refers to its player and bot.
  void TearDown() override {
    model.reset();
    state.reset();
    inventory_.reset();
    DuelsTest::TearDown();
  }

  // May be called again to swap the handler: the new model shares the same state, duel and
  // boosters, so values set on those before or after the call still apply.
  std::shared_ptr<DuelFishingModel> MakeModel(std::shared_ptr<DuelFishingHandler> handler) {
    return std::make_shared<DuelFishingModel>(std::move(handler), state, duel, boosters, radar, network.Network(), rod, player,
                                              bot);
  }
  // Both sides' points anew, the player on the duel's one lure.
  void StartSimpleDuel() {
    // DuelType is set before InitializePoints, and Caught() later reads the points as a
    // SimplePointsProcessor. With 7 the single lure on offer, casts carry it without any
    // SelectLure call.
    player->Reset();
    bot->Reset();
    duel->DuelType = DuelType::Simple;
    duel->InitializePoints();
    duel->AvailableLures = std::vector<int16_t>{7};
    duel->UpdateAvailableLures();
  }
  void SetActive(ps::BoosterTypeEnum type) { boosters->boosters[type] = std::make_shared<ps::BoosterData>(Booster(type, true)); }

  // Steps frames until the task is done, with a bound so a stuck task cannot hang the test. A
  // failed task throws from Result(), so calls expected to fail are stepped by hand instead.
  template <class T>
  T Run(Task<T> task) {
    engine.StepUntil([&] { return task.IsCompleted(); }, 100);
    return task.Result();
  }
  // Copies the entries out, so a test can compare the whole list with == and an extra or missing
  // catch fails as well as a wrong one. It requires points initialised for a Simple duel.
  std::vector<PointsEntry> Caught() const {
    const auto& caught = player->GetPointsAs<SimplePointsProcessor>()->CaughtFishes();
    return {caught.begin(), caught.end()};
  }
  // Google Test's ASSERT macros need a void function, so the checks here are EXPECTs. The result
  // is a reference rather than a copy; the tests finish reading it before sending anything else.
  template <class TRequest>
  const TRequest& LastRequest() {
    const auto& requests = network.Requests();
    EXPECT_FALSE(requests.empty());
    const auto* request = requests.back().TryGet<TRequest>();
    EXPECT_TRUE(request);
    return *request;
  }
  // The leading 7 is the fish's item id, a separate number from the duel's lure 7. The values are
  // distinct enough to show a swapped field once they reach FishStats in another order.
  static std::shared_ptr<Data::FishStatsDTO> HookedFish() {
    return std::make_shared<Data::FishStatsDTO>(Data::FishStatsDTO{7, 300, 40, 12.5, true, 0.25, 33, 0.6});
  }

  // Declared ahead of the fixture's other members so that it is destroyed after them; the
  // inventory keeps a pointer to its main thread.
  platform::engine::FrameDriver engine;
  // Must stay above `network`, whose initialiser takes this log.
  std::shared_ptr<networking::testing::EventLog> sent = std::make_shared<networking::testing::EventLog>();
  ScriptedNetwork network{sent};
  std::shared_ptr<ps::DuelStateModel> duel;
  std::shared_ptr<ps::testing::FakeBoostersService> boosters = std::make_shared<ps::testing::FakeBoostersService>();
  std::shared_ptr<ps::SettableEquippedRodCardsData> rod = std::make_shared<ps::SettableEquippedRodCardsData>();
  std::shared_ptr<fishing::radar::RadarResultData> radar = std::make_shared<fishing::radar::RadarResultData>();
  std::shared_ptr<ps::FishingStateModel> state;
  std::shared_ptr<DuelFishingModel> model;
  int escaped = 0;
  int received = 0;
  std::vector<bool> ended;

 private:
  std::shared_ptr<ps::UserInventory> MakeInventory() {
    auto balancing = std::make_shared<ps::testing::FakeGameBalancingProvider>();
    auto appEvents = std::make_shared<startup::AppEventsData>();
    // The main thread runner is passed with an empty owner, so the pointer does not keep the
    // engine alive and the engine must outlive the inventory. The inventory and its validator's
    // ItemConsts share one balancing provider and one AppEventsData.
    inventory_ = std::make_shared<ps::UserInventory>(
        std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
        std::make_shared<ps::CustomFishValidator>(std::make_shared<ps::ItemConsts>(appEvents, balancing)), appEvents,
        std::make_shared<platform::async::CancellationTokenSource>(),
        std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
    return inventory_;
  }
  std::shared_ptr<ps::UserInventory> inventory_;
};

// Each case passes the opposite of the ResetSonar it expects, so a model that merely forwarded the
// argument would fail both. The case that empties the booster map runs last because nothing
// refills the map within the test.
TEST_F(DuelFishingModelTest, ACastSendsTheDuelsLureAndRadarResultAndKeepsTheThrowId) {
  struct Case {
    const char* name;
    bool sonarKnown;
    bool resetSonar;
  };
  for (const Case& c : {Case{"every booster type known", true, false}, Case{"before the boosters are known", false, true}}) {
    SCOPED_TRACE(c.name);
    if (!c.sonarKnown) boosters->boosters.clear();
    received = 0;
    logWriter->Clear();
    RAR::DuelRodThrowResponse thrown;
    thrown.ThrowId = 9001;
    thrown.FishStatsDTO = HookedFish();
    network.Push(ScriptedNetwork::Ok(thrown));
    // The argument is the ordinary round's wish; the duel decides.
    const FishStats stats = Run(model->CastRodAsync(!c.resetSonar, false));

    // The reply's fields are reordered on the way: 33, seventh in the record, becomes third here,
    // and the 0 and 1 before the final 0.6 have no counterpart in the reply.
    EXPECT_EQ(stats, (FishStats{7, 300, 33, 40, 12.5, true, 0.25, 0, 1, 0.6}));
    EXPECT_EQ(duel->ThrowId, 9001);
    EXPECT_EQ(state->FishData.ItemId, 7);
    // The stats keep 12.5 while the state holds a whole number. Halves go to the even neighbour,
    // so 12.5 becomes 12, and elsewhere in these tests 13.5 becomes 14.
    EXPECT_EQ(state->FishData.Points, 12);
    EXPECT_EQ(received, 1);
    const auto& request = LastRequest<RAR::DuelRodThrowRequest>();
    EXPECT_EQ(request.DuelId, 41);
    EXPECT_EQ(request.LureId, 7);
    EXPECT_EQ(request.BaitRadarBonusId, 0);
    EXPECT_EQ(request.ResetSonar, c.resetSonar);
    // This is the 0.75 that SetUp put in the radar result; the cast itself is given no
    // probability.
    EXPECT_FLOAT_EQ(request.LureProbability, 0.75f);
    // The expected line is built from the state after the cast, so it matches only if the state
    // was logged with the new fish already in it. Other info lines may surround it.
    const auto infos = logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "[FishingStateModel] " + state->ToString()), infos.end());
  }

  // The count is taken first because the earlier casts have already sent requests. No frame is
  // stepped before the completion check, so the retry has to return a finished task.
  const size_t sends = network.Requests().size();
  auto retry = model->CastRodRetryAsync(true);
  EXPECT_TRUE(retry.IsCompleted()) << "a duel's retry asks the server nothing";
  EXPECT_EQ(network.Requests().size(), sends);
}

// `throwException` is what the caller asks for and `thrown` is what should happen. They differ for
// the first two codes, which end quietly with empty stats even though the caller asked for a
// throw.
TEST_F(DuelFishingModelTest, ACastsRefusalsEndAsTheDuelsRulesSay) {
  struct Case {
    const char* name;
    ScriptedNetwork::Answer answer;
    bool throwException;
    bool thrown;
    bool cancelRequested;
    bool sonarOff;
    std::vector<std::string> errors;
  };
  // The last case scripts no debug message, and the log line then shows the code's name in its
  // place.
  const Case cases[] = {
      {"the duel is over on the server", ScriptedNetwork::Code(Code::DuelRodThrowAfterDuelFinished, "late"), true, false, true,
       false, {}},
      {"the sonar is off on the server", ScriptedNetwork::Code(Code::SonarIsNotActivated), true, false, false, true, {}},
      {"another code, kept", ScriptedNetwork::Code(Code::DuelRodThrowFailed, "no lure"), false, false, false, false,
       {"[DuelFishingModel] DuelRodThrowOperation Fail! return code: DuelRodThrowFailed, debug message: no lure"}},
      {"another code, thrown", ScriptedNetwork::Code(Code::DuelNotFound), true, true, false, false,
       {"[DuelFishingModel] DuelRodThrowOperation Fail! return code: DuelNotFound, debug message: DuelNotFound"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logWriter->Clear();
    received = 0;
    // Every value is primed away from its reset result: throw 5, tension 0.6, health 4 of 10. A
    // refusal that touches too much, or a reset that does too little, therefore shows in the
    // checks below.
    duel->ThrowId = 5;
    state->SonarCancelRequested = false;
    state->SonarIsActive = true;
    state->SetTensionBar(0.6f);
    state->FishData.TotalHealth = 10;
    state->FishData.Health = 4;
    network.Push(c.answer);
    auto cast = model->CastRodAsync(false, c.throwException);
    engine.StepUntil([&] { return cast.IsCompleted(); }, 100);
    ASSERT_TRUE(cast.IsCompleted());
    if (c.thrown)
      EXPECT_THROW(cast.Result(), OperationException);
    else
      EXPECT_EQ(cast.Result(), FishStats{});
    // The two quiet refusals leave different marks: the finished duel requests a sonar cancel and
    // keeps the sonar active, while the inactive sonar is switched off without a cancel request.
    EXPECT_EQ(state->SonarCancelRequested, c.cancelRequested);
    EXPECT_EQ(state->SonarIsActive, !c.sonarOff);
    // The sonar refusal starts the fight over: bars empty, the fish whole.
    EXPECT_EQ(state->TensionBar(), c.sonarOff ? 0.0f : 0.6f);
    EXPECT_EQ(state->FishData.Health, c.sonarOff ? 10.0f : 4.0f);
    EXPECT_EQ(Errors(), c.errors);
    EXPECT_EQ(duel->ThrowId, 5) << "a refused cast has no throw";
    EXPECT_EQ(received, 0);
  }
}

// Covers failures that carry no refusal code: the flag decides between a throw and empty stats,
// but the error is logged either way.
TEST_F(DuelFishingModelTest, ACastFailingOtherwiseIsLoggedAndThrownOnlyWhenAsked) {
  for (const bool throwException : {false, true}) {
    SCOPED_TRACE(throwException);
    logWriter->Clear();
    // A reply without the fish it must carry does not decode.
    network.Push(ScriptedNetwork::Ok(RAR::RodPullResponse{}));
    auto cast = model->CastRodAsync(false, throwException);
    engine.StepUntil([&] { return cast.IsCompleted(); }, 100);
    ASSERT_TRUE(cast.IsCompleted());
    if (throwException)
      EXPECT_ANY_THROW(cast.Result());
    else
      EXPECT_EQ(cast.Result(), FishStats{});
    const auto errors = Errors();
    ASSERT_FALSE(errors.empty());
    // rfind with position 0 tests for a prefix; the text after it comes from the decoding failure
    // and is not pinned down. The last error is used because others may precede it.
    EXPECT_EQ(errors.back().rfind("[DuelFishingModel] DuelRodThrowOperation Fail! error: ", 0), 0u) << errors.back();
    EXPECT_FALSE(state->SonarCancelRequested);
  }
}

// The lure goes out when the duel is in LureSelected or Started and a lure is chosen. Otherwise
// the field stays empty, and IsDuel() on the request follows from that.
TEST_F(DuelFishingModelTest, TheSonarAsksWithTheDuelsLureOnlyInADuel) {
  struct Case {
    const char* name;
    DuelStateEnum duelState;
    int16_t selected;
    double points;
    std::optional<int16_t> lure;
    int32_t shown;
  };
  const Case cases[] = {
      {"in a started duel", DuelStateEnum::Started, 7, 12.5, 7, 12},
      {"with the lure chosen", DuelStateEnum::LureSelected, 7, 13.5, 7, 14},
      {"before the lure is chosen", DuelStateEnum::Init, 7, 12.5, std::nullopt, 12},
      {"after the duel", DuelStateEnum::Finished, 7, 12.5, std::nullopt, 12},
      {"in a duel without a lure", DuelStateEnum::Started, 0, 12.5, std::nullopt, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    duel->CurrentDuelState.SetValue(c.duelState);
    engine.Step();
    // A selection of 0 means no lure, so the request omits the field rather than sending 0.
    player->SelectLure(c.selected);
    network.Push(ScriptedNetwork::Ok(RAR::UserSonarInfoGetResponse{{}, 9, c.points}));
    // The reading's points are rounded like a fish's: 12.5 shows as 12 and 13.5 as 14.
    EXPECT_EQ(Run(model->CastSonarAsync(true, 0.4f, false)), (FishRadarStats{9, c.shown}));
    const auto& request = LastRequest<RAR::UserSonarInfoGetRequest>();
    EXPECT_EQ(request.LureId, c.lure);
    EXPECT_EQ(request.IsDuel(), c.lure.has_value());
    EXPECT_TRUE(request.IsNextFish);
    EXPECT_EQ(request.BaitRadarBonusStorageId, 0);
    EXPECT_FLOAT_EQ(request.LureProbability, 0.4f);
  }

  // Not asked to throw, a refused reading still throws.
  network.Push(ScriptedNetwork::Code(Code::UserSonarInfoGetFailed));
  // The same false makes a refused cast end in empty stats, but a caller of the sonar must be
  // ready for an OperationException.
  auto refused = model->CastSonarAsync(false, 0.4f, false);
  engine.StepUntil([&] { return refused.IsCompleted(); }, 100);
  EXPECT_THROW(refused.Result(), OperationException);
}

TEST_F(DuelFishingModelTest, ALandedFishIsCreditedWithItsRoundedPointsAndTheActiveBoosters) {
  SetActive(ps::BoosterTypeEnum::Speed);
  SetActive(ps::BoosterTypeEnum::Luck);
  // Marked on, but none owned: not active.
  boosters->boosters[ps::BoosterTypeEnum::Chance] =
      std::make_shared<ps::BoosterData>("Chance", ps::BoosterTypeEnum::Chance, 2, 0, std::optional(1));
  struct Case {
    double points;
    std::optional<double> botPoints;
    int32_t credited;
    double expected;
  };
  for (const Case& c : {Case{12.5, 30.5, 12, 30.5}, Case{13.5, std::nullopt, 14, 0}}) {
    SCOPED_TRACE(c.points);
    // Fresh points for each case keep the first catch out of the second, so one entry and a total
    // equal to that entry can be expected.
    StartSimpleDuel();
    // Primed with 99 so that a reply without bot points can be seen to set 0 rather than leave the
    // old value.
    bot->ExpectedPoints = 99;
    // No cast runs here, so the test fills in what the pull reads: the throw id, the fish, the
    // combo and the power moves.
    duel->ThrowId = 9001;
    state->FishData.ItemId = 7;
    state->ComboBonus = 3;
    state->PowerMoveActivations = 2;
    RAR::DuelRodPullResponse pulled;
    pulled.FishRewardsDTO = std::make_shared<Data::FishRewardsDTO>(Rewards(c.points));
    pulled.BotFishPoints = c.botPoints;
    network.Push(ScriptedNetwork::Ok(pulled));
    ended.clear();
    const FishRewards rewards = Run(model->PullRodAsync(true, false));

    // The returned rewards keep the exact points, 12.5 or 13.5, while the state, the entry and the
    // total below use the rounded 12 or 14.
    EXPECT_EQ(rewards, (FishRewards{c.points, 9, 1, 0, std::nullopt}));
    const auto& request = LastRequest<RAR::DuelRodPullRequest>();
    EXPECT_TRUE(request.IsCompleted);
    EXPECT_EQ(request.ThrowId, 9001);
    EXPECT_DOUBLE_EQ(request.Combo, 3.0);
    EXPECT_EQ(request.PowerMoveCount, 2);
    EXPECT_EQ(state->FishData.Points, c.credited);
    EXPECT_EQ(ended, std::vector<bool>{true});
    EXPECT_TRUE(state->FishDataGot && state->PullReported);
    EXPECT_DOUBLE_EQ(bot->ExpectedPoints, c.expected);
    // The entry records fish 7, caught with rod 5. The booster argument is a bit set: 4 | 16 = 20
    // holds the two active boosters, so counting the unowned Chance would change the value and
    // fail the comparison.
    PointsEntry entry(7, 5, c.credited, static_cast<BoosterTypeEnum>(4 | 16), true);
    entry.Count = 1;
    entry.Best = true;
    EXPECT_EQ(Caught(), std::vector<PointsEntry>{entry});
    EXPECT_EQ(player->TotalPoints(), c.credited);
  }
}

// A duel pull's reply must carry a rewards record to decode, so this case is fed through the
// handler instead of the scripted network.
TEST_F(DuelFishingModelTest, ALandedFishWithoutARewardsRecordIsCreditedWithNoPoints) {
  auto handler = std::make_shared<FixedPullHandler>();
  // The second value is the bot's points, which still reach ExpectedPoints when the rewards are
  // empty.
  handler->pull = {FishRewards{}, 21.0};
  model = MakeModel(handler);
  state->FishData.ItemId = 7;
  EXPECT_EQ(Run(model->PullRodAsync(true, false)), FishRewards{});
  // Unlike the catch worth 12 or 14 points, this one with 0 is counted but Best is left at its
  // default.
  PointsEntry entry(7, 5, 0, BoosterTypeEnum::None, true);
  entry.Count = 1;
  EXPECT_EQ(Caught(), std::vector<PointsEntry>{entry});
  EXPECT_DOUBLE_EQ(bot->ExpectedPoints, 21.0);
  EXPECT_TRUE(state->FishDataGot && state->PullReported);
}

// The pull reports a landed fish, yet a failure turns it into an escape: nothing is credited and
// the bot's expectation stays at 8. The call throws even though its last argument is false.
TEST_F(DuelFishingModelTest, AFailedPullEscapesOnceAndIsAlwaysThrown) {
  struct Case {
    const char* name;
    ScriptedNetwork::Answer answer;
  };
  const Case cases[] = {
      {"refused after the duel", ScriptedNetwork::Code(Code::DuelRodPullAfterDuelFinished)},
      // The rewards record is required of a duel pull's reply.
      {"a reply that does not decode", ScriptedNetwork::Ok(RAR::RodPullResponse{})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logWriter->Clear();
    escaped = 0;
    ended.clear();
    bot->ExpectedPoints = 8;
    state->FishData.ItemId = 7;
    network.Push(c.answer);
    auto pull = model->PullRodAsync(true, false);
    engine.StepUntil([&] { return pull.IsCompleted(); }, 100);
    ASSERT_TRUE(pull.IsCompleted());
    EXPECT_ANY_THROW(pull.Result());
    EXPECT_EQ(escaped, 1);
    // Both flags are set on failure too, just as after a pull that succeeds.
    EXPECT_TRUE(state->FishDataGot && state->PullReported);
    EXPECT_TRUE(ended.empty()) << "the round's end is not announced";
    EXPECT_TRUE(Caught().empty());
    EXPECT_DOUBLE_EQ(bot->ExpectedPoints, 8);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("[DuelFishingModel] DuelRodPullOperation Fail! error: ", 0), 0u) << errors[0];
  }
}

// The rewards are returned and their stars become the item level, 2 here, but the bot's 55 is
// dropped and ExpectedPoints stays at 8. Unlike a failed pull, this one does announce the round's
// end, with false.
TEST_F(DuelFishingModelTest, AnEscapedFishTakesItsRewardsButCreditsNothing) {
  bot->ExpectedPoints = 8;
  state->FishData.ItemId = 7;
  RAR::DuelRodPullResponse pulled;
  pulled.FishRewardsDTO = std::make_shared<Data::FishRewardsDTO>(Rewards(40, 2));
  pulled.BotFishPoints = 55;
  network.Push(ScriptedNetwork::Ok(pulled));
  EXPECT_EQ(Run(model->PullRodAsync(false, true)), (FishRewards{40, 9, 2, 0, std::nullopt}));
  EXPECT_FALSE(LastRequest<RAR::DuelRodPullRequest>().IsCompleted);
  EXPECT_EQ(escaped, 1);
  EXPECT_EQ(ended, std::vector<bool>{false});
  EXPECT_EQ(state->FishData.CurrentItemLevel, 2);
  EXPECT_TRUE(Caught().empty());
  EXPECT_DOUBLE_EQ(bot->ExpectedPoints, 8);
  EXPECT_TRUE(state->FishDataGot && state->PullReported);
}

TEST_F(DuelFishingModelTest, TheProviderHandsItOutOnlyInADuel) {
  // The ordinary model can do without its first three dependencies because the test compares which
  // object is handed out and calls nothing on it.
  auto regular = std::make_shared<fishing::FishingModel>(nullptr, nullptr, nullptr, state, radar);
  fishing::FishingModelProvider provider({regular, model}, std::make_shared<fishing::FishingModelTypeSelector>(duel));
  struct Case {
    DuelStateEnum duelState;
    bool inDuel;
  };
  // Locked still counts as being in a duel, while Init and Finished do not; the value-initialised
  // state covers a duel state that was never set.
  for (const Case& c : {Case{DuelStateEnum{}, false}, Case{DuelStateEnum::Init, false}, Case{DuelStateEnum::LureSelected, true},
                        Case{DuelStateEnum::Started, true}, Case{DuelStateEnum::Locked, true},
                        Case{DuelStateEnum::Finished, false}}) {
    SCOPED_TRACE(static_cast<int>(c.duelState));
    duel->CurrentDuelState.SetValue(c.duelState);
    engine.Step();
    // Both branches are cast to the shared interface because a conditional expression needs one
    // common type.
    const std::shared_ptr<sm::IFishingModel> expected =
        c.inDuel ? std::static_pointer_cast<sm::IFishingModel>(model) : std::static_pointer_cast<sm::IFishingModel>(regular);
    EXPECT_EQ(provider.GetFishingModel(), expected);
  }
}

}  // namespace
}  // namespace game::features::duels
