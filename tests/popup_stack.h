#pragma once
// The game's send-error handler over its popup service, drawn by a view that
// writes each popup and press to a log: what the player sees of a failed
// send, and the player's hand on the popup's button.
#include <memory>

#include "game/networking/custom_network_error_handler.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/testing/pipeline_fakes.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"

namespace EndToEnd {

class PopupStack {
 public:
  explicit PopupStack(platform::engine::FrameDriver& engine) : engine_(engine) {}
  // The view closes whatever is still up, so no wait outlives the test.
  ~PopupStack() {
    viewData_->WriteState().SetValue({});
    engine_.Step();
  }

  // "popup <header> | <text> | <buttons>" and "press <button>", in order.
  const std::shared_ptr<game::networking::testing::EventLog>& Log() const { return log_; }
  game::networking::testing::PopupView& View() { return view_; }
  const std::shared_ptr<game::networking::NetworkingErrorHandlingService>& Popups() const { return popups_; }
  const std::shared_ptr<game::networking::CustomNetworkErrorHandler>& Handler() const { return handler_; }

 private:
  platform::engine::FrameDriver& engine_;
  // The missing texts' fallback lines stay off the console.
  platform::engine::ScopedLogCapture console_;
  std::shared_ptr<game::networking::testing::EventLog> log_ = std::make_shared<game::networking::testing::EventLog>();
  std::shared_ptr<game::networking::BadConnectionViewEntryData> viewData_ =
      std::make_shared<game::networking::BadConnectionViewEntryData>();
  game::networking::testing::PopupView view_{viewData_, log_};
  std::shared_ptr<game::networking::NetworkingErrorHandlingService> popups_ =
      std::make_shared<game::networking::NetworkingErrorHandlingService>(
          std::make_shared<game::networking::testing::FixedLocalisation>(),
          std::make_shared<game::networking::BadConnectionViewEntrySystem>(viewData_), viewData_);
  std::shared_ptr<game::networking::CustomNetworkErrorHandler> handler_ =
      std::make_shared<game::networking::CustomNetworkErrorHandler>(popups_, popups_);
};

}  // namespace EndToEnd
