// The first two states of a duel against the real duel session on scripted
// replies: where preparation sends a duel, how the matchmaking search runs
// and how the player or a failure leaves it; and the avatar and flag sprites
// out of the shipped atlases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/features/duels/states/duel_sprites_provider.h"
#include "game/features/duels/states/matchmaking_state_strategy.h"
#include "game/features/duels/states/prepare_state_strategy.h"
#include "game/features/duels/tests/states_before_the_duel_fixture.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/assets/addressables.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/testing/fixture.h"
#include "shared_model/protocol/data/fishing_duel_records.h"

namespace game::features::duels {
namespace {

using namespace testing;
using player_state::ItemValue;
using services::balancing::testing::ShippedRows;
namespace Data = ::Common::Protocol::Data;
namespace Enums = ::Common::Base::Types::Enums;

// Runs the real PrepareStateStrategy on the fixture's fakes. A test arranges the duel first, calls
// StartState, and then lets the preparation go on by raising the released count of the held sprite
// preloads.
class PrepareState : public StatesBeforeTheDuelTest {
 protected:
  // Kept apart from SetUp so that a test can open a duel or queue replies before the strategy sees
  // them. The one sprites fake is passed both as avatar and as flag provider, which is why each
  // start logs Preload twice and takes the preload indexes 0 and 1.
  void StartState() {
    strategy = std::make_shared<PrepareStateStrategy>(manager, duel, sprites, sprites, loader.presenter, routines, audio, accounting, session);
    strategy->Start(RecordingCallbacks<PrepareStateCallbacks>(calls));
  }
  // The start-up's open duel: 60 s long, 20 s of them gone at 1000, so it
  // finishes at 1040.
  void OpenDuelAtStartUp() {
    // The finish time follows from the clock and the two durations: 1000 + (60 - 20) = 1040. The
    // cases below pick their clock values around it.
    Data::DuelDTO open;
    open.DuelId = 64;
    open.DuelType = DuelType::Simple;
    open.DuelState = player_state::DuelStateEnum::Started;
    open.DuelDuration = 60;
    open.DuelElapsedDuration = 20;
    open.Opponent = std::make_shared<Data::DuelBotDTO>();
    open.Opponent->BotId = BotId;
    open.DuelLures = std::vector<int16_t>{31};
    manager->FetchLastDuelInfoAsync(std::make_shared<Data::DuelDTO>(open));
    ASSERT_EQ(duel->FinishTime, 1040);
  }
  // True once one of the four exit callbacks has been logged; a new exit of the strategy has to be
  // added to this list and to the one in the parameterised test.
  bool Left() const {
    for (const char* exit : {"DuelPrepared", "SkipToDuel", "SkipToResult", "SkipToLureSelection"})
      if (Called(exit)) return true;
    return false;
  }

  std::shared_ptr<PrepareStateStrategy> strategy;
};

// Releases the two preloads one by one. With released at 1 only index 0 may end, so the loader
// must still be up; at 2 the other ends as well, and only then may the loader hide and the exit be
// called.
TEST_F(PrepareState, TheLoaderStaysUpUntilBothSpriteSetsHaveLoaded) {
  StartState();
  // Checked before a frame has run: the audio call and both preloads have to come out of Start
  // itself.
  EXPECT_EQ(*calls, (Strings{"StartDuelSetup", "Preload", "Preload"}));
  EXPECT_TRUE(loader.presenter->IsServerResponseLoaderShowed());
  sprites->released = 1;
  Pass(0.5);
  EXPECT_EQ(sprites->ended, 1);
  EXPECT_TRUE(loader.presenter->IsServerResponseLoaderShowed());
  EXPECT_FALSE(Left());
  sprites->released = 2;
  Pass(0.2);
  EXPECT_FALSE(loader.presenter->IsServerResponseLoaderShowed());
  EXPECT_EQ(loader.view->Calls, (Strings{"Show", "Hide"}));
  EXPECT_EQ(calls->back(), "DuelPrepared");
}

// Exit comes while both preloads are still held. Releasing them afterwards gives a preparation
// that was not stopped a full second to call one of its exits.
TEST_F(PrepareState, LeavingStopsThePreparationWhereverItIs) {
  StartState();
  Pass(0.2);
  strategy->Exit();
  sprites->released = 2;
  Pass(1);
  EXPECT_FALSE(Left());
}

// One row of the table below: the state the preparation finds, the reply it may get and what it
// must leave behind.
struct PrepareCase {
  const char* name;
  // An open duel from the start-up, and what its finish gets.
  bool open;
  // Queued for the finish request; left empty in the rows that expect nothing to be sent.
  std::optional<Answer> finish;
  // Zero leaves the session's duel id as it is.
  int64_t duelId;
  // The game clock once the sprites have loaded.
  double now;
  // The one callback expected, or an empty text when none of the four may be called.
  const char* exit;
  Strings sends;
  // The finished duel's rewards booked, its lost screen to be skipped.
  bool finished;
  // How often the session must have been invalidated.
  int invalidated;
  // The last error line expected, or an empty text when no error may be logged at all.
  const char* lastError;
};

class WherePreparationSendsADuel : public PrepareState, public ::testing::WithParamInterface<PrepareCase> {};

TEST_P(WherePreparationSendsADuel, AfterTheSpritesHaveLoaded) {
  const PrepareCase& c = GetParam();
  if (c.open) OpenDuelAtStartUp();
  if (c.finish) scripted.Push(*c.finish);
  if (c.duelId) duel->DuelId = c.duelId;
  StartState();
  // Set while the sprites are still held, so the decision compares exactly this value with the
  // finish time. 1040.0 still counts as running and 1040.5 as over; a Pass at this point would add
  // at least one frame of 0.1 s and push the first case over the edge.
  ClockAt(c.now);
  sprites->released = 2;
  // The game clock stands still until the duel has gone on.
  engine.StepUntil([&] { return Left() || session->invalidated > 0; }, 50, 0.1f);
  // Nothing more follows.
  Pass(1);
  // Summed over all four exits, so a second, different exit fails the test as much as a repeated
  // one.
  int exits = 0;
  for (const char* exit : {"DuelPrepared", "SkipToDuel", "SkipToResult", "SkipToLureSelection"}) exits += Count(exit);
  EXPECT_EQ(exits, *c.exit ? 1 : 0);
  if (*c.exit) {
    // The exit has to be the last entry of the log even after the extra second, so the booking of
    // the rewards must come before it.
    EXPECT_EQ(calls->back(), c.exit);
  }
  EXPECT_EQ(Sends(), c.sends);
  EXPECT_FALSE(loader.presenter->IsServerResponseLoaderShowed());
  // The rewards with the rank change are booked once.
  EXPECT_EQ(Count("OnDuelFinished 2"), c.finished ? 1 : 0);
  EXPECT_EQ(duel->LostScreenShouldBeSkipped, c.finished);
  EXPECT_EQ(session->invalidated, c.invalidated);
  const Strings errors = Errors();
  if (*c.lastError) {
    // Stops the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), c.lastError);
  } else {
    EXPECT_TRUE(errors.empty());
  }
}

// The finished case lists one currency reward; together with the rank change that makes two booked
// items, hence the "OnDuelFinished 2" the test counts. The names become the suffixes of the test
// names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    PrepareState, WherePreparationSendsADuel,
    ::testing::Values(PrepareCase{"NoDuel", false, std::nullopt, 0, 1000, "DuelPrepared", {}, false, 0, ""},
                      // The invitation found the opponent already.
                      PrepareCase{"KnownOpponent", false, std::nullopt, 77, 1000, "SkipToLureSelection", {}, false, 0, ""},
                      // Still running at its finish time itself.
                      PrepareCase{"OpenDuelAtItsFinishTime", true, std::nullopt, 0, 1040.0, "SkipToDuel", {}, false, 0, ""},
                      PrepareCase{"OpenDuelPastItsFinishTime", true,
                                  Finished(BotId, std::vector<ItemValue>{{Enums::ItemType::Currency, 1, 30}}, 41), 0, 1040.5,
                                  "SkipToResult", {"send DuelFinish"}, true, 0, ""},
                      // Prepare cannot leave for clean-up: the application reloads instead.
                      PrepareCase{"OpenDuelWhoseFinishFails", true, ScriptedNetwork::Code(Code::DuelIncorrectState), 0, 1041, "",
                                  {"send DuelFinish"}, false, 1,
                                  "[Duel] The resumed duel could not be finished: OperationException: DuelIncorrectState"}),
    [](const ::testing::TestParamInfo<PrepareCase>& info) { return std::string(info.param.name); });

// The clock at 1050 is ten seconds past the finish time of 1040, so the resumed duel must be
// finished on the server before its result is shown, and the loader has to cover that request too.
TEST_F(PrepareState, AResumedDuelFinishedPastItsTimeShowsTheLoaderAgainWhileItFinishes) {
  OpenDuelAtStartUp();
  scripted.Push(Finished(PlayerId, std::vector<ItemValue>{}, 41));
  StartState();
  ClockAt(1050);
  sprites->released = 2;
  ASSERT_TRUE(PassUntil([&] { return Called("SkipToResult"); }, 5));
  // The finish asks for the loader within the frame of the preload's hide,
  // so it stays up without a gap.
  EXPECT_EQ(loader.view->Calls, (Strings{"Show", "Show"}));
  // The presenter already reports the loader as gone while the view has not been told to hide; one
  // more frame passes before the view's blocking is checked.
  EXPECT_FALSE(loader.presenter->IsServerResponseLoaderShowed());
  Pass(0.1);
  EXPECT_FALSE(loader.Blocking());
  EXPECT_FALSE(duel->LastDuelWasNotFinished);
}

// Runs the real matchmaking strategy with a search of fixed length, so that the tests can tell in
// game time what happens before, during and after the request.
class MatchmakingState : public StatesBeforeTheDuelTest {
 protected:
  // Both bounds are 2, which leaves no spread in the search time: started at 1000, the request is
  // due at about 1002.
  MatchmakingState() { matchmakingSettings->OpponentSearchTime = {2, 2}; }
  // Each call replaces the strategy held before, which lets a test run several searches in a loop.
  // The duel type is set before Start.
  void StartState() {
    strategy = std::make_shared<MatchmakingStateStrategy>(manager, matchmakingSettings, matchmakingScreen, duel, scene, audio,
                                                          vibrations);
    duel->DuelType = DuelType::Simple;
    strategy->Start(RecordingCallbacks<MatchmakingStateCallbacks>(calls));
  }
  // The game clock when `call` was first logged.
  double WhenCalled(const std::string& call) {
    // The condition is looked at before each frame, so the time is exact to one frame of 0.1 s.
    // Ask only for a call that is not in the log yet, otherwise the present time comes back. If
    // the call never comes, the test is marked as failed and the time after the ten seconds is
    // returned.
    EXPECT_TRUE(PassUntil([&] { return Called(call); }, 10)) << call;
    return Now();
  }
  // The calls of an early exit in their exact order. ExitDuel stands last: the scene, the screen
  // and the audio must be put back before the callback hands control on.
  Strings Leaving() const { return {"scene shown", "matchmaking Hide", "StopDuelSetup", "ExitDuel"}; }

  std::shared_ptr<MatchmakingStateStrategy> strategy;
};

// Follows one search from start to hand-over. Found at about 1002, the opponent stays up for 2 - 1
// - 0.5 = 0.5 s, then the hide animation takes its 0.5 s, so OpponentChosen comes about 1.0 s
// after the find.
TEST_F(MatchmakingState, TheFoundOpponentIsPresentedAndHandedToLureSelection) {
  scripted.Push(Found());
  StartState();
  EXPECT_TRUE(duel->IsDuelUiActive.Value());
  EXPECT_EQ(*calls, (Strings{"matchmaking Show", "scene hidden", "ShowSearchingText", "ShowBackButton", "ResetOpponentData",
                             "ResetPlayerData", "SetPlayerData"}));
  // Remembers the length of the log, so that the later comparison leaves out the calls made by the
  // start.
  const size_t searched = calls->size();
  // Just short of the two seconds of searching, where nothing may have been sent yet.
  Pass(1.9);
  EXPECT_TRUE(Sends().empty());
  const double found = WhenCalled("TriggerFoundAnimation");
  // The tolerance leaves room for one frame of 0.1 s and the rounding of the clock.
  EXPECT_NEAR(found, 1002, 0.15);
  EXPECT_EQ(Sends(), Strings{"send DuelOpponentFind"});
  EXPECT_EQ(duel->DuelId, FoundDuelId);
  EXPECT_EQ(CallsSince(searched), (Strings{"TriggerFoundAnimation", "HideBackButton", "SetOpponentData", "ShowFoundText"}));
  EXPECT_EQ(logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Debug),
            (Strings{"[Duel] Searching for the opponent...", "[Duel] Started new duel with id 77"}));
  // The shipped deviation of 2 s less 1 s and the hide animation's 0.5 s.
  EXPECT_NEAR(WhenCalled("TriggerHideAnimation") - found, 0.5, 0.15);
  EXPECT_NEAR(WhenCalled("OpponentChosen") - found, 1.0, 0.15);
  // Lure selection takes the screen down.
  EXPECT_FALSE(Called("matchmaking Hide"));
  // Raised after OpponentChosen: the strategy must still be listening to the screen then and
  // answer with a pulse.
  matchmakingScreen->OpponentsComeTogether();
  EXPECT_EQ(calls->back(), "Haptic 3");
  Pass(3);
  EXPECT_EQ(Count("OpponentChosen"), 1);
  EXPECT_TRUE(Errors().empty());
}

// Back is pressed halfway through the two seconds of searching, so the queued answer must never be
// asked for.
TEST_F(MatchmakingState, BackDuringTheSearchLeavesOnceWithoutAskingTheServer) {
  scripted.Push(Found());
  StartState();
  Pass(1);
  const size_t before = calls->size();
  matchmakingScreen->BackButtonPressed();
  // Compared without a frame in between: the press itself has to do all of the leaving.
  EXPECT_EQ(CallsSince(before), Leaving());
  // Neither the Exit that follows nor a second press may repeat the leaving calls. The three
  // seconds after them run past the moment at which the request would have been due.
  strategy->Exit();
  matchmakingScreen->BackButtonPressed();
  Pass(3);
  EXPECT_EQ(CallsSince(before), Leaving());
  EXPECT_TRUE(Sends().empty());
  EXPECT_TRUE(Errors().empty());
}

// The answer is held back until the player has left. When it is released it must neither set the
// duel id nor log another call.
TEST_F(MatchmakingState, BackWhileTheRequestIsOutLeavesOnceAndTheLateAnswerIsDropped) {
  matchmaking->hold = true;
  scripted.Push(Found());
  StartState();
  // Waits for the request to be logged as sent; pressing earlier would only repeat the case of the
  // running search.
  ASSERT_TRUE(PassUntil([&] { return !Sends().empty(); }, 5));
  const size_t before = calls->size();
  matchmakingScreen->BackButtonPressed();
  matchmaking->Release();
  Pass(3);
  EXPECT_EQ(CallsSince(before), Leaving());
  EXPECT_EQ(duel->DuelId, 0);
  EXPECT_TRUE(Errors().empty());
}

// The scene may go while a search runs (the game reloads): the search ends
// with the strategy.
TEST_F(MatchmakingState, ASearchEndsWithItsStrategy) {
  for (const bool requestOut : {false, true}) {
    SCOPED_TRACE(requestOut ? "request out" : "searching");
    matchmaking->hold = requestOut;
    scripted.Push(Found());
    StartState();
    // 2.2 s lie past the two seconds of searching, so the request is out and held; 1 s lies in the
    // middle of the search.
    Pass(requestOut ? 2.2 : 1);
    EXPECT_EQ(Sends().size(), requestOut ? 1u : 0u);
    const size_t before = calls->size();
    // Drops the test's reference without calling Exit. The release and the five seconds after it
    // give a leftover search the chance to write into the log or to raise an error.
    strategy.reset();
    matchmaking->Release();
    Pass(5);
    EXPECT_EQ(CallsSince(before), Strings{});
    EXPECT_TRUE(Errors().empty());
  }
}

// Both kinds of failure must be logged as one error line and end with the same four calls as the
// back button.
TEST_F(MatchmakingState, AFailedSearchIsLoggedAndLeavesAsTheBackButtonDoes) {
  struct Case {
    const char* name;
    Answer answer;
    const char* line;
  };
  // The coded answer is reported by the name of its code, the uncoded one by its message; the
  // exception's type and text follow on a second line.
  const Case cases[] = {
      {"refused", ScriptedNetwork::Code(Code::DuelIncorrectState),
       "[Duel] DuelIncorrectState\r\nOperationException: DuelIncorrectState"},
      {"uncoded", Uncoded(), "[Duel] no code given\r\nOperationException: no code given"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so both logs are emptied, or the first failure would be counted
    // in the second case.
    calls->clear();
    logWriter->Clear();
    scripted.Push(c.answer);
    StartState();
    ASSERT_TRUE(PassUntil([&] { return Called("ExitDuel"); }, 5));
    Pass(2);
    EXPECT_EQ(Errors(), Strings{c.line});
    const Strings leaving = Leaving();
    // Guards the subtraction below: with fewer calls than expected the unsigned difference would
    // wrap to a huge index.
    ASSERT_GE(calls->size(), leaving.size());
    EXPECT_EQ(CallsSince(calls->size() - leaving.size()), leaving);
    strategy->Exit();
  }
}

struct DeviationCase {
  const char* name;
  // Seconds, written into the configuration table in place of the shipped value.
  float deviation;
  // Seconds from the found presentation to the hide animation.
  double wait;
};

// Puts the deviation of the case into the replaced configuration table from the constructor, which
// gtest runs before SetUp and with the parameter already available.
class TheFoundPresentation : public MatchmakingState, public ::testing::WithParamInterface<DeviationCase> {
 protected:
  TheFoundPresentation() {
    tablesInstead["DuelConfigGSI"] = ShippedRows("DuelConfigGSI", {{"DuelsCountAfterFishBonusActivate", {{"Value", 5}}},
                                                                   {"LureSelectTimeDeviation", {{"Value", GetParam().deviation}}}});
  }
};

// The wait is the deviation less 1 s and the fake screen's 0.5 s, but not below zero: 3 gives 1.5,
// 1.5 gives exactly 0, and 1 would give -0.5 and is held at 0.
TEST_P(TheFoundPresentation, WaitsTheDeviationLessASecondAndTheHideAnimation) {
  scripted.Push(Found());
  StartState();
  const double found = WhenCalled("TriggerFoundAnimation");
  // Tighter than a frame of 0.1 s, so a wait of 0 means that both triggers come within the same
  // frame.
  EXPECT_NEAR(WhenCalled("TriggerHideAnimation") - found, GetParam().wait, 0.05);
  EXPECT_NEAR(WhenCalled("OpponentChosen") - found, GetParam().wait + 0.5, 0.15);
}

INSTANTIATE_TEST_SUITE_P(MatchmakingState, TheFoundPresentation,
                         ::testing::Values(DeviationCase{"Longer", 3, 1.5},
                                           // Below a second and the hide animation: no wait at all.
                                           DeviationCase{"Shorter", 1, 0}, DeviationCase{"Exact", 1.5, 0}),
                         [](const ::testing::TestParamInfo<DeviationCase>& info) { return std::string(info.param.name); });

// The shipped atlases and the shipped avatar and country tables.
class DuelSprites : public services::balancing::testing::BalancingTest {
 protected:
  // Loads the two tables the provider looks ids up in and points Addressables at the shipped
  // catalog before the factory and the provider are made.
  void SetUp() override {
    BalancingTest::SetUp();
    const std::filesystem::path balance(platform::test_data::TestPath("ORV_BALANCE_SOURCES"));
    const auto read = [&](const char* table) {
      std::ifstream in(balance / (std::string(table) + ".json"));
      return nlohmann::json::parse(in);
    };
    Load({{"AvatarGSI", read("AvatarGSI")}, {"CountryGSI", read("CountryGSI")}});
    platform::assets::Addressables::Initialize(std::filesystem::path(platform::test_data::TestPath("ORV_SHIPPED_RESOURCES")) /
                                               "AssetCatalog");
    factory = std::make_shared<services::dynamic_assets::AddressableSpriteFactory>(nullptr, nullptr);
    provider = std::make_shared<DuelSpritesProvider>(factory);
  }
  // Gives a missing sprite a readable name, so that a failed lookup shows as a mismatch instead of
  // a null dereference.
  static std::string NameOf(const std::shared_ptr<platform::engine::Sprite>& sprite) { return sprite ? sprite->name() : "none"; }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> factory;
  std::shared_ptr<DuelSpritesProvider> provider;
};

// Compares names only. The last check also demands that none of the lookups, the default ones
// included, logged a warning.
TEST_F(DuelSprites, IdZeroGivesEachAtlasItsDefaultSpriteAndOtherIdsTheirRowsSprite) {
  EXPECT_EQ(NameOf(provider->GetAvatar(0)), "Default");
  EXPECT_EQ(NameOf(provider->GetFlag(0)), "Default");
  EXPECT_EQ(NameOf(provider->GetAltFlag(0)), "Default");
  EXPECT_EQ(NameOf(provider->GetAvatar(2)), "avatar_2");
  EXPECT_EQ(NameOf(provider->GetFlag(3)), "flag_jp");
  EXPECT_EQ(NameOf(provider->GetAltFlag(1)), "flag_no");
  EXPECT_TRUE(log->Texts(platform::engine::LogType::Warning).empty());
}

TEST_F(DuelSprites, ThePreloadEndsOnceTheFourAtlasesHaveLoadedOneAfterAnother) {
  const auto host = platform::engine::GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  // Starting the routine has to take it to its first wait at once: the check below finds the first
  // atlas asked for before a frame has run.
  const auto preload = host->RunCoroutine(provider->Preload());
  const char* atlases[] = {DuelSpritesProvider::AvatarsAtlasKey, DuelSpritesProvider::FlagsAtlasKey,
                           DuelSpritesProvider::CategoryIconsAtlasKey, DuelSpritesProvider::AlternativeFlagsAtlasKey};
  // Only the first atlas is asked for until it has loaded.
  EXPECT_EQ(factory->CachedAddresses(), Strings{atlases[0]});
  // The atlases are read on the worker pool: frames until the preload ends,
  // however many a loaded machine takes.
  while (preload.IsRunning()) {
    engine.Step();
    // Gives up the time slice so that the pool's threads can go on with the loading.
    std::this_thread::yield();
  }
  // Asks for each atlas again; an atlas that is already loaded must come back as a completed
  // preload.
  for (const char* atlas : atlases)
    EXPECT_TRUE(startup::IProgressStateExtension::Completed(*factory->StartPreload(atlas))) << atlas;
}

}  // namespace
}  // namespace game::features::duels
