#include "game/startup/bindings/main_menu_bindings.h"

#include "game/features/system_popups/feedback/user_feedback_installer.h"
#include "game/features/system_popups/rate_us/rate_us_data.h"
#include "game/features/system_popups/rate_us/rate_us_system.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/main_screen/player_experience_converter.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/app_events_data.h"
#include "game/stand_ins/main_menu_services.h"
#include "game/startup/chest_info_sprite_stand_in.h"
#include "game/startup/bindings/settings_assets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindMainMenuSettings(di::DiContainer& container) {
  BindBlankSettings<si::ChestInfoSpriteNameProvider>(container);
}

void BindMainMenu(di::DiContainer& container) {
  container.Bind<si::ChestInfoSpriteProvider>().AsSingle();
  container.Bind<services::dynamic_assets::IChestInfoSpriteProvider>().To<StandInChestInfoSpriteProvider>().AsSingle();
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
