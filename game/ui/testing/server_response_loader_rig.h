#pragma once
// The real server-response loader over a view that records what it is told,
// with what the presenter reads: the lifecycle hub, the network error
// popups' service over a connection entry of its own, and the routine host.
// For the loader's own tests and for the features that put it up around
// their requests. Needs the test's frame loop (a FrameDriver) to exist first.
#include <memory>
#include <string>
#include <vector>

#include "game/ui/system_popups/server_response_loader.h"

namespace game::networking {
class BadConnectionViewEntryData;
class BadConnectionViewEntrySystem;
}  // namespace game::networking

namespace game::ui::testing {

// Writes "Show", "Hide" and "BlockScreen" as they come, then does them.
class RecordingServerResponseLoaderView final : public ServerResponseLoaderPopupController {
 public:
  using BaseViewController::Hide;
  void Show() override;
  void Hide(bool skipAnimation) override;
  void BlockScreen() override;

  std::vector<std::string> Calls;
};

struct ServerResponseLoaderRig {
  // The game is entered at once unless asked otherwise.
  explicit ServerResponseLoaderRig(bool gameEntered = true);
  ~ServerResponseLoaderRig();
  ServerResponseLoaderRig(const ServerResponseLoaderRig&) = delete;
  ServerResponseLoaderRig& operator=(const ServerResponseLoaderRig&) = delete;

  // The blocker's object is active, and so is its spinner.
  bool Blocking() const;
  bool Spinning() const;
  // Puts a connection-lost popup up through the error service; a frame
  // later the service reports it shown.
  void ShowErrorPopup();

  std::shared_ptr<startup::AppEventsData> appEvents;
  std::shared_ptr<networking::BadConnectionViewEntryData> entryData;
  std::shared_ptr<networking::BadConnectionViewEntrySystem> entrySystem;
  std::shared_ptr<networking::NetworkingErrorHandlingService> errors;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> routines;
  std::shared_ptr<RecordingServerResponseLoaderView> view;
  std::shared_ptr<ServerResponseLoaderPresenter> presenter;
};

}  // namespace game::ui::testing
