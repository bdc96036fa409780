// The change-rod lesson on the hub: when it comes, what a missing, locked
// or equipped tutorial rod does, the three guided taps and the pass, and a
// lesson cut short by leaving the hub or by a higher priority.
#include <gtest/gtest.h>

#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/player_state/testing/rod_cards.h"
#include "game/stand_ins/main_menu_services.h"
#include "game/tutorial/lessons/change_rod.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/tutorial/tests/rods_lessons_support.h"

namespace game::tutorial::testing {
namespace {

using player_state::testing::MakeRodCard;
using Companion = ChangeRodTutorialReadyToFishingStateStrategy;

// The shipped configuration: rod 2, from two open rods on.
constexpr int16_t kTutorialRod = 2;

// The rods tab's data with two rods.
std::shared_ptr<features::cards_menu::RodsMenuData> PlayerRods() {
  auto rods = std::make_shared<features::cards_menu::RodsMenuData>();
  rods->MutableCards().SetValue({MakeRodCard(1), MakeRodCard(kTutorialRod)});
  return rods;
}

// `count` open rods, the tutorial rod second.
std::vector<player_state::RodCardPtr> OpenRods(int count) {
  std::vector<player_state::RodCardPtr> cards;
  for (int16_t id = 1; id <= count; ++id) cards.push_back(MakeRodCard(id));
  return cards;
}

// A higher-priority lesson that takes the hub over.
class Outranking final : public fishing::IPriorityConfigurationInitStrategy {
 public:
  bool AllowDeactivateByHigherPriority() const override { return true; }
  int32_t Priority() const override { return 100; }
  void Activate() override {}
  void Deactivate() override {}
};

class ChangeRodLesson : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    balancingProvider = LoadTutorialConfig({});
    auto buttonObject = platform::engine::GameObject::Create("RodSelectorButton", toolkit->content.get());
    buttonObject->AddComponent<platform::engine::RectTransform>();
    selectorButton = buttonObject->AddComponent<stand_ins::RodSelectorButtonView>();
    selectorButtonChild = Clickable("FloatingRod", {160, 160}, {1700, 600}, &buttonObject->transform());
    selectorButtonChild->onClick += [this] { selectorButton->OnClickedEvent(); };

    wheel = toolkit->MakeRect("RodSelector", {1200, 400}, {960, 540})->gameObject().AddComponent<stand_ins::RodSelectorView>();
    wheel->Rods = {1, kTutorialRod, 3};
    for (int i = 0; i < 3; ++i) wheel->Items.push_back({Clickable("Item" + std::to_string(i), {200, 200}, {600.f + 300 * i, 540})});
    // The equip button sits where the hub's start-fishing button is.
    wheel->EquipButton = Clickable("Equip", {200, 100}, {960, 200});
    wheel->EquipAndFishButton = Clickable("EquipAndFish", {200, 100}, {1100, 200});

    lessons.AnswerPasses(2);
    scene.RespondTutorialStep(2);
    scene.Advance(S::PreFishingCeremonies);
  }
  void TearDown() override {
    if (activation) activation->Dispose();
    activation.reset();
    companion.reset();
    LessonTest::TearDown();
  }
  std::shared_ptr<platform::ui::Button> Clickable(const std::string& name, platform::engine::Vector2 size,
                                                  platform::engine::Vector2 at, platform::engine::Transform* parent = nullptr) {
    auto button = toolkit->MakeRect(name, size, at, parent)->gameObject().AddComponent<platform::ui::Button>();
    button->gameObject().AddComponent<platform::ui::Image>();
    return button;
  }
  void AddLesson() {
    companion = std::make_shared<Companion>(Companion::Views{selectorButton, wheel, hub},
                                            Companion::Overlays{toolkit->dimming, toolkit->guide, toolkit->lock}, localisation,
                                            scene.tokenSource, lessons.System(), balancingProvider, rods);
    auto made = companion;
    auto factory = std::make_shared<MakingFactory<ChangeRodStatesConfigurator>>(
        [this, made] { return std::make_shared<ChangeRodStatesConfigurator>(scene.machine, made); });
    activation = std::make_shared<ChangeRodStatesActivationStrategy>(scene.priorityManager, factory, lessons.data, Model(),
                                                                      *balancingProvider);
    activation->Init();
    scene.engine.Step();
  }
  void EnterHub() {
    scene.Advance(S::ReadyToFishing);
    scene.engine.Step();
  }
  void LeaveHub() {
    scene.Advance(S::BaitThrowingMiniGame);
    scene.engine.Step();
  }
  void TapButton(const platform::ui::Button& button) {
    TutorialToolkit::Tap(*button.gameObject().GetComponent<platform::engine::RectTransform>());
    scene.engine.Step();
  }
  bool PointsAt(const platform::ui::Button& button) const {
    return toolkit->ArrowAt(*button.gameObject().GetComponent<platform::engine::RectTransform>()) && toolkit->lock->IsActive();
  }
  bool Added() const { return activation->OverrideAdded().Value(); }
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
  std::shared_ptr<stand_ins::RodSelectorButtonView> selectorButton;
  std::shared_ptr<platform::ui::Button> selectorButtonChild;
  std::shared_ptr<stand_ins::RodSelectorView> wheel;
  std::shared_ptr<features::cards_menu::RodsMenuData> rods = PlayerRods();
  RodsLessonsState lessons{scene.inventory, rods};
  int Passes() { return static_cast<int>(lessons.Passes().size()); }
  void SetFlags(int32_t flags) {
    scene.inventory->UpdateItemCount(player_state::UserInventory::PersonalId(player_state::PersonalItemType::TutorialProgress), flags);
  }
  std::shared_ptr<Companion> companion;
  std::shared_ptr<ChangeRodStatesActivationStrategy> activation;
};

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
    activation->RemoveOverride();
  }
}

TEST_F(ChangeRodLesson, ThreeGuidedTapsPassTheLessonAndTheStrategyThenStopsReacting) {
  AddLesson();
  ASSERT_TRUE(Added());
  EnterHub();
  EXPECT_TRUE(PointsAt(*selectorButtonChild));
  EXPECT_EQ(toolkit->guide->_text->text(), "<ChoseRodText>");
  TapButton(*wheel->EquipButton);
  EXPECT_TRUE(PointsAt(*selectorButtonChild)) << "only the hole takes the tap";

  TapButton(*selectorButtonChild);
  EXPECT_TRUE(PointsAt(*wheel->Items[1].button)) << "the tutorial rod's item";
  TapButton(*wheel->Items[1].button);
  scene.engine.Step();
  EXPECT_TRUE(toolkit->lock->IsActive());
  TapButton(*wheel->EquipButton);
  scene.engine.Step();
  EXPECT_EQ(Passes(), 1);
  EXPECT_FALSE(Added());
  ExpectOverlayDown();

  EXPECT_EQ(lessons.Passes(), std::vector<int>{2}) << "the rod selector's bit";
  SetFlags(0);
  rods->MutableCards().SetValue(OpenRods(3));
  EXPECT_FALSE(Added()) << "the passed lesson no longer tracks";
}

TEST_F(ChangeRodLesson, EquipAndFishEndsTheLastStepAsWell) {
  AddLesson();
  EnterHub();
  TapButton(*selectorButtonChild);
  TapButton(*wheel->Items[1].button);
  scene.engine.Step();
  // Straight at the button, as the wheel's own layout lets it through.
  wheel->EquipAndFishButton->Click();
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
    for (int entry = 1; entry <= 2; ++entry) {
      EnterHub();
      EXPECT_FALSE(toolkit->GuideShown());
      EXPECT_FALSE(toolkit->lock->IsActive());
      EXPECT_EQ(c.error ? ErrorLines(c.line) : Lines(c.line), entry);
      LeaveHub();
    }
    EXPECT_TRUE(Added()) << "the override stays in force";
    scene.logWriter->Clear();
    scene.engineLog->Clear();
    activation->RemoveOverride();
  }
}

TEST_F(ChangeRodLesson, ARodMissingFromTheWheelSendsTheSecondStepToTheSecondItem) {
  wheel->Rods = {7, 8, 9};
  AddLesson();
  EnterHub();
  TapButton(*selectorButtonChild);
  EXPECT_EQ(Lines("[Change rod tutorial] Can't find rod with id:2"), 1);
  EXPECT_TRUE(PointsAt(*wheel->Items[1].button));
  TapButton(*wheel->Items[1].button);
  scene.engine.Step();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "the lesson goes on to equipping";
}

TEST_F(ChangeRodLesson, LeavingTheHubInTheSecondStepCancelsTheLessonAndTheNextEntryStartsOver) {
  AddLesson();
  EnterHub();
  TapButton(*selectorButtonChild);
  ASSERT_TRUE(PointsAt(*wheel->Items[1].button));
  LeaveHub();
  EXPECT_EQ(Lines(Companion::StepCancelled), 1);
  ExpectOverlayDown();
  EXPECT_EQ(Passes(), 0);
  EnterHub();
  EXPECT_TRUE(PointsAt(*selectorButtonChild));
}

TEST_F(ChangeRodLesson, AReloadThroughTheSharedSourceEndsTheLesson) {
  AddLesson();
  EnterHub();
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
  ASSERT_TRUE(PointsAt(*wheel->Items[1].button));
  const auto outranking = std::make_shared<Outranking>();
  scene.priorityManager->Register(outranking);
  scene.engine.Step(2);
  EXPECT_FALSE(Added());
  ExpectOverlayDown();
  EXPECT_EQ(Lines(Companion::StepCancelled), 1);
  TapButton(*wheel->Items[1].button);
  TapButton(*wheel->EquipButton);
  EXPECT_EQ(Passes(), 0);
}

}  // namespace
}  // namespace game::tutorial::testing
