// The star rows of the result screens: the animated row with its bar and
// star flights, the static row painted from a fish, the star count text and
// the button that collapses a row.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/networking/api_protocol.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/results/fishing_result_stars.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/stars_list_controller.h"
#include "game/ui/testing/popup_test_support.h"
#include "game/ui/widgets/tween_widgets.h"
#include "platform/engine/transform.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace loc = services::localisation;
using engine::GameObject;
using engine::Vector3;
using Op = Orvendal::Logger::CapturingLogWriter::Op;

// Builds the widgets in code, then compares slot states, sizes, scales and callback counts with
// values worked out from the layout. StarRow starts routines on its list and moves time on in
// steps of a sixtieth of a second, so a 0.6 s flight spans 36 steps. StaticStarRow sends a fish
// through an inventory and a stub balancing provider and checks the result with no time passing.
// StarHider keeps its choice in an in-memory store. Widget fields are filled in before Construct
// or the first enable, an order a new test has to keep.
std::shared_ptr<GameObject> Part(const std::string& name, engine::Transform& parent) {
  auto object = GameObject::Create(name, &parent);
  object->SetActive(false);
  return object;
}

// Five slots 100 wide side by side from x = 0, the bar's left edge; the
// flying stars take 0.6 s at full speed.
class StarRow : public testing::UiTest {
 protected:
  using State = FishingResultStar::StarState;

  // The member initialisers further down run before this body, so root, flyTemplate and target
  // already exist here. Construct comes last, once the slots, the bar, the template and the
  // timings are in place.
  StarRow() {
    root->AddComponent<engine::RectTransform>();
    for (int i = 0; i < 5; ++i) {
      auto slot = GameObject::Create("Star" + std::to_string(i), &root->transform());
      auto rect = slot->AddComponent<engine::RectTransform>();
      rect->SetAnchorMin({0, 0.5f});
      rect->SetAnchorMax({0, 0.5f});
      rect->SetSizeDelta({100, 100});
      // Slot i is centred on 50 + 100i and ends at 100(i + 1): slot 2 is centred on 250 and its
      // right edge is 300. The bar widths expected below come from these edges.
      rect->SetAnchoredPosition({50.0f + 100.0f * static_cast<float>(i), 0});
      auto star = slot->AddComponent<FishingResultStar>();
      star->_reached = Part("Reached", slot->transform());
      star->_available = Part("Available", slot->transform());
      star->_locked = Part("Locked", slot->transform());
      star->_animator = slot->AddComponent<platform::ui::Animator>();
      star->_animator->AddState(FishingResultStar::IdleState);
      // The clip lasts half a second, 30 steps, so a clip time of 0.5 means it stands at its end
      // and 0 that it has just started.
      star->_animator->SetClip(FishingResultStar::NewBestStarState, {0.5f, {}, {}, {}});
      stars.push_back(star);
    }
    auto barObject = GameObject::Create("Bar", &root->transform());
    auto bar = barObject->AddComponent<engine::RectTransform>();
    bar->SetAnchorMin({0, 0.5f});
    bar->SetAnchorMax({0, 0.5f});
    // With the pivot on the left the bar grows to the right from x = 0, which makes its width
    // equal to the x of its right edge.
    bar->SetPivot({0, 0.5f});
    // A width of 37 lies on no slot edge, so a move that failed to set its own start would show.
    // The height of 20 has to survive each move.
    bar->SetSizeDelta({37, 20});

    flyTemplate->AddComponent<TweenPosition>()->_duration = 0.6f;
    auto overlayObject = GameObject::Create("Overlay");
    overlayObject->AddComponent<engine::RectTransform>();
    overlay = overlayObject->AddComponent<GameUiOverlay>();
    // Starts inactive, so the tests can tell whether a flight switched the overlay on.
    overlay->SetActiveness(false);
    target->transform().SetPosition({1000, 800, 0});

    list = root->AddComponent<FishingResultStarList>();
    list->_stars = stars;
    list->_progressBar = bar;
    list->_progressBarGroup = barObject->AddComponent<platform::ui::CanvasGroup>();
    list->_flyStarTemplate = flyTemplate->GetComponent<TweenPosition>();
    list->_delayBetweenStars = 0;
    // The k-th star of a flight, counted from the flight's first star and not from slot 0, gets
    // the duration multiplier 1 - 0.25k. In Fly(1, 4) the star of slot 3 has k = 2 and takes 0.6 x
    // 0.5 = 0.3 s.
    list->_starsFlighlDurationDecreaser = 0.25f;
    list->Construct(overlay);
  }

  std::vector<State> States() const {
    std::vector<State> out;
    for (const auto& star : stars) out.push_back(star->State);
    return out;
  }
  float BarWidth() const { return list->_progressBar->sizeDelta().x; }
  engine::RoutineHandle Run(engine::Routine routine) { return list->StartRoutine(std::move(routine)); }
  // Gives up after 600 steps, ten seconds of engine time, so a routine that never ends fails
  // instead of hanging. The ASSERT leaves only this helper; the calling test goes on with its next
  // line.
  void RunToEnd(const engine::RoutineHandle& handle) {
    ASSERT_TRUE(engine.StepUntil([&] { return !handle.IsRunning(); }, 600));
  }
  // Sends the stars of slots start to end - 1 to the badge star. The callback runs once for each
  // star that lands, which makes landed a count of stars and not of flights.
  engine::RoutineHandle Fly(int32_t start, int32_t end) {
    return Run(list->MoveStars(start, end, engine::SharedOf(target->transform()), [this] { ++landed; }));
  }
  // Counts active children only, so a star handed back to the pool drops out even if it stays
  // under the overlay.
  size_t StarsOnOverlay() const {
    size_t count = 0;
    for (const auto& child : overlay->gameObject().Children()) count += child->activeSelf() ? 1 : 0;
    return count;
  }

  std::shared_ptr<GameObject> root = GameObject::Create("Stars");
  std::vector<std::shared_ptr<FishingResultStar>> stars;
  std::shared_ptr<GameObject> flyTemplate = GameObject::CreateTemplate("FlyingStar");
  std::shared_ptr<GameUiOverlay> overlay;
  std::shared_ptr<GameObject> target = GameObject::Create("BadgeStar");
  std::shared_ptr<FishingResultStarList> list;
  int landed = 0;
};

TEST_F(StarRow, ASlotShowsTheObjectsOfItsStateAndPlaysTheNewBestOnlyWhenReached) {
  struct Case {
    State state;
    bool skipAnim;
    bool reached, available, locked;
    const char* animation;
    float clipTime;
  };
  // Skipping puts the clip at its end, 0.5, but only for Reached: ReachedAnim starts from 0 even
  // with skipAnim set. It also keeps the available object visible under the reached one while the
  // clip plays.
  for (const Case& c : {Case{State::Reached, true, true, false, false, "NewBestStar", 0.5f},
                        Case{State::Reached, false, true, false, false, "NewBestStar", 0},
                        Case{State::ReachedAnim, true, true, true, false, "NewBestStar", 0},
                        Case{State::Available, false, false, true, false, "Idle", 0},
                        Case{State::Locked, false, false, false, true, "Idle", 0}}) {
    // The tens tell the state and the last digit the skip flag, so the two Reached rows get
    // different traces.
    SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.skipAnim);
    auto& star = *stars[0];
    star.SetState(c.state, c.skipAnim);
    EXPECT_EQ(star.State, c.state);
    EXPECT_EQ(star._reached->activeSelf(), c.reached);
    EXPECT_EQ(star._available->activeSelf(), c.available);
    EXPECT_EQ(star._locked->activeSelf(), c.locked);
    EXPECT_EQ(star._animator->CurrentStateName(), c.animation);
    EXPECT_FLOAT_EQ(star._animator->ClipTime(), c.clipTime);
  }
  // An inactive slot changes its objects but plays nothing.
  root->SetActive(false);
  // Uses a slot the loop above has not touched: its animator is still in Idle, so a clip played by
  // mistake would be seen.
  stars[1]->SetState(State::Reached, true);
  EXPECT_EQ(stars[1]->_animator->CurrentStateName(), "Idle");
  EXPECT_TRUE(stars[1]->_reached->activeSelf());
}

TEST_F(StarRow, SetStarsReachesThenOffersThenLocks) {
  // The second number is an end index and not a count of available slots: 2 and 4 give slots 0 and
  // 1 reached, 2 and 3 available, 4 locked.
  list->SetStars(2, 4);
  EXPECT_EQ(States(), (std::vector<State>{State::Reached, State::Reached, State::Available, State::Available, State::Locked}));
  list->ResetStars();
  EXPECT_EQ(States(), std::vector<State>(5, State::Locked));
}

TEST_F(StarRow, TheBarRunsFromTheStartSlotsRightEdgeToTheEndSlotsPlusItsProgress) {
  struct Case {
    int32_t start, end;
    float progress;
    float from, to;
  };
  // A move starts at 100 x start and ends at 100 x end plus 100 x progress, so 2 to 2 at 0.5 runs
  // from 200 to 250. An end before the start leaves the bar at 200. A progress of 3 counts as 1,
  // which gives 100 + 100 = 200.
  for (const Case& c : {Case{0, 3, 0, 0, 300}, Case{2, 2, 0.5f, 200, 250}, Case{1, 1, 0.5f, 100, 150},
                        Case{2, 0, 0.5f, 200, 200}, Case{0, 1, 3, 0, 200}}) {
    SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
    list->ResetProgressBar();
    const auto move = Run(list->MoveProgressBarFromTo(c.start, c.end, c.progress, 0.5f));
    // No step has passed yet: starting the routine runs it up to its first wait, so the start
    // width is already set when Run returns.
    EXPECT_FLOAT_EQ(BarWidth(), c.from);
    EXPECT_FLOAT_EQ(list->_progressBar->sizeDelta().y, 20);
    // Ten steps are about 0.17 s of the 0.5 s. The move must still be running even in the 2 to 0
    // row, where the width does not change.
    engine.Step(10);
    EXPECT_TRUE(move.IsRunning());
    RunToEnd(move);
    EXPECT_NEAR(BarWidth(), c.to, 1e-3);
    EXPECT_FLOAT_EQ(list->_progressBar->sizeDelta().y, 20);
  }
}

TEST_F(StarRow, ANewBarMoveCutsTheRunningOneShort) {
  // Left alone this move would need a full second and end at 500, the right edge of the last slot.
  const auto first = Run(list->MoveProgressBarFromTo(0, 5, 0, 1));
  engine.Step(5);
  const auto second = Run(list->MoveProgressBarFromTo(1, 2, 0, 0.2f));
  engine.Step(1);
  EXPECT_FALSE(first.IsRunning());
  RunToEnd(second);
  // Runs past the time the first move would have needed. If it were still alive it would pull the
  // width away from 200.
  engine.Step(60);
  EXPECT_NEAR(BarWidth(), 200, 1e-3);
}

TEST_F(StarRow, TheBarLightsTheSlotsItCoversAndLeavesReachedOnesAlone) {
  list->SetStars(1, 5);
  // Moving from 1 to 3 covers x = 100 to 300 and so lights slots 1 and 2. Slot 3 begins at 300,
  // exactly where the bar stops, and stays available.
  RunToEnd(Run(list->MoveProgressBarFromToWithStarsHighlight(1, 3, 0, 0.5f)));
  EXPECT_EQ(States(), (std::vector<State>{State::Reached, State::ReachedAnim, State::ReachedAnim, State::Available, State::Available}));
  // Restarted while the bar moved, the last lit slot plays through once it stops.
  EXPECT_LT(stars[2]->_animator->ClipTime(), 0.1f);
  engine.Step(40);
  EXPECT_FLOAT_EQ(stars[2]->_animator->ClipTime(), 0.5f);
  EXPECT_EQ(stars[0]->_animator->CurrentStateName(), "NewBestStar");
}

TEST_F(StarRow, TheBarShowsAndFadesOut) {
  // After Construct the bar is invisible until EnableProgressBar is called.
  EXPECT_FLOAT_EQ(list->_progressBarGroup->alpha(), 0);
  list->EnableProgressBar();
  EXPECT_FLOAT_EQ(list->_progressBarGroup->alpha(), 1);
  list->_progressBarHideAnimDuration = 0.5f;
  const auto hide = Run(list->HideProgressBar());
  // 15 steps are 0.25 s, half of the fade, hence an alpha near 0.5. The tolerance leaves room for
  // a step more or less.
  engine.Step(15);
  EXPECT_NEAR(list->_progressBarGroup->alpha(), 0.5f, 0.05f);
  RunToEnd(hide);
  EXPECT_FLOAT_EQ(list->_progressBarGroup->alpha(), 0);
}

TEST_F(StarRow, AFlightOfNoStarsDoesNothing) {
  const auto flight = Fly(2, 2);
  // The routine ends within the call that starts it, before the overlay is switched on or any star
  // is created.
  EXPECT_FALSE(flight.IsRunning());
  EXPECT_FALSE(list->FlyInProgress);
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  EXPECT_EQ(overlay->gameObject().Children().size(), 0u);
}

TEST_F(StarRow, WithoutADelayAllStarsLeaveTogetherAndEachLaterOneIsFaster) {
  const auto flight = Fly(1, 4);
  EXPECT_TRUE(list->FlyInProgress);
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_EQ(StarsOnOverlay(), 3u);
  // 0.6, 0.45 and 0.3 s: the last one out lands first.
  engine.Step(20);
  // The flights last 18, 27 and 36 steps. The checks come after 20, 29 and 38 steps in all, two
  // steps behind each landing, so a changed duration has to move them too.
  EXPECT_EQ(landed, 1);
  engine.Step(9);
  EXPECT_EQ(landed, 2);
  engine.Step(9);
  EXPECT_EQ(landed, 3);
  RunToEnd(flight);
  EXPECT_FALSE(list->FlyInProgress);
  EXPECT_EQ(StarsOnOverlay(), 0u);
}

TEST_F(StarRow, AStarWhoseFlightWouldTakeNoTimeLandsAtOnce) {
  list->_starsFlighlDurationDecreaser = 1;
  const auto flight = Fly(0, 3);
  // Multipliers 1, 0 and -1: only the first flies.
  EXPECT_EQ(landed, 2);
  // The early landings must not end the flight while the first star is still on its way.
  EXPECT_TRUE(list->FlyInProgress);
  RunToEnd(flight);
  EXPECT_EQ(landed, 3);
  EXPECT_FALSE(list->FlyInProgress);
}

TEST_F(StarRow, ADelayBetweenStarsShrinksWithTheirSpeed) {
  list->_delayBetweenStars = 0.4f;
  const auto flight = Fly(0, 3);
  const auto& placed = overlay->gameObject().Children();
  ASSERT_EQ(placed.size(), 3u);
  // Compares exact positions: a star is placed on its slot when the flight starts and stays there
  // until its own delay is over. The index k fits both lists only because this flight starts at
  // slot 0.
  auto waiting = [&](size_t k) { return placed[k]->transform().position() == stars[k]->transform().position(); };
  // Star 0 leaves at once, star 1 after 0.4 s, star 2 after 0.4 x 0.75 more.
  engine.Step(12);
  // Stars leave at steps 0, 24 and 42. The checks come after 12, 33 and 48 steps, each between two
  // departures or after the last one.
  EXPECT_FALSE(waiting(0));
  EXPECT_TRUE(waiting(1));
  EXPECT_TRUE(waiting(2));
  engine.Step(21);
  EXPECT_FALSE(waiting(1));
  EXPECT_TRUE(waiting(2));
  engine.Step(15);
  EXPECT_FALSE(waiting(2));
  RunToEnd(flight);
  EXPECT_EQ(landed, 3);
}

TEST_F(StarRow, HidingTheRowMidFlightReturnsItsStarsForGood) {
  const auto flight = Fly(0, 2);
  engine.Step(5);
  root->SetActive(false);
  // Deactivating the object stops its routines, so the flag and the stars have to be cleared
  // without the routine reaching its end.
  EXPECT_FALSE(flight.IsRunning());
  EXPECT_FALSE(list->FlyInProgress);
  EXPECT_EQ(StarsOnOverlay(), 0u);
  // 60 steps are more than the 36 of the longest flight, so a tween left alive would have raised
  // landed by now.
  engine.Step(60);
  EXPECT_EQ(landed, 0);

  // The pool hands the same stars out again; only the new flight lands them.
  root->SetActive(true);
  // A callback kept from the cancelled flight would fire along with the new one and bring landed
  // above 1.
  RunToEnd(Fly(0, 1));
  EXPECT_EQ(landed, 1);
}

TEST_F(StarRow, CountsAboveTheSlotsAreClampedWithAWarning) {
  list->SetStars(7, 7);
  EXPECT_EQ(States(), std::vector<State>(5, State::Reached));
  RunToEnd(Run(list->MoveProgressBarFromTo(0, 7, 0.5f, 0.1f)));
  // The end index 7 is cut to 5, the edge at 500, but the progress is still added: 500 + 0.5 x 100
  // = 550, half a slot beyond the last one.
  EXPECT_NEAR(BarWidth(), 550, 1e-3);
  RunToEnd(Fly(3, 7));
  // With the end cut to 5 only slots 3 and 4 send a star.
  EXPECT_EQ(landed, 2);
  const auto warnings = Lines(Op::Warning);
  ASSERT_FALSE(warnings.empty());
  // The warning has to name the count that was asked for, not the one it was cut to.
  EXPECT_NE(warnings.front().find("7"), std::string::npos) << warnings.front();
}

class FixedBlockedStars final : public services::balancing::IStarBalancingProvider {
 public:
  // A level missing from byLevel gives 0, which blocks from the first slot on. Each call is
  // recorded, so a test can check which lure level the row looked up.
  int32_t GeBlockedStarsStartIndex(int16_t lureLevel) const override {
    asked.push_back(lureLevel);
    const auto found = byLevel.find(lureLevel);
    return found == byLevel.end() ? 0 : found->second;
  }
  std::map<int16_t, int32_t> byLevel;
  // Mutable because the recording happens inside a const method.
  mutable std::vector<int16_t> asked;
};

class StaticStarRow : public testing::UiTest {
 protected:
  using State = StarController::StarState;

  // The slots are added to _stars in index order before Construct hands over the inventory and the
  // provider.
  StaticStarRow() {
    root->AddComponent<engine::RectTransform>();
    row = root->AddComponent<StarsListController>();
    for (int i = 0; i < 5; ++i) {
      auto slot = GameObject::Create("Star" + std::to_string(i), &root->transform());
      auto star = slot->AddComponent<StarController>();
      star->_active = Part("Active", slot->transform());
      star->_activeNew = Part("ActiveNew", slot->transform());
      star->_inactive = Part("Inactive", slot->transform());
      star->_locked = Part("Locked", slot->transform());
      row->_stars.push_back(star);
    }
    row->Construct(inventory, blocked);
  }
  std::vector<State> States() const {
    std::vector<State> out;
    for (const auto& star : row->_stars) out.push_back(star->State);
    return out;
  }
  // newStars goes into BestStars and is the number of reached slots, counted back from the last
  // one, that show as NewRecord: 3 stars with 1 new mark slot 2.
  static player_state::FishData Fish(int16_t id, uint8_t stars, uint8_t newStars) {
    player_state::FishData fish;
    fish.ItemId = id;
    fish.CurrentItemLevel = stars;
    fish.BestStars = newStars;
    return fish;
  }

  std::shared_ptr<player_state::UserInventory> inventory = std::make_shared<player_state::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), nullptr, nullptr, nullptr, nullptr, nullptr);
  std::shared_ptr<FixedBlockedStars> blocked = std::make_shared<FixedBlockedStars>();
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  std::shared_ptr<GameObject> root = GameObject::Create("Stars");
  std::shared_ptr<StarsListController> row;
};

TEST_F(StaticStarRow, PaintsTheFishsStarsThenWhatItsLureCanReachThenLocks) {
  // The key joins the lure type with the fish's own id, and the 3 is the level passed on to the
  // provider. Fish 9 has no such entry and is looked up with level 0.
  inventory->Items[{::Common::Base::Types::Enums::ItemType::Lure, 12}] = 3;
  blocked->byLevel = {{3, 4}, {0, 0}};
  struct Case {
    const char* name;
    player_state::FishData fish;
    std::vector<State> states;
  };
  // In the first row 3 stars less 1 new leave slots 0 and 1 reached and slot 2 a new record. Slot
  // 3 lies below the blocked index 4 and is available, slot 4 is locked. One row object serves the
  // whole table, so each update must also clear what the last one showed.
  for (const Case& c : {
           Case{"3 stars, 1 new, blocked from 4", Fish(12, 3, 1),
                {State::Reached, State::Reached, State::NewRecord, State::Available, State::Locked}},
           Case{"no lure: all above the stars locked", Fish(9, 2, 0),
                {State::Reached, State::Reached, State::Locked, State::Locked, State::Locked}},
           Case{"no stars", Fish(12, 0, 0),
                {State::Available, State::Available, State::Available, State::Available, State::Locked}},
           Case{"all new", Fish(12, 2, 2),
                {State::NewRecord, State::NewRecord, State::Available, State::Available, State::Locked}},
       }) {
    SCOPED_TRACE(c.name);
    static_cast<IStarsListController&>(*row).UpdateModel(c.fish);
    EXPECT_EQ(States(), c.states);
    EXPECT_EQ(blocked->asked.back(), c.fish.ItemId == 12 ? 3 : 0);
    // Exactly the object of each slot's state is shown.
    for (const auto& star : row->_stars) {
      EXPECT_EQ(star->_active->activeSelf(), star->State == State::Reached);
      EXPECT_EQ(star->_activeNew->activeSelf(), star->State == State::NewRecord);
      EXPECT_EQ(star->_inactive->activeSelf(), star->State == State::Available);
      EXPECT_EQ(star->_locked->activeSelf(), star->State == State::Locked);
    }
  }
}

TEST_F(StaticStarRow, MoreStarsThanSlotsAreClampedWithAWarning) {
  inventory->Items[{::Common::Base::Types::Enums::ItemType::Lure, 12}] = 3;
  blocked->byLevel = {{3, 5}};
  // The 7 is cut to 5 before the new star is counted back, so the record falls on slot 4 and not
  // outside the row. A blocked index of 5 locks no slot.
  row->UpdateModel(Fish(12, 7, 1));
  EXPECT_EQ(States(), (std::vector<State>{State::Reached, State::Reached, State::Reached, State::Reached, State::NewRecord}));
  ASSERT_EQ(Lines(Op::Warning).size(), 1u);
}

TEST_F(StaticStarRow, ToggleSwitchesOnlyTheReachedAndEmptyObjects) {
  auto& star = *row->_stars[0];
  star.SetState(State::Locked);
  // Toggle swaps two objects without going through SetState, so the locked object stays visible
  // beside the active one.
  star.Toggle(true);
  EXPECT_TRUE(star._active->activeSelf());
  EXPECT_FALSE(star._inactive->activeSelf());
  EXPECT_TRUE(star._locked->activeSelf());
  star.Toggle(false);
  EXPECT_FALSE(star._active->activeSelf());
  EXPECT_TRUE(star._inactive->activeSelf());
}

TEST_F(StaticStarRow, TheStarTextFallsBackToCurrentOutOfMax) {
  auto object = GameObject::Create("StarsText");
  object->AddComponent<engine::RectTransform>();
  auto text = object->AddComponent<StarsTextController>();
  auto label = GameObject::Create("Label", &object->transform());
  label->AddComponent<engine::RectTransform>();
  text->_text = label->AddComponent<ResizableText>();
  text->_text->_text = label->AddComponent<platform::ui::Text>();
  text->Construct(std::make_shared<loc::LocalisationDataProvider>(nullptr, std::make_shared<loc::StorageLocalisationProvider>(),
                                                                  nullptr, nullptr, nullptr));
  for (const auto& [format, shown] : std::vector<std::pair<std::string, std::string>>{
           {"", "3/5"}, {"  ", "3/5"}, {"{0} of {1}", "3 of 5"}}) {
    SCOPED_TRACE(format);
    // The format is read again at each update, so one controller can serve all rows. A format of
    // spaces alone counts as none.
    text->_textFormat = format;
    text->UpdateModel(StarsTextModel(3, 5));
    EXPECT_EQ(text->_text->text(), shown);
    // A character is 18 wide, so "3 of 5" with its six characters gives 108: the label is resized
    // to the formatted text.
    EXPECT_FLOAT_EQ(text->_text->RectTransform()->sizeDelta().x, static_cast<float>(shown.size()) * 18);
  }
}

class StarHider : public testing::UiTest {
 protected:
  StarHider() {
    auto object = GameObject::Create("Hider");
    // Kept inactive until Show, because the first enable reads the stored choice and needs the
    // button and the target in place by then.
    object->SetActive(false);
    hider = object->AddComponent<StarHiderButton>();
    hider->_button = object->AddComponent<platform::ui::Button>();
    hider->_targetObjectToHide = engine::SharedOf(row->transform());
  }
  void Show() { hider->gameObject().SetActive(true); }
  std::shared_ptr<platform::storage::MemoryPreferences> store = std::make_shared<platform::storage::MemoryPreferences>();
  // Declared after store, since members are initialised in order of declaration and this one is
  // built from it.
  platform::storage::ScopedPreferences preferences{store};
  std::shared_ptr<GameObject> row = GameObject::Create("Row");
  std::shared_ptr<StarHiderButton> hider;
};

TEST_F(StarHider, TogglingRemembersTheChoiceAndAnimatesTheRow) {
  Show();
  EXPECT_EQ(row->transform().localScale(), (Vector3{1, 1, 1}));
  // The button is flipped, y = -1, while the row is shown and upright while it is hidden.
  EXPECT_EQ(hider->transform().localScale(), (Vector3{1, -1, 1}));

  ASSERT_TRUE(hider->_button->Click());
  EXPECT_TRUE(hider->StarsHidden());
  EXPECT_EQ(store->GetInt("HideStars", -1), 1);
  EXPECT_EQ(store->SaveCount(), 1);
  // 35 steps, a little under 0.6 s, are enough for the animation to finish. Hidden means y and z
  // at 0 with x left at 1.
  engine.Step(35);
  EXPECT_EQ(row->transform().localScale(), (Vector3{1, 0, 0}));
  EXPECT_EQ(hider->transform().localScale(), (Vector3{1, 1, 1}));

  hider->ToggleCurrentState();
  EXPECT_EQ(store->GetInt("HideStars", -1), 0);
  EXPECT_EQ(store->SaveCount(), 2);
  engine.Step(35);
  EXPECT_EQ(row->transform().localScale(), (Vector3{1, 1, 1}));

  // The row is already shown, so nothing changes and nothing is saved: the count stays at 2.
  hider->SetStarsHidden(false);
  EXPECT_EQ(store->SaveCount(), 2);
}

TEST_F(StarHider, AStoredChoiceIsAppliedAtOnceOnEveryEnable) {
  store->SetInt("HideStars", 1);
  Show();
  EXPECT_TRUE(hider->StarsHidden());
  // No step has passed since the enable: a stored choice sets the scale directly and is not
  // animated.
  EXPECT_EQ(row->transform().localScale(), (Vector3{1, 0, 0}));
  // Read once: a later change of the store is not seen.
  store->SetInt("HideStars", 0);
  hider->gameObject().SetActive(false);
  Show();
  EXPECT_TRUE(hider->StarsHidden());
  // Applying a stored choice must not save it again. The two SetInt calls of the test do not count
  // as saves.
  EXPECT_EQ(store->SaveCount(), 0);
}

}  // namespace
}  // namespace game::ui
