// The whole start-up to the Play button against the local server: the flow
// model, the strategy and every real step, the start-up data fetch and the
// sign-in over the real protocol stack, with the later subsystems' recording
// stand-ins writing one call log. The frame driver runs every frame; the
// server's request log tells what was sent.
#include <algorithm>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/features/cards/cards_upgrade_system.h"
#include "game/features/cards/lure_card_data_factory.h"
#include "game/features/cards/lure_card_sets.h"
#include "game/features/cards/lure_cards_system.h"
#include "game/features/cards/rod_card_data_factory.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/cards/rods/rods_network_handler.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/inventory_trackers.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/player_state/currency_accounting.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/measurement_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/startup/testing/recording_app_update_model.h"
#include "game/startup/testing/recording_quest_events.h"
#include "game/startup/testing/recording_cards.h"
#include "game/startup/testing/recording_championship.h"
#include "game/startup/testing/recording_chests.h"
#include "game/startup/testing/recording_collections.h"
#include "game/startup/testing/recording_daily_challenge.h"
#include "game/startup/testing/recording_duel_session.h"
#include "game/startup/testing/recording_free_chest.h"
#include "game/startup/testing/recording_screens.h"
#include "game/startup/testing/recording_shop.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/user_inventory.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/stand_ins/recording_startup_services.h"
#include "game/startup/testing/recording_ads.h"
#include "game/services/balancing/fishing_process/fishing_process_balancing_storage_provider.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/game_balancing_provider_installer.h"
#include "game/services/balancing/radar/radar_configs.h"
#include "game/services/balancing/radar/radar_settings_assets.h"
#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/services/balancing/storage_setup_model.h"
#include "game/startup/later_balancing_families.h"
#include "game/startup/testing/recording_preloaders.h"
#include "game/startup/testing/recording_audio.h"
#include "game/startup/testing/recording_game_balancing_setup_model.h"
#include "game/startup/testing/recording_location_services.h"
#include "libs/storage/storage_preloader.h"
#include "shared_model/storage/fish_tables_2.h"
#include "libs/storage_builder/store_builder.h"
#include "game/startup/all_startup_data.h"
// Where the constructions of the models bound here are declared: a binding
// that does not see them would be another binder of the same class.
#include "game/startup/bindings/networking_bindings.h"
#include "game/startup/game_session.h"
#include "game/startup/hard_reloading_system.h"
#include "game/startup/loading_screen.h"
#include "game/startup/location_loading_adapters.h"
#include "game/ui/screens_data.h"
#include "game/ui/popup_stack.h"
#include "game/ui/ui_builder/ui_builder_service.h"
#include "game/ui/ui_builder/ui_carcase_processors.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"
#include "libs/game_utils/coroutine_manager.h"
#include "game/networking/feature_network_handlers.h"
#include "game/services/audio/audio_object.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "platform/engine/container_contexts.h"
#include "libs/game_utils/reload_counter.h"
#include "game/startup/startup_asset_steps.h"
#include "game/startup/startup_flow_model.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/startup_strategy.h"
#include "game/fishing/rod/rod_line.h"
#include "game/ui/flying_items/ui_flying_item_effect_asset_provider.h"
#include "platform/assets/addressables.h"
#include "platform/async/error_sink.h"
#include "platform/engine/log_console.h"
#include "tests/end_to_end_fixture.h"
#include "tests/player_inventory.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace si = game::stand_ins;
namespace sb = game::services::balancing;
namespace gs = game::startup;
namespace gst = game::startup::testing;
namespace fdc = game::features::daily_challenge;
namespace champ = game::features::championship;
namespace PS = game::player_state;
using Code = ::Common::Protocol::CustomOperationCode;
using Strings = std::vector<std::string>;

class ServerVersion final : public net::IVersioningService {
 public:
  std::string ServerOrientedVersion() const override { return "1.0.0.0"; }
};

class NoUserStateReset final : public net::IUserStateReset {
 public:
  void ResetDuelState() override {}
  void ResetStarsTutorial() override {}
};

// The start-up data fetch of the record, the request left out: the record
// stays not valid although the step succeeds.
class SkippedFetch final : public gs::IFetchAllStartupDataModel {
 public:
  explicit SkippedFetch(std::shared_ptr<gs::IFetchAllStartupDataModel> inner) : inner_(std::move(inner)) {}
  void SetStorageBranch(int32_t id, const std::string& name) override { inner_->SetStorageBranch(id, name); }
  void InitializeStorage() override { inner_->InitializeStorage(); }
  platform::async::Task<> FetchAllData() override { return platform::async::Task<>::CompletedTask(); }

 private:
  std::shared_ptr<gs::IFetchAllStartupDataModel> inner_;
};

class PlainTexts final : public game::networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return key; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

// What a reload does to the hand-made project container: it records the
// scene load, and the test makes the next container as that scene would.
class ReloadPort final : public gs::IHardReloadPort {
 public:
  void DisposeProjectContext() override { ++Disposed; }
  void DestroyDetachedObjects() override {}
  platform::async::Task<> LoadSceneSingle(const std::string& address, int) override {
    Loaded.push_back(address);
    return platform::async::Task<>::CompletedTask();
  }
  int Disposed = 0;
  Strings Loaded;
};

class StrategyFactory final : public gs::IStartupStrategyFactory {
 public:
  explicit StrategyFactory(platform::di::DiContainer& container) : container_(container) {}
  std::shared_ptr<gs::IStartupStrategy> Create() override { return container_.Instantiate<gs::AsyncLoadStartup>(); }

 private:
  platform::di::DiContainer& container_;
};

class StartupFlowEndToEnd : public EndToEndTest {
 protected:
  // One start of the game: what its project container holds.
  struct Project {
    platform::di::DiContainer container{"project"};
    std::shared_ptr<gs::AppEventsData> appEvents = std::make_shared<gs::AppEventsData>();
    std::shared_ptr<gs::StartupFlowData> data = std::make_shared<gs::StartupFlowData>();
    std::shared_ptr<gs::GameSessionData> session = std::make_shared<gs::GameSessionData>();
    std::shared_ptr<gs::testing::RecordingScreensModel> screens;
    std::shared_ptr<game::ui::StartButtonsViewEntryData> buttons = std::make_shared<game::ui::StartButtonsViewEntryData>();
    std::shared_ptr<game::ui::LoaderViewEntryData> loader = std::make_shared<game::ui::LoaderViewEntryData>();
    std::shared_ptr<gs::LoadingViewController> view = std::make_shared<gs::LoadingViewController>();
    std::shared_ptr<gs::HardReloadingSystem> reloading;
    std::shared_ptr<gs::StartupFlowModel> model;
    std::shared_ptr<gs::LoadingViewPresenter> presenter;
    // With the real balancing: its container and facade.
    std::shared_ptr<platform::di::DiContainer> balancing;
    std::shared_ptr<sb::GameBalancingProvider> facade;
    // The player's inventory every reply's delta reaches.
    std::shared_ptr<PS::UserInventory> inventory;
    // With the real balancing: the rod cards the rods system fills.
    std::shared_ptr<game::features::cards::RodCardsData> rods;
  };

  void SetUp() override {
    EndToEndTest::SetUp();
    platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled_.push_back(error); });
    fs::create_directories(ClientResources() / "AssetCatalog");
    std::ofstream(ClientResources() / "AssetCatalog" / "catalog.json") << R"({"entries": []})";
    // The shipped store: its tables name the ids the reply carries.
    StartServer({}, false);
    // The client holds no store of its own: the reply carries all of it.
    platform::engine::ApplicationPaths::SetResourcesPath(ClientResources());
    platform::engine::ApplicationPaths::SetPersistentDataPath(ClientData());
    storage_ = std::make_shared<Storage::StorageInitializer>(
        "prod", 1, std::make_shared<Storage::StorageLogger>(Orvendal::Logger::LogLevel::None, nullptr));
    storage_->Initialize("EN");
  }
  void TearDown() override {
    log_->AbandonHeld();
    project_.reset();
    engine_.Step(2);
    platform::async::SetErrorSink({});
    EndToEndTest::TearDown();
  }

  // The project container of one start, as the composition root binds it,
  // with the network state the observers would report.
  // `realLocations` (with the real balancing): the real asset factories and
  // location load over the shipped catalogue instead of their recordings.
  void Start(bool skipFetch = false, bool realBalancing = false, bool realLocations = false) {
    project_.reset();
    engine_.Step(1);
    project_ = std::make_unique<Project>();
    Project& p = *project_;
    auto& c = p.container;
    auto localPreferences = std::make_shared<net::LocalPreferences>(preferences_, secure_);
    session_ = std::make_shared<net::ProtocolSession>("en", std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>(),
                                                      localPreferences);
    auto network = Network();
    auto user = std::make_shared<net::LocalUserData>(localPreferences);
    auto gameSession = std::make_shared<gs::GameSessionSystem>(p.session);
    auto viewEntry = std::make_shared<net::BadConnectionViewEntryData>();
    auto popups = std::make_shared<net::NetworkingErrorHandlingService>(
        std::make_shared<net::testing::FixedLocalisation>(), std::make_shared<net::BadConnectionViewEntrySystem>(viewEntry), viewEntry);
    auto provider = std::make_shared<net::CustomRequestResultHandlerProvider>(network, popups, gameSession);

    auto record = std::make_shared<gs::AllStartupData>();
    std::shared_ptr<gs::IFetchAllStartupDataModel> fetch = std::make_shared<gs::FetchAllStartupDataModel>(
        std::make_shared<gs::NetworkingStartupHandler>(storage_->StorageContext(), network), record, gameSession, storage_);
    if (skipFetch) fetch = std::make_shared<SkippedFetch>(fetch);
    auto auth = std::make_shared<net::UserAuthModel>(std::make_shared<ServerVersion>(), user, fetch,
                                                     std::make_shared<net::NetworkingAuthHandler>(operations_, provider),
                                                     std::make_shared<net::UserDataCleanUpSystem>(user));
    auto inventory = MakeInventory(binding_, balancing_, p.appEvents, engine_);
    p.inventory = inventory;
    c.Bind<game::features::cards::BoostersService>().FromInstance(std::make_shared<game::features::cards::BoostersService>(
        std::make_shared<game::features::cards::BoostersSettings>(), inventory,
        std::make_shared<game::features::cards::NetworkingBoostersHandler>(network), p.appEvents, gameSession, [] {
          // The five boosters of the server's store, whichever store this client holds.
          using Type = ::Common::Base::Types::Enums::BoosterTypeEnum;
          return std::vector<game::features::cards::BoosterRow>{
              {1, Type::Weight, "Weight"}, {2, Type::Chance, "Chance"}, {3, Type::Speed, "Speed"}, {4, Type::Sonar, "Sonar"},
              {5, Type::Luck, "Luck"}};
        }));
    auto player = std::make_shared<PS::PlayerStateModel>(inventory, std::make_shared<::game::player_state::SettableEquippedRodCardsData>(),
                                                         std::make_shared<PS::testing::FakeEquippedLureCardsData>());
    p.screens = std::make_shared<gs::testing::RecordingScreensModel>(log_);

    c.Bind<gs::AppEventsData>().FromInstance(p.appEvents);
    c.Bind<gs::StartupFlowData>().FromInstance(p.data);
    c.Bind<net::IGameSessionSystem>().FromInstance(gameSession);
    c.Bind<gs::ReloadCounter>().FromInstance(std::make_shared<gs::ReloadCounter>());
    c.Bind<net::INetworkStateObserverData>().FromInstance(networkState_);
    c.Bind<net::UserAuthModel>().FromInstance(auth);
    c.Bind<net::IUserData>().FromInstance(user);
    c.Bind<gs::IAllStartupData>().FromInstance(record);
    c.Bind<gs::IFetchAllStartupDataModel>().FromInstance(fetch);
    c.Bind<net::UserDataSyncModel>().FromInstance(std::make_shared<net::UserDataSyncModel>(
        std::make_shared<net::NetworkingUserOperationsHandler>(network), inventory, user, std::make_shared<NoUserStateReset>(),
        gameSession));
    c.Bind<PS::PlayerStateModel>().FromInstance(player);
    c.Bind<PS::AreaRewardsData>().FromInstance(std::make_shared<PS::AreaRewardsData>(inventory, balancing_));
    c.Bind<net::EnvironmentController>().FromInstance(std::make_shared<net::EnvironmentController>(true));
    BindStandIns(c, !realLocations);
    if (realBalancing) {
      BindRealBalancing(p, gameSession);
      BindRealRods(p, provider);
    }
    if (realLocations) BindRealLocations(p, network);
    BindSteps(c);

    p.reloading = std::make_shared<gs::HardReloadingSystem>(provider, appLifetime_, p.session, reloadPort_);
    p.model = std::make_shared<gs::StartupFlowModel>(
        p.data, player, p.appEvents, std::make_shared<StrategyFactory>(c), p.screens,
        p.screens->Layer, std::make_shared<game::ui::StartButtonsViewEntrySystem>(p.buttons),
        std::make_shared<game::ui::LoaderViewEntrySystem>(p.loader));
    p.view->Setup(std::make_shared<PlainTexts>(), auth, user);
    p.presenter = std::make_shared<gs::LoadingViewPresenter>(p.data, user, p.view, std::make_shared<PlainTexts>(), p.model,
                                                             p.loader, p.buttons);
    Milestones(p);
  }

  // The real set-up model over the client's store and a facade from a
  // balancing container as the composition root builds it; each set-up call
  // is also written to the call log.
  class LoggedSetup final : public sb::IGameBalancingSetupModel {
   public:
    LoggedSetup(std::shared_ptr<sb::IGameBalancingSetupModel> inner, std::shared_ptr<si::CallLog> log)
        : inner_(std::move(inner)), log_(std::move(log)) {}
    void SetupAbTestData(const std::string& branchName) override { inner_->SetupAbTestData(branchName); }
    platform::async::Task<> SetupAsync(const sb::OptionalList<int64_t>& deleted, const std::optional<sb::UpdatedRows>& updated,
                                       int32_t version) override {
      log_->Record("Real SetupAsync " + std::string(updated ? "updated" : "no update") + " " + std::to_string(version));
      return inner_->SetupAsync(deleted, updated, version);
    }

   private:
    std::shared_ptr<sb::IGameBalancingSetupModel> inner_;
    std::shared_ptr<si::CallLog> log_;
  };
  void BindRealBalancing(Project& p, std::shared_ptr<net::IGameSessionSystem> gameSession) {
    p.balancing = std::make_shared<platform::di::DiContainer>("balancing parent");
    p.balancing->Bind<gs::AppEventsData>().FromInstance(p.appEvents);
    // The radar's editor assets with the shipped designer values.
    const auto designerValues =
        nlohmann::json::parse(std::ifstream(fs::path(BALANCE_SOURCES) / ".." / "AssetCatalog" / "ProjectContext.json"));
    p.balancing->Bind<sb::RadarLocationConfigs>().FromInstance(sb::ReadRadarLocationConfigs(designerValues.at("_radarLocationConfigs")));
    p.balancing->Bind<sb::ScriptableObjectTargetSplashConfig>().FromInstance(
        sb::ReadTargetSplashConfig(designerValues.at("_targetSplashConfig")));
    p.balancing->Bind<game::fishing::RodLineLocationConfigs>().FromInstance(
        game::fishing::RodLineLocationConfigs::FromJson(designerValues.at("_rodLineLocationConfigs")));
    // The flying-item effects the facade serves, from the shipped toolkit asset.
    const char* effectsFile = "UiFlyingItemEffectAsset.json";
    auto effects = game::ui::UiFlyingItemEffectAssetProvider::FromJson(
        nlohmann::json::parse(std::ifstream(fs::path(BALANCE_SOURCES) / ".." / "UiToolkit" / effectsFile)), effectsFile);
    effects->Setup();
    p.balancing->Bind<game::ui::UiFlyingItemEffectAssetProvider>().FromInstance(effects);
    // The claim popups' tuning, from the shipped toolkit asset.
    const char* claimFile = "RewardsClaimFlowSettings.json";
    p.balancing->Bind<sb::RewardsClaimFlowSettings>().FromInstance(sb::RewardsClaimFlowSettings::FromJson(
        nlohmann::json::parse(std::ifstream(fs::path(BALANCE_SOURCES) / ".." / "UiToolkit" / claimFile)), claimFile));
    p.balancing->BindInterfacesAndSelfTo<sb::GameBalancingProvider>()
        .FromSubContainerResolve()
        .ByMethod([](platform::di::DiContainer& b) { sb::GameBalancingProviderInstaller(gs::LaterBalancingFamilyInstallers()).InstallBindings(b); })
        .AsCached();
    p.facade = p.balancing->Resolve<sb::GameBalancingProvider>();
    auto model = std::make_shared<sb::StorageSetupModel>(
        p.facade, std::move(gameSession), storage_->StorageInstance(),
        std::make_shared<Storage::StoragePreloader>(storage_->StorageContext(), storage_->StorageInstance()));
    p.container.Unbind<sb::IGameBalancingSetupModel>();
    p.container.Bind<sb::IGameBalancingSetupModel>().FromInstance(std::make_shared<LoggedSetup>(model, log_));
  }

  // The rods system over the facade's rods, its requests through the
  // pipeline, in place of the one that knows no rods.
  void BindRealRods(Project& p, std::shared_ptr<net::ICustomRequestResultHandlerProvider> provider) {
    namespace fc = game::features::cards;
    namespace loc = game::services::localisation;
    const auto itemConsts = std::make_shared<PS::ItemConsts>(p.appEvents, p.facade);
    const auto localisation = std::make_shared<loc::LocalisationDataProvider>(
        itemConsts, std::make_shared<loc::StorageLocalisationProvider>(), p.facade, std::make_shared<loc::MeasurementProvider>(),
        p.facade);
    p.rods = std::make_shared<fc::RodCardsData>();
    p.container.Unbind<fc::RodCardsSystem>();
    p.container.Bind<fc::RodCardsSystem>().FromInstance(std::make_shared<fc::RodCardsSystem>(
        p.rods, p.facade, std::make_shared<fc::RodCardDataFactory>(p.inventory, p.facade, localisation, itemConsts),
        std::make_shared<fc::RodsNetworkHandler>(std::move(provider)), p.inventory, binding_, p.appEvents, appLifetime_));
  }

  // The location load as the composition root binds it, over the facade,
  // the loading screen and the network of this start.
  void BindRealLocations(Project& p, std::shared_ptr<net::GameNetwork> network) {
    auto& c = p.container;
    c.Bind<PS::ItemConsts>().FromInstance(std::make_shared<PS::ItemConsts>(p.appEvents, p.facade));
    c.Bind<PS::IGameBalancingProvider>().FromInstance(std::static_pointer_cast<PS::IGameBalancingProvider>(p.facade));
    c.Bind<sb::GameBalancingProvider>().FromInstance(p.facade);
    c.Bind<net::ILocalisationDataProvider>().FromInstance(std::make_shared<PlainTexts>());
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
  // The shipped catalogue, and location scenes whose container root starts
  // inactive and whose fishing round enters its initial state a few frames
  // after that container has started.
  void UseShippedLocations() {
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
        root->AddComponent<InitialState>()->events = project_->appEvents;
        root->SetActive(false);
      });
  }
  class InitialState final : public platform::engine::Component {
   public:
    void Update() override {
      if (frames > 0 && --frames == 0) events->TriggerInitialStateEntered();
    }
    std::shared_ptr<gs::AppEventsData> events;
    int frames = 5;
  };

  void BindStandIns(platform::di::DiContainer& c, bool recordedLocations = true) {
    c.Bind<si::IIntegratedService>().FromInstance(std::make_shared<si::RecordingIntegratedService>(log_, "IntegratedService"));
    c.Bind<game::services::app_services::IAppUpdateModel>().FromInstance(
        std::make_shared<game::startup::testing::RecordingAppUpdateModel>(log_));
    c.Bind<game::services::balancing::IGameBalancingSetupModel>().FromInstance(
        std::make_shared<game::startup::testing::RecordingGameBalancingSetupModel>(log_));
    c.Bind<game::services::ads::IAdsService>().FromInstance(std::make_shared<game::startup::testing::RecordedAdsService>(log_));
    c.Bind<game::features::shop::OffersService>().FromInstance(std::make_shared<gs::testing::RecordingOffers>(log_));
    c.Bind<game::player_state::IChestsService>().FromInstance(
        std::make_shared<game::startup::testing::RecordingChestsService>(log_));
    c.Bind<game::features::chests::IFreeChestModel>().FromInstance(std::make_shared<gs::testing::RecordingFreeChestModel>(log_));
    c.Bind<game::features::duels::ILastDuelInfoReceiver>().FromInstance(std::make_shared<gs::testing::RecordingDuelSession>(log_));
    // The real marker sets and pending rewards over the replies' deltas; no
    // reward is claimed here, so the rewards model has no server or tables.
    namespace cr = game::services::collection_rewards;
    const auto markers = std::make_shared<cr::AchievementsData>();
    c.Bind<cr::AchievementsModel>().FromInstance(std::make_shared<cr::AchievementsModel>(markers, binding_));
    c.Bind<cr::CollectionRewardsModel>().FromInstance(std::make_shared<cr::CollectionRewardsModel>(
        std::make_shared<cr::CollectionRewardsData>(project_->inventory), nullptr, nullptr, nullptr, markers));
    c.Bind<game::features::quest_events::QuestEventsModel>().FromInstance(
        std::make_shared<game::startup::testing::RecordingQuestEventsModel>(log_));
    c.Bind<game::features::quest_events::QuestEventDisplaySystem>().FromInstance(
        std::make_shared<game::startup::testing::RecordingQuestEventDisplaySystem>(log_));
    c.Bind<PS::ICardsSystem>().FromInstance(std::make_shared<gs::testing::RecordingLureCardsSystem>(log_));
    c.Bind<game::features::cards::RodCardsSystem>().FromInstance(
        gs::testing::MakeRodsSystemWithoutRods(project_->inventory, project_->appEvents));
    c.Bind<game::fishing::IShopItemsProvider>().FromInstance(std::make_shared<gs::testing::RecordingShopItems>(log_));
    c.Bind<game::features::collections::FishCollectionsModel>().FromInstance(
        std::make_shared<gs::testing::RecordingFishCollectionsModel>(log_));
    Championship<champ::IChampionshipLocalTriggerSystem>(c, "ChampionshipLocalTriggerSystem");
    c.Bind<champ::IChampionshipLifecycleSystem>().FromInstance(
        std::make_shared<gst::RecordingChampionshipLifecycle>(log_, "ChampionshipLifecycleSystem"));
    Championship<champ::IChampionshipPostProcessingSystem>(c, "ChampionshipPostProcessingSystem");
    Championship<champ::IChampionshipSchedulingSystem>(c, "ChampionshipSchedulingSystem");
    c.Bind<champ::IChampionshipStartSystem>().FromInstance(std::make_shared<gst::RecordingChampionshipStartSystem>(log_));
    c.Bind<champ::IChampionshipRewardsSystem>().FromInstance(std::make_shared<gst::RecordingChampionshipRewardsSystem>(log_));
    c.Bind<game::services::ads::IAdsLimitUpdates>().FromInstance(std::make_shared<game::startup::testing::RecordedAdvertisementLimitService>(log_));
    c.Bind<fdc::IDailyChallengeSystem>().FromInstance(std::make_shared<gst::RecordingDailyChallengeSystem>(log_));
    c.Bind<fdc::IPlayerDailyChallengeScoreTracker>().FromInstance(std::make_shared<gst::RecordingDailyChallengeScoreTracker>(log_));

    Preloader<game::services::dynamic_assets::ItemSpriteProvider>(c, "ItemSpriteProvider");
    Preloader<game::services::dynamic_assets::MultipleItemSpriteProvider>(c, "MultipleItemSpriteProvider");
    Preloader<game::services::dynamic_assets::ShopItemSpriteProvider>(c, "ShopItemSpriteProvider");
    Preloader<game::services::dynamic_assets::SimpleCardSpriteProvider>(c, "SimpleCardSpriteProvider");
    Preloader<game::services::dynamic_assets::ChestSpriteProvider>(c, "ChestSpriteProvider");
    Preloader<game::services::dynamic_assets::BoosterSpriteProvider>(c, "BoosterSpriteProvider");
    Preloader<game::services::dynamic_assets::ItemSpriteLayoutDefinitionProvider>(c, "ItemSpriteLayoutDefinitionProvider");
    Preloader<game::services::dynamic_assets::StarProgressSpriteProvider>(c, "StarProgressSpriteProvider");
    Preloader<game::services::dynamic_assets::QuestEventsSpriteProvider>(c, "QuestEventsSpriteProvider");
    auto audioObjects = std::make_shared<gs::RecordingAudioObjectProvider>(log_);
    c.Bind<game::services::dynamic_assets::AudioObjectProvider>().FromInstance(audioObjects);
    if (recordedLocations)
      c.Bind<game::services::dynamic_assets::AddressableSpriteFactory>().FromInstance(std::make_shared<gs::testing::RecordingSpriteFactory>(log_));
    c.Bind<game::services::audio::LazySoundPackProvider>().FromInstance(
        std::make_shared<gs::testing::RecordingSoundPack>(log_, "SoundPack"));
    c.Bind<game::ui::CardsSystemInitializer>().FromInstance(
        std::make_shared<gs::testing::RecordingCardsSystemInitializer>(log_));
    auto audio = std::make_shared<gs::testing::RecordingAudioSystem>(log_);
    c.Bind<game::services::audio::IAudioSystem>().FromInstance(audio);
    c.Bind<game::services::audio::IAudioPlayer>().FromInstance(audio);
    if (recordedLocations)
      c.Bind<game::services::location_loading::ILocationLoadingStrategy>().FromInstance(std::make_shared<gs::testing::RecordingLocationLoadingStrategy>(log_));
  }
  template <class System>
  void Championship(platform::di::DiContainer& c, const char* name) {
    c.Bind<System>().FromInstance(std::make_shared<gst::RecordingChampionshipSystem<System>>(log_, name));
  }
  template <class Provider>
  void Preloader(platform::di::DiContainer& c, const char* name) {
    c.Bind<Provider>().FromInstance(std::make_shared<gs::RecordingPreloader<Provider>>(log_, name));
  }
  template <class... Step>
  static void Bind(platform::di::DiContainer& c) {
    (gs::ProgressStepExtensions::BindIProgressStepFactory<Step>(c).AsSingle(), ...);
  }
  static void BindSteps(platform::di::DiContainer& c) {
    Bind<gs::InitOrvendalStuffStep, gs::StartupBaseInitStep, gs::InitAssetCatalogStep, gs::SyncStorageStep, gs::AuthStep,
         gs::FetchAllDataStep, gs::SyncUserDataStep, gs::FetchAdditionalDataStep, gs::InitLocalDailyChallengeStep,
         gs::InitAudioSystemStep, gs::InitCardSystemStep, gs::InitialiseAreaRewardsStep, gs::LoadLocationStrategy,
         gs::CustomSdkSetup, gs::InitAdvertisementStep, gs::PreloadDynamicAssetsStep, gs::PreloadDisposeProtectedAtlasesStep,
         gs::FinalStartupStep>(c);
  }

  // The milestones and the Play offer, written to the call log as they come.
  void Milestones(Project& p) {
    const std::pair<const char*, Quellbay::Utils::Tracking::SmartOneShotAction*> milestones[] = {
        {"OnAssetCatalogInited", &p.appEvents->OnAssetCatalogInited}, {"OnAuthorized", &p.appEvents->OnAuthorized},
        {"OnStorageSynced", &p.appEvents->OnStorageSynced},           {"OnInventorySynced", &p.appEvents->OnInventorySynced},
        {"OnBaseDataGot", &p.appEvents->OnBaseDataGot},               {"OnAdditionalDataGot", &p.appEvents->OnAdditionalDataGot},
        {"OnGameEntered", &p.appEvents->OnGameEntered},               {"OnFinishStartupFlow", &p.appEvents->OnFinishStartupFlow}};
    for (const auto& [name, milestone] : milestones) milestone->Action += [log = log_, name = std::string(name)] { log->Record(name); };
    buttonsSubscription_ = p.buttons->State().Subscribe([log = log_](const game::ui::StartButtonsViewEntryState& state) {
      if (state.PlayButtonEnabled) log->Record("Play offered");
    });
  }

  void PumpUntil(const std::function<bool()>& done) { ASSERT_TRUE(TestNet::PumpFrames(engine_, done)); }
  bool Called(const std::string& call) const { return log_->Called(call); }
  // Where `call` first is in the log; the log's end when it is not there.
  size_t At(const std::string& call) const {
    return std::find(log_->Calls.begin(), log_->Calls.end(), call) - log_->Calls.begin();
  }
  // The game log's error lines, without their time stamps.
  Strings Errors() const {
    Strings errors;
    for (std::string line : engineLog_->Texts(platform::engine::LogType::Error)) {
      // "<time> <time shift> <message>"
      for (int field = 0; field < 2; ++field) line.erase(0, line.find(' ') + 1);
      // Without the real balancing the rods system knows no rods, and says
      // so of the reply's: nothing about the start.
      if (!project_->facade && (line.ends_with(" is not a default rod") || line.ends_with(" is not a user rod"))) continue;
      errors.push_back(line);
    }
    return errors;
  }
  size_t AtPrefix(const std::string& prefix) const {
    return std::find_if(log_->Calls.begin(), log_->Calls.end(), [&](const std::string& call) { return call.starts_with(prefix); }) -
           log_->Calls.begin();
  }
  Strings Milestones() const {
    Strings milestones;
    for (const std::string& call : log_->Calls)
      if (call.starts_with("On")) milestones.push_back(call);
    return milestones;
  }
  gs::ProgressStatePtr StepProgress(std::string_view step) const {
    for (const auto& entry : project_->data->StartupSubOperations())
      if (entry->ProgressState()->OperationName() == std::string(step)) return entry->ProgressState();
    return nullptr;
  }
  gs::GameSession Session() const { return project_->session->CurrentSession().Value(); }
  std::vector<Code> Received() { return Api().Received(); }

  static constexpr const char* kLocationLoad = "LocationLoadingStrategy.LoadLevelAsync 1 check";

  std::shared_ptr<si::CallLog> log_ = std::make_shared<si::CallLog>();
  // The game log goes to the engine log once the protocol libraries are set up.
  platform::engine::ScopedLogCapture engineLog_;
  std::vector<std::exception_ptr> unhandled_;
  std::shared_ptr<platform::storage::MemoryProtectedStore> secure_ = std::make_shared<platform::storage::MemoryProtectedStore>();
  std::shared_ptr<PS::testing::FakeGameBalancingProvider> balancing_ = std::make_shared<PS::testing::FakeGameBalancingProvider>();
  std::shared_ptr<Storage::StorageInitializer> storage_;
  // Reachable, and the observers' value before their first ping.
  std::shared_ptr<net::NetworkStateObserverData> networkState_ = [] {
    auto state = std::make_shared<net::NetworkStateObserverData>();
    state->SetLastPingDuration(2);
    return state;
  }();
  std::shared_ptr<platform::async::CancellationTokenSource> appLifetime_ = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<ReloadPort> reloadPort_ = std::make_shared<ReloadPort>();
  platform::DisposablePtr buttonsSubscription_;
  std::unique_ptr<Project> project_;
};

TEST_F(StartupFlowEndToEnd, AFreshInstallReachesPlayAfterExactlySignInAndStartup) {
  networkState_->SetLastPingDuration(0);  // a loopback ping
  log_->Hold(kLocationLoad);
  Start();
  PumpUntil([&] { return Called(kLocationLoad); });
  EXPECT_EQ(Received(), (std::vector<Code>{Code::Authenticate, Code::Startup}));
  // After the last hand-over of the server data, before the location.
  EXPECT_LT(AtPrefix("AdvertisementLimitService.UpdateWatchedShopItems"), At("Play offered"));
  EXPECT_LT(At("Play offered"), At(kLocationLoad));
  EXPECT_EQ(project_->data->Hint().Value(), "Entering the location");
  EXPECT_TRUE(project_->view->PlayButton().Visible);

  log_->Release(kLocationLoad);
  PumpUntil([&] { return gs::IProgressStateExtension::Completed(*project_->data->TotalProgress()); });
  const Strings milestones = {"OnAssetCatalogInited", "OnAuthorized",        "OnStorageSynced", "OnInventorySynced",
                              "OnBaseDataGot",        "OnAdditionalDataGot", "OnGameEntered"};
  Strings inB = Milestones();
  // Chain A's one milestone may come anywhere before the finale's.
  inB.erase(std::remove(inB.begin(), inB.end(), "OnAssetCatalogInited"), inB.end());
  EXPECT_EQ(inB, Strings(milestones.begin() + 1, milestones.end()));
  EXPECT_LT(At("OnAssetCatalogInited"), At("OnGameEntered"));
  // The reply reached the feature services: the ads, no quest event and no duel, since a new player has
  // none under way; nor a championship or its reward: the first of each is created once the game is entered.
  for (const char* call : {"QuestEventsModel.Initialize", "AdvertisementLimitService.Initialise ads",
                           "DuelManager.FetchLastDuelInfoAsync"})
    EXPECT_TRUE(Called(call)) << call;
  for (const std::string& call : log_->Calls) {
    EXPECT_NE(call.rfind("ChampionshipRewardsSystem.SetAvailableReward", 0), 0u) << call;
    EXPECT_NE(call.rfind("ChampionshipStartSystem.StartChampionship", 0), 0u) << call;
  }
  EXPECT_EQ(Received().size(), 2u);
  EXPECT_FALSE(project_->model->FailureLine());
  EXPECT_TRUE(unhandled_.empty());
}

TEST_F(StartupFlowEndToEnd, PlayBeforeTheWholeStartupSwitchesToTheTotalAndEntersOnce) {
  log_->Hold(kLocationLoad);
  Start();
  PumpUntil([&] { return Called(kLocationLoad); });
  ASSERT_TRUE(project_->view->PlayButton().Press());
  EXPECT_FALSE(project_->view->PlayButton().Press());
  engine_.Step(1);
  EXPECT_EQ(project_->view->ProgressLabel(),
            gs::LoadingViewController::ProgressText("Entering the location", project_->data->TotalProgress()->Progress()));
  EXPECT_FALSE(Called("OnFinishStartupFlow"));

  log_->Release(kLocationLoad);
  PumpUntil([&] { return Called("OnFinishStartupFlow"); });
  engine_.Step(3);
  EXPECT_EQ(std::count(log_->Calls.begin(), log_->Calls.end(), "OnFinishStartupFlow"), 1);
  EXPECT_EQ(project_->screens->Layer->ActivePageType().Value(), game::ui::ScreenPageType::MainGame);
  EXPECT_FALSE(project_->view->Visible());
}

TEST_F(StartupFlowEndToEnd, AFailedStartupInvalidatesTheSessionReloadsAndTheNextStartSucceeds) {
  Api().FailWith(Code::Startup, CustomErrorCode::StartupFailed);
  Start();
  PumpUntil([&] { return !reloadPort_->Loaded.empty(); });
  EXPECT_EQ(Session().State, gs::GameSessionState::Failed);
  try {
    std::rethrow_exception(Session().LastFatalException);
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& e) {
    EXPECT_EQ(e.ErrorCode(), std::optional<int16_t>(static_cast<int16_t>(CustomErrorCode::StartupFailed)));
  }
  EXPECT_EQ(reloadPort_->Disposed, 1);
  EXPECT_EQ(reloadPort_->Loaded, Strings{std::string(gs::HardReloadingSystem::StartupSceneName)});
  EXPECT_FALSE(Called("OnStorageSynced"));
  // Counted at the start, then wiped with every preference by a new user's sign-in.
  const int32_t reloads = gs::ReloadCounter().ReloadCount();

  Start();
  PumpUntil([&] { return Called("OnGameEntered"); });
  EXPECT_EQ(gs::ReloadCounter().ReloadCount(), reloads + 1);
  EXPECT_NE(Session().State, gs::GameSessionState::Failed);
  EXPECT_EQ(Received(), (std::vector<Code>{Code::Authenticate, Code::Startup, Code::Authenticate, Code::Startup}));
}

TEST_F(StartupFlowEndToEnd, WithoutNetworkTheStartWaitsInTheBaseStepAndGoesOnInTheFirstFrameItHolds) {
  networkState_->SetInternetReachableState(false);
  Start();
  engine_.Step(5, 0.0f);
  const auto base = StepProgress("StartupBaseInitStep");
  ASSERT_TRUE(base);
  EXPECT_EQ(base->State().Value(), gs::ProgressStates::InProgress);
  EXPECT_FALSE(Called("IntegratedService.Initialise"));

  networkState_->SetInternetReachableState(true);
  networkState_->SetLastPingDuration(-1);  // a failed ping
  engine_.Step(5, 0.0f);
  EXPECT_EQ(base->State().Value(), gs::ProgressStates::InProgress);
  EXPECT_EQ(Received(), std::vector<Code>{});

  networkState_->SetLastPingDuration(1);
  engine_.Step(1, 0.0f);
  EXPECT_EQ(base->State().Value(), gs::ProgressStates::Completed);
  PumpUntil([&] { return Called("OnGameEntered"); });
}

TEST_F(StartupFlowEndToEnd, AFailedDynamicAssetPreloadOffersPlayButNeverEntersTheLocation) {
  log_->Fail("BoosterSpriteProvider.Preload", "no booster sprites");
  log_->Hold("QuestEventsSpriteProvider.Preload");
  Start();
  PumpUntil([&] { return Called("Play offered"); });
  EXPECT_FALSE(project_->model->FailureLine());  // the other preloads are still awaited
  for (const char* preload : {"ItemSpriteProvider.Preload", "StarProgressSpriteProvider.Preload", "AudioObjectProvider.Preload"})
    EXPECT_TRUE(Called(preload)) << preload;

  log_->Release("QuestEventsSpriteProvider.Preload");
  PumpUntil([&] { return project_->model->FailureLine().has_value(); });
  EXPECT_EQ(*project_->model->FailureLine(), "Unhandled error in start-up step PreloadDynamicAssetsStep: no booster sprites");
  EXPECT_EQ(Errors(), Strings{*project_->model->FailureLine()});
  engine_.Step(3);
  EXPECT_FALSE(Called(kLocationLoad));
  EXPECT_FALSE(Called("OnGameEntered"));
  EXPECT_TRUE(project_->view->PlayButton().Visible);
  EXPECT_NE(Session().State, gs::GameSessionState::Failed);
}

TEST_F(StartupFlowEndToEnd, ARecordNeverFilledStopsTheStorageSyncAndReloads) {
  Start(true);
  PumpUntil([&] { return !reloadPort_->Loaded.empty(); });
  EXPECT_EQ(Session().State, gs::GameSessionState::Failed);
  try {
    std::rethrow_exception(Session().LastFatalException);
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "All startup data is not valid");
  }
  EXPECT_FALSE(Called("OnStorageSynced"));
  EXPECT_FALSE(Called("GameBalancingSetupModel.SetupAbTestData Main"));
}

TEST_F(StartupFlowEndToEnd, TheRealSetUpAppliesTheReplysStoreAndASecondStartGetsNoDelta) {
  Start(false, true);
  const auto facade = project_->facade;
  const auto config = facade->GlobalConfig();
  // Read before the sync: the defaults.
  EXPECT_EQ(config->BadConnectionResponseTime(), 0);
  EXPECT_FALSE(facade->ABTestData->StorageBranchName().Value());
  PumpUntil([&] { return Called("OnGameEntered"); });
  // The client held no store: the reply carried the server's whole store.
  EXPECT_TRUE(Called("Real SetupAsync updated " + std::to_string(storage_->StorageContext()->BranchVersion())));
  EXPECT_LT(AtPrefix("Real SetupAsync"), At("OnStorageSynced"));
  EXPECT_GT(config->BadConnectionResponseTime(), 0);
  EXPECT_EQ(config->SessionDuration(), 120);
  EXPECT_EQ(facade->ABTestData->StorageBranchName().Value(), std::optional<std::string>("Main"));
  EXPECT_FALSE(facade->GetAllAreas().empty());
  EXPECT_EQ(facade->GetPrivatePolicyLink(), "https://example.com/privacy");
  EXPECT_FALSE(project_->model->FailureLine());

  log_->Calls.clear();
  Start(false, true);
  PumpUntil([&] { return Called("OnGameEntered"); });
  EXPECT_TRUE(Called("Real SetupAsync no update " + std::to_string(storage_->StorageContext()->BranchVersion())));
  EXPECT_GT(project_->facade->GlobalConfig()->BadConnectionResponseTime(), 0);
  EXPECT_TRUE(unhandled_.empty());
}

TEST_F(StartupFlowEndToEnd, AfterPlayTheRoundsFamiliesServeTheShippedStore) {
  Start(false, true);
  const auto facade = project_->facade;
  PumpUntil([&] { return Called("OnGameEntered"); });
  EXPECT_EQ(facade->ChestsOpenMinPrice(), 1);
  EXPECT_EQ(facade->ChestDoublingLimit(), 3);
  EXPECT_EQ(facade->ChestSpeedUpLimit(), 3);
  EXPECT_EQ(facade->DailyLureUpdate(), 2);

  auto warnings = std::make_shared<CapturingLogWriter>();
  Orvendal::Logger::Log::SetLogger(std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, warnings));
  EXPECT_NE(facade->GetRadarConfig(1), nullptr);
  for (const auto& text : warnings->Texts(CapturingLogWriter::Op::Warning)) EXPECT_EQ(text.find("radar"), std::string::npos) << text;
  Orvendal::Logger::Log::SetLogger(nullptr);

  // The drawn behaviour is one of the shipped ones, its steps in step order.
  std::map<int, std::vector<std::vector<float>>> shipped;
  const auto rows = nlohmann::json::parse(std::ifstream(fs::path(BALANCE_SOURCES) / "FishTensionBehaviourGSI.json"))["rows"];
  for (const auto& row : rows) {
    const auto key = row["key"].get<std::string>();
    const auto& v = row["values"];
    shipped[std::stoi(key.substr(0, key.find(',')))].push_back(
        {v["TensionSpeedMin"].get<float>(), v["TensionSpeedMax"].get<float>(), v["TimeMin"].get<float>(), v["TimeMax"].get<float>()});
  }
  std::vector<std::vector<float>> drawn;
  const auto behaviour = facade->GetRandomFishTensionBehavioursConfig();
  for (const auto& step : behaviour->Steps())
    drawn.push_back({step->TensionSpeedMin(), step->TensionSpeedMax(), step->TimeMin(), step->TimeMax()});
  ASSERT_FALSE(drawn.empty());
  EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(), [&](const auto& behaviour) { return behaviour.second == drawn; }));
  EXPECT_TRUE(unhandled_.empty());
}

TEST_F(StartupFlowEndToEnd, AServerStoreNewerThanTheClientsReachesTheFacadeThroughTheDelta) {
  // The client holds the shipped store; the server one version on, with a
  // changed global value and a tension hint row gone.
  const int32_t shipped = ShippedVersion();
  fs::create_directories(ClientResources() / "Storage");
  for (const char* name : {"prod_1", "prod_1_version"})
    fs::copy_file(fs::path(BALANCE_STORE_DIR) / name, ClientResources() / "Storage" / name, fs::copy_options::overwrite_existing);
  auto sources = StorageBuilder::StoreBuilder::ReadFolder(BALANCE_SOURCES).Description;
  sources["version"] = shipped + 1;
  sources["tables"]["GlobalConfigGSI"]["rows"][0]["values"]["BadConnectionResponseTime"] = 9.5;
  auto& hints = sources["tables"]["WellDoneTextGSI"]["rows"];
  ASSERT_EQ(hints[0]["key"], "1,1");
  hints.erase(hints.begin());
  StorageBuilder::StoreBuilder::Write(StorageBuilder::StoreBuilder::Build(sources), ServerResources(), "prod", 1);
  // The set-up's server gives way first: a data folder serves one server.
  api_.reset();
  server_.reset();
  StartServer({"--earlier-store", (fs::path(BALANCE_STORE_DIR) / "prod_1").string()});
  storage_ = std::make_shared<Storage::StorageInitializer>(
      "prod", 1, std::make_shared<Storage::StorageLogger>(Orvendal::Logger::LogLevel::None, nullptr));
  storage_->Initialize("EN");
  ASSERT_EQ(storage_->StorageContext()->BranchVersion(), shipped);
  const Common::Base::Types::Structs::WellDoneTextIdIndex gone{1, 1};
  ASSERT_TRUE(Common::Storage::GridStorageItems::WellDoneTextGSI::Instance()->ContainsInnerKey(gone));

  Start(false, true);
  const auto config = project_->facade->GlobalConfig();
  PumpUntil([&] { return Called("OnGameEntered"); });
  EXPECT_TRUE(Called("Real SetupAsync updated " + std::to_string(shipped + 1)));
  EXPECT_EQ(storage_->StorageContext()->BranchVersion(), shipped + 1);
  EXPECT_FLOAT_EQ(config->BadConnectionResponseTime(), 9.5f);
  std::shared_ptr<Common::Storage::GridStorageItems::WellDoneTextGRSI> row;
  EXPECT_FALSE(Common::Storage::GridStorageItems::WellDoneTextGSI::Instance()->TryGet(gone, row));
  EXPECT_FLOAT_EQ(Common::Storage::GridStorageItems::WellDoneTextGSI::Instance()->Get(gone)->Duration(), 0);
  EXPECT_EQ(project_->facade->ABTestData->StorageBranchName().Value(), std::optional<std::string>("Main"));
  EXPECT_FALSE(project_->model->FailureLine());
  EXPECT_TRUE(unhandled_.empty());
}

TEST_F(StartupFlowEndToEnd, PurchasesMissingFromTheReplyAreReportedAndTheStartGoesOn) {
  const struct {
    LocalServer::PurchasesInReply purchases;
    const char* error;  // null: none
    bool updated;
  } cases[] = {{LocalServer::PurchasesInReply::Absent, "_allStartupData.PurchasedItems is null", false},
               {LocalServer::PurchasesInReply::Empty, "_allStartupData.PurchasedItems count is 0", true}};
  for (const auto& c : cases) {
    log_->Calls.clear();
    engineLog_->Clear();
    Api().SetPurchases(c.purchases);
    Start();
    PumpUntil([&] { return Called("OnGameEntered"); });
    EXPECT_EQ(Errors(), Strings{c.error});
    EXPECT_EQ(Called("AdvertisementLimitService.UpdateWatchedShopItems 0"), c.updated) << c.error;
  }
}


// The real location load: start-up enters location 1, and after the area
// selector's unlock and move the loading screen switches to location 2,
// releasing what location 1 alone used; a load that checks the level tells
// the server where the player goes.
TEST_F(StartupFlowEndToEnd, TheRealLocationLoadEntersLocationOneAndSwitchesAreasBehindTheLoadingScreen) {
  namespace ll = game::services::location_loading;
  using platform::engine::SceneManager;
  // The developer operations open area 2.
  api_.reset();
  server_.reset();
  StartServer({"--developer"}, false);
  UseShippedLocations();
  Start(false, true, true);
  PumpUntil([&] { return gs::IProgressStateExtension::Completed(*project_->data->TotalProgress()); });
  auto& c = project_->container;
  auto strategy = c.Resolve<ll::ILocationLoadingStrategy>();
  auto sprites = c.Resolve<game::services::dynamic_assets::AddressableSpriteFactory>();
  auto player = c.Resolve<PS::PlayerStateModel>();
  ASSERT_EQ(player->CurrentLocation(), 1);
  EXPECT_TRUE(Called("Play offered"));
  EXPECT_TRUE(strategy->SceneLoaded());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "location_1");
  EXPECT_TRUE(sprites->TryGetHandle("location_1LureTextures.spriteatlas"));
  EXPECT_TRUE(sprites->TryGetHandle("CategoryIcons.spriteatlas"));
  EXPECT_FALSE(project_->model->FailureLine()) << project_->model->FailureLine().value_or("") << "\n"
                                               << ::testing::PrintToString(Errors());

  auto locations = c.Resolve<net::LocationNetworkOperations>();
  Await(locations->ForceUnlockLocation(2));
  Await(locations->ChangeLocation(2));
  ASSERT_EQ(player->CurrentLocation(), 2);

  int scenesLoaded = 0;
  auto subscription = strategy->OnSceneLoaded().Add([&] { ++scenesLoaded; });
  auto loader = c.Resolve<ll::IScreenLocationLoaderStrategy>();
  bool completed = false;
  Strings shown;
  ASSERT_TRUE(loader->LoadLevel(2, [&] { completed = true; }, false));
  PumpUntil([&] {
    const std::string label = project_->view->ProgressLabel();
    const std::string name = label.substr(0, label.find('\n'));
    if (project_->view->Visible() && (shown.empty() || shown.back() != name)) shown.push_back(name);
    return completed;
  });
  // The screen named the operation, then its running steps in their order.
  const Strings steps = {"Load Level", "Prepare to load location", "Location loading", "LoadingAudio", "UI Loading",
                         "Creating cards 1/2",       "Creating cards 2/2", "Finalisation"};
  auto next = steps.begin();
  for (const auto& name : shown) {
    next = std::find(next, steps.end(), name);
    ASSERT_NE(next, steps.end()) << name << " in " << testing::PrintToString(shown);
  }
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Location loading"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Finalisation"), shown.end());
  EXPECT_FALSE(project_->view->Visible());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "location_2");
  EXPECT_EQ(scenesLoaded, 1);
  // Location 1's lure cards went; the protected start-up atlas stayed.
  EXPECT_FALSE(sprites->TryGetHandle("location_1LureTextures.spriteatlas"));
  EXPECT_EQ(platform::assets::Addressables::ReferenceCount("location_1LureTextures.spriteatlas"), 0);
  EXPECT_TRUE(sprites->TryGetHandle("location_2LureTextures.spriteatlas"));
  EXPECT_TRUE(sprites->TryGetHandle("CategoryIcons.spriteatlas"));

  const auto changes = [&] {
    const auto codes = Received();
    return std::count(codes.begin(), codes.end(), Code::LocationChange);
  };
  const auto changesBefore = changes();
  completed = false;
  ASSERT_TRUE(loader->LoadLevel(1, [&] { completed = true; }, true));
  // The load does not wait for the reply; the test does, before it ends.
  PumpUntil([&] { return completed && player->CurrentLocation() == 1; });
  EXPECT_EQ(changes(), changesBefore + 1);
  EXPECT_EQ(scenesLoaded, 2);
  EXPECT_TRUE(unhandled_.empty());
}
// The lure cards over the shipped store and the started player's inventory:
// the starting lure is unlocked and equipped, its upgrade is paid in the
// server's delta, and a second one, short of cards, charges nothing.
TEST_F(StartupFlowEndToEnd, TheStartingLureUpgradesOnceAndTheSecondUpgradeIsRefusedUnpaid) {
  namespace fc = game::features::cards;
  namespace loc = game::services::localisation;
  using Item = ::Common::Base::Types::Enums::ItemType;
  UseShippedLocations();
  Start(false, true, true);
  PumpUntil([&] { return Called("OnGameEntered"); });
  auto& c = project_->container;
  const auto facade = project_->facade;
  const auto inventory = project_->inventory;
  const auto itemConsts = c.Resolve<PS::ItemConsts>();
  const auto localisation = std::make_shared<loc::LocalisationDataProvider>(
      itemConsts, std::make_shared<loc::StorageLocalisationProvider>(), facade, std::make_shared<loc::MeasurementProvider>(), facade);
  const auto factory = std::make_shared<fc::LureCardDataFactory>(inventory, facade, localisation, itemConsts);
  const auto upgrades = std::make_shared<fc::CardsUpgradeSystem>(
      std::make_shared<PS::InventoryCurrencyTracker>(inventory),
      std::make_shared<net::LureMenuNetworkOperations>(c.Resolve<net::GameNetwork>()), factory);
  const auto lures = std::make_shared<fc::LureCardsData>();
  const auto system = std::make_shared<fc::LureCardsSystem>(lures, factory, std::make_shared<PS::InventoryCardsTracker>(inventory),
                                                            inventory, project_->appEvents, upgrades, facade, facade);
  Await(system->FetchCards());
  const auto starting = system->GetLureCardById(1);
  EXPECT_EQ(starting->IntLevel, 1);
  EXPECT_TRUE(starting->Equipped);
  EXPECT_EQ(starting->Amount, 10);
  EXPECT_TRUE(upgrades->CanPurchaseUpgrade(*starting));

  // The shipped prices of lure 1's levels 2 and 3.
  const auto soft = [&] { return inventory->GetInventoryAmount(Item::Currency, 1); };
  const auto hard = [&] { return inventory->GetInventoryAmount(Item::Currency, 2); };
  const auto cards = [&] { return inventory->GetInventoryAmount(Item::Card, 1); };
  const int32_t softBefore = soft(), hardBefore = hard();
  int failures = 0;
  int announced = 0;
  auto subscription = upgrades->OnCardLureUpgraded.Add([&](const PS::LureCardPtr&) { ++announced; });
  const auto upgraded = Await(upgrades->UpgradeLureCard(starting, [&] { ++failures; }));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(upgraded->IntLevel, 2);
  EXPECT_EQ(inventory->GetLureLevel(1), 2);
  EXPECT_EQ(soft(), softBefore - 200);
  EXPECT_EQ(cards(), 0);
  EXPECT_EQ(hard(), hardBefore + 2);
  EXPECT_EQ(upgraded->UpgradeInfo.UpgradeSoftPrice, 300);
  EXPECT_EQ(upgraded->UpgradeInfo.NextLevelProgress, 15);
  EXPECT_EQ(*system->GetLureCardById(1), *upgraded);

  auto gameLog = std::make_shared<CapturingLogWriter>();
  Orvendal::Logger::Log::SetLogger(std::make_shared<Orvendal::Logger::BasicLog>(Orvendal::Logger::LogLevel::All, gameLog));
  const auto refused = Await(upgrades->UpgradeLureCard(upgraded, [&] { ++failures; }));
  Orvendal::Logger::Log::SetLogger(nullptr);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(*refused, *upgraded);
  const auto errors = gameLog->Texts(CapturingLogWriter::Op::Error);
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
    return line.starts_with("[LureMenu] UpgradeLure Fail. Code: CantSpendItem - ");
  })) << testing::PrintToString(errors);
  EXPECT_EQ(soft(), softBefore - 200);
  EXPECT_EQ(hard(), hardBefore + 2);
  EXPECT_EQ(inventory->GetLureLevel(1), 2);
  subscription->Dispose();
  system->Dispose();
  EXPECT_TRUE(unhandled_.empty());
}
TEST_F(StartupFlowEndToEnd, TheStartingRodAndBoostersFollowTheServer) {
  namespace fc = game::features::cards;
  using Type = ::Common::Base::Types::Enums::BoosterTypeEnum;
  Start(false, true);
  PumpUntil([&] { return Called("OnGameEntered"); });
  auto& c = project_->container;

  // The start-up reply's rods reached the rods system.
  const auto rods = c.Resolve<fc::RodCardsSystem>();
  ASSERT_TRUE(rods->Initialised());
  const auto* found = project_->rods->Rods().Find(1);
  ASSERT_NE(found, nullptr);
  const PS::RodCardData& rod = **found;
  EXPECT_FALSE(rod.ItemLocked);
  EXPECT_EQ((std::vector<int32_t>{rod.PoleLevel, rod.ReelLevel, rod.HandleLevel, rod.LineLevel}),
            (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(rod.EquippedLocationsId, (PS::LocationIdSet{1, 2}));
  EXPECT_TRUE(rod.Equipped);
  EXPECT_NO_THROW(Await(rods->EquipRodAsync(1)));
  EXPECT_TRUE(project_->rods->Rods().Find(1)->get()->Equipped);

  // And the boosters: two of Weight, Chance and Speed, switched by the server.
  const auto boosters = c.Resolve<fc::BoostersService>();
  std::vector<int32_t> amounts;
  for (const auto& [type, record] : boosters->Boosters()) amounts.push_back(record->Amount());
  EXPECT_EQ(amounts, (std::vector<int32_t>{2, 2, 2, 0, 0}));
  const auto weight = boosters->GetBoosterIdByType(Type::Weight);
  Await(boosters->ActivateBoosterAsync(weight));
  EXPECT_TRUE(boosters->CheckBoosterActivated(Type::Weight));
  Await(boosters->DeactivateBoosterAsync(weight));
  EXPECT_FALSE(boosters->CheckBoosterActivated(Type::Weight));
  // Refused without a sonar on, which counts as done.
  EXPECT_NO_THROW(Await(boosters->RadarCancelFishing()));
  EXPECT_NE(Session().State, gs::GameSessionState::Failed) << "nothing invalidated the session";
  EXPECT_TRUE(unhandled_.empty());
}

}  // namespace
}  // namespace EndToEnd
