/*
 * Turns the frame delay and the icon mover into tasks that the claim flows can await one after
 * another, and looks up target positions with a readable failure.
 */
#include "game/features/reward_screens/claim_flows/flow_steps.h"

#include <cmath>
#include <string>

#include "platform/async/frame_awaitables.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::features::reward_screens {

platform::async::Task<void> WaitSeconds(double seconds, const platform::async::CancellationToken& token) {
  // Rounded to whole milliseconds: 0.25 becomes 250, while 0.0004 becomes 0.
  return platform::async::Delay(static_cast<int64_t>(std::llround(seconds * 1000)), false, platform::async::FramePhase::Update,
                                token);
}

platform::async::Task<void> FlyToPoint(ui::FlyData data, std::vector<ui::UiObject>& icons) {
  platform::async::TaskCompletionSource<void> arrived;
  // Replaces any OnAllFinished the caller set. The callback's copy of the source completes the
  // task returned below.
  data.OnAllFinished = [arrived] { arrived.TrySetResult(); };
  ui::ToPointMover().Move(data, icons);
  return arrived.Task();
}

platform::engine::Vector3 TargetPosition(const std::shared_ptr<platform::engine::GameObject>& target, const char* name) {
  if (!target) throw platform::InvalidOperationException(std::string("The card panel has no '") + name + "' target.");
  return target->transform().position();
}

}  // namespace game::features::reward_screens
