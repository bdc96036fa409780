/*
 * Registers the main menu's services in the project container, with the chest icon names loaded
 * from a designer file and bound as a ready object. The scene function is an empty hook that keeps
 * the subsystem's shape the same as the others.
 */
#include "game/startup/bindings/main_menu_bindings.h"

#include "game/features/cards/settings_file.h"
#include "game/features/system_popups/feedback/user_feedback_installer.h"
#include "game/features/system_popups/rate_us/rate_us_data.h"
#include "game/features/system_popups/rate_us/rate_us_system.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/user_inventory.h"
#include "game/services/dynamic_assets/chest_info_sprite_provider.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/ui/main_screen/player_experience_converter.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/application_paths.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace da = services::dynamic_assets;

void BindMainMenuSettings(di::DiContainer& container) {
  const auto file = platform::engine::ApplicationPaths::resourcesPath() / "Chests" / ChestInfoSpriteNamesFile;
  // The file is read and converted while binding, not on first use, so later changes to it have no
  // effect on the bound names.
  container.Bind<da::ChestInfoSpriteNameProvider>().FromInstance(
      features::cards::LoadSettingsFile(file, [](const nlohmann::json& values) { return da::ChestInfoSpriteNameProvider::FromJson(values); }));
}

void BindMainMenu(di::DiContainer& container) {
  container.BindInterfacesAndSelfTo<da::ChestInfoSpriteProvider>().AsSingle();
  // Built with the container and not on first request, as is the rate-us system below. The sprite
  // provider and the rate-us data are created only when something needs them.
  container.Bind<ui::PlayerExperienceConverter>().AsSingle().NonLazy();
  namespace sp = features::system_popups;
  container.BindInterfacesAndSelfTo<sp::RateUsData>().AsSingle();
  container.BindInterfacesAndSelfTo<sp::RateUsSystem>().AsSingle().NonLazy();
  container.Install<sp::UserFeedbackInstaller>();
}

void BindMainMenuScene(di::DiContainer&) {
  // The rod selector's wheel and button bind themselves through their
  // installers (the scene builder's and the hub's).
}

}  // namespace game::startup::bindings
