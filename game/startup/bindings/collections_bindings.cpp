#include "game/startup/bindings/collections_bindings.h"

#include "game/features/collections/fish_collections_installer.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/stand_ins/collections_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace cr = services::collection_rewards;

void BindCollectionsSettings(di::DiContainer& container) {
  BindBlankSettings<si::MockFishCollections>(container);
}

void BindCollections(di::DiContainer& container) {
  container.BindInterfacesTo<cr::CollectionRewardsNetworkHandler>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<cr::CollectionRewardsModel>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<cr::CollectionRewardsData>().AsSingle().NonLazy();
  container.Install<cr::AchievementsInstaller>();
  container.Install<features::collections::FishCollectionsInstaller>();
}

}  // namespace game::startup::bindings
