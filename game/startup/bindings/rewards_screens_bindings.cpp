#include "game/startup/bindings/rewards_screens_bindings.h"

#include "game/player_state/game_balancing_provider.h"
#include "game/stand_ins/rewards_screens_scene_services.h"
#include "game/stand_ins/rewards_screens_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/claim_flow_stand_in.h"
#include "game/startup/next_locked_area_stars.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindRewardsScreensSettings(di::DiContainer& container) {
  BindBlankSettings<si::LevelUpRewardsPopupSettings>(container);
}

void BindRewardsScreensScene(di::DiContainer& container) {
  // The player's stars over the next locked area's, read when asked.
  container.BindInterfacesAndSelfTo<si::AreaUnlockProgressService>()
      .FromMethod([](di::InjectContext& context) {
        auto service = std::make_shared<si::AreaUnlockProgressService>();
        const auto inventory = context.Container->Resolve<player_state::UserInventory>();
        const auto areas = context.Container->Resolve<player_state::IGameBalancingProvider>();
        const std::weak_ptr<player_state::UserInventory> player = inventory;
        service->TotalStars = [player] {
          const auto inventory = player.lock();
          return inventory ? inventory->GetStars() : 0;
        };
        service->NextLockedAreaStars = [player, areas] {
          const auto inventory = player.lock();
          return inventory ? NextLockedAreaStars(*inventory, *areas) : 0;
        };
        return service;
      })
      .AsSingle()
      .NonLazy();
  // Beside the claim popups: the group flows' popups are not built yet.
  BindClaimFlowStandIn(container);
}

}  // namespace game::startup::bindings
