#pragma once
// The developer operations of the application: fish and power overrides for
// the next rounds, tutorial and area shortcuts, live-event and chest
// shortcuts through the server's debug operations, storage-branch and
// asset-server switches, crash tests, diagnostics printouts, and the start
// and stop of the benchmark player. Each reports what it did as a log line,
// most of them beginning "Roger that!". The console registration and the two
// per-round hooks are empty, so the stored overrides change no round; the
// performance overlay starts and stops the benchmark, which sets the fish
// overrides. Operations that ask the server complete once it has answered:
// their line follows a success, an error line with the result code a
// refusal. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/fishing/states/fishing_cheat_hooks.h"
#include "game/services/performance/performance_manager_hud.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"

namespace game::player_state {
class FishingStateModel;
class UserInventory;
}  // namespace game::player_state
namespace game::services::location_loading {
class IScreenLocationLoaderStrategy;
class LocationSceneProvider;
}  // namespace game::services::location_loading
namespace game::services::performance {
class QualityManager;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::fishing {
class UnsuccessfulFishingSettings;
}
namespace game::features::chests {
class IChestsNetworkHandler;
}
namespace game::features::quest_events {
class IQuestEventsSystemData;
class IQuestEventsNetworkHandler;
}  // namespace game::features::quest_events
namespace game::features::championship {
class ChampionshipDebugSystem;
}
namespace game::networking {
class INetworkStateObserverData;
class ITutorialNetworkHandler;
class LocalPreferences;
class LocationNetworkOperations;
class NetworkStateObserverDataLogger;
}  // namespace game::networking
namespace platform::sdk {
class IInAppMessageReceiver;
}

namespace game::dev_tools {

class BenchmarkUserAi;

class FishingCheats final : public services::performance::IBenchmarkCheats,
                            public fishing::IFishCheatsHook,
                            public fishing::IPowerCheatsHook,
                            public std::enable_shared_from_this<FishingCheats> {
 public:
  static constexpr std::string_view LogPrefix = "[FishingCheats]";
  using BenchmarkFactory = platform::di::IFactory<BenchmarkUserAi>;
  using Dependencies =
      platform::di::Deps<player_state::FishingStateModel, services::location_loading::IScreenLocationLoaderStrategy,
                         services::performance::QualityManager, BenchmarkFactory, fishing::UnsuccessfulFishingSettings,
                         features::chests::IChestsNetworkHandler, player_state::UserInventory,
                         services::balancing::GameBalancingProvider, services::location_loading::LocationSceneProvider,
                         networking::ITutorialNetworkHandler, networking::LocationNetworkOperations,
                         networking::INetworkStateObserverData, features::quest_events::IQuestEventsSystemData,
                         features::quest_events::IQuestEventsNetworkHandler, platform::sdk::IInAppMessageReceiver,
                         features::championship::ChampionshipDebugSystem, networking::LocalPreferences>;
  using Interfaces = platform::di::Contracts<services::performance::IBenchmarkCheats, fishing::IFishCheatsHook,
                                             fishing::IPowerCheatsHook>;

  struct Collaborators {
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel;
    std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> locationLoader;
    std::shared_ptr<services::performance::QualityManager> qualityManager;
    std::shared_ptr<BenchmarkFactory> benchmarkFactory;
    std::shared_ptr<fishing::UnsuccessfulFishingSettings> unsuccessfulFishingSettings;
    std::shared_ptr<features::chests::IChestsNetworkHandler> chestsNetworkHandler;
    std::shared_ptr<player_state::UserInventory> userInventory;
    std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider;
    std::shared_ptr<services::location_loading::LocationSceneProvider> locationSceneProvider;
    std::shared_ptr<networking::ITutorialNetworkHandler> tutorialNetworkHandler;
    std::shared_ptr<networking::LocationNetworkOperations> locationNetworkOperations;
    std::shared_ptr<networking::INetworkStateObserverData> networkStateObserverData;
    std::shared_ptr<features::quest_events::IQuestEventsSystemData> questEventsSystemData;
    std::shared_ptr<features::quest_events::IQuestEventsNetworkHandler> questEventsNetworkHandler;
    std::shared_ptr<platform::sdk::IInAppMessageReceiver> inAppMessageReceiver;
    std::shared_ptr<features::championship::ChampionshipDebugSystem> championshipDebugSystem;
    std::shared_ptr<networking::LocalPreferences> localPreferences;
  };

  explicit FishingCheats(Collaborators collaborators);
  template <class... A>
    requires(sizeof...(A) == 17)
  explicit FishingCheats(A... a) : FishingCheats(Collaborators{std::move(a)...}) {}
  ~FishingCheats() override;

  // Registers nothing: no console command reaches these operations.
  void AddCheatsToConsole();

  // Overrides and round settings.
  void SetFishId(int16_t fishId);
  void SetFishWeight(int32_t weight);
  void SetFishHealth(int32_t health);
  void SetFishMinWeight(bool value);
  void DisableFishCheats();
  void CheatPowerEnable(bool enable);
  // Clamped to 0..1.
  void SetPowerMove(float power);
  // Raised to 0 when negative.
  void SetGiveUpTime(float time);
  void SetGraphicsLevel(int32_t value);
  void ApplyFishCheats() override {}
  void ApplyPowerCheats() override {}
  void ApplyFishHealth(float health);
  void ApplyFishWeight(float weight);

  // The benchmark player.
  bool BenchmarkAvailable() const override { return _benchmarkUserAi != nullptr; }
  void StartBenchmark() override;
  void StopBenchmark() override;

  // Tutorial and player state; the inventory setters change the local
  // counts until the next state delta.
  platform::async::Task<> CompleteTutorial();
  void SetTutorialStateData(int32_t completedStep, int32_t completedFishing, int32_t completeDuels);
  void SetTutorStep(int32_t step);
  void SetLureMenuState(bool value);
  void PrintTutorialBalancing();
  // Every local preference, the stored session and device data included.
  void CreateNewUser();

  // Areas, assets and storage.
  void LoadLocation(int32_t locationId);
  void AddCheatLocationOverride(int32_t id, const std::string& sceneName);
  void RemoveLocationOverrides();
  platform::async::Task<> ForceUnlockLocation(int32_t locationId);
  // Only an https address, or http on a loopback host, is stored; the asset
  // system reads it at its next start.
  void SetAssetCatalogUrl(const std::string& url);
  void SetStorageBranchTag(const std::string& branchTag);
  void ResetStorageBranchTag();
  platform::async::Task<> GenerateChest(int32_t chestId);
  void ShowChestReward(int32_t config);

  // Live events.
  void StartQuestEvent(int32_t id);
  // Every quest of the running event's chapter, one after another; an index
  // no chapter has fails the task with nothing completed.
  platform::async::Task<> CompleteQuest(uint8_t chapterId);
  platform::async::Task<> CompleteQuest(uint8_t chapterId, uint8_t questId);
  platform::async::Task<> CompleteQuestEvent();
  void StartChampionship(uint8_t id);
  void FinishChampionship(uint8_t id);
  void SetChampionshipPlayerPoints(uint8_t id, int16_t fishId, int32_t points);
  void ClaimChampionshipReward();
  void LogCurrentChampionship();
  void SetForcedEvent(int32_t id);

  // Diagnostics.
  void SetStacktraceLevel(int32_t level);
  void LogNetworkStateObserving(bool isActive);
  // Both print the value masked: it belongs to the device.
  platform::async::Task<> PrintInstallationsInfo();
  platform::async::Task<> ShowMessagingToken();
  void ShowDebugInspector();
  void Crash(int32_t crashVariant);

  // What the overrides hold now.
  struct Overrides {
    int16_t SetFishId = 0;
    int32_t SetFishWeight = 0;
    int32_t SetFishHealth = 0;
    bool ApplyFishCheats = false;
    bool ApplyFishId = false;
    bool ApplyFishHealth = false;
    bool ApplyFishWeight = false;
    bool ApplyFishMinWeight = false;
    bool ApplyPowerMove = false;
    float FishPower = 0;
    bool operator==(const Overrides&) const = default;
  };
  const Overrides& StoredOverrides() const { return _overrides; }
  const std::shared_ptr<BenchmarkUserAi>& Benchmark() const { return _benchmarkUserAi; }

 private:
  // The error line of a server operation that failed.
  static void LogFailure(std::string_view operation, const std::exception_ptr& error);

  Collaborators _c;
  Overrides _overrides;
  std::shared_ptr<BenchmarkUserAi> _benchmarkUserAi;
  std::shared_ptr<networking::NetworkStateObserverDataLogger> _networkStateLogger;
};

// Whether the asset server may be switched to `url`: an https address with a
// host, or an http one whose host is the loopback interface.
bool IsAcceptedAssetCatalogUrl(std::string_view url);

}  // namespace game::dev_tools
