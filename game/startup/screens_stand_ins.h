#pragma once
// What the menu pages use of subsystems not built yet, as small adapters
// for the composition root: the shop's requested
// category, the menus' requested items, the duel entry and unlock states,
// the main duel type from the balancing, and the presenters and sub-views
// of the championship screens. Each goes when its subsystem lands.
#include <memory>
#include <optional>
#include <tuple>

#include "game/features/quest_events/quest_events_page.h"
#include "game/startup/popup_stand_ins.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"

namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::startup {

namespace qe = game::features::quest_events;

// Duels stay locked until their subsystem lands.
class DuelsAdapter final : public qe::IDuelFlowManager, public qe::IDuelUnlockStates {
 public:
  using Interfaces = platform::di::Contracts<qe::IDuelFlowManager, qe::IDuelUnlockStates>;
  void BeginDuel(qe::DuelType, ui::DuelStartSource) override {}
  void RequestBeginDuel() override {}
  platform::async::Task<void> BeginDuelWheneverPossible(qe::DuelType, ui::DuelStartSource) override {
    return platform::async::Task<void>::CompletedTask();
  }
  void FinishDuelState() override {}
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuelStates() const override { return _never; }
  const platform::reactive::IReadOnlyReactiveProperty<state_machine::DuelGameStates>& CurrentState() const override {
    return _idle;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& DuelEntryRequested() const override { return _never; }
  // Every button's tracker reads locked, so a duel button never starts one.
  std::shared_ptr<qe::IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType) override {
    return _locked;
  }

 private:
  struct Locked final : qe::IDuelUnlockStateTracker {
    bool IsUnlocked() const override { return false; }
  };
  std::shared_ptr<qe::IDuelUnlockStateTracker> _locked = std::make_shared<Locked>();
  platform::reactive::ReactiveProperty<bool> _never{false};
  platform::reactive::ReactiveProperty<state_machine::DuelGameStates> _idle{state_machine::DuelGameStates::Idle};
};

class MainDuelTypeAdapter final : public qe::IMainDuelTypeProvider {
 public:
  using Dependencies = platform::di::Deps<services::balancing::GameBalancingProvider>;
  explicit MainDuelTypeAdapter(std::shared_ptr<services::balancing::GameBalancingProvider> balancing)
      : _balancing(std::move(balancing)) {}
  qe::DuelType MainDuelType() const override;

 private:
  std::shared_ptr<services::balancing::GameBalancingProvider> _balancing;
};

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
ORV_STAND_IN_PRESENTER(ChampionshipsRewardsTournamentPresenter, ChampionshipsRewardsTournamentView)
ORV_STAND_IN_PRESENTER(ChampionshipBannerPresenter, ChampionshipBannerView)
ORV_STAND_IN_PRESENTER(ChampionshipBannerRedDotPresenter, ChampionshipBannerView)
#undef ORV_STAND_IN_PRESENTER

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

}  // namespace game::startup
