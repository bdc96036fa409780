// The guided pulls' designer assets: defaults where the file is silent, the
// file's values where it speaks, and a refusal naming the asset and the
// value for a value of the wrong kind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "platform/system/exceptions.h"

namespace game::tutorial {
namespace {

using nlohmann::json;

// Each test hands a JSON value to the FromJson of one of the two settings types, then reads the
// result through its getters or catches the exception. An empty object is valid input and yields a
// complete settings object, while a value of the wrong kind raises a FormatException. No game
// scene or clock is involved, so the tests do not depend on each other.
TEST(GuidedPullSettings, AnEmptyDesignerFileGivesTheDefaultsAndTheStorageRowWins) {
  const auto state2 = TutorialState2Settings::FromJson(json::object());
  EXPECT_FLOAT_EQ(state2->ShowMinHintPowerBarValue(), 0.3f);
  EXPECT_FLOAT_EQ(state2->ShowMaxHintPowerBarValue(), 0.9f);
  EXPECT_FLOAT_EQ(state2->MinHoldingTime(), 1);
  EXPECT_FLOAT_EQ(state2->ShowTime4dStep(), 1);
  EXPECT_FALSE(state2->UseOkButtonFor3a());
  EXPECT_TRUE(state2->UseStorageValuesInstead());
  const auto tension = TutorialTensionLimitPullingStateSettings::FromJson(json::object());
  EXPECT_FLOAT_EQ(tension->MinTension(), 0);
  EXPECT_FLOAT_EQ(tension->MaxTension(), 1);
  EXPECT_FLOAT_EQ(tension->ShowHintTime(), 5);
  EXPECT_TRUE(tension->UseStorageValuesInstead());
}

TEST(GuidedPullSettings, TheFilesValuesReplaceOnlyWhatTheyName) {
  const auto state2 = TutorialState2Settings::FromJson(
      json{{"MinReleasingTime", 2.5}, {"Step4TimeScalingOutro", {{"TimeScale", 0.75}}}, {"UseOkButtonFor4f", true},
           {"UseStorageValuesInstead", false}});
  EXPECT_FLOAT_EQ(state2->MinReleasingTime(), 2.5f);
  EXPECT_FLOAT_EQ(state2->MinHoldingTime(), 1);
  // Defaults also hold inside a nested object: the row gives only TimeScale, so 0.75 is taken and
  // Duration keeps its 0.5.
  EXPECT_FLOAT_EQ(state2->Step4TimeScalingOutro().TimeScale, 0.75f);
  EXPECT_FLOAT_EQ(state2->Step4TimeScalingOutro().Duration, 0.5f);
  EXPECT_TRUE(state2->UseOkButtonFor4f());
  EXPECT_FALSE(state2->UseStorageValuesInstead());
  EXPECT_FLOAT_EQ(TutorialTensionLimitPullingStateSettings::FromJson(json{{"MaxTension", 0.8}})->MaxTension(), 0.8f);
}

TEST(GuidedPullSettings, AValueOfTheWrongKindIsRefusedNamingTheAssetAndTheValue) {
  struct Row {
    json values;
    bool tensionLimit;
    const char* named;
  };
  // Kinds are matched strictly: a 0 is no time scaling object, a 1 is no bool, and a null is
  // refused, not treated as an absent key. The array row has no key to blame, so only the asset is
  // named.
  for (const Row& row : {Row{json{{"MinHoldingTime", "long"}}, false, "TutorialState2Settings.MinHoldingTime"},
                         Row{json{{"Step3TimeScalingIntro", 0}}, false, "TutorialState2Settings.Step3TimeScalingIntro"},
                         Row{json{{"UseOkButtonFor3a", 1}}, false, "TutorialState2Settings.UseOkButtonFor3a"},
                         Row{json::array(), true, "TutorialTensionLimitPullingStateSettings"},
                         Row{json{{"ShowHintTime", nullptr}}, true, "TutorialTensionLimitPullingStateSettings.ShowHintTime"}}) {
    SCOPED_TRACE(row.named);
    try {
      if (row.tensionLimit)
        TutorialTensionLimitPullingStateSettings::FromJson(row.values);
      else
        TutorialState2Settings::FromJson(row.values);
      // Reached only when FromJson returned without throwing. An exception of another type is not
      // caught below and fails the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const platform::FormatException& e) {
      EXPECT_NE(std::string(e.what()).find(row.named), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace game::tutorial
