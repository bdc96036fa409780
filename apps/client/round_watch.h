#pragma once
// What the headless player sees of the rounds, read frame by frame beside
// the start-up watch: the fishing machine's state, the round's record in the
// fishing state, the result screens and the reel button of the location
// scene, and the one-button popups of the popup service. It presses the
// hub's start button, the reel, the claim or the give up (never the paid
// retry) and the popups' buttons, as the player decides.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/client/fight_watch.h"
#include "apps/client/headless_player.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace client {

class RoundWatch {
 public:
  RoundWatch(HeadlessPlayer& player, std::function<double()> clock);
  ~RoundWatch();

  // Once per frame, after the start-up watch.
  void Update();

 private:
  struct Project;
  struct Round;
  struct AimingGame;
  void Attach(const std::shared_ptr<platform::di::DiContainer>& container);
  void PressPopups();
  void WatchRound();
  void EndRound(RoundOutcome outcome);
  // The aiming game, played frame by frame while the round is in it.
  void Aim(Round& r);
  void EndAiming(Round& r);

  HeadlessPlayer& player_;
  const std::function<double()> clock_;
  std::unique_ptr<Project> project_;
  std::unique_ptr<Round> round_;
  FightWatch fight_{player_};
};

}  // namespace client
