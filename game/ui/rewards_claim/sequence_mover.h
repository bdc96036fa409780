#pragma once
// Flies swarms one after another, a pause apart, and reports once every
// swarm has arrived. A swarm of no icons counts as arrived when it starts,
// so an empty amount never holds the claim.
#include <functional>
#include <utility>
#include <vector>

#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "game/ui/rewards_claim/icon_movers.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace game::ui {

class SequenceMover final {
 public:
  // In flight order; each swarm's own completion action is replaced by the
  // arrival count.
  using Groups = std::vector<std::pair<FlyData, std::vector<UiObject>>>;

  // Starts the flights and returns at once; a cancelled pause stops the
  // swarms not yet started, and `onFinished` is then never called.
  void Move(Groups groups, float delaySeconds, platform::async::CancellationToken token, std::function<void()> onFinished);

 private:
  static platform::async::Task<> FlyToPanelAsync(Groups groups, float delaySeconds, platform::async::CancellationToken token,
                                                 std::function<void()> onFinished);
};

}  // namespace game::ui
