#pragma once
// What the headless player sees of the shop: when the shop state shows its
// screen, the tabs in order and, each time a tab's page shows, its tiles
// (the texts on each tile and whether its buy button can be used). With a
// visit asked for, the player also opens the shop once after its first
// round from the hub's shop button, goes through the tabs in order, buys the
// first tile it can pay for in each (through the tile's details window),
// claims what a purchase shows, prints the wallet once it has settled, refreshes the lure offers with an ad once,
// and closes the shop.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "apps/client/headless_player.h"
#include "apps/client/prompt_clock.h"

namespace game::features::shop {
class ShopDetailsWindow;
}

namespace client {

class ShopWatch {
 public:
  ShopWatch(HeadlessPlayer& player, bool visit);

  // Once per frame while no round is open and the other hub flows are idle:
  // true while the visit acts (the next cast waits).
  bool Update();

 private:
  struct Screen;
  enum class Step { Waiting, Opening, NextTab, InTab, InWindow, Buying, Refreshing, Closing, Done };

  void Print(const Screen& screen);
  bool Visit(const Screen& screen);
  void Advance(Step next);

  HeadlessPlayer& player_;
  const bool visit_;
  PromptClock clock_;
  std::optional<double> lastSeen_;
  double seconds_ = 0;
  Step step_ = Step::Waiting;
  double stepSince_ = 0;
  size_t tab_ = 0;
  bool refreshed_ = false;
  // The details window of the purchase under way.
  std::weak_ptr<game::features::shop::ShopDetailsWindow> window_;
  std::optional<double> windowOpenSince_;
  std::optional<double> waitingSince_;
  // The pages printed in this visit, by their tiles' texts.
  std::set<std::string> printed_;
  bool tabsPrinted_ = false;
};

}  // namespace client
