#include "game/startup/scene_installers.h"

#include "game/stand_ins/championship_services.h"
#include "game/stand_ins/ui_framework_services.h"

namespace game::startup {

namespace si = game::stand_ins;

namespace {

template <class... T>
void BindData(platform::di::DiContainer& container) {
  (si::MvpdStaticExtensions::BindViewEntryData<T>(container, false), ...);
}
template <class... T>
void BindSystems(platform::di::DiContainer& container) {
  (si::MvpdStaticExtensions::BindViewEntrySystem<T>(container, false), ...);
}
template <class TSystem, class TData>
void BindPage(platform::di::DiContainer& container) {
  si::MvpdStaticExtensions::BindPageDataAndSystemFromFactory<TSystem, TData>(container, false, false);
}

}  // namespace

void ScreensStateInstaller::InstallBindings() {
  auto& container = Container();
  BindPage<si::StartupScreenPageSystem, si::StartupScreenPageData>(container);
  BindData<si::LoaderViewEntryData>(container);
  BindSystems<si::LoaderViewEntrySystem>(container);

  BindPage<si::GeneralPageSystem, si::GeneralScreenPageData>(container);
  container.Bind<si::GeneralPageSystem>().AsSingle().NonLazy();

  BindData<si::BoostersRewardsClaimViewEntryData, si::MultipleCardsRewardsClaimViewEntryData,
           si::ChestRewardsClaimViewEntryData, si::CurrenciesRewardsClaimViewEntryData, si::RewardsClaimViewEntryData,
           si::SingleCardRewardsClaimViewEntryData>(container);
  BindSystems<si::BoostersRewardsClaimViewEntrySystem, si::MultipleCardsRewardsClaimViewEntrySystem,
              si::ChestRewardsClaimViewEntrySystem, si::CurrenciesRewardsClaimFlowViewEntrySystem,
              si::RewardsClaimViewEntrySystem, si::SingleCardRewardsClaimViewEntrySystem>(container);

  BindPage<si::MainGameScreenPageSystem, si::MainGameScreenPageData>(container);
  BindData<si::AreaRewardViewEntryData, si::AreaSelectorViewEntryData, si::ChestSlotsViewEntryData,
           si::DailyChallengeViewEntryData, si::FishAlbumViewEntryData, si::FishDemonstrationViewEntryData,
           si::RodSelectorViewEntryData, si::PlayerSettingsViewEntryData, si::StarProgressViewEntryData,
           si::StartButtonsViewEntryData, si::RateUsViewEntryData>(container);
  BindSystems<si::AreaRewardViewEntrySystem, si::AreaSelectorViewEntrySystem, si::ChestSlotsViewEntrySystem,
              si::DailyChallengeViewEntrySystem, si::PlayerSettingsViewEntrySystem, si::RodSelectorViewEntrySystem,
              si::StarProgressViewEntrySystem, si::StartButtonsViewEntrySystem, si::RateUsViewEntrySystem>(container);

  BindData<si::LuresMenuViewEntryData>(container);
  BindSystems<si::LuresMenuViewEntrySystem>(container);
  BindData<si::RodsMenuViewEntryData>(container);
  BindSystems<si::RodsMenuViewEntrySystem>(container);
  BindData<si::QuestEventsViewEntryData, si::QuestEventsRewardsViewEntryData>(container);
  BindSystems<si::QuestEventsViewEntrySystem, si::QuestEventsRewardsViewEntrySystem>(container);

  BindPage<si::FishCollectionsPageSystem, si::FishCollectionsPageData>(container);
  BindSystems<si::FishAlbumViewEntrySystem, si::FishDemonstrationViewEntrySystem>(container);

  BindData<si::BadConnectionViewEntryData>(container);
  BindSystems<si::BadConnectionViewEntrySystem>(container);

  container.Install<si::ResourcesGroupGenericInstaller>();
  container.Install<si::ChampionshipsInstaller>();
}

}  // namespace game::startup
