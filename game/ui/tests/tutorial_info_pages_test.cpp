// The explanation pages: closable only once their delay of real time is
// over (also while the game's time stands still), the delay started over
// by each show, the segments' timed plays and resets, the texts and the
// duel's duration, and the installer with the laid-out template.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/networking/localisation_data_provider.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/game_utils/app_events_data.h"
#include "game/ui/main_screen/tutorial_screen_installer.h"
#include "game/ui/main_screen/tutorial_screen_layout.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "platform/di/assert_exception.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
using services::balancing::testing::Rows;
using DuelType = ::Common::Base::Types::Enums::DuelType;

// The brackets prove that a text went through GetTutorialText: a label showing the bare key would
// have come from GetLocalisedKey or from no lookup at all.
class MarkedTutorialTexts final : public networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return "<" + key + ">"; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

// Counts over the animator's whole history, which a hide does not clear; a test that shows a page
// repeatedly therefore compares against an earlier count.
long Plays(const TutorialScreenPartController& part, const char* trigger) {
  const auto& history = part._animator->TriggerHistory();
  return std::count(history.begin(), history.end(), trigger);
}
bool Played(const TutorialScreenPartController& part, const char* trigger) { return Plays(part, trigger) > 0; }

// Builds the three pages over loaded balancing data and marked texts, and drives them with
// hand-stepped frames.
class InfoPages : public services::balancing::testing::BalancingTest {
 protected:
  void SetUp() override {
    BalancingTest::SetUp();
    // A delay of two seconds; the duels last one minute and a half.
    Load({{"DuelHintGSI", Rows({{"1", {{"HintTime", 2.0}, {"DuelsNumbers", {1, 2}}}}})},
          {"DuelGSI", Rows({{"Simple", {{"Duration", 60}}}, {"Master", {{"Duration", 90}}}})}});
    facade = Facade();
    // The balancing data is loaded and reported as synced before the pages are constructed. The
    // HintTime of 2.0 loaded above ends up as their tap delay, so constructing them earlier would
    // leave it without its source.
    appEvents_->OnStorageSynced.Trigger();
    layout = BuildTutorialScreenLayout(nullptr);
    layout.Duel->Construct(duel, texts, facade);
    layout.Star->Construct(texts, facade);
    layout.Exp->Construct(texts, facade);
  }
  // Some tests stop the game's time, which is global state, so it is set running again here.
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    BalancingTest::TearDown();
  }
  // Frames of 0.1 s.
  void Seconds(float seconds) { frames.Step(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
  // The cast is unchecked, so the index must belong to a segment of this type; an index past the
  // end throws.
  TutorialScreenPartController& Segment(const BaseTutorialScreenController& page, size_t index) {
    return static_cast<TutorialScreenPartController&>(*page._screenParts.at(index));
  }

  engine::FrameDriver frames;
  std::shared_ptr<services::balancing::GameBalancingProvider> facade;
  std::shared_ptr<MarkedTutorialTexts> texts = std::make_shared<MarkedTutorialTexts>();
  std::shared_ptr<player_state::DuelStateModel> duel = std::make_shared<player_state::DuelStateModel>(
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(1),
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
      std::make_shared<player_state::testing::FakeGameRulesBalancing>());
  TutorialScreenLayout layout;
};

TEST_F(InfoPages, ATapDoesNothingUntilTheDelayOfRealTimeIsOverEvenWithTheGameStopped) {
  // The second pass repeats everything with the game frozen, on the same page object.
  for (const float timeScale : {1.0f, 0.0f}) {
    engine::Time::SetTimeScale(timeScale);
    auto& page = *layout.Exp;
    int startHides = 0;
    // The page is reused in the second pass, so its footer has already played once by then; the
    // checks look for one more than this baseline.
    const auto footerPlays = Plays(*page._footer, TutorialScreenPartController::PlayTrigger);
    auto subscription = page.OnStartHide().Add(platform::Action([&startHides] { ++startHides; }));
    page.Show();
    EXPECT_TRUE(page.gameObject().activeSelf());
    Seconds(1.5f);
    EXPECT_FALSE(page.IsClosable()) << "time scale " << timeScale;
    // Click reports whether the press was accepted, so a refused tap is told apart from one that
    // was taken and had no visible effect.
    EXPECT_FALSE(page._closeButton->Click()) << "time scale " << timeScale;
    EXPECT_EQ(Plays(*page._footer, TutorialScreenPartController::PlayTrigger), footerPlays) << "time scale " << timeScale;
    EXPECT_TRUE(page.gameObject().activeSelf());
    // Brings the total to 2.1 s, just past the delay of 2 s.
    Seconds(0.6f);
    EXPECT_TRUE(page.IsClosable()) << "time scale " << timeScale;
    // The footer plays once, when the page becomes closable, and that is what tells the player a
    // tap will now work.
    EXPECT_EQ(Plays(*page._footer, TutorialScreenPartController::PlayTrigger), footerPlays + 1) << "time scale " << timeScale;
    EXPECT_TRUE(page._closeButton->Click());
    EXPECT_FALSE(page.gameObject().activeSelf()) << "time scale " << timeScale;
    EXPECT_EQ(startHides, 1) << "time scale " << timeScale;
    // The handler refers to startHides, which ends with this pass. Left subscribed, it would write
    // to a dead variable on the next hide.
    subscription->Dispose();
  }
}

TEST_F(InfoPages, APageHiddenBeforeItsDelayShowsAgainWithTheWholeDelayAhead) {
  auto& page = *layout.Star;
  page.Show();
  Seconds(1.5f);
  page.Hide();
  EXPECT_FALSE(page.gameObject().activeSelf());
  page.Show();
  EXPECT_FALSE(page.IsClosable());
  // Had the first wait survived the hide, the page would have become closable 0.5 s after the
  // second show.
  Seconds(1.5f);
  EXPECT_FALSE(page.IsClosable()) << "three seconds after the first show, but not two after this one";
  EXPECT_FALSE(Played(*page._footer, TutorialScreenPartController::PlayTrigger));
  Seconds(0.6f);
  EXPECT_TRUE(page.IsClosable());
  // A caller's hide closes it at any time; its parent stays open.
  page.Hide(true);
  EXPECT_FALSE(page.gameObject().activeSelf());
  EXPECT_TRUE(layout.Root->activeSelf());
}

TEST_F(InfoPages, TheSegmentsPlayAtTheirStartTimesAndAHideCancelsThoseStillWaiting) {
  auto& page = *layout.Duel;
  // The layout's segments start 0.2, 0.6 and 1.0 s after the show and last 0.5 s.
  page.Show();
  // The clip lasts one second and the segment 0.5 s, so the speed is 1 / 0.5 = 2.
  EXPECT_FLOAT_EQ(Segment(page, 0)._animator->GetFloat(TutorialScreenPartController::SpeedMultiplierParameter), 2.0f);
  // Stopped right after the show, so the segments can reach their start times only if those are
  // counted in real time.
  engine::Time::SetTimeScale(0);
  // After 0.7 s the starts at 0.2 and 0.6 s have passed and the one at 1.0 s has not.
  Seconds(0.7f);
  EXPECT_TRUE(Played(Segment(page, 0), TutorialScreenPartController::PlayTrigger));
  EXPECT_TRUE(Played(Segment(page, 1), TutorialScreenPartController::PlayTrigger));
  EXPECT_FALSE(Played(Segment(page, 2), TutorialScreenPartController::PlayTrigger));
  page.Hide();
  // Runs well past the third segment's start time, so a wait that survived the hide would now play
  // it.
  Seconds(2);
  EXPECT_FALSE(Played(Segment(page, 2), TutorialScreenPartController::PlayTrigger)) << "hidden before its start time";
  for (size_t i = 0; i < 3; ++i) {
    // The third segment is reset as well, although it never played.
    EXPECT_TRUE(Played(Segment(page, i), TutorialScreenPartController::ResetTrigger)) << i;
    EXPECT_TRUE(Segment(page, i).gameObject().activeSelf()) << i << ": replayed from its start pose on the next show";
  }
  EXPECT_TRUE(Played(*page._footer, TutorialScreenPartController::ResetTrigger));
  // A skipping hide does not reset the pose.
  const auto resets = [&] {
    const auto& history = Segment(page, 0)._animator->TriggerHistory();
    return std::count(history.begin(), history.end(), TutorialScreenPartController::ResetTrigger);
  };
  page.Show();
  // The earlier hide has already left resets in the history, so just the difference over the
  // skipping hide counts.
  const auto before = resets();
  page.Hide(true);
  EXPECT_EQ(resets(), before);
}

TEST_F(InfoPages, ThePartsAnimationLastsItsDuration) {
  auto& page = *layout.Exp;
  page.Show();
  auto& segment = Segment(page, 0);
  // Starts the segment directly, without waiting for its start time.
  segment.PlayNow();
  // At 0.2 of the clip a frame, three frames give 0.6, or 0.4 if the first one only enters the
  // state; the tolerance of 0.11 around 0.5 accepts both.
  frames.Step(3, 0.1f);
  EXPECT_EQ(segment._animator->CurrentStateName(), TutorialScreenPartPlayingState);
  // Twice the speed over a clip of one second: 0.2 of it a frame.
  EXPECT_NEAR(segment._animator->ClipTime(), 0.5f, 0.11f);
}

TEST_F(InfoPages, EachPageShowsItsTextsAndTheDuelPageTheCurrentDuelsDuration) {
  // The prefix is the part of the text keys that differs between pages, so one loop can check all
  // three.
  const struct {
    BaseTutorialScreenController* page;
    const char* prefix;
  } pages[] = {{layout.Duel.get(), "Duel"}, {layout.Exp.get(), "Exp"}, {layout.Star.get(), "Star"}};
  for (const auto& c : pages) {
    const std::string p = c.prefix;
    EXPECT_EQ(c.page->_header->text(), "<" + p + "TutorialScreenHeader>");
    EXPECT_EQ(c.page->_firstSegmentTitle->text(), "<" + p + "TutorialScreenFirstSegmentTitle>");
    EXPECT_EQ(c.page->_secondSegmentTitle->text(), "<" + p + "TutorialScreenSecondSegmentTitle>");
    EXPECT_EQ(c.page->_thirdSegmentTitle->text(), "<" + p + "TutorialScreenThirdSegmentTitle>");
    // This key carries no prefix, as the three pages share the text.
    EXPECT_EQ(c.page->_tapToContinue->text(), "<TutorialScreenTapToContinue>");
    EXPECT_FLOAT_EQ(c.page->_tapToContinueShowDelay, 2.0f);
  }
  EXPECT_EQ(layout.Duel->_timerTitle->text(), "<DuelTutorialScreenTimerTitle>");
  for (const auto& [type, shown] : {std::pair{DuelType::Master, "01:30"}, std::pair{DuelType::Simple, "01:00"}}) {
    // The page is not constructed again after the type changes, so Show itself must look up the
    // duration: 90 seconds gives 01:30, 60 gives 01:00.
    duel->DuelType = type;
    layout.Duel->Show();
    EXPECT_EQ(layout.Duel->_timerValue->text(), shown);
    // Closes the page so that the next pass shows it afresh.
    layout.Duel->Hide(true);
  }
}

TEST_F(InfoPages, TheInstallerBindsTheThreeLaidOutPagesInjectedWithTheSceneAndNamesAnEmptyField) {
  auto templateRoot = MakeTutorialScreenLayout(nlohmann::json::object());
  auto placed = engine::Instantiate(*templateRoot);
  // The flag includes inactive objects in the search.
  auto installer = placed->GetComponentInChildren<TutorialScreenInstaller>(true);
  ASSERT_TRUE(installer);
  auto container = std::make_shared<platform::di::DiContainer>();
  // The installer binds the pages but not what they need: the duel state, the texts and the
  // balancing have to be in the container beforehand.
  container->Bind<player_state::DuelStateModel>().FromInstance(duel);
  container->Bind<networking::ILocalisationDataProvider>().FromInstance(std::static_pointer_cast<networking::ILocalisationDataProvider>(texts));
  container->Bind<services::balancing::GameBalancingProvider>().FromInstance(facade);
  installer->InstallInto(*container);
  container->ResolveRoots();
  // Injected with the scene, before anyone asks for them.
  EXPECT_EQ(installer->_starTutorialScreenController->_header->text(), "<StarTutorialScreenHeader>");
  EXPECT_EQ(installer->_expTutorialScreenController->_header->text(), "<ExpTutorialScreenHeader>");
  auto page = container->Resolve<DuelTutorialScreenController>();
  // The container must hand out the page already placed in the scene, not build another.
  EXPECT_EQ(page, installer->_duelTutorialScreenController);
  EXPECT_EQ(&page->gameObject().transform().parent()->gameObject(), &installer->gameObject());
  EXPECT_EQ(page->_header->text(), "<DuelTutorialScreenHeader>");
  EXPECT_EQ(&page->_closeButton->gameObject().transform().parent()->gameObject(), &page->gameObject()) << "the copy's own button";
  EXPECT_EQ(container->Resolve<StarTutorialScreenController>()->_header->text(), "<StarTutorialScreenHeader>");
  EXPECT_EQ(container->Resolve<ExpTutorialScreenController>()->_header->text(), "<ExpTutorialScreenHeader>");
  // The copied close button hides the copied page.
  page->Show();
  // Waits out the 2 s delay, as the button refuses a press before that.
  Seconds(2.1f);
  EXPECT_TRUE(page->_closeButton->Click());
  EXPECT_FALSE(page->gameObject().activeSelf());

  installer->_starTutorialScreenController = nullptr;
  try {
    // A fresh container keeps the earlier bindings out of it, so the empty field is the cause of
    // the exception.
    installer->InstallInto(*std::make_shared<platform::di::DiContainer>());
    ADD_FAILURE() << "an empty field";
  } catch (const platform::di::AssertException& e) {
    // The message must name both the class and the field, so that whoever set up the scene can
    // find the missing reference.
    EXPECT_NE(std::string(e.what()).find("TutorialScreenInstaller._starTutorialScreenController"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace game::ui
