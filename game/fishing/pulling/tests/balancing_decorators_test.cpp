/*
 * Checks the two decorators that stand between the balancing data and the fight: one adds a row to
 * the AI puller zones, the other overrides the fish's speed decrease ranges. The zone tests feed
 * hand-made rows through a stub provider, ask the decorator for a rod's config and compare the
 * rows that come out. They also read the source rows afterwards, because the decorator shares them
 * with its caller and must leave them alone. The fish config test sets the public fields directly
 * and reads back through the getters.
 */
#include "game/fishing/pulling/fc_mechanics_fish_config_decorator.h"
#include "game/fishing/pulling/tests/fight_test_support.h"
#include "game/fishing/pulling/zone_id_decreasing_ai_puller_balancing_provider_decorator.h"

namespace game::fishing::pulling::testing {
namespace {

namespace sb = services::balancing;
using rig::MakeZone;

// Ignores the rod id and hands out the same shared rows on each call, so an edit made in place by
// a decorator would show in the test's own rows.
class RowsAiPuller final : public sb::IAiPullerBalancingProvider {
 public:
  explicit RowsAiPuller(std::shared_ptr<const sb::IAiPullerRodConfig> zones) : _zones(std::move(zones)) {}
  std::shared_ptr<const sb::IAiPullerRodConfig> GetAiPullerConfigForRod(int32_t) const override { return _zones; }

 private:
  std::shared_ptr<const sb::IAiPullerRodConfig> _zones;
};

std::vector<std::string> Names(const sb::IAiPullerRodConfig& config) {
  std::vector<std::string> names;
  for (const auto& row : config.Entries()) names.push_back(row->ZoneName());
  return names;
}

TEST_F(FightTest, TheDecoratedZoneRowsGainOneShiftedCopyRightAfterTheirZone) {
  auto rows = HandRows();
  // After id, minimum and maximum come the tension, fish speed, tap and hold influences and then
  // the random zone; the middle row gives each its own value so that a mixed-up copy is noticed.
  rows->Zones->Items = {MakeZone(1, 0, 0.3f), MakeZone(4, 0.3f, 0.6f, 2, 0.5f, 3, 4, 0.05f), MakeZone(7, 0.6f, 1)};
  rows->Rod->_zoneIdDecreasing = 4;
  // Equal minimum and maximum leave nothing to chance: the shift is 0.1, so 0.3 to 0.6 becomes 0.2
  // to 0.5.
  rows->Rod->_zoneIdDecreasingDeltaMin = rows->Rod->_zoneIdDecreasingDeltaMax = 0.1f;
  const ZoneIdDecreasingAiPullerBalancingProviderDecorator decorator(std::make_shared<RowsAiPuller>(rows->Zones),
                                                                     std::make_shared<rig::RowsPullingBalancing>(rows));
  const auto config = decorator.GetAiPullerConfigForRod(rows->RodId);
  ASSERT_EQ(Names(*config), (std::vector<std::string>{"zone 1", "zone 4", " ZoneIdDecreasing Mechanics", "zone 7"}));
  const auto copy = config->Entries()[2];
  EXPECT_EQ(copy->ZoneId(), 8) << "one past the last row's id";
  EXPECT_NEAR(copy->TensionZoneMin(), 0.2f, 1e-6f) << "shifted down by the delta";
  EXPECT_NEAR(copy->TensionZoneMax(), 0.5f, 1e-6f);
  EXPECT_EQ(std::vector<float>({copy->RandomZone(), copy->TensionInfluence(), copy->FishSpeedInfluence(),
                                copy->PlayerTapSpeedInfluence(), copy->PlayerHoldSpeedInfluence()}),
            (std::vector<float>{0.05f, 2, 0.5f, 3, 4}));
  EXPECT_EQ(rows->Zones->Entries().size(), 3u) << "the original rows stay as they were";
  // A second call starts again from the three source rows; had the first copy been stored in them,
  // five rows would come back.
  EXPECT_EQ(Names(*decorator.GetAiPullerConfigForRod(rows->RodId)).size(), 4u) << "each call copies once";
}

TEST_F(FightTest, ARodWithoutItsDecreasingZoneGetsItsRowsUnchanged) {
  auto rows = HandRows();
  rows->Zones->Items = {MakeZone(1, 0, 1)};
  // No row has id 9, so there is nothing to copy and the single row comes back alone.
  rows->Rod->_zoneIdDecreasing = 9;
  const ZoneIdDecreasingAiPullerBalancingProviderDecorator decorator(std::make_shared<RowsAiPuller>(rows->Zones),
                                                                     std::make_shared<rig::RowsPullingBalancing>(rows));
  EXPECT_EQ(Names(*decorator.GetAiPullerConfigForRod(rows->RodId)), (std::vector<std::string>{"zone 1"}));
}

TEST(FcMechanicsFishConfigDecorator, OnePairReplacesTheThreeSpeedDecreaseRangesAndTheRestPasses) {
  auto fish = std::make_shared<rig::FightFishConfig>();
  // Six different values, none equal to the overrides, so a getter that still forwards to the
  // original is caught.
  fish->restingSpeedDecreasingMin = 1, fish->restingSpeedDecreasingMax = 2;
  fish->resistingSpeedDecreasingMin = 3, fish->resistingSpeedDecreasingMax = 4;
  fish->startSpeedDecreasingMin = 5, fish->startSpeedDecreasingMax = 6;
  fish->tensionPowerToForceResting = 0.7f;
  fish->minHP = 40;
  FcMechanicsFishConfigDecorator decorator;
  decorator.Original = fish;
  decorator.OverrideSpeedDecreaseMin = 0.25f;
  decorator.OverrideSpeedDecreaseMax = 0.5f;
  EXPECT_EQ(std::vector<float>({decorator.RestingSpeedDecreasingMin(), decorator.ResistingSpeedDecreasingMin(),
                                decorator.StartSpeedDecreasingMin()}),
            std::vector<float>(3, 0.25f));
  EXPECT_EQ(std::vector<float>({decorator.RestingSpeedDecreasingMax(), decorator.ResistingSpeedDecreasingMax(),
                                decorator.StartSpeedDecreasingMax()}),
            std::vector<float>(3, 0.5f));
  EXPECT_EQ(decorator.TensionPowerToForceResting(), 0.7f);
  EXPECT_EQ(decorator.MinHP(), 40);
  // Compares addresses, not contents: a decorator returning its own copy of the list would fail
  // here.
  EXPECT_EQ(&decorator.StatesDisabled(), &fish->StatesDisabled()) << "lists pass by reference";
}

}  // namespace
}  // namespace game::fishing::pulling::testing
