/*
 * Wires the star progress screen into the scene's container from two layout references, the view
 * and the entry template. The view is injected by a sub-container, and a binding in the scene's
 * container forwards to it, so the presenters and the popup provider meet the same instance. The
 * order in InstallBindings matters at both ends: the two references are checked before anything is
 * bound, and the entry pool comes last because it needs the view's container for the entries.
 */
#include "game/features/collections/star_progress/star_progress_view_installer.h"

#include <memory>

#include "game/features/cards/boosters/boosters_status_view.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/features/collections/fish_collections_tutorial_model.h"
#include "game/features/collections/star_progress/star_progress_first_tutorial_presenter.h"
#include "game/features/collections/star_progress/star_progress_presenter.h"
#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_step_view_pool.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/star_progress/star_progress_tutorial_presenter.h"
#include "game/features/collections/star_progress/star_progress_view.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/fishing/hud/current_lure_card.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/game_balancing_provider.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/resources_bar.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/async/cancellation.h"
#include "platform/engine/transform.h"

namespace game::features::collections::star_progress {

// Copies the references as they stand, so until OnCloned has run a clone still points at its
// source's view and template.
StarProgressViewInstaller::StarProgressViewInstaller(const StarProgressViewInstaller& other)
    : MonoInstaller(other),
      _starsProgressView(other._starsProgressView),
      _stepsPoolInitialSize(other._stepsPoolInitialSize),
      _starProgressStep(other._starProgressStep) {}

void StarProgressViewInstaller::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_starsProgressView);
  map.Remap(_starProgressStep);
}

void StarProgressViewInstaller::InstallBindings() {
  constexpr const char* self = "StarProgressViewInstaller";
  auto& container = Container();
  // `self` and the field's name go into the failure, which is how an empty field names itself.
  const auto view = Quellbay::Utils::Filled(_starsProgressView, self, "_starsProgressView");
  const auto step = Quellbay::Utils::Filled(_starProgressStep, self, "_starProgressStep");
  const auto subContainer = container.CreateSubContainer();
  // The presenters' view is the popup's one instance, injected once by the
  // sub-container; held weakly, as the sub-container holds its parent.
  container.Bind<StarProgressView>().FromMethod(
      [weakSub = std::weak_ptr<platform::di::DiContainer>(subContainer)](platform::di::InjectContext&) {
        // Runs when the view is resolved, not here, so this binding may come before the one below
        // that gives the sub-container its view.
        return weakSub.lock()->Resolve<StarProgressView>();
      });
  container.BindInterfacesAndSelfTo<StarProgressPresenter>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<StarProgressTutorialPresenter>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<StarProgressFirstTutorialPresenter>().AsSingle().NonLazy();
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<StarProgressView>(
      container, subContainer, [view](platform::di::DiContainer& from) { return Quellbay::Utils::Injected(from, view); },
      ui::QuellbayPopups::StarProgress);
  // Checked before StepsContainer() is asked for; the returned pointer is dropped, as only the
  // check is wanted.
  Quellbay::Utils::Filled(view->_stepsView, "StarProgressView", "_stepsView");
  // A negative size becomes 0 before the cast; cast directly, -1 would turn into the largest
  // size_t. The default of 100 passes unchanged.
  BindStarProgressStepViewPool(container, step, view->StepsContainer(),
                               static_cast<size_t>(_stepsPoolInitialSize > 0 ? _stepsPoolInitialSize : 0));
}

}  // namespace game::features::collections::star_progress
