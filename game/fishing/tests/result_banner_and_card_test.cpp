/*
 * Steps frames by hand to check two pieces of the fishing hud. The result banner's mechanics
 * report completion both from the end of an animation and from a timer, so one start can complete
 * twice. The current lure card draws the equipped lure at the start of a show and closes either at
 * once or when its hide animation ends. Recording views keep the item ids they were asked to draw,
 * so the tests can compare which cards were drawn and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/hud/current_lure_card.h"
#include "game/fishing/hud/fishing_result.h"
#include "game/fishing/hud/hud_layouts.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/testing/lure_cards.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::fishing {
namespace {

class BannerAndCard : public ::testing::Test {
 protected:
  // Frames of 1/20 s: the banner's clip ends at 0.4 s (frame 8), the timer at 1 s (frame 20).
  static constexpr float Frame = 0.05f;
  // Declared before the host, so it is constructed first and destroyed last.
  platform::engine::FrameDriver engine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
};

// Completion comes twice: near frame 8 from the animation and near frame 20 from the timer. Each
// time the banner must already be off when the callback runs.
TEST_F(BannerAndCard, TheBannersAnimationEndAndItsTimerEachCompleteItAndSwitchItOff) {
  auto banner = BuildFishingResult(nullptr);
  auto mechanics = std::make_shared<FishResultMechanics>(banner, host);
  std::vector<int> completedAtFrame;
  int frame = 0;
  auto completions = mechanics->OnComplete.Add([&] {
    completedAtFrame.push_back(frame);
    EXPECT_FALSE(banner->gameObject().activeSelf());
  });
  banner->SetText("Great!");
  EXPECT_EQ(banner->_textVfx->text(), "Great!");

  mechanics->Start();
  EXPECT_FALSE(banner->gameObject().activeSelf()) << "Start does not show the banner";
  EXPECT_FALSE(mechanics->IsComplete);
  banner->gameObject().SetActive(true);  // the scene shows it; its clip plays
  // The callback captures this same frame variable, so each completion is stored with the frame
  // being stepped. 24 frames make 1.2 seconds, enough to pass the timer's end.
  for (frame = 1; frame <= 24; ++frame) {
    engine.Step(1, Frame);
    if (frame == 8) {
      EXPECT_TRUE(mechanics->IsComplete) << "the animation's end completes it";
    }
  }
  // Stops the test here if a completion is missing, since the lines below index both elements.
  ASSERT_EQ(completedAtFrame.size(), 2u);
  // The bounds leave a frame of slack, because sums of 0.05 are not exact and a limit may be
  // crossed one step early or late.
  EXPECT_LE(completedAtFrame[0], 9);
  EXPECT_GE(completedAtFrame[1], 19);
  EXPECT_LE(completedAtFrame[1], 21);
  completions->Dispose();
}

// A second start does not cancel the first timer. The starts are 10 frames apart, so the timers
// end near frames 20 and 30, and the counts are read after 22 and 32 frames. The banner is not
// shown here, so no animation adds a completion.
TEST_F(BannerAndCard, ASecondStartBeforeTheFirstTimerSchedulesASecondOne) {
  auto banner = BuildFishingResult(nullptr);
  auto mechanics = std::make_shared<FishResultMechanics>(banner, host);
  int completions = 0;
  auto subscription = mechanics->OnComplete.Add([&] { ++completions; });
  mechanics->Start();
  engine.Step(10, Frame);
  mechanics->Start();
  EXPECT_FALSE(mechanics->IsComplete);
  engine.Step(12, Frame);
  EXPECT_EQ(completions, 1) << "the first timer still fires";
  engine.Step(10, Frame);
  EXPECT_EQ(completions, 2);
  subscription->Dispose();
}

class RecordingLureCardView final : public ui::ILureCardView {
 public:
  // A null card is recorded as 0, so a call without a card still leaves a trace.
  void SetData(std::shared_ptr<const player_state::LureCardData> card) override { Shown.push_back(card ? card->ItemId : 0); }
  std::vector<int16_t> Shown;
};

// A lure card drawn by a scene component, so that copies carry it.
class RecordingCardComponent final : public platform::engine::Component, public ui::ILureCardView {
 public:
  RecordingCardComponent() = default;
  // Copies the base part only, so a copied component starts with an empty list and what it records
  // later is its own. Declaring this constructor is also why the default one has to be written out
  // above.
  RecordingCardComponent(const RecordingCardComponent& other) : Component(other) {}
  void SetData(std::shared_ptr<const player_state::LureCardData> card) override { Shown.push_back(card ? card->ItemId : 0); }
  std::vector<int16_t> Shown;
};

// The first show draws 3. Equipping 7 draws nothing yet, setting 9 directly draws at once, and the
// next show goes back to the equipped lure and draws 7.
TEST_F(BannerAndCard, TheCardShowsTheLureEquippedWhenAShowStarts) {
  auto card = BuildCurrentLureCard(nullptr);
  auto drawn = std::make_shared<RecordingLureCardView>();
  card->_lureCardView = drawn;
  auto equipped = std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  equipped->Lure.SetValue(player_state::testing::MakeLureCard(3));
  CurrentLureCardPresenter presenter(card, equipped);

  card->Show();
  equipped->Lure.SetValue(player_state::testing::MakeLureCard(7));
  card->SetData(player_state::testing::MakeLureCard(9));
  card->Show();
  EXPECT_EQ(drawn->Shown, (std::vector<int16_t>{3, 9, 7})) << "the card follows the equipped lure only when a show starts";
  EXPECT_TRUE(card->gameObject().activeSelf());
  EXPECT_EQ(card->_animator->CurrentStateName(), CurrentLureCardView::ShowState);
  EXPECT_FALSE(card->IsAnimating());
}

// A popup's layout carries its own copy of the card, made from a template.
TEST_F(BannerAndCard, ACopyOfTheCardPlaysItsOwnAnimatorAndDrawsWithItsOwnLureCard) {
  auto holder = platform::engine::GameObject::CreateTemplate("Layout");
  auto original = BuildCurrentLureCard(&holder->transform());
  // The drawing component sits under the card, so it is copied along with it, and the copy's
  // reference has to point to the copied component instead of the template's.
  auto drawnObject = platform::engine::GameObject::Create("Drawn", &original->transform());
  auto drawn = drawnObject->AddComponent<RecordingCardComponent>();
  original->_lureCardView = drawn;
  auto copy = platform::engine::Instantiate(*holder)->GetComponentInChildren<CurrentLureCardView>(true);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->_animator, nullptr);
  EXPECT_EQ(&copy->_animator->gameObject(), &copy->gameObject());
  EXPECT_NE(copy->_sortingOrderOverrider, original->_sortingOrderOverrider);
  copy->SetData(player_state::testing::MakeLureCard(4));
  EXPECT_TRUE(drawn->Shown.empty()) << "the template's card is left alone";
  // The cast gives null if the copy's view is of another type, which the next check catches before
  // the pointer is used.
  const auto copied = std::dynamic_pointer_cast<RecordingCardComponent>(copy->_lureCardView);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->Shown, (std::vector<int16_t>{4}));
  copy->Show();
  EXPECT_EQ(copy->_animator->CurrentStateName(), CurrentLureCardView::ShowState);
}

// With skip, the close event and the switch-off happen inside the call. Without it, the card stays
// active and animating until the clip's end event.
TEST_F(BannerAndCard, AHideWithSkipCompletesAtOnceAndOtherwiseAtTheHideAnimationsEnd) {
  auto card = BuildCurrentLureCard(nullptr);
  card->_lureCardView = std::make_shared<RecordingLureCardView>();
  int closed = 0;
  card->OnClose() += [&] { ++closed; };

  card->Show();
  card->Hide(true);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(card->gameObject().activeSelf());

  card->Show();
  card->Hide(false);
  EXPECT_TRUE(card->IsAnimating());
  EXPECT_EQ(card->_animator->CurrentStateName(), CurrentLureCardView::HideState);
  // Four frames make 0.2 seconds, which is still inside the hide clip. The next four bring it to
  // 0.4 seconds, and by then the end event has come.
  engine.Step(4, Frame);
  EXPECT_EQ(closed, 1) << "not before the clip's end event";
  EXPECT_TRUE(card->gameObject().activeSelf());
  engine.Step(4, Frame);
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(card->gameObject().activeSelf());
  EXPECT_FALSE(card->IsAnimating());
}

}  // namespace
}  // namespace game::fishing
