// The boosters' scene mechanics: the next fish's cast with and without sonar
// left, the sonar codes of a failed cast, cancelling (once a press while it
// runs) and the scene's end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/features/cards/tests/booster_slots_fixture.h"

namespace game::features::cards::testing {
namespace {

TEST_F(BoosterSlotsTest, NextFishCastsForRealOnceNoSonarIsLeft) {
  Make({});
  state->FishData.ItemId = 5;
  lurePanel->calls.clear();
  lurePanel->OnNextFishButtonClick();
  Frames(3);
  EXPECT_EQ(lurePanel->calls, (Strings{"SonarArea 0"}));
  EXPECT_EQ(fishing->calls, (Strings{"cast 1"})) << "cast with the sonar reset";
  EXPECT_EQ(preloads->preloaded, (std::vector<int16_t>{5}));

  // Refused because no sonar is on: the next-fish button goes.
  fishing->failure = static_cast<int16_t>(Code::SonarIsNotActivated);
  lurePanel->calls.clear();
  lurePanel->OnNextFishButtonClick();
  Frames(3);
  EXPECT_EQ(lurePanel->calls, (Strings{"SonarArea 0", "HideNextFishButton"}));
  EXPECT_EQ(preloads->preloaded.size(), 1u);
}

TEST_F(BoosterSlotsTest, NextFishWithSonarLeftAsksForTheRadarsNextFish) {
  Make({{ItemType::Boosters, 4, 2}});
  lurePanel->calls.clear();
  lurePanel->OnNextFishButtonClick();
  Frames(3);
  EXPECT_EQ(fishing->calls, (Strings{"sonar 1 0.500000"}));
  EXPECT_EQ(state->FishData.ItemId, 7);
  EXPECT_EQ(state->FishData.Points, 420);
  EXPECT_FALSE(state->SonarCastIsInProgress);
  EXPECT_EQ(lurePanel->calls, (Strings{"UpdateBoosters", "CheckForSonar"}));
}

TEST_F(BoosterSlotsTest, TheSonarCodesOfAFailedCast) {
  Make({{ItemType::Boosters, 4, 2}});
  service->Setup(std::vector<BoosterDTO>{{4, 100}});
  struct Case {
    const char* what;
    Code code;
    Strings panelCalls;
    Strings sent;
  };
  // The last case switches the active sonar off.
  const Case cases[] = {
      {"not activated", Code::SonarIsNotActivated, {"HideNextFishButton"}, {}},
      {"another code", Code::CantSpendItem, {}, {}},
      {"not empty", Code::SonarIsNotEmpty, {}, {"off 4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    handler->sent.clear();
    lurePanel->calls.clear();
    fishing->failure = static_cast<int16_t>(c.code);
    lurePanel->OnNextFishButtonClick();
    Frames(3);
    EXPECT_EQ(lurePanel->calls, c.panelCalls);
    EXPECT_EQ(handler->sent, c.sent);
    EXPECT_FALSE(state->SonarCastIsInProgress) << "cleared however the request ends";
  }
  EXPECT_FALSE(service->CheckBoosterActivated(Type::Sonar));
  EXPECT_EQ(OperationFailures(), 0) << "the sonar codes are handled";
}

TEST_F(BoosterSlotsTest, CancelFishingEndsTheRoundOnlyWhenTheServerAgrees) {
  Make({});
  int canceled = 0;
  const auto watch = mechanics->OnFishingCanceled.Add([&] { ++canceled; });
  lurePanel->OnCancelFishingButtonClick();
  Frames(3);
  EXPECT_EQ(handler->sent, (Strings{"cancel"}));
  EXPECT_TRUE(state->SonarCancelRequested);
  EXPECT_FALSE(state->SonarCancelIsInProgress);
  EXPECT_EQ(canceled, 1);

  handler->outcomes = {std::nullopt};
  lurePanel->OnCancelFishingButtonClick();
  Frames(3);
  EXPECT_FALSE(state->SonarCancelIsInProgress) << "cleared however the request ends";
  EXPECT_EQ(canceled, 1);
  watch->Dispose();
}

// The cancel button shows its loader and stays pressable: a press while its
// request runs is the same press, and one after it ended is a new one.
TEST_F(BoosterSlotsTest, ACancelPressedAgainWhileItsRequestRunsSendsOnce) {
  Make({});
  int canceled = 0;
  const auto watch = mechanics->OnFishingCanceled.Add([&] { ++canceled; });
  handler->held.emplace();
  handler->outcomes = {std::nullopt};
  lurePanel->OnCancelFishingButtonClick();
  Frames(3);
  lurePanel->OnCancelFishingButtonClick();
  Frames(3);
  EXPECT_EQ(handler->sent, (Strings{"cancel"}));
  EXPECT_TRUE(state->SonarCancelIsInProgress);

  // Refused: the request has ended all the same.
  std::exchange(handler->held, std::nullopt)->SetResult();
  Frames(3);
  EXPECT_FALSE(state->SonarCancelIsInProgress);
  EXPECT_EQ(OperationFailures(), 1);
  lurePanel->OnCancelFishingButtonClick();
  Frames(3);
  EXPECT_EQ(handler->sent, (Strings{"cancel", "cancel"}));
  EXPECT_EQ(canceled, 1);
  watch->Dispose();
}

TEST_F(BoosterSlotsTest, TheScenesEndStopsTheMechanics) {
  Make({{ItemType::Boosters, 1, 1}});
  engine::Object::DestroyImmediate(&sceneObject->gameObject());
  lurePanel->OnCancelFishingButtonClick();
  Frames(2);
  EXPECT_TRUE(handler->sent.empty());
  SetAmount(1, 3);
  EXPECT_EQ(panel->_weight->_amountText->text(), "1") << "the panel no longer follows the service";
}

}  // namespace
}  // namespace game::features::cards::testing
