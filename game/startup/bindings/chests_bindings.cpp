/*
 * Registers the chests feature in two containers: the project one gets the service, network
 * handler, reward records and free chest model, and the scene one gets the icon pools and the
 * scene mechanics. The free chest's settings are read from disk as they are bound, while each icon
 * pool is built by a method that runs when the pool is first resolved. Both scene pools of
 * boosters and currencies hold the same icon type and differ by pool type and object name.
 */
#include "game/startup/bindings/chests_bindings.h"

#include <memory>
#include <string>

#include "game/features/chests/chest_scene_mechanics.h"
#include "game/features/chests/chests_network_handler.h"
#include "game/features/chests/chests_service.h"
#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/chests/free_chest/free_chest_model_installer.h"
#include "game/features/chests/free_chest/free_chest_settings.h"
#include "game/features/chests/opening/chest_card_composition.h"
#include "game/features/chests/opening/chest_reward_model.h"
#include "game/networking/custom_request_handler_provider.h"
#include "game/networking/global_config.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/user_inventory.h"
#include "game/services/ads/ads_service.h"
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/collection_rewards/collection_rewards_network_handler.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/rewards_claim/fly_icon_group.h"
#include "game/ui/rewards_claim/fly_icons.h"
#include "game/ui/rewards_claim/flying_icon_pools.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/ui/screens_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/application_paths.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace fch = game::features::chests;

// The settings file is read during this call, so an error thrown by Load stops the binding here,
// not at the first use of the free chest.
void BindChestsSettings(di::DiContainer& container) {
  container.Bind<fch::FreeChestSettings>().FromInstance(
      fch::FreeChestSettings::Load(platform::engine::ApplicationPaths::resourcesPath() / "Chests" / fch::FreeChestSettings::FileName));
}

void BindChests(di::DiContainer& container) {
  // NonLazy has the service made with the container, without waiting for somebody to ask for it.
  container.BindInterfacesAndSelfTo<features::chests::ChestsService>().AsSingle().NonLazy();
  container.Bind<features::chests::IChestsNetworkHandler>()
      .To<features::chests::ChestsNetworkHandler>()
      .AsSingle()
      .NonLazy();
  // These three records are single instances, so whoever asks for one by its class or through an
  // interface shares the same state.
  container.BindInterfacesAndSelfTo<fch::ChestRewardModel>().AsSingle();
  container.BindInterfacesAndSelfTo<fch::ChestRewardData>().AsSingle();
  container.BindInterfacesAndSelfTo<fch::ChestRewardAnalyticsData>().AsSingle();
  // One reveal stream for the run, started from its seed when one was given.
  container.BindInterfacesTo<fch::ChestRevealRandom>().AsSingle();
  // The free chest presenter takes the model itself, the rest its face.
  container.Bind<fch::IFreeChestModel, fch::FreeChestModel>()
      .FromSubContainerResolve()
      .ByInstaller<fch::FreeChestModelInstaller>()
      .AsCached()
      .NonLazy();
}

namespace {

// Icons made bare, each on its own object, parented where they fly.
template <class TPool, class TIcon>
void BindIconPool(di::DiContainer& container, std::string name) {
  // The maker runs at the first resolve and AsSingle keeps its result, so users of one container
  // draw from the same pool.
  container.Bind<TPool>()
      .FromMethod([name = std::move(name)](di::InjectContext&) {
        auto pool = std::make_shared<TPool>();
        // The inner lambda takes its own copy of the name, because the pool keeps calling it after
        // the method around it has returned.
        pool->Configure([name] {
          auto icon = platform::engine::GameObject::Create(name);
          // The RectTransform goes on first, so the icon component joins an object that already
          // has one.
          icon->AddComponent<platform::engine::RectTransform>();
          icon->AddComponent<TIcon>();
          return icon;
        });
        return pool;
      })
      .AsSingle();
}

}  // namespace

void BindChestsScene(di::DiContainer& container) {
  // The strip, the details popup, the opening screen and the free chest
  // button with its presenter are the scene's, bound by their installers;
  // the opening's reward panels fly these icons.
  BindIconPool<ui::FlyIconGroupPool, ui::FlyIconGroup>(container, "FlyIconGroup");
  BindIconPool<ui::BoostersIconPool, ui::FlyIcon>(container, "BoosterFlyIcon");
  BindIconPool<ui::CurrenciesIconPool, ui::FlyIcon>(container, "CurrencyFlyIcon");
  // The mechanics are made without a request, so they run even when no other object names them.
  container.BindInterfacesAndSelfTo<fch::ChestSceneMechanics>().AsSingle().NonLazy();
}

}  // namespace game::startup::bindings
