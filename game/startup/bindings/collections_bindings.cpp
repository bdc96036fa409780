/*
 * Binds the collection rewards, the achievements and the fish collections, and in developer builds
 * a set of debug collections filled from the preference store. In other builds the settings
 * function has an empty body, so callers can call it in either build without a condition of their
 * own.
 */
#include "game/startup/bindings/collections_bindings.h"

#include "game/features/collections/fish_card/mock_fish_collections.h"
#include "game/features/collections/fish_collections_installer.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "platform/storage/preferences_holder.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace cr = services::collection_rewards;

// The parameter goes unused when the developer tools are compiled out, and the attribute keeps
// that build free of a warning.
void BindCollectionsSettings([[maybe_unused]] di::DiContainer& container) {
#if ORV_DEVELOPER_TOOLS
  // Read when the container first asks for it, from the store start-up installed.
  container.Bind<features::collections::MockFishCollections>()
      .FromMethod([] {
        auto& settings = platform::storage::PreferencesHolder::Current();
        // The three values are copied once into the single instance, so a preference changed later
        // has no effect until the container is built anew.
        auto debug = std::make_shared<features::collections::MockFishCollections>();
        // A missing key reads as 0 and leaves the flag off; 1 or -1 would turn it on.
        debug->_enabled = settings.GetInt(MockFishCollectionsEnabledKey, 0) != 0;
        debug->_locationIndex = settings.GetInt(MockFishCollectionsLocationIndexKey, 0);
        debug->_fishIndex = settings.GetInt(MockFishCollectionsFishIndexKey, 0);
        return debug;
      })
      .AsSingle();
#endif
}

void BindCollections(di::DiContainer& container) {
  container.BindInterfacesTo<cr::CollectionRewardsNetworkHandler>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<cr::CollectionRewardsModel>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<cr::CollectionRewardsData>().AsSingle().NonLazy();
  container.Install<cr::AchievementsInstaller>();
  container.Install<features::collections::FishCollectionsInstaller>();
}

}  // namespace game::startup::bindings
