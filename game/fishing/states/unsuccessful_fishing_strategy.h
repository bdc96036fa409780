#pragma once
// A lost fight: the rod springs back, the failure screen offers a give up
// or a paid retry of the same fish. A retry asks the server first and leaves
// retry mode set, also when the request failed (the model records that as an
// escaped fish, and the next cast sends nothing); a give up clears it. In a
// duel the state ends by itself once the duel is over. One exit per visit.
#include <memory>
#include <vector>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "game/fishing/rod/game_rod_interfaces.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class DuelStateModel;
class FishingStateModel;
class UserInventory;
}  // namespace game::player_state
namespace game::services::balancing {
class IFishingProcessBalancingProvider;
}
namespace game::state_machine {
class IFishingModelProvider;
}
namespace game::fishing {
class CameraAnimatorController;
class PullingStateSettings;
class WaterCirclesController;
class HealthBar;
}  // namespace game::fishing
namespace game::fishing::radar {
class ITargetsCollectionModel;
}  // namespace game::fishing::radar

namespace game::fishing {

class FishingGameAudioSystem;
class IReelAudioController;

class UnsuccessfulFishingController;

class UnsuccessfulFishingStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks>,
                                          public platform::IDisposable {
 public:
  struct Collaborators {
    std::shared_ptr<UnsuccessfulFishingController> screen;
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel;
    std::shared_ptr<CameraAnimatorController> cameraAnimatorController;
    std::shared_ptr<PullingStateSettings> pullingStateSettings;
    std::shared_ptr<services::balancing::IFishingProcessBalancingProvider> balancing;
    std::shared_ptr<player_state::UserInventory> userInventory;
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager;
    std::shared_ptr<WaterCirclesController> waterCirclesController;
    std::shared_ptr<state_machine::IFishingModelProvider> fishingModelProvider;
    std::shared_ptr<fishing::FishingGameAudioSystem> audioSystem;
    std::shared_ptr<HealthBar> healthBar;
    std::shared_ptr<player_state::DuelStateModel> duelStateModel;
    std::shared_ptr<fishing::IReelAudioController> reelAudioController;  // may be absent
    std::shared_ptr<radar::ITargetsCollectionModel> targetsCollectionModel;
    std::shared_ptr<IGameRodProvider> rodProvider;
  };

  explicit UnsuccessfulFishingStrategy(Collaborators collaborators);
  template <class... A>
    requires(sizeof...(A) == 15)
  explicit UnsuccessfulFishingStrategy(A... a) : UnsuccessfulFishingStrategy(Collaborators{std::move(a)...}) {}
  ~UnsuccessfulFishingStrategy() override;

  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) override;
  void Exit() override;
  void Dispose() override;

  void GiveUpClicked();
  void RetryClicked();
  platform::async::Task<> UserRodThrowRetry();

  platform::Event<> OnGiveUpClicked;
  platform::Event<> OnRetryClicked;

 private:
  platform::engine::Routine Flow();
  platform::engine::Routine RecoverRod();
  platform::async::Task<> Retry();
  void ExitFromState();
  void ExitPreliminary();
  void UnsubscribeButtons();

  Collaborators _c;
  std::vector<platform::DisposablePtr> _disposables;
  platform::DisposablePtr _duelSubscription;
  std::vector<platform::DisposablePtr> _buttonSubscriptions;
  std::shared_ptr<IGameHook> _hook;
  std::shared_ptr<IGameRodRings> _rings;
  std::shared_ptr<IGameRodDeformer> _deformer;
  platform::engine::RoutineHandle _flow;
  bool _exitHappen = false;
  bool _retryOperationInProgress = false;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::UnsuccessfulFishingStrategy);
