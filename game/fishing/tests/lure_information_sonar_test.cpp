// The bait-throwing screen's lure information panel: its sonar area, the
// range of the fish points and the cancel's loading.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/tests/lure_information_panel_fixture.h"

namespace game::fishing::hud {
namespace {

using namespace bait_screen_testing;
using lure_panel_testing::LurePanelTest;

TEST_F(LurePanelTest, TheSonarRangeContainsTheFishPoints) {
  // Equal limits leave one possible value between them, which keeps the expected ranges fixed.
  settings->MinPointsValue = settings->MaxPointsValue = 0.5f;
  panel->CheckForSonar();
  EXPECT_TRUE(prefabs->preloaded.empty()) << "the sonar is off";
  EXPECT_EQ(panel->_fishPoints->text(), "");

  fishing->SonarIsActive = true;
  struct Case {
    std::optional<float> rodEffect;
    const char* range;
  };
  // With 100 points, an accuracy of 0.3 and the position at 0.5, the range is 100 - 15 to 100 +
  // 15. The 0.25 case fits a spread of 25 in its place: 87.5 to 112.5, widened to whole numbers as
  // 87-113.
  for (const Case& c : {Case{std::nullopt, "85-115"}, Case{0.25f, "87-113"}}) {
    rod->effect = c.rodEffect;
    panel->_sonarArea->HideNextButton();
    panel->CheckForSonar();
    EXPECT_EQ(panel->_fishPoints->text(), c.range);
    EXPECT_EQ(panel->_fishName->text(), lures->GetLureCardById(7)->ItemName);
    EXPECT_TRUE(panel->_sonarArea->_nextButton->interactable());
    EXPECT_TRUE(panel->_sonarArea->gameObject().activeSelf());
  }
  // One preload for each check, although the fish is the same both times.
  EXPECT_EQ(prefabs->preloaded, (std::vector<int16_t>{7, 7}));

  // A failed preload is logged and reported; the update ends normally.
  platform::sdk::ScopedCrashReporter crashes;
  prefabs->fail = true;
  panel->CheckForSonar();
  // The failing id is recorded as well, so the count goes to 3 although nothing was loaded.
  EXPECT_EQ(prefabs->preloaded.size(), 3u);
  EXPECT_EQ(crashes->Exceptions().size(), 1u);
  const auto errors = log->Texts(engine::LogType::Error);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("no fish object"), std::string::npos) << errors.back();
}

TEST_F(LurePanelTest, CancelShowsLoadingUntilTheNextShow) {
  int next = 0, cancels = 0;
  panel->OnNextFishButtonClick.Add(platform::Action([&] { ++next; }));
  panel->OnCancelFishingButtonClick.Add(platform::Action([&] { ++cancels; }));
  panel->Show();
  panel->SetSonarAreaActive(true);
  // This is also the sonar area's _nextButton, so the click both runs the handler and puts that
  // button into its loading state.
  panel->_nextFishButton->Click();
  EXPECT_EQ(next, 1);
  EXPECT_FALSE(panel->_sonarArea->_nextButton->interactable());
  EXPECT_TRUE(panel->_sonarArea->_loadingIndicator->activeSelf());

  panel->_cancelFishingButton->Click();
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(panel->_cancelButtonText->activeSelf());
  EXPECT_TRUE(panel->_loadingIndicator->activeSelf());
  // Hide comes between the cancel and the next Show, and it is Show that has to bring the cancel
  // text back and take the loading indicator away.
  panel->Hide(true);
  EXPECT_EQ(panel->_fishScoreBoosterPanelAnimator->TriggerHistory().back(), "Reset");
  panel->Show();
  EXPECT_TRUE(panel->_cancelButtonText->activeSelf());
  EXPECT_FALSE(panel->_loadingIndicator->activeSelf());
}

}  // namespace
}  // namespace game::fishing::hud
