// The change-rod lesson on the hub over the rod selector's real button and
// wheel: when it comes, what a missing, locked or equipped tutorial rod does,
// the three guided taps and the pass, and a lesson cut short by leaving the
// hub or by a higher priority.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/rod_selector/button/rod_selector_button_view.h"
#include "game/features/rod_selector/rod_selector_layouts.h"
#include "game/features/rod_selector/testing/rod_selector_view_rig.h"
#include "game/features/rod_selector/views/carousel_view.h"
#include "game/features/rod_selector/views/follow_object_overlay.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/tutorial/lessons/change_rod.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/tutorial/tests/rods_lessons_support.h"

namespace game::tutorial::testing {
namespace {

namespace rs = features::rod_selector;
using player_state::testing::MakeRodCard;
using Companion = ChangeRodTutorialReadyToFishingStateStrategy;

// The shipped configuration: rod 2, from two open rods on.
constexpr int16_t kTutorialRod = 2;

// The rods tab's data with two rods.
std::shared_ptr<features::cards_menu::RodsMenuData> PlayerRods() {
  // Rods 1 and 2, both open, which is just enough for the lesson to come. Tests that need another
  // set replace the cards before AddLesson.
  auto rods = std::make_shared<features::cards_menu::RodsMenuData>();
  rods->MutableCards().SetValue({MakeRodCard(1), MakeRodCard(kTutorialRod)});
  return rods;
}

// `count` open rods, the tutorial rod second.
std::vector<player_state::RodCardPtr> OpenRods(int count) {
  std::vector<player_state::RodCardPtr> cards;
  // Ids run from 1, so a count of 1 gives rod 1 alone, without the tutorial rod, and 3 gives rods
  // 1, 2 and 3.
  for (int16_t id = 1; id <= count; ++id) cards.push_back(MakeRodCard(id));
  return cards;
}

// A higher-priority lesson that takes the hub over.
class Outranking final : public fishing::IPriorityConfigurationInitStrategy {
 public:
  bool AllowDeactivateByHigherPriority() const override { return true; }
  // Has to stay above the priority of the change-rod lesson, or registering it would not push that
  // lesson off the hub. Activate does nothing, so whatever is left on screen afterwards belongs to
  // the lesson.
  int32_t Priority() const override { return 100; }
  void Activate() override {}
  void Deactivate() override {}
};

// Stops one state before the hub, with the lesson not yet added. A test sets the rods or the step,
// calls AddLesson and then EnterHub, and from there drives the lesson by taps on the real buttons.
class ChangeRodLesson : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    // No overrides are passed, so the lesson runs on the configuration's own values; kTutorialRod
    // and the rod counts in the tests have to agree with them.
    balancingProvider = LoadTutorialConfig({});
    // The floating button over the rod, and the wheel with three rods, the
    // tutorial rod second; its equip buttons where the hub's start-fishing
    // button is, as the lesson points there.
    selectorButton = rs::BuildRodSelectorButtonLayout(toolkit->content.get(), nlohmann::json());
    selectorButton->Show();
    selectorButton->_followObjectOverlay->gameObject().SetActive(true);
    // Well away from the equip buttons at (960, 200), so a tap on one cannot land on the other.
    selectorButton->_followObjectOverlay->transform().SetPosition({1700, 600, 0});
    selectorButtonChild = selectorButton->_openButton;
    wheel = rs::BuildRodSelectorLayout(toolkit->content.get(), nlohmann::json());
    // The wheel gets its services before it is shown and filled with rods.
    views.Inject(*wheel);
    wheel->Show();
    // Puts the tutorial rod second, so it is Sector(1) in the tests.
    DrawWheel({1, kTutorialRod, 3});
    for (const auto& button : {wheel->EquipButton(), wheel->EquipFishingButton()})
      button->transform().SetPosition({960, 200, 0});

    lessons.AnswerPasses(2);
    scene.RespondTutorialStep(2);
    // A state ahead of the hub, so that EnterHub makes a real entry.
    scene.Advance(S::PreFishingCeremonies);
  }
  void TearDown() override {
    // The activation goes first: its factory holds the companion too, so the companion is freed
    // only after both are released, and still before the base takes the scene apart. The check
    // covers a test that ends before AddLesson.
    if (activation) activation->Dispose();
    activation.reset();
    companion.reset();
    LessonTest::TearDown();
  }
  void DrawWheel(const std::vector<int16_t>& ids) {
    std::vector<player_state::RodCardPtr> rods;
    for (const auto id : ids) rods.push_back(rs::testing::WheelRod(id, id == 1));
    // The wheel fills over several frames, so the engine is run until the drawing completes.
    // ASSERT_TRUE leaves this helper only; a test calling it goes on after a failure.
    auto drawing = wheel->SetRodsAsync(rods);
    ASSERT_TRUE(rs::testing::RodSelectorViewServices::PumpUntil(scene.engine, [&] { return drawing.IsCompleted(); }));
  }
  // Counts from zero in the wheel's order, whatever the rod ids are. `at` throws when the wheel
  // has fewer items.
  const platform::ui::Button& Sector(size_t index) const { return *wheel->_carouselView->Items.at(index)->PressButton(); }
  void AddLesson() {
    // A fresh strategy on each call, tied to the scene's shared token source, so cancelling that
    // source reaches the running lesson.
    companion = std::make_shared<Companion>(Companion::Views{selectorButton, wheel, hub},
                                            Companion::Overlays{toolkit->dimming, toolkit->guide, toolkit->lock}, localisation,
                                            scene.tokenSource, lessons.System(), balancingProvider, rods);
    // The lambda keeps the strategy made by this call. Capturing the member through `this` would
    // hand an older factory the companion of a later AddLesson.
    auto made = companion;
    auto factory = std::make_shared<MakingFactory<ChangeRodStatesConfigurator>>(
        [this, made] { return std::make_shared<ChangeRodStatesConfigurator>(scene.machine, made); });
    activation = std::make_shared<ChangeRodStatesActivationStrategy>(scene.priorityManager, factory, lessons.data, Model(),
                                                                      *balancingProvider);
    activation->Init();
    // Runs a frame after Init, so that callers read Added() once the priority manager has had its
    // turn.
    scene.engine.Step();
  }
  // Works as an entry only from another state, so a second visit needs LeaveHub before it.
  void EnterHub() {
    scene.Advance(S::ReadyToFishing);
    scene.engine.Step();
  }
  void LeaveHub() {
    scene.Advance(S::BaitThrowingMiniGame);
    scene.engine.Step();
  }
  // Presses through the screen and not through the button object, so a tap outside the lock's hole
  // is swallowed as it would be for the player. The frame afterwards lets the lesson notice the
  // press.
  void TapButton(const platform::ui::Button& button) {
    TutorialToolkit::Tap(*button.gameObject().GetComponent<platform::engine::RectTransform>());
    scene.engine.Step();
  }
  // Asks for the lock as well as the arrow: an arrow over an unlocked screen would not be a guided
  // step.
  bool PointsAt(const platform::ui::Button& button) const {
    return toolkit->ArrowAt(*button.gameObject().GetComponent<platform::engine::RectTransform>()) && toolkit->lock->IsActive();
  }
  // The button's floating part, which holds the button.
  bool PointsAtTheButton() const {
    return toolkit->ArrowAt(*selectorButton->_followObjectOverlay->gameObject().GetComponent<platform::engine::RectTransform>()) &&
           toolkit->lock->IsActive();
  }
  bool Added() const { return activation->OverrideAdded().Value(); }
  // Compares whole lines among the warnings logged since the last Clear. ErrorLines does the same
  // for errors; a message looked for at the wrong level counts 0.
  int Lines(const std::string& line) const {
    const auto lines = scene.engineLog->Texts(platform::engine::LogType::Warning);
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  int ErrorLines(const std::string& line) const {
    const auto lines = scene.Errors();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  void ExpectOverlayDown() const {
    EXPECT_FALSE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 0);
    EXPECT_FALSE(toolkit->GuideShown());
  }

  std::shared_ptr<services::balancing::GameBalancingProvider> balancingProvider;
  rs::testing::RodSelectorViewServices views;
  std::shared_ptr<rs::RodSelectorButtonView> selectorButton;
  std::shared_ptr<platform::ui::Button> selectorButtonChild;
  std::shared_ptr<rs::RodSelectorView> wheel;
  std::shared_ptr<features::cards_menu::RodsMenuData> rods = PlayerRods();
  // Must stay below `rods`: members are initialised in the order they are declared, and this one
  // is given the pointer that `rods` holds.
  RodsLessonsState lessons{scene.inventory, rods};
  int Passes() { return static_cast<int>(lessons.Passes().size()); }
  // Writes the progress item straight into the inventory, replacing the whole set of bits; 0
  // clears the passes recorded there.
  void SetFlags(int32_t flags) {
    scene.inventory->UpdateItemCount(player_state::UserInventory::PersonalId(player_state::PersonalItemType::TutorialProgress), flags);
  }
  std::shared_ptr<Companion> companion;
  std::shared_ptr<ChangeRodStatesActivationStrategy> activation;
};

// Both conditions are needed. Nine rods do not help at step 1, and at step 2 a single rod is one
// short of the two required.
TEST_F(ChangeRodLesson, ComesWithEnoughOpenRodsOnlyAfterTheFirstStep) {
  struct Case {
    const char* name;
    int32_t step;
    int32_t openRods;
    bool added;
  };
  for (const auto& c : {Case{"after step 2", 2, 2, true}, Case{"step 1 only, many rods", 1, 9, false},
                        Case{"one rod short", 2, 1, false}}) {
    SCOPED_TRACE(c.name);
    if (activation) activation->Dispose();
    scene.RespondTutorialStep(c.step);
    rods->MutableCards().SetValue(OpenRods(c.openRods));
    AddLesson();
    EXPECT_EQ(Added(), c.added);
    // Lifts the override before the next row, so a row that expects false does not find the
    // previous one's still in force.
    activation->RemoveOverride();
  }
}

TEST_F(ChangeRodLesson, ThreeGuidedTapsPassTheLessonAndTheStrategyThenStopsReacting) {
  AddLesson();
  ASSERT_TRUE(Added());
  EnterHub();
  EXPECT_TRUE(PointsAtTheButton());
  EXPECT_EQ(toolkit->guide->_text->text(), "<ChoseRodText>");
  // The equip button is on screen but outside the hole of the first step, so this tap must change
  // nothing.
  TapButton(*wheel->EquipButton());
  EXPECT_TRUE(PointsAtTheButton()) << "only the hole takes the tap";

  TapButton(*selectorButtonChild);
  EXPECT_TRUE(PointsAt(Sector(1))) << "the tutorial rod's item";
  TapButton(Sector(1));
  scene.engine.Step();
  EXPECT_TRUE(toolkit->lock->IsActive());
  // Equipping is the step that passes the lesson. The frame after it lets the pass be answered
  // before the checks.
  TapButton(*wheel->EquipButton());
  scene.engine.Step();
  EXPECT_EQ(Passes(), 1);
  EXPECT_FALSE(Added());
  ExpectOverlayDown();

  EXPECT_EQ(lessons.Passes(), std::vector<int>{2}) << "the rod selector's bit";
  // Clears the passed bit and then offers three open rods, which would bring the lesson back if it
  // still listened. That separates having stopped tracking from merely being held off by the bit.
  SetFlags(0);
  rods->MutableCards().SetValue(OpenRods(3));
  EXPECT_FALSE(Added()) << "the passed lesson no longer tracks";
}

TEST_F(ChangeRodLesson, TheDuelsEquipButtonEndsTheLastStepAsWell) {
  AddLesson();
  EnterHub();
  TapButton(*selectorButtonChild);
  TapButton(Sector(1));
  scene.engine.Step();
  // Switches the wheel to its duel buttons after the last step has begun. The lesson has to accept
  // the press of either button, and both stand at the same point, so the hole fits.
  wheel->SetDuelUIActive(true);
  TapButton(*wheel->EquipFishingButton());
  scene.engine.Step();
  scene.engine.Step();
  EXPECT_EQ(Passes(), 1);
}

TEST_F(ChangeRodLesson, AnUnusableTutorialRodIsReportedAtEachHubEntryAndShowsNothing) {
  struct Case {
    const char* name;
    std::vector<player_state::RodCardPtr> cards;
    const char* line;
    bool error;
  };
  // With yields a changed card, so each row gets its own rod 2. This one is equipped yet still
  // open, so with rod 1 it makes up the two open rods.
  const auto equipped = MakeRodCard(kTutorialRod)->With([](player_state::RodCardData& card) { card.Equipped = true; });
  const auto locked = MakeRodCard(kTutorialRod)->With([](player_state::RodCardData& card) { card.ItemLocked = true; });
  // Rod 3 keeps two rods open, so the lesson comes.
  for (const auto& c : {Case{"equipped", {MakeRodCard(1), equipped}, Companion::AlreadyEquippedMess, true},
                        Case{"locked", {MakeRodCard(1), locked, MakeRodCard(3)}, Companion::LockedRod, false},
                        Case{"missing", {MakeRodCard(1), MakeRodCard(3)}, Companion::NotFoundRod, true}}) {
    SCOPED_TRACE(c.name);
    if (activation) activation->Dispose();
    rods->MutableCards().SetValue(c.cards);
    AddLesson();
    // Two visits to the hub: the line must be there once after the first and twice after the
    // second, so the report is neither dropped nor repeated within a visit.
    for (int entry = 1; entry <= 2; ++entry) {
      EnterHub();
      EXPECT_FALSE(toolkit->GuideShown());
      EXPECT_FALSE(toolkit->lock->IsActive());
      EXPECT_EQ(c.error ? ErrorLines(c.line) : Lines(c.line), entry);
      LeaveHub();
    }
    EXPECT_TRUE(Added()) << "the override stays in force";
    // Both logs are emptied, since the next row counts its lines from 0 again.
    scene.logWriter->Clear();
    scene.engineLog->Clear();
    activation->RemoveOverride();
  }
}

TEST_F(ChangeRodLesson, ARodMissingFromTheWheelSendsTheSecondStepToTheSecondItem) {
  // The player's cards still hold rod 2, so the lesson comes, but the wheel shows 7, 8 and 9. The
  // lesson warns and falls back to index 1, here rod 8.
  DrawWheel({7, 8, 9});
  AddLesson();
  EnterHub();
  TapButton(*selectorButtonChild);
  EXPECT_EQ(Lines("[Change rod tutorial] Can't find rod with id:2"), 1);
  EXPECT_TRUE(PointsAt(Sector(1)));
  TapButton(Sector(1));
  scene.engine.Step();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "the lesson goes on to equipping";
}

TEST_F(ChangeRodLesson, LeavingTheHubInTheSecondStepCancelsTheLessonAndTheNextEntryStartsOver) {
  AddLesson();
  EnterHub();
  TapButton(*selectorButtonChild);
  ASSERT_TRUE(PointsAt(Sector(1)));
  // Leaves while the lesson waits for the tap on the wheel. It must log one cancellation and
  // release the lock, but stay unpassed, so the next entry begins at the floating button again.
  LeaveHub();
  EXPECT_EQ(Lines(Companion::StepCancelled), 1);
  ExpectOverlayDown();
  EXPECT_EQ(Passes(), 0);
  EnterHub();
  EXPECT_TRUE(PointsAtTheButton());
}

TEST_F(ChangeRodLesson, AReloadThroughTheSharedSourceEndsTheLesson) {
  AddLesson();
  EnterHub();
  // Cancels the source handed to the lesson in AddLesson while the first step is waiting. The tap
  // that would have completed that step then leads nowhere.
  scene.tokenSource->Cancel();
  scene.engine.Step();
  EXPECT_EQ(Lines(Companion::StepCancelled), 1);
  TapButton(*selectorButtonChild);
  EXPECT_EQ(Passes(), 0);
}

TEST_F(ChangeRodLesson, APreemptedLessonIsTakenDownOnTheHub) {
  AddLesson();
  EnterHub();
  TapButton(*selectorButtonChild);
  ASSERT_TRUE(PointsAt(Sector(1)));
  const auto outranking = std::make_shared<Outranking>();
  scene.priorityManager->Register(outranking);
  // Gives the priority manager and the cancelled step time to finish before the overlay is
  // checked.
  scene.engine.Step(2);
  EXPECT_FALSE(Added());
  ExpectOverlayDown();
  EXPECT_EQ(Lines(Companion::StepCancelled), 1);
  // With the lock down these taps reach the real buttons. They are the two that would have
  // finished the lesson, so a wait left running would show up as a pass.
  TapButton(Sector(1));
  TapButton(*wheel->EquipButton());
  EXPECT_EQ(Passes(), 0);
}

}  // namespace
}  // namespace game::tutorial::testing
