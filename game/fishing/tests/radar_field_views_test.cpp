// The radar field's appearance over real view components on the frame loop:
// its edge and arc lines, the marker and the boosters panel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/radar/radar_field_views.h"
#include "game/fishing/tests/radar_views_test_support.h"

namespace game::fishing::radar {
namespace {

using namespace testing::views;
using engine::LogType;

// Counts the presenter's ReportShown calls. ShowAsync finishes at once and starts nothing: the
// tests set the shown flag on FieldData themselves and read reports to see when the appearance has
// been answered.
class RecordingFieldModel final : public IFieldModel {
 public:
  platform::async::Task<> ShowAsync() override { co_return; }
  void ReportShown() override { ++reports; }
  void Hide() override {}
  int reports = 0;
};

// Wires a FieldView with its edge and arc-line animators by hand. No presenter is made here, so a
// test can still change the curves, the lines or the start point before it makes one.
class FieldTest : public ::testing::Test, protected LocalisedFixture {
 protected:
  FieldTest() {
    config->_edgesMovementCurve = AnimationCurve::Linear(0, 0, 1, 1);
    config->_edgesMovementDuration = 0.5f;
    config->_horizontalLinesPositioningCurve = AnimationCurve::Linear(0, 0, 1, 1);
    config->_horizontalLinesDuration = 1;
    config->_verticalLinesExtraLength = 3;
    config->_verticalLinesMandatoryDistanceFromCenter = 4;
    // The root stays inactive while components are added and wired, and goes active only near the
    // end, so nothing that runs on enabling meets a pointer that is not yet set.
    root->SetActive(false);
    view = root->AddComponent<FieldView>();
    view->_animator = root->AddComponent<platform::ui::Animator>();
    view->_edgesAnimator = root->AddComponent<EdgesAnimator>();
    view->_edgesAnimator->_fieldConfig = config;
    view->_edgesAnimator->_leftEdgeRadialMover = StillMover(root, "Left mover");
    view->_edgesAnimator->_rightEdgeRadialMover = StillMover(root, "Right mover");
    view->_edgesAnimator->_leftLine = Rect(root, "Left");
    view->_edgesAnimator->_rightLine = Rect(root, "Right");
    lines = root->AddComponent<HorizontalLinesAnimator>();
    view->_horizontalLinesAnimator = lines;
    lines->_fieldConfig = config;
    lines->_startPoint = Rect(root, "Start");
    Lines(5);
    root->SetActive(true);
    data->SetFieldSize(kField);
  }
  // Replaces the list of arc lines, each with a straight curve. Only the list is cleared: rects
  // made by an earlier call are not destroyed here.
  void Lines(int count) {
    lines->_lines.clear();
    for (int i = 0; i < count; ++i)
      lines->_lines.push_back({Rect(root, "Line " + std::to_string(i)), AnimationCurve::Linear(0, 0, 1, 1)});
  }
  std::shared_ptr<FieldConfig> config = std::make_shared<FieldConfig>();
  std::shared_ptr<GameObject> root = GameObject::Create("Field");
  std::shared_ptr<FieldView> view;
  std::shared_ptr<HorizontalLinesAnimator> lines;
  std::shared_ptr<FieldData> data = std::make_shared<FieldData>();
  std::shared_ptr<RecordingFieldModel> model = std::make_shared<RecordingFieldModel>();
};

TEST_F(FieldTest, ArcLinesEndAtTheirPlacesBetweenTheEdges) {
  // With five lines and a straight curve the places fall by a quarter per line, from 1 for the
  // outermost to 0 for the innermost.
  EXPECT_EQ(lines->RelativePositions(), (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
  // A lone line must sit at 1 even though this curve gives 0.3 everywhere.
  config->_horizontalLinesPositioningCurve = AnimationCurve::Constant(0, 1, 0.3f);
  Lines(1);
  EXPECT_EQ(lines->RelativePositions(), std::vector<float>{1});

  config->_horizontalLinesPositioningCurve = AnimationCurve::Linear(0, 0, 1, 1);
  Lines(5);
  lines->_startPoint->SetAnchoredPosition({0, -6});
  FieldPresenter presenter(model, data, view);
  data->SetShown(true);
  frames.Seconds(0.5);
  // The edges take 0.5 s but the lines take 1 s, so the report must wait for the slower of the
  // two.
  EXPECT_EQ(model->reports, 0);
  // The first line travels from the start point's -6 to its place at 12, so halfway through it
  // must lie strictly between them.
  const float midway = lines->_lines[0].RectTransform()->anchoredPosition().y;
  EXPECT_GT(midway, -6);
  EXPECT_LT(midway, 12);
  frames.Seconds(0.6);
  EXPECT_EQ(model->reports, 1);
  // A line ends at 2 + 10 * its relative position: 1 gives 12, 0.75 gives 9.5 and 0 gives 2.
  const float expected[] = {12, 9.5f, 7, 4.5f, 2};
  for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(lines->_lines[i].RectTransform()->anchoredPosition().y, expected[i]) << i;
  // The edge line reaches past the outermost arc by the extra length: 12 + 3 = 15.
  EXPECT_FLOAT_EQ(view->_edgesAnimator->_leftLine->anchoredPosition().y, 15);
  EXPECT_NEAR(TurnOf(*view->_edgesAnimator->_leftEdgeRadialMover->_pivot), 40, 1e-3);
  EXPECT_NEAR(TurnOf(*view->_edgesAnimator->_rightEdgeRadialMover->_pivot), -60, 1e-3);
  EXPECT_TRUE(log->Texts(LogType::Error).empty());
}

TEST_F(FieldTest, AnOvershootingEdgeCurveStopsAtTheEdge) {
  // The curve is already at 1.5 halfway through. Without a limit the right edge would turn by 60 *
  // 1.5 = 90 degrees.
  config->_edgesMovementCurve = AnimationCurve({{0, 0}, {0.5f, 1.5f}, {1, 1.5f}});
  FieldPresenter presenter(model, data, view);
  data->SetShown(true);
  // Checked after each step, because a look at the end alone would miss an edge that swings past
  // 60 and comes back.
  for (int frame = 0; frame < 40; ++frame) {
    frames.engine.Step(1);
    EXPECT_LE(std::abs(TurnOf(*view->_edgesAnimator->_rightEdgeRadialMover->_pivot)), 60 + 1e-3) << frame;
  }
  EXPECT_NEAR(TurnOf(*view->_edgesAnimator->_rightEdgeRadialMover->_pivot), -60, 1e-3);
}

TEST_F(FieldTest, HidingMidShowLetsTheLinesFinishAndADisabledFieldStillReports) {
  FieldPresenter presenter(model, data, view);
  data->SetShown(true);
  EXPECT_TRUE(view->_animator->GetBool(FieldView::ShownKey));
  frames.Seconds(0.3);
  data->SetShown(false);
  EXPECT_FALSE(view->_animator->GetBool(FieldView::ShownKey));
  // 0.3 s before the hide and 0.8 s after it make 1.1 s, just over the lines' duration of 1 s.
  // Hiding turns the animator's flag off at once but does not cut the lines short, and the one
  // show gives one report.
  frames.Seconds(0.8);
  EXPECT_EQ(model->reports, 1);
  EXPECT_FLOAT_EQ(lines->_lines[0].RectTransform()->anchoredPosition().y, 12);

  // Disabled mid-show: cancelled silently, reported all the same.
  data->SetShown(true);
  frames.Seconds(0.2);
  root->SetActive(false);
  // A single step is enough for the cancelled show to report; the rest of the animation's time is
  // never run.
  frames.engine.Step(1);
  EXPECT_EQ(model->reports, 2);
  // Shown on a disabled field: cancelled at once.
  data->SetShown(false);
  // The flag was still true from the interrupted show, so it passes through false to make this a
  // change. No frame is stepped before the check, so the report has to come from within this call.
  data->SetShown(true);
  EXPECT_EQ(model->reports, 3);
  EXPECT_TRUE(log->Texts(LogType::Error).empty());
  EXPECT_TRUE(crashes->Exceptions().empty());
}

TEST_F(FieldTest, TheMarkerLineReachesPastTheEdgeAndKeepsClearOfTheCentre) {
  auto markerObject = GameObject::Create("Marker");
  auto marker = markerObject->AddComponent<MarkerView>();
  marker->_animator = markerObject->AddComponent<platform::ui::Animator>();
  marker->_radialMover = StillMover(markerObject, "Mover");
  marker->_line = Rect(markerObject, "Line");
  marker->_line->SetSizeDelta({7, 1});
  marker->_config = config;
  auto markerData = std::make_shared<MarkerData>();
  MarkerPresenter presenter(markerData, marker, data);
  markerData->SetShown(true);
  EXPECT_TRUE(marker->_animator->GetBool(MarkerView::ShownKey));
  // The line ends at 12 + 3 = 15. It has to start 4 away from the centre, so its length is 15 - 4
  // = 11, while its width of 7 is left as it was.
  EXPECT_FLOAT_EQ(marker->_line->anchoredPosition().y, 15);
  EXPECT_EQ(marker->_line->sizeDelta(), (engine::Vector2{7, 11}));
  markerData->SetPosition(-25);
  // The mover's turn has the opposite sign to the marker's position: -25 becomes a turn of 25.
  EXPECT_NEAR(TurnOf(*marker->_radialMover->_pivot), 25, 1e-3);
  markerData->SetShown(false);
  EXPECT_FALSE(marker->_animator->GetBool(MarkerView::ShownKey));
}

TEST_F(FieldTest, HidingAnInactiveBoostersPanelDoesNothing) {
  auto panelObject = GameObject::Create("Boosters");
  auto panel = panelObject->AddComponent<RadarBoostersView>();
  panel->_animator = panelObject->AddComponent<platform::ui::Animator>();
  // Lets the animator's flag survive the deactivation below. If disabling cleared it, the check
  // that it is still true would fail whatever the presenter did with the hide.
  panel->_animator->keepAnimatorStateOnDisable = true;
  auto boosters = std::make_shared<RadarBoostersData>();
  RadarBoostersPresenter presenter(boosters, panel);
  boosters->SetShown(true);
  panelObject->SetActive(false);
  boosters->SetShown(false);
  EXPECT_TRUE(panel->_animator->GetBool(RadarBoostersView::ShownKey));
  // With the panel active again a show and a hide both reach the animator, so the ignored hide has
  // not left the presenter stuck.
  panelObject->SetActive(true);
  boosters->SetShown(true);
  boosters->SetShown(false);
  EXPECT_FALSE(panel->_animator->GetBool(RadarBoostersView::ShownKey));
}

}  // namespace
}  // namespace game::fishing::radar
