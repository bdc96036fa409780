/*
 * Runs the life of a simulated application for configurator tests. SetUp prepares what outlasts a
 * restart (balance rows, preferences, coroutine host) and then calls Restart, which rebuilds the
 * event sources, puts them in a new container through Bind and starts recording through Watch. A
 * test then builds a configurator, raises events on the rig's fields and reads the resulting lines
 * with Take. The fields and the container share the same instances, so an event raised on a field
 * reaches a configurator listening to it.
 */
#include "game/analytics/tests/configurator_rig.h"

#include <utility>

#include "game/analytics/app_loading/app_loading_analytics_configurator.h"
#include "game/analytics/application/analytics_service_configurator.h"
#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/analytics/tests/configurator_rig_fakes.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/networking/api_protocol.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/fake_chest_reward_model.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/performance/performance_monitor.h"
#include "game/services/performance/performance_monitor_settings.h"
#include "game/services/performance/quality_manager.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"

namespace game::analytics::configurator_testing {

// Members initialise in the order the class declares them, whatever this list says. clock is
// declared before scopedClock_, so it already exists when the scoped clock takes it.
ConfiguratorRig::ConfiguratorRig()
    : clock(std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 3, 10, 9, 0, 0))),
      preferences(std::make_shared<platform::storage::MemoryPreferences>()),
      logWriter(Orvendal::Logger::CapturingLogWriter::InstallGlobal()),
      scopedClock_(std::make_unique<platform::ScopedDeviceClock>(clock)),
      playerState_(std::make_unique<RigPlayerState>()) {}

// Undoes the constructor's InstallGlobal while logWriter is still alive, since members are
// destroyed after this body. It is defined here because playerState_ and scopedClock_ point to
// types the header only forward-declares, and unique_ptr needs them complete to delete them.
ConfiguratorRig::~ConfiguratorRig() { Orvendal::Logger::Log::SetLogger(nullptr); }

void ConfiguratorRig::SetUp() {
  BalancingTest::SetUp();
  using services::balancing::testing::Rows;
  // Level 7's rewards; a duel reward every three wins, chest 1.
  Load({{"UserLevelProgressionGSI",
         Rows({{"7",
                {{"ExperienceForNextLevel", 1500},
                 {"Rewards", {"Currency,1,100", "Currency,2,5", "Boosters,2,1", "Currency,1,50"}}}}})},
        {"DuelAccumulativeRewardConfigGSI", Rows({{"1", {{"Step", 3}}}})},
        {"DuelAccumulativeRewardGSI", Rows({{"1", {{"ChestId", 1}}}})},
        {"ChestGSI", Rows({{"1", {{"Name", {{"EN", "Silver Chest"}}}}}})}});
  // Set once per test, before Restart, because Bind hands this same pointer to each new container.
  balancing = Facade();
  platform::storage::PreferencesHolder::Install(preferences);
  // Must exist before Restart, which passes it to the performance monitor.
  host_ = std::make_shared<Quellbay::Utils::CoroutineManager>();
  Restart();
}

void ConfiguratorRig::TearDown() {
  DestroyConfigurators();
  container_.reset();
  BalancingTest::TearDown();
}

// The configurators go first, while the services and bus they were built on are still in place.
// Clearing the subscriptions and lines then makes the new run start with an empty record. The
// player state, preferences, clock and balancing facade are kept, so what a test changed there
// carries over.
void ConfiguratorRig::Restart() {
  DestroyConfigurators();
  watches_.clear();
  lines_.clear();
  auto& state = *playerState_;
  appEvents = std::make_shared<startup::AppEventsData>();
  auto itemConsts = std::make_shared<ps::ItemConsts>(appEvents, state.balancing);
  // The main thread runner is passed as an aliasing shared_ptr with an empty owner, so releasing
  // it never deletes an object that belongs to engine. The inventory therefore relies on engine
  // living longer, which the declaration order in the class gives.
  inventory = std::make_shared<ps::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), state.balancing,
      std::make_shared<ps::CustomFishValidator>(itemConsts), appEvents,
      std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  duelState = std::make_shared<ps::DuelStateModel>(std::make_shared<ps::testing::FakeDuelParticipantModel>(1),
                                                   std::make_shared<ps::testing::FakeDuelParticipantModel>(2),
                                                   std::make_shared<ps::testing::FakeGameRulesBalancing>());
  // The services are made only to raise their events.
  duels = std::make_shared<features::duels::DuelManager>(duelState, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  chests = std::make_shared<features::chests::ChestsService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  chestRewards = std::make_shared<ps::testing::FakeChestRewardModel>();
  upgrades = std::make_shared<RigUpgrades>();
  shop = std::make_shared<RigShop>();
  // The quality services follow a hub of their own, synced at once, so that
  // the average frame rate can be read and Play starts no tracking.
  auto qualityEvents = std::make_shared<startup::AppEventsData>();
  performance = std::make_shared<services::performance::PerformanceMonitor>(
      host_, std::make_shared<services::performance::PerformanceMonitorSettings>(),
      std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(), qualityEvents);
  quality = std::make_shared<services::performance::QualityManager>(
      performance, std::make_shared<services::performance::RenderPipelineAssetGroup>(), qualityEvents);
  // Raised on the private hub once both services have received it. appEvents is not triggered
  // here, so the test decides when the application's own storage sync happens.
  qualityEvents->OnStorageSynced.Trigger();
  locationLoading = std::make_shared<RigLocationLoading>();
  screenFlow = std::make_shared<PlayerScreenFlowManager>();
  bus_ = std::make_shared<platform::di::SignalBus>();

  // Bind needs the bus and services assigned above. Watch subscribes before Restart returns, so
  // models fired while a configurator is being constructed are recorded too.
  Bind();
  Watch();
}

// Resetting an empty pointer does nothing, so this works on the first Restart and after only one
// configurator was built. References returned by the Build methods must not be used afterwards.
void ConfiguratorRig::DestroyConfigurators() {
  application_.reset();
  appLoading_.reset();
}

// Raises the event only; the sceneLoaded flag keeps its value.
void ConfiguratorRig::SceneLoaded() { locationLoading->loaded(); }
void ConfiguratorRig::SceneUnloading() { appEvents->TriggerLocationSceneUnloadingStart(); }

// Leaves lines_ empty, so a second call with nothing fired in between returns an empty list.
Lines ConfiguratorRig::Take() { return std::exchange(lines_, {}); }

}  // namespace game::analytics::configurator_testing
