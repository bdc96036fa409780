// The failure state: its screen's buttons, the retry and the give-up, on
// hand-driven frames with stand-in neighbours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fishing/tests/unsuccessful_fishing_fixture.h"

namespace game::fishing::testing::failure {
namespace {

TEST_F(FailureStateTest, TheButtonsAreInertUntilTheScreenShowsAndAGiveUpClearsRetryModeWithOneExit) {
  state->RetryIsActive = true;
  Enter();
  screen->GiveUpClicked();
  screen->RetryClicked();
  EXPECT_EQ(exits, 0) << "before the screen, a press does nothing";
  EXPECT_EQ(provider->model->retries, 0) << "nor does it ask for a retry";
  EXPECT_TRUE(state->RetryIsActive);
  EXPECT_TRUE(engine.StepUntil([this] { return screen->shows > 0; }, 120));
  EXPECT_EQ(provider->model->retries, 0) << "an early press is not kept for the screen";
  EXPECT_EQ(exits, 0);
  // These further steps leave time for a second show, which the count of 1 below rules out.
  engine.Step(60);
  ASSERT_EQ(screen->shows, 1);
  EXPECT_TRUE(screen->retry) << "no hard currency and a price of 0: the retry is usable";
  // No step separates the two presses, so the second must be ignored at once and not from the next
  // frame on.
  screen->GiveUpClicked();
  screen->GiveUpClicked();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(state->RetryIsActive);
}

TEST_F(FailureStateTest, TheRetryIsUsableFromAHardCurrencyEqualToItsPrice) {
  struct Case {
    int32_t currency;
    int32_t price;
    bool usable;
  };
  for (const auto& c : {Case{5, 5, true}, Case{4, 5, false}, Case{6, 5, true}}) {
    SCOPED_TRACE(::testing::Message() << c.currency << " for " << c.price);
    inventory->Items[{::Common::Base::Types::Enums::ItemType::Currency,
                      static_cast<int16_t>(::Common::Base::Types::Enums::CurrencyItemType::Hard)}] = c.currency;
    balancing->config->price = c.price;
    // Starting from the opposite of the expected value makes a state that never sets the flag
    // fail: for 4 against 5 it starts true and must become false.
    screen->retry = !c.usable;
    Enter();
    engine.Step(60);
    ASSERT_GT(screen->shows, 0);
    EXPECT_EQ(screen->retry, c.usable);
    // Ends this visit so that the next case can enter again.
    screen->GiveUpClicked();
  }
}

TEST_F(FailureStateTest, ARetryKeepsRetryModeAndEndsTheStateOnceItsRequestHasAnswered) {
  balancing->config->price = 1;
  Enter();
  engine.Step(60);
  EXPECT_FALSE(screen->retry) << "the price is above the player's hard currency";
  // The price only governs the screen's flag: a press that arrives although the flag is false
  // still starts the request.
  screen->RetryClicked();
  EXPECT_TRUE(state->RetryIsActive);
  EXPECT_FALSE(screen->buttons) << "no give up while the retry is asked";
  engine.Step(5);
  EXPECT_EQ(exits, 0) << "the state waits for the retry's answer";
  provider->model->gate.TrySetResult();
  // The exit must happen inside TrySetResult, since no step runs between the answer and this
  // check.
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(state->RetryIsActive) << "retry mode stays set";
}

TEST_F(FailureStateTest, ARetryTheServerRefusesStillEndsTheStateOnceWithRetryModeSet) {
  auto handler = std::make_shared<RefusingHandler>();
  provider->current = std::make_shared<FishingModel>(inventory, handler, handler, state,
                                                     std::make_shared<radar::RadarResultData>());
  int escaped = 0;
  state->FishEscaped += [&escaped] { ++escaped; };
  Enter();
  engine.Step(60);
  ASSERT_EQ(screen->shows, 1);
  screen->RetryClicked();
  engine.Step(5);
  EXPECT_EQ(exits, 0) << "the state waits for the retry's answer";
  handler->gate.TrySetResult();
  engine.Step(1);
  EXPECT_EQ(escaped, 1) << "the model records the refusal as an escaped fish";
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(state->RetryIsActive) << "retry mode stays set after a refusal too";
  EXPECT_TRUE(screen->buttons) << "the buttons are usable again";
}

// Retry mode depends on which comes first: a duel that ends while the retry is still open clears
// it, even though the answer follows, while a duel that ends after the answer leaves it set.
TEST_F(FailureStateTest, EachVisitEndsOnceWhateverEndsItAndInWhatOrder) {
  struct Case {
    const char* name;
    std::function<void()> act;  // with the screen shown, in a running duel
    bool retryMode;             // after the visit
  };
  const auto duelEnds = [this] {
    duel->CurrentDuelState.SetValue(DuelStateEnum::Finished);
    engine.Step(2);
  };
  const Case cases[] = {
      {"a give up, then the duel's end",
       [&] {
         screen->GiveUpClicked();
         EXPECT_EQ(exits, 1);
         duelEnds();
       },
       false},
      {"the duel's end, then a give up",
       [&] {
         duelEnds();
         EXPECT_EQ(exits, 1);
         screen->GiveUpClicked();
       },
       false},
      {"the duel's end while a retry is asked",
       [&] {
         screen->RetryClicked();
         duelEnds();
         EXPECT_EQ(exits, 0) << "the exit waits for the retry's answer";
         provider->model->gate.TrySetResult();
       },
       false},
      {"a retry answered, then the duel's end",
       [&] {
         screen->RetryClicked();
         provider->model->gate.TrySetResult();
         EXPECT_EQ(exits, 1);
         duelEnds();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    exits = 0;
    // An answered gate stays answered, so the case after a completed retry needs a new model to be
    // able to wait.
    provider->model = std::make_shared<RetryModel>();
    // The previous case leaves the duel Finished, and entering with a duel that is over exits at
    // once, so the duel is set running before Enter.
    duel->IsDuelUiActive.SetValue(true);
    duel->CurrentDuelState.SetValue(DuelStateEnum::Started);
    engine.Step(1);
    Enter();
    engine.Step(60);
    ASSERT_EQ(exits, 0) << "the duel still runs";
    c.act();
    // A late second exit would show up in these steps; exits was reset for this case, so 1 covers
    // the whole visit.
    engine.Step(5);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(state->RetryIsActive, c.retryMode);
  }
}

// Only the duel's UI flag is set here, and the duel state keeps the fixture's value, which counts
// as over. The exit is expected inside Enter, before any step.
TEST_F(FailureStateTest, ADuelThatIsOverAtEntryLeavesAtOnceWithoutTheScreen) {
  duel->IsDuelUiActive.SetValue(true);
  state->RetryIsActive = true;
  Enter();
  EXPECT_EQ(exits, 1);
  engine.Step(60);
  EXPECT_EQ(screen->shows, 0);
  EXPECT_FALSE(state->RetryIsActive);
}

}  // namespace
}  // namespace game::fishing::testing::failure
