#pragma once
// The landed-fish screen of a new player's early catches shows the rotate
// arrows until duels unlock.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/services/balancing/game_balancing_provider.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/state_machine/state_callbacks.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"
#include "game/tutorial/lessons/pulling_lessons.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::tutorial {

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

class SuccessStatesConfigurator final : public TutorialStatesConfigurator {
 public:
  using Dependencies = platform::di::Deps<state_machine::FishingGameStateMachine, ShowArrowsSuccessfulFishingStateStrategy>;
  SuccessStatesConfigurator(const std::shared_ptr<state_machine::FishingGameStateMachine>& machine,
                            std::shared_ptr<ShowArrowsSuccessfulFishingStateStrategy> companion) {
    constexpr auto state = state_machine::FishingGameStates::SuccessfulFishing;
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

}  // namespace game::tutorial
