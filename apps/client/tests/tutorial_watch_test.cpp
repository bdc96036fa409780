// The tutorial watch on the overlay toolkit of the location scene: what a
// lesson shows is read off the real lock, shadow, "Ok" button, guide and
// hints, and the answer goes in through the same objects a player's touch
// reaches.
#include "apps/client/tutorial_watch.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "game/networking/localisation_data_provider.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/tutorial/testing/tutorial_toolkit.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/toolkit/tutorial_ok_button.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace client {
namespace {

class KeyTexts final : public game::networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return key; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

class TutorialWatchTest : public ::testing::Test {
 protected:
  TutorialWatchTest() {
    screen.lock = toolkit.lock;
    screen.shadows = toolkit.shadow;
    screen.okButton = toolkit.okButton;
    screen.guide = toolkit.guide;
    screen.hints = toolkit.hints;
  }

  // A frame of the engine, then one of the watch; its gate.
  TutorialGate Frame() {
    engine.Step(1);
    now += 1.0 / 60;
    TutorialMoment moment;
    moment.State = "ReadyToFishing";
    moment.EngineSeconds = now;
    return watch.Frame(screen, moment);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // A button of the hub under the content, counting its presses.
  std::shared_ptr<platform::ui::Button> Control(const std::string& name, platform::engine::Vector2 at, int& presses) {
    auto rect = toolkit.MakeRect(name, {100, 60}, at);
    auto button = rect->gameObject().AddComponent<platform::ui::Button>();
    subscriptions.push_back(button->onClick.Add([&presses] { ++presses; }));
    return button;
  }
  int Count(const std::string& line) const {
    int found = 0;
    for (size_t at = out.str().find(line); at != std::string::npos; at = out.str().find(line, at + 1)) ++found;
    return found;
  }

  platform::engine::FrameDriver engine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  game::tutorial::testing::TutorialToolkit toolkit{host, std::make_shared<KeyTexts>()};
  std::ostringstream out;
  HeadlessPlayer player{out, false, PlayerLimits{}, 0};
  TutorialWatch watch{player};
  TutorialScreen screen;
  double now = 0;
  std::vector<platform::DisposablePtr> subscriptions;
};

TEST_F(TutorialWatchTest, AShownOkButtonIsPressedOnceAndTheRoundWaitsMeanwhile) {
  auto target = toolkit.MakeRect("PowerBar", {300, 40}, {960, 900});
  auto model = std::make_shared<game::ui::ButtonUiHighlightModel>();
  model->StepId = "Step_3a";
  model->Target = target;
  bool pressed = false;
  subscriptions.push_back(toolkit.okButton->_button->OnClick.Add([&pressed] { pressed = true; }));
  toolkit.okButton->ShowButton(model);
  EXPECT_TRUE(Frame().Acting);
  EXPECT_TRUE(pressed);
  Frames(120);
  EXPECT_EQ(Count("tutorial: ok Step_3a\n"), 1) << out.str();
  EXPECT_FALSE(toolkit.okButton->gameObject().activeSelf());
  EXPECT_FALSE(Frame().Acting);
  EXPECT_FALSE(player.Exit());
}

TEST_F(TutorialWatchTest, TheControlUnderTheNewestHoleIsPressedAndAStartButtonGoesToItsTaker) {
  int cast = 0, duels = 0;
  auto castButton = Control("CastButton", {200, 100}, cast);
  auto duelsButton = Control("DuelsButton", {600, 100}, duels);
  toolkit.lock->Activate();
  toolkit.lock->MakeHole(castButton->gameObject());
  toolkit.lock->MakeHole(duelsButton->gameObject());
  subscriptions.push_back(duelsButton->onClick.Add([this] { toolkit.lock->RemoveHolesAndDeactivate(); }));
  EXPECT_TRUE(Frame().Acting);
  EXPECT_EQ(duels, 1);
  EXPECT_EQ(cast, 0);
  EXPECT_EQ(Count("tutorial: press DuelsButton\n"), 1) << out.str();
  Frames(120);
  EXPECT_EQ(duels, 1);

  // A press the caller takes (the hub's start button starts a round) is not
  // made a second time.
  platform::ui::Button* taken = nullptr;
  watch.PressButton = [&taken](platform::ui::Button& button) {
    taken = &button;
    return true;
  };
  toolkit.lock->Activate();
  toolkit.lock->MakeHole(castButton->gameObject());
  Frame();
  EXPECT_EQ(taken, castButton.get());
  EXPECT_EQ(cast, 0);
}

TEST_F(TutorialWatchTest, ATapToContinueShadowIsAnsweredBesideEveryHole) {
  int outside = 0;
  subscriptions.push_back(toolkit.lock->OnOuterAreaClick.Add([&outside] { ++outside; }));
  int duels = 0;
  auto duelsButton = Control("DuelsButton", {600, 100}, duels);
  toolkit.lock->Activate();
  toolkit.shadow->ShowWithTapToContinue();
  Frame();
  EXPECT_EQ(outside, 1);
  EXPECT_EQ(duels, 0);
  EXPECT_EQ(Count("tutorial: tap outside\n"), 1) << out.str();
}

TEST_F(TutorialWatchTest, TheGuidesAndTheHintsTextsPrintOnceWhileTheyStay) {
  auto guide = std::make_shared<game::ui::TutorialNpcModel>();
  guide->Text = "Catch a bigger fish";
  toolkit.guide->Show(guide);
  auto bar = toolkit.MakeRect("PowerBar", {300, 40}, {960, 900});
  auto hint = std::make_shared<game::ui::HintData>();
  hint->Text = "Watch the line tension.";
  toolkit.hints->ShowHint(bar, hint);
  Frames(30);
  EXPECT_EQ(Count("tutorial: guide: Catch a bigger fish\n"), 1) << out.str();
  EXPECT_EQ(Count("tutorial: hint: Watch the line tension.\n"), 1) << out.str();
  // Shown again after it went: printed again.
  toolkit.hints->HideHint(*bar);
  Frame();
  toolkit.hints->ShowHint(bar, hint);
  Frame();
  EXPECT_EQ(Count("tutorial: hint: Watch the line tension.\n"), 2) << out.str();
}

// A hole over something nobody can press: the prompt comes back with nothing
// moving on, and the player gives up on it.
TEST_F(TutorialWatchTest, AHoleOverNoControlEndsInTheStuckLine) {
  auto plain = toolkit.MakeRect("ChestSlots", {300, 100}, {960, 200});
  toolkit.lock->Activate();
  toolkit.lock->MakeHole(plain);
  Frames(60 * 8);
  ASSERT_TRUE(player.Exit());
  EXPECT_EQ(*player.Exit(), (PlayerExit{2, "tutorial stuck at press ChestSlots"}));
  EXPECT_EQ(Count("tutorial: press ChestSlots\n"), TutorialResponder::kPressesWithoutProgress) << out.str();
}

// The radar's tutorial row as the store gives it: missing until the store
// has synced, asked for before that it throws. Counts the asks.
class RadarTutorialRow final : public game::services::balancing::IRadarTutorialBalancingProvider,
                               public game::services::balancing::IRadarTutorialConfig {
 public:
  explicit RadarTutorialRow(std::shared_ptr<game::startup::AppEventsData> events) : events_(std::move(events)) {}
  std::shared_ptr<const IRadarTutorialConfig> GetRadarTutorialConfig() const override {
    ++asks;
    if (!events_->OnStorageSynced.Triggered()) throw platform::InvalidOperationException("not synced");
    return {std::shared_ptr<const void>(), this};
  }
  float CastingTutorialResultThreshold() const override { return 0.65f; }
  int32_t CastingTutorialSuccessfulFishingNumber() const override { return 2; }
  int32_t UpgradeTutorialSuccessfulFishingNumber() const override { return 3; }
  int32_t BoosterTutorialSuccessfulFishingNumber() const override { return 4; }
  mutable int asks = 0;

 private:
  std::shared_ptr<game::startup::AppEventsData> events_;
};

// The watch reads the aiming threshold every frame once the project's
// container is built: before the sync it must not ask for the row, since each
// ask would throw and unwind, on every frame of the start-up's exchanges.
TEST(AimThresholdTest, TheRadarRowIsAskedForOnlyOnceTheStoreHasSynced) {
  platform::di::DiContainer project;
  auto events = std::make_shared<game::startup::AppEventsData>();
  auto row = std::make_shared<RadarTutorialRow>(events);
  project.Bind<game::startup::AppEventsData>().FromInstance(events);
  project.Bind<game::services::balancing::IRadarTutorialBalancingProvider>().FromInstance(row);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(AimThreshold(project), 0);
  EXPECT_EQ(row->asks, 0);
  events->OnStorageSynced.Trigger();
  EXPECT_FLOAT_EQ(AimThreshold(project), 0.65f);
}

}  // namespace
}  // namespace client
