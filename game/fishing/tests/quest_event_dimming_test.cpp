#include "game/fishing/hub/quest_event_reward_tutorial_dimming_presenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/fishing_test_support.h"
#include "game/fishing/tests/quest_event_doubles.h"
#include "game/stand_ins/red_dot_targets.h"
#include "platform/engine/frame_driver.h"

namespace game::fishing::testing {
namespace {

namespace si = game::stand_ins;
using S = sm::FishingGameStates;

class LoggingDimming final : public si::TutorialScreenDimmingMechanics {
 public:
  explicit LoggingDimming(Log& log) : log_(log) {}
  void Start(platform::engine::RectTransform* target, si::ArrowPosition arrow, bool showArrow, bool showPoint,
             bool applyRotation) override {
    log_.push_back("Dim " + std::string(target ? "button" : "none") + " " + std::to_string(static_cast<int>(arrow)) +
                   " " + std::to_string(showArrow) + std::to_string(showPoint) + std::to_string(applyRotation));
  }
  void Stop(bool skipAnimation) override { log_.push_back("Undim " + std::to_string(skipAnimation)); }

 private:
  Log& log_;
};

struct DimmingCase {
  const char* name;
  bool activeEvent, forceEnter, buttonActive;
  bool dimmed;
};

class QuestEventDimming : public ::testing::TestWithParam<DimmingCase> {
 protected:
  QuestEventDimming() {
    button->Rect = &rect;
    if (GetParam().activeEvent) quest->SetActiveQuest(SmallQuestEvent(false));
    quest->SetForcePlayerEnterScreenRequired(GetParam().forceEnter);
    button->ButtonActive = GetParam().buttonActive;
  }
  Log dims;
  platform::engine::FrameDriver engine;
  platform::engine::RectTransform rect;
  RecordedRound round;
  std::shared_ptr<si::IQuestEventsButtonView> button = std::make_shared<si::IQuestEventsButtonView>();
  std::shared_ptr<qe::QuestEventsSystemData> quest = std::make_shared<qe::QuestEventsSystemData>();
  std::shared_ptr<LoggingDimming> dimming = std::make_shared<LoggingDimming>(dims);
};

TEST_P(QuestEventDimming, TheHubDimsAroundTheButtonOneFrameAfterEntry) {
  QuestEventRewardTutorialDimmingPresenter presenter(button, quest, dimming, round.machine);
  round.WalkTo(S::ReadyToFishing);
  EXPECT_TRUE(dims.empty());
  engine.Step(2);
  EXPECT_EQ(dims, GetParam().dimmed ? Log{"Dim button 3 101"} : Log{});
  round.WalkTo(S::BaitThrowingMiniGame);
  EXPECT_EQ(dims.back(), "Undim 0");
}

INSTANTIATE_TEST_SUITE_P(Hub, QuestEventDimming,
                         ::testing::Values(DimmingCase{"EventAsksAndButtonShows", true, true, true, true},
                                           DimmingCase{"ButtonHidden", true, true, false, false},
                                           DimmingCase{"EventDoesNotAsk", true, false, true, false},
                                           DimmingCase{"NoEventRuns", false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving the hub before the frame has passed must not dim the next screen.
TEST(QuestEventDimmingExit, LeavingWithinTheFrameDimsNothing) {
  Log dims;
  platform::engine::FrameDriver engine;
  RecordedRound round;
  auto button = std::make_shared<si::IQuestEventsButtonView>();
  button->ButtonActive = true;
  auto quest = std::make_shared<qe::QuestEventsSystemData>();
  quest->SetActiveQuest(SmallQuestEvent(false));
  quest->SetForcePlayerEnterScreenRequired(true);
  QuestEventRewardTutorialDimmingPresenter presenter(button, quest,
                                                     std::make_shared<LoggingDimming>(dims), round.machine);
  round.WalkTo(S::ReadyToFishing);
  round.WalkTo(S::BaitThrowingMiniGame);
  engine.Step(2);
  EXPECT_EQ(dims, (Log{"Undim 0"}));
}

}  // namespace
}  // namespace game::fishing::testing
