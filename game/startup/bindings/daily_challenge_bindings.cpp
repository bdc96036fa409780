#include "game/startup/bindings/daily_challenge_bindings.h"

#include "game/stand_ins/daily_challenge_services.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindDailyChallenge(di::DiContainer& container) {
  container.Install<si::Installer>();
}

}  // namespace game::startup::bindings
