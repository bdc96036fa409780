#pragma once
// What the headless player sees of the cards menu between rounds, read frame
// by frame while no round is open: the hub's lures button, the lure lesson's
// flag, the area's lures and the equipped rod's parts with what the player
// can pay for, and, once the menu is open, its lures tab (the carousel, the
// lure in front, the upgrade, rods and close buttons) or its rods tab (the
// shown rod's part rows and their upgrade buttons). The policy decides; the
// watch presses the menu's own buttons and taps its cards.
#include <memory>
#include <optional>

#include "apps/client/cards_menu_policy.h"
#include "apps/client/headless_player.h"
#include "apps/client/hub_flows.h"
#include "apps/client/prompt_clock.h"
#include "platform/system/disposable.h"

namespace client {

class CardsMenuWatch {
 public:
  CardsMenuWatch(HeadlessPlayer& player, HubFlowCounts& counts);
  ~CardsMenuWatch();

  // Once per frame while no round is open, the tutorial is not acting and
  // the chests' flow is idle: true while the menu's flow acts (the next
  // cast waits), false when it has nothing to do.
  bool Update();

 private:
  struct Screen;
  CardsMenuSight Read(const Screen& screen);
  void Carry(const CardsMenuDecision& decision, const Screen& screen);
  bool Watch(const Screen& screen);

  HeadlessPlayer& player_;
  CardsMenuPolicy policy_;
  PromptClock promptClock_;
  // Rounds started, counted from the fishing machine's casts.
  int casts_ = 0;
  std::weak_ptr<void> watched_;
  platform::DisposablePtr transitions_;
};

}  // namespace client
