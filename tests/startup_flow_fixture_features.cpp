// The start-up fixture's later features: the cards, shop items, collections,
// championship and daily challenge recorded in the call log.
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/localisation/localisation_data_provider.h"
// Where the constructions of the models bound here are declared: a binding
// that does not see them would be another binder of the same class.
#include "game/startup/bindings/networking_bindings.h"
#include "game/startup/testing/recording.h"
#include "game/startup/testing/recording_ads.h"
#include "game/startup/testing/recording_cards.h"
#include "game/startup/testing/recording_championship.h"
#include "game/startup/testing/recording_collections.h"
#include "game/startup/testing/recording_daily_challenge.h"
#include "game/startup/testing/recording_shop.h"
#include "tests/startup_flow_fixture.h"

namespace EndToEnd {
namespace {

namespace si = game::stand_ins;
namespace gst = game::startup::testing;

// Fills the container with doubles for the later features, each bound as a ready-made instance
// under the type it is resolved by. Apart from the rods system, they are built over the fixture's
// one call log, so entries from different features fall into a single sequence whose order a test
// can compare. The rods system is built from the project's inventory and application events
// instead, so the project must exist before the binding runs. The helper template serves the
// championship interfaces that share one double: its type argument is both the bound type and the
// double's own parameter, and the name goes in beside the log.
template <class System>
void BindRecordedChampionship(platform::di::DiContainer& c, const std::shared_ptr<si::CallLog>& log, const char* name) {
  c.Bind<System>().FromInstance(std::make_shared<gst::RecordingChampionshipSystem<System>>(log, name));
}
}  // namespace

void StartupFlowEndToEnd::BindRecordedFeatures(platform::di::DiContainer& c) {
  namespace PS = game::player_state;
  namespace fdc = game::features::daily_challenge;
  namespace champ = game::features::championship;
  c.Bind<PS::ICardsSystem>().FromInstance(std::make_shared<gst::RecordingLureCardsSystem>(log_));
  // Reads project_ straight away, so the inventory and the application events handed over here are
  // the ones the project holds at the moment of binding.
  c.Bind<game::features::cards::RodCardsSystem>().FromInstance(
      gst::MakeRodsSystemWithoutRods(project_->inventory, project_->appEvents));
  c.Bind<game::fishing::IShopItemsProvider>().FromInstance(std::make_shared<gst::RecordingShopItems>(log_));
  c.Bind<game::features::collections::FishCollectionsModel>().FromInstance(
      std::make_shared<gst::RecordingFishCollectionsModel>(log_));
  BindRecordedChampionship<champ::IChampionshipLocalTriggerSystem>(c, log_, "ChampionshipLocalTriggerSystem");
  c.Bind<champ::IChampionshipLifecycleSystem>().FromInstance(
      std::make_shared<gst::RecordingChampionshipLifecycle>(log_, "ChampionshipLifecycleSystem"));
  BindRecordedChampionship<champ::IChampionshipPostProcessingSystem>(c, log_, "ChampionshipPostProcessingSystem");
  BindRecordedChampionship<champ::IChampionshipSchedulingSystem>(c, log_, "ChampionshipSchedulingSystem");
  c.Bind<champ::IChampionshipStartSystem>().FromInstance(std::make_shared<gst::RecordingChampionshipStartSystem>(log_));
  c.Bind<champ::IChampionshipRewardsSystem>().FromInstance(std::make_shared<gst::RecordingChampionshipRewardsSystem>(log_));
  c.Bind<game::services::ads::IAdsLimitUpdates>().FromInstance(std::make_shared<gst::RecordedAdvertisementLimitService>(log_));
  c.Bind<fdc::IDailyChallengeSystem>().FromInstance(std::make_shared<gst::RecordingDailyChallengeSystem>(log_));
  c.Bind<fdc::IPlayerDailyChallengeScoreTracker>().FromInstance(std::make_shared<gst::RecordingDailyChallengeScoreTracker>(log_));

  // The key is a class, not an interface, so the recorder has to be convertible to
  // CardsSystemInitializer for this binding to compile.
  c.Bind<game::ui::CardsSystemInitializer>().FromInstance(
      std::make_shared<gst::RecordingCardsSystemInitializer>(log_));
}

}  // namespace EndToEnd
