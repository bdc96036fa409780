// The lure statistics: each row's delta badge, the count from the values
// shown before, the badge that hides before it takes the new delta, a
// cancelled wait, the rows shown by flag and the best catch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/cards_menu/card_stats_view.h"
#include "game/features/cards_menu/widgets/animation_trigger_translator.h"
#include "game/features/cards_menu/widgets/info_popup_view.h"
#include "game/player_state/fishing_state_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/result_widget_faces.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::features::cards_menu {
namespace {

namespace async = platform::async;
namespace engine = platform::engine;
namespace loc = services::localisation;
using platform::ui::Animator;
using platform::ui::Text;

// Logs each call as text in arrival order, so one comparison checks both the order and the data.
// It is a component as well as the controller interface because it is added to a game object and
// then assigned to the view's star row field.
class RecordingStarsRow final : public engine::Component, public ui::IStarsListController {
 public:
  void Show() override { calls.push_back("Show"); }
  void UpdateModel(player_state::FishData fishData) override {
    calls.push_back("UpdateModel " + std::to_string(fishData.ItemId) + " " + std::to_string(fishData.CurrentItemLevel));
  }
  std::vector<std::string> calls;
};

// A test's handle on one statistic row. The accessors dereference the pointers without a check, so
// a Row is usable only after MakeRow has filled it.
struct Row {
  std::shared_ptr<FishAttributeController> row;
  std::shared_ptr<Animator> animator;
  std::string Value() const { return row->ValueText->text(); }
  std::string Badge() const { return row->NexValueText->text(); }
  // Reads the badge's own flag, so a badge can count as shown while the row around it is hidden.
  bool BadgeShown() const { return row->NexValueParent->activeSelf(); }
  // The badge's hide animation reaching its event.
  void HideEnded() const { animator->FireEvent(AnimationTriggerTranslator::EventName); }
  // The history builds up over the whole test: a finished hide and show reads as Hide, Show, not
  // just the last trigger.
  const std::vector<std::string>& Triggers() const { return animator->TriggerHistory(); }
};

// Builds a fresh statistics view for each test, with real text rows, a recording star row and a
// count that lasts one second.
class CardStats : public ui::testing::UiTest {
 protected:
  CardStats() {
    auto object = engine::GameObject::Create("Stats");
    // The object stays inactive until every field is assigned and Init has run; otherwise the view
    // could start with empty references.
    object->SetActive(false);
    view = object->AddComponent<FishParametersView>();
    // At this duration the tests treat 30 steps as half a count and 60 more as enough to expose
    // one that should have stopped.
    view->_changeParameterDuration = 1;
    // MakeRow fills the view's row and animator fields by reference and returns the same objects,
    // so the test reads exactly what the view changes.
    speed = MakeRow("Speed", view->_rodSpeed, view->_fishSpeedAnimator);
    zone = MakeRow("Zone", view->_fishZone, view->_fishZoneAnimator);
    weight = MakeRow("Weight", view->_fishWeight, view->_fishWeightAnimator);
    points = MakeRow("Points", view->_fishPoints, view->_fishPointsAnimator);
    view->_fishNameText = Child("Name")->AddComponent<Text>();
    view->_bestFish = Child("BestFish");
    view->_bestFishText = Child("BestFishText")->AddComponent<Text>();
    auto bestPoints = Child("BestPoints");
    view->_bestFishPoints = bestPoints->AddComponent<SimpleAttributeController>();
    view->_bestFishPoints->ValueText = bestPoints->AddComponent<Text>();
    view->_fishStarsText = Child("StarsText")->AddComponent<Text>();
    stars = Child("Stars")->AddComponent<RecordingStarsRow>();
    view->_fishStarsListController = stars;
    view->Init(localisation);
    object->SetActive(true);
    engine.Step();  // the view starts: the badges' relays are set
  }

  // Without a parent the new object goes under the view, so the view must already exist when this
  // is called.
  std::shared_ptr<engine::GameObject> Child(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::Create(name, &(parent ? *parent : view->gameObject()).transform());
  }
  // The returned Row keeps its own pointers. If a test later puts another row into the view's
  // field, the Row still reads the old one.
  Row MakeRow(const std::string& name, std::shared_ptr<FishAttributeController>& slot, std::shared_ptr<Animator>& animator) {
    auto object = Child(name);
    slot = object->AddComponent<FishAttributeController>();
    slot->ValueText = object->AddComponent<Text>();
    // The animator plays the badge from an object of its own, which stays
    // active while the badge itself is hidden.
    auto badgeAnimation = Child(name + "BadgeAnimation", object.get());
    animator = badgeAnimation->AddComponent<Animator>();
    badgeAnimation->AddComponent<AnimationTriggerTranslator>();
    auto badge = Child(name + "Badge", badgeAnimation.get());
    slot->NexValueParent = badge;
    slot->NexValueText = badge->AddComponent<Text>();
    return {slot, animator};
  }
  // Steps until the value reads `text`; false when it never does.
  bool ValueReaches(const Row& row, const std::string& text, int frames = 120) {
    // Compares the exact text after each frame, so it suits a count's final value; a value in
    // between may be skipped. The default of 120 frames is about twice the length of a count.
    return engine.StepUntil([&] { return row.Value() == text; }, frames);
  }

  // Declared ahead of the localisation, so it is in place before that is built and is removed
  // after it.
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  // The view and the expected weight texts share this provider, so the tests don't fix the unit or
  // number format themselves.
  std::shared_ptr<loc::LocalisationDataProvider> localisation = std::make_shared<loc::LocalisationDataProvider>(
      nullptr, std::make_shared<loc::StorageLocalisationProvider>(), nullptr, std::make_shared<loc::MeasurementProvider>(), nullptr);
  std::shared_ptr<FishParametersView> view;
  std::shared_ptr<RecordingStarsRow> stars;
  Row speed, zone, weight, points;
};

TEST_F(CardStats, EachRowStartsWithItsBadgeHidden) {
  for (const Row* row : {&speed, &zone, &weight, &points}) EXPECT_FALSE(row->BadgeShown());
}

TEST_F(CardStats, AZeroDeltaLeavesTheBadgeEmptyAndAnyOtherShowsPlusAndTheFormattedDelta) {
  async::CancellationToken none;
  // One delta is scaled per row so that each badge gets its own text: 3 gives +3 for the zone, +3%
  // for the speed, a weight of 300 and +30 points. The lower delta of both ranges stays 0.
  auto set = [&](int32_t delta) {
    return std::vector<async::Task<>>{view->SetFishZoneAsync(none, 12, delta), view->SetRodSpeedAsync(none, 40, delta),
                                      view->SetFishWeightAsync(none, 500, 2500, 0, delta * 100),
                                      view->SetFishPointsAsync(none, 100, 250, 0, delta * 10)};
  };
  for (const auto& task : set(3)) ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(zone.Value(), "12");
  EXPECT_EQ(zone.Badge(), "+3");
  EXPECT_EQ(speed.Value(), "40%");
  EXPECT_EQ(speed.Badge(), "+3%");
  EXPECT_EQ(weight.Value(), localisation->GetLocalisedWeight(500, 2500, 4, ""));
  EXPECT_EQ(weight.Badge(), "+" + localisation->GetLocalisedWeight(300, 4, ""));
  EXPECT_EQ(points.Value(), "100-250");
  EXPECT_EQ(points.Badge(), "+30");

  // The badges still hold the texts of the first round, so an empty result proves that zero clears
  // them.
  for (const auto& task : set(0)) ASSERT_TRUE(task.IsCompletedSuccessfully());
  for (const Row* row : {&speed, &zone, &weight, &points}) EXPECT_EQ(row->Badge(), "");
}

TEST_F(CardStats, TheRangeBadgesShowTheUpperDeltaOnly) {
  // The fourth argument is the delta of the lower bound and the fifth that of the upper: 7 and 0
  // leave the badge empty, 0 and 7 show +7.
  ASSERT_TRUE(view->SetFishPointsAsync({}, 100, 250, 7, 0).IsCompletedSuccessfully());
  EXPECT_EQ(points.Badge(), "");
  ASSERT_TRUE(view->SetFishPointsAsync({}, 100, 250, 0, 7).IsCompletedSuccessfully());
  EXPECT_EQ(points.Badge(), "+7");
}

TEST_F(CardStats, WithoutAnimateTheValuesShowAtOnceAndTheBadgeKeepsItsVisibility) {
  // One badge is shown beforehand and the other left hidden; both then get a non-zero delta, and
  // neither changes visibility.
  view->VisibleDeltaParameters(true, FishParameter::Points);
  ASSERT_TRUE(view->SetFishPointsAsync({}, 10, 20, 0, 5).IsCompletedSuccessfully());
  ASSERT_TRUE(view->SetFishZoneAsync({}, 8, 2).IsCompletedSuccessfully());
  EXPECT_EQ(points.Value(), "10-20");
  EXPECT_TRUE(points.BadgeShown());
  EXPECT_FALSE(zone.BadgeShown());
  EXPECT_TRUE(points.Triggers().empty());
  EXPECT_FALSE(view->IsCounting());
}

TEST_F(CardStats, AnAnimatedChangeCountsFromTheShownValuesWhileTheBadgeHidesThenShowsTheNewDelta) {
  // This immediate change records 100-200 and the +5 badge, which the animated change then starts
  // from.
  ASSERT_TRUE(view->SetFishPointsAsync({}, 100, 200, 0, 5).IsCompletedSuccessfully());
  auto task = view->SetFishPointsAsync({}, 200, 400, 0, 9, true);
  // The trigger is set within the call itself, before a frame has passed.
  EXPECT_EQ(points.Triggers(), (std::vector<std::string>{"Hide"}));
  engine.Step(30);  // half the count
  EXPECT_FALSE(task.IsCompleted());
  // The old delta stays in the badge until the hide animation reports its end, so the player never
  // sees the text switch.
  EXPECT_EQ(points.Badge(), "+5");
  const std::string halfway = points.Value();
  EXPECT_NE(halfway, "100-200");
  EXPECT_NE(halfway, "200-400");
  // Values in between are shown as whole numbers.
  EXPECT_EQ(halfway.find('.'), std::string::npos) << halfway;

  points.HideEnded();
  // The call waits for the badge only, not for the count, so it ends one frame after the hide
  // event.
  ASSERT_EQ(FramesUntilDone(task), 1);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(points.Badge(), "+9");
  EXPECT_EQ(points.Triggers(), (std::vector<std::string>{"Hide", "Show"}));
  // The count runs on past the badge.
  EXPECT_TRUE(view->IsCounting());
  ASSERT_TRUE(ValueReaches(points, "200-400"));
  engine.Step();
  EXPECT_FALSE(view->IsCounting());

  // The next change counts from the values just recorded.
  auto next = view->SetFishPointsAsync({}, 300, 600, 0, 1, true);
  engine.Step(2);
  // Two of about sixty frames from 200 towards 300 give roughly 203. A count from 100 or from zero
  // would not begin with 20.
  EXPECT_EQ(points.Value().substr(0, 2), "20");
  points.HideEnded();
  ASSERT_GE(FramesUntilDone(next), 0);
}

TEST_F(CardStats, TheFirstAnimatedChangeCountsUpFromZero) {
  auto task = view->SetFishZoneAsync({}, 60, 0, true);
  // A quarter of the count: at an even pace about 15 of 60, well inside the bounds.
  engine.Step(15);
  const int shown = std::stoi(zone.Value());
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 30);
  zone.HideEnded();
  ASSERT_GE(FramesUntilDone(task), 0);
  ASSERT_TRUE(ValueReaches(zone, "60"));
}

TEST_F(CardStats, AWaitCancelledWhileTheBadgeHidesFailsAndKeepsTheShownValues) {
  ASSERT_TRUE(view->SetFishZoneAsync({}, 10, 1).IsCompletedSuccessfully());
  async::CancellationTokenSource cancellation;
  auto task = view->SetFishZoneAsync(cancellation.Token(), 50, 4, true);
  engine.Step(10);
  cancellation.Cancel();
  ASSERT_GE(FramesUntilDone(task), 0);
  EXPECT_TRUE(task.IsCanceled());
  // Cancelling ends the call before it writes the new delta or triggers Show, so +1 stays.
  EXPECT_EQ(zone.Badge(), "+1");
  EXPECT_EQ(zone.Triggers(), (std::vector<std::string>{"Hide"}));
  // The count goes on to the cancelled value...
  ASSERT_TRUE(ValueReaches(zone, "50"));
  // ...but the recorded values are the ones from before: the next count starts at 10.
  auto next = view->SetFishZoneAsync({}, 20, 0, true);
  // Three frames from 10 towards 20 give about 10.5. Had the cancelled 50 been recorded, the text
  // would be near 50.
  engine.Step(3);
  const int shown = std::stoi(zone.Value());
  EXPECT_GE(shown, 10);
  EXPECT_LT(shown, 13);
  zone.HideEnded();
  ASSERT_GE(FramesUntilDone(next), 0);
}

TEST_F(CardStats, ABadgeWhoseHideNeverEndsWaitsUntilCancelled) {
  async::CancellationTokenSource cancellation;
  auto task = view->SetRodSpeedAsync(cancellation.Token(), 30, 2, true);
  // Five times the length of a count: the wait for the hide event has no time limit of its own.
  engine.Step(300);
  EXPECT_FALSE(task.IsCompleted());
  cancellation.Cancel();
  ASSERT_GE(FramesUntilDone(task), 0);
  EXPECT_TRUE(task.IsCanceled());
}

TEST_F(CardStats, ASecondChangeOfARowStopsTheFirstCount) {
  auto first = view->SetFishZoneAsync({}, 100, 0, true);
  engine.Step(30);
  // The immediate change stops the running count; otherwise the 60 steps below would carry the
  // text on to 100.
  ASSERT_TRUE(view->SetFishZoneAsync({}, 7, 0).IsCompletedSuccessfully());
  EXPECT_EQ(zone.Value(), "7");
  engine.Step(60);
  EXPECT_EQ(zone.Value(), "7");
  EXPECT_FALSE(view->IsCounting());
  // Stopping the count does not end the first call, which still waits for its badge and finishes
  // only after this event.
  zone.HideEnded();
  ASSERT_GE(FramesUntilDone(first), 0);
}

TEST_F(CardStats, HidingStopsTheCountsWhereTheyAre) {
  auto task = view->SetFishZoneAsync({}, 100, 0, true);
  engine.Step(30);
  view->Hide();
  const std::string stopped = zone.Value();
  engine.Step(60);
  EXPECT_EQ(zone.Value(), stopped);
  EXPECT_FALSE(view->IsCounting());
  zone.HideEnded();
  ASSERT_GE(FramesUntilDone(task), 0);
}

TEST_F(CardStats, ABadgeAnimatorThatIsNotActiveTurnsAnAnimatedChangeIntoAnImmediateOne) {
  // An inactive animator would never report the end of a hide, so the view skips both the
  // animation and the wait.
  weight.animator->gameObject().SetActive(false);
  auto task = view->SetFishWeightAsync({}, 100, 900, 0, 50, true);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(weight.Value(), localisation->GetLocalisedWeight(100, 900, 4, ""));
  EXPECT_TRUE(weight.Triggers().empty());
}

TEST_F(CardStats, RowsAreShownAndHiddenByTheirFlags) {
  // The order here is zone, weight, points, speed, and the expected lists below follow it.
  auto shown = [&] {
    std::vector<bool> out;
    for (const Row* row : {&zone, &weight, &points, &speed}) out.push_back(row->row->gameObject().activeSelf());
    return out;
  };
  view->VisibleParameters(false, FishParameter::All);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
  // A call touches only the rows it names: weight comes back and the other three stay hidden.
  view->VisibleParameters(true, FishParameter::Weight);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
  view->VisibleParameters(true, static_cast<FishParameter>(static_cast<int32_t>(FishParameter::FishZone) |
                                                           static_cast<int32_t>(FishParameter::Speed)));
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, true}));
  // 16 is not an accepted flag, and the call throws before it changes a row.
  EXPECT_THROW(view->VisibleParameters(false, static_cast<FishParameter>(16)), platform::ArgumentOutOfRangeException);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, true}));

  // These flags act on the badge alone: the points row is still hidden here, yet its badge is
  // switched on.
  view->VisibleDeltaParameters(true, FishParameter::Points);
  EXPECT_TRUE(points.BadgeShown());
  EXPECT_FALSE(zone.BadgeShown());
}

TEST_F(CardStats, ARowWithAnInfoButtonPutsTheDeltaIntoTheButtonsMessageAndLeavesItsBadgeEmpty) {
  auto object = Child("ZoneWithInfo");
  object->SetActive(false);
  auto row = object->AddComponent<FishAttributeWithButton>();
  row->ValueText = object->AddComponent<Text>();
  auto badge = Child("Badge", object.get());
  row->NexValueParent = badge;
  row->NexValueText = badge->AddComponent<Text>();
  // Leftover text, there to prove that activating the row clears the badge.
  row->NexValueText->SetText("stale");
  row->_infoPopupView = Child("Info", object.get())->AddComponent<InfoPopupView>();
  row->_message = "The next level widens the zone by {0}.";
  object->SetActive(true);
  EXPECT_EQ(row->NexValueText->text(), "");
  // The view now writes to this row, while the fixture's zone still points at the former one.
  view->_fishZone = row;

  ASSERT_TRUE(view->SetFishZoneAsync({}, 12, 3).IsCompletedSuccessfully());
  EXPECT_EQ(row->ValueText->text(), "12");
  // The placeholder takes the bare delta, without the plus sign of a badge.
  EXPECT_EQ(row->_infoPopupView->PopupText(), "The next level widens the zone by 3.");
  EXPECT_EQ(row->NexValueText->text(), "");
  ASSERT_TRUE(view->SetFishZoneAsync({}, 12, 0).IsCompletedSuccessfully());
  // A zero delta becomes empty text, so the placeholder vanishes and the rest of the message
  // stays.
  EXPECT_EQ(row->_infoPopupView->PopupText(), "The next level widens the zone by .");
}

TEST_F(CardStats, TheBestCatchShowsItsPointsStarsAndStarRow) {
  view->SetFishName("Pike");
  EXPECT_EQ(view->_fishNameText->text(), "Pike");
  player_state::FishData fish;
  fish.ItemId = 42;
  fish.CurrentItemLevel = 2;
  view->SetFishStars(350, 2, fish);
  EXPECT_EQ(view->_bestFishText->text(), "My Best: ");
  EXPECT_EQ(view->_bestFishPoints->ValueText->text(), "<sprite=19>350");
  EXPECT_EQ(view->_fishStarsText->text(), "2/13");
  // The star row is shown first and then given the fish.
  EXPECT_EQ(stars->calls, (std::vector<std::string>{"Show", "UpdateModel 42 2"}));
  view->VisibleFishStars(false);
  EXPECT_FALSE(view->_bestFish->activeSelf());
}

}  // namespace
}  // namespace game::features::cards_menu
