// The bait-throwing screen's lure information panel: its booster slots (the
// sonar area: lure_information_sonar_test.cpp), and the radar fish settings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/tests/lure_information_panel_fixture.h"

namespace game::fishing::hud {
namespace {

using namespace bait_screen_testing;
using lure_panel_testing::LurePanelTest;

TEST_F(LurePanelTest, BonusesRoundHalvesToEvenAndTheWeightShowsOnlyWhileOn) {
  // Chance counts its whole effect, 1.25 as 125, while the others count only the part above 1:
  // Speed 1.5 gives 50 and Sonar 1.0 gives 0. Weight 1.125 gives 12.5, a tie that goes to the even
  // 12 and not to 13.
  EXPECT_EQ(panel->GetBoosterBonusValue(BoosterType::Chance), 125);
  EXPECT_EQ(panel->GetBoosterBonusValue(BoosterType::Weight), 12);
  EXPECT_EQ(panel->GetBoosterBonusValue(BoosterType::Speed), 50);
  EXPECT_EQ(panel->GetBoosterBonusValue(BoosterType::Sonar), 0);

  panel->Show();
  EXPECT_EQ(panel->_areaExplore->text(), "+15%");
  // The weight bonus is 12 even now, but the text leaves it out until the booster is activated.
  EXPECT_EQ(panel->_minigameResult->text(), "+0%");
  EXPECT_FALSE(panel->_boostersGroup->activeSelf());
  boosters->Activate(BoosterType::Weight);
  panel->UpdateMinigameResult(false);
  EXPECT_EQ(panel->_minigameResult->text(), "+12%");
  EXPECT_TRUE(panel->_fishScoreBoosterPanelAnimator->TriggerHistory().empty());
  // The flag decides on the animation: false has refreshed the text without a trigger, true fires
  // "Boosters".
  panel->UpdateMinigameResult(true);
  EXPECT_EQ(panel->_fishScoreBoosterPanelAnimator->TriggerHistory(), std::vector<std::string>{"Boosters"});
  EXPECT_TRUE(slots->_boostersRoot->activeSelf());
  EXPECT_FALSE(slots->_noBoostersMessage->activeSelf());
}

TEST_F(LurePanelTest, OnlyActivatedBoostersKeepTheirSlotsAndAnUnmappedTypeLogs) {
  boosters->Activate(BoosterType::Chance);
  panel->UpdateBoosters();
  EXPECT_TRUE(panel->_boostersGroup->activeSelf());
  EXPECT_TRUE(slots->_chance->gameObject().activeSelf());
  EXPECT_FALSE(slots->_weight->gameObject().activeSelf());
  EXPECT_TRUE(slots->_boostersRoot->activeSelf());

  // None has no slot, so the call logs and returns. The whole error list is compared, so an
  // earlier error in this test would fail it too.
  slots->UpdateBoosterData(BoosterData("", BoosterType::None, 0));
  EXPECT_EQ(log->Texts(engine::LogType::Error),
            std::vector<std::string>{"[BoostersSlotsViewController] Attempt to update unsupported booster type None"});
}

TEST(RadarFishSettingsTest, DefaultsAndDesignerValues) {
  const auto defaults = RadarFishSettings::FromJson(nlohmann::json::object());
  EXPECT_FLOAT_EQ(defaults->MinPointsValue, 0.2f);
  EXPECT_FLOAT_EQ(defaults->MaxPointsValue, 0.99f);
  EXPECT_FLOAT_EQ(defaults->AccuracyCoeficient, 0.3f);
  EXPECT_FLOAT_EQ(RadarFishSettings::FromJson({{"AccuracyCoeficient", 0.25}})->AccuracyCoeficient, 0.25f);
  // A missing key falls back to its default, but a key with the wrong kind of value throws.
  EXPECT_THROW(RadarFishSettings::FromJson({{"MinPointsValue", "low"}}), platform::FormatException);
}

}  // namespace
}  // namespace game::fishing::hud
