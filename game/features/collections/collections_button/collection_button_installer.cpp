/*
 * Binds the collections button's view, progress provider and presenter into the container it is
 * given, so that the presenter can be built from them and run the button.
 */
#include "game/features/collections/collections_button/collection_button_installer.h"

#include "game/features/collections/collections_button/collections_button_presenter.h"
#include "game/features/collections/collections_button/collections_button_view.h"
#include "game/features/collections/collections_button/current_star_progress_provider.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/screens_model.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/di/di_container.h"

namespace game::features::collections {

void CollectionButtonInstaller::Install(platform::di::DiContainer& container) {
  // Checked before anything is bound, so an empty field leaves the container untouched.
  const auto& view = Quellbay::Utils::Filled(_collectionsButtonView, "CollectionButtonInstaller", "_collectionsButtonView");
  // Bound by its interface and as an existing instance: users do not depend on the concrete view,
  // and the container makes no second one.
  container.Bind<fishing::ICollectionsButtonView>().FromInstance(std::static_pointer_cast<fishing::ICollectionsButtonView>(view));
  container.Bind<CurrentStarProgressProvider>().AsSingle();
  // NonLazy is essential: the presenter works through subscriptions made in its constructor, so
  // until it exists the button is neither filled nor answers a press.
  container.BindInterfacesTo<CollectionsButtonPresenter>().AsSingle().NonLazy();
}

void CollectionButtonInstaller::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_collectionsButtonView); }

}  // namespace game::features::collections
