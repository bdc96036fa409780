#include "libs/game_utils/progress_state.h"

#include "platform/system/exceptions.h"
#include "platform/system/format.h"

namespace game::startup {

std::string ToString(ProgressStates state) {
  switch (state) {
    case ProgressStates::ReadyToStart: return "ReadyToStart";
    case ProgressStates::InProgress: return "InProgress";
    case ProgressStates::Completed: return "Completed";
    case ProgressStates::Error: return "Error";
    case ProgressStates::Restart: return "Restart";
  }
  return std::to_string(static_cast<int32_t>(state));
}

AbstractProgressState& AbstractProgressState::Complete() {
  SetCompletedState();
  return *this;
}

std::string AbstractProgressState::ToString() const {
  return platform::FormatText("{0} {1} progress:{2} state: {3}", ClassName(), OperationName(), Progress(),
                              game::startup::ToString(State().Value()));
}

SubProgress::SubProgress(std::string name, ProgressStatePtr progress)
    : SubProgress(1, std::move(progress), true, std::move(name)) {}

SubProgress::SubProgress(float multiplier, ProgressStatePtr progress, bool overrideName)
    : multiplier_(multiplier), overrideName_(overrideName), progressState_(std::move(progress)) {}

SubProgress::SubProgress(float multiplier, ProgressStatePtr progress, bool overrideName, std::string overridenName)
    : multiplier_(multiplier),
      overrideName_(overrideName),
      overridenName_(std::move(overridenName)),
      progressState_(std::move(progress)) {}

SubProgress::SubProgress(std::string name, Factory progressFactory)
    : SubProgress(1, std::move(progressFactory), true, std::move(name)) {}

SubProgress::SubProgress(float multiplier, Factory progressFactory, bool overrideName)
    : progressFactory_(std::move(progressFactory)), multiplier_(multiplier), overrideName_(overrideName) {}

SubProgress::SubProgress(float multiplier, Factory progressFactory, bool overrideName, std::string overridenName)
    : progressFactory_(std::move(progressFactory)),
      multiplier_(multiplier),
      overrideName_(overrideName),
      overridenName_(std::move(overridenName)) {}

ProgressStatePtr SubProgress::ProgressState() const {
  if (!progressState_ && progressFactory_) progressState_ = progressFactory_();
  return progressState_;
}

IProgressState& SubProgress::Wrapped() const {
  auto state = ProgressState();
  if (!state) throw platform::NullReferenceException("The sub-progress has no progress state.");
  return *state;
}

std::string SubProgress::ToString() const {
  auto state = ProgressState();
  return platform::FormatText("{0} {1} progress: {2} overrideName:{3} mult: {4}", "SubProgress",
                              state ? state->OperationName() : std::nullopt, state ? state->ToString() : std::string(),
                              overrideName_, multiplier_);
}

}  // namespace game::startup
