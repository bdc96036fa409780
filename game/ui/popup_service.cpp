/*
 * Binds the popup stack, manager, navigator and layers in one container and puts a single service
 * in front of them. The manager is one object behind three of the service's six parts: events,
 * binder and providers. Constructing the updater is what refills the provider map, which the
 * service then reads through that same manager.
 */
#include "game/ui/popup_service.h"

#include "game/ui/fishing_game_popups_navigator.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/scene.h"
#include "platform/system/exceptions.h"

namespace game::ui {

QbPopupService::QbPopupService(std::shared_ptr<IPopupStackManager> stack,
                               std::shared_ptr<IPopupEventsManager<QuellbayPopups>> events,
                               std::shared_ptr<IPopupToIdBinder<QuellbayPopups>> binder,
                               std::shared_ptr<IPopupProvidersCollection<QuellbayPopups>> providers,
                               std::shared_ptr<IQbPopupNavigator> navigator,
                               std::shared_ptr<IPopupsViewLayerProvider> layers)
    : _stack(std::move(stack)),
      _events(std::move(events)),
      _binder(std::move(binder)),
      _providers(std::move(providers)),
      _navigator(std::move(navigator)),
      _layers(std::move(layers)) {}

PopupProvidersUpdater::PopupProvidersUpdater(
    const std::shared_ptr<IPopupProvidersCollection<QuellbayPopups>>& providersCollection,
    const std::vector<std::shared_ptr<IPopupProvider>>& providers) {
  auto& map = providersCollection->Providers();
  // The map belongs to the collection and is changed in place, so providers of an earlier
  // container drop out even when the new list is empty.
  map.clear();
  for (const auto& provider : providers) {
    const auto id = static_cast<QuellbayPopups>(provider->PopupId());
    // emplace keeps the first entry: ids 3, 5, 3 leave 3 and 5 in the map and throw at the third
    // provider.
    if (!map.emplace(id, provider).second)
      throw platform::ArgumentException("An item with the same key has already been added. Key: " + ToString(id));
  }
}

std::string PopupTemplateAddress(std::string_view name) { return std::string(name) + ".prefab"; }

namespace {

// The layer roots active in the loaded scenes, persistent objects included.
std::shared_ptr<PopupsViewLayersProvider::Layers> ActiveLayerRoots() {
  using platform::engine::SceneManager;
  auto roots = std::make_shared<PopupsViewLayersProvider::Layers>();
  for (int i = 0; i < SceneManager::sceneCount(); ++i) {
    auto scene = SceneManager::GetSceneAt(i);
    if (!scene.isLoaded()) continue;
    // The false argument leaves out inactive layer roots.
    for (const auto& object : scene.GetRootGameObjects())
      for (auto& root : object->GetComponentsInChildren<PopupsLayerRoot>(false)) roots->push_back(std::move(root));
  }
  return roots;
}

}  // namespace

void PopupServiceInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesTo<PopupStackManager>().AsSingle();
  container.BindInterfacesAndSelfTo<QbPopupManager>().AsSingle();
  container.BindInterfacesTo<FishingGamePopupsNavigator>().AsSingle();
  // Bound under this one interface only. The service also implements the interfaces it takes in
  // its constructor, so binding it to those would offer it to itself as a dependency.
  container.Bind<IQbPopupService>().To<QbPopupService>().AsSingle();
  container.BindInterfacesTo<PopupsViewLayersProvider>().AsSingle();
  // The roots are collected once, during installation; a scene loaded later adds none to this
  // list.
  container.Bind<PopupsViewLayersProvider::Layers>().FromInstance(ActiveLayerRoots());
}

}  // namespace game::ui
