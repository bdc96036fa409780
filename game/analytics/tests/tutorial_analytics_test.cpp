/*
 * Counts the player's taps, holds and power moves on the reel button during a tutorial pull and
 * checks the event that carries them. A simulated hand presses the reel, the tracker listens to
 * the reel's state changes, and the configurator ties the tracker to the fishing state machine.
 * Entering the pull starts the count, leaving it stops the count, and leaving the success or
 * failure screen publishes it. The hand and the machine share one frame loop, so presses take
 * effect only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/analytics/tutorial/tutorial_analytic_models.h"
#include "game/analytics/tutorial/tutorial_analytics_configurator.h"
#include "game/analytics/tutorial/tutorial_cast_button_tracker.h"
#include "game/analytics/tests/scene_end.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/sdk_providers.h"
#include "game/services/analytics/tests/provider_signals.h"
#include "game/tutorial/testing/tutorial_test_scene.h"
#include "platform/engine/frame_driver.h"
#include "platform/sdk/analytics_sdk.h"

namespace game::analytics {
namespace {

using fishing::pulling::ReelInputController;
using scene_testing::SceneEnd;
using S = state_machine::FishingGameStates;
using T = state_machine::FishingGameTriggers;

// A reel driven by the frame loop, as the scene's kernel ticks it, and the
// player's hand on it.
class ReelHand {
 public:
  // The reel gets both halves of each frame, update and late update. The callbacks hold a pointer
  // to this object, so it must stay where it was built and take them off the engine on
  // destruction.
  explicit ReelHand(platform::engine::FrameDriver& engine) : _engine(engine) {
    _ticks.push_back(engine.OnUpdate.Add([this] { reel->Update(); }));
    _ticks.push_back(engine.OnLateUpdate.Add([this] { reel->LateUpdate(); }));
  }
  ~ReelHand() {
    for (auto& tick : _ticks) tick->Dispose();
  }
  // A press held for `frames` frames of 1/60 s; the tap duration is 0.2 s.
  void Press(int frames) {
    // Three frames are 0.05 s and stay under the tap duration; thirty are 0.5 s and go past it.
    // The extra frame at the end lets the reel handle the release before the next press.
    reel->OnPointerDown();
    Step(frames);
    reel->OnPointerUp();
    Step(1);
  }
  // A swipe that ends as a power move; the next press arms the next one.
  void PowerMove() {
    // The drag ends without a release of the pointer. The press that begins it still counts as a
    // tap, which shows in the expected numbers of the tests below.
    reel->OnPointerDown();
    reel->EndDrag();
    Step(1);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine.Step(1, 1.0f / 60);
  }

  std::shared_ptr<ReelInputController> reel = std::make_shared<ReelInputController>();

 private:
  platform::engine::FrameDriver& _engine;
  std::vector<platform::DisposablePtr> _ticks;
};

// The five short presses and the long one each count as a tap, which makes 6. The long one is also
// the single hold.
TEST(TutorialCastButtonTrackerTest, ShortPressesAreTapsAndALongOneIsATapAndAHold) {
  platform::engine::FrameDriver engine;
  ReelHand hand(engine);
  TutorialCastButtonTracker tracker(hand.reel);
  tracker.StartTracking();
  for (int press = 0; press < 5; ++press) hand.Press(3);
  hand.Press(30);
  EXPECT_EQ(tracker.TapsCount, 6);
  EXPECT_EQ(tracker.HoldsCount, 1);
  EXPECT_EQ(tracker.PowerMovesCount, 0);
}

TEST(TutorialCastButtonTrackerTest, PowerMovesCountPerPullAndTheCountsStayAfterIt) {
  platform::engine::FrameDriver engine;
  ReelHand hand(engine);
  TutorialCastButtonTracker tracker(hand.reel);
  tracker.StartTracking();
  hand.PowerMove();
  hand.PowerMove();
  // Freezes the counts without clearing them, so they can still be read once the pull is over. The
  // swipe and the press that follow are not counted: two power moves remain, with the two taps
  // their presses made.
  tracker.StopTracking();
  hand.PowerMove();
  hand.Press(3);
  EXPECT_EQ(tracker.PowerMovesCount, 2);
  EXPECT_EQ(tracker.TapsCount, 2);

  // Started twice, it listens once; every pull starts from nothing.
  tracker.StartTracking();
  tracker.StartTracking();
  // The reset happens on starting, not on stopping. The press below would give 2 if the second
  // start had added another listener.
  EXPECT_EQ(tracker.PowerMovesCount, 0);
  EXPECT_EQ(tracker.TapsCount, 0);
  hand.Press(3);
  EXPECT_EQ(tracker.TapsCount, 1);
}

// The tutorial's analytics on the tutorial's test scene: the round machine,
// the tutorial state, the providers on the bus over recording SDKs.
class TutorialAnalyticsTest : public ::testing::Test {
 protected:
  // The signals are declared before the providers and the test's own listener use the bus. That
  // listener turns each event into one line of text, so that a comparison covers the name and all
  // three counts.
  TutorialAnalyticsTest() {
    services::analytics::testing::DeclareProviderSignals(*bus);
    bus->DeclareSignal<TutorialFishingAnalyticModel>();
    providers.push_back(std::make_shared<services::analytics::AnalyticsSdkProvider>(bus));
    providers.push_back(std::make_shared<services::analytics::SocialSdkProvider>(bus));
    providers.push_back(std::make_shared<services::analytics::AttributionSdkProvider>(bus));
    heard = bus->Subscribe<TutorialFishingAnalyticModel>([this](const TutorialFishingAnalyticModel& model) {
      events.push_back(model.GetEventName() + " taps " + std::to_string(model.TapsCount) + " holds " +
                       std::to_string(model.HoldsCount) + " power moves " + std::to_string(model.PowerMovesCount));
    });
  }
  ~TutorialAnalyticsTest() override { heard->Dispose(); }

  // The tutorial state belongs to the scene, and the pointer made here owns nothing. The scene is
  // the first field and so outlives the tracker and the other fields that follow it. The caller
  // keeps the scene-end object in order to fire it.
  std::shared_ptr<TutorialAnalyticsConfigurator> MakeConfigurator(const std::shared_ptr<SceneEnd>& sceneEnd) {
    auto tutorial = std::shared_ptr<player_state::TutorialStateModel>(std::shared_ptr<void>(), &scene.Tutorial());
    return std::make_shared<TutorialAnalyticsConfigurator>(
        sceneEnd, std::make_shared<services::analytics::AnalyticsService>(bus), tracker, tutorial, scene.machine,
        std::make_shared<TutorialFishingAnalyticModel::Factory>(tutorial, tracker));
  }
  void PassTutorial() {
    // The tutorial counts as passed once the inventory holds one of this personal item.
    scene.inventory->UpdateItemCount(
        player_state::UserInventory::PersonalId(player_state::PersonalItemType::TutorialPassed), 1);
  }
  // A pull with three short presses, landed and claimed.
  void LandAFish() {
    scene.Advance(S::Pulling);
    for (int press = 0; press < 3; ++press) hand.Press(3);
    scene.Advance(S::SuccessfulFishing);
    // Claiming leaves the success screen, and that is the moment the counts are published. Each
    // call therefore yields one event while the tutorial is still open.
    scene.machine->Fire(T::Claim);
  }

  // The order of the fields matters: the hand needs the scene's engine, and the tracker needs the
  // hand's reel.
  tutorial::testing::TutorialTestScene scene;
  platform::sdk::ScopedAnalyticsSdks sdks;
  std::shared_ptr<platform::di::SignalBus> bus = std::make_shared<platform::di::SignalBus>();
  std::vector<std::shared_ptr<void>> providers;
  ReelHand hand{scene.engine};
  std::shared_ptr<TutorialCastButtonTracker> tracker = std::make_shared<TutorialCastButtonTracker>(hand.reel);
  platform::DisposablePtr heard;
  std::vector<std::string> events;
};

TEST_F(TutorialAnalyticsTest, LeavingTheSuccessScreenPublishesThatPullsCountsOnceAndNoSdkHearsIt) {
  auto configurator = MakeConfigurator(std::make_shared<SceneEnd>());
  // The configurator has to exist before the pull begins, since it is entering this state that
  // starts the count.
  scene.Advance(S::Pulling);
  for (int press = 0; press < 5; ++press) hand.Press(3);
  hand.Press(30);
  hand.PowerMove();
  scene.Advance(S::SuccessfulFishing);
  // Counting stopped with the pull.
  hand.Press(3);
  // Reaching the success screen publishes nothing yet; the event waits until the player leaves it.
  EXPECT_TRUE(events.empty());
  scene.machine->Fire(T::Claim);
  // The swipe's press is a tap as well.
  EXPECT_EQ(events, (std::vector<std::string>{"tutorial_fishing taps 7 holds 1 power moves 1"}));
  // The event was heard on the bus with the providers attached, so empty SDK records mean that
  // none of it was passed on to them.
  EXPECT_TRUE(sdks.analytics->Events().empty());
  EXPECT_TRUE(sdks.social->AppEvents().empty());
}

TEST_F(TutorialAnalyticsTest, LeavingTheFailureScreenPublishesTheLastPullsCounts) {
  auto configurator = MakeConfigurator(std::make_shared<SceneEnd>());
  LandAFish();
  scene.Advance(S::Pulling);
  // This pull starts from zero: the expected single tap is the swipe's own press, and the three
  // taps of the landed fish are not carried over.
  hand.PowerMove();
  scene.machine->Fire(T::UnsuccessfulFishingComplete);
  ASSERT_EQ(scene.State(), S::UnsuccessfulFishing);
  scene.machine->Fire(T::RetryAfterRodBreak);
  EXPECT_EQ(events, (std::vector<std::string>{"tutorial_fishing taps 3 holds 0 power moves 0",
                                              "tutorial_fishing taps 1 holds 0 power moves 1"}));
}

// The configurator stays alive throughout. The first fish gives one event, and the second, landed
// after the tutorial was passed, adds none.
TEST_F(TutorialAnalyticsTest, APassedTutorialStopsTheEventsAtOnce) {
  auto configurator = MakeConfigurator(std::make_shared<SceneEnd>());
  LandAFish();
  PassTutorial();
  ASSERT_TRUE(scene.Tutorial().TutorialPassed().Value());
  LandAFish();
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TutorialAnalyticsTest, TheScenesEndOrDisposeTakesItsActionsOffTheMachine) {
  // Both rounds use the same state machine, so an action left behind by the first round would
  // publish an event in the second.
  for (bool byTheScenesEnd : {true, false}) {
    SCOPED_TRACE(byTheScenesEnd ? "scene end" : "dispose");
    events.clear();
    auto sceneEnd = std::make_shared<SceneEnd>();
    auto configurator = MakeConfigurator(sceneEnd);
    if (byTheScenesEnd)
      sceneEnd->destroyed();
    else
      configurator->Dispose();
    // Either way of ending also gives up the subscription to the scene's end, so the notifier
    // keeps no hold on a finished configurator.
    EXPECT_FALSE(sceneEnd->destroyed.HasSubscribers());
    LandAFish();
    EXPECT_TRUE(events.empty());
    // The pull has just run through the machine, and still nothing listens to the reel: the
    // tracker was not started again.
    EXPECT_FALSE(hand.reel->OnStateChange.HasSubscribers());
  }
}

}  // namespace
}  // namespace game::analytics
