// The start-up data fetch of the start-up flow (FetchAllDataInstaller,
// startup_flow_installers.h): the record and the fetch in a child container.
#include "game/startup/all_startup_data.h"
#include "game/startup/startup_flow_installers.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::startup {

void FetchAllDataInstaller::InstallBindings() {
  using Quellbay::Utils::ContainerQuellbayStaticExtensions;
  // The child holds the single instances and the outer container gets three contracts that lead
  // into it. Whichever is resolved first, they share one fetch and one record.
  auto child = Container().CreateSubContainer();
  child->BindInterfacesTo<FetchAllStartupDataModel>().AsSingle();
  child->BindInterfacesTo<AllStartupData>().AsSingle();
  // Stays inside the child: none of the three contracts exposed below names it.
  child->Bind<NetworkingStartupHandler>().AsSingle();
  auto fetch = Container().Bind<IFetchAllStartupDataModel>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached<IFetchAllStartupDataModel>(fetch, child);
  // This interface has the same name but belongs to the networking namespace, so it is a separate
  // contract and needs its own exposure. Taken from the same child, it draws on the same single
  // bindings as the one above.
  auto signIn = Container().Bind<networking::IFetchAllStartupDataModel>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached<networking::IFetchAllStartupDataModel>(signIn, child);
  auto record = Container().Bind<IAllStartupData>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached<IAllStartupData>(record, child);
}

}  // namespace game::startup
