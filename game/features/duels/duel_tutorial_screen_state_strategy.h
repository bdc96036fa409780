#pragma once
// A tutorial duel opens with the page that explains how to win; the duel
// countdown waits until the page starts to hide. Dismissing the last listed
// duel's page records on the server that the duel hint was shown.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class DuelStateModel;
class TutorialStateModel;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::ui {
class DuelTutorialScreenController;
}
namespace game::startup {
class AppEventsData;
}

namespace game::features::duels {

class DuelTutorialScreenStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies =
      platform::di::Deps<player_state::TutorialStateModel, player_state::DuelStateModel,
                         services::balancing::GameBalancingProvider, ui::DuelTutorialScreenController,
                         startup::AppEventsData>;
  DuelTutorialScreenStateStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                  std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                  std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
                                  std::shared_ptr<ui::DuelTutorialScreenController> screen,
                                  std::shared_ptr<startup::AppEventsData> appEvents);
  ~DuelTutorialScreenStateStrategy() override;
  void Entry() override;
  void Exit() override;

 private:
  void OnScreenStartHide();
  // The countdown stays paused while the application is in the background.
  void OnAppDisabled();
  void OnAppEnabled();
  void DropSubscriptions();

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
  std::shared_ptr<ui::DuelTutorialScreenController> _screen;
  std::shared_ptr<startup::AppEventsData> _appEvents;
  bool _pausedBeforeDisable = false;
  platform::DisposablePtr _startHide, _appDisabled, _appEnabled;
};

}  // namespace game::features::duels
