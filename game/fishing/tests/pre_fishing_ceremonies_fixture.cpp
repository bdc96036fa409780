/*
 * Builds a fixture whose strategy runs over real state and doubles, and tears it down with the
 * strategy released before the model it works on.
 */
#include "game/fishing/tests/pre_fishing_ceremonies_fixture.h"

namespace game::fishing::testing::ceremonies {

CeremoniesTest::CeremoniesTest() {
  // Cleared before and after a test, because what this static call resets outlives the strategy
  // object.
  PreFishingCeremoniesStateStrategy::ResetForNewRun();
  inventory = MakeInventory();
  state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                  std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
  duelFlows->SetInstance(duelFlow);
  rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
  auto receipt = std::make_shared<AreaRewardReceipt>(areaRewards);
  chests = receipt;
  strategy = MakeStrategy(receipt, receipt);
}

CeremoniesTest::~CeremoniesTest() {
  strategy.reset();
  state.reset();
  PreFishingCeremoniesStateStrategy::ResetForNewRun();
}

}  // namespace game::fishing::testing::ceremonies
