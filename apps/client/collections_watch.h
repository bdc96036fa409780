#pragma once
// What the headless player sees of the collection rewards, read frame by
// frame: the hub's collections button and its red-dot flag, the rewards
// waiting, and, while the collections page is up, the album (its rewards
// button and its red dot, the cells with theirs), the star progress track's
// entries and the fish card's claim. The policy decides; the watch presses
// the screens' own buttons and taps the cells, and hears every grant the
// rewards model reports.
#include <memory>

#include "apps/client/collections_policy.h"
#include "apps/client/headless_player.h"
#include "apps/client/hub_flows.h"
#include "apps/client/prompt_clock.h"
#include "platform/system/disposable.h"

namespace client {

class CollectionsWatch {
 public:
  CollectionsWatch(HeadlessPlayer& player, HubFlowCounts& counts);
  ~CollectionsWatch();

  // Once per frame: the grants are heard whatever the frame; the policy
  // acts only when `mayAct` (no round open, the tutorial and the chests'
  // flow idle). True while it acts, so the next cast waits.
  bool Update(bool roundOpen, bool mayAct);

 private:
  struct Objects;
  struct Screen;
  CollectionsSight Read(const Screen& screen, bool roundOpen) const;
  void Carry(const CollectionsDecision& decision, const Screen& screen);

  HeadlessPlayer& player_;
  CollectionsPolicy policy_;
  PromptClock promptClock_;
  std::unique_ptr<Objects> objects_;
  // Rounds started, counted from the fishing machine's casts.
  int casts_ = 0;
};

}  // namespace client
