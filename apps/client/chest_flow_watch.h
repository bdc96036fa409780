#pragma once
// What the headless player sees of the chests in the hub, read frame by
// frame: the chests service's slots and the strip's items, the free chest's
// offer and its button, the chest details popup and the opening screen on
// the popup stack, and the opening's announcement with its price. The
// policy decides; the watch presses the strip's item, the free chest's
// button and the popup's and the opening screen's buttons, as a finger would.
#include <memory>
#include <optional>

#include "apps/client/chest_flow_policy.h"
#include "apps/client/prompt_clock.h"

namespace client {

class ChestFlowWatch {
 public:
  ChestFlowWatch(HeadlessPlayer& player, HubFlowCounts& counts);
  ~ChestFlowWatch();

  // Once per frame while the tutorial answers no prompt; true while the
  // flow acts, so the next cast waits. During a round it only answers the
  // chest screens that show over it.
  bool Update(bool roundOpen);

 private:
  struct Objects;
  ChestFlowSight Read(Objects& o, bool roundOpen);
  void Carry(const ChestDecision& decision, Objects& o);

  HeadlessPlayer& player_;
  ChestFlowPolicy policy_;
  std::unique_ptr<Objects> objects_;
  PromptClock promptClock_;
};

}  // namespace client
