#pragma once
// The cast, from the rod's swing to the lure's splash. The run started on
// entry to StartCast outlives the state: it fires StartFishing while the rod
// swings, sends the cast (or the sonar request) without waiting for it,
// awaits the reply once the hook flies and fires CompleteCasting when the
// lure has landed. The state Casting has no strategy of its own.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/fishing/states/booster_panel_faces.h"
#include "game/fishing/states/fishing_cheat_hooks.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "game/fishing/rod/game_rod_interfaces.h"

namespace game::player_state {
class IBoostersService;
class IEquippedRodCardsData;
class FishingStateModel;
}
namespace game::state_machine {
class IFishingModelProvider;
}
namespace game::fishing {
class CameraAnimatorController;
class CastArea;
class SplashController;
class WaterCirclesController;
}  // namespace game::fishing
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::fishing::radar {
class IMarkerData;
class IRadarResultData;
class ITargetsCollectionData;
}  // namespace game::fishing::radar

namespace game::fishing::hud {
class CurrentLureInformationController;
}  // namespace game::fishing::hud

namespace game::fishing {

class FishPrefabManager;
class FishingGameAudioSystem;

class CastingStateSettings;
struct StartCastSettings;

class CastingStateStrategy final : public state_machine::BaseGameState<state_machine::CastingStateCallbacks>,
                                   public platform::IDisposable {
 public:
  struct Collaborators {
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel;
    std::shared_ptr<CastArea> castArea;
    std::shared_ptr<FishPrefabManager> fishPrefabManager;
    std::shared_ptr<CameraAnimatorController> cameraAnimatorController;
    std::shared_ptr<StartCastSettings> startCastSettings;
    std::shared_ptr<IFishCheatsHook> fishingCheats;
    std::shared_ptr<fishing::FishingGameAudioSystem> audioSystem;
    std::shared_ptr<player_state::IBoostersService> boostersService;
    std::shared_ptr<radar::IRadarResultData> radarResultData;
    std::shared_ptr<radar::ITargetsCollectionData> targetsCollectionData;
    std::shared_ptr<radar::IMarkerData> markerData;
    std::shared_ptr<SplashController> splashController;
    std::shared_ptr<WaterCirclesController> waterCirclesController;
    std::shared_ptr<CastingStateSettings> settings;
    std::shared_ptr<hud::CurrentLureInformationController> currentLureInformationController;
    std::shared_ptr<::game::fishing::IBoostersSceneMechanics> boostersSceneMechanics;
    std::shared_ptr<state_machine::IFishingModelProvider> fishingModelProvider;
    std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem;
    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData;
    std::shared_ptr<IGameRodProvider> rodProvider;
  };

  explicit CastingStateStrategy(Collaborators collaborators);
  template <class... A>
    requires(sizeof...(A) == 20)
  explicit CastingStateStrategy(A... a) : CastingStateStrategy(Collaborators{std::move(a)...}) {}
  ~CastingStateStrategy() override;

  void Start(std::shared_ptr<state_machine::CastingStateCallbacks> callbacks) override;
  void Exit() override;
  // Ends the running cast back to the hub. Before the swing's hand-over the
  // machine is still in StartCast, where only StartFishing leads anywhere,
  // so the run passes through Casting first.
  void Cancel();
  void Dispose() override;

 private:
  struct Run;

  platform::async::Task<> GuardedCast(std::shared_ptr<Run> run);
  platform::async::Task<> StartCastAsyncNew(std::shared_ptr<Run> run);
  platform::async::Task<> RunNetworkOperations();
  platform::async::Task<> ReleaseAsync(platform::async::CancellationToken token);
  platform::async::Task<> PreloadFish();
  platform::engine::Vector3 GetCastEndpoint() const;
  void Cancel(Run& run);

  Collaborators _c;
  std::shared_ptr<IGameRodAnimator> _rodAnimator;
  std::shared_ptr<IGameHook> _hook;
  std::shared_ptr<IRodLine> _rodLine;
  std::shared_ptr<IGameRodRotator> _rodRotator;
  std::shared_ptr<IGameLureCameraTracker> _lureCameraTracker;
  platform::DisposablePtr _rodSubscription;
  platform::DisposablePtr _cancelSubscription;
  std::shared_ptr<Run> _run;
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::CastingStateStrategy);
