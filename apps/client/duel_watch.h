#pragma once
// The duels as the headless player meets them. It says what the duel screens
// show: the opponent found, the lure drawn or picked, each settled change of
// the scores with the time left and the bot's status, and the result. With
// --duel it presses that duel type's hub button once a run, at the first hub
// visit after the first duel (the tutorial's). A button that is still locked
// is reported once, and the rounds go on; later visits try it again.
#include <optional>
#include <string>

#include "apps/client/headless_player.h"
#include "platform/di/di_container.h"
#include "shared_model/enums/duel_type.h"

namespace client {

class DuelWatch {
 public:
  using DuelType = ::Common::Base::Types::Enums::DuelType;
  // `duel`: none when the player presses no duel button.
  DuelWatch(HeadlessPlayer& player, std::optional<DuelType> duel) : player_(player), duel_(duel) {}

  // Once per frame: the duel's lines, and an invitation shown is accepted.
  void Watch();
  // Once per frame while no round is open and no one else acts in the hub;
  // true on the frame it presses.
  bool PressButton();

 private:
  HeadlessPlayer& player_;
  const std::optional<DuelType> duel_;
  bool pressed_ = false;
  bool saidLocked_ = false;
  std::string lastState_;
  bool resultSaid_ = false;
  // The invitation accepted in its current showing.
  bool accepted_ = false;
  void AcceptInvitation(platform::di::DiContainer& c);
  // The scores line last printed, without its time.
  std::string lastScores_;
};

}  // namespace client
