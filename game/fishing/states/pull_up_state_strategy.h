#pragma once
// The landing of a caught fish: the rod is brought into position, the hook
// reeled to the pull-up point, the rod rises through its chain of poses while
// it bends, the fish jumps out at the hook and flies to the presentation
// point; the combo counter and the fishing-result animation play meanwhile.
// The state ends when all four routines have ended, or after the balancing's
// fixed time when it names one. A claim on the next state's success screen
// cuts the routines still running short. The reel upgrade's pull speed
// divides the bend, rise and flight durations.
#include <memory>
#include <vector>

#include "game/fishing/states/round_end_settings.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"
#include "game/fishing/rod/game_rod_interfaces.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class IEquippedRodCardsData;
class FishingStateModel;
class IFishingProcessConfig;
}  // namespace game::player_state
namespace game::services::balancing {
class IFishingProcessBalancingProvider;
}
namespace game::fishing {
class BlurAnimatorController;
class CameraAnimatorController;
class FishPresentationPosition;
class LocationController;
class PullUpPoint;
class SplashController;
class TintAnimatorController;
class WaterCirclesController;
class HealthBar;
class ICoreMechanicsBarsController;
}  // namespace game::fishing
namespace game::services::app_services {
class IVibrationSystem;
}  // namespace game::services::app_services
namespace game::stand_ins {
class FishController;
class FishPrefabManager;
}  // namespace game::stand_ins
namespace game::ui {
class UpperComboCounterController;
}

namespace game::fishing {

class FishController;
class FishPrefabManager;
class FishingGameInterfaceController;
class IFishResultMechanics;

class FishingGameAudioSystem;
class IReelAudioController;

class SuccessfulFishingController;

// The rise's segment table: N + 1 shares of the chain's length, from 0 to 1;
// empty when the chain has no length (all poses on the start position).
std::vector<float> RiseSegmentTable(platform::engine::Vector3 start, const std::vector<RodPose>& poses);
// The segment that holds progress `p`: the first i with sums[i] <= p <= sums[i + 1],
// else the last one (0 for none).
size_t FindRiseSegment(const std::vector<float>& sums, float p);
// The normalized linear interpolation of two rotations, along the shorter arc.
platform::engine::Quaternion Nlerp(platform::engine::Quaternion a, platform::engine::Quaternion b, float t);

class PullUpStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks>,
                                  public platform::IDisposable {
 public:
  // The health bar leaves the screen this long after the landing.
  static constexpr float HealthBarOnScreenSeconds = 1;

  struct Collaborators {
    std::shared_ptr<PullUpStateSettings> settings;
    std::shared_ptr<FishPrefabManager> fishPrefabManager;
    std::shared_ptr<PullUpPoint> pullUpPoint;
    std::shared_ptr<FishPresentationPosition> fishPresentationPosition;
    std::shared_ptr<LocationController> locationController;
    std::shared_ptr<WaterCirclesController> waterCirclesController;
    std::shared_ptr<SplashController> splashController;  // may be absent
    std::shared_ptr<CameraAnimatorController> cameraAnimatorController;
    std::shared_ptr<BlurAnimatorController> blurAnimatorController;
    std::shared_ptr<TintAnimatorController> tintAnimatorController;
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController;
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager;
    std::shared_ptr<fishing::IReelAudioController> reelAudioController;
    std::shared_ptr<fishing::FishingGameAudioSystem> audioSystem;
    std::shared_ptr<HealthBar> healthBar;
    std::shared_ptr<IFishResultMechanics> fishResultMechanics;
    std::shared_ptr<SuccessfulFishingController> successfulFishingController;
    std::shared_ptr<ui::UpperComboCounterController> comboCounter;
    std::shared_ptr<ICoreMechanicsBarsController> coreMechanicsBars;
    std::shared_ptr<services::balancing::IFishingProcessBalancingProvider> balancing;
    std::shared_ptr<services::app_services::IVibrationSystem> vibrationSystem;
    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRodCardsData;
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel;
    std::shared_ptr<IGameRodProvider> rodProvider;
  };

  explicit PullUpStateStrategy(Collaborators collaborators);
  template <class... A>
    requires(sizeof...(A) == 24)
  explicit PullUpStateStrategy(A... a) : PullUpStateStrategy(Collaborators{std::move(a)...}) {}
  ~PullUpStateStrategy() override;

  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) override;
  void Dispose() override;

  bool ShouldDitchPullUp = false;
  bool SwitchToNextStateAfterTime() const;
  void OnClaimClicked();

 private:
  platform::engine::Routine HideHealthBar();
  platform::engine::Routine ComboCounter();
  platform::engine::Routine ShowFish();
  platform::engine::Routine FishingResult();
  platform::engine::Routine PrepareRod();
  platform::engine::Routine MoveToPullUpPoint();
  platform::engine::Routine RodBend();
  platform::engine::Routine RodRise();
  platform::engine::Routine RodPullUp();
  platform::engine::Routine FlyFish(std::shared_ptr<FishController> fish);
  float WobbleStep(float amplitude);
  // The equipped reel's pull speed; 1 (with an error line) when it is not positive.
  float PullSpeedCoefficient() const;
  // At most once per visit.
  void RequestExit();
  void RequestExitAfterTime();
  const player_state::IFishingProcessConfig& ProcessConfig();

  Collaborators _c;
  std::shared_ptr<const player_state::IFishingProcessConfig> _processConfig;
  std::shared_ptr<IGameHook> _hook;
  std::shared_ptr<IGameRodRotator> _rodRotator;
  std::shared_ptr<IGameRodAnimator> _rodAnimator;
  std::shared_ptr<IRodLine> _rodLine;
  std::shared_ptr<IGameRodDeformer> _rodDeformer;
  std::shared_ptr<IGameReelRotator> _reelRotator;
  std::shared_ptr<FishController> _fish;
  std::vector<platform::DisposablePtr> _disposables;
  platform::DisposablePtr _claimSubscription;
  platform::engine::Transform* _savedLineEndpoint = nullptr;
  float _wobbleClock = 0;
  bool _exitRequested = false;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::PullUpStateStrategy);
