// The lures button hint with its completion on the server.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/services/analytics/testing/recording_development_log.h"
#include "game/tutorial/lessons/lures_tutorial_lessons.h"
#include "game/tutorial/tests/lures_tutorial_lessons_fixture.h"
#include "game/ui/testing/server_response_loader_rig.h"

namespace game::tutorial::testing {
namespace {

// Follows the hint that points at the lures button from the moment its state override is added to
// the moment the server records the lesson. The override is added at 3 catches, and each hub entry
// then either shows the hint, if the equipped lure can be upgraded, or sends the completion. A
// successful answer sets the records and removes the override; a failed one leaves it for the next
// entry. The tests steer this through the fake upgrade system, the equipped card and the network's
// reply.
constexpr int16_t kLure = 7;

// Holds the companion strategy that runs in the hub apart from the activation that adds its
// override. AddLesson can therefore bind a new activation for each case of a loop while the
// companion and its fakes stay the same.
class LureUpgradeHint : public LureLessons {
 protected:
  void SetUp() override {
    LureLessons::SetUp();
    // The headless hub has no sizes or pictures: the lures button gets both
    // so that a tap finds it.
    luresButton = hub->_luresButton->gameObject().GetComponent<platform::engine::RectTransform>();
    luresButton->SetSizeDelta({200, 120});
    luresButton->SetPosition({200, 200, 0});
    hub->_luresButton->gameObject().AddComponent<platform::ui::Image>();
    // Counts the presses that reach the hub, which tells whether the lock's hole really lies over
    // the button.
    hub->OnLuresButtonPressed += [this] { ++luresPressed; };
    upgrades->affordable.insert(kLure);
    equipped->Lure.SetValue(player_state::testing::MakeLureCard(kLure, 2));
    companion = std::make_shared<LureUpgradeTutorialReadyToFishingStateStrategy>(
        LureUpgradeTutorialReadyToFishingStateStrategy::Services{Model(), equipped, upgrades, loader.presenter, developmentLog->Logger()}, hub,
        overlays, localisation);
  }
  void AddLesson() {
    activation =
        Bind<LureUpgradeStatesActivationStrategy, LureUpgradeStatesConfigurator>(companion, scene.priorityManager);
    scene.engine.Step();  // the arbiter's choice, at the end of the frame
  }
  bool Added() const { return activation->OverrideAdded().Value(); }
  bool HintUp() const { return GuideText() == "<LuresReceived>" && toolkit->ArrowAt(*luresButton); }
  // Adds 1 for each matching network call, failed ones included, since the call is recorded
  // whatever the answer.
  int Completions() const {
    int count = 0;
    for (const auto& call : scene.network->calls) count += call == "LureUpgradeTutorialCompleted";
    return count;
  }
  // The set is cleared first because changing it notifies nobody; the new card does, and whoever
  // reacts to it must already find the lure out of reach. In the other order the hint would still
  // see an upgradeable lure.
  void CannotUpgradeAnyMore() {
    upgrades->affordable.clear();
    equipped->Lure.SetValue(player_state::testing::MakeLureCard(kLure, 3));
  }

  std::shared_ptr<platform::engine::RectTransform> luresButton;
  int luresPressed = 0;
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equipped =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<player_state::testing::FakeCardsUpgradeSystem> upgrades =
      std::make_shared<player_state::testing::FakeCardsUpgradeSystem>();
  ui::testing::ServerResponseLoaderRig loader;
  std::shared_ptr<services::analytics::testing::RecordingDevelopmentLog> developmentLog = std::make_shared<services::analytics::testing::RecordingDevelopmentLog>();
  std::shared_ptr<LureUpgradeTutorialReadyToFishingStateStrategy> companion;
  std::shared_ptr<LureUpgradeStatesActivationStrategy> activation;
};

TEST_F(LureUpgradeHint, TheGuidePointsAtTheLuresButtonAtEveryHubEntryWhileTheLureCanBeUpgraded) {
  scene.RespondCatches(3);
  AddLesson();
  ASSERT_TRUE(Added());
  // Two visits, because the hint has to come back at every entry as long as the lure can be
  // upgraded.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    scene.Advance(S::ReadyToFishing);
    EXPECT_TRUE(HintUp());
    EXPECT_TRUE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 1);
    EXPECT_TRUE(scene.Tutorial().OpenUpgradeLureWindowHintShown.Value());
    TapOutside();
    EXPECT_FALSE(toolkit->GuideShown()) << "an outside tap hides the guide";
    EXPECT_TRUE(toolkit->ArrowAt(*luresButton));
    // The counter runs on across the visits, so the check compares with its value just before the
    // tap.
    const int pressed = luresPressed;
    TutorialToolkit::Tap(*luresButton);
    EXPECT_EQ(luresPressed, pressed + 1) << "the hole lets the press through";

    // The cards menu takes the player out of the hub.
    scene.Advance(S::BaitThrowingMiniGame);
    ExpectClear(*luresButton);
    EXPECT_TRUE(scene.Tutorial().OpenUpgradeLureWindowHintConfirmed.Value());
    EXPECT_TRUE(Added()) << "the lures menu visit alone does not end the lesson";
    // The count goes to 4 and then 5, past the 3 at which the override was added. An override
    // already in place stays, although one bound at 4 would not be added, as the last test shows.
    scene.RespondCatches(4 + visit);
    EXPECT_TRUE(Added()) << "nor does passing the catch count";
  }
  // One log entry for each hub entry; the taps in between add none.
  EXPECT_EQ(developmentLog->Texts(), (Strings{"ShowLureHint", "ShowLureHint"}));
  EXPECT_EQ(Completions(), 0);
  EXPECT_TRUE(loader.view->Calls.empty());
}

TEST_F(LureUpgradeHint, WithNothingToUpgradeTheLessonIsRecordedAndTheOverrideGoes) {
  struct Case {
    const char* name;
    bool equippedLure;
    bool upgradeDuringHint;
  };
  // The first two cases have nothing to upgrade from the start, so the hub entry itself completes
  // the lesson. The third shows the hint first and completes when the card changes under it.
  for (const auto& c : {Case{"the equipped lure cannot be upgraded", true, false}, Case{"no lure equipped", false, false},
                        Case{"the lure stops being upgradeable during the hint", true, true}}) {
    SCOPED_TRACE(c.name);
    // The drops left by the previous case run before anything is reset, and the list is emptied so
    // that none of them runs twice.
    for (const auto& drop : drops) drop();
    drops.clear();
    scene.network->calls.clear();
    loader.view->Calls.clear();
    // A finished case leaves its record in the tutorial model and in the inventory; with either
    // one still set, the next case could not count on its override being added.
    scene.Tutorial().LureUpgradeLureMenuVisited.SetValue(false);
    scene.inventory->SetLureUpgradeTutorVisited(false);
    upgrades->affordable = {kLure};
    equipped->Lure.SetValue(player_state::testing::MakeLureCard(kLure, 2));
    if (!c.upgradeDuringHint) {
      upgrades->affordable.clear();
      if (!c.equippedLure) equipped->Lure.SetValue(nullptr);
    }
    // Leaves the hub before binding, so that the later entry is what starts the lesson in each
    // case.
    scene.Advance(S::BaitThrowingMiniGame);
    scene.RespondCatches(3);
    AddLesson();
    ASSERT_TRUE(Added());
    scene.Advance(S::ReadyToFishing);
    if (c.upgradeDuringHint) {
      ASSERT_TRUE(HintUp());
      CannotUpgradeAnyMore();
    }
    ExpectClear(*luresButton);
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(loader.view->Calls, (Strings{"Show", "Hide"})) << "up while the server answered";
    EXPECT_FALSE(loader.Blocking());
    EXPECT_TRUE(scene.Tutorial().UpgradeLureHintConfirmed.Value());
    EXPECT_TRUE(scene.Tutorial().LureUpgradeTutorialCompleted().Value()) << "stored at once";
    EXPECT_TRUE(scene.Tutorial().LureUpgradeLureMenuVisited.Value());
    EXPECT_FALSE(Added());
    // A second entry after the record must neither show the guide nor send the completion again.
    scene.Advance(S::BaitThrowingMiniGame);
    scene.Advance(S::ReadyToFishing);
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_EQ(Completions(), 1);
  }
}

TEST_F(LureUpgradeHint, AFailedCompletionHidesTheLoaderKeepsTheOverrideAndIsTriedAtTheNextHubEntry) {
  upgrades->affordable.clear();
  // An empty reply object keeps the request open, so the loader can be seen while the server has
  // not answered. Without one, the network answers at once.
  scene.network->lureUpgradeReply.emplace();
  scene.RespondCatches(3);
  AddLesson();
  scene.Advance(S::ReadyToFishing);
  EXPECT_TRUE(loader.presenter->IsServerResponseLoaderShowed()) << "shown while the server answers";
  EXPECT_TRUE(loader.Spinning());
  scene.network->lureUpgradeReply->SetException(std::make_exception_ptr(std::runtime_error("no answer")));
  EXPECT_FALSE(loader.presenter->IsServerResponseLoaderShowed());
  EXPECT_FALSE(scene.Tutorial().LureUpgradeLureMenuVisited.Value());
  EXPECT_TRUE(Added());
  // The loader is already down before this step; the frame is there for the error to travel on to
  // the sink.
  scene.engine.Step();
  EXPECT_EQ(scene.unhandled.size(), 1u) << "the failure reaches the unobserved-error sink";
  EXPECT_FALSE(loader.Blocking());

  scene.network->lureUpgradeReply.reset();
  scene.Advance(S::BaitThrowingMiniGame);
  scene.Advance(S::ReadyToFishing);
  // The failed request and the repeated one make 2.
  EXPECT_EQ(Completions(), 2);
  EXPECT_TRUE(scene.Tutorial().LureUpgradeLureMenuVisited.Value());
  EXPECT_FALSE(Added());
}

TEST_F(LureUpgradeHint, TheLessonIsForItsCatchCountOnlyUntilItIsRecorded) {
  const struct {
    const char* name;
    int32_t catches;
    bool recorded;
    bool added;
  } cases[] = {{"at the count", 3, false, true},
               {"before it", 2, false, false},
               {"after it", 4, false, false},
               {"already recorded", 3, true, false}};
  // Each case binds anew, since the count that matters is the one met by the binding: 3 adds the
  // override, 2 and 4 do not, and a stored record stops even 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& drop : drops) drop();
    drops.clear();
    scene.inventory->SetLureUpgradeTutorVisited(c.recorded);
    scene.RespondCatches(c.catches);
    AddLesson();
    EXPECT_EQ(Added(), c.added);
  }
}

}  // namespace
}  // namespace game::tutorial::testing
