#pragma once
// Opens the daily challenge reward popup whenever a feature publishes a
// reward, and shows chains of popups one after another, one chain at a
// time. The installer binds it with the screens data, the page registry and
// the screens model.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/state_machine/fishing_game_states.h"
#include "game/ui/screens_data.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace platform::async {
class AsyncSemaphore;
}

namespace game::ui {

class IPopup;
class IQbPopupService;

class ScreensDataService final {
 public:
  // Opens one popup, given the state the fishing machine returns to when it
  // closes.
  using PopupProvider = std::function<std::shared_ptr<IPopup>(std::optional<state_machine::FishingGameStates>)>;

  using Dependencies = platform::di::Deps<IScreensDataAccess, IQbPopupService>;
  ScreensDataService(std::shared_ptr<IScreensDataAccess> screenDataAccess, std::shared_ptr<IQbPopupService> popupService);
  ~ScreensDataService();

  // Every popup but the last returns the machine to Screen; the next opens
  // only after the previous one closed. A failing provider ends the chain
  // with its exception and frees the slot.
  platform::async::Task<void> ShowPopupConcurrently(std::optional<state_machine::FishingGameStates> backState,
                                                    std::vector<PopupProvider> popupProviders);
  platform::async::Task<void> ShowPopupConcurrently(std::vector<PopupProvider> popupProviders) {
    return ShowPopupConcurrently(std::nullopt, std::move(popupProviders));
  }
  // Completes when the popup closes; fails when the provider throws or
  // gives no popup.
  platform::async::Task<bool> ShowPopupAsync(const PopupProvider& popupProvider,
                                             std::optional<state_machine::FishingGameStates> backState);

 private:
  void ShowDailyChallengeReward(const DailyChallengeRewardReadyValue& screenDataParams);

  std::shared_ptr<IScreensDataAccess> _screenDataAccess;
  std::shared_ptr<IQbPopupService> _popupService;
  std::shared_ptr<platform::async::AsyncSemaphore> _popupsConcurrency;
  platform::DisposablePtr _dailyChallengeSubscription;
};

class ScreensServiceInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::ui
