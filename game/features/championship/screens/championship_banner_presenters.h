#pragma once
// The hub's championship banner and its red dot, for the application's
// lifetime. The banner shows while the hub state is active and a
// championship runs with the player on its board, and opens the rewards
// page once a reward waits and no duel or retry is under way. The dot marks
// each new championship until its screen has been shown once.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/features/championship/data/championship_data.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::fishing {
class FishingGameInterfaceController;
class GameCeremoniesData;
}  // namespace game::fishing
namespace game::state_machine {
class FishingGameStateMachine;
}
namespace game::ui {
class IRedDotController;
class IRedDotService;
class ScreenDataLayer;
}  // namespace game::ui

namespace game::features::championship {

class ChampionshipBannerView;
class ChampionshipsViewEntryData;

class ChampionshipBannerPresenter final : public platform::IDisposable {
 public:
  using MachineProvider = Quellbay::Utils::ICrossSceneProvider<state_machine::FishingGameStateMachine>;
  using InterfaceProvider = Quellbay::Utils::ICrossSceneProvider<fishing::FishingGameInterfaceController>;
  using Dependencies =
      platform::di::Deps<IChampionshipLeaderboardData, IChampionshipData, ui::ScreenDataLayer, MachineProvider,
                         InterfaceProvider, platform::async::CancellationTokenSource, fishing::GameCeremoniesData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  ChampionshipBannerPresenter(std::shared_ptr<IChampionshipLeaderboardData> leaderboard, std::shared_ptr<IChampionshipData> data,
                              std::shared_ptr<ui::ScreenDataLayer> screenDataLayer, std::shared_ptr<MachineProvider> machines,
                              std::shared_ptr<InterfaceProvider> interfaces,
                              std::shared_ptr<platform::async::CancellationTokenSource> globalToken,
                              std::shared_ptr<fishing::GameCeremoniesData> ceremonies);
  ~ChampionshipBannerPresenter() override;

  void StateMachineSubscribe(std::shared_ptr<state_machine::FishingGameStateMachine> machine);
  void StateMachineUnsubscribe();
  void Activate();
  void Deactivate();
  void OnButtonPressed();
  void RewardGot(const OptionalResult& result);
  void Dispose() override;

  const platform::reactive::IReadOnlyReactiveProperty<bool>& ChampAvailable() const { return _champAvailable; }

 private:
  void EvaluateAvailability();
  void BannerAvailableChanged(bool available);
  void HideBannerAndDisposeToken();
  bool ActivationValid() const;
  platform::async::Task<> UpdateLoop(std::shared_ptr<ChampionshipBannerView> banner, platform::async::CancellationToken token);
  platform::async::Task<> WaitAndOpenRewards(platform::async::CancellationToken token);
  static void Drop(std::shared_ptr<platform::async::CancellationTokenSource>& source);

  const std::shared_ptr<IChampionshipLeaderboardData> _leaderboard;
  const std::shared_ptr<IChampionshipData> _data;
  const std::shared_ptr<ui::ScreenDataLayer> _screenDataLayer;
  const std::shared_ptr<MachineProvider> _machines;
  const std::shared_ptr<InterfaceProvider> _interfaces;
  const std::shared_ptr<platform::async::CancellationTokenSource> _globalToken;
  const std::shared_ptr<fishing::GameCeremoniesData> _ceremonies;

  std::shared_ptr<state_machine::FishingGameStateMachine> _stateMachine;
  platform::CompositeDisposable _disposables;
  platform::CompositeDisposable _availabilitySources;
  platform::DisposablePtr _machineUpdates;
  std::shared_ptr<ChampionshipBannerView> _banner;
  std::shared_ptr<platform::async::CancellationTokenSource> _activateTokenSource;
  std::shared_ptr<platform::async::CancellationTokenSource> _updateTokenSource;
  platform::reactive::ReactiveProperty<bool> _champAvailable{false};
  // Ends the loops and waits still running when the presenter goes.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class ChampionshipBannerRedDotPresenter final : public platform::IDisposable {
 public:
  static constexpr const char* LowWordKey = "LastChampPrefsId1";
  static constexpr const char* HighWordKey = "LastChampPrefsId2";
  using InterfaceProvider = Quellbay::Utils::ICrossSceneProvider<fishing::FishingGameInterfaceController>;
  // The dots belong to the scene whose hub they mark; the hub publishes them
  // before itself.
  using RedDotsProvider = Quellbay::Utils::ICrossSceneProvider<ui::IRedDotService>;
  using Dependencies = platform::di::Deps<RedDotsProvider, ChampionshipsViewEntryData, InterfaceProvider, IChampionshipData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  ChampionshipBannerRedDotPresenter(std::shared_ptr<RedDotsProvider> redDots,
                                    std::shared_ptr<ChampionshipsViewEntryData> viewEntryData,
                                    std::shared_ptr<InterfaceProvider> interfaces, std::shared_ptr<IChampionshipData> data);
  ~ChampionshipBannerRedDotPresenter() override;

  void SceneReloaded(const std::shared_ptr<fishing::FishingGameInterfaceController>& controller);
  void ChampStatusUpdated(const Championship& championship);
  void Dispose() override;

  // The identifier of the last championship whose screen was shown; 0 for none.
  static int64_t StoredIdentifier();
  const std::shared_ptr<ui::IRedDotController>& RedDot() const { return _redDotController; }

 private:
  void EvaluateState();
  void RemoveDot();
  static void Store(int64_t identifier);

  const std::shared_ptr<RedDotsProvider> _redDots;
  // The service that placed the dot shown.
  std::shared_ptr<ui::IRedDotService> _dotService;
  const std::shared_ptr<ChampionshipsViewEntryData> _viewEntryData;
  const std::shared_ptr<InterfaceProvider> _interfaces;
  const std::shared_ptr<IChampionshipData> _data;
  // Set to each in-progress championship; empty until the first.
  platform::reactive::ReactiveProperty<OptionalChampionship> _champState{std::nullopt};
  platform::CompositeDisposable _stateSources;
  platform::CompositeDisposable _disposables;
  platform::DisposablePtr _interfaceUpdates;
  std::shared_ptr<ChampionshipBannerView> _banner;
  std::shared_ptr<ui::IRedDotController> _redDotController;
};

}  // namespace game::features::championship
