// The start-up fixture's steps, bound as the composition root binds them,
// and the boosters service over the reply's deltas.
#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/shop/offers_service.h"
#include "game/fishing/shop_faces.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/audio/audio_system.h"
#include "game/services/audio/sound_packs.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/location_loading/screen_location_loader.h"
// Where the constructions of the models bound here are declared: a binding
// that does not see them would be another binder of the same class.
#include "game/startup/bindings/networking_bindings.h"
#include "game/startup/loading_screen.h"
#include "game/startup/startup_asset_steps.h"
#include "game/startup/startup_session_steps.h"
#include "tests/startup_flow_fixture.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace gs = game::startup;
namespace PS = game::player_state;

template <class... Step>
void BindStartupSteps(platform::di::DiContainer& c) {
  (gs::ProgressStepExtensions::BindIProgressStepFactory<Step>(c).AsSingle(), ...);
}

}  // namespace

void StartupFlowEndToEnd::BindBoosters(platform::di::DiContainer& c, std::shared_ptr<PS::UserInventory> inventory,
                                       std::shared_ptr<net::GameNetwork> network, std::shared_ptr<gs::AppEventsData> appEvents,
                                       std::shared_ptr<net::IGameSessionSystem> gameSession) {
  c.Bind<game::features::cards::BoostersService>().FromInstance(std::make_shared<game::features::cards::BoostersService>(
      std::make_shared<game::features::cards::BoostersSettings>(), inventory,
      std::make_shared<game::features::cards::NetworkingBoostersHandler>(network), appEvents, gameSession, [] {
        // The five boosters of the server's store, whichever store this client holds.
        using Type = ::Common::Base::Types::Enums::BoosterTypeEnum;
        return std::vector<game::features::cards::BoosterRow>{
            {1, Type::Weight, "Weight"}, {2, Type::Chance, "Chance"}, {3, Type::Speed, "Speed"}, {4, Type::Sonar, "Sonar"},
            {5, Type::Luck, "Luck"}};
      }));
}

void StartupFlowEndToEnd::BindSteps(platform::di::DiContainer& c) {
  BindStartupSteps<gs::InitOrvendalStuffStep, gs::StartupBaseInitStep, gs::InitAssetCatalogStep, gs::SyncStorageStep, gs::AuthStep,
                   gs::FetchAllDataStep, gs::SyncUserDataStep, gs::FetchAdditionalDataStep, gs::InitLocalDailyChallengeStep,
                   gs::InitAudioSystemStep, gs::InitCardSystemStep, gs::InitialiseAreaRewardsStep, gs::LoadLocationStrategy,
                   gs::CustomSdkSetup, gs::InitAdvertisementStep, gs::PreloadDynamicAssetsStep, gs::PreloadDisposeProtectedAtlasesStep,
                   gs::FinalStartupStep>(c);
}

}  // namespace EndToEnd
