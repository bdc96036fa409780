/*
 * Binds the championship popup's views into the popup's own container, so that presenters can find
 * them. The main view goes first and is tied to the popup's id, then each sub-view is registered
 * under its type, then the player list's pools, and last comes the injection of the popup's
 * objects. A missing editor field stops the installation with an exception naming it.
 */
#include "game/features/championship/screens/championships_view_installer.h"

#include <optional>
#include <string>
#include <typeindex>

#include "game/features/championship/championship_views.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "game/ui/mvpd_static_extensions.h"
#include "platform/engine/inject_after_install.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::features::championship {

namespace {

namespace engine = platform::engine;
using Mvpd = ui::MvpdStaticExtensions;

// Returns a reference to the field itself, not a copy. An empty _tabsView gives
// "ChampionshipsViewInstaller has no _tabsView."
template <class T>
const std::shared_ptr<T>& Filled(const std::shared_ptr<T>& field, const char* name) {
  if (!field) throw platform::InvalidOperationException(std::string("ChampionshipsViewInstaller has no ") + name + ".");
  return field;
}

// Sub-views carry no popup id; the key is T, the field's declared type, not the object's runtime
// type.
template <class T>
void BindSubView(platform::di::DiContainer& container, const std::shared_ptr<T>& view, const char* name) {
  Mvpd::BindSubViewInfo(container, Filled(view, name), std::nullopt, std::nullopt, std::type_index(typeid(T)));
}

}  // namespace

void ChampionshipsViewInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<ChampionshipsView>().FromInstance(Filled(_baseView, "_baseView"));
  Mvpd::BindsSubViewsProvider(container);
  // _baseView was already checked two statements above.
  Mvpd::BindSubViewInfo(container, _baseView, ui::QuellbayPopups::Championships, std::nullopt, std::nullopt);
  BindSubView(container, _multiTargetsView, "_multiTargetsView");
  BindSubView(container, _playersView, "_playersView");
  BindSubView(container, _tabsView, "_tabsView");
  BindSubView(container, _competitionTimer, "_competitionTimer");
  BindSubView(container, _tutorialView, "_tutorialView");
  daily_challenge::BindDailyChallengeListPools(container, Filled(_playerItemPrototype, "_playerItemPrototype"),
                                               Filled(_placeItemPrototype, "_placeItemPrototype"), Filled(_pool, "_pool"));

  // The views take their services from the popup's container once every
  // binding of it is in.
  engine::InjectObjectAfterInstall(container, gameObject(), "ChampionshipsViewInstaller");
}

// Each field must be remapped, or a cloned popup would bind the template's views, prototypes or
// pool.
void ChampionshipsViewInstaller::OnCloned(const engine::CloneMap& map) {
  MonoInstaller::OnCloned(map);
  map.Remap(_baseView);
  map.Remap(_multiTargetsView);
  map.Remap(_playersView);
  map.Remap(_tabsView);
  map.Remap(_competitionTimer);
  map.Remap(_tutorialView);
  map.Remap(_playerItemPrototype);
  map.Remap(_placeItemPrototype);
  map.Remap(_pool);
}

}  // namespace game::features::championship
