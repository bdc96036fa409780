// The start-up fixture's steps, bound as the composition root binds them,
// and the real location load over the shipped catalogue.
#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/quest_events_model.h"
#include "game/features/shop/offers_service.h"
#include "game/fishing/shop_faces.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/services/audio/audio_object.h"
#include "game/services/audio/audio_system.h"
#include "game/services/audio/sound_packs.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/location_loading/screen_location_loader.h"
// Where the constructions of the models bound here are declared: a binding
// that does not see them would be another binder of the same class.
#include "game/startup/bindings/networking_bindings.h"
#include "game/startup/loading_screen.h"
#include "game/startup/location_loading_adapters.h"
#include "game/startup/startup_asset_steps.h"
#include "game/startup/startup_session_steps.h"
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

template <class... Step>
void BindStartupSteps(platform::di::DiContainer& c) {
  (gs::ProgressStepExtensions::BindIProgressStepFactory<Step>(c).AsSingle(), ...);
}

}  // namespace

void StartupFlowEndToEnd::BindBoosters(platform::di::DiContainer& c, std::shared_ptr<PS::UserInventory> inventory,
                                       std::shared_ptr<net::GameNetwork> network, std::shared_ptr<gs::AppEventsData> appEvents,
                                       std::shared_ptr<net::IGameSessionSystem> gameSession) {
  c.Bind<game::features::cards::BoostersService>().FromInstance(std::make_shared<game::features::cards::BoostersService>(
      std::make_shared<game::features::cards::BoostersSettings>(), inventory,
      std::make_shared<game::features::cards::NetworkingBoostersHandler>(network), appEvents, gameSession, [] {
        // The five boosters of the server's store, whichever store this client holds.
        using Type = ::Common::Base::Types::Enums::BoosterTypeEnum;
        return std::vector<game::features::cards::BoosterRow>{
            {1, Type::Weight, "Weight"}, {2, Type::Chance, "Chance"}, {3, Type::Speed, "Speed"}, {4, Type::Sonar, "Sonar"},
            {5, Type::Luck, "Luck"}};
      }));
}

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

void StartupFlowEndToEnd::BindSteps(platform::di::DiContainer& c) {
  BindStartupSteps<gs::InitOrvendalStuffStep, gs::StartupBaseInitStep, gs::InitAssetCatalogStep, gs::SyncStorageStep, gs::AuthStep,
                   gs::FetchAllDataStep, gs::SyncUserDataStep, gs::FetchAdditionalDataStep, gs::InitLocalDailyChallengeStep,
                   gs::InitAudioSystemStep, gs::InitCardSystemStep, gs::InitialiseAreaRewardsStep, gs::LoadLocationStrategy,
                   gs::CustomSdkSetup, gs::InitAdvertisementStep, gs::PreloadDynamicAssetsStep, gs::PreloadDisposeProtectedAtlasesStep,
                   gs::FinalStartupStep>(c);
}

}  // namespace EndToEnd
