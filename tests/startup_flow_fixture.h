#pragma once
// The start-up flow against the local server: the project container of one
// start as the composition root binds it, the later subsystems' recording
// stand-ins writing one call log. Its construction and bindings are compiled
// in the startup_flow_fixture*.cpp units, each over the headers its bindings
// need, so the test files parse only what they touch.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/networking/game_network_fwd.h"
#include "game/networking/game_session.h"
#include "game/networking/game_session_system.h"
#include "game/networking/network_state_observers.h"
#include "game/stand_ins/call_log.h"
#include "game/startup/startup_flow_data.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/reload_counter.h"
#include "libs/storage/storage_initializer.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"
#include "platform/system/disposable.h"
#include "tests/end_to_end_fixture.h"

namespace game::startup {
class HardReloadingSystem;
class LoadingViewController;
class LoadingViewPresenter;
class StartupFlowModel;
}  // namespace game::startup
namespace game::startup::testing {
class RecordingScreensModel;
}
namespace platform::async {
class CancellationTokenSource;
}
namespace game::features::cards {
class RodCardsData;
}
namespace game::player_state {
class UserInventory;
}
namespace game::player_state::testing {
class FakeGameBalancingProvider;
}
namespace game::networking {
class ICustomRequestResultHandlerProvider;
class ILocalisationDataProvider;
}  // namespace game::networking
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace platform::storage {
class MemoryProtectedStore;
}

namespace EndToEnd {

// What a reload did to the hand-made project container: the port the fixture
// gives the reloading system records the scene load here, and the test makes
// the next container as that scene would.
struct StartupReloads {
  int Disposed = 0;
  std::vector<std::string> Loaded;
};

class StartupFlowEndToEnd : public EndToEndTest {
 protected:
  using Code = ::Common::Protocol::CustomOperationCode;
  using Strings = std::vector<std::string>;

  // One start of the game: what its project container holds.
  struct Project {
    Project();
    ~Project();
    platform::di::DiContainer container{"project"};
    std::shared_ptr<game::startup::AppEventsData> appEvents;
    std::shared_ptr<game::startup::StartupFlowData> data;
    std::shared_ptr<game::networking::GameSessionData> session;
    std::shared_ptr<game::startup::testing::RecordingScreensModel> screens;
    std::shared_ptr<game::ui::StartButtonsViewEntryData> buttons;
    std::shared_ptr<game::ui::LoaderViewEntryData> loader;
    std::shared_ptr<game::startup::LoadingViewController> view;
    std::shared_ptr<game::startup::HardReloadingSystem> reloading;
    std::shared_ptr<game::startup::StartupFlowModel> model;
    std::shared_ptr<game::startup::LoadingViewPresenter> presenter;
    // With the real balancing: its container and facade.
    std::shared_ptr<platform::di::DiContainer> balancing;
    std::shared_ptr<game::services::balancing::GameBalancingProvider> facade;
    // The player's inventory every reply's delta reaches.
    std::shared_ptr<game::player_state::UserInventory> inventory;
    // With the real balancing: the rod cards the rods system fills.
    std::shared_ptr<game::features::cards::RodCardsData> rods;
  };

  StartupFlowEndToEnd();
  ~StartupFlowEndToEnd() override;

  void SetUp() override;
  void TearDown() override;

  // The project container of one start, as the composition root binds it,
  // with the network state the observers would report.
  // `realLocations` (with the real balancing): the real asset factories and
  // location load over the shipped catalogue instead of their recordings.
  void Start(bool skipFetch = false, bool realBalancing = false, bool realLocations = false);
  // The shipped catalogue, and location scenes whose container root starts
  // inactive and whose fishing round enters its initial state a few frames
  // after that container has started.
  void UseShippedLocations();

  void PumpUntil(const std::function<bool()>& done);
  bool Called(const std::string& call) const { return log_->Called(call); }
  // Where `call` first is in the log; the log's end when it is not there.
  size_t At(const std::string& call) const;
  // The game log's error lines, without their time stamps.
  Strings Errors() const;
  size_t AtPrefix(const std::string& prefix) const;
  Strings Milestones() const;
  game::startup::ProgressStatePtr StepProgress(std::string_view step) const;
  game::networking::GameSession Session() const;
  std::vector<Code> Received();

  static constexpr const char* kLocationLoad = "LocationLoadingStrategy.LoadLevelAsync 1 check";

  std::shared_ptr<game::stand_ins::CallLog> log_;
  // The game log goes to the engine log once the protocol libraries are set up.
  platform::engine::ScopedLogCapture engineLog_;
  std::vector<std::exception_ptr> unhandled_;
  std::shared_ptr<platform::storage::MemoryProtectedStore> secure_;
  std::shared_ptr<game::player_state::testing::FakeGameBalancingProvider> balancing_;
  std::shared_ptr<Storage::StorageInitializer> storage_;
  // Reachable, and the observers' value before their first ping.
  std::shared_ptr<game::networking::NetworkStateObserverData> networkState_;
  std::shared_ptr<platform::async::CancellationTokenSource> appLifetime_;
  std::shared_ptr<StartupReloads> reloadPort_;
  platform::DisposablePtr buttonsSubscription_;
  std::unique_ptr<Project> project_;

 private:
  void BindRealBalancing(Project& p, std::shared_ptr<game::networking::IGameSessionSystem> gameSession);
  // The rods system over the facade's rods, its requests through the
  // pipeline, in place of the one that knows no rods.
  void BindRealRods(Project& p, std::shared_ptr<game::networking::ICustomRequestResultHandlerProvider> provider);
  // The location load as the composition root binds it, over the facade,
  // the loading screen and the network of this start.
  void BindRealLocations(Project& p, std::shared_ptr<game::networking::GameNetwork> network);
  // The boosters service over the reply's deltas, its requests over `network`.
  static void BindBoosters(platform::di::DiContainer& c, std::shared_ptr<game::player_state::UserInventory> inventory,
                           std::shared_ptr<game::networking::GameNetwork> network,
                           std::shared_ptr<game::startup::AppEventsData> appEvents,
                           std::shared_ptr<game::networking::IGameSessionSystem> gameSession);
  void BindStandIns(platform::di::DiContainer& c, bool recordedLocations = true);
  // The cards, shop items, collections, championship and daily challenge,
  // each recorded in the call log.
  void BindRecordedFeatures(platform::di::DiContainer& c);
  // The asset preloads, sprites, audio and (`recordedLocations`) location
  // load, each recorded in the call log.
  void BindRecordedAssets(platform::di::DiContainer& c, bool recordedLocations);
  static void BindSteps(platform::di::DiContainer& c);
  // The steps from the audio system's on, in their order after the first nine.
  static void BindLaterSteps(platform::di::DiContainer& c);
  // The milestones and the Play offer, written to the call log as they come.
  void Milestones(Project& p);
};

// The localisation of the start-up: every key is its own text.
std::shared_ptr<game::networking::ILocalisationDataProvider> StartupKeyTexts();

}  // namespace EndToEnd
