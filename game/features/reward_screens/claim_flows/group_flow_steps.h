#pragma once
// The two steps the currencies and boosters flows share: a timed wait that
// ends with the flow's cancellation, and a flight to a point that completes
// when its last icon has landed (at once without icons).
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/ui/rewards_claim/icon_movers.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/task.h"

namespace game::features::reward_screens::group_flow {

inline platform::async::Task<void> Wait(double seconds, const platform::async::CancellationToken& token) {
  return platform::async::Delay(static_cast<int64_t>(std::llround(seconds * 1000)), false, platform::async::FramePhase::Update, token);
}

inline platform::async::Task<void> Fly(ui::FlyData data, std::vector<ui::UiObject>& icons) {
  platform::async::TaskCompletionSource<void> arrived;
  data.OnAllFinished = [arrived] { arrived.TrySetResult(); };
  ui::ToPointMover().Move(data, icons);
  return arrived.Task();
}

}  // namespace game::features::reward_screens::group_flow
