/*
 * Runs the two waits of a radar round. Play parks on a completion source until Shoot or
 * cancellation settles it; the presentation wait polls in the update phase until the result is
 * reported or its deadline passes.
 */
#include "game/stand_ins/radar_scene_services.h"

#include "platform/async/frame_awaitables.h"
#include "platform/engine/time.h"
#include "platform/system/exceptions.h"

namespace game::stand_ins {

platform::async::Task<> RadarResultModel::WaitForPresentationAsync(platform::async::CancellationToken token) {
  if (_presented) co_return;
  const bool none = _result.ProbabilityResult.ResultType == ProbabilityResultType::None;
  // With a None result at time 5 the wait ends at 5.67, even if a report arrives in between.
  const double until = platform::engine::Time::time() + (none ? 0.67 : 10.0);
  try {
    co_await platform::async::WaitUntil(
        [this, none, until] { return (!none && _presented) || platform::engine::Time::time() >= until; },
        platform::async::FramePhase::Update, token);
  } catch (const platform::OperationCanceledException&) {
  }
}

platform::async::Task<MinigameResult> IRadarSystem::PlayMinigameAsync(platform::async::CancellationToken token) {
  _shot.emplace();
  auto shot = *_shot;
  auto registration = token.Register([shot] { shot.TrySetCanceled(); });
  auto result = co_await shot.Task();
  registration.Dispose();
  co_return result;
}

void IRadarSystem::Shoot() {
  if (!_shot) return;
  auto shot = *_shot;
  // Emptied before completing, so a second Shoot returns early; the local copy still reaches the
  // waiting game.
  _shot.reset();
  shot.TrySetResult(ShotResult());
}

}  // namespace game::stand_ins
