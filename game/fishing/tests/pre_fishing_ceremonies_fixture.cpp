#include "game/fishing/tests/pre_fishing_ceremonies_fixture.h"

namespace game::fishing::testing::ceremonies {

CeremoniesTest::CeremoniesTest() {
  PreFishingCeremoniesStateStrategy::ResetForNewRun();
  inventory = MakeInventory();
  state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                  std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
  duelFlows->SetInstance(duelFlow);
  rods->Rod.SetValue(std::make_shared<game::fishing::testing::TestRod>());
  auto receipt = std::make_shared<AreaRewardReceipt>(areaRewards);
  chests = receipt;
  strategy = std::make_shared<PreFishingCeremoniesStateStrategy>(PreFishingCeremoniesStateStrategy::Collaborators{
      game::fishing::testing::MakeHub(), nullptr, state, inventory, duelFlow, host,
      MakeInputLock(), std::make_shared<SuccessScreen>(),
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr),
      std::make_shared<ui::UiItemsFlyMechanicsService>(std::make_shared<ui::FlyingItemRunner>(), nullptr, nullptr, nullptr, nullptr), setUp, setUp, setUp, popups, extras, areaRewards, receipt,
      receipt, daily, std::make_shared<ui::AreaSelectorViewEntrySystem>(selector), selector,
      std::make_shared<ui::RateUsViewEntrySystem>(std::make_shared<ui::RateUsViewEntryData>()),
      std::make_shared<ps::testing::FakeEquippedLureCardsData>(), rods, std::make_shared<ui::ScreenDataLayer>(),
      std::make_shared<GameCeremoniesData>(state, duel, duelFlows), std::make_shared<si::IChampionshipData>(),
      std::make_shared<si::IRateUsData>()});
}

CeremoniesTest::~CeremoniesTest() {
  strategy.reset();
  state.reset();
  PreFishingCeremoniesStateStrategy::ResetForNewRun();
}

}  // namespace game::fishing::testing::ceremonies
