#pragma once
// The headless round's stand-ins that need the game's bases, until their
// subsystems land: the success and failure screens as views with their buttons, and
// the round's controls the headless player presses, published to the project
// container.
#include <memory>
#include <optional>

#include "game/fishing/states/result_screens.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/view_controllers.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "platform/ui/widgets.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::player_state {
class FishingStateModel;
}
namespace game::state_machine {
class FishingGameStateMachine;
class IFishingModelProvider;
}  // namespace game::state_machine
namespace game::fishing {
class ReelButtonController;
class ReelButtonTextController;
class UnsuccessfulFishingSettings;
namespace pulling {
class ICoreMechanicsModel;
class ReelInputController;
}  // namespace pulling
}  // namespace game::fishing

namespace game::startup {

// The success screen: a claim button that the state blocks until the fish is
// placed.
class HeadlessSuccessScreen final : public ui::BaseViewController, public fishing::SuccessfulFishingController {
 public:
  void ShowAndUpdate(const player_state::FishingStateModel& model) override;
  void Hide() override { ui::BaseViewController::Hide(); }
  void BlockClaimButton() override { ClaimButton->SetInteractable(false); }
  void UnblockClaimButton() override { ClaimButton->SetInteractable(true); }
  bool StarsAnimationPlayed() const override { return false; }
  // Nothing flies headless: the amounts are kept.
  void MoveCoins(platform::engine::RectTransform*, int32_t amount) override { CoinsMoved.push_back(amount); }
  std::vector<int32_t> CoinsMoved;
  // Headless the points land at once.
  void MovePoints(platform::engine::RectTransform*, int32_t amount) override {
    PointsMoved.push_back(amount);
    MovementEnded();
  }
  std::vector<int32_t> PointsMoved;
  bool Shown() const { return _shown; }
  bool ClaimUsable() const { return _shown && ClaimButton->interactable(); }
  void Hide(bool skipAnimation) override;

  // On a child object, made with the screen.
  std::shared_ptr<platform::ui::Button> ClaimButton;

 private:
  bool _shown = false;
};

// The failure screen: the give-up button appears the settings' time after
// the screen; the retry is usable only when the state says so.
class HeadlessFailureScreen final : public ui::BaseViewController, public fishing::UnsuccessfulFishingController {
 public:
  void ShowAndUpdate(const player_state::FishingStateModel& model) override;
  void Hide() override { ui::BaseViewController::Hide(); }
  void Hide(bool skipAnimation) override;
  void SetButtonsInteractable(bool interactable) override;
  void SetRetryInteractable(bool interactable) override { RetryButton->SetInteractable(interactable); }
  void ShowRetryLoader(bool shown) override { RetryLoaderShown = shown; }
  void ToggleGiveUpButton(bool interactable) override { GiveUpButton->SetInteractable(interactable); }
  std::shared_ptr<platform::engine::RectTransform> RetryButtonRect() const override;
  bool Shown() const { return _shown; }
  // The give-up button is on screen and takes a press.
  bool GiveUpShown() const;

  // On child objects, made with the screen.
  std::shared_ptr<platform::ui::Button> GiveUpButton;
  std::shared_ptr<platform::ui::Button> RetryButton;
  std::shared_ptr<fishing::UnsuccessfulFishingSettings> Settings;
  bool RetryLoaderShown = false;

 private:
  bool _shown = false;
  double _shownAt = 0;
};

// What the headless player presses in a round, published by the location
// scene: the two result screens, the reel button and its input.
class RoundControls {
 public:
  std::weak_ptr<HeadlessSuccessScreen> SuccessScreen;
  std::weak_ptr<HeadlessFailureScreen> FailureScreen;
  std::weak_ptr<fishing::ReelButtonController> ReelButton;
  std::weak_ptr<fishing::pulling::ReelInputController> ReelInput;
  // The fight as the screen shows it: the caption under the button and the
  // fight's own outcome.
  std::weak_ptr<fishing::ReelButtonTextController> ReelButtonText;
  std::weak_ptr<fishing::pulling::ICoreMechanicsModel> Fight;
};

// The project container's part: the controls the watch reads.
void BindRoundControls(platform::di::DiContainer& container);
// The location scene's part: the fight, the screens, the popups.
void BindRoundStandInsScene(platform::di::DiContainer& container);

}  // namespace game::startup
