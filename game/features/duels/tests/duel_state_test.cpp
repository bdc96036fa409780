// The match: the countdown against the server's finish time moved by the
// tutorial's pauses, the bot replayed only while the countdown runs, the
// lock in the last second, the surrenders of either side, the finish
// message and the way out, to the result or, when the server refuses the
// start or the finish, to clean-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/features/duels/states/duel_state_settings.h"
#include "game/features/duels/states/duel_state_strategy.h"
#include "game/features/duels/tests/duel_states_fixture.h"
#include "libs/protocol_client/custom_network.h"

namespace game::features::duels {
namespace {

using testing::Answer;
using testing::CallLog;
using testing::Code;
using testing::FS;
using testing::ScriptedNetwork;
using testing::Starting;
using DuelStateEnum = player_state::DuelStateEnum;

// Game second at which StartDuel sets the clock. The tests give later moments as offsets from it,
// so a 10-second duel without pauses has its finish second at 1010.
constexpr int32_t Begin = 1000;

class DuelStateTest : public testing::DuelStatesTest {
 protected:
  void SetUp() override {
    DuelStatesTest::SetUp();
    settings->PostDelay = 0.5f;
    // Real bot controllers are made here, so the bot's throws and its giving up come from the
    // controller and not from a double.
    botFactory->SetProvider([](std::shared_ptr<BotDuelParticipantModel> model) {
      return std::make_shared<BotOpponentController>(std::move(model));
    });
    // Built after the base SetUp because that creates the hub and the flow handed over here; a
    // default member initialiser would receive both as null.
    strategy = std::make_shared<DuelStateStrategy>(settings, manager, flow, duel, botFactory, ui, rodSelector, hub, localisation, round,
                                                   uiAudio, mixedAudio, journal, host);
  }

  // A Simple duel of `duration` seconds started at Begin; `answers` follow
  // the start's.
  void StartDuel(Answer start, std::vector<Answer> answers = {}) {
    // The log is cleared after the lure selection and the interruption, so it holds just what
    // follows from there. In tests that loop over cases this also drops the previous case's calls,
    // which would otherwise satisfy waits such as Left at once.
    ReachLureSelected(DuelType::Simple);
    InterruptRound();
    SetNow(Begin);
    calls.clear();
    answers.insert(answers.begin(), std::move(start));
    scripted.Push(std::move(answers));
    strategy->Start(DuelCallbacks());
    // An accepted start shows as the round leaving Interrupt. A refused one keeps the round there
    // and shows as a trigger in the log, so without the second condition the refusal tests would
    // run out of frames here.
    ASSERT_TRUE(StepUntil([&] { return round->State() != FS::Interrupt || !Starting(calls, "fire").empty(); }, 20));
  }
  // One frame at game second `second`.
  void At(int32_t second) {
    // The clock moves before the frame, so the frame already reads the new second. Frame time is
    // separate from it: several frames can pass at one game second.
    SetNow(second);
    engine.Step(1, 0.1f);
  }
  // Frames at `second` until the finish message is up; false when it is not within `frames`.
  bool MessageAt(int32_t second, int frames = 12) {
    SetNow(second);
    // The quote in the prefix matters: it matches the entry with the message's text and passes
    // over "Message TimeOut" and "Message Hide".
    return StepUntil([&] { return !Starting(calls, "Message \"").empty(); }, frames);
  }
  // Compares the whole list of triggers, so a second trigger after the right one fails as well.
  bool Fired(const std::string& trigger) const {
    const auto fired = Starting(calls, "fire");
    return fired == CallLog{"fire " + trigger};
  }
  bool Left() const { return !Starting(calls, "fire").empty(); }
  // Needs at least one countdown update before it, as back() on an empty list is undefined.
  double LastCountdown() const { return ui->countdown->Times.back(); }

  std::shared_ptr<DuelStateSettings> settings = std::make_shared<DuelStateSettings>();
  std::shared_ptr<BotOpponentController::Factory> botFactory = std::make_shared<BotOpponentController::Factory>();
  std::shared_ptr<DuelStateStrategy> strategy;
};

TEST_F(DuelStateTest, AWholeDuelFromItsStartToTheResult) {
  StartDuel(testing::Started(10), {testing::Finished(testing::PlayerId, std::vector<player_state::ItemValue>{}, 45)});
  EXPECT_EQ(Starting(calls, "Audio"), (CallLog{"Audio StopDuelSetup"}));
  const CallLog shown{"Interface Show", "LureCards Show", "Countdown Hide"};
  // The slice skips the first logged call and takes the next three, so their order is checked too
  // and not just their presence.
  EXPECT_EQ(CallLog(calls.begin() + 1, calls.begin() + 4), shown) << "the routine runs to the server's answer first";
  for (const auto* panel : {"OpponentStatus AssignData", "OpponentPanel AssignData", "PlayerPanel AssignData", "Scores AssignData",
                            "LureCards AssignData", "Surrender Hide", "FishingButton Duel", "Countdown SetFormatFunction",
                            "Countdown Show", "ResetGiveUpButton"})
    EXPECT_EQ(Starting(calls, panel).size(), 1u) << panel;
  EXPECT_EQ(ui->opponentStatus->Participant, duel->OpponentModel);
  EXPECT_EQ(ui->playerPanel->Participant, duel->PlayerModel);
  EXPECT_EQ(round->State(), FS::ReadyToFishing) << "the round is released for the duel";
  // 245 seconds are 4 minutes and 5 seconds: the seconds are padded to two digits, the minutes are
  // not, and below one minute a zero stands in their place.
  EXPECT_EQ(ui->countdown->Format(245), "4:05");
  EXPECT_EQ(ui->countdown->Format(9), "0:09");

  ASSERT_TRUE(ui->lureCards->Data.has_value());
  EXPECT_EQ(ui->lureCards->Data->Lures, std::vector<int16_t>{31});
  // Lure 44 is not among the offered ones, so the model can have it only through this callback.
  ui->lureCards->Data->OnLureSelected(44);
  EXPECT_EQ(duel->PlayerModel->SelectedLureId().Value(), 44);

  // One frame for each second from 1001 to 1010. The finish second itself still belongs to the
  // duel, which is why the message is expected at 1011.
  for (int32_t second = Begin + 1; second <= Begin + 10; ++second) At(second);
  ASSERT_TRUE(MessageAt(Begin + 11));
  // Checked before the way out is stepped, because hiding the message adds a third entry with this
  // prefix.
  EXPECT_EQ(Starting(calls, "Message"), (CallLog{"Message \"Duel time is over!\" none", "Message TimeOut"}));
  EXPECT_TRUE(StepUntil([&] { return Left(); }, 30));
  EXPECT_TRUE(Fired("DuelEnded"));
  EXPECT_EQ(Starting(calls, "Journal"), (CallLog{"Journal OnDuelFinished 1"})) << "the rank of the finish is booked";
  // The last entry is the trigger and the four before it are the clean-up, so the screen is
  // already cleared when the next state is asked for.
  const CallLog hidden(calls.end() - 5, calls.end() - 1);
  EXPECT_EQ(hidden, (CallLog{"Countdown Hide", "Message Hide", "Interface Hide", "RodSelector on"}));
  EXPECT_EQ(duel->CurrentDuelState.Value(), DuelStateEnum::Finished);

  strategy->Exit();
  for (const auto* panel : {"OpponentStatus ClearData", "OpponentPanel ClearData", "PlayerPanel ClearData", "Scores ClearData",
                            "LureCards ClearData", "FishingButton Regular"})
    EXPECT_EQ(Starting(calls, panel).size(), 1u) << panel;
  // A click after Exit must reach no handler; one left connected would mark the finished duel as
  // surrendered.
  ui->surrender->OnClick();
  EXPECT_FALSE(duel->PlayerSurrenders) << "the surrender button is let go";
}

TEST_F(DuelStateTest, APauseMovesTheEndTheLockAndTheCountdownByItsLength) {
  // With a pause of 5 taken at 1001, the end moves from 1010 to 1015, the lock from 1009 to 1014
  // and the message from 1011 to 1016. The case of 0 runs the same checks on the unmoved times.
  for (const int32_t pause : {0, 5}) {
    SCOPED_TRACE(pause);
    StartDuel(testing::Started(10), {testing::Finished(testing::PlayerId, std::vector<player_state::ItemValue>{}, 45)});
    At(Begin + 1);
    if (pause > 0) {
      duel->SetDuelCountdownPause(true);
      // The clock jumps with no frame in between, so the pause's length has to come from the clock
      // and not from counted frames.
      SetNow(Begin + 1 + pause);
      duel->SetDuelCountdownPause(false);
    }
    ASSERT_EQ(duel->PauseDuration(), pause);
    const int32_t end = Begin + 10 + pause;
    // Stops at end - 2, the last second in which the duel must still be unlocked: 1008 without a
    // pause, 1013 with one of 5.
    for (int32_t second = Begin + 2 + pause; second < end - 1; ++second) At(second);
    EXPECT_NE(duel->CurrentDuelState.Value(), DuelStateEnum::Locked) << "one second before the lock";
    EXPECT_EQ(LastCountdown(), duel->ProjectedFinishTime + pause - (end - 2)) << "the countdown shows the paused seconds too";
    At(end - 1);
    EXPECT_EQ(duel->CurrentDuelState.Value(), DuelStateEnum::Locked);
    // Holding the clock at the finish second for fifteen frames shows that the loop ends once the
    // clock is past it, not when it is reached.
    EXPECT_FALSE(MessageAt(end, 15)) << "the loop runs through the finish second";
    EXPECT_TRUE(MessageAt(end + 1));
    ASSERT_TRUE(StepUntil([&] { return Left(); }, 30));
    // The fixture lives through both cases, so the first duel's finish data must not be carried
    // into the second.
    duel->FinishData = {};
  }
}

TEST_F(DuelStateTest, WhileTheCountdownIsPausedTheBotIsNotReplayedButTheLoopGoesOn) {
  testing::RAR::DuelStartResponse reply;
  reply.BotRodThrows = std::vector<DuelRodThrowDTO>{testing::Throw(7, 100, Begin + 1, Begin + 3)};
  reply.BotRodIds.emplace();
  reply.DuelDuration = 20;
  StartDuel(ScriptedNetwork::Ok(reply));
  At(Begin + 2);
  duel->SetDuelCountdownPause(true);
  const size_t countdowns = ui->countdown->Times.size();
  for (int32_t second = Begin + 3; second <= Begin + 6; ++second) At(second);
  EXPECT_EQ(bot->Actions.size(), 1u) << "the bot's throw ended, but the bot is not ticked";
  EXPECT_EQ(ui->countdown->Times.size(), countdowns + 4) << "the countdown goes on";
  // Clock and pause grow together: at 1006 the pause is 4 seconds long, and the finish plus 4
  // minus 1006 equals the finish minus 1002, the value at which the pause began.
  EXPECT_EQ(LastCountdown(), duel->ProjectedFinishTime - (Begin + 2)) << "while paused it stands still";

  duel->SetDuelCountdownPause(false);
  // The pause from 1002 to 1006 puts the bot 4 seconds behind. At 1006 its clock reads 1002,
  // before the throw's end at 1003; at 1008 it reads 1004, and the throw is done.
  At(Begin + 6);
  EXPECT_EQ(bot->Actions.size(), 1u) << "the bot's clock is behind by the pause";
  At(Begin + 8);
  EXPECT_TRUE(bot->Actions.empty()) << "replayed";
}

TEST_F(DuelStateTest, ThePlayersSurrenderEndsTheLoopInThatFrameAndOutweighsTheBots) {
  StartDuel(testing::Started(60, true), {testing::Cancelled(30)});
  At(Begin + 1);
  At(Begin + 2);
  ui->surrender->OnClick();
  const size_t countdowns = ui->countdown->Times.size();
  // The same second as the frame before, so the lock can come only from the click; the clock is
  // still far from the end of a 60-second duel.
  At(Begin + 2);
  EXPECT_EQ(duel->CurrentDuelState.Value(), DuelStateEnum::Locked);
  At(Begin + 3);
  // One more countdown update belongs to the surrender's own frame. The frame at 1003 must add
  // none.
  EXPECT_EQ(ui->countdown->Times.size(), countdowns + 1) << "the loop ended in the surrender's frame";
  ASSERT_TRUE(MessageAt(Begin + 3));
  EXPECT_EQ(Starting(calls, "Message"), (CallLog{"Message \"You lose\" none", "Message PlayerSurrenders"}));
  EXPECT_NE(bot->GetStatusData().Status, BotStatus::Surrendered);
  EXPECT_TRUE(StepUntil([&] { return Left(); }, 30));
  EXPECT_TRUE(Fired("DuelEnded"));
  // The surrender is reported as a cancel, which is why the scripted answer is Cancelled and not
  // Finished.
  EXPECT_EQ(Starting(Sends(), "send DuelCancel").size(), 1u);
  EXPECT_TRUE(Starting(calls, "RodSelector off").empty()) << "only the time-out locks the rod selector";
}

TEST_F(DuelStateTest, ABotThatGivesUpEndsAtTheFinishTimeWithTheWinMessage) {
  StartDuel(testing::Started(5, true), {testing::Finished(testing::PlayerId, std::vector<player_state::ItemValue>{}, 45)});
  for (int32_t second = Begin + 1; second <= Begin + 5; ++second) At(second);
  // The bot's surrender does not shorten the duel: at 1005, the finish second, there is still no
  // message.
  EXPECT_FALSE(MessageAt(Begin + 5));
  ASSERT_TRUE(MessageAt(Begin + 6));
  EXPECT_EQ(Starting(calls, "Message"), (CallLog{"Message \"You win!\" \"Opponent surrended\"", "Message BotSurrenders"}));
  EXPECT_EQ(bot->GetStatusData().Status, BotStatus::Surrendered);
  EXPECT_TRUE(StepUntil([&] { return Left(); }, 30));
}

TEST_F(DuelStateTest, TheTimeOutMessageWarnsOfTheFishOnlyDuringACast) {
  struct Case {
    const char* name;
    bool casting;
    const char* message;
  };
  for (const auto& c : {Case{"on the main screen", false, "Message \"Duel time is over!\" none"},
                        Case{"in the bait throwing game", true,
                             "Message \"Duel time is over!\" \"This fish points won't be added to the duel score\""}}) {
    SCOPED_TRACE(c.name);
    StartDuel(testing::Started(3), {testing::Finished(testing::BotId, std::vector<player_state::ItemValue>{}, 45)});
    // Possible here because StartDuel returns with the round already out of Interrupt and on its
    // main screen.
    if (c.casting) round->Fire(state_machine::FishingGameTriggers::StartBaitThrowingGame);
    for (int32_t second = Begin + 1; second <= Begin + 3; ++second) At(second);
    ASSERT_TRUE(MessageAt(Begin + 4));
    EXPECT_EQ(Starting(calls, "Message"), (CallLog{c.message, "Message TimeOut"}));
    EXPECT_EQ(Starting(calls, "Audio DuelTimeout").size(), 1u);
    // At this moment the selector is locked and not yet released; the release is checked after the
    // way out.
    EXPECT_EQ(Starting(calls, "RodSelector"), (CallLog{"RodSelector off"}));
    EXPECT_EQ(LastCountdown(), 0);
    if (c.casting) {
      // The same 30 frames are enough when nobody is casting, so staying here is due to the cast
      // and not to a short budget.
      EXPECT_FALSE(StepUntil([&] { return Left(); }, 30)) << "the round in a cast is waited for";
      round->Fire(state_machine::FishingGameTriggers::CancelBaitThrowingGame);
    }
    EXPECT_TRUE(StepUntil([&] { return Left(); }, 30));
    EXPECT_EQ(round->State(), FS::ReadyToFishing) << "the round came back to its main screen";
    EXPECT_EQ(Starting(calls, "RodSelector"), (CallLog{"RodSelector off", "RodSelector on"}));
    duel->FinishData = {};
  }
}

TEST_F(DuelStateTest, AStartTheServerRefusesOrThatFailsLeavesThroughCleanUp) {
  namespace Client = Orvendal::Protocol::Http::Client;
  struct Case {
    const char* name;
    Answer answer;
  };
  // Two refusals with different codes, a failure that carries none and an exception from sending:
  // all four must take the same exit.
  const std::vector<Case> cases{
      {"the duel in the wrong state", ScriptedNetwork::Code(Code::DuelIncorrectState)},
      {"another refusal", ScriptedNetwork::Code(Code::DuelNotFound)},
      {"a failure without a code", testing::Uncoded()},
      {"a request that could not be sent",
       ScriptedNetwork::Throw(std::make_exception_ptr(Client::CustomNetwork::RequestSendUnsuccessfulException(
           Client::RequestRunner::SendResult::ConnectionLost)))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartDuel(c.answer);
    EXPECT_TRUE(Fired("ExitDuel"));
    EXPECT_EQ(round->State(), FS::Interrupt) << "clean-up releases the round, not the duel state";
    EXPECT_EQ(Starting(calls, "Interface Hide").size(), 1u);
    EXPECT_TRUE(Starting(calls, "Countdown Show").empty());
    // Counted before Exit is called, so the failure path itself has to clear the panels.
    for (const auto* cleared : {"OpponentStatus ClearData", "Scores ClearData", "LureCards ClearData", "FishingButton Regular"})
      EXPECT_EQ(Starting(calls, cleared).size(), 1u) << cleared;
    engine.Step(20, 0.1f);
    EXPECT_EQ(Starting(calls, "fire").size(), 1u) << "nothing more happens";
    // Ends this case's state before the next Start; what it logs is dropped when StartDuel clears
    // the log.
    strategy->Exit();
  }
}

TEST_F(DuelStateTest, AFinishTheServerRefusesLeavesThroughCleanUp) {
  StartDuel(testing::Started(2), {ScriptedNetwork::Code(Code::DuelIncorrectState)});
  for (int32_t second = Begin + 1; second <= Begin + 2; ++second) At(second);
  // The time-out message comes up although the finish will be refused; the refusal changes just
  // the trigger and the journal.
  ASSERT_TRUE(MessageAt(Begin + 3));
  EXPECT_TRUE(StepUntil([&] { return Left(); }, 30));
  EXPECT_TRUE(Fired("ExitDuel"));
  EXPECT_TRUE(Starting(calls, "Journal").empty());
  const CallLog hidden{"Countdown Hide", "Message Hide", "Interface Hide", "RodSelector on"};
  // "Countdown Hide" is also logged at the start of a duel, so the search begins at the time-out
  // message. If that message is missing, both searches return the end and the assertion below
  // stops the test.
  const auto from = std::find(std::find(calls.begin(), calls.end(), "Message TimeOut"), calls.end(), "Countdown Hide");
  ASSERT_NE(from, calls.end());
  EXPECT_EQ(CallLog(from, from + 4), hidden);
  EXPECT_EQ(Starting(calls, "FishingButton Regular").size(), 1u);
}

}  // namespace
}  // namespace game::features::duels
