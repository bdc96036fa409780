#include "game/startup/bindings/collections_bindings.h"

#include "game/services/collection_rewards/achievements_model.h"
#include "game/stand_ins/collections_services.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindCollectionsSettings(di::DiContainer& container) {
  BindBlankSettings<si::MockFishCollections>(container);
}

void BindCollections(di::DiContainer& container) {
  si::BindRecording<si::CollectionRewardsModel, si::RecordingCollectionRewardsModel>(container).NonLazy();
  container.BindInterfacesAndSelfTo<si::CollectionRewardsData>().AsSingle().NonLazy();
  container.Bind<si::FishCollectionsTutorialData>().AsSingle();
  container.Bind<si::FishCollectionsTutorialModel>().AsSingle();
  container.Install<services::collection_rewards::AchievementsInstaller>();
  container.Install<si::FishCollectionsInstaller>();
}

}  // namespace game::startup::bindings
