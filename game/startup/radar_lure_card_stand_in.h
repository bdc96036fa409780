#pragma once
// The radar screen's lure card until the duels subsystem's lure card
// selector replaces it: its upgrade button upgrades the radar's active lure
// through the card upgrade system, when the lure can be upgraded now.
#include <memory>

#include "game/ui/widgets/request_press.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::fishing {
namespace hud {
class BaitThrowingInterfaceController;
}
namespace radar {
class IRadarLuresData;
}
}  // namespace game::fishing
namespace game::player_state {
class ICardsUpgradeSystem;
}

namespace game::startup {

class RadarLureCardUpgradeStandIn final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<fishing::hud::BaitThrowingInterfaceController, fishing::radar::IRadarLuresData,
                                          player_state::ICardsUpgradeSystem>;
  RadarLureCardUpgradeStandIn(std::shared_ptr<fishing::hud::BaitThrowingInterfaceController> screen,
                              std::shared_ptr<fishing::radar::IRadarLuresData> lures,
                              std::shared_ptr<player_state::ICardsUpgradeSystem> upgrades);
  ~RadarLureCardUpgradeStandIn() override;
  void Dispose() override;

 private:
  void Upgrade();

  std::shared_ptr<fishing::radar::IRadarLuresData> _lures;
  std::shared_ptr<player_state::ICardsUpgradeSystem> _upgrades;
  platform::DisposablePtr _click;
  ui::RequestPress _upgrade;
};

}  // namespace game::startup
