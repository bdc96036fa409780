// The start-up fixture's construction: the project container of one start
// with its models, and what the tests read of its call log and state.
#include "tests/startup_flow_fixture.h"

#include <algorithm>
#include <fstream>

#include "game/networking/bad_connection_view_entry.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/environment_controller.h"
#include "game/networking/local_user_data.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/user_inventory.h"
#include "game/startup/all_startup_data.h"
// Where the constructions of the models bound here are declared: a binding
// that does not see them would be another binder of the same class.
#include "game/startup/bindings/networking_bindings.h"
#include "game/startup/game_session.h"
#include "game/startup/hard_reloading_system.h"
#include "game/startup/loading_screen.h"
#include "game/startup/startup_flow_model.h"
#include "game/startup/startup_strategy.h"
#include "game/startup/testing/recording_screens.h"
#include "game/ui/view_entry_systems.h"
#include "platform/async/cancellation.h"
#include "platform/async/error_sink.h"
#include "platform/storage/memory_protected_store.h"
#include "tests/player_inventory.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace si = game::stand_ins;
namespace sb = game::services::balancing;
namespace gs = game::startup;
namespace PS = game::player_state;

// Gives the auth model a fixed version, the same at every start.
class StartupServerVersion final : public net::IVersioningService {
 public:
  std::string ServerOrientedVersion() const override { return "1.0.0.0"; }
};

// Fills the reset dependency of the user data sync with calls that do nothing.
class StartupNoUserStateReset final : public net::IUserStateReset {
 public:
  void ResetDuelState() override {}
  void ResetStarsTutorial() override {}
};

// The start-up data fetch of the record, the request left out: the record
// stays not valid although the step succeeds.
class SkippedStartupFetch final : public gs::IFetchAllStartupDataModel {
 public:
  explicit SkippedStartupFetch(std::shared_ptr<gs::IFetchAllStartupDataModel> inner) : inner_(std::move(inner)) {}
  // Storage calls still reach the real model; only the fetch is cut out.
  void SetStorageBranch(int32_t id, const std::string& name) override { inner_->SetStorageBranch(id, name); }
  void InitializeStorage() override { inner_->InitializeStorage(); }
  // Reports success without sending anything, so the flow goes on to the storage sync, which then
  // stops on the record that is not valid.
  platform::async::Task<> FetchAllData() override { return platform::async::Task<>::CompletedTask(); }

 private:
  std::shared_ptr<gs::IFetchAllStartupDataModel> inner_;
};

// Returns the key itself as the text, so what is shown does not depend on a language.
class StartupPlainTexts final : public game::networking::ILocalisationDataProvider {
 public:
  std::string GetTutorialText(const std::string& key) const override { return key; }
  std::string GetLocalisedKey(const std::string& key) const override { return key; }
};

// What a reload does to the hand-made project container: it records the
// scene load, and the test makes the next container as that scene would.
class StartupRecordedReloadPort final : public gs::IHardReloadPort {
 public:
  // The record is shared with the fixture, so a test can read it after this port and its project
  // are gone.
  explicit StartupRecordedReloadPort(std::shared_ptr<StartupReloads> reloads) : reloads_(std::move(reloads)) {}
  // Only counted: the container is really dropped by the next Start or by TearDown.
  void DisposeProjectContext() override { ++reloads_->Disposed; }
  void DestroyDetachedObjects() override {}
  // Completes at once with no scene loaded; the address is what the tests compare.
  platform::async::Task<> LoadSceneSingle(const std::string& address, int) override {
    reloads_->Loaded.push_back(address);
    return platform::async::Task<>::CompletedTask();
  }

 private:
  std::shared_ptr<StartupReloads> reloads_;
};

class StartupStrategyFactory final : public gs::IStartupStrategyFactory {
 public:
  // Holds the container by reference, so the factory must not be used after the Project that owns
  // the container.
  explicit StartupStrategyFactory(platform::di::DiContainer& container) : container_(container) {}
  // The strategy is built from the container when the flow asks for it, so the bindings it needs
  // must be in place by then. Start makes them all before it creates the flow model.
  std::shared_ptr<gs::IStartupStrategy> Create() override { return container_.Instantiate<gs::AsyncLoadStartup>(); }

 private:
  platform::di::DiContainer& container_;
};

}  // namespace

// Hands out a type private to this file through its interface, so other files can use it.
std::shared_ptr<game::networking::ILocalisationDataProvider> StartupKeyTexts() { return std::make_shared<StartupPlainTexts>(); }

// Makes only the data objects that several models share; Start fills the container and creates the
// models around them.
StartupFlowEndToEnd::Project::Project()
    : appEvents(std::make_shared<gs::AppEventsData>()),
      data(std::make_shared<gs::StartupFlowData>()),
      session(std::make_shared<gs::GameSessionData>()),
      buttons(std::make_shared<game::ui::StartButtonsViewEntryData>()),
      loader(std::make_shared<game::ui::LoaderViewEntryData>()),
      view(std::make_shared<gs::LoadingViewController>()) {}
StartupFlowEndToEnd::Project::~Project() = default;

// What is made here belongs to the fixture and not to a Project, so it lives through a restart:
// the call log, the stored secrets, the network state and the reload record carry over from one
// Start to the next.
StartupFlowEndToEnd::StartupFlowEndToEnd()
    : log_(std::make_shared<si::CallLog>()),
      secure_(std::make_shared<platform::storage::MemoryProtectedStore>()),
      balancing_(std::make_shared<PS::testing::FakeGameBalancingProvider>()),
      networkState_([] {
        auto state = std::make_shared<net::NetworkStateObserverData>();
        // The base step keeps waiting while the last ping is -1, so a good value is set beforehand
        // and the start does not stall. Tests that need another value set their own.
        state->SetLastPingDuration(2);
        return state;
      }()),
      appLifetime_(std::make_shared<platform::async::CancellationTokenSource>()),
      reloadPort_(std::make_shared<StartupReloads>()) {}
StartupFlowEndToEnd::~StartupFlowEndToEnd() = default;

void StartupFlowEndToEnd::SetUp() {
  EndToEndTest::SetUp();
  // Collects errors that reach the sink, so a test can expect that there were none. The handler
  // captures this fixture, which is why TearDown has to remove it.
  platform::async::SetErrorSink([this](const std::exception_ptr& error) { unhandled_.push_back(error); });
  fs::create_directories(ClientResources() / "AssetCatalog");
  // A valid catalogue with no entries.
  std::ofstream(ClientResources() / "AssetCatalog" / "catalog.json") << R"({"entries": []})";
  // The shipped store: its tables name the ids the reply carries.
  StartServer({}, false);
  // The client holds no store of its own: the reply carries all of it.
  platform::engine::ApplicationPaths::SetResourcesPath(ClientResources());
  // The paths are set before the storage is created and initialised, so what it looks up through
  // them belongs to this test.
  platform::engine::ApplicationPaths::SetPersistentDataPath(ClientData());
  // Created once and used by every Start of the test.
  storage_ = std::make_shared<Storage::StorageInitializer>(
      "prod", 1, std::make_shared<Storage::StorageLogger>(Orvendal::Logger::LogLevel::None, nullptr));
  storage_->Initialize("EN");
}

void StartupFlowEndToEnd::TearDown() {
  // Calls still held by the log are let go first, so that a test which ended while holding one
  // leaves nothing waiting. The project follows, then two frames run what is left while the error
  // sink is still in place.
  log_->AbandonHeld();
  project_.reset();
  engine_.Step(2);
  platform::async::SetErrorSink({});
  EndToEndTest::TearDown();
}

// Builds a new project container as a fresh launch would, over the fixture's lasting preferences,
// storage and server. skipFetch leaves the start-up request out, and the other two flags bind real
// balancing with rods, and real locations. It may be called again in one test: the failed start-up
// test does so to follow the reload.
void StartupFlowEndToEnd::Start(bool skipFetch, bool realBalancing, bool realLocations) {
  // The old project goes before the new one is made, and one frame runs in between for work it
  // left queued.
  project_.reset();
  engine_.Step(1);
  project_ = std::make_unique<Project>();
  Project& p = *project_;
  auto& c = p.container;
  // Built over the fixture's own stores, so what one start saves is there for the next.
  auto localPreferences = std::make_shared<net::LocalPreferences>(preferences_, secure_);
  session_ = std::make_shared<net::ProtocolSession>("en", std::make_shared<Orvendal::Exapmle::Networking::MainThreadRunner>(),
                                                    localPreferences);
  auto network = Network();
  auto user = std::make_shared<net::LocalUserData>(localPreferences);
  // One session object goes to the request handling, the fetch and the sync. It writes to
  // p.session, which Session() reads, so a failure from any of them shows there.
  auto gameSession = std::make_shared<gs::GameSessionSystem>(p.session);
  auto viewEntry = std::make_shared<net::BadConnectionViewEntryData>();
  auto popups = std::make_shared<net::NetworkingErrorHandlingService>(
      std::make_shared<net::testing::FixedLocalisation>(), std::make_shared<net::BadConnectionViewEntrySystem>(viewEntry), viewEntry);
  auto provider = std::make_shared<net::CustomRequestResultHandlerProvider>(network, popups, gameSession);

  // The same record goes to the fetch model and into the container, so the steps read what the
  // fetch filled.
  auto record = std::make_shared<gs::AllStartupData>();
  std::shared_ptr<gs::IFetchAllStartupDataModel> fetch = std::make_shared<gs::FetchAllStartupDataModel>(
      std::make_shared<gs::NetworkingStartupHandler>(storage_->StorageContext(), network), record, gameSession, storage_);
  // Wrapped before the auth model and the container receive it, so both get the skipping version.
  if (skipFetch) fetch = std::make_shared<SkippedStartupFetch>(fetch);
  auto auth = std::make_shared<net::UserAuthModel>(std::make_shared<StartupServerVersion>(), user, fetch,
                                                   std::make_shared<net::NetworkingAuthHandler>(operations_, provider),
                                                   std::make_shared<net::UserDataCleanUpSystem>(user));
  // The sync, the player state and the area rewards share this inventory, so a change made by one
  // is seen by the others.
  auto inventory = MakeInventory(binding_, balancing_, p.appEvents, engine_);
  p.inventory = inventory;
  BindBoosters(c, inventory, network, p.appEvents, gameSession);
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
      std::make_shared<net::NetworkingUserOperationsHandler>(network), inventory, user, std::make_shared<StartupNoUserStateReset>(),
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

  // Shares the session data with the handlers above, so it can react to a failure they report; its
  // port only records the reload.
  p.reloading = std::make_shared<gs::HardReloadingSystem>(provider, appLifetime_, p.session,
                                                          std::make_shared<StartupRecordedReloadPort>(reloadPort_));
  p.model = std::make_shared<gs::StartupFlowModel>(
      p.data, player, p.appEvents, std::make_shared<StartupStrategyFactory>(c), p.screens,
      p.screens->Layer, std::make_shared<game::ui::StartButtonsViewEntrySystem>(p.buttons),
      std::make_shared<game::ui::LoaderViewEntrySystem>(p.loader));
  p.view->Setup(std::make_shared<StartupPlainTexts>(), auth, user);
  p.presenter = std::make_shared<gs::LoadingViewPresenter>(p.data, user, p.view, std::make_shared<StartupPlainTexts>(), p.model,
                                                           p.loader, p.buttons);
  // Attached before Start returns, so milestones reached in the frames a test pumps afterwards are
  // in the log.
  Milestones(p);
}

void StartupFlowEndToEnd::Milestones(Project& p) {
  const std::pair<const char*, Quellbay::Utils::Tracking::SmartOneShotAction*> milestones[] = {
      {"OnAssetCatalogInited", &p.appEvents->OnAssetCatalogInited}, {"OnAuthorized", &p.appEvents->OnAuthorized},
      {"OnStorageSynced", &p.appEvents->OnStorageSynced},           {"OnInventorySynced", &p.appEvents->OnInventorySynced},
      {"OnBaseDataGot", &p.appEvents->OnBaseDataGot},               {"OnAdditionalDataGot", &p.appEvents->OnAdditionalDataGot},
      {"OnGameEntered", &p.appEvents->OnGameEntered},               {"OnFinishStartupFlow", &p.appEvents->OnFinishStartupFlow}};
  // The handler owns a copy of the name and a share of the log, so it needs neither the local
  // table nor the fixture once this method returns.
  for (const auto& [name, milestone] : milestones) milestone->Action += [log = log_, name = std::string(name)] { log->Record(name); };
  // Written for each state with the button enabled, so the entry may repeat; At gives the first
  // one. Keeping the subscription in a member means the next Start replaces it.
  buttonsSubscription_ = p.buttons->State().Subscribe([log = log_](const game::ui::StartButtonsViewEntryState& state) {
    if (state.PlayButtonEnabled) log->Record("Play offered");
  });
}

void StartupFlowEndToEnd::PumpUntil(const std::function<bool()>& done) { ASSERT_TRUE(TestNet::PumpFrames(engine_, done)); }

// The position of the first such call, or the size of the log when there is none. A missing call
// therefore counts as later than all others: At(a) < At(b) fails when a is missing, but b has to
// be known to have happened.
size_t StartupFlowEndToEnd::At(const std::string& call) const {
  return std::find(log_->Calls.begin(), log_->Calls.end(), call) - log_->Calls.begin();
}

// The error lines without their two leading fields, so tests can compare whole messages.
StartupFlowEndToEnd::Strings StartupFlowEndToEnd::Errors() const {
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

// For calls whose ending varies, such as a count after the name. A missing call gives the size of
// the log, as in At.
size_t StartupFlowEndToEnd::AtPrefix(const std::string& prefix) const {
  return std::find_if(log_->Calls.begin(), log_->Calls.end(), [&](const std::string& call) { return call.starts_with(prefix); }) -
         log_->Calls.begin();
}

// Picks milestones by their "On" prefix and keeps their order, so a recorded call of another kind
// must not begin with it. "Play offered" is left out this way.
StartupFlowEndToEnd::Strings StartupFlowEndToEnd::Milestones() const {
  Strings milestones;
  for (const std::string& call : log_->Calls)
    if (call.starts_with("On")) milestones.push_back(call);
  return milestones;
}

// Null when no step of that name is listed. The result is the live state, so a test can hold it
// and watch it change over later frames.
gs::ProgressStatePtr StartupFlowEndToEnd::StepProgress(std::string_view step) const {
  for (const auto& entry : project_->data->StartupSubOperations())
    if (entry->ProgressState()->OperationName() == std::string(step)) return entry->ProgressState();
  return nullptr;
}

// A snapshot: call it again to see a later state.
gs::GameSession StartupFlowEndToEnd::Session() const { return project_->session->CurrentSession().Value(); }

// Covers the server's whole run, not just the last Start: after a failed start and a good one it
// holds Authenticate and Startup twice.
std::vector<StartupFlowEndToEnd::Code> StartupFlowEndToEnd::Received() { return Api().Received(); }

}  // namespace EndToEnd
