/*
 * Wires the album into the scene's container: the cell pool, the view, its presenters and the
 * popup provider. A request for the view in the main container is passed on to a sub-container,
 * where the popup provider supplies the laid-out view after injecting it. Presenters and popup
 * therefore work with the same object, and its injection happens in one place.
 */
#include "game/features/collections/album/fish_album_view_installer.h"

#include <memory>

#include "game/features/collections/album/fish_album_item_view_pool.h"
#include "game/features/collections/album/fish_album_presenter.h"
#include "game/features/collections/album/fish_album_tutorial_presenters.h"
#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/fish_collections_data.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/features/collections/fish_collections_tutorial_data.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/toolkit/highlight_arrows.h"
#include "game/ui/toolkit/hints.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/shadow_highlight.h"
#include "game/ui/toolkit/tutorial_guide.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/engine/transform.h"

namespace game::features::collections::album {

// The copy names the source's three objects until OnCloned points it at its own.
FishAlbumViewInstaller::FishAlbumViewInstaller(const FishAlbumViewInstaller& other)
    : MonoInstaller(other),
      _fishAlbumView(other._fishAlbumView),
      _fishAlbumItemViewPrototype(other._fishAlbumItemViewPrototype),
      _pool(other._pool) {}

void FishAlbumViewInstaller::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_fishAlbumView);
  map.Remap(_fishAlbumItemViewPrototype);
  map.Remap(_pool);
}

void FishAlbumViewInstaller::InstallBindings() {
  constexpr const char* self = "FishAlbumViewInstaller";
  auto& container = Container();
  // All three fields are checked before the first binding, so an empty one stops the install with
  // nothing half bound.
  const auto view = Quellbay::Utils::Filled(_fishAlbumView, self, "_fishAlbumView");
  const auto prototype = Quellbay::Utils::Filled(_fishAlbumItemViewPrototype, self, "_fishAlbumItemViewPrototype");
  const auto pool = Quellbay::Utils::Filled(_pool, self, "_pool");
  // The view's Construct asks for this pool, and the sub-container that injects the view reaches
  // it through its parent.
  BindFishAlbumItemViewPool(container, prototype, pool, FishAlbumItemViewPoolInitialSize);
  const auto subContainer = container.CreateSubContainer();
  // The presenters' view is the popup's one instance, injected once by the
  // sub-container; held weakly, as the sub-container holds its parent.
  container.Bind<FishAlbumView>().FromMethod(
      [weakSub = std::weak_ptr<platform::di::DiContainer>(subContainer)](platform::di::InjectContext&) {
        // The lock runs at resolve time, not during install, and its result keeps the
        // sub-container alive until Resolve returns. The sub-container must still exist whenever
        // the view is asked for.
        return weakSub.lock()->Resolve<FishAlbumView>();
      });
  // Each presenter is a single instance and is created without anyone asking for it, which is what
  // NonLazy is for.
  container.BindInterfacesAndSelfTo<FishAlbumPresenter>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<FishAlbumTutorialPresenter>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<FishAlbumFirstTutorialPresenter>().AsSingle().NonLazy();
  // The callback runs after this method's locals are gone, so it captures the view pointer by
  // value. It injects the existing layout object from the container it is given and does not
  // create another view.
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<FishAlbumView>(
      container, subContainer, [view](platform::di::DiContainer& from) { return Quellbay::Utils::Injected(from, view); },
      ui::QuellbayPopups::FishAlbum);
}

}  // namespace game::features::collections::album
