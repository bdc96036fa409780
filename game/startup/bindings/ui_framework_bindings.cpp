#include "game/startup/bindings/ui_framework_bindings.h"

#include <string_view>

#include "game/features/cards_menu/cards_menu_page.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/features/championship/championships_pages.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/stand_ins/popup_scene_components.h"
#include "game/stand_ins/ui_framework_services.h"
#include "game/startup/installer_fields.h"
#include "game/startup/loaded_objects.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/popup_stand_ins.h"
#include "game/startup/quellbay_project_installer.h"
#include "game/startup/scene_installers.h"
#include "game/startup/screens_stand_ins.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_service.h"
#include "game/ui/screens_data_service.h"
#include "game/ui/interface_groups.h"
#include "game/ui/popup_service.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::startup {

namespace di = platform::di;
namespace si = game::stand_ins;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;

namespace {

template <class TView>
void BindPopup(di::DiContainer& container, ui::QuellbayPopups id, std::string_view name) {
  container.Bind<ui::IPopupProvider>()
      .To<ui::LazyAddressableSingleInstanceProvider<TView>>()
      .AsCached()
      .WithArguments(static_cast<int>(id), ui::PopupTemplateAddress(name));
}

// The first component of type T in the loaded scenes, inactive objects
// included; null when there is none.
template <class T>
std::shared_ptr<T> FindInLoadedScenes() {
  std::shared_ptr<T> found;
  ForEachLoadedObject([&](const std::shared_ptr<platform::engine::GameObject>& root) {
    found = root->GetComponentInChildren<T>(true);
    return found != nullptr;
  });
  return found;
}

std::shared_ptr<platform::engine::GameObject> FindPopupsLayerRoot() {
  std::shared_ptr<platform::engine::GameObject> found;
  ForEachLoadedObject([&](const std::shared_ptr<platform::engine::GameObject>& root) {
    for (const auto& layer : root->GetComponentsInChildren<ui::PopupsLayerRoot>(true)) {
      if (layer->Layer == 0) {
        found = platform::engine::SharedOf(layer->gameObject());
        return true;
      }
    }
    return false;
  });
  if (!found) throw platform::InvalidOperationException("No PopupsLayerRoot with layer 0 in the loaded scenes.");
  return found;
}

}  // namespace

void ProjectPopupsInstaller::InstallBindings() {
  auto& container = Container();
  using P = ui::QuellbayPopups;
  container.BindInterfacesTo<AssetCatalogIPopupFactory>().AsSingle();
  container.Bind<ui::PopupProvidersUpdater>().AsTransient().NonLazy();
  BindPopup<SettingsPopup>(container, P::Settings, "Settings");
  BindPopup<GenericPopupController>(container, P::Generic, "GenericPopup");
  BindPopup<PositionedPopupController>(container, P::Positioned, "PositionedPopup");
  BindPopup<ChestPositionedPopupController>(container, P::ChestPositioned, "ChestPositionedPopup");
  BindPopup<UserFeedbackPopupController>(container, P::UserFeedback, "UserFeedbackPopup");
  BindPopup<SurveyPopupController>(container, P::Survey, "SurveyPopup");
  BindPopup<MaintenancePopupController>(container, P::Maintenance, "MaintenancePopup");
  BindPopup<ChestSlotsView>(container, P::ChestSlots, "ChestSlotsScreen");
  BindPopup<ChampionshipsView>(container, P::Championships, "ChampionshipEventScreen");
  BindPopup<ChampionshipsRewardsTournamentView>(container, P::ChampionshipsRewardsTournament,
                                                "ChampionshipRewardPopupTournament");
}

void GameUiInstaller::InstallBindings() {
  auto& container = Container();
  container.SetName("Scene UI");
  const auto& controllersRoot = Filled(_controllersRoot, "GameUiInstaller", "_controllersRoot");

  using Objects = std::vector<std::shared_ptr<platform::engine::GameObject>>;
  auto objects = std::make_shared<Objects>();
  for (int i = 0; i < controllersRoot->childCount(); ++i)
    objects->push_back(platform::engine::SharedOf(controllersRoot->GetChild(i).gameObject()));
  auto group = container.CreateSubContainer();
  group->Bind<Objects>().FromInstance(objects).AsCached().WhenInjectedInto<ui::UiPrefabInterfaceGroup>();
  group->Bind<ui::UiPrefabInterfaceGroup>().AsSingle().NonLazy();
  // Everything it builds is its own, so it is complete as soon as filled.
  group->ResolveRoots();
  auto fromGroup = container.Bind<ui::UiPrefabInterfaceGroup>();
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(fromGroup, std::move(group));

  container.Bind<si::IUiElementTransformProvider>().To<si::UiElementTransformProvider>().AsSingle();
  container.Bind<platform::ui::Canvas>().FromInstance(Filled(_mainCanvas, "GameUiInstaller", "_mainCanvas"));
  container.Bind<si::IUiMutabilitySettingsSetup>().To<si::InjectUiMutabilitySettingsSetup>().AsSingle();
}

qe::DuelType MainDuelTypeAdapter::MainDuelType() const { return _balancing->MainDuelType(); }

// Each page system goes with the scene's container, which removes its page.
void ScreensSceneInstaller::InstallBindings() {
  auto& container = Container();
  container.Install<features::cards_menu::CardsMenuInstaller<CardsMenuPresenters>>();
  using Pages = ui::MvpdStaticExtensions;
  namespace shop = features::shop;
  namespace champ = features::championship;
  Pages::BindPageDataAndSystemFromFactory<shop::ShopMenuPageSystem, shop::ShopMenuPageData>(container, true, false);
  Pages::BindPageDataAndSystemFromFactory<qe::QuestEventsPageSystem, qe::QuestEventsPageData>(container, true, false);
  Pages::BindPageDataAndSystemFromFactory<champ::ChampionshipsPageSystem, champ::ChampionshipsPageData>(container, true,
                                                                                                       false);
}

namespace bindings {

void BindErrorPopup(di::DiContainer& container) {
  container.Bind<si::ErrorPopupController>().FromInstance(FindInLoadedScenes<si::ErrorPopupController>());
}

void BindScreens(di::DiContainer& container) {
  container.Bind<ui::ISceneMonoController>().To<SceneMonoControllerAdapter>().AsSingle();
  container.Bind<ui::IShopModel>().To<ShopModelAdapter>().AsSingle();
  container.BindInterfacesTo<MenuModelsAdapter>().AsSingle();
  container.BindInterfacesTo<DuelsAdapter>().AsSingle();
  container.Bind<qe::IMainDuelTypeProvider>().To<MainDuelTypeAdapter>().AsSingle();
  container.Install<ui::ScreensServiceInstaller>();
  container.Install<ScreensStateInstaller>();
  container.Install<ui::PopupServiceInstaller>();
  container.Install<si::UiBuilderServiceInstaller>();
}

void BindUiRoot(di::DiContainer& container) {
  auto layerRoot = FindPopupsLayerRoot();
  container.BindInterfacesTo<si::UiRootUiCarcaseModelProvider>().AsSingle().WithArguments(layerRoot);
}

void BindUiFrameworkScene(di::DiContainer& container) {
  container.Install<ui::ScenePopupProvidersInstaller<RodsRootView, LuresMenuView>>();
  container.Install<ScreensSceneInstaller>();
}

}  // namespace bindings
}  // namespace game::startup
