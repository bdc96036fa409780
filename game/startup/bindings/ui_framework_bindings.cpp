/*
 * Sets up the popups and the UI root of the project container. ProjectPopupsInstaller registers
 * one lazy provider for each popup, along with the factory that creates popup templates. The
 * functions in bindings install the screen services and search the loaded scenes for objects that
 * already exist there: the error popup and the popup layer roots. These searches run while
 * binding, so the start-up scene must be loaded before BindErrorPopup and BindUiRoot are called.
 */
#include "game/startup/bindings/ui_framework_bindings.h"

#include <string_view>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/features/cards_menu/cards_menu_page.h"
#include "game/fishing/hud/bar_colours.h"
#include "game/features/championship/championship_views.h"
#include "game/features/championship/championships_pages.h"
#include "game/features/championship/screens/championships_rewards_tournament.h"
#include "game/features/chests/views/chest_popup_controller.h"
#include "game/features/chests/views/chest_slots_view.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/features/system_popups/feedback/user_feedback_popup_controller.h"
#include "game/features/system_popups/survey/survey_popup_controller.h"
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
#include "game/startup/loaded_objects.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/popup_stand_ins.h"
#include "game/ui/popup_stack.h"
#include "libs/game_utils/app_events_data.h"
#include "game/startup/quellbay_project_installer.h"
#include "game/startup/scene_installers.h"
#include "game/startup/popup_stand_ins.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/view_entry_systems.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/popup_service.h"
#include "game/ui/screens_data_service.h"
#include "game/ui/system_popups/error_popup_controller.h"
#include "game/ui/system_popups/maintenance_popup.h"
#include "game/startup/bindings/cards_bindings.h"
#include "game/ui/flying_items/fly_mechanics_installer.h"
#include "game/ui/interface_groups.h"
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

namespace di = platform::di;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;

namespace {

// Adds one more IPopupProvider under the same contract, so the providers form a set in which the
// numeric id tells them apart. The id and the template's name are given separately and need not
// match: P::ChestSlots goes with "ChestSlotsScreen".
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
    // Each root overwrites the result of the one before, so the walk has to end at the first
    // match. With roots A, B and C and the component under B, A gives null and the walk goes on,
    // then B gives the component and stops it; going on to C would set the result back to null.
    found = root->GetComponentInChildren<T>(true);
    return found != nullptr;
  });
  return found;
}

// The popup layer roots of the loaded scenes, inactive ones included; one of
// layer 0 is required.
std::vector<std::shared_ptr<platform::engine::GameObject>> FindPopupsLayerRoots() {
  // The returned list starts with the first layer 0 root met, and the others follow in the order
  // of the walk. Layers met as 2, 0, 1, 0 come out as 0, 2, 1, 0: the first 0 is inserted at the
  // front, the second is appended like any other. BindUiRoot relies on this when it takes front().
  std::vector<std::shared_ptr<platform::engine::GameObject>> found;
  bool layerZero = false;
  ForEachLoadedObject([&](const std::shared_ptr<platform::engine::GameObject>& root) {
    for (const auto& layer : root->GetComponentsInChildren<ui::PopupsLayerRoot>(true)) {
      // Layer 0 first: it is the interface root.
      if (layer->Layer == 0 && !layerZero) {
        found.insert(found.begin(), platform::engine::SharedOf(layer->gameObject()));
        layerZero = true;
      } else {
        found.push_back(platform::engine::SharedOf(layer->gameObject()));
      }
    }
    // False keeps the walk going, since the roots of all loaded scenes are wanted, not just the
    // first.
    return false;
  });
  // Past this check the list is not empty and its front is a layer 0 root, so callers need not
  // test for it.
  if (!layerZero) throw platform::InvalidOperationException("No PopupsLayerRoot with layer 0 in the loaded scenes.");
  return found;
}

// The popup layers' template factory is the asset one; the layers name the
// interface of the views' module.
class PopupFactoryAdapter final : public ui::IPopupFactory {
 public:
  using Interfaces = di::Contracts<ui::IPopupFactory>;
  using Dependencies = di::Deps<services::dynamic_assets::AddressablesIPopupFactory>;
  // The adapter shares ownership of the asset factory, and Create hands the popup's name through
  // unchanged.
  explicit PopupFactoryAdapter(std::shared_ptr<services::dynamic_assets::AddressablesIPopupFactory> factory)
      : _factory(std::move(factory)) {}
  std::shared_ptr<platform::engine::GameObject> Create(const std::string& popupName) override {
    return _factory->Create(popupName);
  }

 private:
  std::shared_ptr<services::dynamic_assets::AddressablesIPopupFactory> _factory;
};

}  // namespace

void ProjectPopupsInstaller::InstallBindings() {
  auto& container = Container();
  using P = ui::QuellbayPopups;
  // Has to be bound as well as the adapter, which names this class as its dependency.
  container.Bind<services::dynamic_assets::AddressablesIPopupFactory>().AsSingle();
  container.BindInterfacesTo<PopupFactoryAdapter>().AsSingle();
  // Nothing has to resolve the updater: NonLazy has it built when the container makes its roots.
  // That comes after installing, so the popup providers bound below are in place by then.
  container.Bind<ui::PopupProvidersUpdater>().AsTransient().NonLazy();
  BindPopup<ui::SettingsPopup>(container, P::Settings, "Settings");
  BindPopup<ui::GenericPopupController>(container, P::Generic, "GenericPopup");
  BindPopup<ui::PositionedPopupController>(container, P::Positioned, "PositionedPopup");
  BindPopup<features::chests::ChestPositionedPopupController>(container, P::ChestPositioned, "ChestPositionedPopup");
  BindPopup<features::system_popups::UserFeedbackPopupController>(container, P::UserFeedback, "UserFeedbackPopup");
  BindPopup<features::system_popups::SurveyPopupController>(container, P::Survey, "SurveyPopup");
  BindPopup<ui::MaintenancePopupController>(container, P::Maintenance, "MaintenancePopup");
  BindPopup<features::chests::ChestSlotsView>(container, P::ChestSlots, "ChestSlotsScreen");
  BindPopup<features::championship::ChampionshipsView>(container, P::Championships, "ChampionshipEventScreen");
  BindPopup<features::championship::ChampionshipsRewardsTournamentView>(container, P::ChampionshipsRewardsTournament,
                                                                      "ChampionshipRewardPopupTournament");
}

namespace bindings {

void BindErrorPopup(di::DiContainer& container) {
  // The search runs at once and its result is bound as a fixed instance, so an error popup in a
  // scene loaded later is not picked up.
  container.Bind<ui::ErrorPopupController>().FromInstance(FindInLoadedScenes<ui::ErrorPopupController>());
}

void BindScreens(di::DiContainer& container) {
  container.Install<ui::ScreensServiceInstaller>();
  container.Install<ScreensStateInstaller>();
  container.Install<ui::PopupServiceInstaller>();
  container.Install<ui::UiBuilderServiceInstaller>();
}

namespace {
// Made once the project container is built.
struct LayerRootsEvents {};
}  // namespace

// Detaches the popup layers from the start-up scene, then binds what needs them: the UI root
// provider, which gets the layer 0 root, and a marker object whose creation passes the application
// events to the layers.
void BindUiRoot(di::DiContainer& container) {
  const auto layerRoots = FindPopupsLayerRoots();
  // The layer map is fixed when the project container is built, and the
  // first location load replaces the start-up scene: the roots outlive it
  // and go with the other detached objects on a hard reload.
  for (const auto& layerRoot : layerRoots) {
    // DontDestroyOnLoad works on root objects, so the layer has to leave its parent first.
    layerRoot->transform().SetParent(nullptr);
    platform::engine::SceneManager::DontDestroyOnLoad(*layerRoot);
    Quellbay::Utils::DetachedObjects::Register(layerRoot);
  }
  container.BindInterfacesTo<ui::UiRootBalancing>().AsSingle();
  // The front is the layer 0 root, by the order that FindPopupsLayerRoots keeps; sorting or
  // filtering the list before this line could hand over another layer.
  container.BindInterfacesTo<ui::UiRootUiCarcaseModelProvider>().AsSingle().WithArguments(layerRoots.front());
  // The start-up scene's objects wake before any container exists: the roots
  // take the application events once the project is built, so the one that
  // moves into a location's interface leaves it before the location unloads.
  container.Bind<LayerRootsEvents>()
      .FromMethod([layerRoots](di::InjectContext& context) {
        // Resolved inside the method, not while binding, so the events may be bound after
        // BindUiRoot runs. The lambda holds its own copy of the list, which keeps the roots'
        // pointers valid after this function has returned.
        const auto events = context.Container->Resolve<AppEventsData>();
        for (const auto& layerRoot : layerRoots)
          if (const auto root = layerRoot->GetComponent<ui::PopupsLayerRoot>()) root->Construct(events);
        // The object is empty and serves as a marker: AsSingle makes the hand-over run once, and
        // NonLazy makes it run although nobody asks for the result.
        return std::make_shared<LayerRootsEvents>();
      })
      .AsSingle()
      .NonLazy();
}

}  // namespace bindings
}  // namespace game::startup
