/*
 * Assembles the ceremonies strategy from the fixture's members and from neighbours made on the
 * spot. Calling it again gives a strategy with new view entry systems over the same state,
 * inventory and entry data, so what a test has set up before carries over.
 */
#include "game/fishing/tests/pre_fishing_ceremonies_fixture.h"

#include "game/fishing/tests/hub_test_support.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_item_runner.h"
#include "game/ui/view_entry_systems.h"

namespace game::fishing::testing::ceremonies {

namespace {
// No championship reward ever waits in these tests.
class NoChampionshipReward final : public IChampionshipRewardFace {
 public:
  bool RewardAvailable() const override { return false; }
};
}  // namespace

// The strategy over the fixture's members and the hub, screens and view
// entries it drives, compiled apart from the members' own construction.
std::shared_ptr<PreFishingCeremoniesStateStrategy> CeremoniesTest::MakeStrategy(std::shared_ptr<ps::IChestRewardModel> model,
                                                                               std::shared_ptr<ps::IChestRewardModelEvents> events) {
  // The arguments bind by position. setUp is passed three times, once for each interface it
  // implements, and selector goes in twice: wrapped in its system and as the bare data that tests
  // read. Nulls stand for neighbours these tests are built without, so a new test whose step needs
  // one of them has to supply a double here first.
  return std::make_shared<PreFishingCeremoniesStateStrategy>(PreFishingCeremoniesStateStrategy::Collaborators{
      game::fishing::testing::MakeHub(), nullptr, state, inventory, duelFlow, host,
      MakeInputLock(), std::make_shared<SuccessScreen>(),
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr),
      std::make_shared<ui::UiItemsFlyMechanicsService>(std::make_shared<ui::FlyingItemRunner>(), nullptr, nullptr, nullptr, nullptr), setUp, setUp, setUp, popups, extras, areaRewards, std::move(model),
      std::move(events), daily, rewardModel, screensData, std::make_shared<ui::AreaSelectorViewEntrySystem>(selector), selector,
      std::make_shared<ui::RateUsViewEntrySystem>(rateUsEntry),
      std::make_shared<ps::testing::FakeEquippedLureCardsData>(), rods, std::make_shared<ui::ScreenDataLayer>(),
      std::make_shared<GameCeremoniesData>(state, duel, duelFlows), std::make_shared<NoChampionshipReward>(),
      rateUs});
}

}  // namespace game::fishing::testing::ceremonies
