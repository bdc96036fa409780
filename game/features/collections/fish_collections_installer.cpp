/*
 * Registers the objects behind the fish album and the fish card as singles in one container. Those
 * bound with AndSelf can also be asked for by their own class, which FishCollectionsModel needs to
 * reach the writing side of FishCollectionsData. In developer builds the card's model comes from a
 * function that may give it another data source.
 */
#include "game/features/collections/fish_collections_installer.h"

#include "game/features/collections/fish_card/fish_demonstration_data.h"
#include "game/features/collections/fish_card/fish_demonstration_model.h"
#include "game/features/collections/fish_card/mock_fish_collections.h"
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
#include "game/services/localisation/measurement_provider.h"
#include "game/ui/view_entry_systems.h"

namespace game::features::collections {

namespace {

namespace di = platform::di;

#if ORV_DEVELOPER_TOOLS
// The debug collections stand in for both of the card's collection faces
// when switched on; they are given the card's entry so that they can open it.
std::shared_ptr<FishDemonstrationModel> MakeFishDemonstrationModel(di::DiContainer& from) {
  const auto debug = from.Resolve<MockFishCollections>();
  if (!debug->Enabled()) return from.Instantiate<FishDemonstrationModel>();
  debug->Construct(from.Resolve<ui::FishDemonstrationViewEntrySystem>());
  // Built by hand because `debug` goes in twice, once for each collection face. A new constructor
  // parameter of the model must be added here too, in the constructor's order.
  return std::make_shared<FishDemonstrationModel>(
      from.Resolve<IFishDemonstrationMutableData>(), from.Resolve<services::collection_rewards::ICollectionRewardsModel>(), debug,
      debug, from.Resolve<player_state::ICardsSystem>(), from.Resolve<services::balancing::IFishDemonstrationBalancingProvider>(),
      from.Resolve<services::localisation::IMeasurementProvider>());
}
#endif

}  // namespace

void FishCollectionsInstaller::InstallBindings() {
  auto& c = Container();
  c.BindInterfacesAndSelfTo<FishCollectionsData>().AsSingle();
  // Making this object loads nothing; its Setup has to be called separately.
  c.BindInterfacesAndSelfTo<FishCollectionsModel>().AsSingle();
  // Kept in a variable so that the developer build can add its factory before the shared AsSingle
  // and NonLazy below.
  auto demonstration = c.BindInterfacesTo<FishDemonstrationModel>();
#if ORV_DEVELOPER_TOOLS
  // Captures the container's address by value, because the function can run after this method, and
  // its local name `c`, are gone.
  demonstration.FromMethod([owner = &c] { return MakeFishDemonstrationModel(*owner); });
#endif
  demonstration.AsSingle().NonLazy();
  c.BindInterfacesTo<FishDemonstrationData>().AsSingle();
  c.BindInterfacesAndSelfTo<FishCollectionsTutorialData>().AsSingle();
  c.BindInterfacesAndSelfTo<FishCollectionsTutorialModel>().AsSingle().NonLazy();
}

}  // namespace game::features::collections
