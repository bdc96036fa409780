// The start-up fixture's later services: their recording stand-ins writing
// the call log, and the real marker sets and pending rewards.
#include "tests/startup_flow_fixture.h"

#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/item_consts.h"
#include "game/services/app_services/push_messaging.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/localisation/localisation_data_provider.h"
// Where the constructions of the models bound here are declared: a binding
// that does not see them would be another binder of the same class.
#include "game/startup/bindings/networking_bindings.h"
#include "game/startup/testing/recording.h"
#include "game/startup/testing/recording_ads.h"
#include "game/startup/testing/recording_app_update_model.h"
#include "game/startup/testing/recording_chests.h"
#include "game/startup/testing/recording_duel_session.h"
#include "game/startup/testing/recording_free_chest.h"
#include "game/startup/testing/recording_game_balancing_setup_model.h"
#include "game/startup/testing/recording_quest_events.h"
#include "game/startup/testing/recording_shop.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace si = game::stand_ins;
namespace gs = game::startup;
namespace gst = game::startup::testing;
namespace PS = game::player_state;

}  // namespace

void StartupFlowEndToEnd::BindStandIns(platform::di::DiContainer& c, bool recordedLocations) {
  c.Bind<game::services::app_services::IIntegratedService>().FromInstance(
      std::make_shared<game::startup::testing::RecordingIntegratedService>(log_, "IntegratedService"));
  c.Bind<game::services::app_services::IAppUpdateModel>().FromInstance(
      std::make_shared<game::startup::testing::RecordingAppUpdateModel>(log_));
  c.Bind<game::services::balancing::IGameBalancingSetupModel>().FromInstance(
      std::make_shared<game::startup::testing::RecordingGameBalancingSetupModel>(log_));
  c.Bind<game::services::ads::IAdsService>().FromInstance(std::make_shared<game::startup::testing::RecordedAdsService>(log_));
  c.Bind<game::features::shop::OffersService>().FromInstance(std::make_shared<gs::testing::RecordingOffers>(log_));
  c.Bind<game::player_state::IChestsService>().FromInstance(
      std::make_shared<game::startup::testing::RecordingChestsService>(log_));
  c.Bind<game::features::chests::IFreeChestModel>().FromInstance(std::make_shared<gs::testing::RecordingFreeChestModel>(log_));
  c.Bind<game::features::duels::ILastDuelInfoReceiver>().FromInstance(std::make_shared<gs::testing::RecordingDuelSession>(log_));
  // The real marker sets and pending rewards over the replies' deltas; no
  // reward is claimed here, so the rewards model has no server or tables.
  namespace cr = game::services::collection_rewards;
  const auto markers = std::make_shared<cr::AchievementsData>();
  c.Bind<cr::AchievementsModel>().FromInstance(std::make_shared<cr::AchievementsModel>(markers, binding_));
  c.Bind<cr::CollectionRewardsModel>().FromInstance(std::make_shared<cr::CollectionRewardsModel>(
      std::make_shared<cr::CollectionRewardsData>(project_->inventory), nullptr, nullptr, nullptr, markers));
  c.Bind<game::features::quest_events::QuestEventsModel>().FromInstance(
      std::make_shared<game::startup::testing::RecordingQuestEventsModel>(log_));
  c.Bind<game::features::quest_events::QuestEventDisplaySystem>().FromInstance(
      std::make_shared<game::startup::testing::RecordingQuestEventDisplaySystem>(log_));
  BindRecordedFeatures(c);
  BindRecordedAssets(c, recordedLocations);
}

}  // namespace EndToEnd
