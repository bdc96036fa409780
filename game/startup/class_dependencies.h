#pragma once
// The built classes whose constructors' dependencies the project installers
// state rather than the classes themselves: each list is stated once, with
// ORV_DI_DEFINE_CONSTRUCTION in the unit that binds the class, and every other
// unit that binds it calls the construction compiled there.
#include "game/networking/custom_network.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/local_user_data.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/shop_networking.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/stand_ins/bad_connection_view_entry.h"
#include "game/stand_ins/game_rules_balancing.h"
#include "game/stand_ins/localisation_data_provider.h"
#include "game/stand_ins/rewards_claim_view_entries.h"
#include "platform/di/dependencies.h"

ORV_DI_DECLARE_CONSTRUCTION(::game::networking::NetworkingErrorHandlingService);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::UserDataCleanUpSystem);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::TutorialNetworkHandler);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::LureMenuNetworkOperations);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::ShopNetworking);

ORV_DI_DECLARE_CONSTRUCTION(::game::networking::NetworkingAuthHandler);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::UserAuthModel);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::NetworkingUserOperationsHandler);
ORV_DI_DECLARE_CONSTRUCTION(::game::networking::UserDataSyncModel);
ORV_DI_DECLARE_CONSTRUCTION(::game::player_state::RewardsClaimSystem);
