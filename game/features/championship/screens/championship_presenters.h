#pragma once
// The championship's presenters as the page installer takes them: the
// screen's root and sub-presenters, the rewards screen's presenter and the
// hub's banner and red dot.
#include <tuple>

#include "game/features/championship/screens/championship_banner_presenters.h"
#include "game/features/championship/screens/championship_screen_presenters.h"
#include "game/features/championship/screens/championships_rewards_tournament.h"
#include "game/ui/mvpd_static_extensions.h"

namespace game::features::championship {

struct ChampionshipPresenters {
  using RootPresenter = ChampionshipsRootPresenter;
  using SubPresenters = std::tuple<ui::SubPresenterOn<ChampionshipMultiTargetsPresenter, ChampionshipMultiTargetsView>,
                                   ui::SubPresenterOn<ChampionshipPlayersPresenter, ChampionshipPlayersView>,
                                   ui::SubPresenterOn<ChampionshipTabsPresenter, ChampionshipTabsView>,
                                   ui::SubPresenterOn<CompetitionTimerPresenter, CompetitionTimerView>>;
  using RewardsTournamentPresenter = ChampionshipsRewardsTournamentPresenter;
  using BannerPresenter = ChampionshipBannerPresenter;
  using BannerRedDotPresenter = ChampionshipBannerRedDotPresenter;
};

}  // namespace game::features::championship
