#pragma once
// Constructor dependencies of the built classes that do not state their
// own, for every source that binds them: a class must be seen with the same
// list wherever it is bound.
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

template <>
struct platform::di::DependenciesOf<::game::networking::NetworkingErrorHandlingService>
    : Deps<::game::stand_ins::LocalisationDataProvider, ::game::stand_ins::BadConnectionViewEntrySystem, ::game::stand_ins::BadConnectionViewEntryData> {};
template <>
struct platform::di::DependenciesOf<::game::networking::UserDataCleanUpSystem> : Deps<::game::networking::LocalUserData> {};
template <>
struct platform::di::DependenciesOf<::game::networking::TutorialNetworkHandler> : Deps<::game::networking::GameNetwork> {};
template <>
struct platform::di::DependenciesOf<::game::networking::LureMenuNetworkOperations> : Deps<::game::networking::GameNetwork> {};
template <>
struct platform::di::DependenciesOf<::game::networking::ShopNetworking> : Deps<::game::networking::GameNetwork> {};

template <>
struct platform::di::DependenciesOf<::game::networking::NetworkingAuthHandler>
    : Deps<::Common::Protocol::CustomOperations::Operations, ::game::networking::ICustomRequestResultHandlerProvider> {};
template <>
struct platform::di::DependenciesOf<::game::networking::UserAuthModel> : Deps<::game::networking::IVersioningService, ::game::networking::LocalUserData, ::game::networking::IFetchAllStartupDataModel,
                                                     ::game::networking::INetworkingAuthHandler, ::game::networking::IUserDataCleanUpSystem> {};
template <>
struct platform::di::DependenciesOf<::game::networking::NetworkingUserOperationsHandler> : Deps<::game::networking::GameNetwork> {};
template <>
struct platform::di::DependenciesOf<::game::networking::UserDataSyncModel> : Deps<::game::networking::NetworkingUserOperationsHandler, ::game::networking::IUserInventorySync,
                                                         ::game::networking::LocalUserData, ::game::networking::IUserStateReset, ::game::networking::IGameSessionSystem> {};
template <>
struct platform::di::DependenciesOf<::game::player_state::RewardsClaimSystem>
    : Deps<::game::player_state::IRewardFlowTypeProvider, All<::game::player_state::IRewardsClaimFlow>, ::game::stand_ins::IRewardsClaimViewEntrySystem, ::game::stand_ins::IGameRulesBalancing> {};
