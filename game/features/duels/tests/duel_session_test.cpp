// The duel session against scripted server replies: what each operation
// sends, what it keeps of the reply, how it repeats refused requests and
// where its failures go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "game/features/duels/points/points_processor.h"
#include "game/features/duels/tests/duel_session_fixture.h"
#include "game/networking/testing/scripted_error_handler.h"
#include "game/player_state/chest_records.h"
#include "libs/game_utils/decorators_and_guards.h"
#include "platform/async/cancellation.h"
#include "shared_model/protocol/data/inventory_records.h"

namespace game::features::duels {
namespace {

using namespace testing;
using player_state::DuelStateEnum;
using player_state::ItemValue;
namespace Enums = ::Common::Base::Types::Enums;
namespace Data = ::Common::Protocol::Data;

// Builds the item a finished duel is expected to append last to the kept rewards, with the new
// rank as its amount. Whole reward lists are compared, so its type and id must stay equal to what
// the manager appends.
const ItemValue RankItem(int32_t rank) { return ItemValue(Enums::ItemType::Personal, 11, rank); }

class DuelSessionTable : public DuelSessionTest {};

// Both rows run on the same manager, so the second also shows that a new search and selection
// replace the lures left by the first.
TEST_F(DuelSessionTable, ALureSelectionSendsThePlayersLureAndStoresTheBotsInItsSlot) {
  struct Case {
    const char* name;
    DuelType type;
    std::vector<int16_t> offered;
    int16_t sent;
    std::vector<int16_t> slots;
  };
  const Case cases[] = {
      // A Simple duel's one lure is the server's pick: the player sends none.
      {"simple", DuelType::Simple, {31}, 0, {31}},
      // The player's pick in slot 0 goes out; the bot's reply lands in slot 1.
      {"master", DuelType::Master, {31, 44}, 31, {31, 44}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->clear();
    ReachLureSelected(c.type, c.offered);
    const auto& requests = scripted.Requests();
    // Guards the back() calls below, which are undefined on an empty list. The lure selection is
    // the last of the requests, after the search and the lure list.
    ASSERT_GE(requests.size(), 1u);
    EXPECT_EQ(Sends().back(), "send DuelLureSelect");
    const auto* selected = requests.back().TryGet<RAR::DuelLureSelectRequest>();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->PlayerLureId, c.sent);
    EXPECT_EQ(selected->DuelId, FoundDuelId);
    // Checked first because the next line dereferences it.
    ASSERT_TRUE(duel->AvailableLures);
    EXPECT_EQ(*duel->AvailableLures, c.slots);
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(DuelSessionTable, TheDuelEventsReadTheOpponentsStandingAndEachSidesCatchesByLure) {
  using services::analytics::DuelSide;
  const services::analytics::IDuelSessionAnalyticsData& face = *manager;
  // The analytics face answers with an empty optional before any duel exists, so callers need not
  // ask first whether a duel is running.
  EXPECT_FALSE(face.GetLureCatches(DuelSide::Player, 31)) << "no duel, no slots";
  ReachLureSelected(DuelType::Master, {31, 44});
  // As the lure selection's mechanics hand the slots to both sides.
  duel->UpdateAvailableLures();
  auto bot = std::dynamic_pointer_cast<BotDuelParticipantModel>(duel->OpponentModel);
  ASSERT_TRUE(bot);
  // Rank 40 and Hard are set on the opponent's model by hand, and the face has to read them from
  // there.
  bot->UpdateWithData(BotId, "Rival", 40, BotDifficultyEnum::Hard, 0, 0);
  PointsEntry caught;
  caught.Count = 2;
  caught.Points = 340;
  // The catch goes into the player's slot for lure 31 only. The opponent's slot for lure 44 stays
  // untouched, which is what the zeros further down rely on.
  auto mySlot = FindSlot(std::dynamic_pointer_cast<BaseDuelParticipantModel>(duel->PlayerModel)->AvailableFishes(), 31);
  ASSERT_TRUE(mySlot);
  mySlot->SetValue(caught);

  EXPECT_EQ(face.GetOpponentRank(), 40);
  EXPECT_EQ(face.GetOpponentDifficulty(), BotDifficultyEnum::Hard);
  const auto mine = face.GetLureCatches(DuelSide::Player, 31);
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->Count, 2);
  EXPECT_EQ(mine->Points, 340);
  // A lure of the duel without a catch gives an entry of zeros, while a lure outside the duel
  // gives no entry. Callers can tell the two apart.
  const auto theirs = face.GetLureCatches(DuelSide::Opponent, 44);
  ASSERT_TRUE(theirs);
  EXPECT_EQ(theirs->Count, 0);
  EXPECT_EQ(theirs->Points, 0);
  EXPECT_FALSE(face.GetLureCatches(DuelSide::Opponent, 99)) << "a lure outside the duel";
}

// Each row plays a whole duel on the same manager. The first row comes without a chest and the
// second with one, and the rewards of the second must not include the rank item of the first.
TEST_F(DuelSessionTable, AFinishKeepsTheRewardsWithTheRankAppendedAndTheChestAsTheChestsServiceMakesIt) {
  struct Case {
    const char* name;
    std::optional<std::vector<ItemValue>> rewards;
    std::shared_ptr<Data::ChestSlotDTO> chest;
    std::vector<ItemValue> kept;
  };
  // The slot's Index 2 is expected as the kept chest's Id and its ChestStorageId 1 as the
  // StorageId.
  auto chest = std::make_shared<Data::ChestSlotDTO>();
  chest->Index = 2;
  chest->ChestStorageId = 1;
  const Case cases[] = {
      {"no rewards, no chest", std::vector<ItemValue>{}, nullptr, {RankItem(55)}},
      {"rewards and a chest", std::vector<ItemValue>{ItemValue(Enums::CurrencyItemType::Soft, 120)}, chest,
       {ItemValue(Enums::CurrencyItemType::Soft, 120), RankItem(55)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReachLureSelected(DuelType::Simple);
    // Replies are used up in the order they are pushed, so the start takes the first and the
    // finish the second.
    scripted.Push({Started(), Finished(PlayerId, c.rewards, 55, c.chest)});
    ASSERT_TRUE(Drive(manager->StartDuelProcessAsync()));
    auto finish = manager->FinishDuelAsync();
    ASSERT_TRUE(Drive(finish));
    EXPECT_TRUE(finish.IsCompletedSuccessfully()) << FailureOf(finish);
    EXPECT_EQ(duel->CurrentDuelState.Value(), DuelStateEnum::Finished);
    EXPECT_EQ(duel->FinishData.WinnerId, PlayerId);
    // The list is compared whole, order included: an empty reward list becomes just the rank item,
    // and 120 soft currency becomes two items with the rank second.
    EXPECT_EQ(duel->FinishData.Rewards, c.kept);
    if (c.chest) {
      ASSERT_NE(duel->FinishData.Chest, nullptr);
      EXPECT_EQ(duel->FinishData.Chest->Id, 2);
      EXPECT_EQ(duel->FinishData.Chest->StorageId, 1);
    } else {
      EXPECT_EQ(duel->FinishData.Chest, nullptr);
    }
    EXPECT_EQ(Infos().back(), "Duel Winner id 501. Bot id 902. Player won");
  }
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(DuelSessionTable, AFinishAskedTooEarlyIsAskedAgainAtOnceAndRaisesOneResult) {
  ReachLureSelected(DuelType::Simple);
  ListenToEvents();
  // Two refusals and then the real result make three sends in all. The repeats have to fit into
  // the ten frames Drive allows by default.
  scripted.Push({Started(), Answer(ScriptedNetwork::Code(Code::DuelFinishIncorrectTime)),
                 Answer(ScriptedNetwork::Code(Code::DuelFinishIncorrectTime)), Finished(BotId, std::vector<ItemValue>{}, 30)});
  ASSERT_TRUE(Drive(manager->StartDuelProcessAsync()));
  // Drops the sends of the search, the lures and the start, so that the count below covers the
  // finish alone.
  log->clear();
  auto finish = manager->FinishDuelAsync();
  ASSERT_TRUE(Drive(finish));
  EXPECT_TRUE(finish.IsCompletedSuccessfully()) << FailureOf(finish);
  EXPECT_EQ(Sends(), Strings(3, "send DuelFinish"));
  // The refused attempts raise nothing; the result event comes once, from the reply that was
  // accepted.
  EXPECT_EQ(events, (Strings{"started", "result"}));
  EXPECT_EQ(Infos().back(), "Duel Winner id 902. Bot id 902. Opponent won");
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(DuelSessionTable, LuresOfADuelTheServerDoesNotKnowYetAreTheRepeatsResult) {
  struct Case {
    const char* name;
    std::vector<Answer> answers;
    bool throwException;
    std::vector<int16_t> lures;
    bool raised;
  };
  const Case cases[] = {
      {"the repeat's list", {ScriptedNetwork::Code(Code::DuelNotFound), Lures({5, 6})}, false, {5, 6}, false},
      {"the repeat's failure, raised", {ScriptedNetwork::Code(Code::DuelNotFound), Uncoded()}, true, {}, true},
      {"the repeat's failure, logged", {ScriptedNetwork::Code(Code::DuelNotFound), Uncoded()}, false, {}, false},
  };
  // One search serves all three rows, because a lure request needs only the duel id that the
  // search stored.
  scripted.Push(Found());
  ASSERT_TRUE(Drive(manager->FetchOpponentDataAsync()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->clear();
    logWriter->Clear();
    scripted.Push(c.answers);
    auto got = manager->GetLuresAsync(c.throwException);
    ASSERT_TRUE(Drive(got));
    // One send is refused with DuelNotFound and the second is the repeat. Whatever the repeat
    // brings is final for the caller, be it a list or a failure.
    EXPECT_EQ(Sends(), Strings(2, "send UserDuelLuresGet"));
    const auto* asked = scripted.Requests().back().TryGet<RAR::UserDuelLuresGetRequest>();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->DuelId, FoundDuelId);
    // With throwException false the failed repeat does not fault the task: the caller gets an
    // empty list and the failure shows only in the log.
    EXPECT_EQ(got.IsFaulted(), c.raised) << FailureOf(got);
    if (!c.raised) {
      EXPECT_EQ(got.Result(), c.lures);
    }
    // The failure is logged in the same words whether or not it is also raised. The refusal that
    // led to a successful repeat leaves no error line.
    if (c.answers.back().What == Answer::Kind::Throw) {
      EXPECT_EQ(Errors(), Strings{"[Duel] ErrorCode is null! error: OperationException: no code given"});
    } else {
      EXPECT_TRUE(Errors().empty());
    }
  }
}

// Runs each repeating operation into its limit and checks four things for it: the number of sends,
// the guard's single line, the raised error and the logged error.
TEST_F(DuelSessionTable, AThousandRepeatsAreTheLimitAfterWhichTheGuardSaysSoAndTheOperationRaises) {
  ReachLureSelected(DuelType::Simple);
  ListenToEvents();
  // The duel is started before the rows because the finish row needs a running one; the two lure
  // rows then run in that state too.
  scripted.Push(Started());
  ASSERT_TRUE(Drive(manager->StartDuelProcessAsync()));
  struct Case {
    const char* name;
    Code refusal;
    std::string sent;
    // The lures row's lambda is itself a coroutine that awaits the typed task and drops its list.
    // Its captured this lives in the closure and not in the coroutine frame, so the closures must
    // outlive the driven task; they do, as the cases array owns them.
    std::function<platform::async::Task<>()> run;
    std::string failure, error;
  };
  const Case cases[] = {
      {"lures", Code::DuelNotFound, "send UserDuelLuresGet",
       [this]() -> platform::async::Task<> { co_await manager->GetLuresAsync(true); }, "OperationException: DuelNotFound",
       "[Duel] UserDuelLuresGetOperation Fail! error: OperationException: DuelNotFound"},
      {"lure selection", Code::DuelNotFound, "send DuelLureSelect", [this] { return manager->LureSelectedAsync(true); },
       "OperationException: DuelNotFound", "[Duel] DuelLureSelectOperation Fail! error: OperationException: DuelNotFound"},
      {"finish", Code::DuelFinishIncorrectTime, "send DuelFinish", [this] { return manager->FinishDuelAsync(); },
       "OperationException: DuelFinishIncorrectTime", "[Duel] DuelFinishOperation Fail! error: OperationException: DuelFinishIncorrectTime"},
  };
  const auto check = [&](const Case& c) {
    SCOPED_TRACE(c.name);
    log->clear();
    logWriter->Clear();
    console->Clear();
    // As many refusals as the operation may take: a send past the limit
    // would find the script empty and fail otherwise.
    for (int i = 0; i <= DuelManager::RepeatLimit; ++i) scripted.Push(ScriptedNetwork::Code(c.refusal));
    auto task = c.run();
    // The frame budget grows with the limit, four frames for each repeat, where the default budget
    // is a fixed ten.
    ASSERT_TRUE(Drive(task, 4 * DuelManager::RepeatLimit));
    // No refusal is left over, so the chain did not stop early; the send count below confirms the
    // same from the other side.
    EXPECT_EQ(scripted.Left(), 0u);
    EXPECT_EQ(Sends(), Strings(DuelManager::RepeatLimit + 1, c.sent));
    EXPECT_EQ(EngineErrors(), Strings{Quellbay::Utils::RecursionGuard::DepthReachedLine});
    EXPECT_EQ(FailureOf(task), c.failure);
    EXPECT_EQ(Errors(), Strings{c.error});
  };
  for (const Case& c : cases) check(c);
  // The chain's repeats were released: the next chain has the whole limit again.
  check(cases[0]);
  // None of the finishes was accepted, so no result event followed the start.
  EXPECT_EQ(events, Strings{"started"});
}

TEST_F(DuelSessionTable, ALureSelectionFailingWithoutACodeRaisesOnlyWhenAskedAndSelectsNothing) {
  for (const bool throwException : {true, false}) {
    SCOPED_TRACE(throwException);
    logWriter->Clear();
    // Set by hand since ReachLureSelected is not used here: it takes the duel through a successful
    // selection, and this one has to fail.
    duel->DuelType = DuelType::Simple;
    // The first reply goes to the search and the second to the lure selection. No lure list is
    // fetched in between.
    scripted.Push({Found(), Uncoded()});
    ASSERT_TRUE(Drive(manager->FetchOpponentDataAsync()));
    auto select = manager->LureSelectedAsync(throwException);
    ASSERT_TRUE(Drive(select));
    EXPECT_EQ(FailureOf(select), throwException ? "OperationException: no code given" : "");
    EXPECT_EQ(Errors(), Strings{"[Duel] ErrorCode is null! error: OperationException: no code given"});
    // The state stays where the search left it, and the single slot holds 0, where a successful
    // Simple selection would have put the server's lure.
    EXPECT_EQ(duel->CurrentDuelState.Value(), DuelStateEnum::Init);
    EXPECT_EQ(*duel->AvailableLures, std::vector<int16_t>{0});
  }
}

TEST_F(DuelSessionTable, AFinishThatCannotBeSentEndsTheGameSessionWithoutAResult) {
  ReachLureSelected(DuelType::Simple);
  ListenToEvents();
  scripted.Push(Started());
  ASSERT_TRUE(Drive(manager->StartDuelProcessAsync()));
  // Timeouts stand for a request that got no answer at all, unlike a refusal, which is an answer
  // with a code.
  for (int i = 0; i < 4; ++i) scripted.Push(ScriptedNetwork::Timeout());
  auto finish = manager->FinishDuelAsync();
  ASSERT_TRUE(Drive(finish));
  // The task itself ends without an error. The caller learns of the lost finish from the log and
  // from the one invalidation of the game session.
  EXPECT_TRUE(finish.IsCompletedSuccessfully()) << FailureOf(finish);
  const Strings errors = Errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "Request Send was not successful, caught in FinishDuelAsync");
  EXPECT_EQ(session->invalidated, 1);
  EXPECT_EQ(events, Strings{"started"});
  // Without a reply there is no winner to store, so the duel is not marked as finished.
  EXPECT_EQ(duel->CurrentDuelState.Value(), DuelStateEnum::Started);
}

TEST_F(DuelSessionTable, AResumedDuelStartsUnsentAndItsResultSeesItResumedWithNoBoostersCounted) {
  // The amounts at the start are 3 and 2. The start takes them as the first snapshot even though
  // the duel is a resumed one.
  SetBoosters(3, 2);
  Data::DuelDTO open;
  open.DuelId = 64;
  open.DuelType = DuelType::Simple;
  open.DuelState = DuelStateEnum::Started;
  open.DuelDuration = 60;
  open.DuelElapsedDuration = 20;
  open.Opponent = std::make_shared<Data::DuelBotDTO>();
  open.Opponent->BotId = BotId;
  open.DuelLures = std::vector<int16_t>{31};
  manager->FetchLastDuelInfoAsync(std::make_shared<Data::DuelDTO>(open));
  EXPECT_EQ(Infos().back(), "Duel Last duel info received. You  have an unfinished duel");
  // Subscribed after the open duel is taken over, so the list holds what the start and the finish
  // raise.
  ListenToEvents();
  ASSERT_TRUE(Drive(manager->StartDuelProcessAsync()));
  // The server already has this duel running, so starting it again locally must not send a
  // request; no reply is scripted for one.
  EXPECT_TRUE(Sends().empty());
  EXPECT_EQ(events, Strings{"resumed"});

  SetBoosters(1, 2);
  bool resumedDuringResult = false;
  // Filled with a dummy entry on purpose: if the event never fired, the check for an empty count
  // below would fail instead of passing by default.
  DuelManager::BoostersCount usedDuringResult{{0, 0}};
  // Both values have to be read inside the event, because the resumed flag is already cleared when
  // FinishDuelAsync ends.
  subscriptions.Add(manager->OnDuelResult.Add([&] {
    resumedDuringResult = duel->LastDuelWasNotFinished;
    usedDuringResult = manager->GetUsedBoostersInLastDuel();
  }));
  scripted.Push(Finished(PlayerId, std::vector<ItemValue>{}, 41));
  ASSERT_TRUE(Drive(manager->FinishDuelAsync()));
  EXPECT_EQ(Sends(), Strings{"send DuelFinish"});
  // The finish names the resumed duel's id 64, taken from the open record and not from a search.
  EXPECT_TRUE(scripted.Requests().back().TryGet<RAR::DuelFinishRequest>()->DuelId == 64);
  EXPECT_EQ(events, (Strings{"resumed", "result"}));
  EXPECT_TRUE(resumedDuringResult);
  EXPECT_TRUE(usedDuringResult.empty());
  EXPECT_FALSE(duel->LastDuelWasNotFinished);
  // Once the resumed duel is over, its snapshots count.
  EXPECT_EQ(manager->GetUsedBoostersInLastDuel(), (DuelManager::BoostersCount{{1, 2}, {2, 0}}));
}

TEST_F(DuelSessionTable, ADuelPlayedThroughCountsTheBoostersSpentBetweenStartAndFinish) {
  EXPECT_TRUE(manager->GetUsedBoostersInLastDuel().empty()) << "no duel started yet";
  SetBoosters(4, 1);
  ReachLureSelected(DuelType::Simple);
  ListenToEvents();
  scripted.Push({Started(60, true), Finished(BotId, std::vector<ItemValue>{}, 30)});
  ASSERT_TRUE(Drive(manager->StartDuelProcessAsync()));
  EXPECT_EQ(events, Strings{"started"});
  const Strings infos = Infos();
  // Guards the index below: size() is unsigned, so subtracting 2 from a shorter list would wrap
  // around.
  ASSERT_GE(infos.size(), 2u);
  EXPECT_EQ(infos[infos.size() - 2], "Duel Bot will surrender");
  // The expected text is built from the model's own times, so the check does not depend on when
  // the test runs.
  EXPECT_EQ(infos.back(), "Duel Finish time is " + std::to_string(duel->FinishTime) + ". projected is " +
                              std::to_string(duel->ProjectedFinishTime) + ". Difference " +
                              std::to_string(duel->ProjectedFinishTime - duel->FinishTime));
  SetBoosters(2, 0);
  // Locking comes between play and finish. The finish must still be accepted from the Locked
  // state.
  manager->LockDuel();
  EXPECT_EQ(duel->CurrentDuelState.Value(), DuelStateEnum::Locked);
  ASSERT_TRUE(Drive(manager->FinishDuelAsync()));
  // The amounts fell from 4 and 1 to 2 and 0 between start and finish, which gives 2 and 1 used.
  EXPECT_EQ(manager->GetUsedBoostersInLastDuel(), (DuelManager::BoostersCount{{1, 2}, {2, 1}}));
}

TEST_F(DuelSessionTable, AStartTheServerRefusesIsLoggedAndRaised) {
  ReachLureSelected(DuelType::Simple);
  ListenToEvents();
  // One refusal is scripted and that same refusal is raised, so a start is not repeated for this
  // code as a finish asked too early is.
  scripted.Push(ScriptedNetwork::Code(Code::DuelIncorrectState));
  auto start = manager->StartDuelProcessAsync();
  ASSERT_TRUE(Drive(start));
  EXPECT_EQ(FailureOf(start), "OperationException: DuelIncorrectState");
  EXPECT_EQ(Errors(), Strings{"[Duel] DuelStartOperation Fail! error: OperationException: DuelIncorrectState"});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(duel->CurrentDuelState.Value(), DuelStateEnum::LureSelected);
}

TEST_F(DuelSessionTable, NoOpenDuelAtStartUpSaysSoAndLeavesTheDuelUnresumed) {
  // A null record is how the caller says that no duel is open.
  manager->FetchLastDuelInfoAsync(nullptr);
  EXPECT_EQ(Infos(), Strings{"Duel Last duel info received. You don't have an unfinished duel"});
  EXPECT_FALSE(duel->LastDuelWasNotFinished);
  EXPECT_TRUE(Sends().empty());
}

TEST_F(DuelSessionTable, AnOpponentFoundAfterTheSearchWasCancelledIsDropped) {
  // A first search stores duel 12, so that there is an earlier opponent the dropped reply could
  // wrongly overwrite.
  scripted.Push(Found(12));
  ASSERT_TRUE(Drive(manager->FetchOpponentDataAsync()));
  // The search is held out on a lost connection until its popup closes, and
  // the player leaves meanwhile.
  const auto handler = std::make_shared<networking::testing::ScriptedErrorHandler>();
  // The test completes this itself, which lets it decide how long the request stays waiting after
  // the lost connection.
  platform::async::TaskCompletionSource<void> popup;
  handler->Popup = popup.Task();
  scripted.Network()->RequestErrorHandler = handler;
  scripted.Push({ScriptedNetwork::ConnectionLost(), Found(13, 444)});
  platform::async::CancellationTokenSource cancel;
  auto find = manager->FetchOpponentDataAsync(cancel.Token());
  // Three frames are enough to reach the popup, and the search must still be waiting there before
  // it is cancelled.
  ASSERT_FALSE(Drive(find, 3));
  // Cancelling has to come before the popup closes; in the other order the reply could be taken
  // while the search was still wanted.
  cancel.Cancel();
  popup.TrySetResult();
  ASSERT_TRUE(Drive(find));
  EXPECT_EQ(scripted.Left(), 0u) << "the reply came";
  EXPECT_TRUE(find.IsCanceled());
  // rfind from position 0 is a prefix test, so the rest of the message is left open.
  EXPECT_EQ(FailureOf(find).rfind("OperationCanceledException", 0), 0u) << FailureOf(find);
  // Duel 12 and its opponent remain, not duel 13 with opponent 444 from the late reply.
  EXPECT_EQ(duel->DuelId, 12);
  EXPECT_EQ(duel->OpponentModel->Id(), BotId);
}

TEST_F(DuelSessionTable, ASurrenderCancelsTheDuelForTheOpponentWithTheNewRank) {
  ReachLureSelected(DuelType::Simple);
  ListenToEvents();
  scripted.Push({Started(), Cancelled(28)});
  ASSERT_TRUE(Drive(manager->StartDuelProcessAsync()));
  // This flag makes FinishDuelAsync send a cancel in place of a finish, so it must be set before
  // the call.
  duel->PlayerSurrenders = true;
  log->clear();
  ASSERT_TRUE(Drive(manager->FinishDuelAsync()));
  EXPECT_EQ(Sends(), Strings{"send DuelCancel"});
  EXPECT_EQ(duel->CurrentDuelState.Value(), DuelStateEnum::Finished);
  // The scripted cancel reply is given only a rank, so the manager itself names the opponent as
  // winner, and the rank item is the whole reward.
  EXPECT_EQ(duel->FinishData.WinnerId, BotId);
  EXPECT_EQ(duel->FinishData.Rewards, std::vector<ItemValue>{RankItem(28)});
  EXPECT_FALSE(duel->LocalPlayerWon());
  EXPECT_EQ(events, (Strings{"started", "result"}));
}

TEST_F(DuelSessionTable, ResettingForgetsEvenAResumedDuel) {
  Data::DuelDTO open;
  open.DuelId = 64;
  open.DuelType = DuelType::Master;
  open.DuelState = DuelStateEnum::Started;
  open.Opponent = std::make_shared<Data::DuelBotDTO>();
  open.DuelLures = std::vector<int16_t>{31, 44};
  manager->FetchLastDuelInfoAsync(std::make_shared<Data::DuelDTO>(open));
  // Makes sure there is a resumed duel to forget; otherwise the checks after the reset could pass
  // on a fresh model.
  ASSERT_TRUE(duel->LastDuelWasNotFinished);
  manager->ResetDuelState();
  EXPECT_FALSE(duel->LastDuelWasNotFinished);
  EXPECT_EQ(duel->DuelId, 0);
  EXPECT_EQ(duel->DuelType, DuelType::None);
  // The reset reaches the participants too: the player's points are gone, not merely set to zero.
  EXPECT_EQ(player->Points(), nullptr);
}

}  // namespace
}  // namespace game::features::duels
