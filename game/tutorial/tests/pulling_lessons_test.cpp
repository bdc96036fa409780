// The lessons that soften a new player's first fights: which of them are in
// force for a catch count, when their effect starts and ends around a fight,
// the rod override's frame of delay, and the designers' tension band.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/fishing/states/fishing_state_settings.h"
#include "game/tutorial/tests/lesson_round_parts.h"
#include "game/tutorial/tests/pulling_lessons_fixture.h"
#include "platform/system/exceptions.h"

namespace game::tutorial::testing {
namespace {

TEST_F(PullingLessons, EachOverrideFollowsTheCatchCountAgainstItsThreshold) {
  Build(WithRodModifier());
  const struct {
    int32_t catches;
    bool rod, line, energy;
  } cases[] = {{0, true, true, true}, {1, true, true, false}, {2, true, true, false},
               {3, false, false, false}, {1, true, true, false}, {0, true, true, true}};
  // One scene serves all the rows, so the way back from 3 to 1 and 0 also checks that a removed
  // override is added again. At 2 catches the rod (up to 2) and the line (below 3) still apply,
  // while the energy (below 1) does not.
  for (const auto& c : cases) {
    SetCatches(c.catches);
    EXPECT_EQ(rod->OverrideAdded().Value(), c.rod) << c.catches;
    EXPECT_EQ(line->OverrideAdded().Value(), c.line) << c.catches;
    EXPECT_EQ(energy->OverrideAdded().Value(), c.energy) << c.catches;
  }
}

TEST_F(PullingLessons, AFightOfTheFirstCatchIsSoftenedAndTheNextRoundStartsClean) {
  Build(WithRodModifier());
  // No count has been set at this point; the energy found held below shows that the scene starts
  // under that lesson's threshold of 1.
  scene->Advance(S::Pulling);
  EXPECT_EQ(mechanics->clamp, (fishing::pulling::TensionRange{0.05f, 0.95f}));
  // EnergyHeld writes 0.5 to the bar and reads it back, so asking also changes the bar. A held bar
  // reads 0 after the write.
  EXPECT_TRUE(EnergyHeld());
  EXPECT_EQ(Pushed(), nullptr) << "pushed a frame after the round's rod set-up";
  scene->engine.Step(1);
  ASSERT_NE(Pushed(), nullptr);
  EXPECT_EQ(Pushed()->Damage(), 777);

  scene->Advance(S::SuccessfulFishing);
  EXPECT_EQ(mechanics->clamp, std::nullopt);
  EXPECT_FALSE(EnergyHeld());
  EXPECT_EQ(Pushed(), nullptr);

  // Past every threshold the next fight is the regular one.
  SetCatches(3);
  scene->Advance(S::Pulling);
  // Two steps, one more than the push took in the first fight, so that a late push would be seen.
  scene->engine.Step(2);
  EXPECT_EQ(mechanics->clamp, std::nullopt);
  EXPECT_FALSE(EnergyHeld());
  EXPECT_EQ(Pushed(), nullptr);
}

TEST_F(PullingLessons, OverridesAddedMidFightStartAsTheyAttach) {
  nlohmann::json tables = WithRodModifier();
  Build(tables);
  // Five catches lie past all three thresholds, so this fight begins with nothing attached.
  SetCatches(5);
  scene->Advance(S::Pulling);
  scene->engine.Step(1);

  // Zero meets all three thresholds at once, while the machine is still in Pulling. The overrides
  // are all added here and differ in whether joining late has an effect.
  SetCatches(0);
  scene->engine.Step(1);
  EXPECT_NE(Pushed(), nullptr) << "the rod override joins the fight in progress";
  EXPECT_EQ(mechanics->clamp, std::nullopt) << "the line waits for the next fight";
  EXPECT_FALSE(EnergyHeld()) << "the energy limit waits for the next fight";

  // Leaving Pulling and entering it again gives the line and the energy the entry they were
  // waiting for.
  scene->Advance(S::SuccessfulFishing);
  scene->Advance(S::Pulling);
  EXPECT_NE(mechanics->clamp, std::nullopt);
  EXPECT_TRUE(EnergyHeld());
}

// The catch count can arrive with the fight's reply before the machine
// leaves Pulling: the line and the energy must not stay held for the rest
// of the session, while the rod override waits for the next rod set-up.
TEST_F(PullingLessons, ACatchCountArrivingMidFightReleasesTheLineAndTheEnergy) {
  Build(WithRodModifier());
  scene->Advance(S::Pulling);
  scene->engine.Step(1);
  // Three is the lowest count past all the thresholds, so the three overrides are removed in this
  // one call, in the middle of the fight.
  SetCatches(3);
  EXPECT_EQ(mechanics->clamp, std::nullopt);
  EXPECT_FALSE(EnergyHeld());
  // EnergyHeld tells only whether 0.5 reads back as 0, which a partly restored limit could pass,
  // so the limit itself is compared with 1.
  EXPECT_EQ(fishingState->EnergyLimit, 1);
  EXPECT_NE(Pushed(), nullptr) << "left until the next rod set-up";

  scene->Advance(S::SuccessfulFishing);
  // Entering Pulling sets up the round's rod afresh, and that clears the modification left over
  // from the last fight.
  scene->Advance(S::Pulling);
  scene->engine.Step(1);
  EXPECT_EQ(Pushed(), nullptr);
  EXPECT_EQ(mechanics->clamp, std::nullopt);
}

TEST_F(PullingLessons, AFightLeftInItsFirstFrameLeavesNoRodOverrideBehind) {
  Build(WithRodModifier());
  scene->Advance(S::Pulling);
  // No engine step lies between the two state changes, so the push due a frame after entry is
  // still pending when the fight ends.
  scene->Advance(S::SuccessfulFishing);
  scene->engine.Step(2);
  EXPECT_EQ(Pushed(), nullptr);
}

TEST_F(PullingLessons, WithoutAModifierForTheRodTheRodOverrideOnlyWarns) {
  nlohmann::json tables = nlohmann::json::object();
  tables["TutorialConfigGSI"] = Thresholds();
  // Only the row for level 1 is given, so the override's lookup at level 2 finds nothing.
  tables["RodModifierGSI"] = Rows({{"1,1", RoundRod()}});
  Build(tables);
  ASSERT_FALSE(Warnings().empty()) << "the missing row is reported when the companion is made";
  EXPECT_NE(Warnings().front().find("has no modifiers"), std::string::npos) << Warnings().front();
  // Emptied so that the exact list at the end holds just what the fight's entry and exit report.
  scene->engineLog->Clear();

  scene->Advance(S::Pulling);
  scene->engine.Step(1);
  EXPECT_NE(mechanics->clamp, std::nullopt) << "the other lessons go on";
  scene->Advance(S::SuccessfulFishing);
  EXPECT_EQ(Pushed(), nullptr);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            "ModifyRodBalancingPullingStateStrategy Entry skipped for there is no override for rod id 1 at level 2",
                            "ModifyRodBalancingPullingStateStrategy Exit skipped for there is no override for rod id 1 at level 2"}));
}

TEST(UnbreakableLineSettings, DesignerValuesOverTheDefaultsAndAValueOfTheWrongKindRefusesTheAsset) {
  using Settings = fishing::pulling::UnbreakableLinePullingStateSettings;
  const struct {
    const char* json;
    float min, max;
  } cases[] = {{"{}", 0.05f, 0.95f}, {R"({"MinPowerBarValue": 0.2})", 0.2f, 0.95f},
               {R"({"MinPowerBarValue": 0.1, "MaxPowerBarValue": 0.8})", 0.1f, 0.8f}};
  for (const auto& c : cases) {
    const auto settings = Settings::FromJson(nlohmann::json::parse(c.json));
    EXPECT_FLOAT_EQ(settings->MinPowerBarValue, c.min) << c.json;
    EXPECT_FLOAT_EQ(settings->MaxPowerBarValue, c.max) << c.json;
  }
  // One input has a string where a number belongs, the other an array in place of the object. Both
  // must raise a FormatException that names the settings type, so that the message points to the
  // asset at fault.
  for (const char* bad : {R"({"MaxPowerBarValue": "high"})", "[1, 2]"}) {
    try {
      Settings::FromJson(nlohmann::json::parse(bad));
      ADD_FAILURE() << bad;
    } catch (const platform::FormatException& e) {
      EXPECT_NE(std::string(e.what()).find("UnbreakableLinePullingStateSettings"), std::string::npos) << e.what();
    }
  }
  // The project's designer file is read with the round's other settings.
  std::ifstream file(std::string(ORV_SHIPPED_RESOURCES) + "/AssetCatalog/ProjectContext.json");
  const auto shipped = fishing::ReadFishingStateSettings(nlohmann::json::parse(file)).UnbreakableLine;
  // The expected numbers equal the defaults from the first case above, so changing the shipped
  // band means changing these two lines as well.
  EXPECT_FLOAT_EQ(shipped->MinPowerBarValue, 0.05f);
  EXPECT_FLOAT_EQ(shipped->MaxPowerBarValue, 0.95f);
}

}  // namespace
}  // namespace game::tutorial::testing
