#pragma once
// The start-up flow: made with the application-lifetime container, it runs
// the start-up strategy behind the loading screen, offers Play once the base
// data is in (and again when all of start-up is), and enters the game when
// the player asks.
#include <memory>
#include <optional>
#include <string>

#include "game/player_state/player_state_model.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "game/startup/startup_flow_data.h"
#include "game/startup/startup_strategy.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/system/disposable.h"

namespace game::startup {

class StartupFlowModel {
 public:
  using Dependencies = platform::di::Deps<StartupFlowData, player_state::PlayerStateModel, AppEventsData,
                                          IStartupStrategyFactory, ui::IScreensModel, ui::ScreenDataLayer,
                                          ui::StartButtonsViewEntrySystem, ui::LoaderViewEntrySystem>;

  // Starts loading at once: the total progress is ReadyToStart until a
  // strategy is attached.
  StartupFlowModel(std::shared_ptr<StartupFlowData> data, std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                   std::shared_ptr<AppEventsData> appEventsData, std::shared_ptr<IStartupStrategyFactory> strategyFactory,
                   std::shared_ptr<ui::IScreensModel> screensModel,
                   std::shared_ptr<ui::ScreenDataLayer> screenDataLayer,
                   std::shared_ptr<ui::StartButtonsViewEntrySystem> startButtonsViewEntrySystem,
                   std::shared_ptr<ui::LoaderViewEntrySystem> loaderViewEntrySystem);
  ~StartupFlowModel();
  StartupFlowModel(const StartupFlowModel&) = delete;
  StartupFlowModel& operator=(const StartupFlowModel&) = delete;

  void GameEnterRequested();

  // The error line of a start-up that failed, naming the step; unset while
  // none has. Nothing retries it: the session's reload, when it failed,
  // starts over in a new container.
  const std::optional<std::string>& FailureLine() const;

 private:
  struct Core;
  static Task<> StartLoading(std::shared_ptr<Core> core);

  std::shared_ptr<Core> core_;
  platform::DisposablePtr startSubscription_;
};

}  // namespace game::startup
