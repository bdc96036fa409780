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

namespace platform::ui {
class Button;
}
namespace game::features::reward_screens {
class SuccessfulFishingController;
}

namespace client {

// What the tutorial holds of a frame: while it answers a prompt the round
// presses nothing, while it has the reel the fight is not played, and the
// aiming lesson keeps the radar's shot back.
struct TutorialGate {
  bool Acting = false;
  bool HoldsReel = false;
  bool RadarMayShoot = true;
};

class RoundWatch {
 public:
  RoundWatch(HeadlessPlayer& player, std::function<double()> clock);
  ~RoundWatch();

  // Once per frame, after the start-up watch and the tutorial.
  void Update(const TutorialGate& gate = {});
  // The hub's start button pressed for the player, as a round's start: false
  // when the hub is not ready or the player has played every round.
  bool StartRound();
  // A round was started and its outcome is not in yet.
  bool RoundOpen() const { return round_ != nullptr; }
  // The hub's start button, while the hub is there.
  std::shared_ptr<platform::ui::Button> HubStartButton() const;

 private:
  struct Project;
  struct Round;
  struct AimingGame;
  void Attach(const std::shared_ptr<platform::di::DiContainer>& container);
  void WatchRound(const TutorialGate& gate);
  void EndRound(RoundOutcome outcome);
  void ReadSuccess(Round& r, game::features::reward_screens::SuccessfulFishingController& screen);
  bool CoinsLanded(Round& r);
  void WatchRewards();
  // The aiming game, played frame by frame while the round is in it.
  void Aim(Round& r, bool mayShoot);
  void EndAiming(Round& r);

  HeadlessPlayer& player_;
  const std::function<double()> clock_;
  std::unique_ptr<Project> project_;
  std::unique_ptr<Round> round_;
  FightWatch fight_{player_};
};

}  // namespace client
