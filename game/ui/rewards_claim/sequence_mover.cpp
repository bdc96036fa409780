/*
 * One coroutine starts a swarm, waits the pause and starts the next, while a counter shared with
 * the flights' callbacks finds the last arrival. Launching and counting are independent, so swarms
 * overlap in the air when a flight lasts longer than the pause.
 */
#include "game/ui/rewards_claim/sequence_mover.h"

#include <cmath>
#include <memory>

#include "platform/async/frame_awaitables.h"

namespace game::ui {

void SequenceMover::Move(Groups groups, float delaySeconds, platform::async::CancellationToken token, std::function<void()> onFinished) {
  FlyToPanelAsync(std::move(groups), delaySeconds, std::move(token), std::move(onFinished)).Forget();
}

platform::async::Task<> SequenceMover::FlyToPanelAsync(Groups groups, float delaySeconds, platform::async::CancellationToken token,
                                                       std::function<void()> onFinished) {
  struct Flight {
    Groups groups;
    size_t finished = 0;
    std::function<void()> onFinished;
  };
  // Shared with the movers' callbacks, which may come after this routine ends.
  auto flight = std::make_shared<Flight>(Flight{std::move(groups), 0, std::move(onFinished)});
  const auto total = flight->groups.size();
  if (total == 0) {
    if (flight->onFinished) flight->onFinished();
    co_return;
  }
  for (auto& [data, icons] : flight->groups) {
    auto flyData = data;
    // The total is fixed before the first launch, so an early arrival is not taken for the last:
    // of three swarms, only the third to land matches.
    flyData.OnAllFinished = [flight, total] {
      if (++flight->finished == total && flight->onFinished) flight->onFinished();
    };
    // The point mover reports a swarm of no icons as arrived at once.
    ToPointMover().Move(flyData, icons);
    // Seconds become whole milliseconds, so 0.25 waits 250.
    co_await platform::async::DelayRealtime(static_cast<int64_t>(std::lround(delaySeconds * 1000)), platform::async::FramePhase::Update,
                                            token);
  }
}

}  // namespace game::ui
