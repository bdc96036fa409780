/*
 * Chooses at compile time between the real developer tools and an empty substitute, with the same
 * two functions in both branches so that callers need no condition. With the tools on, one cheats
 * object serves the benchmark switch and the fishing hooks, and a factory makes benchmark players
 * from the scene that is active at that moment. With them off, only the substitute's interfaces
 * are bound.
 */
#include "game/startup/bindings/developer_tools_bindings.h"

#if ORV_DEVELOPER_TOOLS
#include "game/dev_tools/cheats/benchmark_ai_settings.h"
#include "game/dev_tools/cheats/benchmark_user_ai.h"
#include "game/dev_tools/cheats/fishing_cheats.h"
#include "game/dev_tools/scene_cheats/cheats_rect_manager.h"
#include "game/features/championship/systems/championship_debug_system.h"
#include "game/features/chests/chests_network_handler.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/states/result_screens.h"
#include "game/fishing/states/round_end_settings.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/local_preferences.h"
#include "game/networking/network_state_observers.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/location_loading/location_scene_provider.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/services/performance/quality_manager.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/factory.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/sdk/messaging.h"
#include "platform/system/exceptions.h"
#else
#include "game/startup/bindings/absent_developer_tools.h"
#endif

namespace game::startup::bindings {

namespace di = platform::di;

#if ORV_DEVELOPER_TOOLS

namespace dt = game::dev_tools;

// The load sits inside a method, so the file is read at the first resolve, and AsCached then keeps
// the result for later requests.
void BindDeveloperToolsSettings(di::DiContainer& container) {
  container.Bind<dt::BenchmarkAiSettings>()
      .FromMethod([] {
        return dt::BenchmarkAiSettings::Load(platform::engine::ApplicationPaths::resourcesPath() / "DevTools" /
                                             dt::BenchmarkAiSettings::FileName);
      })
      .AsCached();
}

void BindDeveloperTools(di::DiContainer& container) {
  // All four contracts resolve to one FishingCheats, so the switch and the hooks act on the same
  // state.
  container
      .Bind<dt::FishingCheats, services::performance::IBenchmarkCheats, fishing::IFishCheatsHook, fishing::IPowerCheatsHook>()
      .To<dt::FishingCheats>()
      .AsSingle()
      .NonLazy();
  container.Bind<dt::CheatsRectManager>().AsSingle().NonLazy();
  // The player plays the scene on screen: it takes that scene's round objects.
  container.BindFactory<dt::BenchmarkUserAi::Factory>().FromMethod([](di::DiContainer&) {
    // The scene is looked up on every call and not captured at binding time, so after a change of
    // location the next player comes from the new scene.
    auto* scene = platform::engine::SceneContextComponent::Active();
    if (!scene) throw platform::InvalidOperationException("No scene is loaded to play the benchmark in.");
    // The player is built by the scene's container, not by the one passed to the lambda, since the
    // project container cannot see bindings made in a scene.
    return scene->Container()->Instantiate<dt::BenchmarkUserAi>();
  });
}

#else

// There are no settings to load without the tools.
void BindDeveloperToolsSettings(di::DiContainer&) {}

void BindDeveloperTools(di::DiContainer& container) {
  container.BindInterfacesTo<AbsentDeveloperTools>().AsSingle();
}

#endif

}  // namespace game::startup::bindings
