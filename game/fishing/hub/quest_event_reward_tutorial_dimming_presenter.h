#pragma once
// Dims the screen around the quest-events button while the hub shows and a
// running quest event asks the player to open its screen. It works only
// through the entry and exit actions it adds to the hub's state, so it is
// bound eagerly.
#include <cstdint>
#include <memory>

#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::ui {
class IQuestEventsButtonView;
class TutorialScreenDimmingMechanics;
}  // namespace game::ui
namespace game::state_machine {
class FishingGameStateMachine;
}

namespace game::fishing {

class IQuestEventsState;

class QuestEventRewardTutorialDimmingPresenter final {
 public:
  using Dependencies = platform::di::Deps<ui::IQuestEventsButtonView, IQuestEventsState,
                                          ui::TutorialScreenDimmingMechanics, state_machine::FishingGameStateMachine>;
  QuestEventRewardTutorialDimmingPresenter(std::shared_ptr<ui::IQuestEventsButtonView> button,
                                           std::shared_ptr<IQuestEventsState> questEventsSystemData,
                                           std::shared_ptr<ui::TutorialScreenDimmingMechanics> dimming,
                                           std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine);
  // Takes its actions off the hub's state: the machine may outlive it.
  ~QuestEventRewardTutorialDimmingPresenter();

 private:
  void OnEntry();
  void OnExit();
  platform::async::Task<> StartAfterAFrame(uint64_t entry);

  std::shared_ptr<ui::IQuestEventsButtonView> _button;
  std::shared_ptr<IQuestEventsState> _questEventsSystemData;
  std::shared_ptr<ui::TutorialScreenDimmingMechanics> _dimming;
  std::shared_ptr<state_machine::FishingGameStateMachine> _stateMachine;
  // Counts entries and exits: a wait that outlived its entry starts nothing.
  uint64_t _entries = 0;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::fishing
