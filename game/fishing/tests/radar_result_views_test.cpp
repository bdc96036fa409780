// The radar's result presentation over real view components on the frame
// loop, with the icon's flight.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/radar/radar_result_views.h"
#include "game/fishing/tests/radar_views_test_support.h"
#include "game/ui/testing/duel_flow_doubles.h"

namespace game::fishing::radar {
namespace {

using namespace testing::views;
using engine::LogType;

// Counts reports and ignores everything else. Saving does nothing here, so results reach the
// presenter only through the RadarResultData that the tests set.
class RecordingResultModel final : public IRadarResultModel {
 public:
  void ResetResult() override {}
  void SaveResult(MinigameResult) override {}
  platform::async::Task<> WaitForPresentationAsync(platform::async::CancellationToken) override { co_return; }
  void ReportPresented() override { ++reports; }
  int reports = 0;
};

// Keeps each set of view data it is given and completes at once, so the presenter's report follows
// inside the same SetResult call, with no frame stepped.
class RecordingResultView final : public IRadarResultView {
 public:
  platform::async::Task<> PresentAsync(RadarResultViewData data) override {
    presented.push_back(data);
    co_return;
  }
  std::vector<RadarResultViewData> presented;
};

class PresentationTest : public ::testing::Test, protected LocalisedFixture {
 protected:
  // The presenter is returned as a temporary and so is built directly in the caller's variable. It
  // is not moved after its constructor has run, which keeps any handler that refers to it valid.
  RadarResultPresenter Presenter(std::shared_ptr<IRadarResultView> view) {
    return RadarResultPresenter(model, data, std::move(view), duelFlow, duel, icons, localisation, balancing);
  }
  std::shared_ptr<RecordingResultModel> model = std::make_shared<RecordingResultModel>();
  std::shared_ptr<RadarResultData> data = std::make_shared<RadarResultData>();
  std::shared_ptr<ui::testing::StillDuelFlowManager> duelFlow = std::make_shared<ui::testing::StillDuelFlowManager>();
  std::shared_ptr<player_state::DuelStateModel> duel = testing::MakeDuel();
  std::shared_ptr<FakeIconData> icons = std::make_shared<FakeIconData>();
  std::shared_ptr<testing::FakeRadarBalancing> balancing = std::make_shared<testing::FakeRadarBalancing>();
};

TEST_F(PresentationTest, OnlyNewGradedResultsArePresentedWithTheirTexts) {
  // Set before the presenter exists, so it is already the current value when the presenter starts
  // to follow the data. It must not be taken for a new result.
  data->SetResult(MinigameResult(3, 0, {0.5f, RadarResultType::Great}));
  auto view = std::make_shared<RecordingResultView>();
  auto presenter = Presenter(view);
  // A result graded None and a default one are both changes of the data, yet neither may reach the
  // view or be reported.
  data->SetResult(MinigameResult(3, 0, {0.5f, RadarResultType::None}));
  data->SetResult(MinigameResult{});
  EXPECT_TRUE(view->presented.empty());
  EXPECT_EQ(model->reports, 0);

  struct Case {
    float probability;
    const char* percent;
    bool simpleDuel;
  };
  duelFlow->InDuel.SetValue(true);
  // Both chances fall exactly on a half, 12.5 and 37.5, and both are exact as floats. The texts
  // therefore pin down that a half goes to the even number, 12 and 38; rounding halves up would
  // give 13%.
  for (const Case c : {Case{0.125f, "12%", true}, Case{0.375f, "38%", false}}) {
    // InDuel stays true for both cases, so IsDuel depends on the duel type alone: a simple duel
    // gives true, a master duel false.
    duel->DuelType = c.simpleDuel ? ::Common::Base::Types::Enums::DuelType::Simple : ::Common::Base::Types::Enums::DuelType::Master;
    data->SetResult(MinigameResult(7, 0, {4, 5, 6}, {1, 1, 1}, {c.probability, RadarResultType::Nice}));
    const auto& shown = view->presented.back();
    EXPECT_EQ(shown.ProbabilityText, c.percent);
    EXPECT_EQ(shown.ProbabilityResultText, std::string("Fish lure chance ") + c.percent);
    EXPECT_EQ(shown.ResultText, "grade 3");
    EXPECT_EQ(shown.IsDuel, c.simpleDuel);
    EXPECT_EQ(shown.TargetWorldPosition, (Vector3{4, 5, 6}));
    EXPECT_EQ(shown.FishIcon.FishIconSprite, icons->sprite);
  }
  EXPECT_EQ(view->presented.size(), 2u);
  EXPECT_EQ(model->reports, 2);
}

// A result view with its icon and the two landing spots, under one canvas. Tests build a new set
// for each case, since a flight changes the icon's scale and place.
struct ResultViewParts {
  ResultViewParts() {
    // Kept inactive until the wiring is finished, so that the view and the icon animation are
    // first enabled with their references set.
    canvas->SetActive(false);
    auto panel = GameObject::Create("Panel", &canvas->transform());
    view = panel->AddComponent<RadarResultView>();
    view->_animator = panel->AddComponent<platform::ui::Animator>();
    view->_animationEvents = panel->AddComponent<RadarAnimationEvents>();
    view->_result = Part<platform::ui::Text>(panel, "Result");
    view->_resultVfx = Part<platform::ui::Text>(panel, "ResultVfx");
    view->_probabilityResult = Part<platform::ui::Text>(panel, "Chance");
    auto iconParent = GameObject::Create("IconParent", &panel->transform());
    // The half scale makes local and world sizes differ, so a flight that mixes them up lands with
    // the wrong scale. An icon at world scale 1 has a local scale of 2 here.
    iconParent->AddComponent<engine::RectTransform>()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto iconObject = GameObject::Create("Icon", &iconParent->transform());
    icon = iconObject->AddComponent<engine::RectTransform>();
    icon->SetSizeDelta({50, 50});
    view->_targetIcon = iconObject->AddComponent<TargetIcon>();
    view->_targetIcon->_background = Part<platform::ui::Image>(iconObject, "Background");
    view->_targetIcon->_backgroundArrow = Part<platform::ui::Image>(iconObject, "Arrow");
    view->_targetIcon->_fishIcon = Part<platform::ui::Image>(iconObject, "Fish");
    view->_targetIcon->_probability = Part<platform::ui::Text>(iconObject, "Probability");
    view->_fishIconAnim = iconObject->AddComponent<FishIconAnim>();
    auto positions = GameObject::Create("FlyPositions", &canvas->transform());
    fly = positions->AddComponent<RadarIconFlyPositions>();
    fly->_resultFishIconReferencePosition = Rect(positions, "ResultSpot");
    // Twice the icon's width of 50, so the icon doubles in size on its way to this spot: from 2 to
    // 4 when measured under the spot.
    fly->_resultFishIconReferencePosition->SetSizeDelta({100, 100});
    fly->_resultFishIconReferencePosition->SetPosition({10, 0, 0});
    fly->_duelFishIconReferencePosition = Rect(positions, "DuelSpot");
    // The icon is 50 wide under a parent of scale 0.5, so it covers 25 world units at local scale
    // 1. That is this spot's width, hence the final scale of 1 in the duel case.
    fly->_duelFishIconReferencePosition->SetSizeDelta({25, 25});
    fly->_duelFishIconReferencePosition->SetPosition({0, 30, 0});
    // The spots start inactive: the presentation has to switch them on for the flight and off
    // again when it ends.
    positions->SetActive(false);
    view->_fishIconAnim->_flyPositions = fly;
    view->_fishIconAnim->_fishIconInAnimDelay = 0.25f;
    canvas->SetActive(true);
  }
  // Only the duel flag and the starting place vary between cases. The world scale is 1, which is
  // where the scale figures of the flight test start from.
  RadarResultViewData Data(bool duel, Vector3 from) {
    RadarResultViewData data;
    data.ResultText = "Great";
    data.ProbabilityText = "40%";
    data.ProbabilityResultText = "Fish lure chance 40%";
    data.IsDuel = duel;
    data.TargetWorldPosition = from;
    data.TargetWorldScale = {1, 1, 1};
    data.RadarResult = RadarResultType::Great;
    return data;
  }
  std::shared_ptr<GameObject> canvas = GameObject::Create("Canvas");
  std::shared_ptr<RadarResultView> view;
  std::shared_ptr<engine::RectTransform> icon;
  std::shared_ptr<RadarIconFlyPositions> fly;
};

TEST_F(PresentationTest, TheIconFliesToTheResultSpotAndInASimpleDuelOnToTheDuelSpot) {
  struct Case {
    bool duel;
    Vector3 from;
    Vector3 landing;
    float scale;
  };
  // The icon's parent halves it: a world scale of 1 starts as 2 under the
  // result spot, which is twice the icon's width (4), and is 8 back under
  // the parent; the duel spot then takes it to its own world width.
  const Case cases[] = {{false, {-20, 5, 0}, {10, 0, 0}, 8}, {false, {0, 0, 0}, {10, 0, 0}, 8}, {true, {-20, 5, 0}, {0, 30, 0}, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.duel << c.from.x);
    ResultViewParts parts;
    bool done = false;
    auto presentation = parts.view->PresentAsync(parts.Data(c.duel, c.from));
    // The trigger, the texts and the active fly positions are checked before any frame is stepped,
    // so PresentAsync must do all of this before it first waits.
    EXPECT_EQ(parts.view->_animator->TriggerHistory(), std::vector<std::string>{"Show"});
    EXPECT_EQ(parts.view->_result->text(), "Great");
    EXPECT_EQ(parts.view->_targetIcon->_probability->text(), "40%");
    EXPECT_TRUE(parts.fly->gameObject().activeSelf());
    frames.engine.Step(2);
    // Held at the target's place (or the result spot for a zero position) first.
    const Vector3 held = c.from == Vector3{} ? Vector3{10, 0, 0} : c.from;
    EXPECT_EQ(parts.icon->position(), held);
    // The arrow belongs to the icon only while it is held at the target's place; it must be gone
    // once the icon has flown.
    EXPECT_TRUE(parts.view->_targetIcon->_backgroundArrow->gameObject().activeSelf());
    // Covers the 0.25 s delay set on the animation and the flight to the result spot.
    frames.Seconds(0.8);
    EXPECT_FALSE(parts.view->_targetIcon->_backgroundArrow->gameObject().activeSelf());
    // Called by hand in place of the animation's own event. Outside a duel this is the last thing
    // awaited, so the presentation completes inside the call.
    parts.view->_animationEvents->OnRadarResultFinishedShowing();
    if (!c.duel) {
      EXPECT_TRUE(presentation.IsCompleted());
      EXPECT_FALSE(parts.fly->gameObject().activeSelf());
    } else {
      EXPECT_FALSE(presentation.IsCompleted());
      // In a duel the event only starts the second leg. After 0.6 s the final pause is still
      // running, and 1.1 s covers both.
      frames.Seconds(0.6);
      EXPECT_FALSE(presentation.IsCompleted()) << "waits the final pause";
      frames.Seconds(0.5);
      EXPECT_TRUE(presentation.IsCompleted());
    }
    EXPECT_NEAR(parts.icon->position().x, c.landing.x, 1e-3);
    EXPECT_NEAR(parts.icon->position().y, c.landing.y, 1e-3);
    EXPECT_NEAR(parts.icon->localScale().x, c.scale, 1e-3);
    // The icon changes parents during the flight. It must end under its own parent again, or the
    // expected scales of 8 and 1 would be measured against the wrong one.
    EXPECT_EQ(parts.icon->parent()->gameObject().name(), "IconParent");
    done = presentation.IsCompleted();
    EXPECT_TRUE(done);
  }
}

TEST_F(PresentationTest, ADisabledOrInactiveViewNeverHoldsTheRound) {
  {
    ResultViewParts parts;
    auto presenter = Presenter(parts.view);
    data->SetResult(MinigameResult(7, 0, {-20, 5, 0}, {1, 1, 1}, {0.4f, RadarResultType::Great}));
    // Past the 0.25 s delay, so the flight is under way when the canvas is switched off; the tween
    // count confirms it.
    frames.Seconds(0.4);
    EXPECT_EQ(model->reports, 0);
    EXPECT_GT(platform::ui::Tweens::ActiveCount(), 0);
    parts.canvas->SetActive(false);
    frames.engine.Step(1);
    EXPECT_EQ(model->reports, 1);
    // Cancelling must also stop the flight's tweens, or they would go on moving an icon whose
    // presentation has already been reported.
    EXPECT_EQ(platform::ui::Tweens::ActiveCount(), 0);
  }
  {
    // Active but not in the hierarchy: nothing shows and it reports at once.
    ResultViewParts parts;
    // The data still holds the first block's result, which this new presenter has to leave alone.
    auto presenter = Presenter(parts.view);
    parts.view->gameObject().SetActive(false);
    parts.view->gameObject().SetActive(true);
    parts.canvas->SetActive(false);
    data->SetResult(MinigameResult(7, 0, {0.5f, RadarResultType::Nice}));
    // The model is shared with the block above, so 2 is its one report plus this one. It comes
    // within SetResult, as no frame is stepped.
    EXPECT_EQ(model->reports, 2);
  }
  EXPECT_TRUE(log->Texts(LogType::Error).empty());
}

}  // namespace
}  // namespace game::fishing::radar
