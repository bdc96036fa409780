// The progress bar family: the stored values and update modes, the smooth
// bars' moves and the segmented bar's row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/main_screen/progress_bars.h"
#include "game/ui/testing/popup_test_support.h"
#include "platform/engine/transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/widgets.h"

namespace game::ui {
namespace {

namespace engine = platform::engine;
namespace widgets = platform::ui;

// Stands in for a drawn bar by counting redraws. The using declaration is needed because the
// override below would otherwise hide the base class's other UpdateVisuals overloads, among them
// the one taking a value and a maximum.
class CountingBar final : public ProgressBar {
 public:
  using ProgressBar::UpdateVisuals;
  // The setters and the two-argument overload end up here, so one count covers automatic and
  // explicit redraws.
  void UpdateVisuals() override { ++redraws; }
  int redraws = 0;
};

class ProgressBars : public testing::UiTest {
 protected:
  // Sets the starting fill straight on the image, so no move is under way when a test begins.
  // timeToChangeValue is the seconds for a move across the whole bar; shorter moves take a
  // proportional share.
  std::shared_ptr<FillImageProgressBar> FillBar(float fill, float timeToChangeValue = 1) {
    auto bar = MakeView<FillImageProgressBar>("Bar");
    bar->_fillImage = engine::GameObject::Create("Fill", &bar->transform())->AddComponent<widgets::Image>();
    bar->_fillImage->SetFillAmount(fill);
    bar->_timeToChangeValue = timeToChangeValue;
    return bar;
  }
};

TEST_F(ProgressBars, StoredValuesAreClampedWhenSetAndTheNormalisedProgressStaysWithinTheBar) {
  auto bar = MakeView<CountingBar>("Bar");
  EXPECT_EQ(bar->Progress(), 0);
  EXPECT_EQ(bar->MaxProgress(), 1);
  EXPECT_EQ(bar->NormalizedProgress(), 0);

  // The maximum goes up first because SetProgress clamps against the maximum of that moment: 7 is
  // cut to 5 here, but would be cut to 1 under the default maximum.
  bar->SetMaxProgress(5);
  bar->SetProgress(7);
  EXPECT_EQ(bar->Progress(), 5);
  bar->SetProgress(-3);
  EXPECT_EQ(bar->Progress(), 0);

  bar->SetProgress(4);
  // Only SetProgress clamps the stored value. With 4 stored against a maximum of 2 the ratio would
  // be 2, so NormalizedProgress has to cap it at 1 itself.
  bar->SetMaxProgress(2);
  EXPECT_EQ(bar->Progress(), 4) << "a lowered maximum leaves the progress as it was";
  EXPECT_EQ(bar->NormalizedProgress(), 1);
  // A maximum of zero must give 0, not a division by zero.
  bar->SetMaxProgress(0);
  EXPECT_EQ(bar->NormalizedProgress(), 0);
  // Three SetProgress and three SetMaxProgress calls were made, so a clamped value counts as a
  // change too.
  EXPECT_EQ(bar->redraws, 6) << "every change redraws in automatic mode";
}

TEST_F(ProgressBars, ManualModeHoldsTheDrawingUntilAnExplicitRedrawAndRestoresTheModeItFound) {
  auto bar = MakeView<CountingBar>("Bar");
  bar->SwitchToManualUpdate();
  bar->SetMaxProgress(10);
  bar->SetProgress(4);
  EXPECT_EQ(bar->redraws, 0);
  // This overload stores both values and draws once even in manual mode, where the two setters
  // above only stored theirs.
  bar->UpdateVisuals(3, 10);
  EXPECT_EQ(bar->redraws, 1);
  EXPECT_EQ(bar->Progress(), 3);
  // The mode memory is one level deep. The redraw noted the mode it found, manual, over the
  // automatic mode noted by the first switch, so restoring stays in manual and the next
  // SetProgress draws nothing.
  bar->RestoreUpdateMode();
  EXPECT_TRUE(bar->_manualUpdate) << "the redraw recorded manual as the mode to go back to";
  bar->SetProgress(5);
  EXPECT_EQ(bar->redraws, 1);

  bar->SwitchToAutomaticUpdate();
  bar->SetProgress(6);
  EXPECT_EQ(bar->redraws, 2);
  bar->RestoreUpdateMode();
  EXPECT_TRUE(bar->_manualUpdate);
  // Writing the field directly bypasses the recording. The switch that follows therefore finds
  // automatic mode and notes it, and restoring brings it back.
  bar->_manualUpdate = false;
  bar->SwitchToManualUpdate();
  bar->RestoreUpdateMode();
  EXPECT_FALSE(bar->_manualUpdate);
  EXPECT_EQ(bar->redraws, 2) << "switching and restoring never redraw";
}

TEST_F(ProgressBars, AManualFillBarDoesNotMoveUntilTheNextRedrawWhichAnimates) {
  auto bar = FillBar(0);
  bar->SwitchToManualUpdate();
  bar->SetProgress(1);
  // At 60 frames a second this is 1.5 s, longer than the 1 s a full move takes, so a move started
  // by SetProgress would be visible by now.
  engine.Step(90);
  EXPECT_EQ(bar->_fillImage->fillAmount(), 0);
  bar->UpdateVisuals();
  EXPECT_EQ(bar->_fillImage->fillAmount(), 0) << "animated, not set";
  // Half of the 60-frame move. The bounds are wide so that the test does not depend on the exact
  // curve of the move.
  engine.Step(30);
  EXPECT_GT(bar->_fillImage->fillAmount(), 0.3f);
  EXPECT_LT(bar->_fillImage->fillAmount(), 0.7f);
  engine.Step(40);
  EXPECT_FLOAT_EQ(bar->_fillImage->fillAmount(), 1);
}

TEST_F(ProgressBars, AMoveTakesTheChangeTimeTimesTheDistanceAndOnlyAnAnimatedOneCompletes) {
  // From 0.2 to 0.7 is a distance of 0.5, and 0.5 times 2 s is 1 s, or 60 frames: unfinished after
  // 54 and done after 62.
  auto bar = FillBar(0.2f, 2);
  int completions = 0;
  bar->UpdateVisuals(0.7f, false, [&] { ++completions; });
  engine.Step(54);  // 0.9 s
  EXPECT_EQ(completions, 0);
  EXPECT_LT(bar->_fillImage->fillAmount(), 0.7f);
  engine.Step(8);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(bar->_fillImage->fillAmount(), 0.7f);

  // The flag makes the bar jump within the call. The 120 frames that follow outlast the 1.2 s an
  // animated move of 0.6 would take, so a late completion would be caught.
  bar->UpdateVisuals(0.1f, true, [&] { ++completions; });
  EXPECT_FLOAT_EQ(bar->_fillImage->fillAmount(), 0.1f);
  engine.Step(120);
  EXPECT_EQ(completions, 1) << "a jump calls no completion";

  // The move needs 0.8 times 2 s, 96 frames, so after 10 it is still running and CompleteAnimation
  // has to take it to its end value. A null completion is accepted.
  bar->UpdateVisuals(0.9f, false, nullptr);
  engine.Step(10);
  bar->CompleteAnimation();
  EXPECT_FLOAT_EQ(bar->_fillImage->fillAmount(), 0.9f);
  EXPECT_FALSE(bar->IsMoving());
}

TEST_F(ProgressBars, ValuesBeyondTheBarDrawFullOrEmpty) {
  auto fill = FillBar(0.5f);
  auto slider = MakeView<SliderProgressBar>("Slider");
  slider->_slider = engine::GameObject::Create("Track", &slider->transform())->AddComponent<widgets::Slider>();
  struct Row {
    float value;
    float shown;
  };
  for (const Row row : {Row{1.5f, 1}, Row{-0.2f, 0}, Row{0.4f, 0.4f}}) {
    fill->UpdateVisuals(row.value, true, nullptr);
    slider->UpdateVisuals(row.value, true, nullptr);
    EXPECT_FLOAT_EQ(fill->_fillImage->fillAmount(), row.shown) << row.value;
    EXPECT_FLOAT_EQ(slider->_slider->value(), row.shown) << row.value;
  }
  // The animated path has to stop at the full bar as well. From 0.4 the move to 1 takes 0.6 s,
  // well inside the 90 frames.
  fill->UpdateVisuals(1.5f, false, nullptr);
  engine.Step(90);
  EXPECT_FLOAT_EQ(fill->_fillImage->fillAmount(), 1);
}

TEST_F(ProgressBars, TheSlidersTwinkleTakesTheHandlesPlaceAndTheSliderStartsAtTheProgress) {
  auto object = engine::GameObject::Create("Slider");
  // The object stays inactive while the fields are filled in, because the handle is swapped on
  // activation and needs the slider, its handle and the twinkle to be set by then.
  object->SetActive(false);
  object->AddComponent<engine::RectTransform>();
  auto bar = object->AddComponent<SliderProgressBar>();
  bar->_slider = engine::GameObject::Create("Track", &object->transform())->AddComponent<widgets::Slider>();
  auto handle = engine::GameObject::Create("Handle", &object->transform())->AddComponent<engine::RectTransform>();
  handle->SetPivot({0, 1});
  handle->SetPosition({40, 5, 0});
  bar->_slider->handleRect = handle;
  bar->_twinkle = engine::GameObject::Create("Twinkle", &object->transform())->AddComponent<engine::RectTransform>();
  // Progress set before activation must not be lost: 3 of 4 has to show as 0.75 once the bar
  // wakes.
  bar->UpdateVisuals(3, 4);
  object->SetActive(true);
  EXPECT_EQ(bar->_slider->handleRect, bar->_twinkle);
  // The twinkle takes over the old handle's pivot and position, so the swap does not shift it on
  // the track.
  EXPECT_EQ(bar->_twinkle->pivot(), (engine::Vector2{0, 1}));
  EXPECT_EQ(bar->_twinkle->position(), (engine::Vector3{40, 5, 0}));
  EXPECT_FLOAT_EQ(bar->_slider->value(), 0.75f);
}

TEST_F(ProgressBars, ASegmentedBarFillsTheFirstSegmentsAndHidesTheRowWhenItHasTooFewForTheMaximum) {
  auto bar = MakeView<SegmentedProgressBar>("Segments");
  bar->_progressText = engine::GameObject::Create("Text", &bar->transform())->AddComponent<widgets::Text>();
  bar->_segmentsContainer = engine::GameObject::Create("Row", &bar->transform());
  for (int i = 0; i < 5; ++i) {
    auto segment = MakeView<ProgressBarSegment>("Segment" + std::to_string(i), &bar->_segmentsContainer->transform());
    segment->_image = segment->gameObject().AddComponent<widgets::Image>();
    segment->_activeColor = {1, 0, 0, 1};
    segment->_inactiveColor = {0, 0, 1, 1};
    bar->_segments.push_back(segment);
  }
  // Set directly so that the two setters below only store their values and the explicit redraw is
  // the one under test.
  bar->_manualUpdate = true;
  bar->SetMaxProgress(3);
  bar->SetProgress(2);
  bar->UpdateVisuals();
  EXPECT_EQ(bar->_progressText->text(), "2/3");
  EXPECT_TRUE(bar->_segmentsContainer->activeSelf());
  // Activity is looked at before colour, since a hidden segment still has a colour that could pass
  // for filled or empty. With 2 of 3 on five segments, two are filled, one is empty and two are
  // surplus.
  std::vector<std::string> shown;
  for (const auto& segment : bar->_segments)
    shown.push_back(!segment->gameObject().activeSelf() ? "hidden"
                    : segment->_image->color() == segment->_activeColor ? "filled"
                                                                       : "empty");
  EXPECT_EQ(shown, (std::vector<std::string>{"filled", "filled", "empty", "hidden", "hidden"}));

  // Six steps cannot be shown with five segments, so the whole row is hidden and the text alone
  // carries the progress.
  bar->UpdateVisuals(2, 6);
  EXPECT_EQ(bar->_progressText->text(), "2/6");
  EXPECT_FALSE(bar->_segmentsContainer->activeSelf());
  // The fourth segment was hidden under the maximum of 3. Still being hidden shows that the
  // segments are not laid out again for a row that cannot be used.
  EXPECT_TRUE(bar->_segments[3]->gameObject().activeSelf() == false) << "the segments are left as they were";
}

}  // namespace
}  // namespace game::ui
