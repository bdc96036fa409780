// The details window: the part bars' texts and segments against the
// equipped rod, what the baseline does alone, a level without its step, the
// locked look, what Clear keeps, the window's least time, and the overlay
// that follows a scene object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/rod_selector/tests/view_fixture.h"
#include "game/features/rod_selector/views/follow_object_overlay.h"
#include "game/features/rod_selector/views/rod_details_views.h"
#include "game/features/rod_selector/views/rod_part_views.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/ui/results/resizable_text.h"
#include "game/ui/results/result_tags.h"
#include "platform/engine/asset_types.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector::testing {
namespace {

using Enums = ::Common::Base::Types::Enums::ItemRarity;
using player_state::RodPartData;

// Fills a step the way WheelRod's specs describe it: Step(7) reads "7" and fills 0.7 of the bar.
RodPartData Step(float value) {
  RodPartData step;
  step.DisplayValue = value;
  step.NormalizedDisplayValue = value / 10;
  return step;
}

// Reads the entries the comparison returns, before any view is involved, so a missing delta is a
// missing entry and not an empty text.
std::vector<std::string> TextsOf(const std::vector<ui::MultiTextView::TextEntry>& entries) {
  std::vector<std::string> texts;
  for (const auto& entry : entries) texts.push_back(entry.Text);
  return texts;
}

// Reads the text widgets themselves. Their number is fixed by the layout, so a slot without an
// entry reads as an empty string: an equal part gives {"5", ""}.
std::vector<std::string> Shown(const ui::MultiTextView& view) {
  std::vector<std::string> texts;
  for (const auto& text : view._texts) texts.push_back(text->text());
  return texts;
}

TEST(PartComparison, TextsAndSegmentsOfThePartAgainstTheEquippedOne) {
  const RodPartView::Palette palette;
  const struct {
    const char* name;
    PartStep current, baseline;
    std::vector<std::string> texts;
    std::vector<std::pair<float, platform::engine::Color>> segments;
  } cases[] = {
      {"better", Step(7), Step(5), {"7", "+2"}, {{0.5f, palette.SameColor}, {0.2f, palette.BetterColor}}},
      {"worse", Step(5), Step(7), {"5", "-2"}, {{0.5f, palette.SameColor}, {0.2f, palette.WorseColor}}},
      {"itself", Step(5), Step(5), {"5"}, {{0.5f, palette.SameColor}}},
      {"no baseline", Step(5), std::nullopt, {"5"}, {{0.5f, palette.SameColor}}},
      {"no current", std::nullopt, Step(5), {}, {}},
      // A difference of floats is written in the general form, seven digits at most.
      {"float digits", Step(7.3f), Step(5.1f), {"7.3", "+2.2"}, {{0.51f, palette.SameColor}, {0.22f, palette.BetterColor}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextsOf(RodPartView::CompareRodPartsDelta(c.current, c.baseline, palette)), c.texts);
    const auto segments = RodPartView::CompareRodPartsProgress(c.current, c.baseline, palette);
    // Stops the test on a wrong count, as the loop below indexes the expected list by the actual
    // one's size.
    ASSERT_EQ(segments.size(), c.segments.size());
    for (size_t i = 0; i < segments.size(); ++i) {
      // Sizes come from float subtraction, where 0.7 - 0.5 is not exactly 0.2.
      EXPECT_NEAR(segments[i].Size, c.segments[i].first, 1e-6f);
      EXPECT_EQ(segments[i].Color, c.segments[i].second);
    }
  }
  // The table compares the texts of the delta only; this checks the colour its second entry
  // carries.
  const auto colours = RodPartView::CompareRodPartsDelta(Step(5), Step(7), palette);
  EXPECT_EQ(colours[1].Color, palette.WorseColor);
}

// Works on the details window of the whole selector view, with shortcuts to its two halves: the
// part bars and the rod's information.
class Details : public WheelTest {
 protected:
  Details() { Wake(); }
  RodDetailsView& Window() const { return *view->_rodDetailsView; }
  RodPartsView& Parts() const { return *Window()._partsView; }
  RodInformationView& Info() const { return *Window()._infoView; }
  // Rethrows a fault so that the test fails with the task's own exception. The ASSERT leaves only
  // this helper, not the calling test, so later lines of the test still run after a failure here.
  void Await(const platform::async::Task<>& task) {
    ASSERT_TRUE(Finish(task));
    if (task.IsFaulted()) std::rethrow_exception(task.Exception());
  }
};

TEST_F(Details, TheBarsShowTheRodAgainstTheBaselineAndABaselineAloneIsOnlyStored) {
  Await(Parts().SetBaselineRodAsync(WheelRod({.id = 1, .pole = 5})));
  EXPECT_TRUE(Parts()._polePartView->_progressBar->Progress().empty()) << "stored only";
  EXPECT_EQ(Shown(*Parts()._polePartView->_deltaText), (std::vector<std::string>{"", ""}));

  // The values not given are 5 on both rods, so reel 4 reads "-1" and the handle has no delta.
  Await(Parts().SetRodAsync(WheelRod({.id = 2, .pole = 7, .reel = 4})));
  EXPECT_EQ(Shown(*Parts()._polePartView->_deltaText), (std::vector<std::string>{"7", "+2"}));
  EXPECT_EQ(Shown(*Parts()._reelPartView->_deltaText), (std::vector<std::string>{"4", "-1"}));
  EXPECT_EQ(Shown(*Parts()._handlePartView->_deltaText), (std::vector<std::string>{"5", ""}));
  EXPECT_EQ(Parts()._polePartView->_progressBar->Progress().size(), 2u);
  // A new baseline redraws the shown rod against it.
  Await(Parts().SetBaselineRodAsync(WheelRod({.id = 2, .pole = 7, .reel = 4})));
  // The baseline now equals the shown rod, so the delta goes blank and the two segments, 0.5
  // shared and 0.2 better, become one.
  EXPECT_EQ(Shown(*Parts()._polePartView->_deltaText), (std::vector<std::string>{"7", ""}));
  EXPECT_EQ(Parts()._polePartView->_progressBar->Progress().size(), 1u);

  // Clearing the parts view directly empties the bars; clearing the whole window, in a later test,
  // does not.
  Parts().Clear();
  EXPECT_EQ(Shown(*Parts()._polePartView->_deltaText), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(Parts()._polePartView->_progressBar->Progress().empty());
}

// WheelRod gives each part a single step. Level 2 is looked up at index 1, one past the only
// entry, hence the numbers in the message.
TEST_F(Details, APartLevelWithoutItsStepEndsTheDrawWithTheIndexError) {
  const auto broken = WheelRod(3)->With([](player_state::RodCardData& rod) { rod.PoleLevel = 2; });
  auto draw = Window().SetRodAsync(broken);
  // A faulted task counts as finished too, so the fault is asserted separately before the
  // exception is read. Await is not used, as it would rethrow here.
  ASSERT_TRUE(Finish(draw));
  ASSERT_TRUE(draw.IsFaulted());
  try {
    std::rethrow_exception(draw.Exception());
  } catch (const platform::IndexOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), "Rod #3 has 1 pole upgrade levels, can not get upgrade at index 1");
  }
}

// The same rare, favourite rod is drawn locked and then unlocked on one window. The locked
// materials take the place of the rarity's own, and the second pass also shows that the locked
// look is undone. The toggle keeps its on state even while it is hidden.
TEST_F(Details, ALockedRodShowsItsMarkHidesTheToggleAndDrawsWithTheLockedMaterials) {
  const struct {
    bool locked;
    const char* background;
    const char* aux;
    const char* picture;
  } cases[] = {{true, "Materials/RodsSelector/Details/Locked", "Materials/RodsSelector/DetailsAux/Locked",
                "Materials/RodsSelector/Sector/LockedRodIcon"},
               {false, "Materials/RodsSelector/Details/Rare", "Materials/RodsSelector/DetailsAux/Rare", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locked);
    const auto rod = WheelRod({.id = 4, .locked = c.locked, .favorite = true, .rarity = Enums::Rare});
    Await(Window().SetRodAsync(rod));
    // The background is a view of its own and draws the rod only when it is given it, so both
    // calls are needed before the materials are compared.
    Await(view->_rodDetailsBackgroundView->SetRodAsync(rod));
    EXPECT_EQ(Info()._lockedIcon->activeSelf(), c.locked);
    EXPECT_EQ(Info()._favoriteToggle->gameObject().activeSelf(), !c.locked);
    EXPECT_TRUE(Info()._favoriteToggle->isOn());
    EXPECT_EQ(Info()._rodRarityName->text(), "Rare");
    EXPECT_EQ(std::dynamic_pointer_cast<ui::RarityTag>(Info()._rarityTag)->_text->text(), "Rare");
    EXPECT_EQ(Info()._rarityBackground->material->name(), c.background);
    EXPECT_EQ(Info()._rarityBackgroundAux->material->name(), c.aux);
    EXPECT_EQ(view->_rodDetailsBackgroundView->_rarityBackground->material->name(), c.background);
    EXPECT_EQ(view->_rodDetailsBackgroundView->_rarityBackgroundAux->material->name(), c.aux);
    // A null picture in the table stands for the default material, which is compared by object and
    // not by name.
    if (c.picture)
      EXPECT_EQ(Info()._rodPicture->material->name(), c.picture);
    else
      EXPECT_EQ(Info()._rodPicture->material, platform::ui::Graphic::defaultGraphicMaterial());
    EXPECT_EQ(Info()._rodPicture->sprite()->name(), "rod_4");
  }
}

// The equipped rod's pole of 5 is the baseline for the shown rod's 8, which gives "+3" and two
// segments; both must outlast the clear.
TEST_F(Details, ClearEmptiesTheInformationAndKeepsThePartBars) {
  Await(Window().SetEquippedRodAsync(WheelRod({.id = 1, .pole = 5})));
  Await(Window().SetRodAsync(WheelRod({.id = 2, .equipped = false, .pole = 8})));
  Window().Clear();
  EXPECT_EQ(Info()._rodName->text(), "");
  EXPECT_FALSE(Info()._rodPicture->enabled());
  EXPECT_FALSE(Info()._favoriteToggle->isOn());
  EXPECT_EQ(Shown(*Parts()._polePartView->_deltaText), (std::vector<std::string>{"8", "+3"}));
  EXPECT_EQ(Parts()._polePartView->_progressBar->Progress().size(), 2u);
}

TEST_F(Details, TheWindowIsDoneNoEarlierThanAQuarterSecondAndThenLooksAtItsToken) {
  auto draw = Window().SetRodAsync(WheelRod(5));
  // Four frames of 0.06 s make 0.24 s, just under the least time; the fifth would reach 0.30 s.
  engine.Step(4, 0.06f);
  EXPECT_FALSE(draw.IsCompleted()) << "0.24 s";
  ASSERT_TRUE(Finish(draw, 0.06f));
  EXPECT_TRUE(draw.IsCompletedSuccessfully());

  platform::async::CancellationTokenSource cancelled;
  auto late = Window().SetRodAsync(WheelRod(6), cancelled.Token());
  // Cancelled after the call but before a frame has run. The draw still ends as cancelled, though
  // the name it wrote at the start is not taken back.
  cancelled.Cancel();
  ASSERT_TRUE(Finish(late));
  EXPECT_TRUE(late.IsCanceled());
  EXPECT_EQ(Info()._rodName->text(), "Rod 6") << "texts already written stay";
}

TEST_F(Details, TheOverlayFollowsItsTargetAroundTheCanvasCentreAndStaysWithoutOne) {
  auto& overlay = *view->_followObjectOverlays.at(0);
  overlay.Offset = {10, 20};
  auto target = platform::engine::GameObject::Create("RodCentre");
  target->transform().SetPosition({1, 2, 10});
  overlay.SetTarget(&target->transform());
  engine.Step();
  const auto rect = overlay.gameObject().GetComponent<platform::engine::RectTransform>();
  // Computed anew at each use, so after the target moves it gives the new place. The canvas is
  // 1080 by 1920, and a target at the viewport's centre would give exactly the offset, (10, 20).
  const auto expected = [&] {
    const auto v = services.camera->WorldToViewportPoint(target->transform().position());
    return platform::engine::Vector2{10 + 1080 * (v.x - 0.5f), 20 + 1920 * (v.y - 0.5f)};
  };
  EXPECT_NEAR(rect->anchoredPosition().x, expected().x, 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition().y, expected().y, 1e-3f);
  // Shows that the target is off the centre; otherwise an overlay that ignored it and kept to its
  // offset would pass the check above.
  EXPECT_NE(rect->anchoredPosition().x, 10.0f);

  // Without a target a frame leaves the position alone, even though the old target has moved.
  // Setting the target again picks up its new place on the next frame.
  overlay.SetTarget(nullptr);
  const auto still = rect->anchoredPosition();
  target->transform().SetPosition({-2, -1, 10});
  engine.Step();
  EXPECT_EQ(rect->anchoredPosition(), still);
  overlay.SetTarget(&target->transform());
  engine.Step();
  EXPECT_NEAR(rect->anchoredPosition().x, expected().x, 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition().y, expected().y, 1e-3f);
}

}  // namespace
}  // namespace game::features::rod_selector::testing
