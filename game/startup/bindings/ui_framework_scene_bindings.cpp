// The UI framework's part of the location scene: the scene's interface
// installer (GameUiInstaller) and its popup providers; its pages compile in
// a unit of their own.
#include "game/startup/bindings/ui_framework_bindings.h"

#include <string_view>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/features/cards_menu/cards_menu_page.h"
#include "game/features/cards_menu/rods/rods_root_view.h"
#include "game/fishing/hud/bar_colours.h"
#include "game/features/championship/championships_pages.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/fly_target_stand_ins.h"
#include "libs/game_utils/installer_fields.h"
#include "game/startup/loaded_objects.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/popup_stand_ins.h"
#include "game/startup/quellbay_project_installer.h"
#include "game/startup/scene_installers.h"
#include "game/startup/popup_stand_ins.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/popup_service.h"
#include "game/ui/screens_data_service.h"
#include "game/startup/bindings/cards_bindings.h"
#include "game/ui/flying_items/fly_mechanics_installer.h"
#include "game/ui/interface_groups.h"
#include "game/ui/main_screen/resources_model_view_controller.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/red_dots/red_dot_service_installer.h"
#include "game/ui/ui_builder/ui_builder_service.h"
#include "game/ui/ui_builder/ui_root_balancing.h"
#include "game/ui/popup_service.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using Quellbay::Utils::Filled;

namespace di = platform::di;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;

// Fills the scene's UI container from the objects set in the installer's fields. The interface
// group is built on the spot in a child container; the rest is bound or passed to smaller
// installers, to be built later by the container.
void GameUiInstaller::InstallBindings() {
  auto& container = Container();
  container.SetName("Scene UI");
  // Filled gets the value together with the names of the installer and the field. The names are
  // plain strings, so renaming a field means changing its string too.
  const auto& controllersRoot = Filled(_controllersRoot, "GameUiInstaller", "_controllersRoot");

  using Objects = std::vector<std::shared_ptr<platform::engine::GameObject>>;
  auto objects = std::make_shared<Objects>();
  // Takes the direct children in their sibling order; deeper objects are not listed by themselves.
  // The list is a snapshot, so a child added to the root later is not part of the group.
  for (int i = 0; i < controllersRoot->childCount(); ++i)
    objects->push_back(platform::engine::SharedOf(controllersRoot->GetChild(i).gameObject()));
  // The child keeps the object list and the group's construction out of the scene container, which
  // gets to see just the finished group.
  auto group = container.CreateSubContainer();
  // A list of game objects is a very general type, so the condition limits it to the interface
  // group; without it, anything built in this child that asks for such a list would get these
  // objects.
  group->Bind<Objects>().FromInstance(objects).AsCached().WhenInjectedInto<ui::UiPrefabInterfaceGroup>();
  // NonLazy makes the group one of the child's roots, which is what causes the ResolveRoots call
  // below to build it. Both bindings must be in before that call.
  group->Bind<ui::UiPrefabInterfaceGroup>().AsSingle().NonLazy();
  // Everything it builds is its own, so it is complete as soon as filled.
  group->ResolveRoots();
  auto fromGroup = container.Bind<ui::UiPrefabInterfaceGroup>();
  // The child is moved because this is its last use here; the group pointer must not be used after
  // this line. The scene container then gives out the instance already built in the child, not a
  // second one.
  ContainerQuellbayStaticExtensions::FromSubContainerInstanceCached(fromGroup, std::move(group));

  // Rewards fly to the currencies and the player info of the scene's resources bar.
  container.Bind<ui::IResourceGroupFlyTargets>().To<ui::ResourcesModelViewController>().FromResolve();
  // The booster slots' targets are the booster panel's, bound by its
  // installer; the duel totals' are the duel screens', the rod selector's
  // its floating button's.
  container.Bind<ui::ILuresButtonFlyTarget>().To<HubLuresButtonFlyTarget>().AsSingle();
  container.Bind<ui::IUiElementTransformProvider>().To<ui::UiElementTransformProvider>().AsSingle();
  // Filled is evaluated as an argument, so the field is looked at before the overlay installer
  // starts; the same goes for the installers below.
  container.Install<ui::GameUiOverlayInstaller>(Filled(_gameUiOverlay, "GameUiInstaller", "_gameUiOverlay"));
  // The flying card kinds are bound ahead of the fly mechanics installer, so they are already in
  // the container when it runs.
  bindings::BindFlyingCardKinds(container);
  container.Install<ui::FlyMechanicsInstaller>(Filled(_overrideProvider, "GameUiInstaller", "_overrideProvider"),
                                              Filled(_flyPool, "GameUiInstaller", "_flyPool"));
  // The canvas is bound by its plain engine type, so whatever asks this container for a Canvas
  // gets the main one. Another canvas bound the same way would make such a request ambiguous.
  container.Bind<platform::ui::Canvas>().FromInstance(Filled(_mainCanvas, "GameUiInstaller", "_mainCanvas"));
  // Code that asks for the setup interface gets this class, and AsSingle keeps it to one object
  // for the scene's container.
  container.Bind<fishing::IUiMutabilitySettingsSetup>().To<fishing::InjectUiMutabilitySettingsSetup>().AsSingle();
  container.Install<ui::RedDotServiceInstaller>(Filled(_redDotPrototype, "GameUiInstaller", "_redDotPrototype"),
                                               Filled(_redDotsPool, "GameUiInstaller", "_redDotsPool"));
  container.Install<ui::CurrencyTargetInstaller>(
      Filled(_currencyTargetProvider, "GameUiInstaller", "_currencyTargetProvider"));
}

namespace bindings {

// Adds the popup providers and then the pages to the same scene container. GameUiInstaller is not
// run from here, so the scene has to install it separately.
void BindUiFrameworkScene(di::DiContainer& container) {
  // The two views are given as types, so the installer is compiled for them and this unit needs
  // both definitions, not just forward declarations.
  container.Install<ui::ScenePopupProvidersInstaller<features::cards_menu::RodsRootView, LuresMenuView>>();
  // Leads on to the cards menu's installer and then BindScenePages, so this one line brings in the
  // scene's pages.
  container.Install<ScreensSceneInstaller>();
}

}  // namespace bindings
}  // namespace game::startup
