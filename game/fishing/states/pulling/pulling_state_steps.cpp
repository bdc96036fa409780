/*
 * Chooses the hook's position and reports a finished pull from a routine. The report runs as a
 * detached task, and a shared flag tells the waiting routine when it has ended.
 */
#include "game/fishing/states/pulling/pulling_state_steps.h"

#include <exception>

#include "game/fishing/rod/rod_animation.h"
#include "game/player_state/fishing_state_model.h"
#include "game/state_machine/fishing_model.h"
#include "platform/async/task.h"
#include "platform/engine/transform.h"

namespace game::fishing {

namespace {

// Catches everything, including a failure to get the model or an exception from onRewards, and
// passes it to the round state. The flag is set after success and failure alike; without that the
// routine would wait for ever.
platform::async::Task<> ReportAsync(std::shared_ptr<state_machine::IFishingModelProvider> provider,
                                    std::shared_ptr<player_state::FishingStateModel> state, bool successful,
                                    std::function<void(const player_state::FishRewards&)> onRewards,
                                    std::shared_ptr<bool> done) {
  std::exception_ptr failure;
  try {
    const auto model = provider->GetFishingModel();
    const auto rewards = co_await model->PullRodAsync(successful, true);
    if (onRewards) onRewards(rewards);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) state->ProcessFailedRodPull(failure);
  *done = true;
}

}  // namespace

// The rotator may be null, and the test point counts only when it is both switched on and set.
platform::engine::Vector3 HookPositionFor(platform::engine::Vector3 position, const RodRotateController* rotator) {
  if (rotator && rotator->UseTestPoint && rotator->TestPoint) return rotator->TestPoint->position();
  return position;
}

platform::engine::Routine ReportPull(std::shared_ptr<state_machine::IFishingModelProvider> provider,
                                     std::shared_ptr<player_state::FishingStateModel> state, bool successful,
                                     std::function<void(const player_state::FishRewards&)> onRewards) {
  // Shared with the task, so whichever ends last frees the flag. The plain pointer below stays
  // good because this routine's frame holds its own reference while it waits.
  auto done = std::make_shared<bool>(false);
  ReportAsync(std::move(provider), std::move(state), successful, std::move(onRewards), done).Forget();
  bool* finished = done.get();
  co_yield platform::engine::WaitUntil{[finished] { return *finished; }};
}

}  // namespace game::fishing
