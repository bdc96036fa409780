#pragma once
// What the start-up and application configurators run against in tests: a
// balance store of a few rows, an inventory fed by server deltas, the
// player-state sources the event factories read, the event sources as the
// real services (built with only what raising their events needs), the
// application bus with every model the two configurators fire written down
// as a short line in firing order, preferences kept in memory across
// "restarts", and the device clock set by the test. Compiled once here.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/balancing/testing/balancing_fixture.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/frame_driver.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"

namespace platform {
class FakeDeviceClock;
class ScopedDeviceClock;
}  // namespace platform
namespace platform::di {
class DiContainer;
class SignalBus;
}  // namespace platform::di
namespace platform::storage {
class MemoryPreferences;
}
namespace game::startup {
class AppEventsData;
}
namespace game::player_state {
class DuelStateModel;
class ICardsUpgradeSystem;
class UserInventory;
}  // namespace game::player_state
namespace game::fishing {
class IShopService;
}
namespace game::player_state::testing {
class FakeChestRewardModel;
}
namespace game::features::chests {
class ChestsService;
}
namespace game::features::duels {
class DuelManager;
}
namespace game::services::performance {
class PerformanceMonitor;
class QualityManager;
}  // namespace game::services::performance
namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::analytics {
class AnalyticsServiceConfigurator;
class AppLoadingAnalyticsConfigurator;
class PlayerScreenFlowManager;
}  // namespace game::analytics

namespace game::analytics::configurator_testing {

using Lines = std::vector<std::string>;

class RigLocationLoading;
struct RigPlayerState;

class ConfiguratorRig : public services::balancing::testing::BalancingTest {
 protected:
  ConfiguratorRig();
  ~ConfiguratorRig() override;
  void SetUp() override;
  void TearDown() override;

  // A new application: a new container with a new lifecycle hub, new
  // services and a new bus, over the same preferences and clock. The
  // configurators are made by BuildApplication / BuildAppLoading.
  void Restart();
  AnalyticsServiceConfigurator& BuildApplication();
  AppLoadingAnalyticsConfigurator& BuildAppLoading();
  // Drops both configurators, as the container's end does.
  void DestroyConfigurators();

  // The end of a location load, and the start of the current scene's unload.
  void SceneLoaded();
  void SceneUnloading();

  // The lines written since the last call, then forgotten.
  Lines Take();

  std::shared_ptr<platform::FakeDeviceClock> clock;
  std::shared_ptr<platform::storage::MemoryPreferences> preferences;
  platform::engine::FrameDriver engine;
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter;

  // Rebuilt by Restart.
  std::shared_ptr<startup::AppEventsData> appEvents;
  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<player_state::DuelStateModel> duelState;
  std::shared_ptr<features::duels::DuelManager> duels;
  std::shared_ptr<features::chests::ChestsService> chests;
  std::shared_ptr<player_state::testing::FakeChestRewardModel> chestRewards;
  std::shared_ptr<player_state::ICardsUpgradeSystem> upgrades;
  std::shared_ptr<fishing::IShopService> shop;
  std::shared_ptr<services::performance::PerformanceMonitor> performance;
  std::shared_ptr<services::performance::QualityManager> quality;
  std::shared_ptr<RigLocationLoading> locationLoading;
  std::shared_ptr<PlayerScreenFlowManager> screenFlow;
  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;

 private:
  void Bind();
  void Watch();

  std::unique_ptr<platform::ScopedDeviceClock> scopedClock_;
  std::unique_ptr<RigPlayerState> playerState_;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host_;
  std::shared_ptr<platform::di::SignalBus> bus_;
  std::shared_ptr<platform::di::DiContainer> container_;
  std::vector<platform::DisposablePtr> watches_;
  Lines lines_;
  std::shared_ptr<AnalyticsServiceConfigurator> application_;
  std::shared_ptr<AppLoadingAnalyticsConfigurator> appLoading_;
};

}  // namespace game::analytics::configurator_testing
