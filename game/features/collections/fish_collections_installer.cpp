#include "game/features/collections/fish_collections_installer.h"

#include "game/features/collections/fish_collections_data.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/networking/custom_network.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/localisation/localisation_data_provider.h"

namespace game::features::collections {

void FishCollectionsInstaller::InstallBindings() {
  auto& c = Container();
  c.BindInterfacesAndSelfTo<FishCollectionsData>().AsSingle();
  c.BindInterfacesAndSelfTo<FishCollectionsModel>().AsSingle();
  c.BindInterfacesAndSelfTo<FishCollectionsTutorialData>().AsSingle();
  c.BindInterfacesAndSelfTo<FishCollectionsTutorialModel>().AsSingle().NonLazy();
}

}  // namespace game::features::collections
