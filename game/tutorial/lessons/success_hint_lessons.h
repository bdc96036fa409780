/*
 * Ties two companions to the landed-fish state, each through a configurator whose activation
 * strategy decides by catch count. The arrows companion is a plain show and hide pair, while the
 * stars companion runs an asynchronous hint that can outlast its Entry call and is ended by Exit.
 * Both work on the icons controller: the first picks the icon, the second switches the canvas off
 * while the guide speaks. The stars strategy and the stars companion each compare the count
 * themselves, so both must read the same two balancing values.
 */
#pragma once
// The landed-fish screen of a new player's early catches shows the rotate
// arrows until duels unlock, and on two catch counts the guide explains the
// result's stars: everything but the stars dims, and a tap anywhere goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/services/balancing/game_balancing_provider.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/lessons/pulling_lessons.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
// Declarations are enough, as this header only names these types and holds them through
// shared_ptr. The source file includes their headers before it uses their members.
class FishingStateModel;
class TutorialStateModel;
}  // namespace game::player_state
namespace game::fishing {
class SuccessfulFishingController;
}
namespace game::networking {
class ILocalisationDataProvider;
}
namespace game::ui {
class InputLockController;
class ShadowsUiHighlightController;
}  // namespace game::ui

namespace game::tutorial {

// Keeps no record of whether the arrows are up: Exit and Dispose both ask for the icon to be
// hidden, whatever came before.
class ShowArrowsSuccessfulFishingStateStrategy final
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks>,
      public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<ui::SpecialTutorialIconsController>;
  explicit ShowArrowsSuccessfulFishingStateStrategy(std::shared_ptr<ui::SpecialTutorialIconsController> icons)
      : _icons(std::move(icons)) {}

  void Entry() override { _icons->ShowIcon(ui::SpecialTutorialIcons::RotateArrows); }
  void Exit() override { _icons->HideIcon(ui::SpecialTutorialIcons::RotateArrows); }
  // The scene going away takes the arrows with it.
  void Dispose() override { Exit(); }

 private:
  std::shared_ptr<ui::SpecialTutorialIconsController> _icons;
};

// Passes no removal mode, so the default of AddDirect applies, unlike the stars hint below, which
// asks for an exit on removal.
class SuccessStatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, ShowArrowsSuccessfulFishingStateStrategy>;
  SuccessStatesConfigurator(const std::shared_ptr<state_machine::FishingGameStateMachine>& machine,
                            std::shared_ptr<ShowArrowsSuccessfulFishingStateStrategy> companion) {
    constexpr auto state = state_machine::FishingGameStates::SuccessfulFishing;
    // The move hands the reference over to the base pointer type; the companion parameter is empty
    // afterwards.
    std::shared_ptr<state_machine::BaseGameState<state_machine::BasicStateCallbacks>> base = std::move(companion);
    AddDirect(StateActions::Of(machine, state, std::move(base)));
  }
};

// Up to and including the catch count that unlocks duels.
class SuccessStatesActivationStrategy final
    : public CatchThresholdActivationStrategy<SuccessStatesConfigurator,
                                              &GameBalancing::FishingCountsForDuelUnlockTutorial, std::less_equal<>> {
  using CatchThresholdActivationStrategy::CatchThresholdActivationStrategy;
};

// The guide over the result's stars. Entry starts the hint and returns; the
// hint waits for the pull report and the presented result, then locks the
// screen until the player taps. Exit cancels it, releases a lock it left and
// records the confirmation of the catch count's hint.
class SuccessfulFishingStateTutorialNpcStrategy final
    : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies =
      platform::di::Deps<player_state::FishingStateModel, ui::TutorialNpcController, ui::InputLockController,
                         ui::ShadowsUiHighlightController, ui::SpecialTutorialIconsController,
                         fishing::SuccessfulFishingController, networking::ILocalisationDataProvider,
                         player_state::TutorialStateModel, services::balancing::GameBalancingProvider>;

  // The balancing provider is not kept: only the two star thresholds are read from it, here and
  // once.
  SuccessfulFishingStateTutorialNpcStrategy(std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                                            std::shared_ptr<ui::TutorialNpcController> guide,
                                            std::shared_ptr<ui::InputLockController> inputLock,
                                            std::shared_ptr<ui::ShadowsUiHighlightController> shadows,
                                            std::shared_ptr<ui::SpecialTutorialIconsController> icons,
                                            std::shared_ptr<fishing::SuccessfulFishingController> successScreen,
                                            std::shared_ptr<networking::ILocalisationDataProvider> localisation,
                                            std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                            const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing);
  ~SuccessfulFishingStateTutorialNpcStrategy() override;

  // May come again without an Exit between: the running hint is cancelled before the new one
  // starts.
  void Entry() override;
  // Cancels first and unlocks second, so the hint cannot go on once the screen is given back. It
  // copes with a hint that matched no count, is still waiting or has finished, since it unlocks
  // only while the locked flag is set.
  void Exit() override;

 private:
  // The token is a copy, so a later Entry that replaces the source leaves this run tied to its own
  // cancellation.
  platform::async::Task<void> ShowHint(platform::async::CancellationToken token);
  // Both parameters are taken by value and so live in the coroutine frame across the wait for the
  // tap.
  platform::async::Task<void> ShowGuide(std::string text, platform::async::CancellationToken token);
  // Called from ShowHint alone. The matching Unlock comes from ShowHint after the tap, or from
  // Exit when the hint was cut short; the locked flag and the token check keep it to one of the
  // two.
  void Lock();
  void Unlock();
  void CancelHint();

  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<ui::TutorialNpcController> _guide;
  std::shared_ptr<ui::InputLockController> _inputLock;
  std::shared_ptr<ui::ShadowsUiHighlightController> _shadows;
  // Used only to reach the icons' canvas. Which icon is shown stays with the arrows companion, so
  // the arrows come back as they were when the canvas is enabled again.
  std::shared_ptr<ui::SpecialTutorialIconsController> _icons;
  // Gives both the presented flag the hint waits for and the stars rectangle it highlights.
  std::shared_ptr<fishing::SuccessfulFishingController> _successScreen;
  std::shared_ptr<networking::ILocalisationDataProvider> _localisation;
  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  // Exact catch counts, not the ends of a range: a count between the two shows no hint.
  int32_t _firstStarsCount;
  int32_t _secondStarsCount;
  // Empty until the first Entry; from then on it holds the latest run's source, even once that is
  // cancelled.
  std::optional<platform::async::CancellationTokenSource> _hint;
  // The hint took the screen and has not given it back.
  bool _locked = false;
};

class SuccessFishingStarsHintConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies =
      platform::di::Deps<state_machine::FishingGameStateMachine, SuccessfulFishingStateTutorialNpcStrategy>;
  SuccessFishingStarsHintConfigurator(const std::shared_ptr<state_machine::FishingGameStateMachine>& machine,
                                      std::shared_ptr<SuccessfulFishingStateTutorialNpcStrategy> companion) {
    std::shared_ptr<state_machine::BaseGameState<state_machine::BasicStateCallbacks>> base = std::move(companion);
    // Removal while the state is active has to run Exit: otherwise a hint waiting for its tap
    // would keep the screen locked after the lesson is gone.
    AddImmediate(StateActions::Of(machine, state_machine::FishingGameStates::SuccessfulFishing, std::move(base)),
                 ExitOnRemoval::WhenInState);
  }
};

// On the first-stars and the second-stars catch counts only.
class SuccessFishingStarsHintActivationStrategy final
    : public CatchCountActivationStrategy<SuccessFishingStarsHintConfigurator> {
 public:
  // Reads the same two values as the companion, so the lesson is in force on just those counts for
  // which the hint has a text.
  SuccessFishingStarsHintActivationStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                                            std::shared_ptr<ConfiguratorFactory> configuratorFactory,
                                            const std::shared_ptr<services::balancing::GameBalancingProvider>& balancing)
      : CatchCountActivationStrategy(std::move(tutorialStateModel), std::move(configuratorFactory)),
        _firstStarsCount(balancing->FishingCountsForBrennaEndFishingStarOne()),
        _secondStarsCount(balancing->FishingCountsForBrennaEndFishingStarTwo()) {}
  // With thresholds 2 and 6, the condition holds at 2, fails from 3 to 5 and holds again at 6, so
  // the lesson can come into force twice.
  bool AddCondition() override {
    return FishingSuccess() == _firstStarsCount || FishingSuccess() == _secondStarsCount;
  }

 private:
  int32_t _firstStarsCount;
  int32_t _secondStarsCount;
};

}  // namespace game::tutorial
