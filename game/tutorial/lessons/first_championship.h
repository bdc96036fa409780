/*
 * Declares the chain that carries the lesson: the activation strategy says when it applies, the
 * configurator ties it to the game, and two workers show it. The hub strategy is driven by entry
 * to and exit from a state of the fishing machine, the presenter by the showing of a popup. The
 * workers do not know each other; they meet only in the configurator, which holds the presenter
 * and passes the hub strategy on to the state actions. Progress travels back through
 * TutorialStateModel, which the presenter writes and the activation strategy watches.
 */
#pragma once
// The first championship lesson: while a championship runs and the player
// has caught enough fish, the hub points at the championship banner, and
// the championship screen then explains its target fishes and its
// leaderboard, one touch each, recording the lesson as passed.
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/features/championship/championship_views.h"
#include "game/features/championship/data/championship_data.h"
#include "game/ui/presenters.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::balancing {
// The forward-declared types below are only held by shared_ptr or listed as dependencies here.
// Code in this header that uses their members would need their full headers.
class GameBalancingProvider;
}
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::player_state {
class TutorialStateModel;
}
namespace game::fishing {
class FishingGameInterfaceController;
}
namespace game::ui {
class IQbPopupService;
class InputLockController;
class ShadowsUiHighlightController;
class TutorialNpcController;
class TutorialScreenDimmingMechanics;
}  // namespace game::ui

namespace game::tutorial {

// Hub part of the lesson. It keeps no record of whether the pointer is up: Entry puts it up, Exit
// takes it down, and the state machine is relied on to pair the two calls.
class FirstChampionshipReadyToFishingStateStrategy final
    : public state_machine::BaseGameState<state_machine::ReadyToFishingStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<fishing::FishingGameInterfaceController, ui::TutorialScreenDimmingMechanics,
                                          ui::TutorialNpcController, networking::ILocalisationDataProvider>;
  FirstChampionshipReadyToFishingStateStrategy(std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
                                               std::shared_ptr<ui::TutorialScreenDimmingMechanics> dimmingMechanics,
                                               std::shared_ptr<ui::TutorialNpcController> guide,
                                               std::shared_ptr<networking::ILocalisationDataProvider> localisation);
  void Entry() override;
  void Exit() override;

 private:
  std::shared_ptr<ui::TutorialScreenDimmingMechanics> _dimmingMechanics;
  std::shared_ptr<ui::TutorialNpcController> _guide;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  // Set in the constructor and not refreshed; it is the banner's rect, or the button's when there
  // was no banner.
  std::shared_ptr<platform::engine::RectTransform> _bannerRect;
};

// The screen part of the lesson, run on each showing of the championship
// popup while the override is in force.
class FirstChampionshipTutorialPresenter final : public ui::BasePresenter<features::championship::ChampionshipsView> {
 public:
  // One message stands for three cases: the targets, the players or the tutorial sub-view was not
  // found. It does not tell which.
  static constexpr const char* MissingSubViewError = "[FirstChampionshipTutorialPresenter] Championship screen lacks a sub-view";
  using Dependencies = platform::di::Deps<ui::ShadowsUiHighlightController, ui::InputLockController,
                                          networking::ILocalisationDataProvider, player_state::TutorialStateModel>;
  FirstChampionshipTutorialPresenter(std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                     std::shared_ptr<ui::InputLockController> inputLock,
                                     std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                     std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel);
  ~FirstChampionshipTutorialPresenter() override;

 protected:
  // Starts the lesson and returns without waiting for its end.
  void SetView(const std::shared_ptr<features::championship::ChampionshipsView>& view) override;
  // SetView adds no subscription to the view, so there is none to drop. A lesson in progress holds
  // the view itself and is ended by the lifetime token, not by this call.
  void ViewUnsubscribe(const std::shared_ptr<features::championship::ChampionshipsView>&) override {}

 private:
  // Plays both steps in order, targets first and leaderboard second, with input locked from the
  // first hint until a short while after the last. The view is taken by value because the
  // coroutine outlives the call that starts it.
  platform::async::Task<void> RunLesson(std::shared_ptr<features::championship::ChampionshipsView> view);
  // Ends one step: first a fixed delay, then a wait for a held touch. Both waits share the
  // lifetime token.
  platform::async::Task<void> WaitThenHeld();

  std::shared_ptr<ui::ShadowsUiHighlightController> _shadows;
  // Also used outside this lesson, so whoever changes RunLesson must keep Activate and Deactivate
  // paired on the path that reaches the end.
  std::shared_ptr<ui::InputLockController> _inputLock;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  // Ends a lesson still running when the presenter goes with its scene.
  platform::async::CancellationTokenSource _lifetime;
};

// Puts the hub strategy and the popup listener in force together and removes them together. The
// hub strategy is registered once in the constructor, while the listener comes and goes with each
// override.
class FirstChampionshipConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, FirstChampionshipReadyToFishingStateStrategy,
                                          FirstChampionshipTutorialPresenter, ui::IQbPopupService>;
  FirstChampionshipConfigurator(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                std::shared_ptr<FirstChampionshipReadyToFishingStateStrategy> companion,
                                std::shared_ptr<FirstChampionshipTutorialPresenter> presenter,
                                std::shared_ptr<ui::IQbPopupService> popupService);
  // Calling it again while the listener is live adds no second one.
  void AddOverride() override;
  // A hint left on the hub is taken down with the override.
  void RemoveOverride() override;
  // RemoveOverride ends here as well, so it has to bear being called more than once.
  void Dispose() override;

 private:
  std::shared_ptr<FirstChampionshipTutorialPresenter> _presenter;
  std::shared_ptr<ui::IQbPopupService> _popupService;
  // Non-null just while subscribed; AddOverride uses it as its test for that.
  platform::DisposablePtr _popupListener;
};

// Decides when the configurator's override is wanted. Subscribe chooses the values whose changes
// matter, and AddCondition gives the answer from their current state.
class FirstChampionshipActivationStrategy final : public fishing::AbstractConfiguratorInitStrategy<FirstChampionshipConfigurator> {
 public:
  using Dependencies =
      platform::di::Deps<ConfiguratorFactory, services::balancing::GameBalancingProvider,
                         player_state::TutorialStateModel, features::championship::IChampionshipData>;
  FirstChampionshipActivationStrategy(std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                      std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
                                      std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                      std::shared_ptr<features::championship::IChampionshipData> championshipData);
  // The catch count is read at each check.
  bool AddCondition() override;
  // A passed lesson, or a count of 0 or less, tracks nothing.
  void Subscribe() override;

 private:
  // Source of the catch threshold, which is asked for anew at each use and not stored.
  std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<features::championship::IChampionshipData> _championshipData;
};

}  // namespace game::tutorial
