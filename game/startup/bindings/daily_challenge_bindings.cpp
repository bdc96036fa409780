#include "game/startup/bindings/daily_challenge_bindings.h"

#include "game/stand_ins/daily_challenge_services.h"
#include "game/startup/daily_challenge_stand_ins.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindDailyChallenge(di::DiContainer& container) {
  container.Install<si::Installer>();
  container.BindInterfacesAndSelfTo<DailyChallengeTutorialSystemStandIn>().AsSingle();
}

}  // namespace game::startup::bindings
