/*
 * Starts the tutorial dimming one frame after the ReadyToFishing state is entered, and stops it on
 * exit. The constructor hooks OnEntry and OnExit into the state machine and the destructor unhooks
 * them. Between them, a counter tells a waiting coroutine whether its own entry is still the
 * current one.
 */
#include "game/fishing/hub/quest_event_reward_tutorial_dimming_presenter.h"

#include "game/fishing/states/quest_events_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/quest_events_button_face.h"
#include "game/ui/toolkit/tap_points.h"
#include "platform/async/frame_awaitables.h"

namespace game::fishing {

using S = state_machine::FishingGameStates;

QuestEventRewardTutorialDimmingPresenter::QuestEventRewardTutorialDimmingPresenter(
    std::shared_ptr<ui::IQuestEventsButtonView> button, std::shared_ptr<IQuestEventsState> questEventsSystemData,
    std::shared_ptr<ui::TutorialScreenDimmingMechanics> dimming,
    std::shared_ptr<state_machine::FishingGameStateMachine> stateMachine)
    : _button(std::move(button)),
      _questEventsSystemData(std::move(questEventsSystemData)),
      _dimming(std::move(dimming)),
      _stateMachine(std::move(stateMachine)) {
  _stateMachine->Configure(S::ReadyToFishing)
      .OnEntry(platform::Action(this, &QuestEventRewardTutorialDimmingPresenter::OnEntry))
      .OnExit(platform::Action(this, &QuestEventRewardTutorialDimmingPresenter::OnExit));
}

QuestEventRewardTutorialDimmingPresenter::~QuestEventRewardTutorialDimmingPresenter() {
  // Removal names the same object and method pairs that were added; a pair changed in one place
  // must change in the other, or the machine would keep an action pointing at a destroyed object.
  _stateMachine->Configure(S::ReadyToFishing)
      .RemoveOnEntry(platform::Action(this, &QuestEventRewardTutorialDimmingPresenter::OnEntry))
      .RemoveOnExit(platform::Action(this, &QuestEventRewardTutorialDimmingPresenter::OnExit));
}

void QuestEventRewardTutorialDimmingPresenter::OnEntry() { StartAfterAFrame(++_entries).Forget(); }

platform::async::Task<> QuestEventRewardTutorialDimmingPresenter::StartAfterAFrame(uint64_t entry) {
  const std::weak_ptr<char> alive = _alive;
  co_await platform::async::NextFrame();
  // Left (or gone) during the frame: a dimming now would cover another screen.
  if (alive.expired() || entry != _entries) co_return;
  // Read after the frame, so the conditions reflect the hub as it then stands, not as it was on
  // entry.
  if (_questEventsSystemData->HasActiveQuestEvent() && _questEventsSystemData->ForcePlayerEnterScreenRequired().Value() &&
      _button->ButtonActive())
    _dimming->Start(_button->Rect(), ui::ArrowPosition::Left, true, false, true);
}

void QuestEventRewardTutorialDimmingPresenter::OnExit() {
  ++_entries;
  _dimming->Stop(false);
}

}  // namespace game::fishing
