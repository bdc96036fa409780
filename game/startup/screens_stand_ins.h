#pragma once
// What the menu pages use of subsystems not built yet, as small adapters
// for the composition root: the shop's requested category, the menus'
// requested items, and the presenters and sub-views of the championship
// screens. Each goes when its subsystem lands.
#include <memory>
#include <optional>
#include <tuple>

#include "game/features/quest_events/quest_events_page.h"
#include "game/startup/popup_stand_ins.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"

namespace game::startup {

namespace qe = game::features::quest_events;

// A presenter that binds its view and does nothing with it.
template <class TView>
class InertPresenter : public ui::BasePresenter<TView> {
 protected:
  void SetView(const std::shared_ptr<TView>&) override {}
  void ViewUnsubscribe(const std::shared_ptr<TView>&) override {}
};

#define ORV_STAND_IN_SUB_VIEW(Name)                    \
  class Name final : public ui::BaseViewController { \
  };
ORV_STAND_IN_SUB_VIEW(ChampionshipMultiTargetsView)
ORV_STAND_IN_SUB_VIEW(ChampionshipPlayersView)
ORV_STAND_IN_SUB_VIEW(ChampionshipTabsView)
ORV_STAND_IN_SUB_VIEW(CompetitionTimerView)
ORV_STAND_IN_SUB_VIEW(ChampionshipBannerView)
#undef ORV_STAND_IN_SUB_VIEW

#define ORV_STAND_IN_PRESENTER(Name, View) \
  class Name final : public InertPresenter<View> {};
ORV_STAND_IN_PRESENTER(ChampionshipsRootPresenter, ChampionshipsView)
ORV_STAND_IN_PRESENTER(ChampionshipMultiTargetsPresenter, ChampionshipMultiTargetsView)
ORV_STAND_IN_PRESENTER(ChampionshipPlayersPresenter, ChampionshipPlayersView)
ORV_STAND_IN_PRESENTER(ChampionshipTabsPresenter, ChampionshipTabsView)
ORV_STAND_IN_PRESENTER(CompetitionTimerPresenter, CompetitionTimerView)
ORV_STAND_IN_PRESENTER(ChampionshipBannerPresenter, ChampionshipBannerView)
ORV_STAND_IN_PRESENTER(ChampionshipBannerRedDotPresenter, ChampionshipBannerView)
#undef ORV_STAND_IN_PRESENTER

struct ChampionshipPresenters {
  using RootPresenter = ChampionshipsRootPresenter;
  using SubPresenters = std::tuple<ui::SubPresenterOn<ChampionshipMultiTargetsPresenter, ChampionshipMultiTargetsView>,
                                   ui::SubPresenterOn<ChampionshipPlayersPresenter, ChampionshipPlayersView>,
                                   ui::SubPresenterOn<ChampionshipTabsPresenter, ChampionshipTabsView>,
                                   ui::SubPresenterOn<CompetitionTimerPresenter, CompetitionTimerView>>;
  using RewardsTournamentPresenter = features::championship::ChampionshipsRewardsTournamentPresenter;
  using BannerPresenter = ChampionshipBannerPresenter;
  using BannerRedDotPresenter = ChampionshipBannerRedDotPresenter;
};

}  // namespace game::startup
