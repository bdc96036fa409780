#pragma once
// The landed fish on show: the player turns it by dragging, it wobbles now
// and then, the success screen shows once the round's fish data is there,
// and the claim hides the screen, removes the fish, flies the won coins and
// ends the state. A claim before the fish data stops the wait for it, so no
// screen opens after the state has been left.
#include <memory>
#include <vector>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
class UiPointerArea;
}  // namespace Quellbay::Utils
namespace platform::ui {
struct PointerEventData;
}
namespace game::player_state {
class FishingStateModel;
}
namespace game::ui {
class ResourcesModelViewController;
}  // namespace game::ui

namespace game::fishing {
class BlurAnimatorController;
class CameraAnimatorController;
class TintAnimatorController;
}  // namespace game::fishing
namespace game::fishing::radar {
class ITargetsCollectionModel;
}  // namespace game::fishing::radar

namespace game::fishing {

class FishController;
class FishPrefabManager;
class FishingGameInterfaceController;
class IFishResultMechanics;

class FishingGameAudioSystem;

class PullUpStateSettings;
class SuccessfulFishingController;

// Turns the presented fish about its own vertical axis as the pointer drags
// across the screen; vertical movement is ignored.
class FishPresentationRotator {
 public:
  static constexpr float SensitivityScaleFactor = 10000;

  explicit FishPresentationRotator(std::shared_ptr<Quellbay::Utils::UiPointerArea> dragArea, float sensitivity = 5);
  ~FishPresentationRotator();

  // None forgets the fish and stops listening to the drag area.
  void SetFish(std::shared_ptr<FishController> fish);
  void BeginDrag(const platform::ui::PointerEventData& data);
  void Drag(const platform::ui::PointerEventData& data);
  const std::shared_ptr<FishController>& Fish() const { return _fish; }

 private:
  std::shared_ptr<Quellbay::Utils::UiPointerArea> _dragArea;
  float _sensitivity;
  std::shared_ptr<FishController> _fish;
  platform::engine::Transform* _pivot = nullptr;
  platform::engine::Vector2 _previousMousePosition{};
  std::vector<platform::DisposablePtr> _dragSubscriptions;
};

class SuccessfulFishingStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  struct Collaborators {
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController;
    std::shared_ptr<SuccessfulFishingController> successfulFishingController;
    std::shared_ptr<CameraAnimatorController> cameraAnimatorController;
    std::shared_ptr<FishPrefabManager> fishPrefabManager;
    std::shared_ptr<BlurAnimatorController> blurAnimatorController;
    std::shared_ptr<TintAnimatorController> tintAnimatorController;
    std::shared_ptr<player_state::FishingStateModel> fishingStateModel;
    std::shared_ptr<FishPresentationRotator> fishPresentationRotator;
    std::shared_ptr<PullUpStateSettings> pullUpStateSettings;
    std::shared_ptr<fishing::FishingGameAudioSystem> audioSystem;
    std::shared_ptr<ui::ResourcesModelViewController> resourcesModelViewController;
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager;
    std::shared_ptr<IFishResultMechanics> fishResultMechanics;
    std::shared_ptr<radar::ITargetsCollectionModel> targetsCollectionModel;
  };

  explicit SuccessfulFishingStateStrategy(Collaborators collaborators);
  template <class... A>
    requires(sizeof...(A) == 14)
  explicit SuccessfulFishingStateStrategy(A... a) : SuccessfulFishingStateStrategy(Collaborators{std::move(a)...}) {}
  ~SuccessfulFishingStateStrategy() override;

  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) override;
  void OnClaimClicked();
  void WobbleFishStarted();

 private:
  platform::engine::Routine ShowScreenWhenDataArrived();
  platform::engine::Routine PlaceFish();
  platform::engine::Routine Claim(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks);

  Collaborators _c;
  platform::DisposablePtr _claimSubscription;
  platform::DisposablePtr _wobbleSubscription;
  platform::engine::RoutineHandle _screenRoutine;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::SuccessfulFishingStateStrategy);
