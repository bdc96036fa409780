#pragma once
// What the player writes in the feedback popup, as the view last saw it, and
// the three moments of a send: the player confirmed, the server accepted, or
// the send failed (the popup then lets the player change the text or leave).
#include <string>

#include "platform/di/dependencies.h"
#include "platform/system/event.h"

namespace game::features::system_popups {

class UserFeedbackModel {
 public:
  using Dependencies = platform::di::Deps<>;

  platform::Event<> Confirmed;
  platform::Event<> ConfirmationReceived;
  platform::Event<> ConfirmationFailed;
  std::string Name;
  std::string Email;
  std::string Message;

  void Confirm() { Confirmed(); }
  void OnConfirmationReceived() { ConfirmationReceived(); }
  void OnConfirmationFailed() { ConfirmationFailed(); }
};

}  // namespace game::features::system_popups
