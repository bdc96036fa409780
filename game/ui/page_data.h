#pragma once
// The page data of the application's pages: the reward claim popups in
// force on every page, the start-up page, and the main fishing screen.
#include <memory>

#include "game/ui/screens_model.h"
#include "game/ui/view_entries.h"

namespace game::ui {

// A page of a fixed type over the entries it is given, in order.
template <ScreenPageType Type, class... TEntries>
class FixedScreenPageData : public PlainScreenPageData {
 public:
  using Dependencies = platform::di::Deps<TEntries...>;
  explicit FixedScreenPageData(std::shared_ptr<TEntries>... entries)
      : PlainScreenPageData(std::vector<std::shared_ptr<IViewEntryData>>{entries...}) {}
  ScreenPageType PageType() const override { return Type; }
};

class GeneralScreenPageData final
    : public FixedScreenPageData<ScreenPageType::General, BoostersRewardsClaimViewEntryData, RewardsClaimViewEntryData,
                                 CurrenciesRewardsClaimViewEntryData, SingleCardRewardsClaimViewEntryData,
                                 MultipleCardsRewardsClaimViewEntryData, ChestRewardsClaimViewEntryData> {
 public:
  using FixedScreenPageData::FixedScreenPageData;
};

class StartupScreenPageData final
    : public FixedScreenPageData<ScreenPageType::Startup, LoaderViewEntryData, StartButtonsViewEntryData> {
 public:
  using FixedScreenPageData::FixedScreenPageData;
};

// Enabled mirrors the page's activity, for badges shown on the main page.
class MainGameScreenPageData final
    : public FixedScreenPageData<ScreenPageType::MainGame, AreaSelectorViewEntryData, AreaRewardViewEntryData,
                                 DailyChallengeViewEntryData, PlayerSettingsViewEntryData, ChestSlotsViewEntryData,
                                 RodSelectorViewEntryData, RateUsViewEntryData> {
 public:
  using FixedScreenPageData::FixedScreenPageData;
  platform::reactive::ReactiveProperty<bool> Enabled{false};

 protected:
  void OnActivate() override { Enabled.SetValue(true); }
  void OnDeactivate() override { Enabled.SetValue(false); }
};

}  // namespace game::ui
