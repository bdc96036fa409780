/*
 * Hands the scene's three pages to the container: a field is checked first, then bound as a
 * single, eagerly created instance whose factory injects the existing page instead of building a
 * new one.
 */
#include "game/ui/main_screen/tutorial_screen_installer.h"

#include "game/ui/main_screen/tutorial_screens.h"
#include "libs/game_utils/installer_fields.h"

namespace game::ui {

namespace {

template <class TPage>
void BindTutorialScreenPage(platform::di::DiContainer& container, const std::shared_ptr<TPage>& field, const char* name) {
  // Checked before binding, so an empty field stops here. The lambda captures the checked pointer
  // by value and so doesn't depend on the installer's field later.
  auto page = Quellbay::Utils::Filled(field, "TutorialScreenInstaller", name);
  container.Bind<TPage>()
      .FromMethod([page](platform::di::InjectContext& context) { return Quellbay::Utils::Injected(*context.Container, page); })
      .AsSingle()
      .NonLazy();
}

}  // namespace

TutorialScreenInstaller::TutorialScreenInstaller(const TutorialScreenInstaller& other)
    : MonoInstaller(other),
      _duelTutorialScreenController(other._duelTutorialScreenController),
      _starTutorialScreenController(other._starTutorialScreenController),
      _expTutorialScreenController(other._expTutorialScreenController) {}

// The copy constructor leaves the fields on the source's pages; remapping points them at the
// clone's own.
void TutorialScreenInstaller::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_duelTutorialScreenController);
  map.Remap(_starTutorialScreenController);
  map.Remap(_expTutorialScreenController);
}

void TutorialScreenInstaller::InstallBindings() {
  auto& container = Container();
  BindTutorialScreenPage(container, _duelTutorialScreenController, "_duelTutorialScreenController");
  BindTutorialScreenPage(container, _starTutorialScreenController, "_starTutorialScreenController");
  BindTutorialScreenPage(container, _expTutorialScreenController, "_expTutorialScreenController");
}

}  // namespace game::ui
