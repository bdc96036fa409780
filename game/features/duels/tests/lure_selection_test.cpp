// Lure selection against the real duel session on scripted replies: the
// Simple slot machine and the Master card table on recording screens, the
// game clock moving with the frames, the callbacks leaving the state as the
// machine would; and the states before the duel as a container makes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/duels/states/lure_selection_mechanics_factory.h"
#include "game/features/duels/states/lure_selection_state_strategy.h"
#include "game/features/duels/states/matchmaking_state_strategy.h"
#include "game/features/duels/states/prepare_state_strategy.h"
#include "game/features/duels/tests/states_before_the_duel_fixture.h"
#include "game/player_state/duel_state_model.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"

namespace game::features::duels {
namespace {

using namespace testing;
using services::balancing::testing::ShippedRows;

// Location 2's fish, in the item table's order.
const std::vector<int16_t> LocationFish{5, 3, 8, 1};

// Found queues the server's replies and fetches an opponent, StartState makes the strategy and
// starts it, and the When helpers let frames pass until a call or a send turns up and return the
// time of it. Tests subtract two such times to check a delay, with 0.15 s of slack in most of
// them.
class LureSelection : public StatesBeforeTheDuelTest {
 protected:
  LureSelection() {
    // A Simple spin drawn at 1.99 s; ten seconds to choose in both types.
    tablesInstead["DuelConfigGSI"] =
        ShippedRows("DuelConfigGSI", {{"DuelsCountAfterFishBonusActivate", {{"Value", 5}}},
                                      {"LureSelectRotateMinTime", {{"Value", 1.99}}},
                                      {"LureSelectRotateMaxTime", {{"Value", 1.99}}}});
    std::ifstream in(std::filesystem::path(platform::test_data::TestPath("ORV_BALANCE_SOURCES")) / "DuelGSI.json");
    // The duel table is read whole from the balance sources, so its selection times are not set
    // here; SetUp checks them.
    tablesInstead["DuelGSI"] = nlohmann::json::parse(in);
    lureSettings->SelectedLureOverviewTime = 1;
    lureSettings->CountdownTimerIntroductionTime = 5;
    // The rest of the countdown is divided by this: with 10 seconds left, 10 / 2 = 5 is the
    // longest a pick can still wait.
    lureSettings->CountdownReductionFraction = 2;
    lureSettings->CountdownReductionRandomMinimum = 1;
  }
  void SetUp() override {
    StatesBeforeTheDuelTest::SetUp();
    // The delays expected below are counted from these ten seconds. A changed balance table stops
    // the test here instead of failing on a puzzling time later.
    ASSERT_EQ(Facade()->GetLureSelectTime(DuelType::Simple), 10);
    ASSERT_EQ(Facade()->GetLureSelectTime(DuelType::Master), 10);
    InLocation(LocationFish);
  }
  // An opponent found for a duel of `type`; the server then offers
  // `offered` and answers the pick with `selected`.
  void Found(DuelType type, std::vector<int16_t> offered, Answer selected) {
    duel->DuelType = type;
    // The replies are used up in this order: the opponent by the fetch below, the offered lures
    // and the answer to the pick by the state once it runs. The namespace is spelled out because
    // this method hides the free function of the same name.
    scripted.Push({testing::Found(), Lures(std::move(offered)), std::move(selected)});
    ASSERT_TRUE(Drive(manager->FetchOpponentDataAsync()));
    // Drops what the fetch logged, so that Sends() begins with the state's own requests.
    log->clear();
  }
  void StartState() {
    const auto factory = std::make_shared<LureSelectionMechanicsFactory>(lureSettings, matchmakingScreen, scene, routines, duel, cards,
                                                                         itemConsts, manager, playerState, Facade(), simpleScreen,
                                                                         masterScreen);
    // A new strategy is made on each call, so one test can play several duels in a row.
    strategy = std::make_shared<LureSelectionStateStrategy>(duel, routines, std::make_shared<StillDuelInterface>(), factory);
    // As the machine does: a callback leaves the state at once.
    const auto leave = [this](const char* name) {
      return platform::Action([this, name] {
        // The name is recorded before Exit runs, which is why "StartDuel" comes ahead of the
        // screen's "Hide" in the recorded calls.
        calls->push_back(name);
        strategy->Exit();
      });
    };
    strategy->Start(std::make_shared<LureSelectionStateCallbacks>(leave("StartDuel"), leave("LureSelectionFailed")));
  }
  // A call recorded earlier counts too, so a test that repeats a duel has to clear `calls` first.
  // When the time runs out the expectation fails, but the test goes on with the current time.
  double WhenCalled(const std::string& call, double within = 20) {
    EXPECT_TRUE(PassUntil([&] { return Called(call); }, within)) << call;
    return Now();
  }
  double WhenSent(const std::string& send, double within = 20) {
    const auto sent = [&] {
      const Strings sends = Sends();
      return std::find(sends.begin(), sends.end(), send) != sends.end();
    };
    EXPECT_TRUE(PassUntil(sent, within)) << send;
    return Now();
  }
  // Reads the last request only. The -1 for a request that is no pick stays apart from 0, which a
  // Simple duel really sends.
  int16_t SentLure() const {
    const auto* request = scripted.Requests().back().TryGet<RAR::DuelLureSelectRequest>();
    return request ? request->PlayerLureId : -1;
  }
  // The one call starting with `prefix`, or nothing.
  std::string CallStarting(const std::string& prefix) const {
    for (const auto& call : *calls)
      if (call.starts_with(prefix)) return call;
    return {};
  }

  std::shared_ptr<LureSelectionStateStrategy> strategy;
};

TEST_F(LureSelection, ASimpleSpinEndsAtTheServersLureAndStartsTheDuelAfterItsOverview) {
  // Fish 9 does not live in the location, so only 8 and 1 can reach the scroller.
  Found(DuelType::Simple, {1, 8, 9}, BotLure(8));
  StartState();
  // No frame has passed yet: these calls are all made within Start itself.
  EXPECT_EQ(*calls, (Strings{"matchmaking Hide", "simple Show", "scroller Deactivate", "SetLocationName 2", "scroller Show"}));
  EXPECT_TRUE(duel->IsDuelUiActive.Value());
  WhenCalled("ShowSwipeEngageMessage");
  // The offered fish of the location, shuffled.
  const std::string cardsSet = CallStarting("scroller SetCards ");
  EXPECT_TRUE(cardsSet == "scroller SetCards 8,1" || cardsSet == "scroller SetCards 1,8") << cardsSet;
  EXPECT_TRUE(Called("countdown Activate"));
  ASSERT_TRUE(simpleScreen->countdown->format);
  // 245 seconds are 4 x 60 + 5, and the seconds are padded to two digits.
  EXPECT_EQ(simpleScreen->countdown->format(245), "4:05");
  EXPECT_NEAR(simpleScreen->countdown->time, 10, 0.15);

  const size_t before = calls->size();
  simpleScreen->SpinTriggered(platform::engine::Vector2{0.5f, 0});
  Pass(0.1);
  // The swipe ends the countdown before the scroller turns, so the countdown's end cannot start
  // another spin.
  EXPECT_EQ(CallsSince(before), (Strings{"countdown StopCounting", "countdown Deactivate", "HideSwipeEngageMessage", "Spin Left"}));
  EXPECT_EQ(Sends(), Strings{"send UserDuelLuresGet"});
  // The server picks the player's one lure: none is sent.
  WhenSent("send DuelLureSelect");
  EXPECT_EQ(SentLure(), 0);
  const double presented = WhenCalled("PresentSelected 8");
  EXPECT_TRUE(Called("StopAtLure 8"));
  // Three lures were offered, but the duel keeps only the one the server answered with.
  EXPECT_EQ(*duel->AvailableLures, std::vector<int16_t>{8});
  // The second between the two is SelectedLureOverviewTime, set to 1 by the fixture.
  EXPECT_NEAR(WhenCalled("StartDuel") - presented, 1, 0.15);
  EXPECT_EQ(Strings(calls->end() - 3, calls->end()), (Strings{"StartDuel", "simple Hide", "scene shown"}));
  EXPECT_TRUE(Errors().empty());
}

// The least and the greatest spin time are both 1.99, which leaves the draw a single result.
// Rounding it would give 2 seconds and miss the expected 1 by far more than the slack.
TEST_F(LureSelection, ASimpleSpinWaitsItsDrawnTimeCutToWholeSeconds) {
  Found(DuelType::Simple, {8}, BotLure(8));
  StartState();
  WhenCalled("ShowSwipeEngageMessage");
  simpleScreen->SpinTriggered(platform::engine::Vector2{1, 0});
  const double spun = WhenCalled("Spin Left");
  // 1.99 s drawn: the wait is 1 s.
  EXPECT_NEAR(WhenSent("send DuelLureSelect") - spun, 1, 0.15);
}

struct SwipeCase {
  const char* name;
  // Empty for a player who never swipes; the end of the countdown then starts the spin.
  std::optional<platform::engine::Vector2> swipe;
  const char* spin;
  // Seconds from the prompt to the spin.
  double after;
};

class ASimpleSwipe : public LureSelection, public ::testing::WithParamInterface<SwipeCase> {};

// Only the sign of the horizontal part counts: above zero spins left, zero or below spins right.
// So {0.2, -3} spins left although it points mostly along the other axis, and {0, 3} falls to the
// right with the rest.
TEST_P(ASimpleSwipe, SpinsTheScrollerAgainstItsDirection) {
  Found(DuelType::Simple, {8}, BotLure(8));
  StartState();
  const double prompted = WhenCalled("ShowSwipeEngageMessage");
  if (GetParam().swipe) simpleScreen->SpinTriggered(*GetParam().swipe);
  const double spun = WhenCalled(GetParam().spin);
  EXPECT_NEAR(spun - prompted, GetParam().after, 0.15);
  EXPECT_EQ(Count("Spin Left") + Count("Spin Right"), 1);
}

INSTANTIATE_TEST_SUITE_P(LureSelection, ASimpleSwipe,
                         ::testing::Values(SwipeCase{"Rightwards", platform::engine::Vector2{0.2f, -3}, "Spin Left", 0.1},
                                           SwipeCase{"StraightUp", platform::engine::Vector2{0, 3}, "Spin Right", 0.1},
                                           SwipeCase{"Leftwards", platform::engine::Vector2{-1, 0}, "Spin Right", 0.1},
                                           // The countdown runs out.
                                           SwipeCase{"None", std::nullopt, "Spin Right", 10}),
                         [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

// The location's order is 5, 3, 8, 1. Of the offered 1, 8, 9 and 5, fish 9 does not live there and
// 3 was not offered, which leaves 5, 8, 1 whatever the order of the offer.
TEST_F(LureSelection, TheMasterTableShowsTheOfferedFishInTheLocationsOrder) {
  Found(DuelType::Master, {1, 8, 9, 5}, BotLure(5));
  StartState();
  WhenCalled("StartPresentation");
  EXPECT_EQ(*calls, (Strings{"matchmaking Hide", "master Show", "SetLocationName 2", "ToggleCards off", "ToggleCards on",
                             "SetUpCards 5,8,1", "SetUpMiscData", "DeselectAllCards", "ToggleSelectionLock off",
                             "countdown StopCounting", "HideCountdown", "HideCountdownFinishedMessage", "StartPresentation"}));
}

struct IntroductionCase {
  const char* name;
  bool showTimerImmediately;
  float introductionTime;
  // Seconds from the presentation to the countdown, and what it shows then.
  double after;
  int32_t shown;
};

class TheMasterCountdown : public LureSelection, public ::testing::WithParamInterface<IntroductionCase> {};

// The countdown appears at the whole time less the introduction less one second: 10 - 5 - 1 = 4
// seconds in, showing 5. What it shows is therefore a second short of the real rest, and the last
// check makes sure that the selection still runs its full ten.
TEST_P(TheMasterCountdown, AppearsItsIntroductionAndASecondBeforeTheEnd) {
  lureSettings->ShowTimerImmediately = GetParam().showTimerImmediately;
  lureSettings->CountdownTimerIntroductionTime = GetParam().introductionTime;
  Found(DuelType::Master, {8, 1}, BotLure(1));
  StartState();
  const double presented = WhenCalled("StartPresentation");
  EXPECT_NEAR(WhenCalled("ShowCountdown") - presented, GetParam().after, 0.15);
  EXPECT_TRUE(Called("SetMaxProgress " + std::to_string(GetParam().shown)));
  EXPECT_NEAR(masterScreen->countdown->time, GetParam().shown, 0.15);
  // The bar holds whole seconds, so it is one lower as soon as the countdown has ticked below its
  // starting value, for instance 4 at 4.95.
  EXPECT_EQ(masterScreen->bar->progress, GetParam().shown - (masterScreen->countdown->time < GetParam().shown ? 1 : 0));
  // The selection itself still ends ten seconds in.
  EXPECT_NEAR(WhenSent("send DuelLureSelect") - presented, 10, 0.15);
}

// An introduction of 5.7 is cut to 5 and so behaves like the case before it. One of 15 does not
// fit into ten seconds, so the countdown shows all 10 from the start.
INSTANTIATE_TEST_SUITE_P(LureSelection, TheMasterCountdown,
                         ::testing::Values(IntroductionCase{"Immediately", true, 5, 0, 10},
                                           IntroductionCase{"Introduced", false, 5, 4, 5},
                                           // Cut to whole seconds.
                                           IntroductionCase{"IntroducedFractional", false, 5.7f, 4, 5},
                                           // No longer than the whole countdown.
                                           IntroductionCase{"IntroductionLongerThanTheCountdown", false, 15, 0, 10}),
                         [](const ::testing::TestParamInfo<IntroductionCase>& info) { return std::string(info.param.name); });

// A pick draws a new end between the minimum and the rest divided by the fraction, but only if
// that share is strictly above the minimum. With 10 seconds left the share is 5: above 1, so the
// end moves, but not above 5, so the full ten seconds remain.
TEST_F(LureSelection, AMasterPickShortensTheRealEndOnlyWhenItsShareOfTheRestIsAboveTheMinimum) {
  struct Case {
    const char* name;
    float minimum;
    // Seconds from the pick to the send.
    double earliest, latest;
  };
  const Case cases[] = {
      // Ten seconds left, half of them is 5: a draw between 1 and 5.
      {"shortened", 1, 1, 5.1},
      // Half of the rest is not above the minimum: the end stays.
      {"kept", 5, 9.8, 10.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lureSettings->CountdownReductionRandomMinimum = c.minimum;
    // Without this the second round would find the first round's "StartPresentation" and take its
    // times from the wrong moment.
    calls->clear();
    Found(DuelType::Master, {8, 1}, BotLure(1));
    StartState();
    WhenCalled("StartPresentation");
    masterScreen->CardSelected(cards->GetLureCardById(8));
    const double picked = Now();
    // The card is marked before the selection is locked, and both happen within the pick, with no
    // frame in between.
    EXPECT_EQ(CallsSince(calls->size() - 2), (Strings{"SelectCardInUI 8", "ToggleSelectionLock on"}));
    const double sent = WhenSent("send DuelLureSelect") - picked;
    EXPECT_GE(sent, c.earliest);
    EXPECT_LE(sent, c.latest);
    EXPECT_EQ(SentLure(), 8);
    // Also lets this duel leave its state before the next round replaces the strategy.
    WhenCalled("StartDuel");
    // Unlike a Simple duel, a Master duel is played with two lures: the pick, 8, and the server's
    // answer, 1.
    EXPECT_EQ(*duel->AvailableLures, (std::vector<int16_t>{8, 1}));
  }
}

// The card is drawn at random, so the test takes the id from the request and checks that the
// screen and the log name the same one.
TEST_F(LureSelection, WithoutAMasterPickARandomOfferedCardIsLoggedAndSent) {
  Found(DuelType::Master, {1, 8}, BotLure(1));
  StartState();
  const double presented = WhenCalled("StartPresentation");
  EXPECT_NEAR(WhenSent("send DuelLureSelect") - presented, 10, 0.15);
  const int16_t sent = SentLure();
  EXPECT_TRUE(sent == 8 || sent == 1) << sent;
  EXPECT_TRUE(Called("SelectCardInUI " + std::to_string(sent)));
  EXPECT_TRUE(Called("HideAllHints"));
  const Strings debug = logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Debug);
  EXPECT_NE(std::find(debug.begin(), debug.end(), "[Duel] Chosen lure id is " + std::to_string(sent)), debug.end());
  // The opponent's card is the server's.
  WhenCalled("PresentSelectedCards 1");
  WhenCalled("StartDuel");
  EXPECT_EQ(Strings(calls->end() - 3, calls->end()), (Strings{"StartDuel", "master Hide", "scene shown"}));
}

TEST_F(LureSelection, TheMasterTableHintsAfterTwoSecondsAndPlaysTheOpponentsPickWithinItsDelay) {
  Found(DuelType::Master, {1, 8}, BotLure(1));
  StartState();
  const double shown = WhenCalled("ShowCountdown");
  EXPECT_NEAR(WhenCalled("InitHints") - shown, 2, 0.15);
  // The shipped delay is 1 to 3 seconds, over one of the screen's 3 cards.
  ASSERT_TRUE(PassUntil([&] { return !CallStarting("SelectOpponentCard ").empty() || Now() - shown > 3.1; }));
  const std::string pick = CallStarting("SelectOpponentCard ");
  // The wait above also ends after 3.1 seconds without a call. `pick` is then empty and fails
  // here.
  EXPECT_TRUE(pick == "SelectOpponentCard 0" || pick == "SelectOpponentCard 1" || pick == "SelectOpponentCard 2") << pick;
}

struct FailureCase {
  const char* name;
  DuelType type;
  std::vector<int16_t> offered;
  // Empty when the state has to fail on the offer already, before a pick is sent.
  std::optional<Answer> selected;
  const char* line;
};

class AFailedLureSelection : public LureSelection, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AFailedLureSelection, IsLoggedAndLeavesTheDuel) {
  const FailureCase& c = GetParam();
  // Where no pick is expected the queued answer is only a filler; the check of the sends at the
  // end shows that it was not asked for.
  Found(c.type, c.offered, c.selected ? *c.selected : BotLure(1));
  StartState();
  // Nobody picks or swipes here, so a refusal arrives only after the ten seconds of selection,
  // plus the one-second spin in a Simple duel. Twenty seconds leave room for both.
  ASSERT_TRUE(PassUntil([&] { return Called("LureSelectionFailed"); }, 20));
  const size_t left = calls->size();
  // Longer than the whole countdown, so a timer or routine that outlived the state would show up
  // as a further call.
  Pass(15);
  EXPECT_EQ(CallsSince(left), Strings{});
  EXPECT_FALSE(Called("StartDuel"));
  EXPECT_EQ(Errors().back(), c.line);
  if (!c.selected) {
    EXPECT_EQ(Sends(), Strings{"send UserDuelLuresGet"});
  }
}

const char* NoLures = "[Duel] Lure selection failed: No lures were offered for the duel";
const char* Refused = "[Duel] Lure selection failed: DuelIncorrectState";

INSTANTIATE_TEST_SUITE_P(
    LureSelection, AFailedLureSelection,
    ::testing::Values(FailureCase{"SimpleWithoutLures", DuelType::Simple, {}, std::nullopt, NoLures},
                      FailureCase{"MasterWithoutLures", DuelType::Master, {}, std::nullopt, NoLures},
                      // None of the offered fish lives here.
                      FailureCase{"MasterWithoutLuresOfTheLocation", DuelType::Master, {9, 12}, std::nullopt, NoLures},
                      FailureCase{"SimpleRefused", DuelType::Simple, {8}, ScriptedNetwork::Code(Code::DuelIncorrectState), Refused},
                      FailureCase{"MasterRefused", DuelType::Master, {8}, ScriptedNetwork::Code(Code::DuelIncorrectState), Refused}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// The screen is shown within Start, so the choice of mechanic can be checked without passing a
// frame. No replies are scripted for these duels, which is why each is left by hand and not
// through a callback.
TEST_F(LureSelection, ADuelTypeOtherThanMasterTakesTheSimpleMechanic) {
  for (const DuelType type : {DuelType::None, DuelType::Simple, DuelType::Master}) {
    SCOPED_TRACE(static_cast<int>(type));
    calls->clear();
    duel->DuelType = type;
    StartState();
    EXPECT_EQ(Called("simple Show"), type != DuelType::Master);
    EXPECT_EQ(Called("master Show"), type == DuelType::Master);
    strategy->Exit();
  }
}

}  // namespace
}  // namespace game::features::duels

namespace game::features::duels {
namespace {

// The bindings the scene's installer gives the states before the duel, each
// over what the scene and the project hold.
TEST_F(LureSelection, TheStatesBeforeTheDuelAreMadeByTheContainer) {
  // Instances are bound for what the states depend on, and the states themselves are left for the
  // container to build. A dependency without a binding would come out when a state is resolved,
  // not when it is bound.
  auto container = std::make_shared<platform::di::DiContainer>("duel states");
  container->Bind<DuelManager>().FromInstance(manager);
  container->Bind<player_state::DuelStateModel>().FromInstance(duel);
  // The same object is bound under both interfaces, so a change to `sprites` later in the test is
  // seen through either.
  container->Bind<ui::IAvatarProvider>().FromInstance(sprites);
  container->Bind<ui::IFlagProvider>().FromInstance(sprites);
  container->Bind<ui::ServerResponseLoaderPresenter>().FromInstance(loader.presenter);
  container->Bind<Quellbay::Utils::CoroutineManager>().FromInstance(routines);
  container->Bind<fishing::MixedAudioSystem>().FromInstance(audio);
  container->Bind<player_state::ICoreGameCurrencyAccountingModel>().FromInstance(accounting);
  container->Bind<networking::IGameSessionSystem>().FromInstance(session);
  container->Bind<MatchmakingStateSettings>().FromInstance(matchmakingSettings);
  container->Bind<LureSelectionStateSettings>().FromInstance(lureSettings);
  container->Bind<IMatchmakingScreenController>().FromInstance(matchmakingScreen);
  container->Bind<ISimpleLureSelectionScreenController>().FromInstance(simpleScreen);
  container->Bind<ILureSelectionScreenController>().FromInstance(masterScreen);
  container->Bind<ui::ISceneMonoController>().FromInstance(scene);
  container->Bind<services::app_services::IVibrationSystem>().FromInstance(vibrations);
  container->Bind<ui::IDuelInterfaceController>().FromInstance(std::make_shared<StillDuelInterface>());
  container->Bind<player_state::ICardsSystem>().FromInstance(cards);
  container->Bind<player_state::ItemConsts>().FromInstance(itemConsts);
  container->Bind<player_state::PlayerStateModel>().FromInstance(playerState);
  container->Bind<services::balancing::GameBalancingProvider>().FromInstance(Facade());

  container->Bind<PrepareStateStrategy>().AsSingle();
  container->Bind<MatchmakingStateStrategy>().AsSingle();
  container->Bind<LureSelectionStateStrategy>().AsSingle();
  container->Bind<LureSelectionMechanicsFactory>().AsSingle();

  EXPECT_NE(container->Resolve<MatchmakingStateStrategy>(), nullptr);
  // The factory makes its mechanics over the location the player is in.
  const auto mechanics = container->Resolve<LureSelectionMechanicsFactory>()->Create(DuelType::Master);
  ASSERT_NE(mechanics, nullptr);
  // The loop runs up to its first wait as it is started, far enough to set the location's name. It
  // is terminated right after, since no lures are scripted for it to go on with.
  const auto loop = routines->RunCoroutine(mechanics->Loop());
  EXPECT_TRUE(Called("SetLocationName 2"));
  routines->TerminateCoroutine(loop);
  EXPECT_NE(container->Resolve<LureSelectionStateStrategy>(), nullptr);
  const auto prepare = container->Resolve<PrepareStateStrategy>();
  prepare->Start(RecordingCallbacks<PrepareStateCallbacks>(calls));
  sprites->released = 2;
  ASSERT_TRUE(PassUntil([&] { return Called("DuelPrepared"); }, 2));
}

}  // namespace
}  // namespace game::features::duels
