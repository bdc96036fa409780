/*
 * Walks a recorded fishing round into and out of the hub state and checks when the tutorial
 * dimming stands around the quest events button. The presenter gets the button and quest doubles,
 * the dimming mechanics and the round's machine, and the tests read the outcome from the arrows
 * and lock that the mechanics share with the fixture. The presenter is built before the round
 * enters the hub, and frames must be stepped before the dimming shows.
 */
#include "game/fishing/hub/quest_event_reward_tutorial_dimming_presenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/fishing/tests/fishing_test_support.h"
#include "game/fishing/tests/quest_event_doubles.h"
#include "game/ui/testing/overlay_test_support.h"

namespace game::fishing::testing {
namespace {

using S = sm::FishingGameStates;

// The hub's dimming on the quest events button, over the real lock and
// arrows.
class QuestEventDimmingFixture : public ui::testing::OverlayTest {
 protected:
  // Both halves must hold, so a false result can still leave an arrow or a hole behind; the exit
  // checks therefore also expect zero holes.
  bool Dimmed() const { return arrows->ArrowOf(*button->Rect()) != nullptr && lock->HoleCount() == 1; }

  std::shared_ptr<ui::ArrowsUiHighlightController> arrows = MakeArrows();
  std::shared_ptr<ui::InputLockController> lock = MakeLock(std::make_shared<ui::HoleRects>());
  std::shared_ptr<ui::TutorialScreenDimmingMechanics> dimming = MakeDimming(arrows, lock);
  std::shared_ptr<QuestEventsButtonDouble> button = std::make_shared<QuestEventsButtonDouble>(canvas.get());
  std::shared_ptr<QuestEventsStateDouble> quest = std::make_shared<QuestEventsStateDouble>();
  RecordedRound round;
};

struct DimmingCase {
  const char* name;
  bool activeEvent, forceEnter, buttonActive;
  bool dimmed;
};

class QuestEventDimming : public QuestEventDimmingFixture, public ::testing::WithParamInterface<DimmingCase> {
 protected:
  QuestEventDimming() {
    if (GetParam().activeEvent) quest->Run();
    quest->SetForcePlayerEnterScreenRequired(GetParam().forceEnter);
    button->SetVisible(GetParam().buttonActive);
  }
};

TEST_P(QuestEventDimming, TheHubDimsAroundTheButtonOneFrameAfterEntry) {
  QuestEventRewardTutorialDimmingPresenter presenter(button, quest, dimming, round.machine);
  round.WalkTo(S::ReadyToFishing);
  EXPECT_FALSE(Dimmed());
  engine.Step(2);
  EXPECT_EQ(Dimmed(), GetParam().dimmed);
  if (GetParam().dimmed) {
    // Pointed at from the left: the arrow stands left of the anchor.
    EXPECT_LT(arrows->ArrowOf(*button->Rect())->transform().position().x, button->Rect()->position().x);
  }
  round.WalkTo(S::BaitThrowingMiniGame);
  EXPECT_FALSE(Dimmed());
  EXPECT_EQ(lock->HoleCount(), 0);
}

// The first row meets the three conditions and each later row drops a single one, so a failing row
// names the condition that was ignored.
INSTANTIATE_TEST_SUITE_P(Hub, QuestEventDimming,
                         ::testing::Values(DimmingCase{"EventAsksAndButtonShows", true, true, true, true},
                                           DimmingCase{"ButtonHidden", true, true, false, false},
                                           DimmingCase{"EventDoesNotAsk", true, false, true, false},
                                           DimmingCase{"NoEventRuns", false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving the hub before the frame has passed must not dim the next screen.
using QuestEventDimmingExit = QuestEventDimmingFixture;
TEST_F(QuestEventDimmingExit, LeavingWithinTheFrameDimsNothing) {
  quest->Run();
  quest->SetForcePlayerEnterScreenRequired(true);
  QuestEventRewardTutorialDimmingPresenter presenter(button, quest, dimming, round.machine);
  round.WalkTo(S::ReadyToFishing);
  // The test steps no frame between the two walks, so the wait begun on entry is still open here.
  // The frames stepped afterwards would let a leftover wait dim the screen.
  round.WalkTo(S::BaitThrowingMiniGame);
  engine.Step(2);
  EXPECT_FALSE(Dimmed());
  EXPECT_EQ(lock->HoleCount(), 0);
}

}  // namespace
}  // namespace game::fishing::testing
