#pragma once
// What an owner of the chest details popup drives besides showing and
// hiding it: the open button's press and the close buttons' request, the
// timer and price redraws, the open button's own look and the input blocker
// over the popup. The popup's view implements it next to its popup base.
#include <string>

#include "game/player_state/chest_records.h"
#include "platform/system/event.h"

namespace game::features::chests {

class IChestDetailsPopup {
 public:
  virtual ~IChestDetailsPopup() = default;
  // Every click of the open button, whatever it offers.
  virtual platform::Event<>& OpenButtonPressed() = 0;
  // The close button or the background was clicked.
  virtual platform::Event<>& OnCloseButtonPressed() = 0;
  // The timer, and unless the chest ignores it, the speed-up price.
  virtual void UpdateTimer(const player_state::ChestData& chest) = 0;
  // Unavailable hides the ad speed-up button; the final one reads "Open Now".
  virtual void UpdateAdsAcceleration(bool isAvailable, bool isFinalAcceleration = false, float hours = 0) = 0;
  // The open button's label and interactivity, with the plus button hidden.
  virtual void CustomiseOpenButton(const std::string& text, bool isInteractable) = 0;
  // The open button alone.
  virtual void SetOpenButtonText(const std::string& text) = 0;
  virtual void SetOpenButtonInteractable(bool value) = 0;
  virtual void LockPopupInput() = 0;
  virtual void UnlockPopupInput() = 0;
};

}  // namespace game::features::chests
