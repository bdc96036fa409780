#pragma once
// The duel the player asked for with --duel: once the first duel is behind
// the player (the tutorial's), the hub's button of that duel type is pressed
// at the next hub visit, once a run. A button still locked says so once and
// the rounds go on; it is tried again at later visits.
#include <optional>

#include "apps/client/headless_player.h"
#include "shared_model/enums/duel_type.h"

namespace client {

class DuelWatch {
 public:
  using DuelType = ::Common::Base::Types::Enums::DuelType;
  // `duel`: none when the player presses no duel button.
  DuelWatch(HeadlessPlayer& player, std::optional<DuelType> duel) : player_(player), duel_(duel) {}

  // Once per frame while no round is open and no one else acts in the hub;
  // true on the frame it presses.
  bool Update();

 private:
  HeadlessPlayer& player_;
  const std::optional<DuelType> duel_;
  bool pressed_ = false;
  bool saidLocked_ = false;
};

}  // namespace client
