#pragma once
// The radar mini-game between the hub and the cast: prepares the rod, shows
// the radar screen, lets the player stop the radar with the reel button,
// saves the result for the cast and hands over to it; the back button, a
// duel's end and a booster slot's plus button terminate it. A run that has
// handed over keeps the radar screen up until the result's presentation;
// a run that has not, when its state is left by another route, cleans up
// without taking any way out.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/state_machine/state_strategies.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "game/fishing/rod/game_rod_interfaces.h"

namespace game::player_state {
class BoosterData;
class IBoostersService;
class DuelStateModel;
}
namespace game::fishing::radar {
class IRadarLuresData;
class IRadarResultModel;
class IRadarSystem;
class ITargetSplashModel;
class ITargetsCollectionModel;
class RadarFieldActivation;
}  // namespace game::fishing::radar
namespace game::ui {
class IShopModel;
}
namespace game::fishing::pulling {
class ReelInputController;
}

namespace game::fishing::hud {
class BaitThrowingInterfaceController;
class BoosterHintController;
class CurrentLureInformationController;
}  // namespace game::fishing::hud

namespace game::fishing {
class ReelButtonController;
class ReelButtonTextController;
}  // namespace game::fishing
namespace game::fishing {

class FishingGameInterfaceController;

class CastingStateSettings;
struct BaitThrowingGameSettings;

class BaitThrowingGameStrategy final : public state_machine::BaseGameState<state_machine::BaitThrowingGameCallbacks>,
                                       public platform::IDisposable {
 public:
  struct Collaborators {
    std::shared_ptr<fishing::FishingGameInterfaceController> gameUI;
    std::shared_ptr<BaitThrowingGameSettings> settings;
    std::shared_ptr<CastingStateSettings> castingStateSettings;
    std::shared_ptr<player_state::IBoostersService> boostersService;
    std::shared_ptr<player_state::DuelStateModel> duelStateModel;
    std::shared_ptr<ui::IShopModel> shopModel;
    std::shared_ptr<radar::IRadarSystem> radarSystem;
    std::shared_ptr<radar::IRadarResultModel> radarResult;
    std::shared_ptr<radar::ITargetsCollectionModel> targetsCollection;
    std::shared_ptr<radar::IRadarLuresData> radarLures;
    std::shared_ptr<radar::ITargetSplashModel> targetSplash;
    std::shared_ptr<hud::BaitThrowingInterfaceController> screenUI;
    std::shared_ptr<radar::RadarFieldActivation> radarFieldActivation;
    std::shared_ptr<pulling::ReelInputController> reelInputController;
    std::shared_ptr<ReelButtonController> reelButtonController;
    std::shared_ptr<ReelButtonTextController> reelButtonTextController;
    std::shared_ptr<hud::CurrentLureInformationController> currentLureInformation;
    std::shared_ptr<::game::fishing::IBoostersSlotsViewController> boosters;
    std::shared_ptr<hud::BoosterHintController> boosterHints;
    std::shared_ptr<platform::async::CancellationTokenSource> globalCancellation;
    std::shared_ptr<IGameRodProvider> rodProvider;
  };

  explicit BaitThrowingGameStrategy(Collaborators collaborators);
  template <class... A>
    requires(sizeof...(A) == 21)
  explicit BaitThrowingGameStrategy(A... a) : BaitThrowingGameStrategy(Collaborators{std::move(a)...}) {}
  ~BaitThrowingGameStrategy() override;

  void Start(std::shared_ptr<state_machine::BaitThrowingGameCallbacks> callbacks) override;
  void Exit() override;
  void Dispose() override;
  // Chooses `callback` as the way out and terminates the game.
  void TerminateMinigameWithExitStateCallback(platform::Action callback);

 private:
  struct Run;

  platform::async::Task<> StartInternal(std::shared_ptr<Run> run);
  platform::async::Task<> RunMinigameAsync(std::shared_ptr<Run> run);
  void TerminateMinigame();
  void Choose(platform::Action callback);
  void OnBoosterUpdated(const player_state::BoosterData& update);
  void DisposeSession();

  Collaborators _c;
  std::shared_ptr<IGameRodAnimator> _rodAnimatorController;
  std::optional<platform::async::Task<>> _minigameTask;
  std::shared_ptr<Run> _run;
  std::vector<platform::DisposablePtr> _sessionTimeDisposables;
  std::vector<platform::DisposablePtr> _lifeTimeDisposables;
  platform::DisposablePtr _pointerDown;
};

// How long each mini-game lasted, in unscaled seconds; 0 when the game is off.
class BaitThrowingGameAnalyticStrategy final : public state_machine::IBaitThrowingGameAnalyticStrategy {
 public:
  using Interfaces = platform::di::Contracts<state_machine::IBaitThrowingGameAnalyticStrategy>;
  explicit BaitThrowingGameAnalyticStrategy(std::shared_ptr<BaitThrowingGameSettings> settings)
      : _settings(std::move(settings)) {}

  platform::Event<float> OnMiniGameEnded;

  void Start() override;
  void Exit() override;

 private:
  std::shared_ptr<BaitThrowingGameSettings> _settings;
  double _miniGameStartTime = 0;
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::BaitThrowingGameStrategy);
ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::BaitThrowingGameAnalyticStrategy);
