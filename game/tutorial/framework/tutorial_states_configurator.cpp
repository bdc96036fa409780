/*
 * Keeps a list of attachments and switches them on and off as one override. Derived configurators
 * fill the list through the three Add methods, AddOverride walks it by mode, and RemoveOverride
 * undoes it whatever the mode. Two marks drive each attachment: actionsAdded once its actions are
 * on the machine, and pending while a deferred one waits.
 */
#include "game/tutorial/framework/tutorial_states_configurator.h"

namespace game::tutorial {

void TutorialStatesConfigurator::AddDirect(StateActions actions, ExitOnRemoval exit) {
  _attachments.push_back(std::make_unique<Attachment>(std::move(actions), Mode::Direct, exit));
}

void TutorialStatesConfigurator::AddImmediate(StateActions actions, ExitOnRemoval exit) {
  _attachments.push_back(std::make_unique<Attachment>(std::move(actions), Mode::Immediate, exit));
}

// The machine and state are passed again because StateActions hides its own inside closures. Both
// must match those of the actions, or Entry would run on the wrong state.
void TutorialStatesConfigurator::AddDeferred(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                             state_machine::FishingGameStates state, StateActions actions,
                                             ExitOnRemoval exit) {
  // The heap allocation keeps the attachment's address fixed while the vector grows; a waiting
  // one-shot reaches it through a raw pointer.
  _attachments.push_back(
      std::make_unique<Attachment>(std::move(actions), Mode::Deferred, exit, std::move(machine), state));
}

void TutorialStatesConfigurator::AddActions(Attachment& attachment) {
  if (attachment.actionsAdded) return;
  // Set before Entry runs, so an Entry that leads back into AddOverride finds the work done and
  // does not attach twice.
  attachment.actionsAdded = true;
  attachment.pending.reset();
  attachment.actions.Attach();
  // The state is current: actions added during its entry would not run now.
  attachment.actions.RunEntry();
}

void TutorialStatesConfigurator::AddOverride() {
  for (auto& attachment : _attachments) {
    switch (attachment->mode) {
      case Mode::Direct:
        if (attachment->actionsAdded) break;
        attachment->actions.Attach();
        attachment->actionsAdded = true;
        break;
      case Mode::Immediate:
        if (attachment->actionsAdded) break;
        attachment->actions.Attach();
        attachment->actionsAdded = true;
        if (attachment->actions.IsCurrent()) attachment->actions.RunEntry();
        break;
      case Mode::Deferred: {
        // Adding twice while waiting registers one one-shot. After add, remove, add there are two,
        // but the first one's token has expired, so the next entry attaches once.
        if (attachment->actionsAdded || attachment->pending) break;
        attachment->pending = std::make_shared<Attachment*>(attachment.get());
        // A one-shot that outlives a removal (or this configurator) finds its
        // token gone and does nothing.
        std::weak_ptr<Attachment*> token = attachment->pending;
        // The token must exist before this call, because the action runs at once when the state is
        // current. It captures no configurator, which is why AddActions is static.
        attachment->machine->RunActionDependingOnState(platform::Action([token] {
                                                         if (auto live = token.lock()) AddActions(**live);
                                                       }),
                                                       attachment->state);
        break;
      }
    }
  }
}

void TutorialStatesConfigurator::RemoveOverride() {
  for (auto& attachment : _attachments) {
    // Read before the flag is cleared: a deferred attachment removed while still waiting gives
    // false here, so WhenInState does not run an Exit whose Entry never ran.
    const bool wasAdded = attachment->actionsAdded;
    attachment->actionsAdded = false;
    attachment->pending.reset();
    const bool inState = wasAdded && attachment->exit == ExitOnRemoval::WhenInState && attachment->actions.IsCurrent();
    attachment->actions.Detach();
    // Runs after Detach, straight from the stored action, so the machine's later exit from the
    // state does not run it again. Always calls it even for an attachment that was never added.
    if (inState || attachment->exit == ExitOnRemoval::Always) attachment->actions.RunExit();
  }
}

// Dropping the tokens turns waiting one-shots into no-ops. Actions already attached are taken off
// by RemoveOverride, not here.
void TutorialStatesConfigurator::Dispose() {
  for (auto& attachment : _attachments) attachment->pending.reset();
}

}  // namespace game::tutorial
