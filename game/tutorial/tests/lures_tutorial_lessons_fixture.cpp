/*
 * Gives the hub's lure and shop lessons their thresholds, overlays and common checks. The
 * configuration rows go in before the base set-up and the facade are run, while the overlays are
 * gathered afterwards from the toolkit.
 */
#include "game/tutorial/tests/lures_tutorial_lessons_fixture.h"

namespace game::tutorial::testing {

using services::balancing::testing::ShippedRows;

void LureLessons::SetUp() {
  tables["TutorialConfigGSI"] = ShippedRows("TutorialConfigGSI", {{"FishingNumberLureUpgradeTutor", {{"Value", 3}}},
                                                                  {"FishingNumberLureScreenUnlock", {{"Value", 2}}},
                                                                  {"FishingNumberButtonsUnlock", {{"Value", 4}}}});
  tables["DuelConfigGSI"] = ShippedRows("DuelConfigGSI", {{"DuelsCountInformAnotherLureCard", {{"Value", 2}}}});
  LessonTest::SetUp();
  balancing = Facade();
  overlays = GuideOverlays{toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->guide};
}

void LureLessons::TearDown() {
  // Each override is removed and disposed of while the state machine it was bound to still exists.
  for (const auto& drop : drops) drop();
  LessonTest::TearDown();
}

void LureLessons::TapOutside() { TutorialToolkit::Tap({1200, 900}); }

// Empty when the guide is hidden or has no text, so comparing it with a text also checks that the
// guide is up.
std::string LureLessons::GuideText() const {
  return toolkit->GuideShown() && toolkit->guide->_text ? toolkit->guide->_text->text() : "";
}

// Steps 30 frames first so that overlays on their way out have time to go. The arrow is checked
// only at the given target.
void LureLessons::ExpectClear(const platform::engine::RectTransform& target) {
  scene.engine.Step(30);
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
  EXPECT_FALSE(toolkit->GuideShown());
  EXPECT_FALSE(toolkit->ShadowShown());
  EXPECT_FALSE(toolkit->ArrowAt(target));
}

}  // namespace game::tutorial::testing
