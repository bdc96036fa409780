// The start-up fixture's real location load over the shipped catalogue, as
// the composition root binds it.
#include "game/player_state/item_consts.h"
#include "game/services/audio/audio_object.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/location_loading/screen_location_loader.h"
// Where the constructions of the models bound here are declared: a binding
// that does not see them would be another binder of the same class.
#include "game/startup/bindings/networking_bindings.h"
#include "game/startup/loading_screen.h"
#include "game/startup/location_loading_adapters.h"
#include "game/ui/popup_stack.h"
#include "game/ui/screens_data.h"
#include "game/ui/ui_builder/ui_builder_service.h"
#include "game/ui/ui_builder/ui_carcase_processors.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/assets/addressables.h"
#include "platform/engine/container_contexts.h"
#include "tests/startup_flow_fixture.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace gs = game::startup;
namespace PS = game::player_state;

// Enters the fishing round's initial state a few frames after the location
// scene's container has started.
class StartupInitialStateTrigger final : public platform::engine::Component {
 public:
  void Update() override {
    if (frames > 0 && --frames == 0) events->TriggerInitialStateEntered();
  }
  std::shared_ptr<gs::AppEventsData> events;
  int frames = 5;
};

}  // namespace

void StartupFlowEndToEnd::BindRealLocations(Project& p, std::shared_ptr<net::GameNetwork> network) {
  auto& c = p.container;
  c.Bind<PS::ItemConsts>().FromInstance(std::make_shared<PS::ItemConsts>(p.appEvents, p.facade));
  c.Bind<PS::IGameBalancingProvider>().FromInstance(std::static_pointer_cast<PS::IGameBalancingProvider>(p.facade));
  c.Bind<game::services::balancing::GameBalancingProvider>().FromInstance(p.facade);
  c.Bind<net::ILocalisationDataProvider>().FromInstance(StartupKeyTexts());
  c.Bind<gs::LoadingViewController>().FromInstance(p.view);
  c.Bind<net::GameNetwork>().FromInstance(std::move(network));
  // The interface builder with the processors its installer binds.
  namespace ui = game::ui;
  auto coroutines = std::make_shared<Quellbay::Utils::CoroutineManager>();
  auto cache = std::make_shared<ui::UiCarcaseAddressableProcessorModel>();
  c.Bind<game::services::location_loading::IAsyncUiBuilder>().FromInstance(
      std::make_shared<ui::UiBuilderService>(ui::InstalledUiCarcaseProcessors(cache, coroutines), coroutines));
  // The popups layer outlives the scenes, as the composition root's does:
  // it leaves the interface tree when a location unloads.
  auto popups = platform::engine::GameObject::Create("Popups");
  popups->SetActive(false);
  auto layer = popups->AddComponent<game::ui::PopupsLayerRoot>();
  layer->DontDestroyOnLoad = true;
  layer->Construct(p.appEvents);
  popups->SetActive(true);
  platform::engine::SceneManager::DontDestroyOnLoad(*popups);
  c.BindInterfacesTo<ui::UiRootUiCarcaseModelProvider>().AsSingle().WithArguments(popups);
  c.Bind<game::ui::IScreensData>().FromInstance(
      std::make_shared<game::ui::ScreensData>(std::make_shared<game::ui::ChestRewardViewEntryData>()));
  gs::bindings::BindLocationLoading(c);
}

void StartupFlowEndToEnd::UseShippedLocations() {
  fs::copy(fs::path(BALANCE_SOURCES) / ".." / "AssetCatalog", ClientResources() / "AssetCatalog",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  // The start-up keeps a catalogue read once in the process; a test run
  // before this one in the same process has left its own.
  platform::assets::Addressables::Initialize(ClientResources() / "AssetCatalog");
  game::services::audio::RegisterAudioAssetClasses();
  game::ui::RegisterUiRootTemplates();
  for (const char* name : {"location_1", "location_2"})
    platform::engine::SceneManager::RegisterScene(name, [this](platform::engine::Scene) {
      auto root = platform::engine::GameObject::Create("SceneContext");
      root->AddComponent<platform::engine::SceneContextComponent>();
      root->AddComponent<StartupInitialStateTrigger>()->events = project_->appEvents;
      root->SetActive(false);
    });
}

}  // namespace EndToEnd
