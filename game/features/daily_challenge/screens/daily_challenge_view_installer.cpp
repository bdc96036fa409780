/*
 * Takes the daily challenge screen's objects from the scene's layout and registers them, with the
 * presenters that drive them, in the scene's container. The layout may be cloned, so the fields
 * are first copied and then remapped to the clone's own objects, and InstallBindings works on
 * those. Every field is checked before the first binding is made, so an incomplete layout leaves
 * the container without half of the screen.
 */
#include "game/features/daily_challenge/screens/daily_challenge_view_installer.h"

#include "game/features/daily_challenge/screens/daily_challenge_badge_presenter.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_list_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_presenter.h"
#include "game/features/daily_challenge/screens/daily_challenge_rush_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_view.h"
#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"
#include "game/fishing/strategy_ids.h"
#include "game/networking/local_preferences.h"
#include "game/services/balancing/balancing_families.h"
#include "game/ui/duel_faces.h"
#include "game/ui/popup_ids.h"
#include "game/ui/popup_providers_install.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/engine/transform.h"

namespace game::features::daily_challenge {

namespace di = platform::di;
using Quellbay::Utils::Filled;
using Quellbay::Utils::Injected;

// The copied pointers still lead to the source's objects; OnCloned turns them to the clone's own.
DailyChallengeViewInstaller::DailyChallengeViewInstaller(const DailyChallengeViewInstaller& other)
    : MonoInstaller(other),
      _dailyChallengeView(other._dailyChallengeView),
      _dailyChallengeBadgeView(other._dailyChallengeBadgeView),
      _dailyChallengeRushView(other._dailyChallengeRushView),
      _playerItemPrototype(other._playerItemPrototype),
      _placeItemPrototype(other._placeItemPrototype),
      _placeTweenSettings(other._placeTweenSettings),
      _pool(other._pool) {}

// _placeTweenSettings is left out, so a clone goes on sharing the settings object of its source. A
// new field that points into the layout needs a line here as well as in the copy constructor.
void DailyChallengeViewInstaller::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_dailyChallengeView);
  map.Remap(_dailyChallengeBadgeView);
  map.Remap(_dailyChallengeRushView);
  map.Remap(_playerItemPrototype);
  map.Remap(_placeItemPrototype);
  map.Remap(_pool);
}

void DailyChallengeViewInstaller::InstallBindings() {
  constexpr const char* self = "DailyChallengeViewInstaller";
  auto& container = Container();
  auto view = Filled(_dailyChallengeView, self, "_dailyChallengeView");
  auto badge = Filled(_dailyChallengeBadgeView, self, "_dailyChallengeBadgeView");
  auto rush = Filled(_dailyChallengeRushView, self, "_dailyChallengeRushView");
  auto settings = Filled(_placeTweenSettings, self, "_placeTweenSettings");

  BindDailyChallengeListPools(container, Filled(_playerItemPrototype, self, "_playerItemPrototype"),
                              Filled(_placeItemPrototype, self, "_placeItemPrototype"), Filled(_pool, self, "_pool"));
  container.BindInterfacesAndSelfTo<DailyChallengePresenter>().AsSingle().NonLazy();
  // FromResolve hands out the single presenter bound above under the popup id, so looking it up as
  // a popup state does not make a second one.
  container.Bind<ui::IPopupState>()
      .To<DailyChallengePresenter>()
      .WithId(fishing::strategy_ids::DailyChallenge.value)
      .FromResolve();
  // Made at once too: nothing asks for it, and the badges it feeds would
  // otherwise show nothing.
  container.BindInterfacesAndSelfTo<DailyChallengeBadgePresenter>().AsSingle().NonLazy();
  // The popup shows the view that already stands in the scene: the lambda keeps a pointer to it
  // and passes it through Injected with the container it is given.
  ui::PopupProvidersInstallUtils::BindPopupSingleInstanceProvider<DailyChallengeView>(
      container, container.CreateSubContainer(), [view](di::DiContainer& from) { return Injected(from, view); },
      ui::QuellbayPopups::DailyChallenge);
  container.Bind<DailyChallengeBadgeView>().FromInstance(badge);
  container.Bind<DailyChallengeViewPlaceTweenSettings>().FromInstance(settings);
  container.Bind<DailyChallengeRushView>().FromInstance(rush);
}

}  // namespace game::features::daily_challenge
