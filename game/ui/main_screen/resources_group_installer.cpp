/*
 * Registers the scene's resources bar as a single shared binding and hands that same object to the
 * popup provider.
 */
#include "game/ui/main_screen/resources_group_installer.h"

#include "game/ui/main_screen/resources_model_view_controller.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "libs/game_utils/installer_fields.h"

namespace game::ui {

void ResourcesGroupInstaller::InstallBindings() {
  auto& container = Container();
  auto bar = Quellbay::Utils::Filled(_resourcesController, "ResourcesGroupInstaller", "_resourcesController");
  // The lambda captures the shared pointer by value, since it can run after this method has
  // returned, and injects from the container of the resolving context.
  container.Bind<ResourcesModelViewController>()
      .FromMethod([bar](platform::di::InjectContext& context) { return Quellbay::Utils::Injected(*context.Container, bar); })
      .AsSingle()
      .NonLazy();
  PopupProvidersInstallUtils::BindUiBuiltProvider(container, container.CreateSubContainer(), bar, QuellbayPopups::ResourcesGroup);
}

}  // namespace game::ui
