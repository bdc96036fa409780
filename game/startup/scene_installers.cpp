#include "game/startup/scene_installers.h"

#include "game/features/championship/championships_pages.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/features/shop/resources_group.h"
#include "game/networking/bad_connection_view_entry.h"
#include "game/startup/screens_stand_ins.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popup_service.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/view_entry_systems.h"

namespace game::startup {

namespace {

using Mvpd = ui::MvpdStaticExtensions;

template <class... T>
void BindData(platform::di::DiContainer& container) {
  (Mvpd::BindViewEntryData<T>(container, false), ...);
}
template <class... T>
void BindSystems(platform::di::DiContainer& container) {
  (Mvpd::BindViewEntrySystem<T>(container, false), ...);
}
template <class TSystem, class TData>
void BindPage(platform::di::DiContainer& container) {
  Mvpd::BindPageDataAndSystemFromFactory<TSystem, TData>(container, false, false);
}

}  // namespace

void ScreensStateInstaller::InstallBindings() {
  auto& container = Container();
  using namespace ui;
  BindPage<StartupScreenPageSystem, StartupScreenPageData>(container);
  BindData<LoaderViewEntryData>(container);
  BindSystems<LoaderViewEntrySystem>(container);

  BindPage<GeneralPageSystem, GeneralScreenPageData>(container);
  container.Bind<GeneralPageSystem>().AsSingle().NonLazy();

  BindData<BoostersRewardsClaimViewEntryData, MultipleCardsRewardsClaimViewEntryData, ChestRewardsClaimViewEntryData,
           CurrenciesRewardsClaimViewEntryData, RewardsClaimViewEntryData, SingleCardRewardsClaimViewEntryData>(container);
  BindSystems<BoostersRewardsClaimViewEntrySystem, MultipleCardsRewardsClaimViewEntrySystem,
              ChestRewardsClaimViewEntrySystem, CurrenciesRewardsClaimFlowViewEntrySystem, RewardsClaimViewEntrySystem,
              SingleCardRewardsClaimViewEntrySystem>(container);

  BindPage<MainGameScreenPageSystem, MainGameScreenPageData>(container);
  BindData<AreaRewardViewEntryData, AreaSelectorViewEntryData, ChestSlotsViewEntryData, DailyChallengeViewEntryData,
           FishAlbumViewEntryData, FishDemonstrationViewEntryData, RodSelectorViewEntryData, PlayerSettingsViewEntryData,
           StarProgressViewEntryData, StartButtonsViewEntryData, RateUsViewEntryData>(container);
  BindSystems<AreaRewardViewEntrySystem, AreaSelectorViewEntrySystem, ChestSlotsViewEntrySystem,
              DailyChallengeViewEntrySystem, PlayerSettingsViewEntrySystem, RodSelectorViewEntrySystem,
              StarProgressViewEntrySystem, StartButtonsViewEntrySystem, RateUsViewEntrySystem>(container);

  BindData<LuresMenuViewEntryData>(container);
  BindSystems<LuresMenuViewEntrySystem>(container);
  BindData<RodsMenuViewEntryData>(container);
  BindSystems<RodsMenuViewEntrySystem>(container);
  BindData<QuestEventsViewEntryData, QuestEventsRewardsViewEntryData>(container);
  BindSystems<QuestEventsViewEntrySystem, QuestEventsRewardsViewEntrySystem>(container);

  BindPage<features::collections::FishCollectionsPageSystem, features::collections::FishCollectionsPageData>(container);
  BindSystems<FishAlbumViewEntrySystem, FishDemonstrationViewEntrySystem>(container);

  BindData<networking::BadConnectionViewEntryData>(container);
  BindSystems<networking::BadConnectionViewEntrySystem>(container);

  container.Install<features::shop::ResourcesGroupGenericInstaller>();
  container.Install<features::championship::ChampionshipsInstaller<ChampionshipPresenters>>();
}

}  // namespace game::startup
