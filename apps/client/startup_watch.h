#pragma once
// What the headless player hears of the game, read frame by frame from the
// newest project container: the loading progress, the start-up steps as they
// end, the popups of the network error service, the Play button, the
// failed start-up and the entry into the game; the container going away is a
// hard reload. It presses what the player decides to press.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/client/headless_player.h"
#include "platform/di/di_container.h"

namespace game::startup {
class AppEventsData;
class LoadingViewController;
class StartupFlowData;
class StartupFlowModel;
}  // namespace game::startup
namespace game::ui {
class StartButtonsViewEntryData;
}  // namespace game::ui
namespace game::networking {
class BadConnectionViewEntryData;
class BadConnectionViewEntrySystem;
class GameSessionData;
class IUserData;
class NetworkingErrorHandlingService;
}  // namespace game::networking
namespace Orvendal::BalanceStorage {
class IStorageContext;
}

namespace client {

class StartupWatch {
 public:
  // `clock`: seconds on the player's clock. `bootFailure`: the boot's error
  // line once a boot stage has failed.
  StartupWatch(HeadlessPlayer& player, std::function<double()> clock,
               std::function<std::optional<std::string>()> bootFailure);
  ~StartupWatch();

  // Once per frame, after the game's own updates.
  void Update();
  // The player leaves, once the application has quit: a popup still on
  // screen goes with the game, which ends the wait of the request behind it
  // without sending it again.
  void Leave();

 private:
  struct Project;
  void Attach(const std::shared_ptr<platform::di::DiContainer>& container);
  void WatchPopups(Project& project);
  void WatchGenericPopups(Project& project);
  std::string StepResult(const std::string& step) const;

  HeadlessPlayer& player_;
  const std::function<double()> clock_;
  const std::function<std::optional<std::string>()> bootFailure_;
  std::unique_ptr<Project> project_;
  int containers_ = 0;
};

}  // namespace client
