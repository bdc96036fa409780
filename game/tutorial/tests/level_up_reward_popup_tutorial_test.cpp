// The level-up popup's explanation on its own, as nothing attaches it yet:
// the locked first second, the guide over the dimmed popup that only a tap
// dismisses, and the popup given back whole.
#include <gtest/gtest.h>

#include <memory>

#include "game/services/localisation/storage_localisation_provider.h"
#include "game/tutorial/lessons/level_up_reward_popup_tutorial.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "game/ui/widgets/snapshot_capture_guard.h"
#include "game/ui/resources_bar.h"
#include "libs/game_utils/scene_components.h"
#include "platform/engine/time.h"
#include "platform/ui/screen_snapshot.h"
#include "platform/ui/widgets.h"

namespace game::tutorial::testing {
namespace {

// Walks the level-up popup's lesson from showing to closing and checks what it leaves behind.
// SetUp builds a popup with its blur and a raised currencies bar under the toolkit, then a lesson
// over them. A test calls PopupShown, lets one second of game time pass so that the explanation
// joins the bare lock, taps to end it, and closes the popup through OnClose. The tap and the close
// set different flags in the tutorial model, so a complete showing needs both.
class LevelUpRewardPopupTutorial : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    // The real popup, with the two parts the lesson touches: its claim
    // button and its blurred background.
    auto popupObject = platform::engine::GameObject::Create("LevelUpRewardsPopup", toolkit->content.get());
    popup = popupObject->AddComponent<features::reward_screens::LevelUpRewardsPopup>();
    popup->_closeButton = platform::engine::GameObject::Create("CloseButton", &popupObject->transform())
                              ->AddComponent<platform::ui::Button>();
    auto blur = platform::engine::GameObject::Create("Blur", &popupObject->transform());
    snapshot = blur->AddComponent<platform::ui::ScreenSnapshot>();
    popup->_blur = blur->AddComponent<ui::UIEffectSnapshotSafeCaptureFix>();
    popup->_blur->_snapshot = snapshot;
    popup->_blur->Construct(scene.host);
    bar = ui::testing::MakeCurrenciesBar(toolkit->content.get());
    auto* barObject = &bar->gameObject();
    barCanvas = barObject->AddComponent<platform::ui::Canvas>();
    // The order 3 goes in before the overrider raises the bar to 40, because the second test
    // expects the lesson to bring the bar back to 3.
    barCanvas->SetSortingOrder(3);
    // The level-up raised the bar over the popup.
    barObject->AddComponent<Quellbay::Utils::SortingOrderOverrider>()->OverrideSortingOrder(40);
    lesson = std::make_shared<LevelUpRewardPopupStateTutorialStrategy>(localisation, toolkit->lock, toolkit->guide,
                                                                      toolkit->shadow, bar, Model(), scene.host);
  }
  // A hidden guide reads as empty text, so Explaining cannot be true on a text left over from an
  // earlier showing.
  std::string GuideText() const { return toolkit->GuideShown() ? toolkit->guide->_text->text() : ""; }
  bool Explaining() const { return GuideText() == "<TutorialReachLevel>"; }
  void TapAnywhere() { TutorialToolkit::Tap({900, 500}); }

  bool CloseButtonShown() const { return popup->CloseButton()->gameObject().activeSelf(); }
  int BlurUpdates() const { return snapshot->captures(); }

  std::shared_ptr<features::reward_screens::LevelUpRewardsPopup> popup;
  std::shared_ptr<platform::ui::ScreenSnapshot> snapshot;
  std::shared_ptr<platform::ui::Canvas> barCanvas;
  std::shared_ptr<ui::ResourcesModelViewController> bar;
  std::shared_ptr<LevelUpRewardPopupStateTutorialStrategy> lesson;
};

TEST_F(LevelUpRewardPopupTutorial, ForItsFirstSecondOfGameTimeThePopupIsLockedWithoutHoles) {
  struct Case {
    const char* name;
    float timeScale;
    float quiet;
    float shown;
  };
  // The waits are real seconds on either side of one game second. At normal time the checks fall
  // at 0.9 and 1.1; at half speed 1.9 real seconds make 0.95 and the 0.2 more make 1.05, so a
  // lesson that counted real time would fail the second case.
  for (const auto& c : {Case{"normal time", 1, 0.9f, 0.2f}, Case{"half speed", 0.5f, 1.9f, 0.2f}}) {
    SCOPED_TRACE(c.name);
    platform::engine::Time::SetTimeScale(c.timeScale);
    lesson->PopupShown(popup);
    EXPECT_EQ(lesson->Popup, popup);
    EXPECT_TRUE(scene.Tutorial().LevelUpWindowShown.Value());
    EXPECT_TRUE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 0);

    Seconds(c.quiet);
    // This tap comes too early: it must neither bring the guide forward nor release the lock.
    TapAnywhere();
    EXPECT_FALSE(toolkit->GuideShown());
    EXPECT_TRUE(toolkit->lock->IsActive());
    EXPECT_TRUE(CloseButtonShown());

    Seconds(c.shown);
    EXPECT_TRUE(Explaining());
    EXPECT_FALSE(CloseButtonShown());
    EXPECT_TRUE(toolkit->ShadowShown());
    EXPECT_TRUE(toolkit->shadow->_tapToContinue->gameObject().activeSelf());
    TapAnywhere();
    // The next case shows the same popup again, so the closing gets some frames first.
    Seconds(0.5f);
  }
}

TEST_F(LevelUpRewardPopupTutorial, TheFirstTapGivesThePopupBackWithTheBarAndBlurAsTheyWere) {
  lesson->PopupShown(popup);
  Seconds(1.1f);
  ASSERT_TRUE(Explaining());
  EXPECT_EQ(barCanvas->sortingOrder(), 40);

  TapAnywhere();
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_TRUE(scene.Tutorial().LevelUpTutorShown.Value());
  EXPECT_TRUE(CloseButtonShown());
  EXPECT_EQ(barCanvas->sortingOrder(), 3);
  // The blur capture and the shadow's end are checked after half a second, while the guide, lock,
  // button and bar order must be right straight after the tap.
  Seconds(0.5f);
  EXPECT_EQ(BlurUpdates(), 1);
  EXPECT_FALSE(toolkit->ShadowShown());

  // The explanation is over: later taps belong to the popup.
  toolkit->lock->Activate();
  // The lock is turned on by hand to give the tap something to hit; if the lesson still listened,
  // it would close a second time and the capture count would rise to 2.
  TapAnywhere();
  Seconds(0.5f);
  EXPECT_EQ(BlurUpdates(), 1);
  toolkit->lock->Deactivate();

  EXPECT_FALSE(scene.Tutorial().LevelUpWindowConfirmed.Value());
  // OnClose returns a callable, hence the second pair of parentheses. Closing is what confirms the
  // window; the tap before it did not.
  popup->OnClose()();
  EXPECT_TRUE(scene.Tutorial().LevelUpWindowConfirmed.Value());
}

TEST_F(LevelUpRewardPopupTutorial, EveryShowingOfThePopupExplainsAgain) {
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    lesson->PopupShown(popup);
    Seconds(1.1f);
    EXPECT_TRUE(Explaining());
    TapAnywhere();
    popup->OnClose()();
    Seconds(0.5f);
    // One capture belongs to each showing, 1 after the first round and 2 after the second, so
    // neither a missed nor a doubled refresh passes.
    EXPECT_EQ(BlurUpdates(), showing);
  }
  EXPECT_TRUE(scene.Errors().empty());
}

}  // namespace
}  // namespace game::tutorial::testing
