/*
 * Assembles the real failure strategy from the header's doubles, and takes it apart again in the
 * destructor.
 */
#include "game/fishing/tests/unsuccessful_fishing_fixture.h"

namespace game::fishing::testing::failure {

FailureStateTest::FailureStateTest() {
  // Made first, because the state model and the strategy are both given this same inventory.
  inventory = MakeInventory();
  state = std::make_shared<ps::FishingStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(), rules, weights,
                                                  std::make_shared<ps::TensionData>(), std::make_shared<NoBestFish>());
  strategy = std::make_shared<UnsuccessfulFishingStrategy>(UnsuccessfulFishingStrategy::Collaborators{
      screen, state, std::make_shared<CameraAnimatorController>(), std::make_shared<PullingStateSettings>(),
      balancing, inventory, host, std::make_shared<WaterCirclesController>(), provider,
      std::make_shared<fishing::FishingGameAudioSystem>(std::make_shared<fishing::testing::RecordingAudioPlayer>()), On<HealthBar>("HealthBar"), duel,
      ReelAudio(), std::make_shared<testing::IdleTargetsCollection>(),
      std::make_shared<game::fishing::testing::TestRodProvider>()});
}

FailureStateTest::~FailureStateTest() {
  // The strategy's callback captures this fixture, so the strategy is let go before the members it
  // works with.
  strategy.reset();
  state.reset();
}

}  // namespace game::fishing::testing::failure
