/*
 * Hands the whole daily challenge setup to its own installer, adding no bindings of its own.
 */
#include "game/startup/bindings/daily_challenge_bindings.h"

#include "game/features/daily_challenge/daily_challenge_installer.h"

namespace game::startup::bindings {

void BindDailyChallenge(platform::di::DiContainer& container) {
  container.Install<features::daily_challenge::DailyChallengeInstaller>();
}

}  // namespace game::startup::bindings
