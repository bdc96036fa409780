// The start-up fixture's first nine steps, bound as the composition root
// binds them.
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

namespace gs = game::startup;

template <class... Step>
void BindStartupSteps(platform::di::DiContainer& c) {
  (gs::ProgressStepExtensions::BindIProgressStepFactory<Step>(c).AsSingle(), ...);
}

}  // namespace

void StartupFlowEndToEnd::BindSteps(platform::di::DiContainer& c) {
  BindStartupSteps<gs::InitOrvendalStuffStep, gs::StartupBaseInitStep, gs::InitAssetCatalogStep, gs::SyncStorageStep, gs::AuthStep,
                   gs::FetchAllDataStep, gs::SyncUserDataStep, gs::FetchAdditionalDataStep, gs::InitLocalDailyChallengeStep>(c);
  BindLaterSteps(c);
}

}  // namespace EndToEnd
