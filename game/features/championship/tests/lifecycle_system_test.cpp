// How championships begin: the start from a server record, push data
// messages (from any thread, one start at a time), and the local rotation
// through the configured events once the game has been entered.
#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "game/features/championship/tests/lifecycle_doubles.h"
#include "libs/game_utils/push_event_id.h"

namespace game::features::championship {
namespace {

using namespace testing;
using ::Common::Protocol::Data::ChampionshipAchievementDTO;
using Op = Orvendal::Logger::CapturingLogWriter::Op;

using StartSystemTest = LifecycleFixture;

// Event 4 is not among the configured events: a record from the server starts whether or not the
// rotation knows its id.
TEST_F(StartSystemTest, ARecordBecomesThePublishedChampionshipWithItsTablesPrizesAndBots) {
  tables->rewards[4] = {{ItemValue{::Common::Base::Types::Enums::ItemType::Currency, 1, 300},
                         ItemValue{::Common::Base::Types::Enums::ItemType::Currency, 2, 5}},
                        {ItemValue{::Common::Base::Types::Enums::ItemType::Currency, 1, 100}}};
  // Kept in a variable because its exact times are compared below. The bots are listed as 7, 2, so
  // looking them up by number differs from looking them up by place.
  const ChampionshipEventDataDTO record = Record(4, -60, 3600, {Bot(7, 300), Bot(2, 0)});
  start->StartChampionship(record);

  const OptionalChampionship c = data->CurrentChampionship().Value();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->EventId, 4);
  // The start time in seconds doubles as the identifier, which sets two runs of the same event
  // apart.
  EXPECT_EQ(c->UniqueIdentifier, record.StartTime);
  EXPECT_EQ(c->ChampionshipInfo.EventName, "Cup 4");
  EXPECT_EQ(c->ChampionshipInfo.StartedAt, CustomDate::DateTimeFromSeconds(record.StartTime));
  EXPECT_EQ(c->ChampionshipInfo.FinishedAt, CustomDate::DateTimeFromSeconds(record.FinishTime));
  EXPECT_EQ(*c->ChampionshipInfo.FishesId, (std::vector<int16_t>{10, 11}));
  // The first item of each reward row, in row order.
  ASSERT_EQ(c->ChampionshipInfo.Prizes->size(), 2u);
  EXPECT_EQ(c->ChampionshipInfo.Prizes->at(0).Value, 300);
  EXPECT_EQ(c->ChampionshipInfo.Prizes->at(1).Value, 100);
  // The player's score is not in the record as such; it is the sum over the target fishes, 120 +
  // 50.
  EXPECT_EQ(c->PlayerScore.Score, 170);
  EXPECT_EQ(c->PlayerScore.PlayerId, kUser);
  EXPECT_EQ(*c->PlayerFishStats, (std::vector<ChampionshipFishStats>{{10, 120}, {11, 50}}));
  ASSERT_EQ(c->Scores->size(), 2u);
  // Keyed by bot number, not by position in the record.
  EXPECT_EQ(c->Scores->at(7).Score, 300);
  // Name, avatar and country come straight from the record, while the rod is looked up from its id
  // 12.
  EXPECT_EQ(c->Scores->at(7).UserInfo, (UserInfoBlock{"bot 7", 3, 44, player_state::RodInformation{12, "rod 12", "", {}}}));
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::InProgress);
  ASSERT_EQ(botsSystem->initialised.size(), 1u);
  ASSERT_EQ(botsSystem->initialised[0].size(), 2u);
}

TEST_F(StartSystemTest, TheStatusFollowsTheRecordsTimesAtOnce) {
  struct Case {
    int32_t startOffset;
    int32_t finishOffset;
    ChampionshipStatus status;
  };
  // A record ending this very second is already over.
  for (const Case& c : std::vector<Case>{{60, 3600, ChampionshipStatus::Pending},
                                         {-60, 3600, ChampionshipStatus::InProgress},
                                         {-60, 0, ChampionshipStatus::Completed},
                                         {0, 0, ChampionshipStatus::Completed}}) {
    // Each start replaces the one before it. No frame is stepped, so the status must be right when
    // the call returns.
    start->StartChampionship(Record(2, c.startOffset, c.finishOffset));
    EXPECT_EQ(data->CurrentChampionshipStatus().Value(), c.status) << c.startOffset << ".." << c.finishOffset;
  }
}

// Everything is built before the first thing is published. The repeated number 7 therefore throws
// out of the call with the status still Empty and the bots system untouched.
TEST_F(StartSystemTest, ARecordNamingABotTwiceFailsBeforeAnythingIsPublished) {
  EXPECT_ANY_THROW(start->StartChampionship(Record(2, -60, 3600, {Bot(7, 1), Bot(7, 2)})));
  EXPECT_FALSE(data->CurrentChampionship().Value());
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::Empty);
  EXPECT_TRUE(botsSystem->initialised.empty());
}

TEST_F(StartSystemTest, ANegativeStartKeepsItsSignInTheIdentifier) {
  ChampionshipEventDataDTO record = Record(2);
  // A detour through an unsigned 32-bit value would turn this into 4294962296.
  record.StartTime = -5000;
  start->StartChampionship(record);
  EXPECT_EQ(data->CurrentChampionship().Value()->UniqueIdentifier, -5000);
}

// ---- push messages ----

using PushMessageTest = LifecycleFixture;

TEST_F(PushMessageTest, AMessageNamingSevenCreatesThatChampionshipOnceAndPublishesTheReply) {
  StartUp();
  Push({{"ChampionshipEventID", "7"}, {"other", "x"}});
  // The flag is set inside the message's own call, which is what shuts out a second message before
  // any frame has run.
  EXPECT_TRUE(data->ChampionshipStartingInProgress());
  // Nothing is sent from the message's own call: the request goes out on the main thread.
  EXPECT_TRUE(network->creates.empty());
  Frames();
  ASSERT_EQ(network->creates, std::vector<uint8_t>{7});
  // Sending the request does not end the start; the flag stays set until the reply has been dealt
  // with.
  EXPECT_TRUE(data->ChampionshipStartingInProgress());

  network->Answer(0, Record(7));
  Frames();
  ASSERT_TRUE(data->CurrentChampionship().Value());
  EXPECT_EQ(data->CurrentChampionship().Value()->EventId, 7);
  EXPECT_FALSE(data->ChampionshipStartingInProgress());
  EXPECT_EQ(botsSystem->initialised.size(), 1u);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PushMessageTest, ValuesThatAreNotAnEventIdAreDroppedWithoutALine) {
  StartUp();
  // 256 and -1 lie just outside one byte and would wrap to 0 and 255 if they were cut down. Signs
  // and spaces are refused, and so is "0007", as it has four digits, although "007" is accepted.
  const std::vector<std::map<std::string, std::string>> messages{
      {{"ChampionshipEventID", "256"}}, {{"ChampionshipEventID", "-1"}}, {{"ChampionshipEventID", "x"}},
      {{"ChampionshipEventID", "+7"}},  {{"ChampionshipEventID", " 7"}}, {{"ChampionshipEventID", "7 "}},
      {{"ChampionshipEventID", ""}},    {{"ChampionshipEventID", "0007"}}, {{"EventID", "7"}},
      {}};
  for (const auto& message : messages) {
    // Cleared for each message, so that a stray line can be pinned on the value that caused it.
    log->Clear();
    Push(message);
    // Checked before the frames, since an accepted message would set the flag at once.
    EXPECT_FALSE(data->ChampionshipStartingInProgress()) << (message.empty() ? "no key" : message.begin()->second);
    Frames();
    EXPECT_TRUE(log->Entries().empty()) << (message.empty() ? "no key" : message.begin()->second);
  }
  EXPECT_TRUE(network->creates.empty());
}

// Zero is a valid id, so a refusal has to be an empty optional and cannot be told by the number.
TEST_F(PushMessageTest, TheEdgesOfTheIdRangeAreAccepted) {
  for (const auto& [text, id] : std::vector<std::pair<std::string, int>>{{"0", 0}, {"255", 255}, {"007", 7}})
    EXPECT_EQ(Quellbay::Utils::ParsePushEventId(text), std::optional<uint8_t>(static_cast<uint8_t>(id))) << text;
}

TEST_F(PushMessageTest, MessagesRacingOnManyThreadsStartOnlyOneChampionship) {
  StartUp();
  constexpr int kThreads = 8;
  // Several rounds: one lost race is enough to show a test and a setting apart.
  for (int round = 0; round < 20; ++round) {
    // Holds the threads back until all eight are running, so that their messages really overlap.
    std::latch ready(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
      threads.emplace_back([&, i] {
        ready.arrive_and_wait();
        // Each thread names its own event, 10 to 17, so the create that gets through shows which
        // message won.
        Push({{"ChampionshipEventID", std::to_string(10 + i)}});
      });
    // All threads are done before a frame runs, so every message has met the flag while the
    // winner's start was still open.
    for (auto& t : threads) t.join();
    Frames();
    // One more create per round, whichever thread won.
    ASSERT_EQ(network->creates.size(), static_cast<size_t>(round + 1)) << "round " << round;
    EXPECT_GE(network->creates.back(), 10);
    // Ends the winner's start. Without the reply the flag would stay set and the next round would
    // start nothing.
    network->Answer(network->pending.size() - 1, Record(network->creates.back()));
    Frames();
    ASSERT_FALSE(data->ChampionshipStartingInProgress());
  }
}

TEST_F(PushMessageTest, AMessageWhileAStartIsUnderWayIsDroppedNotQueued) {
  StartUp();
  Push({{"ChampionshipEventID", "7"}});
  Frames();
  Push({{"ChampionshipEventID", "8"}});
  Frames();
  network->Answer(0, Record(7));
  // The start of 7 is now complete, so a message for 8 that had been queued would show up as a
  // second create here.
  Frames();
  EXPECT_EQ(network->creates, std::vector<uint8_t>{7});
  EXPECT_EQ(data->CurrentChampionship().Value()->EventId, 7);
}

TEST_F(PushMessageTest, AFailedCreateIsLoggedClearsTheFlagAndLeavesTheChampionshipAsItWas) {
  // The game is never entered in this test, so the rotation stays quiet and each create comes from
  // a message.
  StartUp(Record(3));
  const OptionalChampionship running = data->CurrentChampionship().Value();
  Push({{"ChampionshipEventID", "7"}});
  Frames();
  network->Fail(0, "create refused");
  Frames();
  EXPECT_FALSE(data->ChampionshipStartingInProgress());
  EXPECT_EQ(data->CurrentChampionship().Value(), running);
  const auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("create refused"), std::string::npos);

  // The next message is heard again.
  Push({{"ChampionshipEventID", "8"}});
  Frames();
  EXPECT_EQ(network->creates, (std::vector<uint8_t>{7, 8}));
}

// The request itself succeeds here and the failure comes from building the championship. It has to
// end as a refused request does: one error line and a cleared flag.
TEST_F(PushMessageTest, AReplyNamingABotTwiceIsLoggedAndPublishesNothing) {
  StartUp();
  Push({{"ChampionshipEventID", "7"}});
  Frames();
  network->Answer(0, Record(7, -60, 3600, {Bot(1, 0), Bot(1, 5)}));
  Frames();
  EXPECT_FALSE(data->CurrentChampionship().Value());
  EXPECT_FALSE(data->ChampionshipStartingInProgress());
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(PushMessageTest, AMessageForAnotherEventReplacesTheRunningChampionshipOnceCreated) {
  StartUp(Record(3));
  // The running championship holds the rotation, so entering the game adds no create of its own.
  EnterGame();
  Push({{"ChampionshipEventID", "5"}});
  Frames();
  // Until the server answers the old one runs on.
  EXPECT_EQ(data->CurrentChampionship().Value()->EventId, 3);
  network->Answer(0, Record(5, -10, 7200));
  Frames();
  EXPECT_EQ(data->CurrentChampionship().Value()->EventId, 5);
  // One set of bots for the record at start-up and one for the reply.
  EXPECT_EQ(botsSystem->initialised.size(), 2u);
  EXPECT_EQ(network->creates, std::vector<uint8_t>{5});
}

TEST_F(PushMessageTest, NoMessageIsHeardBeforeInitialisationOrAfterDisposal) {
  // Sent before anyone subscribed, and not delivered later when StartUp does.
  Push({{"ChampionshipEventID", "7"}});
  StartUp();
  // The fixture's destructor disposes the lifecycle again, so a second call must do no harm.
  lifecycle->Dispose();
  Push({{"ChampionshipEventID", "8"}});
  Frames();
  EXPECT_TRUE(network->creates.empty());
  EXPECT_FALSE(data->ChampionshipStartingInProgress());
}

// ---- the local rotation ----

using LocalRotationTest = LifecycleFixture;

// Places 0, 1 and 2 belong to events 2, 5 and 9. Each round answers the request and then clears
// the championship, which lets the rotation move on.
TEST_F(LocalRotationTest, EventsRunInAscendingIdOrderEachOnceThenTheRotationStops) {
  StartUp();
  Frames();
  // Not before the game has been entered.
  EXPECT_TRUE(network->creates.empty());
  EnterGame();
  for (const auto& [eventId, position] : std::vector<std::pair<uint8_t, int>>{{2, 0}, {5, 1}, {9, 2}}) {
    // The position is stored before the frames that send the request, so it already names the
    // event about to start.
    EXPECT_EQ(StoredPosition(), position) << int(eventId);
    Frames();
    ASSERT_EQ(network->creates.back(), eventId);
    network->Answer(network->creates.size() - 1, Record(eventId));
    Frames();
    ASSERT_EQ(data->CurrentChampionship().Value()->EventId, eventId);
    // Claimed and cleared: the status returns to Empty.
    data->SetCurrentChampionship(std::nullopt);
  }
  // Clearing event 9 made the rotation look once more. Place 3 does not exist, so there is no
  // request and the position stays at 2.
  Frames();
  EXPECT_EQ(network->creates, (std::vector<uint8_t>{2, 5, 9}));
  EXPECT_EQ(StoredPosition(), 2);
}

TEST_F(LocalRotationTest, TheStoredPositionDecidesTheNextEvent) {
  struct Case {
    std::optional<int> stored;
    std::vector<uint8_t> creates;
  };
  // The next place is the stored one plus one: nothing stored and -1 both lead to place 0, event
  // 2, and 1 leads to place 2, event 9. The values 2, 7 and -5 lead outside the list, and the
  // rotation then starts nothing; it neither wraps round nor begins again.
  for (const Case& c : std::vector<Case>{{std::nullopt, {2}}, {-1, {2}}, {0, {5}}, {1, {9}}, {2, {}}, {7, {}}, {-5, {}}}) {
    auto prefs = std::make_shared<networking::LocalPreferences>(std::make_shared<platform::storage::MemoryPreferences>(),
                                                                std::make_shared<platform::storage::MemoryProtectedStore>());
    if (c.stored) prefs->Plain().SetInt("ForcedChampionshipEvent", *c.stored);
    // Each case needs its own, because game entry stays triggered once it has happened.
    auto events = std::make_shared<startup::AppEventsData>();
    auto localTrigger = std::make_shared<ChampionshipLocalTriggerSystem>(events, data, rewards, tables, prefs);
    // A fresh handler begins with no creates, so each case sees only its own. The start, push,
    // rewards and data are still the fixture's.
    auto localNetwork = std::make_shared<ScriptedNetworkHandler>();
    auto localLifecycle = std::make_shared<ChampionshipLifecycleSystem>(start, localTrigger, push, localNetwork, data);
    // Same order as in StartUp: the lifecycle has to be listening before the trigger asks for a
    // start.
    localLifecycle->Initialise();
    localTrigger->Initialise();
    events->OnGameEntered.Trigger();
    Frames();
    EXPECT_EQ(localNetwork->creates, c.creates) << (c.stored ? std::to_string(*c.stored) : "none");
    localLifecycle->Dispose();
    localTrigger->Dispose();
    // The data is shared by all cases, so a request still open is ended before the next case
    // begins.
    Settle(*localNetwork);
  }
}

TEST_F(LocalRotationTest, AFailedCreateLeavesThePositionAdvancedSoThatEventIsSkipped) {
  StartUp();
  EnterGame();
  Frames();
  // The position moved to 0 when event 2 was picked, and the failure does not take it back.
  network->Fail(0, "no such event");
  Frames();
  EXPECT_EQ(StoredPosition(), 0);
  EXPECT_FALSE(data->ChampionshipStartingInProgress());
  EXPECT_EQ(Errors().size(), 1u);
  // The next evaluation moves on to the second event.
  rewards->ChampionshipRewardsClaimed.Invoke();
  Frames();
  EXPECT_EQ(network->creates, (std::vector<uint8_t>{2, 5}));
  EXPECT_EQ(StoredPosition(), 1);
}

TEST_F(LocalRotationTest, AnUnclaimedResultAtStartUpHoldsTheRotationUntilTheClaim) {
  ChampionshipAchievementDTO achievement;
  achievement.ChampionshipIdPlace.ChampionshipEventId.Id = 3;
  achievement.ChampionshipIdPlace.Place = 2;
  achievement.UserLeaderboardPoints = 400;
  // The record's finish has passed: only the result is set.
  StartUp(Record(3, -7200, -60), achievement);
  EnterGame();
  Frames();
  EXPECT_FALSE(data->CurrentChampionship().Value());
  ASSERT_TRUE(data->ChampionshipResult().Value());
  EXPECT_EQ(data->ChampionshipResult().Value()->Place, 2);
  EXPECT_TRUE(network->creates.empty());
  // Unset, not 0: the rotation was held before it picked an event, so none is skipped later.
  EXPECT_FALSE(StoredPosition());

  // Withdrawing the result publishes no status: the claim's event wakes the rotation.
  rewards->ReceiveRewardsAsync().Forget();
  Frames();
  // The rotation goes by its stored position and not by the event just claimed, so after event 3
  // it begins with 2.
  EXPECT_EQ(network->creates, std::vector<uint8_t>{2});
  EXPECT_EQ(StoredPosition(), 0);
}

TEST_F(LocalRotationTest, ARunningOrPendingChampionshipHoldsTheRotation) {
  // Starts in ten minutes, so the championship is Pending when the game is entered.
  StartUp(Record(3, 600, 3600));
  EnterGame();
  Frames();
  EXPECT_TRUE(network->creates.empty());
  // Two hours take the clock past the finish, which lay one hour ahead. The published status does
  // not follow the clock by itself, so it is evaluated by hand.
  clock->Advance(platform::TimeSpan::FromHours(2));
  data->EvaluateChampionshipStatus();
  Frames();
  // Completed but not yet cleared: still nothing.
  EXPECT_EQ(data->CurrentChampionshipStatus().Value(), ChampionshipStatus::Completed);
  EXPECT_TRUE(network->creates.empty());
}

TEST_F(LocalRotationTest, APushStartUnderWayHoldsTheRotationAndDisposalEndsIt) {
  StartUp();
  // Sent before the game is entered, so the rotation finds the start flag set at its first look.
  Push({{"ChampionshipEventID", "40"}});
  EnterGame();
  Frames();
  EXPECT_EQ(network->creates, std::vector<uint8_t>{40});
  // Being held does not use up a place: the rotation would still begin with its first event.
  EXPECT_FALSE(StoredPosition());

  trigger->Dispose();
  network->Answer(0, Record(40));
  Frames();
  // An empty slot would normally let the rotation begin with event 2. With the trigger disposed,
  // nothing may follow.
  data->SetCurrentChampionship(std::nullopt);
  Frames();
  EXPECT_EQ(network->creates, std::vector<uint8_t>{40});
}

TEST_F(LocalRotationTest, ATriggerDisposedBeforeTheGameIsEnteredNeverRuns) {
  StartUp();
  // Disposal has to end the wait for game entry as well, not just a rotation that is already
  // running.
  trigger->Dispose();
  EnterGame();
  Frames();
  EXPECT_TRUE(network->creates.empty());
}

}  // namespace
}  // namespace game::features::championship
