#pragma once
// The two screens that end a round, as the round's states drive them: the
// success screen with its claim button and the failure screen with its give
// up and paid retry. The result screens' subsystem implements them; the
// states only show, fill, block and listen.
#include <cstdint>
#include <memory>

#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}

namespace game::player_state {
class FishingStateModel;
}

namespace game::fishing {

class SuccessfulFishingController {
 public:
  virtual ~SuccessfulFishingController() = default;
  platform::Event<> ClaimClicked;
  // Shows the screen, then fills it from the round's state.
  virtual void ShowAndUpdate(const player_state::FishingStateModel& model) = 0;
  virtual void Hide() = 0;
  // What the claim button's press does; players that drive the screen
  // without a press call it.
  virtual void Claim() { ClaimClicked(); }
  // A blocked claim button shows its loader and takes no press.
  virtual void BlockClaimButton() = 0;
  virtual void UnblockClaimButton() = 0;
  // The screen's stars are still flying.
  virtual bool StarsAnimationPlayed() const = 0;
  // The won coins fly from the screen to `target`.
  virtual void MoveCoins(platform::engine::RectTransform* target, int32_t amount) = 0;
  // Starts the flight of `amount` points from the screen's counter to
  // `target`, without waiting for it.
  virtual void MovePoints(platform::engine::RectTransform* target, int32_t amount) = 0;
  // Raised when the screen's flying points or coins have arrived.
  platform::Event<> OnMovementEnded;
  void MovementEnded() { OnMovementEnded(); }

  // True once the screen has presented the result; false again when it is
  // prepared for the next one. The screen sets it.
  platform::reactive::ReactiveProperty<bool> IsResultPresented{false};
  // The screen's row of stars.
  std::shared_ptr<platform::engine::RectTransform> StarsRect;
  // The screen's points counter, where flying points start.
  std::shared_ptr<platform::engine::RectTransform> PointsContainer;
};

class UnsuccessfulFishingController {
 public:
  virtual ~UnsuccessfulFishingController() = default;
  platform::Event<> GiveUpClicked;
  platform::Event<> RetryClicked;
  // Raised once the screen has been filled with the round's data.
  platform::Event<> OnShown;
  virtual void ShowAndUpdate(const player_state::FishingStateModel& model) = 0;
  virtual void Hide() = 0;
  virtual void SetButtonsInteractable(bool interactable) = 0;
  virtual void SetRetryInteractable(bool interactable) = 0;
  virtual void ShowRetryLoader(bool shown) = 0;
  // Whether the give-up button takes a press.
  virtual void ToggleGiveUpButton(bool interactable) = 0;
  virtual std::shared_ptr<platform::engine::RectTransform> RetryButtonRect() const = 0;
};

}  // namespace game::fishing
